// Whole sorts of a few hundred pieces, one code of each preparation, and the print file
// read back; every pipeline step by step.

#include <gtest/gtest.h>

#include "presort_fixture.h"
#include "tallymark/presort/presort_driver.h"
#include "tallymark/presort/print_file.h"

using namespace tallymark;
using namespace tallymark::testing;

namespace {

// 48 ZIPs in six 3-digit areas with 1 to 230 pieces each, a few rejects.
void addMailing(PresortFixture& f) {
    // ZIP i of area a gets counts[(i + a) % 8], so each area uses every count once, shifted by one
    // per area. For example, prefix 101 is area 1, so ZIP 10101 gets counts[1], which is 3 pieces.
    const int counts[] = {1, 3, 7, 12, 20, 35, 60, 230};
    int area = 0;
    for (int prefix : {100, 101, 102, 103, 104, 432}) {
        for (int i = 0; i < 8; ++i)
            f.addPieces(prefix * 100 + i + 1, counts[(i + area) % 8], "TOWN " + std::to_string(prefix) + " XX");
        ++area;
    }
    f.addReject(6, 99901);
    f.addReject(2, 123);
    f.addPiece(-300000);
}

void networkTables(PresortFixture& f) {
    f.allPrefixesValid();
    // Prefixes 100 to 104 form SCF 1 and 432 forms SCF 2, and all six prefixes share NDC 1.
    f.chartRange(ST::scfchrt, 100, 104, 1);
    f.chart(ST::scfchrt, 432, 2);
    f.chartRange(ST::ndcchrt, 100, 104, 1);
    f.chart(ST::ndcchrt, 432, 1);
    f.label(ST::ndclist, 1, "NDC ONE NY 10099");
    // Each scheme, FSS and letter-scheme table pairs two ZIPs under one label, giving the 5-digit
    // level groups it can gather.
    f.schemeLine(ST::schemeL007, "10001", "SCHEME NY 10001");
    f.schemeLine(ST::schemeL007, "10002", "SCHEME NY 10001");
    f.schemeLine(ST::fsssch, "10101", "FSS NY 10101");
    f.schemeLine(ST::fsssch, "10102", "FSS NY 10101");
    f.schemeLine(ST::schemeCS, "10201", "LETTERS NY 10201");
    f.schemeLine(ST::schemeCS, "10202", "LETTERS NY 10201");
}

}  // namespace

class EndToEnd : public ::testing::TestWithParam<const char*> {};

TEST_P(EndToEnd, SortsSavesAndReadsBack) {
    PresortFixture f;
    const std::string code = GetParam();
    f.setCode(code);
    // Only the parcel code among the four gets a weight and an entry at 43215.
    if (code == "LIP") {
        f.setWeight("8");
        f.setEntry("43215", "2");
    }
    networkTables(f);
    addMailing(f);
    ASSERT_TRUE(SortSequence(f.s)) << (f.ui.messages.empty() ? "" : f.ui.messages[0].text);
    EXPECT_EQ(f.s.presort.mailTypeCode(), code);
    EXPECT_GT(f.s.presort.nextContainer, 1);
    expectSound(f.s, {true, true});

    // Copies taken before the tables are cleared, so what readTables gets back from the print file
    // can be compared with what the sort built.
    const SortTables sorted = f.s.sort;
    const PresortState counters = f.s.presort;
    f.s.sort.reset();
    f.s.pieces.reset(false);
    ASSERT_TRUE(readTables(f.s, "complete"));
    // SCOF is left out of the whole-table comparison, but the counters below are checked for every
    // code.
    if (code != "SCOF") {
        // The print file writes "0" as every package's flag for other codes.
        SortTables want = sorted;
        for (auto& flag : want.packageNonbarcoded) flag = "0";
        want.groupingReset();  // scratch of the levels, not saved
        f.s.sort.groupingReset();
        EXPECT_TRUE(f.s.sort == want);
    }
    EXPECT_EQ(f.s.presort.zipGroupCount, counters.zipGroupCount);
    EXPECT_EQ(f.s.presort.nextPackage, counters.nextPackage);
    EXPECT_EQ(f.s.presort.nextContainer, counters.nextContainer);
    EXPECT_EQ(f.s.presort.firstTrayNumber, 1);
    // After the read, TagFontSettings entry 8 must hold the next container number as text.
    EXPECT_EQ(f.s.settings.TagFontSettings.get(8), std::to_string(counters.nextContainer));
}

// Letters in trays, flats in trays, flats in sacks, parcels in sacks.
INSTANTIATE_TEST_SUITE_P(Preparations, EndToEnd, ::testing::Values("SAL", "FNAF", "SAF", "LIP"));

TEST(EndToEndDetail, TablesSoundAfterEveryStepOfEveryPipeline) {
    for (const MailTypeRow& row : mailTypeTable()) {
        const char* code = row.code;
        PresortFixture f;
        f.setCode(code);
        f.setWeight("4");
        f.setEntry("43215", "2");
        networkTables(f);
        addMailing(f);
        f.s.sort.reset();
        // Starts the handled count at the reject count before the pipeline is run directly.
        f.s.presort.packagedPieces = f.s.counters.rejectCount;
        std::vector<std::string> ran;
        runPipeline(f.s, pipelineFor(row.type), [&](Step step) {
            ran.push_back(stepName(step));
            // Soundness is checked after every step, not only at the end. The first failing code
            // adds its name and stops the loop.
            expectSound(f.s);
        });
        EXPECT_EQ(ran.front(), "dSort") << code;
        expectSound(f.s, {true, true});
        if (::testing::Test::HasFailure()) {
            ADD_FAILURE() << "in " << code;
            return;
        }
    }
}
