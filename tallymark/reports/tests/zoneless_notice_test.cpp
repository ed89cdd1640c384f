// The warning about destinations without a zone: lines on the front page and a box
// before the after-sort batch prints.

#include <gtest/gtest.h>

#include "tallymark/prices/zones.h"
#include "tallymark/reports/master_print.h"
#include "tallymark/reports/tests/reports_fixture.h"
#include "tallymark/reports/zoneless_notice.h"

namespace tallymark {
namespace {

using common::platform::PrintDialogResult;
using common::platform::PrintRequest;
using testing::ReportsFixture;

// A Bound Printed Matter sort with ZIP groups to 100xx (zone 4) and 555xx (no zone).
struct Zoneless : ReportsFixture {
    // Bound Printed Matter pays by zone. With prefix 100 charted as zone 4 and 555 left out, the
    // 555xx group is the one the warning names.
    Zoneless() {
        state.presort.mailType = MailType::BMP;
        state.settings.MailerSettings.padTo(kMailerLines);
        state.settings.MailerSettings.setEntry(Entry::LocalPostOffice);
        state.settings.LocalZoneChart.set(100, "4");
        group(10001, 5, 0);
        group(55501, 3, 0);
        state.arguments = {"list.xls"};
        drawAt300In12pt(state.reports.Printout);
    }
    void group(int zip, int pieces, int inCounty) {
        auto& t = state.sort;
        // Index 0 of each ZIP group column is a placeholder, so real groups start at 1: 10001 is
        // group 1 and 55501 is group 2.
        if (t.zipGroupZip.empty()) {
            t.zipGroupZip.push_back(0);
            t.zipGroupPieces.push_back(0);
            t.zipGroupInCountyPieces.push_back(0);
            t.zipGroupPackage.push_back(0);
        }
        t.zipGroupZip.push_back(zip);
        t.zipGroupPieces.push_back(pieces);
        t.zipGroupInCountyPieces.push_back(inCounty);
        t.zipGroupPackage.push_back(0);
        // The count leaves out the placeholder: after two groups the columns hold 3 entries and
        // the count is 2.
        state.presort.zipGroupCount = static_cast<int32_t>(t.zipGroupZip.size()) - 1;
    }
};

// Only prefix 555 is listed, since 100 has a zone in the chart.
const char* const kWarning =
    "The zone chart has no zone for the destination ZIP prefixes 555. Their pieces are not in the pound postage by "
    "zone; check the mailer's ZIP code and the zone chart.";

TEST(ZonelessNotice, OnlyClassesThatPayByZoneAreWarned) {
    struct Case {
        const char* code;
        bool inCountyClaimed;
        int inCountyOf555;
        bool warned;
    };
    // SNAF, FAL and LMP are never warned here. With the in-county claim set, PNAF is cleared only
    // when all 3 pieces of 555 are in-county; at 2 of 3 one piece still needs a zone. BMP is
    // warned whatever the in-county count.
    const Case cases[] = {
        {"BMP", false, 0, true},   {"BAF", false, 0, true},  {"PNAF", false, 0, true},
        {"SNAF", false, 0, false}, {"FAL", false, 0, false}, {"LMP", false, 0, false},
        // Copies priced in-county need no zone; the others of the group still do.
        {"PNAF", true, 3, false},  {"PNAF", true, 2, true},  {"BMP", true, 3, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.code) + " in-county " + std::to_string(c.inCountyOf555));
        Zoneless f;
        f.state.presort.mailType = mailTypeOf(c.code);
        // Entry 4 of the Periodical settings holds the in-county claim as "t" or "f".
        f.state.settings.PeriodicalSettings.set(4, c.inCountyClaimed ? "t" : "f");
        // Group 2 is 55501 with 3 pieces, so a value of 3 makes the whole group in-county.
        f.state.sort.zipGroupInCountyPieces[2] = c.inCountyOf555;
        // An empty string means no warning.
        EXPECT_EQ(zonelessWarning(f.state), c.warned ? kWarning : "");
    }
}

TEST(ZonelessNotice, TextIsBrokenAtBlanksToTheWidth) {
    Zoneless f;
    // 12 pt at 300 dpi: 25 dots a character, so 250 dots hold 10 characters.
    EXPECT_EQ(wrapToWidth(f.printer, "one two three four", 250), (std::vector<std::string>{"one two", "three four"}));
    // Runs of blanks collapse to one, and leading or trailing blanks are dropped.
    EXPECT_EQ(wrapToWidth(f.printer, "  spaced   out  ", 250), (std::vector<std::string>{"spaced out"}));
    // A word wider than the width ("extraordinarily", 15 characters or 375 dots) gets a line of
    // its own and is not cut.
    EXPECT_EQ(wrapToWidth(f.printer, "a extraordinarily b", 250),
              (std::vector<std::string>{"a", "extraordinarily", "b"}));
    // Empty text gives no lines at all.
    EXPECT_TRUE(wrapToWidth(f.printer, "", 250).empty());
    // The arguments are x, top y, width and line step. Two lines land at 100 and 140, and the
    // return 100 + 2 × 40 = 180 is the y below the last line.
    EXPECT_EQ(drawNotice(f.printer, 10, 100, 250, 40, "one two three four"), 180);
    EXPECT_EQ(f.printer.log, (std::vector<std::string>{"text 10,100 one two", "text 10,140 three four"}));
}

TEST(ZonelessNotice, FrontPageLinesAtThePen) {
    Zoneless f;
    // The first line therefore lands at 1000 + 83 = 1083.
    f.state.reports.penY = 1000;
    zonelessNotice(f.state);
    // 20 pt down (83 dots); 54 to 540 pt is 2025 dots, 81 characters a line; 14 pt apart.
    EXPECT_EQ(f.printer.log,
              (std::vector<std::string>{
                  "text 225,1083 The zone chart has no zone for the destination ZIP prefixes 555. Their pieces are",
                  "text 225,1141 not in the pound postage by zone; check the mailer's ZIP code and the zone chart."}));
    // The pen ends one 58-dot step below the last line: 1141 + 58 = 1199.
    EXPECT_EQ(f.state.reports.penY, 1083 + 2 * 58);

    // Laid out unseen on a page before the range; nothing at all when every zone is known.
    f.printer.log.clear();
    // On unprinted pages the pen still moves by the same amount, so later content lands where it
    // would on a printed page.
    f.state.reports.Printout.printThisPage = false;
    f.state.reports.penY = 0;
    zonelessNotice(f.state);
    EXPECT_TRUE(f.printer.log.empty());
    EXPECT_EQ(f.state.reports.penY, 83 + 2 * 58);
    // Once 555 has a zone there is no warning, and the pen stays where the previous call left it.
    f.state.settings.LocalZoneChart.set(555, "6");
    zonelessNotice(f.state);
    EXPECT_EQ(f.state.reports.penY, 83 + 2 * 58);
}

TEST(ZonelessNotice, BatchWarnsBeforeTheReportsThatShowPostage) {
    struct Case {
        const char* prefs;  // statement, instructions, qualification, tags
        bool warned;
    };
    // The four characters set PrefsSettings 6 to 9 in the order of the comment above; tags chosen
    // alone is the only unwarned case.
    const Case cases[] = {{"tfff", true}, {"ftff", true}, {"fftf", true}, {"ffft", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.prefs);
        Zoneless f;
        for (int i = 0; i < 4; ++i) f.state.settings.PrefsSettings.set(6 + i, std::string(1, c.prefs[i]));
        f.state.arguments = {"list.xls", "NOSTOP"};
        // The print dialog is scripted to cancel, so the messages checked are those shown before
        // any report prints.
        f.ui.onPrintDialog(PrintDialogResult::Cancelled, PrintRequest{});
        MasterPrint(f.state, {});
        std::vector<std::string> texts;
        for (const auto& m : f.ui.messages) texts.push_back(m.text);
        EXPECT_EQ(texts, c.warned ? std::vector<std::string>{kWarning} : std::vector<std::string>{});
    }
}

}  // namespace
}  // namespace tallymark
