// Tests of printed tags and placards: layouts, row positions, decoding symbols and long texts.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <fstream>

#include "common/platform/files.h"
#include "common/tests/barcode_scan.h"
#include "common/tests/pdf_words.h"
#include "ostrand/startup/tests/ostrand_fixture.h"
#include "ostrand/startup/tests/print_commands.h"
#include "ostrand/tags/mail_type_model.h"
#include "ostrand/tags/placards_model.h"
#include "ostrand/tags/tag_printing.h"
#include "ostrand/tags/tags_model.h"

using namespace ostrand;
using namespace ostrand::mail_code;
using common::platform::RecordingPrinter;
using ostrand::testing::OstrandFixture;

namespace {

constexpr double k300 = 300.0 / 72.0;

TagSheet sheetOf(const std::string& kind, MailChoice mail, std::vector<TagRow> rows,
                 const std::string& mailerId = "123456", const std::string& sackHeight = "1") {
    TagSheet s;
    s.tagKind = kind;
    s.mail = mail;
    for (std::size_t i = 0; i < rows.size(); ++i) s.rows[i] = rows[i];
    s.company = "ACME MAILERS";
    s.cityState = "DALLAS TX";
    s.mailerId = mailerId;
    s.fonts = common::LineList({"", "Arial", "14", "14", "12", "12", "12", sackHeight, "t"});
    s.dotsPerPointX = s.dotsPerPointY = k300;
    return s;
}

bool logged(const RecordingPrinter& p, const std::string& prefix) {
    return std::any_of(p.log.begin(), p.log.end(), [&](const std::string& l) { return l.rfind(prefix, 0) == 0; });
}

}  // namespace

TEST(TagPrinting, IntelligentTagLayout) {
    RecordingPrinter p;
    p.selectResolution({300, 300});
    p.pageRect = QRectF(18, 18, 576, 756);
    TagRow row{"DALLAS TX 75201", "5-Digit", "", "12"};
    printtags(p, sheetOf("I", {sla}, {row}));
    // Origin x0 = 242 - 75 = 167, y0 = 150 - 75 = 75.
    EXPECT_TRUE(logged(p, "dashed")) << "cutting box";
    EXPECT_TRUE(logged(p, "rect 150,75 1050x600"));
    EXPECT_TRUE(logged(p, "text 233,")) << "destination at x0 + 15.7536 pt";
    const auto texts = [&] {
        std::vector<std::string> t;
        for (const auto& l : p.log)
            if (l.rfind("text ", 0) == 0) t.push_back(l.substr(l.find(' ', 5) + 1));
        return t;
    }();
    EXPECT_EQ(texts, (std::vector<std::string>{"DALLAS TX", "STD LTR 5D BC", "ACME MAILERS DALLAS TX", "123456",
                                               "75201", "AUTO", "752015421 123456 000000121"}));
    // The symbol's first bar at x0 + 42.48 pt, top at y0 + 48.9168 pt.
    EXPECT_TRUE(logged(p, "fillrect 344,279 8x217"));
}

TEST(TagPrinting, TraditionalLayoutsAndRowPositions) {
    RecordingPrinter p;
    p.selectResolution({300, 300});
    p.pageRect = QRectF(0, 0, 612, 792);
    TagRow row{"DALLAS TX 75201", "5-Digit", "", ""};
    // Row 2 sits on the right card of the first row, row 5 on the left card of the third.
    printtags(p, sheetOf("T", {sfn}, {TagRow{}, row, TagRow{}, TagRow{}, row}, "", "0"));
    std::vector<std::string> texts;
    for (const auto& l : p.log)
        if (l.rfind("text ", 0) == 0) texts.push_back(l);
    ASSERT_EQ(texts.size(), 8u);
    EXPECT_EQ(texts[0], "text 1733,204 DALLAS TX");  // x0 1292 + 105.84 pt, y0 150 + 13 pt
    EXPECT_EQ(texts[3], "text 1733,371 DALLAS TX");
    EXPECT_NE(texts[2].find("STD FLTS 5D NON BC"), std::string::npos);
    // One-inch sack tags carry the 8-digit key in Interleaved 2 of 5; two-inch ones 10 digits.
    EXPECT_TRUE(logged(p, "rect 1275,150 1050x288"));
    RecordingPrinter two;
    two.selectResolution({300, 300});
    two.pageRect = QRectF(0, 0, 612, 792);
    printtags(two, sheetOf("T", {sfn}, {row}, "", "1"));
    bool keyText = false;
    for (const auto& l : two.log) keyText |= l.find(" 7520157807") != std::string::npos;
    EXPECT_TRUE(keyText);
}

TEST(TagPrinting, HighTopOffsetMovesTagsOneCardDown) {
    const struct {
        double top;
        std::string box;
    } cases[] = {
        {36, "rect 225,0 1050x288"},    // printable from the first row's top: tag 1 on it
        {40, "rect 225,583 1050x288"},  // Top = 750 - 167: tag 1 in the second row of cards
    };
    for (const auto& c : cases) {
        RecordingPrinter p;
        p.selectResolution({300, 300});
        p.pageRect = QRectF(0, c.top, 612, 792 - c.top);
        TagRow row{"DALLAS TX 75201", "5-Digit", "", ""};
        printtags(p, sheetOf("T", {sfn}, {row}, "", "0"));
        EXPECT_TRUE(logged(p, c.box)) << c.top;
    }
}

// Printed to PDF and read back at 300 dpi, the symbols carry the tray labels.
TEST(TagPrinting, PrintedTagsDecode) {
    QTemporaryDir dir;
    const std::string folder = dir.path().toStdString();
    auto printer = common::platform::pdfFolderPrinter(folder);
    printer->selectResolution({300, 300});
    const TagRow im1{"DALLAS TX 75201", "5-Digit", "", "12"};
    const TagRow im2{"AUSTIN TX 78701", "3-Digit", "", "7"};
    printer->setTitle("Intelligent");
    ASSERT_TRUE(printer->beginDocument());
    printtags(*printer, sheetOf("I", {sla}, {im1, TagRow{}, TagRow{}, im2}));
    printer->endDocument();
    printer->setTitle("Nine");
    ASSERT_TRUE(printer->beginDocument());
    printtags(*printer, sheetOf("I", {sla}, {im1}, "123456789"));
    printer->endDocument();
    printer->setTitle("Traditional");
    ASSERT_TRUE(printer->beginDocument());
    printtags(*printer, sheetOf("T", {slm}, {TagRow{"COLUMBUS OH 43215", "3-Digit", "", ""}, TagRow{},
                                             TagRow{"DALLAS TX 75201", "AADC", "", ""}}, "", "0"));
    printtags(*printer, sheetOf("T", {sfn}, {TagRow{}, TagRow{"DALLAS TX 75201", "5-Digit", "", ""}}, "", "0"));
    printer->endDocument();

    EXPECT_EQ(common::testing::scanPdf(folder + "/Intelligent.pdf"),
              (std::vector<std::string>{"CODE-128:752015421123456000000121", "CODE-128:787015441123456000000071"}));
    EXPECT_EQ(common::testing::scanPdf(folder + "/Nine.pdf"),
              (std::vector<std::string>{"CODE-128:752015421123456789000128"}));
    // slm 3-Digit: CIN 555 and "01"; sfn 5-Digit on a one-inch sack tag: 8 digits.
    EXPECT_EQ(common::testing::scanPdf(folder + "/Traditional.pdf"),
              (std::vector<std::string>{"I2/5:4321555501", "I2/5:7520155801", "I2/5:75201578"}));
}

TEST(Placards, PrintedPlacardDecodes) {
    QTemporaryDir dir;
    const std::string folder = dir.path().toStdString();
    OstrandFixture f;
    f.start();
    const auto printer = common::platform::pdfFolderPrinter(folder);
    f.state.services.printer = printer.get();
    f.ui.onPrintDialog(common::platform::PrintDialogResult::Ok);
    f.state.OstrandPrefsSettings.set(prefs_line::kMailerId, "123456");
    f.state.OstrandPrefsSettings.set(prefs_line::kTagCompany, "ACME MAILERS");
    f.state.OstrandPrefsSettings.set(prefs_line::kTagCityState, "DALLAS, TX");
    PlacardsModel m(f.state, {sfa});
    m.Tag = 3;
    m.FormShow();
    m.setDest("dallas tx 75201");
    m.setContents("3-Digit");
    m.setPlacard("a1");
    m.Memo1 = {"FROM ACME MAILERS", "PLANT 4"};
    ASSERT_TRUE(m.printBtnEnabled);
    m.printBtnClick();
    EXPECT_TRUE(f.ui.messages.empty());
    const std::string pdf = folder + "/Container Placard.pdf";
    ASSERT_TRUE(common::platform::fileExists(pdf));
    // GS1-128: the function character reads as the symbology identifier's FNC1.
    const auto found = common::testing::scanPdf(pdf);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_NE(found[0].find("99M1234560000000000A1"), std::string::npos) << found[0];
}

// A reply code, tags and a placard whose PDF cannot be written: the user is told where,
// once, and no file appears.
TEST(TagPrinting, APdfThatCannotBeWrittenIsReported) {
    QTemporaryDir dir;
    const std::string plain = dir.path().toStdString() + "/plain";
    std::ofstream(plain) << "not a folder";
    const std::string folder = plain + "/print";
    const std::string where = " could not be printed: the folder \"" + folder + "\" for its PDF file cannot be made.";
    for (const ostrand::testing::PrintCommand& c : ostrand::testing::printCommands()) {
        OstrandFixture f;
        f.start();
        const auto printer = common::platform::pdfFolderPrinter(folder);
        f.state.services.printer = printer.get();
        f.ui.onPrintDialog(common::platform::PrintDialogResult::Ok);
        f.state.OstrandPrefsSettings.set(prefs_line::kMailerId, "123456");
        c.print(f.state);
        EXPECT_EQ(f.ui.texts(), std::vector<std::string>{"\"" + c.title + "\"" + where}) << c.title;
        EXPECT_FALSE(common::platform::fileExists(folder)) << c.title;
    }
}

TEST(Placards, SymbolGeometry) {
    RecordingPrinter p;
    p.selectResolution({300, 300});
    const int end = code128placard(p.canvas(), k300, k300, "123456", "1234", 1200, 500);
    // Start, 14 pieces and the check of 11 modules each and the 13-module stop, 1.8 points
    // a module, centred on x 1200: the text "H5..H6" has 34 characters.
    int width = 0;
    std::vector<std::string> rects;
    for (const auto& l : p.log)
        if (l.rfind("fillrect ", 0) == 0) rects.push_back(l);
    EXPECT_EQ(rects.size(), 16u * 3 + 4);
    EXPECT_EQ(rects.front().substr(0, 17), "fillrect 495,500 ");
    width = end - 495;
    // Each of the 103 elements is rounded to whole dots by itself.
    EXPECT_NEAR(width, (16 * 11 + 13) * 1.8 * k300, 103 * 0.5);
    EXPECT_NE(rects.front().find("x270"), std::string::npos);  // 64.8 points high
}

// Long destinations, content lines and corner texts on every tag layout, printed to PDF
// and read back as words: each stays on its card and clear of the ZIP and the other words,
// drawn smaller rather than cut where a smaller size fits.
TEST(TagPrinting, LongLinesStayOnTheirCards) {
    struct Case {
        const char* layout;
        const char* kind;
        int code;
        const char* sackHeight;
        const char* mixed;   // the mixed-ADC contents choice of the button
        const char* scheme;  // a contents choice whose line takes the scheme's ZIPs after it
    } cases[] = {
        {"two-inch", "T", pla, "1", "Mixed AADC", "3-Digit Scheme"},
        {"one-inch", "T", pfa, "0", "Mixed ADC", "3-Digit"},
        {"Intelligent Mail", "I", pla, "1", "Mixed AADC", "3-Digit Scheme"},
    };
    for (const Case& c : cases) {
        QTemporaryDir dir;
        auto printer = common::platform::pdfFolderPrinter(dir.path().toStdString());
        printer->selectResolution({300, 300});
        printer->setTitle("Tags");
        ASSERT_TRUE(printer->beginDocument());
        const std::vector<TagRow> rows = {
            {"MXD CINCINNATI OH 45201", c.mixed, "", "1"},
            {"MXD NDC PITTSBURGH PA 15195", c.mixed, "", "2"},
            {"HOT SPRINGS NATIONAL PARK AR 71901", c.scheme, "450,452,459", "3"},
            {"HOT SPRINGS NATIONAL PARK AR 71901", "5-Digit", "", "4"},
        };
        TagSheet sheet = sheetOf(c.kind, {c.code, true}, rows, "123456789", c.sackHeight);
        sheet.cityState = "HOT SPRINGS NATIONAL PARK AR";
        sheet.company = "ACME MAILERS";
        printtags(*printer, sheet);
        printer->endDocument();
        const auto words = common::testing::readPdfWords(dir.path().toStdString() + "/Tags.pdf");
        common::testing::expectTagSheetReadable(
            words, c.layout, {"PITTSBURGH", "NATIONAL", "CINCINNATI", "71901", "15195", "450,452,459"});
    }
}

// A destination wider than the page, a long content line, mailer and fourteen lines of
// mailer area: every word stays on the page and clear of the others.
TEST(Placards, LongLinesAndManyMailerLinesStayOnThePage) {
    QTemporaryDir dir;
    auto printer = common::platform::pdfFolderPrinter(dir.path().toStdString());
    printer->selectResolution({300, 300});
    printer->setTitle("Placard");
    ASSERT_TRUE(printer->beginDocument());
    PlacardPage page;
    page.mail = {pfa, true};
    page.dest = "MXD NDC HOT SPRINGS NATIONAL PARK AR 71901";
    page.contents = "CRs to a 5-Digit Scheme";
    page.containerId = "A1";
    page.company = "THE VERY LONG NAME OF A MAILING COMPANY OF SOME SIZE";
    page.cityState = "HOT SPRINGS NATIONAL PARK, AR";
    page.mailerId = "123456";
    page.fontFamily = "Arial";
    for (int i = 1; i <= 14; ++i) page.memo.push_back("LINE " + std::to_string(i) + " OF THE MAILER AREA");
    page.memo[3] = "A MAILER AREA LINE THAT IS FAR TOO LONG FOR THE PLACARD'S WIDTH";
    page.dotsPerPointX = page.dotsPerPointY = k300;
    printPlacard(*printer, page);
    printer->endDocument();
    const auto words = common::testing::readPdfWords(dir.path().toStdString() + "/Placard.pdf");
    ASSERT_EQ(words.failure, "");
    EXPECT_EQ(common::testing::overprintedWords(words), std::vector<std::string>());
    EXPECT_EQ(common::testing::wordsOffPage(words), std::vector<std::string>());
    // Between the side margins of 72 points, the bottom margin as wide as the top one.
    for (const auto& w : words.words) {
        EXPECT_GE(w.xMin, 72 - 1) << w.text;
        EXPECT_LE(w.xMax, 540 + 1) << w.text;
        EXPECT_LE(w.yMax, 792 - 36) << w.text;
    }
    std::string printed;
    for (const auto& w : words.words) printed += w.text + " ";
    for (const char* word : {"NATIONAL", "71901", "LINE 14", "COMPANY"})
        EXPECT_NE(printed.find(word), std::string::npos) << word;
}
