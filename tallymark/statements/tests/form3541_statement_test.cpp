// The PS Form 3541 statement: the row-to-line tables of the piece and in-county pages,
// the bundle and container lines, the front page's own texts, the page numbering with
// and without in-county copies, the pound page's layouts, and the zone-less lines.

#include <gtest/gtest.h>

#include "tallymark/prices/periodical_statement.h"
#include "tallymark/statements/form3541_fields.h"
#include "tallymark/statements/form3541_page.h"
#include "tallymark/statements/form3541_statement.h"
#include "tallymark/statements/tests/sample_statement.h"

namespace tallymark::testing {
namespace {

using Rows = std::vector<std::pair<int, int>>;

TEST(PeriodicalLines, OutsideCountyPieceRowsToFormLines) {
    const Rows summary = {{39, 35}, {40, 36}, {41, 37}, {42, 38}, {43, 39}};
    // The lambda takes the rows by value, so appending leaves each case literal untouched.
    auto with = [&](Rows r) {
        r.insert(r.end(), summary.begin(), summary.end());
        return r;
    };
    struct Case {
        const char* code;
        bool machinable;
        Rows rows;
    };
    const Case cases[] = {
        {"PNAL", true, with({{29, 24}, {30, 26}, {31, 28}, {32, 30}})},
        {"PAL", true, with({{29, 23}, {30, 25}, {31, 27}, {32, 29}})},
        {"PNAF", true, with({{29, 2}, {30, 4}, {31, 6}, {32, 8}, {33, 10}})},
        {"PNAF", false, with({{29, 12}, {30, 14}, {31, 16}, {32, 18}})},
        {"PIP", false, with({{29, 19}, {30, 20}, {31, 21}, {32, 22}})},
        {"PAF", true, with({{29, 1}, {30, 3}, {31, 5}, {32, 7}, {33, 9}})},
        {"PAF", false, with({{29, 11}, {30, 13}, {31, 15}, {32, 17}})},
        {"PCOF", true,
         with({{29, 1}, {30, 3}, {31, 5}, {32, 7}, {33, 9}, {34, 2}, {35, 4}, {36, 6}, {37, 8}, {38, 10}})},
        {"PCOF", false, with({{29, 11}, {30, 13}, {31, 15}, {32, 17}, {33, 12}, {34, 14}, {35, 16}, {36, 18}})},
    };
    // The second argument is the machinable choice. Machinable PNAF and PAF add a fifth row, row
    // 33.
    for (const Case& c : cases) EXPECT_EQ(outsideCountyPieceRows(*mailTypeOf(c.code), c.machinable), c.rows) << c.code;
}

TEST(PeriodicalLines, InCountyRowsToFormLines) {
    const Rows tail = {{52, 16}, {53, 17}, {54, 18}};
    Rows pal = {{44, 2}, {45, 2}, {45, 3}, {46, 5}, {47, 8}, {48, 11}};
    pal.insert(pal.end(), tail.begin(), tail.end());
    pal.insert(pal.end(), {{56, 20}, {57, 24}});
    EXPECT_EQ(inCountyRows(MailType::PAL, false), pal);

    // PCOF adds its nonbarcoded lines; full service adds line 19.
    Rows pcof = {{44, 2}, {45, 2}, {45, 3}, {46, 6}, {47, 9}, {48, 12}, {49, 4}, {50, 7}, {51, 10}};
    pcof.insert(pcof.end(), tail.begin(), tail.end());
    pcof.insert(pcof.end(), {{55, 19}, {56, 20}, {57, 24}});
    EXPECT_EQ(inCountyRows(MailType::PCOF, true), pcof);

    for (const char* code : {"PNAL", "PNAF", "PIP"}) {
        const Rows r = inCountyRows(*mailTypeOf(code), false);
        EXPECT_EQ(r[3], std::make_pair(46, 4)) << code;
        EXPECT_EQ(r[5], std::make_pair(48, 10)) << code;
    }
}

TEST(PeriodicalLines, BundleAndContainerLinePositions) {
    // Bundle lines 1-5, 8-11, 14-16 and 19-21: AADC (6) on line 8.
    const std::pair<int, double> bundles[] = {{1, 99.6}, {5, 158}, {6, 201.8}, {9, 245.6}, {10, 289.4}, {13, 362.4},
                                              {15, 391.6}};
    for (auto [j, y] : bundles) EXPECT_NEAR(bundleLineY(j), y, 1e-9) << j;
    // Container steps are uneven: 12.82 points per line up to 19, then 14.82, 17.82 and 14.82.
    const std::pair<int, double> containers[] = {{1, 115.82}, {19, 346.58}, {20, 361.4}, {21, 379.22}, {22, 394.04},
                                                 {41, 637.62}};
    for (auto [j, y] : containers) EXPECT_NEAR(containerLineY(j), y, 1e-9) << j;
}

TEST(PeriodicalFrontPage, FooterWeightAndPoundLayout) {
    common::LineList chart;
    chart.set(1000, "ABCDEFGH");
    // A non-empty entry 1000 in the chart adds a facsimile part to the footer.
    EXPECT_EQ(form3541Footer("8.13.7", "June 2016", chart),
              "Tallymark Mac Vers. 8.13.7 - Rel. June 2016 Facsimile ZAP ZCEFGHABCD");
    chart.set(1000, "");
    // An empty entry 1000, or an empty chart, gives the plain statement footer.
    EXPECT_EQ(form3541Footer("8.13.7", "June 2016", chart), statementFooter("8.13.7", "June 2016"));
    EXPECT_EQ(form3541Footer("8.13.7", "June 2016", common::LineList()), statementFooter("8.13.7", "June 2016"));

    // These values match the argument divided by 16, to four decimals with a leading space: 4
    // gives 0.2500 and 20 gives 1.2500.
    EXPECT_EQ(paddedPoundsPerPiece(4), " 0.2500");
    EXPECT_EQ(paddedPoundsPerPiece(20), " 1.2500");

    struct Case {
        const char* category;
        const char* percent;
        bool split;
    };
    const Case cases[] = {{"0", "0", false}, {"1", "8", false}, {"2", "10", false}, {"0", "8", true},
                          {"3", "8", true},  {"1", "12", true}, {"0", "12", true}};
    // Whether the layout splits depends on both settings together: percent "8" splits with
    // category "0" or "3" but not with "1".
    for (const Case& c : cases) {
        // A fresh State for each case keeps settings from leaking between cases.
        State s;
        s.settings.MailTypeSettings.set(2, c.category);
        s.settings.PeriodicalSettings.set(2, c.percent);
        EXPECT_EQ(splitPoundLayout(s), c.split) << c.category << " " << c.percent;
    }
}

// The sample list sorted as Periodicals flats, with the publication's settings.
struct PeriodicalStatement : SampleStatement {
    explicit PeriodicalStatement(const char* code = "PNAF", const char* ounces = "4")
        : SampleStatement(code, ounces) {
        // Publication settings 2, 4, 6 and 7 and the title in statement info 49 are what the front
        // page and pound page read.
        auto& ps = s.settings.PeriodicalSettings;
        ps.set(2, "0");
        ps.set(4, "f");
        ps.set(6, "0");
        ps.set(7, "weekly");
        s.settings.StatementInfo.set(49, "Farm News");
    }
    std::string at(const char* edit) const {
        const StatementGeometry g = statementGeometry(kDpp, kDpp);
        // The field's x and top come from the form's field table through the same geometry the
        // printer uses.
        const auto [x, y] = g.at(*findEdit(form3541Fields(), edit));
        // A value drawn smaller keeps its baseline, so its top lies a little lower.
        const std::string prefix = "text " + std::to_string(x) + ",";
        for (const std::string& l : printer.log) {
            if (l.rfind(prefix, 0) != 0) continue;
            const std::size_t space = l.find(' ', prefix.size());
            const double top = std::stod(l.substr(prefix.size(), space - prefix.size()));
            // Only lines whose x matches exactly and whose top lies in the 20 dots below the
            // field's y count, so a neighbouring field is not matched. An empty text means nothing
            // was drawn there.
            if (top >= y && top < y + 20) return l.substr(space + 1);
        }
        return "";
    }
};

TEST(PeriodicalStatementPrint, PagesWithoutInCountyCopies) {
    PeriodicalStatement f;
    f.printFromMenu();
    ASSERT_TRUE(f.ui.messages.empty()) << f.ui.messages.back().text;
    EXPECT_EQ(f.s.prices.zoneTotals.zoneInCountyPieces, 0);
    EXPECT_EQ(f.count("page"), 4);  // pound, piece, bundle and container pages
    EXPECT_FALSE(f.printed("Part A: In-County Prices"));
    // With no in-county pieces, the part A box stays unmarked and part B is marked.
    EXPECT_EQ(f.at("part_a"), "");
    EXPECT_EQ(f.at("part_b"), " X");
    EXPECT_EQ(f.at("title"), "Farm News");
    EXPECT_EQ(f.at("price_regular"), " X");
    EXPECT_EQ(f.at("consolidated"), " X");
    EXPECT_EQ(f.at("frequency"), "weekly");
    EXPECT_EQ(f.at("postoffice_state"), "OH");
    EXPECT_EQ(f.at("postoffice_zip"), "43215 -");
    EXPECT_EQ(f.at("pc_wt"), " 0.2500");
    EXPECT_EQ(f.at("cat_flat"), " X");
    EXPECT_EQ(f.at("pc_total"), std::to_string(f.s.counters.pieceCount - f.s.counters.rejectCount));
    // The sack count printed is the next container number minus one.
    EXPECT_EQ(f.at("sacks"), std::to_string(f.s.presort.nextContainer - 1));

    // The pound page is page 2: a range of 2 to 2 prints it alone, as the first page.
    f.printFromMenu(2, 2);
    // With the pound page drawn first, no new page is begun, so the log holds no "page" line.
    EXPECT_EQ(f.count("page"), 0);
    EXPECT_TRUE(f.printed("Part B: Outside-County Pound Prices"));
    EXPECT_FALSE(f.printed("Part C: Outside-County Piece Prices"));
    // The title belongs to the front page, which a range starting at 2 leaves out.
    EXPECT_FALSE(f.printed("Farm News"));
}

TEST(PeriodicalStatementPrint, InCountyPageComesSecond) {
    PeriodicalStatement f;
    f.inCountyCopies();
    // Entry 12 set to "1" turns on the full-service line checked below.
    f.s.settings.MailTypeSettings.set(12, "1");
    f.printFromMenu();
    ASSERT_TRUE(f.ui.messages.empty()) << f.ui.messages.back().text;
    EXPECT_GT(f.s.prices.zoneTotals.zoneInCountyPieces, 0);
    // In-county pieces add a fifth page.
    EXPECT_EQ(f.count("page"), 5);
    EXPECT_EQ(f.at("part_a"), " X");
    EXPECT_TRUE(f.printed("Part A: In-County Prices"));
    // Full service puts the in-county discount on line 19.
    EXPECT_EQ(f.textsOnLine(483).size(), 2u);

    // From page 3 the pound page is the first page drawn; the in-county page is not.
    f.printFromMenu(3);
    EXPECT_EQ(f.count("page"), 3);
    EXPECT_FALSE(f.printed("Part A: In-County Prices"));
    EXPECT_FALSE(f.printed("Farm News"));
    const auto t = f.texts();
    const auto pound = std::find(t.begin(), t.end(), "Part B: Outside-County Pound Prices");
    const auto piece = std::find(t.begin(), t.end(), "Part C: Outside-County Piece Prices");
    // Texts are in drawing order, so the pound caption must come before the piece caption, and
    // both must be present.
    EXPECT_TRUE(pound < piece && piece != t.end());

    f.s.settings.MailTypeSettings.set(12, "0");
    f.printFromMenu(2, 2);
    EXPECT_TRUE(f.printed("Part A: In-County Prices"));
    EXPECT_TRUE(f.textsOnLine(483).empty());
}

TEST(PeriodicalStatementPrint, PoundPageLayouts) {
    struct Case {
        const char* category;
        const char* percent;
        const char* line6;
        std::size_t unsplitTexts;  // on the DSCF line of the unsplit layout
        std::size_t splitTexts;    // on the DSCF line of the split layout
    };
    const Case cases[] = {{"0", "0", "0", 5, 0},  {"0", "0", "1", 3, 0},  {"1", "8", "0", 5, 0},
                          {"0", "8", "0", 0, 6},  {"0", "12", "1", 0, 4}, {"1", "12", "0", 0, 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.category) + " " + c.percent + " " + c.line6);
        PeriodicalStatement f;
        f.s.settings.MailTypeSettings.set(2, c.category);
        f.s.settings.PeriodicalSettings.set(2, c.percent);
        f.s.settings.PeriodicalSettings.set(6, c.line6);
        f.printFromMenu(2, 2);
        ASSERT_TRUE(f.ui.messages.empty()) << f.ui.messages.back().text;
        // The captions of the drawn page lie lower than the values.
        auto values = [&](double y) {
            std::size_t n = 0;
            for (const std::string& v : f.textsOnLine(y)) n += !v.empty() && (std::isdigit(v.back()) != 0);
            return n;
        };
        // Each case expects values on only one of the two lines. For example, "0","0","1" gives 3
        // values at y 606 instead of 5.
        EXPECT_EQ(values(606), c.unsplitTexts);
        EXPECT_EQ(values(182), c.splitTexts);
    }
}

TEST(PeriodicalStatementPrint, BundleAndContainerLinesSkipEmptyRows) {
    PeriodicalStatement f;
    f.printFromMenu(4, 5);
    ASSERT_TRUE(f.ui.messages.empty()) << f.ui.messages.back().text;
    const std::vector<std::string> printed = f.texts();
    // The lines are rebuilt from the sorted data, so L holds the values the bundle and container
    // pages were drawn from.
    f.s.prices.statementLines.clear();
    perbackcalc(f.s);
    const auto& L = f.s.prices.statementLines;
    int bundles = 0, containers = 0;
    for (int j = 1; j <= 15; ++j) {
        // Bundle j is line-list entry 57 + j, so entries 58 to 72. A count of "0" means no charge.
        const bool charged = L.lineCount[57 + j] != "0";
        bundles += charged;
        std::size_t values = 0;
        for (const std::string& v : f.textsOnLine(bundleLineY(j))) values += v == L.lineCount[57 + j] || v == L.linePostage[57 + j];
        // A charged line shows exactly its count and postage. An uncharged line shows neither.
        EXPECT_EQ(values, charged ? 2u : 0u) << kBundleCodes[j - 1];
    }
    for (int j = 1; j <= 41; ++j) {
        // Containers use entries 74 to 114, as 73 + j for j from 1 to 41.
        const bool charged = L.lineCount[73 + j] != "0";
        containers += charged;
        std::size_t values = 0;
        for (const std::string& v : f.textsOnLine(containerLineY(j)))
            values += v == L.lineCount[73 + j] || v == L.linePostage[73 + j];
        EXPECT_EQ(values, charged ? 2u : 0u) << kContainerCodes[j - 1];
    }
    EXPECT_GT(bundles, 0);
    EXPECT_GT(containers, 0);
    EXPECT_EQ(f.textAt(550, 518), "");  // right-aligned, so not at its top-left corner
    // Entries 73 and 115, just outside the container range, must also be among the printed texts.
    EXPECT_NE(std::find(printed.begin(), printed.end(), L.linePostage[73]), printed.end());
    EXPECT_NE(std::find(printed.begin(), printed.end(), L.linePostage[115]), printed.end());
}

// A zone chart without the zones of some destinations: the lines on the pages that
// price by zone, and the box before a statement printed from the menu.
TEST(ZonelessStatementLines, PoundAndZonePagesWarn) {
    for (const char* code : {"PNAF", "BAF", "BMP"}) {
        SCOPED_TRACE(code);
        const bool periodicals = code[0] == 'P';
        // Periodicals use the fixture with publication settings. The others are sorted at 20
        // ounces with imprint.
        std::unique_ptr<SampleStatement> f = periodicals ? std::make_unique<PeriodicalStatement>()
                                                         : std::make_unique<SampleStatement>(code, "20", "0", "imprint");
        auto warned = [&] {
            for (const std::string& t : f->texts())
                if (t.rfind("The zone chart has no zone", 0) == 0) return true;
            return false;
        };
        f->printFromMenu(2, 2);
        // Before the chart is changed, page 2 carries no warning.
        EXPECT_FALSE(warned());
        // The zones for 300 through 399 are set empty, so destinations there have no zone.
        f->zones(300, 399, "");
        f->printFromMenu(2, 2);
        EXPECT_TRUE(warned());
        // From the menu the box comes first, before the print dialog.
        f->ui.messages.clear();
        // Cancelling the dialog stops the print, but the warning must already be the first
        // message.
        f->ui.onPrintDialog(PrintDialogResult::Cancelled);
        PrintPostageStatement1Click(f->s);
        ASSERT_FALSE(f->ui.messages.empty());
        EXPECT_EQ(f->ui.messages.front().text.rfind("The zone chart has no zone", 0), 0u);
    }
}

}  // namespace
}  // namespace tallymark::testing
