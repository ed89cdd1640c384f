// Tests of the 5-digit level: ZIP groups, minimums by code, scheme and FSS bundles, parcels, trays.
#include "tallymark/presort/five_digit_level.h"

#include <gtest/gtest.h>

#include "presort_fixture.h"

using namespace tallymark;
using namespace tallymark::testing;

namespace {

struct FiveDigitRun : PresortFixture {
    // Sets the counters as a sort would before dSort, then checks that the tables are sound.
    void sort() {
        s.presort.nextPackage = 1;
        s.presort.nextContainer = 1;
        s.presort.packagedPieces = s.counters.rejectCount;
        s.presort.containerizedPieces = 0;
        dSort(s);
        expectSound(s);
    }
    // Row 0 of zipGroupZip is skipped because it is not a group; an all-rejected mailing leaves
    // only that row.
    std::vector<int> zips() const { return {s.sort.zipGroupZip.begin() + 1, s.sort.zipGroupZip.end()}; }
};

struct FiveDigit : ::testing::Test, FiveDigitRun {};

}  // namespace

TEST_F(FiveDigit, ZipGroupsAscendingWithCoSackedRowsInFirstSeenOrder) {
    setCode("SCOF");
    addPiece(-12345);
    addReject(2, 12345);
    addPiece(12345, "X", true);
    addPiece(601);
    addPiece(12345);
    addPiece(-12345);
    addPiece(99999);
    sort();
    // Groups run in ascending order of ZIP size, with -12345 placed before 12345 because it was
    // seen first. The reject is not counted, and each 12345 group has two pieces. Only the piece
    // added with true is counted in-county.
    EXPECT_EQ(zips(), (std::vector<int>{601, -12345, 12345, 99999}));
    EXPECT_EQ(s.sort.zipGroupPieces[2], 2);
    EXPECT_EQ(s.sort.zipGroupPieces[3], 2);
    EXPECT_EQ(s.sort.zipGroupInCountyPieces[3], 1);
    EXPECT_EQ(s.presort.zipGroupCount, 4);
}

TEST_F(FiveDigit, AllRejectedLeavesRowZeroOnly) {
    setCode("SAF");
    addReject(2, 12345);
    addReject(6, 601);
    sort();
    // With only rejects, no group, package or container is made, and the numbering stays at 1.
    EXPECT_EQ(s.presort.zipGroupCount, 0);
    EXPECT_EQ(s.presort.nextPackage, 1);
    EXPECT_EQ(s.presort.nextContainer, 1);
    EXPECT_EQ(s.sort.packageRows(), 0);
}

TEST_F(FiveDigit, LeadingZerosAndBundleLabels) {
    setCode("SAF");
    addPieces(601, 130, "ADJUNTAS PR");
    sort();
    EXPECT_EQ(s.sort.zipGroupZip[1], 601);
    // ZIP 601 is padded to five digits wherever it is shown. Its 130 pieces are enough for a
    // 5-digit sack (type "S").
    EXPECT_EQ(s.sort.packageDestination[1], "00601");
    EXPECT_EQ(s.sort.packageLabel[1], "5-DIGIT 00601");
    EXPECT_EQ(s.sort.containerLabel[1], "ADJUNTAS PR 00601");
    EXPECT_EQ(s.sort.containerType[1], "S");
    EXPECT_EQ(s.sort.containerLevel[1], "5DG");
    EXPECT_EQ(s.sort.containerEntryLevel[1], "None");
    EXPECT_EQ(s.sort.packageRateLevel[1], "5B");
}

TEST_F(FiveDigit, CityNotRead) {
    setCode("SAL");
    addPieces(12345, 150, "  XX");
    addPieces(12346, 150, "");
    sort();
    // A city of only spaces before the state and an empty city both get the same placeholder.
    EXPECT_EQ(s.sort.containerLabel[1], "<<CITY NOT READ>> 12345");
    EXPECT_EQ(s.sort.containerLabel[2], "<<CITY NOT READ>> 12346");
    EXPECT_EQ(s.sort.packageLabel[1], "");  // trays of loose letters carry no label
}

TEST_F(FiveDigit, MinimumsByCode) {
    struct Case {
        const char* code;
        const char* weight;  // empty: not entered
        int container, package, fss, tray;
        bool fss5, scheme5;
    };
    // Stack 50, one column: flat tray 112 (minimum 82), letter tray 210, EMM 217.
    const Case cases[] = {
        {"SNML", "", 150, 10, 10, 210, false, false},
        {"SAL", "", 150, 150, 150, 0, false, true},
        {"PAL", "", 150, 150, 150, 0, false, true},
        {"FAL", "", 150, 150, 150, 0, false, true},
        {"FNAF", "", 82, 10, 10, 112, false, false},
        {"FAF", "", 82, 10, 10, 0, false, true},
        {"PNAL", "", 24, 6, 6, 0, false, false},
        {"PAF", "", 24, 6, 6, 0, true, true},
        {"PIP", "", 24, 6, 6, 0, false, false},
        {"SNAF", "", 125, 15, 10, 0, true, true},
        {"SAF", "3", 80, 15, 10, 0, true, true},    // 240 / 3 rounded; light pieces
        {"SCOF", "8", 30, 10, 10, 0, true, true},   // 240 / 8 rounded
        {"BNAF", "20", 16, 8, 8, 0, true, true},    // 320 / 20 and 160 / 20 rounded
        {"BNAF", "10", 20, 10, 10, 0, true, true},
        {"BAF", "20", 20, 8, 8, 0, true, true},
        {"BCOF", "", 20, 10, 10, 0, true, true},
        {"BIP", "40", 8, 4, 4, 0, false, true},     // 320 / 40; 160 / 40
        {"BIP", "200", 2, 2, 2, 0, false, true},    // 160 oz or more: the container minimum
        {"BIP", "10", 10, 10, 10, 0, false, true},
        {"BMP", "40", 8, 8, 8, 0, false, true},
        {"SMKP", "3", 54, 54, 54, 0, false, true},  // 160 / 3 rounded
        {"LIP", "4", 40, 40, 40, 0, false, true},
    };
    for (const auto& c : cases) {
        PresortFixture f;
        f.setCode(c.code);
        if (*c.weight) f.setWeight(c.weight);
        // Worked out from the settings alone; no pieces are needed.
        const FiveDigitParameters p = fiveDigitParameters(f.s);
        EXPECT_EQ(p.containerMinimum, c.container) << c.code << " " << c.weight;
        EXPECT_EQ(p.packageMinimum, c.package) << c.code << " " << c.weight;
        EXPECT_EQ(p.fssMinimum, c.fss) << c.code << " " << c.weight;
        EXPECT_EQ(p.trayCapacity, c.tray) << c.code;
        EXPECT_EQ(p.fss, c.fss5) << c.code;
        EXPECT_EQ(p.fiveScheme, c.scheme5) << c.code;
    }
}

TEST_F(FiveDigit, MinimumsThatDependOnOtherSettings) {
    setCode("PAF");
    s.settings.PeriodicalSettings.set(12, "1");
    // PeriodicalSettings entry 12 raises the PAF container minimum from 24 to 72.
    EXPECT_EQ(fiveDigitParameters(s).containerMinimum, 72);
    setCode("SNAF");
    s.settings.MailTypeSettings.set(10, "1");  // nonmachinable: no FSS, no 5-digit schemes
    // MailTypeSettings index 10 turns off FSS for both codes, but turns off 5-digit schemes only
    // for SNAF.
    EXPECT_FALSE(fiveDigitParameters(s).fss);
    EXPECT_FALSE(fiveDigitParameters(s).fiveScheme);
    setCode("SAF");
    s.settings.MailTypeSettings.set(10, "1");
    EXPECT_FALSE(fiveDigitParameters(s).fss);
    EXPECT_TRUE(fiveDigitParameters(s).fiveScheme);
    setCode("SNML");
    EXPECT_EQ(fiveDigitParameters(s).containerMinimumRepeat, 87);
    s.settings.MailTypeSettings.set(8, "1");
    // MailTypeSettings index 8 raises the repeat minimum from 87 to 187 and switches to the
    // 217-piece tray of type "E".
    EXPECT_EQ(fiveDigitParameters(s).containerMinimumRepeat, 187);
    EXPECT_EQ(fiveDigitParameters(s).trayCapacity, 217);
    EXPECT_EQ(fiveDigitParameters(s).typeLetter, "E");
}

TEST_F(FiveDigit, NonmachinableLettersCutToTraySize) {
    setCode("SNML");
    addPieces(12345, 520);
    addPieces(12346, 215);
    sort();
    // 520: trays of 210, 210 and 100 (the later ones need only the 1-foot full count).
    // 215: 210 and a rest of 5, too small for a package.
    EXPECT_EQ(packagePieces(), (std::vector<int>{210, 210, 100, 210}));
    EXPECT_EQ(containerPieces(), (std::vector<int>{210, 210, 100, 210}));
    EXPECT_EQ(containerTypes(), (std::vector<std::string>{"2", "2", "1", "2"}));
    // Each tray becomes its own ZIP-group row, so 12345 appears three times. The last 12346 row is
    // the 5-piece rest, which has no package.
    EXPECT_EQ(zips(), (std::vector<int>{12345, 12345, 12345, 12346, 12346}));
    EXPECT_EQ(s.sort.zipGroupPackage.back(), 0);
    EXPECT_EQ(s.sort.packageRateLevel[1], "5D");
}

TEST_F(FiveDigit, SchemePackagesGatherZipsTooSmallAlone) {
    setCode("SAL");
    schemeLine(ST::schemeCS, "12340", "SPRINGFIELD XX 12340");
    schemeLine(ST::schemeCS, "12345", "SPRINGFIELD XX 12340");
    schemeLine(ST::schemeCS, "12347", "SPRINGFIELD XX 12340");
    schemeLine(ST::schemeCS, "12349", "SPRINGFIELD XX 12340");
    addPieces(12345, 60);
    addPieces(12346, 100);  // no scheme line: judged alone
    addPieces(12347, 60);
    addPieces(12349, 30);
    // The three scheme ZIPs add up to 60 + 60 + 30 = 150, which reaches the SAL package minimum of
    // 150. ZIP 12346 has 100 pieces and no scheme line, so it gets no package, as zipGroupPackage
    // shows.
    sort();
    ASSERT_EQ(s.presort.nextPackage, 2);
    EXPECT_EQ(s.sort.packageLevel[1], "5DGS");
    EXPECT_EQ(s.sort.packageDestination[1], "12340");
    EXPECT_EQ(s.sort.packagePieces[1], 150);
    EXPECT_EQ(s.sort.zipGroupPackage, (std::vector<int32_t>{0, 1, 0, 1, 1}));
    EXPECT_EQ(s.sort.containerLabel[1], "SPRINGFIELD XX 12340");
    EXPECT_EQ(s.sort.packageRateLevel[1], "5B");
}

TEST_F(FiveDigit, FssBundlesNeedTenWhereFiveDigitBundlesNeedFifteen) {
    setCode("SNAF");
    schemeLine(ST::fsssch, "12345", "FSS ONE XX 12340");
    schemeLine(ST::fsssch, "12346", "FSS ONE XX 12340");
    addPieces(12345, 6);
    addPieces(12346, 6);
    addPieces(22222, 12);
    addPieces(33333, 15);
    // 6 + 6 = 12 reaches the FSS minimum of 10, while ZIP 22222's 12 falls short of the 5-digit
    // minimum of 15. ZIP 33333's 15 meets it, so two packages are made.
    sort();
    ASSERT_EQ(s.presort.nextPackage, 3);
    EXPECT_EQ(s.sort.packageLevel[1], "FSS");
    EXPECT_EQ(s.sort.packageLabel[1], "SCH 5-DIGIT 12340 FSS");
    EXPECT_EQ(s.sort.packagePieces[1], 12);
    EXPECT_EQ(s.sort.packageRateLevel[1], "SD");
    EXPECT_EQ(s.sort.packageDestination[2], "33333");
    EXPECT_EQ(s.sort.packageRateLevel[2], "");  // nonautomation: priced only in a 5-digit sack
    EXPECT_EQ(s.sort.zipGroupPackage, (std::vector<int32_t>{0, 1, 1, 0, 2}));
}

TEST_F(FiveDigit, CoSackedPairShareASack) {
    setCode("SCOF");
    addPieces(12345, 100);
    addPieces(-12345, 50);
    addPieces(-22222, 20);
    // The barcoded 100 and the nonbarcoded 50 for the same ZIP share container 1 with 150 pieces.
    // The 20 for -22222 get a package but no container and no rate.
    sort();
    ASSERT_EQ(s.presort.nextPackage, 4);
    EXPECT_EQ(s.sort.packageNonbarcoded[1], "0");
    EXPECT_EQ(s.sort.packageNonbarcoded[2], "1");
    EXPECT_EQ(s.sort.packageContainer[1], 1);
    EXPECT_EQ(s.sort.packageContainer[2], 1);
    EXPECT_EQ(s.sort.containerPieces[1], 150);
    EXPECT_EQ(s.sort.packageRateLevel[1], "5B");
    EXPECT_EQ(s.sort.packageRateLevel[2], "5D");
    EXPECT_EQ(s.sort.packageContainer[3], 0);
    EXPECT_EQ(s.sort.packageRateLevel[3], "");
}

TEST_F(FiveDigit, ParcelsEnteredLocallyGetZipGroupsOnly) {
    setCode("SMP");
    setWeight("4");
    addPieces(12345, 100);
    sort();
    // Without an NDC entry, parcels get ZIP groups but no packages. The picture still ticks six
    // times.
    EXPECT_EQ(s.presort.zipGroupCount, 1);
    EXPECT_EQ(s.presort.nextPackage, 1);
    EXPECT_EQ(ui.ticks.size(), 6u);  // the picture ran through the ZIP groups
}

TEST_F(FiveDigit, ParcelsEnteredAtAnNdcOnlyForItsOwnNdc) {
    setCode("SMP");
    setWeight("4");
    setEntry("43215", "2");
    chartRange(ST::ndcchrt, 430, 439, 3);
    chartRange(ST::ndcchrt, 120, 129, 4);
    addPieces(43601, 40);
    addPieces(12345, 40);
    // Entry at 43215 lies in NDC 3, prefixes 430 to 439. ZIP 43601 in the same NDC gets a DNDC
    // package, while 12345 in NDC 4 gets nothing.
    sort();
    ASSERT_EQ(s.presort.nextPackage, 2);
    EXPECT_EQ(s.sort.packageDestination[1], "43601");
    EXPECT_EQ(s.sort.containerEntryLevel[1], "DNDC");
    EXPECT_EQ(s.sort.packageRateLevel[1], "5D");
}

TEST_F(FiveDigit, FirstClassFlatTraysAreFiveDigitTrays) {
    setCode("FAF");
    schemeLine(ST::schemeL007, "12345", "SCHEME XX 12340");
    schemeLine(ST::schemeL007, "12346", "SCHEME XX 12340");
    addPieces(12345, 50);
    addPieces(12346, 40);
    // 50 + 40 = 90 meets the FAF minimum of 82, so the scheme package fills one 5-digit tray
    // ("T").
    sort();
    EXPECT_EQ(s.sort.packageLevel[1], "5DGS");
    EXPECT_EQ(s.sort.containerLevel[1], "5DG");
    EXPECT_EQ(s.sort.containerType[1], "T");
    EXPECT_EQ(s.sort.packageLabel[1], "SCH 5-DIGIT 12340");
}

TEST_F(FiveDigit, ShortMMTrayIsOneFoot) {
    setCode("PNAL");
    addPieces(12345, 30);
    addPieces(12346, 150);
    // 30 pieces go in a one-foot tray (type "1"), and 150 pieces take type "2".
    sort();
    EXPECT_EQ(containerTypes(), (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(s.sort.packageRateLevel[1], "5D");
}

TEST_F(FiveDigit, BoundPrintedMatterPrices) {
    setCode("BAF");
    schemeLine(ST::fsssch, "12345", "FSS XX 12340");
    addPieces(12345, 12);
    addPieces(22222, 12);
    // ZIP 12345 has an FSS scheme line and is priced SB; ZIP 22222 has none and is priced PRESORT.
    sort();
    EXPECT_EQ(s.sort.packageRateLevel[1], "SB");
    EXPECT_EQ(s.sort.packageRateLevel[2], "PRESORT");
}

TEST_F(FiveDigit, ProgressStickerCaptionAndStages) {
    struct Case {
        const char* code;
        const char* prefs12;
        const char* sticker;
        const char* kind;
        std::size_t ticks;
    };
    const Case cases[] = {
        {"SAF", "t", "5", "Bundles and Sacks", 6}, {"SNML", "t", "5", "Bundles and Trays", 6},
        {"SML", "t", "3", "Trays", 1},             {"FML", "f", "A", "Trays", 1},
        {"FMP", "t", "", "Sacks", 6},
    };
    // Each case runs a fresh fixture with weight 2 and ten pieces. The code and PrefsSettings
    // entry 12 decide the sticker text, the caption and the number of ticks.
    for (const auto& c : cases) {
        FiveDigitRun f;
        f.setCode(c.code);
        f.setWeight("2");
        f.s.settings.PrefsSettings.set(12, c.prefs12);
        f.addPieces(12345, 10);
        f.sort();
        EXPECT_EQ(f.progress.Stckr.text, c.sticker) << c.code;
        EXPECT_EQ(f.progress.BottomLabel.text, c.kind) << c.code;
        EXPECT_EQ(f.s.presort.containerKind, c.kind) << c.code;
        EXPECT_EQ(f.progress.TopLabel.text, "Building") << c.code;
        EXPECT_EQ(f.ui.ticks.size(), c.ticks) << c.code;
    }
}
