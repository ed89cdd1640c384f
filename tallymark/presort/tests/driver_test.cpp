// Tests of the presort driver: mailing date, table edition, refusals, footnotes and pipelines.
#include "tallymark/presort/presort_driver.h"

#include <gtest/gtest.h>

#include "common/platform/files.h"
#include "presort_fixture.h"
#include "tallymark/presort/print_file.h"

using namespace tallymark;
using namespace tallymark::testing;

namespace {

// Joins the gtest base with PresortFixture, so each test can reach s, ui, progress and root
// directly; printFile is the tmprint path in the data folder that the sort is expected to write.
struct Driver : ::testing::Test, PresortFixture {
    std::string printFile() const { return s.folders.DataFolder + "tmprint"; }
};

// A fixed today keeps the date checks off the clock: with 15 June 2016, "6/14/2016" is in the past
// and "07/01/2016" is in the future.
const QDate kToday(2016, 6, 15);

}  // namespace

// mailingDateFor keeps a parsed date only if it is valid and not before today; otherwise it gives
// today. "13/45/2016" fails on month 13, "soon" does not parse, and "7/5/16" shows a two-digit
// year read as 2016.
TEST(MailingDate, PastEmptyOrUnreadableIsToday) {
    EXPECT_EQ(mailingDateFor("", kToday), kToday);
    EXPECT_EQ(mailingDateFor("6/14/2016", kToday), kToday);
    EXPECT_EQ(mailingDateFor("13/45/2016", kToday), kToday);
    EXPECT_EQ(mailingDateFor("soon", kToday), kToday);
    EXPECT_EQ(mailingDateFor("07/01/2016", kToday), QDate(2016, 7, 1));
    EXPECT_EQ(mailingDateFor("12/31/2099", kToday), QDate(2099, 12, 31));
    EXPECT_EQ(mailingDateFor("7/5/16", kToday), QDate(2016, 7, 5));
    EXPECT_EQ(mailingDateFor("6/15/2016", kToday), kToday);
}

// The in-memory adclist line differs from the copies saved in both edition folders, so its text
// after a sort shows whether the tables were read back from disk.
TEST_F(Driver, TableEditionFollowsTheMailingDateReloadingOnlyOnAChange) {
    setCode("SAF");
    addPieces(12345, 5);
    label(ST::adclist, 1, "FIRST EDITION NY 10001");
    writeTables(s.folders.ResourcesFolder + "firsttables/");
    label(ST::adclist, 1, "SECOND EDITION NY 10001");
    writeTables(s.folders.ResourcesFolder + "secondtables/");
    label(ST::adclist, 1, "IN MEMORY NY 10001");

    // Today's edition stays: nothing is reloaded.
    ASSERT_TRUE(SortSequence(s));
    // With no date entered, the first edition stays in use and the in-memory line survives, so no
    // reload took place.
    EXPECT_EQ(s.folders.TableFolder, s.folders.ResourcesFolder + "firsttables/");
    EXPECT_EQ(s.sortingTables[ST::adclist].get(1), "IN MEMORY NY 10001");

    // A future date in StatementInfo entry 14 selects the second edition: the folder switches, the
    // tables are read from it, and mailingDate takes the entered date.
    s.settings.StatementInfo.set(14, "07/01/2016");
    ASSERT_TRUE(SortSequence(s));
    EXPECT_EQ(s.folders.TableFolder, s.folders.ResourcesFolder + "secondtables/");
    EXPECT_EQ(s.sortingTables[ST::adclist].get(1), "SECOND EDITION NY 10001");
    EXPECT_EQ(s.presort.mailingDate, QDate(2016, 7, 1));

    // An empty date falls back to today, so the first edition is read again from disk; that is why
    // the line reads FIRST EDITION and not IN MEMORY.
    s.settings.StatementInfo.set(14, "");
    ASSERT_TRUE(SortSequence(s));
    EXPECT_EQ(s.folders.TableFolder, s.folders.ResourcesFolder + "firsttables/");
    EXPECT_EQ(s.sortingTables[ST::adclist].get(1), "FIRST EDITION NY 10001");

    // An edition that cannot be read: the sort stops and the edition in use stays.
    std::filesystem::remove(s.folders.ResourcesFolder + "secondtables/zonelist.dat");
    // With zonelist.dat gone, the switch fails: the sort returns false, the folder and the loaded
    // tables stay on the first edition, and exactly one message is shown.
    s.settings.StatementInfo.set(14, "07/01/2016");
    EXPECT_FALSE(SortSequence(s));
    EXPECT_EQ(s.folders.TableFolder, s.folders.ResourcesFolder + "firsttables/");
    EXPECT_EQ(s.sortingTables[ST::adclist].get(1), "FIRST EDITION NY 10001");
    EXPECT_EQ(ui.messages.size(), 1u);

    s.folders.TableFolder = root + "elsewhere/";  // a folder of neither edition is left alone
    s.settings.StatementInfo.set(14, "07/01/2016");
    // The July date would select the second edition, yet the sort succeeds without switching away
    // from the folder it was given.
    ASSERT_TRUE(SortSequence(s));
    EXPECT_EQ(s.folders.TableFolder, root + "elsewhere/");
}

TEST_F(Driver, DamagedEditionStopsTheSortNamingTheTable) {
    setCode("SAF");
    addPieces(12345, 5);
    writeTables(s.folders.ResourcesFolder + "firsttables/");
    chart(ST::adcschrt, 123, 2);  // adclist.dat holds its edition line only
    const std::string second = s.folders.ResourcesFolder + "secondtables/";
    // The second edition is saved while prefix 123 points at entry 2 of an adclist that has only
    // its edition line. The chart is then set back to 0, so the fault exists only in that folder.
    writeTables(second);
    chart(ST::adcschrt, 123, 0);

    s.settings.StatementInfo.set(14, "07/01/2016");
    // The damaged edition is refused as a whole: the in-memory chart keeps 0, so nothing read from
    // the second edition was kept.
    EXPECT_FALSE(SortSequence(s));
    EXPECT_EQ(s.folders.TableFolder, s.folders.ResourcesFolder + "firsttables/");
    EXPECT_EQ(chartValue(s.sortingTables[ST::adcschrt], 123), 0);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].kind, common::platform::MsgKind::Error);
    EXPECT_EQ(ui.messages[0].text, "The sorting table " + second + "adcschrt.dat or " + second +
                                       "adclist.dat is damaged: line 124 of adcschrt.dat (prefix 123) points to "
                                       "entry 2 of adclist.dat, which has no entries.");
}

// Each case changes one setting of a mailing that otherwise sorts. The sort must refuse, show one
// message containing the case's words, and leave no tmprint behind.
TEST_F(Driver, RefusesSettingsItCannotSort) {
    struct Case {
        const char* name;
        void (*set)(PresortFixture&);
        const char* words;
    };
    const Case cases[] = {
        {"hand-edited class", [](PresortFixture& f) { f.s.settings.MailTypeSettings.set(1, "7"); }, "mailtype.dat"},
        {"Standard postcards", [](PresortFixture& f) { f.s.settings.MailTypeSettings.set(3, "1"); },
         "mailtype.dat"},
        {"parcels without weight", [](PresortFixture& f) { f.setCode("SMP"); }, "weight of one piece"},
        {"weight entered but empty",
         [](PresortFixture& f) {
             f.setCode("SAF");
             // A weight set to the empty string is refused with the same words as a weight that
             // was never entered.
             f.setWeight("");
         },
         "weight of one piece"},
        // Lines outside their forms are named as start-up names them.
        {"no stack", [](PresortFixture& f) { f.s.settings.MailTypeSettings.set(7, "0"); }, "mailtype.dat is damaged: its line 8"},
        {"flat tray of no columns",
         [](PresortFixture& f) {
             f.setCode("FAF");
             f.s.settings.MailTypeSettings.set(6, "0");
         },
         "mailtype.dat is damaged: its line 7"},
        {"sack of 0 pounds",
         [](PresortFixture& f) {
             f.setCode("SAF");
             f.s.settings.MailTypeSettings.set(9, "0");
         },
         "mailtype.dat is damaged: its line 10"},
    };
    for (const auto& c : cases) {
        // A fresh fixture for each case keeps one case's changes out of the next.
        PresortFixture f;
        // SAL with three pieces is the baseline that sorts. A case may replace the code entirely,
        // as setCode("SMP") does.
        f.setCode("SAL");
        f.addPieces(12345, 3);
        c.set(f);
        EXPECT_FALSE(SortSequence(f.s)) << c.name;
        ASSERT_EQ(f.ui.messages.size(), 1u) << c.name;
        EXPECT_NE(f.ui.messages[0].text.find(c.words), std::string::npos) << c.name << ": " << f.ui.messages[0].text;
        // The refusal comes before any print file is written.
        EXPECT_FALSE(common::platform::fileExists(f.s.folders.DataFolder + "tmprint")) << c.name;
    }
}

TEST(Footnotes, OffshorePrefixesLoseTheirNdcAndAsf) {
    PresortFixture f;
    // Every prefix from 1 to 999 starts out nonzero, so a "0" can only come from the footnote.
    // Prefixes 10 and 966 just outside the listed ones show where it stops.
    f.chartRange(ST::asfchrt, 1, 999, 4);
    f.chartRange(ST::ndcchrt, 1, 999, 5);
    ndcasffootnotes(f.s, "OFFSHORE");
    for (int p : {6, 7, 8, 9, 967, 968, 969, 995, 996, 997, 998, 999}) {
        EXPECT_EQ(f.s.sortingTables[ST::asfchrt].get(p), "0") << p;
        EXPECT_EQ(f.s.sortingTables[ST::ndcchrt].get(p), "0") << p;
    }
    EXPECT_EQ(f.s.sortingTables[ST::asfchrt].get(10), "4");
    EXPECT_EQ(f.s.sortingTables[ST::ndcchrt].get(966), "5");
}

TEST(Footnotes, BuffaloPrefixesLoseTheirAsf) {
    PresortFixture f;
    f.label(ST::asflist, 1, "ASF BUFFALO NY 140");
    f.label(ST::asflist, 2, "ASF ALBANY NY 120");
    f.label(ST::asflist, 3, "ASF BUFFALO NY 142");
    f.chartRange(ST::asfchrt, 140, 141, 1);
    f.chartRange(ST::asfchrt, 142, 143, 3);
    f.chart(ST::asfchrt, 120, 2);
    // Two asflist lines name BUFFALO, entries 1 and 3. Only the prefixes charted to entry 3 (142
    // and 143) are cleared, and ALBANY's 120 is untouched.
    ndcasffootnotes(f.s, "BUFFALO");
    EXPECT_EQ(f.s.sortingTables[ST::asfchrt].get(142), "0");
    EXPECT_EQ(f.s.sortingTables[ST::asfchrt].get(143), "0");
    EXPECT_EQ(f.s.sortingTables[ST::asfchrt].get(140), "1");  // only the last BUFFALO line
    EXPECT_EQ(f.s.sortingTables[ST::asfchrt].get(120), "2");
}

TEST(Footnotes, PuertoRicoMailerEntersAtTheSanJuanScf) {
    PresortFixture f;
    f.label(ST::ndclist, 1, "NDC ONE NY 10001");
    f.setEntry("00612", "1");
    ndcasffootnotes(f.s, "PR");
    // For entry ZIP 00612 with entry value "1", the footnote appends San Juan as entry 2 of
    // ndclist, points prefixes 006 to 009 at it, and sets MailerSettings entry 4 to "2".
    EXPECT_EQ(f.s.sortingTables[ST::ndclist].get(2), "SCF SAN JUAN PR 006");
    for (int p : {6, 7, 8, 9}) EXPECT_EQ(f.s.sortingTables[ST::ndcchrt].get(p), "2");
    EXPECT_EQ(f.s.settings.MailerSettings.get(4), "2");
    // A second call finds the first San Juan line again.
    f.setEntry("00612", "0");
    ndcasffootnotes(f.s, "PR");
    // After the second call the list holds four lines, but prefix 006 still points at entry 2.
    // With entry value "0", MailerSettings entry 4 stays "0".
    EXPECT_EQ(f.s.sortingTables[ST::ndclist].count(), 4u);
    EXPECT_EQ(f.s.sortingTables[ST::ndcchrt].get(6), "2");
    EXPECT_EQ(f.s.settings.MailerSettings.get(4), "0");
}

// Outside San Juan's ZIP Codes, or entered at the NDC, the list gains no San Juan line.
TEST(Footnotes, OtherPuertoRicoEntriesKeepTheNdcList) {
    PresortFixture other;
    other.setEntry("01001", "1");
    // ZIP 01001 is outside the 006 area, and entry value "2" is at the NDC. In both cases ndclist
    // keeps its single starting line.
    ndcasffootnotes(other.s, "PR");
    EXPECT_EQ(other.s.sortingTables[ST::ndclist].count(), 1u);
    other.setEntry("00612", "2");
    ndcasffootnotes(other.s, "PR");
    EXPECT_EQ(other.s.sortingTables[ST::ndclist].count(), 1u);
}

TEST_F(Driver, FootnotesHoldForTheSortAndAreUndoneAfter) {
    // A Puerto Rico parcel mailer with SCF entry sorts as an NDC-entry mailer: a ZIP of
    // another SCF but the same (San Juan) NDC gets its 5-digit sack.
    setCode("SMP");
    setWeight("4");
    setEntry("00612", "1");
    // Prefixes 006 and 009 are put in different SCFs, so ZIP 00901 is not in the entry ZIP's SCF.
    chart(ST::scfchrt, 6, 1);
    chart(ST::scfchrt, 9, 2);
    addPieces(901, 40);
    // Snapshots taken before the sort. Afterwards the chart and the list must match them exactly
    // and MailerSettings entry 4 must be back at "1", so the footnote's changes last only for the
    // sort.
    const common::LineList ndcBefore = s.sortingTables[ST::ndcchrt], listBefore = s.sortingTables[ST::ndclist];
    ASSERT_TRUE(SortSequence(s));
    // nextContainer of 2 means exactly one container was made: all 40 pieces went into one
    // container with entry level DNDC.
    EXPECT_EQ(s.presort.nextContainer, 2);
    EXPECT_EQ(s.sort.containerEntryLevel[1], "DNDC");
    EXPECT_EQ(s.settings.MailerSettings.get(4), "1");
    EXPECT_EQ(s.sortingTables[ST::ndcchrt], ndcBefore);
    EXPECT_EQ(s.sortingTables[ST::ndclist], listBefore);
}

TEST_F(Driver, FootnotesAreUndoneWhenTheSortFails) {
    setCode("SMP");
    setWeight("4");
    setEntry("00612", "1");
    addPieces(901, 40);
    const common::LineList asfBefore = s.sortingTables[ST::asfchrt], listBefore = s.sortingTables[ST::ndclist];
    s.folders.DataFolder = root + "no-such-folder/";  // the print file cannot be written
    // The failure comes at the print-file stage, after the footnotes were applied, so this checks
    // that they are undone on the failing path as well.
    EXPECT_FALSE(SortSequence(s));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].kind, common::platform::MsgKind::Error);
    EXPECT_EQ(s.settings.MailerSettings.get(4), "1");
    EXPECT_EQ(s.sortingTables[ST::asfchrt], asfBefore);
    EXPECT_EQ(s.sortingTables[ST::ndclist], listBefore);
}

TEST(Pipelines, EveryCodeHasOneStartingWithTheFiveDigitLevel) {
    // Checked for every row of mailTypeTable. For SMP the footnotes must appear in the order PR
    // then BUFFALO.
    for (const MailTypeRow& row : mailTypeTable()) {
        const char* code = row.code;
        const Pipeline p = pipelineFor(row.type);
        ASSERT_FALSE(p.steps.empty()) << code;
        EXPECT_EQ(p.steps.front().step, Step::dSort) << code;
        const Step last = p.steps.back().step;
        EXPECT_TRUE(last == Step::trayShuffle || last == Step::bagShuffle || last == Step::columnsplit) << code;
    }
    EXPECT_EQ(pipelineFor(MailType::SMP).footnotes, (std::vector<std::string>{"PR", "BUFFALO"}));
    EXPECT_TRUE(pipelineFor(MailType::FAL).footnotes.empty());
}

TEST_F(Driver, EveryAcceptedPieceEndsInAContainer) {
    setCode("SAF");
    // Together with the reject, this mix makes several levels handle pieces. The count of
    // containerized pieces must then equal accepted().
    addPieces(12345, 130);  // a 5-digit sack
    addPieces(12399, 20);   // left for the later levels
    addReject(6, 99901);
    ASSERT_TRUE(SortSequence(s));
    expectSound(s, {true, true});
    EXPECT_EQ(s.presort.containerizedPieces, accepted());
}

namespace {

// The steps a pipeline ran on the fixture's mailing, the tables reset as a sort does.
std::vector<std::string> stepsRun(PresortFixture& f) {
    // packagedPieces starts at the reject count, so rejects already count as handled. The callback
    // records only the steps runPipeline actually ran.
    f.s.sort.reset();
    f.s.presort.zipGroupCount = 0;
    f.s.presort.nextPackage = f.s.presort.nextContainer = 1;
    f.s.presort.packagedPieces = f.s.counters.rejectCount;
    f.s.presort.containerizedPieces = 0;
    std::vector<std::string> ran;
    runPipeline(f.s, pipelineFor(f.s.presort.type()), [&](Step step) { ran.push_back(stepName(step)); });
    return ran;
}

}  // namespace

TEST_F(Driver, NothingLeftRunsNoIfLeftStepButTheShuffles) {
    setCode("FAF");
    chart(ST::scfchrt, 123, 1);
    chart(ST::scfchrt, 432, 1);
    addPieces(12345, 180);  // one 5-digit tray, too full: the flat-tray limit leaves 68 to later levels
    // which the 3-digit level takes below its minimum, the prefix lying in the entry SCF.
    EXPECT_EQ(stepsRun(*this), (std::vector<std::string>{"dSort", "flattray5DGlimit", "threeSort", "bagShuffle"}));
    expectSound(s, {true, true});

    PresortFixture f;
    f.setCode("SAL");
    f.addPieces(12345, 300);
    // All 300 pieces are handled at the 5-digit level, so only emptyPackages and the closing
    // trayShuffle follow. The 300 pieces come out as a full tray of 210 and a rest of 90.
    EXPECT_EQ(stepsRun(f), (std::vector<std::string>{"dSort", "emptyPackages", "trayShuffle"}));
    EXPECT_EQ(f.containerPieces(), (std::vector<int>{210, 90}));  // trayShuffle ran
    expectSound(f.s, {true, true});
}

TEST_F(Driver, ParcelSortsStampTheHandOffExceptPeriodicals) {
    for (const char* code : {"SMP", "BIP", "PIP", "SAF"}) {
        PresortFixture f;
        int stamps = 0;
        // The hook is replaced by a counter, so each hand-off is seen without a real save.
        f.s.presort.savetransaction = [&](PresortLayer&) { ++stamps; };
        f.setCode(code);
        f.setWeight("4");
        f.addPieces(12345, 3);
        ASSERT_TRUE(SortSequence(f.s)) << code;
        // Light BIP pieces travel in bundles, and are stamped all the same.
        const std::string c = code;
        // Every code gets weight 4 and three pieces; only SMP and BIP must stamp, each once.
        EXPECT_EQ(stamps, c == "SMP" || c == "BIP" ? 1 : 0) << code;
    }
}

TEST_F(Driver, ClearsTheStickerAtTheEnd) {
    setCode("SAF");
    addPieces(12345, 3);
    ASSERT_TRUE(SortSequence(s));
    EXPECT_FALSE(progress.Stckr.visible);
    // Image2 must be teal at (50, 50) once the sort ends, and the print file must exist.
    EXPECT_EQ(progress.Image2.pixelColor(50, 50), common::kTeal);
    EXPECT_TRUE(progress.busyCursor);  // the run's end restores it
    EXPECT_TRUE(common::platform::fileExists(printFile()));
}
