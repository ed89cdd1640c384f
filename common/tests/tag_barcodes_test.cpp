// Tests of the tag barcodes: tables, check characters, bar geometry and printed symbols that decode.
#include "common/tag_barcodes.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>
#include <cctype>

#include "common/platform/files.h"
#include "common/tests/barcode_scan.h"

using namespace common;
using common::platform::RecordingPrinter;

namespace {

constexpr double k300 = 300.0 / 72.0;

// The fill rectangles drawn, as "x w h".
std::vector<std::string> bars(const RecordingPrinter& p) {
    std::vector<std::string> out;
    for (const auto& l : p.log)
        if (l.rfind("fillrect ", 0) == 0) out.push_back(l.substr(9));
    return out;
}

// A symbol's modules from its drawn element widths, bars as 1 and spaces as 0, with
// every width in whole modules (the narrow-space widening undone).
std::string modulesOf(const std::string& digits) {
    std::string sequence = "H5" + digits + code128CheckText(digits) + "H6";
    std::string modules;
    for (std::size_t i = 0; i < sequence.size(); i += 2) {
        const std::string w = charset128C(sequence.substr(i, 2));
        for (std::size_t e = 0; e < w.size(); ++e) modules.append(std::size_t(w[e] - '0'), e % 2 == 0 ? '1' : '0');
    }
    while (!modules.empty() && modules.back() == '0') modules.pop_back();
    return modules;
}

// zint's modules of a Code 128 symbol (its --dump hex row).
std::string zintModules(const std::string& digits) {
    QProcess zint;
    zint.start("zint", {"-b", "20", "--dump", "-d", QString::fromStdString(digits)});
    if (!zint.waitForFinished(20000)) return "zint failed";
    std::string modules;
    for (char c : zint.readAllStandardOutput().toStdString()) {
        if (!std::isxdigit(static_cast<unsigned char>(c))) continue;
        const int v = std::isdigit(static_cast<unsigned char>(c)) ? c - '0' : std::toupper(c) - 'A' + 10;
        for (int bit = 3; bit >= 0; --bit) modules += ((v >> bit) & 1) ? '1' : '0';
    }
    // The dump fills its last hex digit with spaces.
    while (!modules.empty() && modules.back() == '0') modules.pop_back();
    return modules;
}

}  // namespace

TEST(TagBarcodes, Tables) {
    EXPECT_EQ(charset128C("00"), "212222");
    EXPECT_EQ(charset128C("H5"), "211232");
    EXPECT_EQ(charset128C("H6"), "2331112");
    EXPECT_EQ(charset128C("H3"), "");
    EXPECT_EQ(charset128C("H4"), "");
    EXPECT_EQ(charset128C("H7"), "");
    EXPECT_EQ(charset128C("A1"), "");
    // Every symbol character is 11 modules wide, 3 bars with an even module count.
    for (int v = 0; v <= 105; ++v) {
        if (v == 103 || v == 104) continue;
        const std::string w = charset128C(v >= 100 ? "H" + std::to_string(v - 100) : (v < 10 ? "0" : "") + std::to_string(v));
        ASSERT_EQ(w.size(), 6u) << v;
        int sum = 0, barSum = 0;
        for (std::size_t e = 0; e < 6; ++e) {
            sum += w[e] - '0';
            if (e % 2 == 0) barSum += w[e] - '0';
        }
        EXPECT_EQ(sum, 11) << v;
        EXPECT_EQ(barSum % 2, 0) << v;
    }
    const char* patterns[] = {"NNWWN", "WNNNW", "NWNNW", "WWNNN", "NNWNW", "WNWNN", "NWWNN", "NNNWW", "WNNWN", "NWNWN"};
    for (int d = 0; d < 10; ++d) EXPECT_EQ(barcode(std::to_string(d)), patterns[d]);
    EXPECT_EQ(barcode("x"), "");
    EXPECT_EQ(barcode("12"), "");
}

TEST(TagBarcodes, CheckCharacters) {
    EXPECT_EQ(code128CheckText("12"), "14");
    EXPECT_EQ(code128CheckText("00"), "02");
    EXPECT_EQ(code128CheckText("98"), "H0");
    EXPECT_EQ(code128CheckText("99"), "H1");
    EXPECT_EQ(code128CheckText("0050"), "H2");
}

// Every data value, Start C, Stop and the check character as an independent encoder
// builds them.
TEST(TagBarcodes, SubsetCAgreesWithZint) {
    for (int first = 0; first < 100; first += 20) {
        std::string digits;
        for (int v = first; v < first + 20; ++v) digits += (v < 10 ? "0" : "") + std::to_string(v);
        EXPECT_EQ(modulesOf(digits), zintModules(digits)) << digits;
    }
    // Data whose check characters are 100, 101 and 102.
    for (const char* d : {"98", "99", "0050"}) EXPECT_EQ(modulesOf(d), zintModules(d)) << d;
}

TEST(TagBarcodes, DotsAt300Dpi) {
    RecordingPrinter p;
    p.selectResolution({300, 300});
    BarcodePen pen{p.canvas(), k300, k300};
    const struct {
        const char* cls;
        std::string rect;
        int advance;
    } cases[] = {{"narrow", "0,0 4x217", 4}, {"wide", "0,0 12x217", 12}, {"1", "0,0 3x217", 4},
                 {"2", "0,0 8x217", 8},      {"3", "0,0 12x217", 12},  {"4", "0,0 17x217", 17},
                 {"5", "", 0},               {"", "", 0}};
    for (const auto& c : cases) {
        p.log.clear();
        pen.penX = 0;
        drawBar(pen, c.cls);
        EXPECT_EQ(bars(p), c.rect.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.rect}) << c.cls;
        EXPECT_EQ(pen.penX, c.advance) << c.cls;
    }
}

TEST(TagBarcodes, Code128Geometry) {
    RecordingPrinter p;
    p.selectResolution({300, 300});
    BarcodePen pen{p.canvas(), k300, k300};
    p.log.clear();
    ASSERT_TRUE(code128(pen, "12", 100, 50));
    // Start C 211232, 12 (112232), check 14 (122231), stop 2331112.
    EXPECT_EQ(bars(p), (std::vector<std::string>{"100,50 8x217", "113,50 3x217", "125,50 12x217",  //
                                                  "145,50 3x217", "154,50 8x217", "170,50 12x217",  //
                                                  "190,50 3x217", "202,50 8x217", "218,50 12x217",  //
                                                  "235,50 8x217", "255,50 12x217", "272,50 3x217", "281,50 8x217"}));
    EXPECT_EQ(pen.penX, 289);
    EXPECT_EQ(p.log.front(), "fill #ff111111");
    EXPECT_EQ(p.log.back(), "fill #ff000000");
    // At 600 dpi the two narrow spaces differ: 1.1 points (9 dots) after a 2-module bar,
    // 1.2 points (10 dots) after a 3-module bar.
    p.selectResolution({600, 600});
    p.log.clear();
    BarcodePen fine{p.canvas(), 600 / 72.0, 600 / 72.0};
    ASSERT_TRUE(code128(fine, "12", 0, 0));
    const auto x = [&](std::size_t i) { return std::stoi(bars(p)[i]); };
    EXPECT_EQ(x(1) - x(0), 17 + 9);
    EXPECT_EQ(x(11) - x(10), 25 + 10);

    p.log.clear();
    EXPECT_FALSE(code128(pen, "123", 0, 0));
    EXPECT_FALSE(code128(pen, "1A", 0, 0));
    EXPECT_TRUE(p.log.empty());
}

TEST(TagBarcodes, InterleavedGeometry) {
    RecordingPrinter p;
    p.selectResolution({300, 300});
    BarcodePen pen{p.canvas(), k300, k300};
    ASSERT_TRUE(interleave(pen, "1234567890", 0, 0));
    // Each element rounded by itself (narrow 4 dots, wide 12): start 4 x 4, five pairs of
    // four wide and six narrow elements, stop 12 + 4 + 4.
    EXPECT_EQ(pen.penX, 4 * 4 + 5 * (4 * 12 + 6 * 4) + 20);
    EXPECT_EQ(bars(p).size(), 2u + 25u + 2u);
    EXPECT_EQ(bars(p).front(), "0,0 4x217");
    // An odd length draws its complete pairs only.
    p.log.clear();
    ASSERT_TRUE(interleave(pen, "123", 0, 0));
    EXPECT_EQ(bars(p).size(), 2u + 5u + 2u);
    p.log.clear();
    EXPECT_FALSE(interleave(pen, "12a4", 0, 0));
    EXPECT_TRUE(p.log.empty());
}

// A test page printed to PDF reads back, at 300 dpi, as the digits it was given.
TEST(TagBarcodes, PrintedSymbolsDecode) {
    QTemporaryDir dir;
    auto printer = platform::pdfFolderPrinter(dir.path().toStdString());
    printer->selectResolution({300, 300});
    printer->setTitle("Symbols");
    ASSERT_TRUE(printer->beginDocument());
    const double d = printer->resolution().x / 72.0;
    BarcodePen pen{printer->canvas(), d, d};
    ASSERT_TRUE(code128(pen, "752015421123456000000121", pointsToDots(72, d), pointsToDots(72, d)));
    ASSERT_TRUE(interleave(pen, "7520154201", pointsToDots(72, d), pointsToDots(216, d)));
    ASSERT_TRUE(interleave(pen, "75201578", pointsToDots(300, d), pointsToDots(216, d)));
    printer->endDocument();
    const std::string pdf = dir.path().toStdString() + "/Symbols.pdf";
    ASSERT_TRUE(platform::fileExists(pdf));
    EXPECT_EQ(common::testing::scanPdf(pdf), (std::vector<std::string>{"CODE-128:752015421123456000000121",
                                                               "I2/5:7520154201", "I2/5:75201578"}));
}
