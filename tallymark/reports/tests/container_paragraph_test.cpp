// The paragraph of each container in the instructions, drawn alone on a recording printer
// at 300 dpi (1 point = 25/6 dots; a 10.5-inch printable page is 3150 dots high).
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "common/tests/pdf_words.h"
#include "tallymark/reports/container_paragraph.h"
#include "tallymark/reports/tests/reports_fixture.h"
#include "tallymark/reports/tray_tags.h"

namespace tallymark {
namespace {

using testing::ReportsFixture;

// Each case builds its own fixture, so the sort, settings and printer log start fresh and the
// first container added is container 1, the one every call here asks about.
struct ParagraphFixture : ReportsFixture {
    ParagraphFixture(const std::string& code) {
        state.presort.mailType = mailTypeOf(code);
        // Positions count from 1; the tests below change only 5, which decides whether a BIP is
        // bundled, and 11, which picks the tag picture ("1" the one-inch tag).
        state.settings.MailTypeSettings = common::LineList({"", "S", "0", "0", "0", "1", "1", "20", "0", "", "0", "0"});
        state.settings.MailerSettings = common::LineList({"", "COLUMBUS", "OH", "43215", "0", "Acme", "", "123456"});
        state.settings.TagFontSettings = common::LineList({"", "Arial", "12", "14", "10", "9", "11", "0", "1", "f"});
        // The full counts the banding sentences are measured against: 400 pieces in a 2-ft SAL
        // tray is full and not banded, 399 is banded as needed, and 500 in an emm tray is full.
        state.trayCapacities.letterTrayFullCount = 400;
        state.trayCapacities.shortTrayFullCount = 200;
        state.trayCapacities.emmTrayFullCount = 500;
        // Periodical bundles are counted against 70 pieces: 200 pieces need 3 bundles (200 / 70
        // rounded up) of 66 each, 100 need 2 of 50, and 60 need 1.
        state.trayCapacities.packageMaxPieces = 70;
        state.sort.reset();
        // At 300 dpi a point is 25/6 dots, so 6 points are 25 dots, 20 points 83 and 36 points
        // 150, the figures the tests below expect.
        state.reports.Printout.dotsPerPointX = state.reports.Printout.dotsPerPointY = 300.0f / 72.0f;
        state.reports.Printout.printThisPage = true;
        // A toPage far beyond any page keeps a page break from stopping the print; RoomCheck
        // lowers it to 2, the page every fixture starts on, to test the stop.
        state.reports.Printout.toPage = 9999;
        state.reports.pageNumber = 2;
    }
    // Appends a container with a DSCF entry and a label built from dest, and advances
    // nextContainer so that the next container gets the next number.
    void container(const std::string& type, const std::string& level, int pieces, const std::string& dest = "432") {
        ContainerRow row;
        row.type = type;
        row.level = level;
        row.destination = dest;
        row.label = "COLUMBUS OH " + dest;
        row.pieces = pieces;
        row.entryLevel = "DSCF";
        state.sort.appendContainer(row);
        ++state.presort.nextContainer;
    }
    // Every package goes into container 1, so its rate level feeds that container's category
    // block.
    void package(const std::string& rate) {
        PackageRow row;
        row.container = 1;
        row.rateLevel = rate;
        state.sort.appendPackage(row);
        ++state.presort.nextPackage;
    }
    // Draws container 1's paragraph with the pen at penY dots and returns the word sackheader set.
    std::string paragraph(int penY = 500) {
        state.reports.penY = penY;
        // Cleared so that at, logged and texts see only what this one paragraph draws.
        printer.log.clear();
        // Preset so that a test can tell whether sackheader wrote its word at all; in the
        // last-page case it must stay "unset".
        std::string word = "unset";
        sackheader(state, 1, word);
        return word;
    }
    // Relies on at answering "missing" for a text that was never drawn.
    bool has(const std::string& text) const { return at(text) != "missing"; }
};

TEST(ContainerParagraph, Headings) {
    struct Case {
        const char* type;
        const char* level;
        int pieces;
        const char* heading;
    } cases[] = {
        {"S", "MADC", 40, "Make a mixed adc sack totaling 40 pieces in the remaining zip codes:"},
        {"S", "ADC", 1, "Make an ADC sack totaling 1 piece in ADC 432:"},
        {"E", "ADC", 2, "Make an emm-type ADC tray totaling 2 pieces in ADC 432:"},
        {"T", "ADC", 2, "Make a flat-type ADC tray totaling 2 pieces in ADC 432:"},
        {"S", "FSF", 2, "Make an FSS facility sack totaling 2 pieces in facility 432:"},
        {"2", "3DGS", 2, "Make a 2-ft mm-type 3-digit scheme tray totaling 2 pieces in scheme 432:"},
        {"1", "5DG", 2, "Make a 1-ft mm-type 5-digit tray totaling 2 pieces in 432:"},
    };
    // A new fixture per case, since each container call adds one more container and only container
    // 1 is looked at.
    for (const auto& c : cases) {
        ParagraphFixture f("SAL");
        f.container(c.type, c.level, c.pieces);
        // The heading text alone, without drawing: the article follows the next word ("an ADC",
        // "an emm"), 1 piece is singular, and a mixed ADC names no destination.
        EXPECT_EQ(containerHeading(f.state, 1), c.heading);
    }
}

TEST(ContainerParagraph, SentencesByCode) {
    struct Case {
        const char* code;
        const char* type;
        const char* level;
        int pieces;
        const char* first;
        const char* second;
        const char* word;
    } cases[] = {
        {"SAL", "2", "5DG", 400, "This tray should contain the following zip codes, which should not be banded:", "",
         "none"},
        {"SAL", "2", "5DG", 399,
         "This tray should contain the following zip codes, which should be banded as needed to prevent shifting:", "",
         "none"},
        {"PAL", "2", "3DG", 60, "This tray should contain the following zip codes, which should be banded into 1 bundle:",
         "", "none"},
        {"PAL", "2", "3DG", 200, "This tray should contain the following zip codes, which should be banded into 3 bundles",
         " of approximately 66 pieces each:", "none"},
        {"FML", "1", "AADC", 200, "This tray should contain the following groups, which should not be banded:", "",
         "group"},
        {"FAL", "E", "AADC", 500, "This tray should contain the following zip codes, which should not be banded:", "",
         "none"},
        {"PAL", "2", "AADC", 60, "This tray should contain the following groups, which should be banded into 1 bundle:",
         "", "group"},
        {"PAL", "2", "AADC", 100, "This tray should contain the following groups, which should be banded into 2 bundles",
         " of approximately 50 pieces each:", "group"},
        {"FML", "2", "AADC", 10,
         "This tray should contain the following zip codes, which should be banded as needed to prevent shifting:", "",
         "group"},
        {"SML", "T", "AADC", 900,  // a flat tray is never full
         "This tray should contain the following zip codes, which should be banded as needed to prevent shifting:", "",
         "none"},
        {"SIP", "S", "ADC", 10, "This sack should contain the following zip codes, which should not be bundled:", "",
         "none"},
        {"SAF", "S", "ADC", 10,
         "This sack should contain the following bundles. Each bundle must be rubber-banded separately:", "",
         "bundle"},
    };
    for (const auto& c : cases) {
        ParagraphFixture f(c.code);
        f.container(c.type, c.level, c.pieces);
        // The word is what sackheader hands back, "group", "bundle" or "none", by mail code and
        // container as the cases list.
        EXPECT_EQ(f.paragraph(), c.word) << c.code << " " << c.pieces;
        const auto t = f.texts();
        // The sentence is looked for among the drawn texts in drawing order; its second line, when
        // there is one, must be the very next text.
        const auto first = std::find(t.begin(), t.end(), c.first);
        ASSERT_NE(first, t.end()) << c.code << " " << c.pieces;
        if (*c.second) {
            ASSERT_NE(first + 1, t.end());
            EXPECT_EQ(*(first + 1), c.second);
        } else {
            // Without a second line the sentence must be the last text drawn.
            EXPECT_EQ(first + 1, t.end()) << *(first + 1);
        }
    }
    // A heavy BIP is not bundled; a light one is.
    ParagraphFixture heavy("BIP");
    // The same fixture is reused: container 1 stays and each paragraph call draws it again, so
    // between the two calls only the setting changes, from 160 to 159.9.
    heavy.state.settings.MailTypeSettings.set(5, "160");
    heavy.container("S", "ADC", 10);
    EXPECT_EQ(heavy.paragraph(), "none");
    heavy.state.settings.MailTypeSettings.set(5, "159.9");
    EXPECT_EQ(heavy.paragraph(), "bundle");
}

// Pen steps of a paragraph at p = 500 dots: heading 6 points down (25 dots), label line
// 20 more (83), the picture there, its text top q, the sentence q + 74 points and the
// next paragraph q + 94 (q + 108 after a two-line sentence).
TEST(ContainerParagraph, TrayPictureAndPenSteps) {
    // A 120-piece tray is under the 400 full count, so its sentence asks for banding as needed.
    ParagraphFixture f("SAL");
    f.container("2", "3DG", 120);
    f.paragraph();
    // The picture's top: pen 500, plus 25 for the heading, plus 83 for the label line, giving 608
    // dots.
    const int y0 = 500 + 25 + 83;
    EXPECT_EQ(f.at("Make a 2-ft mm-type 3-digit tray totaling 120 pieces in 432:"), "150,525");
    EXPECT_EQ(f.at("Label this tray as:"), "225," + std::to_string(y0));
    // The traditional picture: solid frame, no 4-point step; lines at 7, 22, 49, 112, 126.
    const int x0 = 648;  // 155.52 points
    // The frame is 1050 x 600 dots, that is 252 x 144 points, with its left edge 17 dots left of
    // x0.
    EXPECT_NE(std::find(f.printer.log.begin(), f.printer.log.end(),
                        "rect " + std::to_string(x0 - 17) + "," + std::to_string(y0) + " 1050x600"),
              f.printer.log.end());
    EXPECT_TRUE(f.logged("dashed").empty());
    EXPECT_EQ(f.at("COLUMBUS OH"), std::to_string(x0 + 60) + "," + std::to_string(y0 + 29));
    EXPECT_EQ(f.at("Tray # 1   120 pc"), std::to_string(x0 + 64) + "," + std::to_string(y0 + 29 + 62 + 112 + 262 + 58));
    // The tray line is drawn 146 dots below q, which works out to q = y0 + 377.
    const int q = y0 + 29 + 62 + 112 + 262 + 58 - 146;  // 91 points below the picture's top
    EXPECT_EQ(q, pictureTextTop(f.state, 1, y0));
    // 1725 dots is 414 points, the category block to the right of the picture.
    EXPECT_EQ(f.at("All pieces in this tray are in the"), "1725," + std::to_string(q));
    // 133 dots is 32 points below the block's first line.
    EXPECT_EQ(f.at("Entry Discount: DSCF"), "1725," + std::to_string(q + 133));
    EXPECT_EQ(f.at("This tray should contain the following zip codes, which should be banded as needed to prevent "
                   "shifting:"),
              "187," + std::to_string(q + 308));  // 45 points is 187.49999 dots
    // 392 and 308 dots are the 94 and 74 points at 25/6 dots a point; penX goes back to 150 dots,
    // 36 points.
    EXPECT_EQ(f.state.reports.penY, q + 392);
    EXPECT_EQ(f.state.reports.penX, 150);
}

TEST(ContainerParagraph, PeriodicalsLettersAreBandedIntoEqualBundles) {
    const int y0 = 500 + 25 + 83;
    ParagraphFixture pal("PAL");
    // 200 pieces at 70 a bundle make 3 bundles of about 66, which pushes the sentence onto a
    // second line.
    pal.container("2", "3DG", 200);
    pal.paragraph();
    const int palQ = pictureTextTop(pal.state, 1, y0);
    // 367 dots is about 88 points below q, 14 points under the sentence's first line at 74.
    EXPECT_EQ(pal.at(" of approximately 66 pieces each:"), "187," + std::to_string(palQ + 367));
    // 450 dots is exactly 108 points, the step after a two-line sentence.
    EXPECT_EQ(pal.state.reports.penY, palQ + 450);
}

// The one-inch sack picture and the Intelligent Mail one leave the text 12 and
// 93.9156 points below the picture's top.
TEST(ContainerParagraph, SackPicturesTextTop) {
    const int y0 = 500 + 25 + 83;
    ParagraphFixture sack("SNAF");
    // "1" at position 11 with SNAF gives the one-inch sack tag; SAF keeps "0" and gets the
    // Intelligent Mail picture.
    sack.state.settings.MailTypeSettings.set(11, "1");
    sack.container("S", "3DG", 40);
    // This sums to y0 + 49 dots, against y0 + 391 for the Intelligent Mail picture below.
    EXPECT_EQ(pictureTextTop(sack.state, 1, y0), y0 + 37 + 17 + 3 * 54 - 167);
    ParagraphFixture im("SAF");
    im.container("S", "3DG", 40);
    EXPECT_EQ(pictureTextTop(im.state, 1, y0), y0 + 479 + 58 - 146);
}

TEST(ContainerParagraph, CategoryBlock) {
    struct Case {
        const char* code;
        std::vector<std::string> rates;
        const char* second;
        const char* presort;
        bool entry;
    } cases[] = {
        {"SAF", {"5B", "5B"}, "following postage categories:", "Presort Discount: 5-Digit", true},
        {"SAF", {"5B", "3B"}, "following postage categories:", "Presort Discount: Various", true},
        {"SAF", {"5B", "3B", "AB"}, "following postage categories:", "Presort Discount: Various", true},
        {"BNAF", {"SB", "SD"}, "following postage categories:", "Presort Discount: FSS", true},
        {"SAF", {}, "following postage categories:", "Presort Discount: Various", true},
        {"PAF", {"MB", "BS"}, "following postage category:", "Presort Discount: Mixed", false},
        {"FAL", {"AB"}, "following postage category:", "Presort Discount: AADC", false},
    };
    // One S ADC container holding the listed package rates: equal rates name their level, mixed
    // rates or no packages give "Various", and only the SAF and BNAF cases show the entry
    // discount.
    for (const auto& c : cases) {
        ParagraphFixture f(c.code);
        f.container("S", "ADC", 10);
        for (const auto& r : c.rates) f.package(r);
        f.paragraph();
        EXPECT_TRUE(f.has(c.second)) << c.code;
        EXPECT_TRUE(f.has(c.presort)) << c.code;
        EXPECT_EQ(f.has("Entry Discount: DSCF"), c.entry) << c.code;
    }
    // An FML 3-digit tray shows no category block at all, even with a 3B package in it.
    ParagraphFixture fml("FML");
    fml.container("2", "3DG", 10);
    fml.package("3B");
    fml.paragraph();
    EXPECT_FALSE(fml.has("All pieces in this tray are in the"));
    EXPECT_FALSE(fml.has("Presort Discount: 3-Digit"));
}

// The room a paragraph needs near the page bottom: 126 points for a sack with a one-inch
// tag, 210 for a tray, and what the taller Intelligent Mail picture really takes.
TEST(ContainerParagraph, RoomCheckMeasuresThePicture) {
    struct Case {
        const char* code;
        const char* type;
        const char* barcoding;
        int room;  // points above the page bottom where the paragraph starts
        bool breaks;
    } cases[] = {
        {"SNAF", "S", "1", 130, false},  // one-inch sack tag
        {"SNAF", "S", "1", 120, true},
        {"SAL", "2", "0", 212, false},   // tray
        {"SAL", "2", "0", 205, true},
        {"SAF", "S", "0", 130, true},    // Intelligent Mail sack tag: its picture is 144 points high
        {"SAF", "S", "0", 212, false},
    };
    // In each case a paragraph started room points above the page bottom either fits or takes one
    // page break, counted by the "page" log entries.
    for (const auto& c : cases) {
        ParagraphFixture f(c.code);
        f.state.settings.MailTypeSettings.set(11, c.barcoding);
        f.container(c.type, "3DG", 10);
        // The start in dots: 130 points, for example, is about 542 dots above the page bottom.
        const int p = f.printer.pageHeight() - f.state.reports.Printout.dotsY(c.room);
        f.paragraph(p);
        EXPECT_EQ(f.logged("page").size(), c.breaks ? 1u : 0u) << c.code << " " << c.room;
        // The sentence, the lowest text, ends above the page bottom (13 points: 65 dots high).
        for (const auto& l : f.logged("text ")) {
            // Only the sentence, found by " This ", is checked; its y is read after the comma of
            // the logged position.
            if (l.find(" This ") == std::string::npos) continue;
            const int y = std::stoi(l.substr(l.find(',') + 1));
            EXPECT_LE(y + 65, f.printer.pageHeight()) << l;
        }
    }
    // The last page reached: nothing is drawn, the pen and the word stay.
    ParagraphFixture last("SAL");
    // Page 2 is both the current page and the last: 100 dots above the bottom leaves no room for a
    // tray, and the break it needs stops printing instead.
    last.container("2", "3DG", 10);
    last.state.reports.Printout.toPage = 2;
    const int p = last.printer.pageHeight() - 100;
    EXPECT_EQ(last.paragraph(p), "unset");
    EXPECT_TRUE(last.state.reports.stopPrinting);
    EXPECT_EQ(last.state.reports.penY, p);
    EXPECT_TRUE(last.logged("text ").empty());
}

// The tag picture of each layout with long destinations, content lines and origin, printed
// to PDF and read back as words: they stay inside the picture's frame (155.52 points in,
// 252 wide) and clear of each other and of the category block beside it.
TEST(ContainerParagraph, LongTagLinesStayInThePicture) {
    struct Case {
        const char* code;
        const char* barcoding;
        const char* type;
        double frameHeight;
    } cases[] = {{"SNAF", "1", "2", 144}, {"SNAF", "1", "S", 69.12}, {"SAF", "0", "S", 144}};
    // Three long containers, one per page, printed for each picture layout.
    for (const Case& c : cases) {
        ParagraphFixture f(c.code);
        f.state.settings.MailTypeSettings.set(11, c.barcoding);
        f.state.settings.MailerSettings =
            common::LineList({"", "HOT SPRINGS NATIONAL PARK", "AR", "71901", "0", "Acme", "", "123456"});
        for (const char* label : {"MXD NDC PITTSBURGH PA 15195", "HOT SPRINGS NATIONAL PARK AR 71901",
                                  "CINCINNATI OH 452*450,452,459"}) {
            ContainerRow row;
            row.type = c.type;
            // A label with '*' is a scheme label and gets the 3DGS level; the others get 5DG.
            row.level = std::string(label).find('*') == std::string::npos ? "5DG" : "3DGS";
            row.label = label;
            row.pieces = 40;
            row.entryLevel = "DSCF";
            f.state.sort.appendContainer(row);
            ++f.state.presort.nextContainer;
        }
        QTemporaryDir out;
        // A real PDF printer at 300 dpi replaces the recording one, so that sackheader's drawing
        // can be read back as words with their boxes.
        const auto pdf = common::platform::pdfFolderPrinter(out.path().toStdString());
        pdf->selectResolution({300, 300});
        f.state.services.printer = pdf.get();
        pdf->setTitle("Paragraphs");
        ASSERT_TRUE(pdf->beginDocument());
        // Containers run from 1 to nextContainer - 1; each starts a new page with the pen at 150
        // dots (36 points), which is where frameTop counts from.
        for (int j = 1; j < f.state.presort.nextContainer; ++j) {
            if (j > 1) pdf->newPage();
            f.state.reports.penY = 150;
            std::string word;
            sackheader(f.state, j, word);
        }
        pdf->endDocument();
        const auto words = common::testing::readPdfWords(out.path().toStdString() + "/Paragraphs.pdf");
        ASSERT_EQ(words.failure, "") << c.code;
        // No two words may overlap anywhere on the pages.
        EXPECT_EQ(common::testing::overprintedWords(words), std::vector<std::string>()) << c.code << c.type;
        // The frame's top: 36 points down, the heading 6 and the label line 20 below.
        const double frameLeft = 155.52 - 4, frameRight = 155.52 + 248, frameTop = 36 + 6 + 20;
        // The bounds match the drawn frame, 17 dots left of x0 and x0 - 17 + 1050 dots on the
        // right; a word is checked only when its left edge and its whole height fall inside the
        // frame.
        for (const auto& w : words.words)
            if (w.xMin > frameLeft && w.xMin < frameRight && w.yMin > frameTop && w.yMax < frameTop + c.frameHeight)
                EXPECT_LE(w.xMax, frameRight) << c.code << c.type << " " << common::testing::describe(w);
    }
}

}  // namespace
}  // namespace tallymark
