// The instructions' first page, body and rejects list, and the Verification Report, on a
// recording printer at 300 dpi (1 point = 25/6 dots).
#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>

#include "tallymark/reports/batch_reports.h"
#include "tallymark/reports/container_paragraph.h"
#include "tallymark/reports/front_page_heading.h"
#include "tallymark/reports/prep_instructions.h"
#include "tallymark/reports/print_frame.h"
#include "tallymark/reports/reprints.h"
#include "tallymark/presort/print_file.h"
#include "tallymark/startup/shared_tables.h"
#include "tallymark/reports/tests/reports_fixture.h"

namespace tallymark {
namespace {

using common::platform::PrintDialogResult;
using testing::ReportsFixture;

// Fills 1-based settings lists (index 0 empty), a fixed version and release date for the front
// page, and an empty sort table.
struct PrepFixture : ReportsFixture {
    PrepFixture() {
        // As the tests below bear out: index 2 is the price category, 3 the size, and 4 chooses
        // whether the weight at 5 (3.5 here) replaces "Minimum wt.".
        state.settings.MailTypeSettings = common::LineList({"", "0", "0", "0", "1", "3.5", "1", "20", "0"});
        // Index 3 is the originating zip that the front page prints.
        state.settings.MailerSettings = common::LineList({"", "ACME", "MAIN ST", "43215", "1"});
        // Index 2 is the advertising percentage shown for periodicals; setting index 4 to "t" adds
        // "In-County Prices".
        state.settings.PeriodicalSettings = common::LineList({"", "", "30", "", "f"});
        testing::giveChoiceDefaults(state.settings);
        state.settings.StatementInfo.set(static_cast<std::size_t>(StatementLine::Payment), "meter");
        state.settings.PrefsSettings.set(1, "0");
        state.programVersion = "5.2";
        state.releaseDate = "6/1/2016";
        state.sort.reset();
    }
    // Appends one container and advances nextContainer, so the presort count matches the table's
    // rows.
    void container(const std::string& type, const std::string& level, const std::string& dest, int pieces,
                   const std::string& label = "", const std::string& entry = "") {
        ContainerRow row;
        row.type = type;
        row.level = level;
        row.destination = dest;
        row.pieces = pieces;
        row.label = label;
        row.entryLevel = entry;
        state.sort.appendContainer(row);
        ++state.presort.nextContainer;
    }
    // Packages name their container by number from 1, as package(1, ...) for the first container
    // shows.
    void package(int container, const std::string& level, const std::string& dest, int pieces,
                 const std::string& label = "") {
        PackageRow row;
        row.container = container;
        row.level = level;
        row.destination = dest;
        row.pieces = pieces;
        row.label = label;
        state.sort.appendPackage(row);
        ++state.presort.nextPackage;
    }
    // Queues an OK print dialog and empties the printer log first, so at(), texts() and logged()
    // see only this printout; kind 1 prints the instructions and kind 0 the Verification Report.
    void print(int kind) {
        ui.onPrintDialog(PrintDialogResult::Ok, {});
        printer.log.clear();
        printPrepInstructions(state, kind);
    }
};

TEST(FrontPage, ClassLineForEveryCode) {
    PrepFixture f;
    auto& mt = f.state.settings.MailTypeSettings;
    auto& caps = f.state.trayCapacities;
    // Letter lines quote the mm tray capacity, 500 here; the EMM capacity of 600 appears once the
    // first container is an E tray.
    caps.letterTrayCapacity = 500;
    caps.emmTrayCapacity = 600;
    f.container("2", "5DG", "43215", 10);
    mt.set(4, "0");  // minimum weight
    struct Case {
        const char* code;
        const char* size;
        const char* line;
    } cases[] = {
        {"SNML", "0", "Standard Non-Machinable Letters - Commercial - mm tray (500 pcs. max. per 2 ft. tray.) - Minimum wt."},
        {"SML", "0", "Standard Machinable Letters - Commercial - mm tray (500 pcs. max. per 2 ft. tray.) - Minimum wt."},
        {"SAL", "0", "Standard Automation Letters - Commercial - mm tray (500 pcs. max. per 2 ft. tray.) - Minimum wt."},
        {"SNAF", "0", "Standard Non-Automation Flats - Commercial - 20 pcs. per 5\" stack. - Minimum wt."},
        {"SAF", "0", "Standard Automation Flats - Commercial - 20 pcs. per 5\" stack. - Minimum wt."},
        {"SCOF", "0", "Standard Co-Sacked Flats - Commercial - 20 pcs. per 5\" stack. - Minimum wt."},
        {"SMKP", "0", "Standard Marketing Parcels - Commercial - Minimum wt."},
        {"SIP", "0", "Standard Irregular Parcels - Commercial - Minimum wt."},
        {"SMP", "0", "Standard Machinable Parcels - Commercial - Minimum wt."},
        {"BNAF", "0", "Bound Printed Matter Non-Automation Flats - Commercial - 20 pcs. per 5\" stack. - Minimum wt."},
        {"BAF", "0", "Bound Printed Matter Automation Flats - Commercial - 20 pcs. per 5\" stack. - Minimum wt."},
        {"BCOF", "0", "Bound Printed Matter Co-Sacked Flats - Commercial - 20 pcs. per 5\" stack. - Minimum wt."},
        {"BIP", "0", "Bound Printed Matter Irregular Parcels - Commercial - 20 pcs. per 5\" stack. - Minimum wt."},
        {"BMP", "0", "Bound Printed Matter Machinable Parcels - Commercial - Minimum wt."},
        {"LIP", "0", "Parcel Select Lightweight Irregular Parcels - Commercial - Minimum wt."},
        {"LMP", "0", "Parcel Select Lightweight Machinable Parcels - Commercial - Minimum wt."},
        {"FIP", "0", "First Class Package Service Irregular Parcels - Commercial - Minimum wt."},
        {"FMP", "0", "First Class Package Service Machinable Parcels - Commercial - Minimum wt."},
        {"FML", "0", "First Cl. Machinable Letters - Commercial - mm tray (500 pcs. max. per 2 ft. tray.) - Minimum wt."},
        {"FML", "1", "First Cl. Machinable Postcards - Commercial - mm tray (500 pcs. max. per 2 ft. tray.) - Minimum wt."},
        {"FAL", "0", "First Cl. Automation Letters - Commercial - mm tray (500 pcs. max. per 2 ft. tray.) - Minimum wt."},
        {"FAL", "1", "First Cl. Automation Postcards - Commercial - mm tray (500 pcs. max. per 2 ft. tray.) - Minimum wt."},
        {"FNAF", "0", "First Cl. Non-Automation Flats - Commercial - 20 pcs. per 5\" stack. - Minimum wt."},
        {"FAF", "0", "First Cl. Automation Flats - Commercial - 20 pcs. per 5\" stack. - Minimum wt."},
        {"PNAL", "0", "Periodical Non-Automation Letters - Commercial - mm tray (500 pcs. max. per 2 ft. tray.) - Minimum wt."},
        {"PAL", "0", "Periodical Automation Letters - Commercial - mm tray (500 pcs. max. per 2 ft. tray.) - Minimum wt."},
        {"PNAF", "0", "Periodical Non-Automation Flats - Commercial - 20 pcs. per 5\" stack. - Minimum wt."},
        {"PIP", "0", "Periodical Parcels - Commercial - 20 pcs. per 5\" stack. - Minimum wt."},
        {"PAF", "0", "Periodical Automation Flats - Commercial - 20 pcs. per 5\" stack. - Minimum wt."},
        {"PCOF", "0", "Periodical Co-Sacked Flats - Commercial - 20 pcs. per 5\" stack. - Minimum wt."},
    };
    for (const auto& c : cases) {
        f.state.presort.mailType = mailTypeOf(c.code);
        // Size "1" turns FML and FAL letters into postcards; for the other codes only "0" is
        // tried.
        mt.set(3, c.size);
        EXPECT_EQ(classLine(f.state), c.line) << c.code;
    }
    // Price categories, the EMM tray, a heavy BIP and an entered weight.
    f.state.presort.mailType = MailType::SAL;
    // Type "E" for the first container switches the tray phrase to the EMM tray and its 600-piece
    // capacity.
    f.state.sort.containerType[1] = "E";
    mt.set(4, "1");
    for (auto [price, word] : std::vector<std::pair<std::string, std::string>>{
             {"0", " - Commercial"}, {"1", " - Nonprofit"}, {"2", " - Classroom"}, {"3", " - Sci. of Ag."}}) {
        // Price categories 0 to 3 give Commercial, Nonprofit, Classroom and Sci. of Ag.
        mt.set(2, price);
        EXPECT_EQ(classLine(f.state), "Standard Automation Letters" + word + " - emm tray (600 pcs. max. per emm tray.) - 3.5 oz./pc.");
    }
    f.state.presort.mailType = MailType::BIP;
    mt.set(2, "0");
    // At 160 oz the BIP line loses the "20 pcs. per 5\" stack." phrase it has at minimum weight.
    mt.set(5, "160");
    EXPECT_EQ(classLine(f.state), "Bound Printed Matter Irregular Parcels - Commercial - 160 oz./pc.");
}

TEST(FrontPage, CategoriesAndStatementParts) {
    struct Case {
        const char* code;
        const char* word;
        const char* part;
    } cases[] = {
        {"SAL", "Letters", "A."},  {"PNAL", "Letters", "A."},         {"FNAF", "Flats", "B."},
        {"FMP", "Parcels", "C."},  {"SAF", "Flats", "D."},            {"LIP", "Irregular Parcels", "E."},
        {"SMKP", "Marketing Parcels", "G."}, {"SMP", "Parcels - Machinable", "I."},
        {"SIP", "Parcels - Irregular", "J."}, {"SCOF", "Flats", "D and E."},
        {"BMP", "Parcels/Machinable Parcels", "A."},
    };
    for (const auto& c : cases) {
        // SCOF is the one code here whose statement part spans two parts, "D and E."; BMP reads
        // part A. like the letter codes.
        EXPECT_EQ(processingCategory(mailTypeOf(c.code).value()), c.word) << c.code;
        EXPECT_EQ(statementPartOf(mailTypeOf(c.code).value()), c.part) << c.code;
    }
}

TEST(FrontPage, SummaryLinesAndPositions) {
    PrepFixture f;
    f.state.presort.mailType = MailType::SCOF;
    f.container("S", "SCF", "COLUMBUS OH 432", 1);
    f.container("S", "MADC", "", 1);
    // Of 12 counted pieces with 2 rejects, the summary shows 10 total pieces.
    f.state.counters.pieceCount = 12;
    f.state.counters.rejectCount = 2;
    // Index 0 of the key list is no piece; of the other two only the negative key counts as
    // rejected, so the rejected line reads 1, not the rejectCount of 2.
    f.state.pieces.pieceZipKey = {0, -300000, 43215};
    f.state.settings.MailTypeSettings.set(4, "1");
    f.state.settings.MailTypeSettings.set(5, "3.5");
    f.print(1);
    // Positions are "x,y" in dots: 36 points × 25/6 = 150, and 99 points × 25/6 = 412.5, shown as
    // 412.
    EXPECT_EQ(f.at("Software Settings:"), "150,412");      // 36, 99 points
    EXPECT_EQ(f.at("Originating Zip: 43215 - SCF entry"), "225,550");               // 54, 132
    EXPECT_EQ(f.at("Tallymark Mac Version 5.2 - Released 6/1/2016"), "225,608");  // 54, 146
    EXPECT_EQ(f.at("Pieces rejected (not included in your mailing):  1"), "225,954");
    EXPECT_EQ(f.at("(Use Form 3602-R.)"), f.at("(Use Form 3602-R.)"));
    EXPECT_NE(f.at("(Use Form 3602-R.)"), "missing");
    // 267 points × 25/6 = 1112.5, shown as 1112; each summary row after it is 50 dots (12 points)
    // lower, and the weight 2.1880 is the per-piece 3.5/16 = 0.21875 lb rounded to 0.2188 and
    // times 10, not 35/16 = 2.1875.
    EXPECT_EQ(f.at("Processing Category:  Flats"), "225,1112");  // 249 + 18
    // 10 pieces of 3.5 oz: 0.2188 lb each.
    EXPECT_EQ(f.at("Total Pieces: 10   Total Weight: 2.1880"), "225,1162");
    // The two S containers are counted as sacks.
    EXPECT_EQ(f.at("Number of Containers: 2 Sacks"), "225,1212");
    // SCOF sends the postage to parts D and E, and the same text is kept in reports.statementPart.
    EXPECT_EQ(f.at("Postage Computation - Enter in Parts D and E."), "225,1279");
    EXPECT_EQ(f.state.reports.statementPart, "D and E.");
    EXPECT_EQ(f.logged("image ").size(), 1u);
    // One image at 150,142 dots (36 by 34 points) in a 625 by 175 dot box, which is 150 by 42
    // points.
    EXPECT_EQ(f.logged("image ")[0], "image 150,142 625x175 375x105");
}

TEST(FrontPage, LetterTrayBreakdownAndPeriodicalsLines) {
    PrepFixture f;
    f.state.presort.mailType = MailType::SAL;
    // Two type-1 trays and one type-2 tray give the 1-ft and 2-ft counts of the breakdown line.
    f.container("1", "5DG", "43215", 100);
    f.container("2", "5DG", "43216", 300);
    f.container("1", "5DG", "43217", 100);
    f.print(1);
    EXPECT_NE(f.at("Number of Containers: 3"), "missing");
    EXPECT_NE(f.at("(1-Ft MM Trays: 2      2-Ft MM Trays: 1)"), "missing");

    PrepFixture p;
    p.state.presort.mailType = MailType::PAF;
    p.state.settings.MailTypeSettings.set(5, "3.5");
    p.state.settings.PeriodicalSettings.set(4, "t");
    p.container("S", "MADC", "", 1);
    p.print(1);
    EXPECT_NE(p.at("Originating Zip: 43215 - SCF entry - Advertising: 30% - In-County Prices"), "missing");
    // 3.5 oz / 16 = 0.21875, shown as 0.2188 pounds.
    EXPECT_NE(p.at("Weight per Copy for Issue: 0.2188 pounds"), "missing");
    EXPECT_NE(p.at("Advertising Percentage in This Issue: 30%"), "missing");
    EXPECT_NE(p.at("Postage Computation"), "missing");
}

TEST(Instructions, BodyHeadingsByCode) {
    EXPECT_EQ(bodyHeading(MailType::SAF, 0), "Specific Sacking and Bundling Instructions for this Mailing:");
    // The weight argument is scaled by kMillion: BIP at 12 keeps bundling but at 160 is sacked
    // only, just as the class line drops its stack phrase at 160 oz.
    EXPECT_EQ(bodyHeading(MailType::BIP, 12 * kMillion), "Specific Sacking and Bundling Instructions for this Mailing:");
    EXPECT_EQ(bodyHeading(MailType::BIP, 160 * kMillion), "Specific Sacking Instructions for this Mailing:");
    EXPECT_EQ(bodyHeading(MailType::PNAL, 0), "Specific Traying and Bundling Instructions for this Mailing:");
    EXPECT_EQ(bodyHeading(MailType::PAL, 0), "Specific Traying and Grouping Instructions for this Mailing:");
    EXPECT_EQ(bodyHeading(MailType::FAL, 0), "Specific Traying Instructions for this Mailing:");
    EXPECT_EQ(bodyHeading(MailType::LMP, 0), "Specific Sacking Instructions for this Mailing:");
    // FAF has no heading; its instructions begin with the first tray line, as the PDF case shows.
    EXPECT_EQ(bodyHeading(MailType::FAF, 0), "");
}

TEST(Instructions, BundlesInSacksInOrder) {
    PrepFixture f;
    f.state.presort.mailType = MailType::SNAF;
    f.state.settings.MailTypeSettings.set(11, "1");
    f.state.settings.TagFontSettings = common::LineList({"", "Arial", "12", "14", "10", "9", "11", "0", "1", "f"});
    // One ADC sack of 7 pieces, entered at DSCF, holding a labelled 5-digit package of 1 piece and
    // an unlabelled mixed ADC package of 6.
    f.container("S", "ADC", "COLUMBUS OH 432", 7, "COLUMBUS OH 432", "DSCF");
    f.package(1, "5DG", "43215", 1, "5DG 43215");
    f.package(1, "MADC", "", 6);
    auto& t = f.state.sort;
    // The first, second and fourth arguments are zip, pieces and package: 43215 goes to package 1
    // and zips 501 to 505 to package 2, 2 + 1 + 1 + 1 + 1 = 6 pieces.
    t.appendZipGroup(43215, 1, 0, 1);
    for (int z : {501, 502, 503, 504, 505}) t.appendZipGroup(z, z == 501 ? 2 : 1, 0, 2);
    f.print(1);
    const std::vector<std::string> want = {
        "Specific Sacking and Bundling Instructions for this Mailing:",
        "Make an ADC sack totaling 7 pieces in ADC COLUMBUS OH 432:",
        "Label this sack as:",
        // The one-inch sack tag of a nonbarcoded mailing.
        "COLUMBUS OH",
        "432",
        "STD FLTS ADC NON BC",
        // No origin line: the mailer has no entry post office, and an empty line is not drawn.
        "Sack #1   7 pc",
        "All pieces in this sack are in the",
        "following postage categories:",
        "Entry Discount: DSCF",
        "Presort Discount: Various",
        "This sack should contain the following bundles. Each bundle must be rubber-banded separately:",
        "A 5-digit bundle of addresses in 43215, totaling 1 piece.",
        "Label this bundle with a red 5 sticker, or use ******5DG 43215 as the first line of each address.",
        "This bundle should contain pieces for each of the following zip codes:",
        "43215  1 piece",
        "A mixed adc bundle of addresses in the remaining zips, totaling 6 pieces.",
        "No sticker or endorsement line should be used, because the group is not banded together as a bundle.",
        "This bundle should contain pieces for each of the following zip codes:",
        "00501  2 pieces",
        "00502  1 piece",
        "00503  1 piece",
        "00504  1 piece",
        "00505  1 piece",
        "Rejected Zip Codes:",
    };
    std::vector<std::string> got = f.texts();
    // The body is found by its heading and compared over as many lines as expected, so front-page
    // text before it does not matter.
    auto it = std::find(got.begin(), got.end(), want.front());
    ASSERT_NE(it, got.end());
    // The slice is cut at the end of the texts if fewer lines follow the heading.
    std::vector<std::string> body(it, std::min(got.end(), it + static_cast<long>(want.size())));
    EXPECT_EQ(body, want);
    // Five cells from 60 points across the width less 72 points (2400 - 300) / 5 = 420 dots.
    const std::string y = f.at("00501  2 pieces").substr(4);
    // 60 points is 250 dots, and "250," has 4 characters, so substr(4) leaves the row's y; the
    // fifth cell starts 4 × 420 = 1680 dots further on, at 1930.
    EXPECT_EQ(f.at("00501  2 pieces"), "250," + y);
    EXPECT_EQ(f.at("00505  1 piece"), "1930," + y);
}

TEST(Instructions, FlatTrayStacks) {
    struct Case {
        std::vector<int> pieces;
        std::vector<std::string> stacks;
    } cases[] = {
        {{40, 30, 20, 10}, {"1", "2", "2", "1"}},
        {{10, 40, 30, 20}, {"1", "1", "2", "2"}},
        {{30, 40}, {"1", "2"}},  // the first package's stack becomes stack 1
    };
    for (const auto& c : cases) {
        PrepFixture f;
        f.state.presort.mailType = MailType::FAF;
        f.state.settings.MailTypeSettings.set(6, "2");
        int total = 0;
        for (int p : c.pieces) total += p;
        f.container("T", "5DG", "43215", total);
        for (int p : c.pieces) f.package(1, "5DG", "43215", p);
        // The stack list is emptied and padded to nextPackage before columnassign fills one entry
        // per package, read from index 1.
        f.state.reports.packageStack = common::LineList();
        f.state.reports.packageStack.padTo(static_cast<std::size_t>(f.state.presort.nextPackage));
        columnassign(f.state, 1);
        // The expectations fit placing packages largest first onto the lighter stack, then
        // numbering stacks by where the first package went: for 10,40,30,20 the 10 and 40 share
        // stack 1 and the 30 and 20 stack 2.
        for (std::size_t k = 0; k < c.stacks.size(); ++k)
            EXPECT_EQ(f.state.reports.packageStack.get(k + 1), c.stacks[k]) << c.pieces[0] << " package " << k + 1;
    }
}

TEST(Instructions, RejectsListAndVerification) {
    PrepFixture f;
    f.state.presort.mailType = MailType::SAL;
    f.container("2", "5DG", "43215", 1);
    f.state.counters.pieceCount = 4;
    // Record numbers are positions in this list: the keys at 3 and 4 are printed as records 3 and
    // 4, the negative one as rejected and the other as included.
    f.state.pieces.pieceZipKey = {0, -300000, 43215, -200123, 600456};
    // These are the zips the list prints, in order, each with its own problem text.
    f.state.pieces.RejectedZips = {"", "123", "60045"};
    f.state.counters.rejectCount = 3;
    f.print(0);
    const auto got = f.texts();
    ASSERT_FALSE(got.empty());
    EXPECT_EQ(got[0], "Verification Report");
    // The last 13 texts are the list heading, four column heads and two rows of four cells.
    const std::vector<std::string> tail(got.end() - 13, got.end());
    const std::vector<std::string> want = {
        "Rejected Zip Codes:", "Zip Code", "Record #", "In This Mailing?", "Problem",
        "123", "3", "rejected", "Zip code has too few or too many digits.",
        "60045", "4", "included", "There is no post office with this zip code."};
    EXPECT_EQ(tail, want);
    EXPECT_EQ(f.logged("title ").at(0), "title Tallymark Verification Report");
    // The record number ends at 184 points (767 dots); "3" at 13 points is 27 dots wide.
    EXPECT_EQ(f.at("3").substr(0, f.at("3").find(',')), std::to_string(767 - 27));

    PrepFixture none;
    none.state.presort.mailType = MailType::FAL;
    none.container("2", "5DG", "43215", 1);
    none.print(0);
    // With no rejects the list ends with this line instead of a table.
    EXPECT_EQ(none.texts().back(), "No problems were noted.");
}

TEST(Instructions, VerificationPage) {
    PrepFixture f;
    f.state.presort.mailType = MailType::SAL;
    f.state.counters.pieceCount = 4;
    f.state.pieces.pieceZipKey = {0, -300000, 43215, -200123, 600456};
    f.state.pieces.RejectedZips = {"", "123", "60045"};
    f.state.counters.rejectCount = 3;
    f.print(0);
    // 36 and 99 points, as on the instructions page: 150,412.
    EXPECT_EQ(f.at("Rejected Zip Codes Information:"), "150,412");  // 36, 99 points
    EXPECT_EQ(f.at("Tallymark rejects any zip codes that do not have five digits, nine digits, or five digits "
                   "followed by a dash"),
              "225,492");
    EXPECT_EQ(f.at("areas. All rejected zip codes are included in a \"Rejected Zip Codes\" list at the end of this "
                   "report."),
              "225,592");
    // 675 dots is 162 points; the two negative keys after index 0 give 2, while rejectCount says
    // 3.
    EXPECT_EQ(f.at("Pieces rejected:  2"), "225,675");  // the header row is no piece
    // 182 + 12 = 194 points × 25/6 = 808.3, shown as 808.
    EXPECT_EQ(f.at("Rejected Zip Codes:"), "150,808");  // 182 + 12 points
    // No "Mail Preparation Instructions" summary on the verification page.
    EXPECT_EQ(f.at("Software Settings:"), "missing");

    // From page 2 the page is laid out without drawing; the short list stays on page 1.
    PrepFixture later;
    later.state.presort.mailType = MailType::SAL;
    later.state.counters.pieceCount = 1;
    later.state.pieces.pieceZipKey = {0, -200123};
    later.state.pieces.RejectedZips = {"", "123"};
    // The dialog asks from page 2; the short list fits on page 1, so neither text nor the image is
    // drawn.
    later.ui.onPrintDialog(PrintDialogResult::Ok, common::platform::PrintRequest{2, 9999, 1});
    printPrepInstructions(later.state, 0);
    EXPECT_TRUE(later.logged("text ").empty());
    EXPECT_TRUE(later.logged("image ").empty());
}

TEST(Instructions, DamagedSettingsAreReportedBeforePrinting) {
    PrepFixture f;
    f.state.presort.mailType = MailType::SAL;
    f.container("2", "5DG", "43215", 1);
    // A comma and a unit in the weight make the settings unreadable: one message naming
    // mailtype.dat, and no printout begun.
    f.state.settings.MailTypeSettings.set(5, "3,5 oz");
    printPrepInstructions(f.state, 1);
    ASSERT_EQ(f.ui.messages.size(), 1u);
    EXPECT_NE(f.ui.messages[0].text.find("mailtype.dat"), std::string::npos);
    EXPECT_TRUE(f.logged("begin").empty());

    PrepFixture p;
    p.state.presort.mailType = MailType::PAF;
    p.state.settings.PeriodicalSettings.set(2, "lots");
    // A percentage that is not a number is blamed on per.dat for the instructions (kind 1), while
    // kind 0 reports no problem.
    EXPECT_NE(instructionsSettingsProblem(p.state, 1).find("per.dat"), std::string::npos);
    EXPECT_EQ(instructionsSettingsProblem(p.state, 0), "");
}

// After a sort a report may stop at the batch's page limit; that is said, not silent.
TEST(Instructions, BatchPageLimitIsReported) {
    struct Case {
        int fresh;
        bool cancelled;
        bool warned;
    } cases[] = {{1, false, true}, {0, false, false}, {1, true, false}};
    for (const auto& c : cases) {
        PrepFixture f;
        f.state.freshSortFlag = static_cast<uint8_t>(c.fresh);
        common::PrintUnit unit;
        // 999 is the last page a batch prints after a sort, as ReportStart.BatchOrAlone shows.
        unit.toPage = 999;
        printJob(
            f.state, unit, DpiVariant::Printout, [] { return std::string("Tallymark Tray Tags"); },
            [&] {
                // The body stops the job as if the page limit had been reached.
                f.state.reports.stopPrinting = true;
                f.state.reports.printCancelled = c.cancelled;
            });
        const std::vector<std::string> want = {
            "The printing after the sort stops at page 999, so \"Tallymark Tray Tags\" is not complete. Please print "
            "it again from the File menu."};
        EXPECT_EQ(f.ui.texts(), c.warned ? want : std::vector<std::string>{}) << c.fresh << c.cancelled;
    }
}

// One mailing of each preparation printed to PDF and read back: the texts in order.
TEST(Instructions, EachPreparationPrintsToPdf) {
    struct Case {
        const char* code;
        const char* type;
        const char* level;
        std::vector<std::string> texts;
    } cases[] = {
        {"SAL", "2", "5DG",
         {"Specific Traying Instructions for this Mailing:", "Make a 2-ft mm-type 5-digit tray totaling 12 pieces in 43215:",
          "Label this tray as:", "This tray should contain the following zip codes, which should be banded as needed",
          "43215 12 pieces"}},
        {"FAF", "T", "5DG",
         {"Make a flat-type 5-digit tray totaling 12 pieces in 43215:", "Label this tray as:",
          "This tray should contain the following bundles.", "A 5-digit bundle of addresses in 43215, totaling 12",
          "43215 12 pieces"}},
        {"SNAF", "S", "3DG",
         {"Specific Sacking and Bundling Instructions for this Mailing:",
          "Make a 3-digit sack totaling 12 pieces in 43215:", "Label this sack as:",
          "This sack should contain the following bundles.", "A 5-digit bundle of addresses in 43215, totaling 12",
          "43215 12 pieces"}},
        {"SMP", "S", "3DG",
         {"Specific Sacking Instructions for this Mailing:", "Make a 3-digit sack totaling 12 pieces in 43215:",
          "Label this sack as:", "This sack should contain the following zip codes, which should not be bundled:",
          "43215 12 pieces"}},
    };
    for (const auto& c : cases) {
        PrepFixture f;
        f.state.presort.mailType = mailTypeOf(c.code);
        f.state.settings.MailTypeSettings.set(11, "1");
        f.state.settings.TagFontSettings = common::LineList({"", "Arial", "8", "8", "8", "8", "8", "0", "1", "f"});
        f.state.trayCapacities.letterTrayFullCount = 400;
        f.container(c.type, c.level, "43215", 12, "COLUMBUS OH 43215", "None");
        f.package(1, "5DG", "43215", 12, "5DG 43215");
        f.state.sort.appendZipGroup(43215, 12, 0, 1);
        QTemporaryDir out;
        // The printer writes PDF files into the temporary folder; the test reads the file named
        // for the instructions job.
        const auto pdf = common::platform::pdfFolderPrinter(out.path().toStdString());
        f.state.services.printer = pdf.get();
        f.ui.onPrintDialog(PrintDialogResult::Ok);
        printPrepInstructions(f.state, 1);
        QProcess p;
        // Needs pdftotext on the path; "-" sends the text to standard output.
        p.start("pdftotext", {out.path() + "/Tallymark Mail Prep Instructions.pdf", "-"});
        ASSERT_TRUE(p.waitForFinished(60000));
        const std::string text = p.readAllStandardOutput().toStdString();
        // Each expected text is searched from the previous match on, starting at the page title,
        // so their order is checked too.
        std::size_t from = text.find("Mail Preparation Instructions");
        ASSERT_NE(from, std::string::npos) << c.code;
        for (const auto& t : c.texts) {
            const std::size_t at = text.find(t, from);
            EXPECT_NE(at, std::string::npos) << c.code << ": " << t;
            if (at != std::string::npos) from = at;
        }
    }
}

// The File menu reads the last sort back from the print file, prints, and empties the tables.
TEST(Instructions, ReprintFromThePrintFile) {
    PrepFixture f;
    f.state.folders.DataFolder = f.tmp.path().toStdString() + "/";
    f.state.presort.mailType = MailType::SNAF;
    f.state.settings.TagFontSettings = common::LineList({"", "Arial", "12", "14", "10", "9", "11", "0", "1", "f"});
    f.state.settings.MailTypeSettings.set(11, "1");
    f.container("S", "5DG", "43215", 3, "COLUMBUS OH 43215", "None");
    f.package(1, "5DG", "43215", 3, "5DG 43215");
    f.state.sort.appendZipGroup(43215, 3, 0, 1);
    f.state.presort.zipGroupCount = 1;
    f.state.counters.pieceCount = 3;
    // Writes the tables to the print file in DataFolder, then empties them and the mail type code,
    // so the reprint has to read all of it back.
    saveTables(f.state);
    emptyTables(f.state);
    f.state.presort.mailTypeCode().clear();
    // Set so the test can see that the reprint clears it.
    f.state.freshSortFlag = 1;
    f.ui.onPrintDialog(PrintDialogResult::Ok);
    PrintInstructions1Click(f.state);
    EXPECT_EQ(f.state.freshSortFlag, 0);
    // The print dialog was for this report's job: printed to a file, it offers its name.
    EXPECT_EQ(f.logged("title "), std::vector<std::string>{"title " + f.ui.printDialogs.back().jobTitle});
    EXPECT_NE(f.at("Make a 5-digit sack totaling 3 pieces in 43215:"), "missing");
    EXPECT_NE(f.at("43215  3 pieces"), "missing");
    // After printing, the reprint empties the tables again.
    EXPECT_EQ(f.state.sort.containerRows(), 0);

    // No print file: the reader's warning, nothing printed.
    PrepFixture none;
    none.state.folders.DataFolder = none.tmp.path().toStdString() + "/";
    // No print file in the new folder: one message from the reader, and no printout begun.
    PrintInstructions1Click(none.state);
    EXPECT_EQ(none.ui.messages.size(), 1u);
    EXPECT_TRUE(none.logged("begin").empty());
}

TEST(Instructions, VerifyingPrintsThroughTheBatchTable) {
    PrepFixture f;
    f.state.presort.mailType = MailType::FAL;
    f.ui.onPrintDialog(PrintDialogResult::Ok, {});
    // Kind 0 through PrintReport takes the batch table's Verification title for both the dialog
    // and the printout.
    PrintReport(f.state, 0);
    EXPECT_EQ(f.logged("title "), std::vector<std::string>{"title Tallymark Verification Report"});
    EXPECT_EQ(f.ui.printDialogs.back().jobTitle, "Tallymark Verification Report");
}

}  // namespace
}  // namespace tallymark
