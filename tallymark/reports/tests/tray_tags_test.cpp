// Tray and sack tags on a recording printer at 300 dpi (1 point = 25/6 dots), printable
// area 18 points in from the paper's left and top edges; and to PDF, scanned back.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "common/tests/barcode_scan.h"
#include "common/tests/pdf_words.h"
#include "tallymark/listio/handoffs.h"
#include "tallymark/reports/batch_reports.h"
#include "tallymark/reports/print_frame.h"
#include "tallymark/reports/reprints.h"
#include "tallymark/reports/tray_tags.h"
#include "tallymark/reports/tests/reports_fixture.h"

namespace tallymark {
namespace {

using common::platform::Answer;
using common::platform::PrintDialogResult;
using testing::ReportsFixture;

struct TagFixture : ReportsFixture {
    TagFixture() {
        state.settings.MailTypeSettings = common::LineList({"", "S", "0", "0", "0", "", "1", "20", "0", "", "0", "0"});
        state.settings.MailerSettings = common::LineList({"", "COLUMBUS", "OH", "43215", "0", "Acme Mailing", "", "123456"});
        state.settings.TagFontSettings = common::LineList({"", "Arial", "12", "14", "10", "9", "11", "0", "1", "f"});
        state.presort.mailType = MailType::SAL;
        state.presort.firstTrayNumber = 1;
        state.sort.reset();
    }
    void container(const std::string& type, const std::string& level, const std::string& label, int pieces) {
        ContainerRow row;
        row.type = type;
        row.level = level;
        row.label = label;
        row.pieces = pieces;
        state.sort.appendContainer(row);
        ++state.presort.nextContainer;
    }
    void reprint() {
        state.freshSortFlag = 0;
        printer.log.clear();
        SackLabels(state);
    }
    std::size_t count(const std::string& prefix) const { return logged(prefix).size(); }
};

TEST(TrayTags, LabelSplit) {
    struct Case {
        const char* label;
        const char* zip;
        const char* destination;
    } cases[] = {
        {"Columbus OH 43215", "43215", "COLUMBUS OH"},
        {"COLUMBUS OH 606", "606", "COLUMBUS OH"},
        {"OMX 432! 433", "432", "OMX"},
        {"COLUMBUS OH 43201*EXTRA", "43201", "COLUMBUS OH"},
        {"606", "606", ""},
        {"", "", ""},
    };
    for (const auto& c : cases) {
        const ContainerLabelParts p = splitContainerLabel(c.label);
        EXPECT_EQ(p.zipPart, c.zip) << c.label;
        EXPECT_EQ(p.destination, c.destination) << c.label;
    }
}

TEST(TrayTags, LayoutChoice) {
    struct Case {
        const char* style;
        const char* type;
        const char* barcoding;
        const char* code;
        TagLayout layout;
    } cases[] = {
        {"0", "2", "0", "SAL", TagLayout::Traditional},  {"0", "T", "1", "SNAF", TagLayout::Traditional},
        {"0", "S", "1", "SNAF", TagLayout::OneInchSack}, {"0", "S", "0", "SAF", TagLayout::Intelligent},
        {"0", "S", "2", "SCOF", TagLayout::Intelligent}, {"1", "S", "1", "SNAF", TagLayout::Traditional},
        {"1", "S", "1", "SIP", TagLayout::Intelligent},  {"1", "2", "0", "SAL", TagLayout::Intelligent},
        {"2", "2", "1", "SML", TagLayout::Intelligent},
    };
    for (const auto& c : cases) {
        TagFixture f;
        f.state.settings.TagFontSettings.set(7, c.style);
        f.state.settings.MailTypeSettings.set(11, c.barcoding);
        f.state.presort.mailType = mailTypeOf(c.code);
        f.container(c.type, "3DG", "COLUMBUS OH 432", 10);
        EXPECT_EQ(tagLayout(f.state, 1), c.layout) << c.style << c.type << c.barcoding << c.code;
    }
}

TEST(TrayTags, KeysAndIntelligentMailNumbers) {
    TagFixture f;
    f.container("2", "3DG", "COLUMBUS OH 606", 10);
    f.container("2", "5DG", "COLUMBUS OH 43215*EXTRA", 10);
    f.container("2", "5DG", "COLUMBUS OH 43215", 120);
    const std::string key = TrayLabelKey(f.state, 1);
    ASSERT_EQ(key.size(), 10u);
    EXPECT_EQ(key.substr(0, 5), "60600");
    EXPECT_EQ(tagContentLine(f.state, 2), tagContentLine(f.state, 3) + " EXTRA");
    EXPECT_EQ(tagTrayLine(f.state, 3, TagLayout::Traditional), "Tray # 3   120 pc");
    EXPECT_EQ(tagTrayLine(f.state, 3, TagLayout::OneInchSack), "Sack #3   120 pc");

    const std::string k3 = TrayLabelKey(f.state, 3);
    const std::string head = k3.substr(0, 8) + k3.substr(9, 1);
    struct Case {
        const char* mailerId;
        long long first;
        std::string readable;
    } cases[] = {
        {"123456", 1, head + " 123456 000000031"},
        {"123456789", 1, head + " 123456789 000038"},
        {"123456", 99999998, head + " 123456 000000011"},  // serial 100,000,000 is 1
        {"123456789", 99998, head + " 123456789 000018"},  // serial 100,000 is 1
        {"1234567", 1, head + "1234567000038"},            // no 24-digit number: as made
        {"123456", 999999999998, head + " 123456 000100001"},  // an older version's serial wraps at 8 digits
    };
    for (const auto& c : cases) {
        f.state.settings.MailerSettings.set(7, c.mailerId);
        f.state.presort.firstTrayNumber = c.first;
        EXPECT_EQ(readableTrayNumber(f.state, 3), c.readable) << c.mailerId;
    }
    // Serial 0 is inside the range and prints as zeros, as Ostrand prints tray 0.
    f.state.presort.firstTrayNumber = 0;
    f.state.settings.MailerSettings.set(7, "123456");
    EXPECT_EQ(ImTrayLabelNumber(f.state, 1)->substr(15), "000000001");
    f.state.settings.MailerSettings.set(7, "123456789");
    EXPECT_EQ(ImTrayLabelNumber(f.state, 1)->substr(18), "000008");
}

TEST(TrayTags, TraditionalTagsInTwoColumns) {
    TagFixture f;
    f.container("2", "5DG", "COLUMBUS OH 43215", 150);
    f.container("2", "5DG", "COLUMBUS OH 43216", 20);
    f.container("1", "3DG", "COLUMBUS OH 432", 30);
    f.ui.answer(Answer::Ok);  // tag stock
    f.ui.onPrintDialog(PrintDialogResult::Ok);
    f.reprint();
    EXPECT_EQ(f.logged("title ").at(0), "title Tallymark Tray Tags");
    EXPECT_EQ(f.ui.printDialogs.back().jobTitle, "Tallymark Tray Tags");
    // Left column at 58 - 18 points (167 dots), right at 310 - 18 (1217); first row 36 - 18
    // points below the printable top (75 dots), the next 144 points (600 dots) lower.
    EXPECT_EQ(f.at("COLUMBUS OH"), "227,121");  // 14.4 and 7 + 4 points in
    EXPECT_EQ(f.at("Tray # 1   150 pc"), "231,615");  // 7 + 4 + 15 + 27 + 63 + 14 points
    EXPECT_EQ(f.at("Tray # 2   20 pc"), "1281,615");
    EXPECT_EQ(f.at("Tray # 3   30 pc"), "231,1215");
    const std::string key = TrayLabelKey(f.state, 1);
    EXPECT_EQ(f.at(key), "287,557");  // 28.8 and 116 points in
    // The ZIP ends 239.04 points in at 14 x 96 / 72 = 19 points: 5 x 39.6 dots wide.
    EXPECT_EQ(f.at("43215"), std::to_string(167 + 996 - 198) + ",121");
    // The font sizes: 12 x 96 / 72 = 16, 10 x 96 / 72 = 13 and one step smaller 12.
    const auto fonts = f.logged("font Arial");
    EXPECT_NE(std::find(fonts.begin(), fonts.end(), "font Arial 16"), fonts.end());
    EXPECT_NE(std::find(fonts.begin(), fonts.end(), "font Arial 12"), fonts.end());
    EXPECT_EQ(f.count("dashed"), 0u);
    // Interleaved 2 of 5 of ten digits: 2 start bars, 5 bars a pair, 2 stop bars, per tag.
    EXPECT_EQ(f.count("fillrect "), 87u);
    EXPECT_TRUE(f.ui.allUsed());
}

TEST(TrayTags, OneInchSackTags) {
    TagFixture f;
    f.state.presort.mailType = MailType::SNAF;
    f.state.settings.MailTypeSettings.set(11, "1");
    f.state.settings.TagFontSettings.set(9, "t");
    f.container("S", "5DG", "COLUMBUS OH 43215", 40);
    f.ui.answer(Answer::Ok);
    f.ui.onPrintDialog(PrintDialogResult::Ok);
    f.reprint();
    EXPECT_EQ(f.logged("title ").at(0), "title Tallymark Sack Tags");
    EXPECT_EQ(f.ui.printDialogs.back().jobTitle, "Tallymark Sack Tags");
    EXPECT_EQ(f.at("Sack #1   40 pc"), "608,291");  // 105.84 points in; 9 + 4 + 13 + 13 + 13 down
    // The dashed box from 4 points left of the tag to 248 right, 69.12 points high.
    const auto& log = f.printer.log;
    const auto box = std::find(log.begin(), log.end(), "dashed");
    ASSERT_NE(box, log.end());
    EXPECT_EQ(*(box + 1), "rect 150,75 1050x288");
    // An 8-digit key: 2 + 4 x 5 + 2 bars.
    EXPECT_EQ(f.count("fillrect "), 24u);
}

TEST(TrayTags, IntelligentMailSackTags) {
    TagFixture im;
    im.state.presort.mailType = MailType::SAF;
    im.container("S", "5DG", "COLUMBUS OH 43215", 40);
    im.ui.answer(Answer::Ok);
    im.ui.onPrintDialog(PrintDialogResult::Ok);
    im.reprint();
    EXPECT_NE(im.at("AUTO"), "missing");
    EXPECT_NE(im.at("123456"), "missing");
    EXPECT_NE(im.at(readableTrayNumber(im.state, 1)), "missing");
    // 117.9 points = 491 dots; at 8 points a character is 16.7 dots, so 29 characters
    // with the trailing blank: 10 of the company's and "COLUMBUS OH 43215".
    EXPECT_NE(im.at("ACME MAILI COLUMBUS OH 43215"), "missing");
    EXPECT_GT(im.count("fillrect "), 40u);  // Code 128
}

TEST(TrayTags, OriginLineIsCutToItsWidth) {
    TagFixture f;
    f.state.presort.mailType = MailType::SAF;
    f.state.settings.MailerSettings.set(5, "The Very Long Company Name Of Ours");
    f.container("S", "5DG", "COLUMBUS OH 43215", 40);
    f.ui.answer(Answer::Ok);
    f.ui.onPrintDialog(PrintDialogResult::Ok);
    f.reprint();
    // As above: 10 characters of the company's.
    EXPECT_NE(f.at("THE VERY L COLUMBUS OH 43215"), "missing");
    // A company name too long for even one character leaves the line empty.
    f.state.settings.MailerSettings.set(1, std::string(40, 'X'));
    f.ui.answer(Answer::Ok);
    f.ui.onPrintDialog(PrintDialogResult::Ok);
    f.reprint();
    // (The facility shows on an Intelligent Mail tag only in that line.)
    for (const auto& t : f.logged("text ")) EXPECT_EQ(t.find("XXXX"), std::string::npos) << t;

    // Every letter is upper-cased, and the cut falls between whole characters: "AÉÉÉÉ" is
    // 9 bytes of the 10 that fit, a fifth "É" would not fit whole.
    f.state.settings.MailerSettings.set(1, "COLUMBUS");
    f.state.settings.MailerSettings.set(5, "sö ünal");
    f.ui.answer(Answer::Ok);
    f.ui.onPrintDialog(PrintDialogResult::Ok);
    f.reprint();
    EXPECT_NE(f.at("SÖ ÜNAL COLUMBUS OH 43215"), "missing");
    f.state.settings.MailerSettings.set(5, "aéééééé");
    f.ui.answer(Answer::Ok);
    f.ui.onPrintDialog(PrintDialogResult::Ok);
    f.reprint();
    EXPECT_NE(f.at("AÉÉÉÉ COLUMBUS OH 43215"), "missing");
}

TEST(TrayTags, PagesAndRange) {
    // Ten tags a page on a 10.5-inch printable page; the eleventh starts the next sheet.
    TagFixture f;
    for (int j = 1; j <= 11; ++j) f.container("2", "5DG", "COLUMBUS OH 43215", j);
    f.ui.answer(Answer::Ok);
    f.ui.onPrintDialog(PrintDialogResult::Ok);
    f.reprint();
    EXPECT_EQ(f.count("page"), 1u);
    EXPECT_EQ(f.at("Tray # 11   11 pc"), "231,615");

    // Only the first sheet.
    TagFixture one;
    for (int j = 1; j <= 11; ++j) one.container("2", "5DG", "COLUMBUS OH 43215", j);
    one.ui.answer(Answer::Ok);
    one.ui.onPrintDialog(PrintDialogResult::Ok, common::platform::PrintRequest{1, 1, 1});
    one.reprint();
    EXPECT_EQ(one.count("page"), 0u);
    EXPECT_EQ(one.at("Tray # 11   11 pc"), "missing");
    EXPECT_NE(one.at("Tray # 10   10 pc"), "missing");

    // From the second sheet: the first sheet's tags are not drawn over it.
    TagFixture two;
    for (int j = 1; j <= 11; ++j) two.container("2", "5DG", "COLUMBUS OH 43215", j);
    two.ui.answer(Answer::Ok);
    two.ui.onPrintDialog(PrintDialogResult::Ok, common::platform::PrintRequest{2, 9999, 1});
    two.reprint();
    EXPECT_EQ(two.at("Tray # 1   1 pc"), "missing");
    EXPECT_EQ(two.at("Tray # 11   11 pc"), "231,615");
}

// A Letter queue printable from 18 points in from the left and 36 below the top: ten tags
// fill one sheet from its first row of cards, at each resolution the printer may offer.
TEST(TrayTags, TenTraysFillOneSheetFromItsFirstRow) {
    const struct {
        int dpi;
        std::string destination;  // 58 - 18 + 14.4 and 7 + 4 points, each length rounded by itself
    } cases[] = {{300, "227,46"}, {600, "453,91"}, {1200, "907,184"}};
    for (const auto& c : cases) {
        TagFixture f;
        f.printer = common::platform::RecordingPrinter({{c.dpi, c.dpi}}, 8.0, 10.0);
        f.printer.pageRect = QRectF(18, 36, 576, 720);
        for (int j = 1; j <= 10; ++j) f.container("2", "5DG", "COLUMBUS OH 43215", j);
        f.ui.answer(Answer::Ok);
        f.ui.onPrintDialog(PrintDialogResult::Ok);
        f.reprint();
        EXPECT_EQ(f.count("page"), 0u) << c.dpi << " dpi";
        EXPECT_EQ(f.at("COLUMBUS OH"), c.destination) << c.dpi << " dpi";
        EXPECT_NE(f.at("Tray # 10   10 pc"), "missing") << c.dpi << " dpi";
    }
}

TEST(TrayTags, IntelligentMailTagsNeedAMailerId) {
    TagFixture f;
    f.state.presort.mailType = MailType::SAF;
    f.state.settings.MailerSettings.set(7, "");
    f.container("S", "5DG", "COLUMBUS OH 43215", 40);
    f.reprint();
    EXPECT_EQ(f.ui.texts(), std::vector<std::string>{
                                "You must fill in your USPS Mailer ID and your company name before you can print IMB "
                                "tags. Please go to the Mailer Information screen under Settings to do this."});
    EXPECT_EQ(f.count("begin"), 0u);
}

// Nonbarcoded traditional tags need no Mailer ID; the stock prompt comes first.
TEST(TrayTags, TraditionalTagsAskForTagStock) {
    TagFixture plain;
    plain.state.presort.mailType = MailType::SNAF;
    plain.state.settings.MailTypeSettings.set(11, "1");
    plain.state.settings.MailerSettings.set(7, "");
    plain.container("S", "5DG", "COLUMBUS OH 43215", 40);
    plain.ui.answer(Answer::Cancel);  // the stock prompt
    plain.reprint();
    EXPECT_EQ(plain.ui.messages.at(0).text,
              "Please put tag stock in your printer.\r\rWe recommend standard business card sheets, available from most "
              "office supply stores.\r\rClick OK to print.");
    EXPECT_EQ(plain.count("begin"), 0u);
    EXPECT_TRUE(plain.ui.printDialogs.empty());
}

// NOWARN: neither the prompt nor the print dialog.
TEST(TrayTags, NowarnPrintsWithoutPromptOrDialog) {
    TagFixture quiet;
    quiet.state.arguments = {"list.txt", "nowarn"};
    quiet.container("2", "5DG", "COLUMBUS OH 43215", 40);
    quiet.reprint();
    EXPECT_TRUE(quiet.ui.messages.empty());
    EXPECT_EQ(quiet.count("begin"), 1u);
}

TEST(TrayTags, DamagedFontSizeIsReportedBeforePrinting) {
    TagFixture damaged;
    damaged.state.settings.TagFontSettings.set(3, "big");
    damaged.container("2", "5DG", "COLUMBUS OH 43215", 40);
    damaged.reprint();
    ASSERT_EQ(damaged.ui.messages.size(), 1u);
    EXPECT_NE(damaged.ui.messages[0].text.find("fonts.dat"), std::string::npos);
    EXPECT_EQ(damaged.count("begin"), 0u);

    // A size too large for its line's room on the card is refused the same way.
    TagFixture large;
    large.state.settings.TagFontSettings.set(2, "99");
    large.container("2", "5DG", "COLUMBUS OH 43215", 40);
    large.reprint();
    ASSERT_EQ(large.ui.messages.size(), 1u);
    EXPECT_NE(large.ui.messages[0].text.find("fonts.dat"), std::string::npos);
    EXPECT_EQ(large.count("begin"), 0u);
}

TEST(TrayTags, LabelWithoutZipCodeHasNoBarcode) {
    TagFixture f;
    f.container("2", "MADC", "MXD ", 40);
    f.container("2", "5DG", "COLUMBUS OH 43215", 40);
    f.ui.answer(Answer::Ok);
    f.ui.onPrintDialog(PrintDialogResult::Ok);
    f.reprint();
    EXPECT_EQ(f.ui.texts().back(), "The labels of containers 1 end in no ZIP Code, so their tags carry no barcode.");
    EXPECT_EQ(f.at("MXD"), "227,121");
    EXPECT_EQ(f.count("fillrect "), 29u);  // the second tag's only
    for (const auto& t : f.logged("text ")) EXPECT_EQ(t.find("MXD "), std::string::npos) << t;
}

TEST(TrayTags, ReprintOfFirstClassParcelsPrintsNoTags) {
    TagFixture f;
    f.state.folders.DataFolder = f.tmp.path().toStdString() + "/";
    f.state.presort.mailType = MailType::FMP;
    PntTags1Click(f.state);
    EXPECT_EQ(f.ui.texts().back(), "First Class parcels are not presorted, so sack tags are not used.");
    EXPECT_EQ(f.count("begin"), 0u);
}

TEST(TrayTags, PrintedTagsScanBack) {
    TagFixture f;
    f.state.presort.mailType = MailType::SAF;
    f.state.settings.TagFontSettings.set(7, "0");
    f.container("2", "5DG", "COLUMBUS OH 43215", 40);
    f.container("S", "3DG", "COLUMBUS OH 432", 40);
    QTemporaryDir out;
    const auto pdf = common::platform::pdfFolderPrinter(out.path().toStdString());
    f.state.services.printer = pdf.get();
    f.ui.answer(Answer::Ok);
    f.ui.onPrintDialog(PrintDialogResult::Ok);
    SackLabels(f.state);
    const auto found = common::testing::scanPdf(out.path().toStdString() + "/Tallymark Sack Tags.pdf");
    const std::vector<std::string> want = {"CODE-128:" + *ImTrayLabelNumber(f.state, 2),
                                           "I2/5:" + TrayLabelKey(f.state, 1)};
    EXPECT_EQ(found, want);
}

// Long destinations, content lines and origins on every layout, printed to PDF and read
// back as words: each word stays on its card and clear of the others (the ZIP among
// them), drawn smaller rather than cut where a smaller size fits.
TEST(TrayTags, LongLinesStayOnTheirCards) {
    struct Case {
        const char* layout;
        const char* code;
        const char* style;
        const char* barcoding;
        const char* type;
    } cases[] = {
        {"traditional", "SNAF", "1", "1", "2"},
        {"one-inch sack", "SNAF", "0", "1", "S"},
        {"Intelligent Mail", "SAF", "2", "0", "S"},
    };
    const std::pair<const char*, const char*> containers[] = {
        {"MADC", "MXD CINCINNATI OH 45201"},
        {"MADC", "MXD NDC PITTSBURGH PA 15195"},
        {"5DG", "HOT SPRINGS NATIONAL PARK AR 71901"},
        {"3DGS", "CINCINNATI OH 452*450,452,459"},
    };
    for (const Case& c : cases) {
        TagFixture f;
        f.state.presort.mailType = mailTypeOf(c.code);
        f.state.settings.TagFontSettings.set(7, c.style);
        f.state.settings.MailTypeSettings.set(11, c.barcoding);
        f.state.settings.MailerSettings = common::LineList({"", "HOT SPRINGS NATIONAL PARK", "AR", "71901", "0",
                                                            "Acme Mailing", "", "123456"});
        for (const auto& [level, label] : containers) f.container(c.type, level, label, 40);
        QTemporaryDir out;
        const auto pdf = common::platform::pdfFolderPrinter(out.path().toStdString());
        f.state.services.printer = pdf.get();
        f.ui.answer(Answer::Ok);
        f.ui.onPrintDialog(PrintDialogResult::Ok);
        SackLabels(f.state);
        const auto words = common::testing::readPdfWords(out.path().toStdString() + "/Tallymark Sack Tags.pdf");
        common::testing::expectTagSheetReadable(
            words, c.layout, {"PITTSBURGH", "NATIONAL", "CINCINNATI", "71901", "15195", "450,452,459"});
    }
}

}  // namespace
}  // namespace tallymark
