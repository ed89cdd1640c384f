// Charts holding negative values, loaded from their files and read as each level reads
// them: compared signed, by the line of their positive value, or left out of a grouping.

#include <gtest/gtest.h>

#include "presort_fixture.h"
#include "tallymark/presort/aadc_level.h"
#include "tallymark/presort/five_digit_level.h"
#include "tallymark/presort/lookups.h"
#include "tallymark/presort/ndc_level.h"
#include "tallymark/presort/residual_level.h"
#include "tallymark/presort/scf_adc_level.h"
#include "tallymark/presort/three_digit_level.h"

using namespace tallymark;
using namespace tallymark::testing;

namespace {

using Step = void (*)(PresortLayer&);

struct NegativeRun : PresortFixture {
    NegativeRun() {
        allPrefixesValid();
        setEntry("43215", "0");
        label(ST::scflist, 1, "COLUMBUS OH 432");
        label(ST::scflist, 2, "TOLEDO OH 434");
        chart(ST::scfchrt, 432, 1);
        chart(ST::scfchrt, 433, -1);
        chart(ST::scfchrt, 434, 2);
    }
    // The tables go through their files, as start-up and the edition switch load them.
    void loadTables() {
        const std::string folder = root + "charts/";
        writeTables(folder);
        s.sortingTables.load(folder);
    }
    void run(std::initializer_list<Step> steps) {
        loadTables();
        PresortFixture::run(steps);
    }
    // Free packages made by hand, of one ZIP group each, after their pieces.
    void freePackages(const std::string& level, std::initializer_list<std::pair<int, int>> zips) {
        loadTables();
        for (auto [zip, pieces] : zips) {
            addPieces(zip, pieces);
            addPackageOf(level, {{zip, pieces}}, 0);
            s.presort.packagedPieces += pieces;
        }
    }
    static std::vector<std::string> rows(const std::vector<std::string>& c) { return {c.begin() + 1, c.end()}; }
    std::vector<std::string> labels() const { return rows(s.sort.containerLabel); }
    std::vector<int> packageContainers() const {
        return {s.sort.packageContainer.begin() + 1, s.sort.packageContainer.end()};
    }
    // Cleveland: its NDC 1, its ASF 1; prefixes 442 and 443 hold -1.
    void clevelandNdc() {
        setCode("BMP");
        setWeight("16");
        setEntry("44115", "2");
        label(ST::ndclist, 1, "NDC CLEVELAND OH 44190");
        chart(ST::ndcchrt, 441, 1);
        chartRange(ST::ndcchrt, 442, 443, -1);
        label(ST::asflist, 1, "ASF CLEVELAND OH 44101");
        chart(ST::asfchrt, 441, 1);
        chart(ST::asfchrt, 442, -1);
    }
};

struct NegativeCharts : ::testing::Test, NegativeRun {};

}  // namespace

// The 5-digit level's parcel entry test: the SCF by its line, the NDC signed.
TEST_F(NegativeCharts, FiveDigitParcelEntryComparesScfsByLineAndNdcsSigned) {
    for (const char* entry : {"1", "2"}) {
        NegativeRun f;
        f.label(ST::ndclist, 1, "NDC COLUMBUS OH 43216");
        f.chart(ST::ndcchrt, 432, 1);
        f.chart(ST::ndcchrt, 433, -1);
        f.setCode("SMP");
        f.setWeight("16");
        f.setEntry("43215", entry);
        f.addPieces(43301, 10);
        f.run({dSort});
        SCOPED_TRACE(entry);
        // Entered at the SCF, prefix 433 (-1) lies in the mailer's SCF (1); entered at the
        // NDC, its -1 is not the mailer's NDC 1.
        EXPECT_EQ(f.s.presort.nextPackage, std::string(entry) == "1" ? 2 : 1);
    }
}

// The 3-digit level's entry SCF takes the SCF by its line; the tag names the area of the
// positive value.
TEST_F(NegativeCharts, ThreeDigitEntryScfByLineAndLabelOfThePositiveValue) {
    setCode("SML");
    label(ST::tdlist, 2, "TOLEDO OH");
    chart(ST::tdchrt, 433, -2);
    addPieces(43301, 5);
    addPieces(43401, 5);
    run({dSort, threeSort});
    // Trays come only from the local rule: 433 (-1) is in the entry SCF, 434 (2) is not.
    EXPECT_EQ(labels(), (std::vector<std::string>{"TOLEDO OH 433"}));
}

// The SCF level compares signed: a prefix of -1 is not the mailer's SCF 1, so it gets no
// sack below the minimum, and its packages never join the sack of 1.
TEST_F(NegativeCharts, ScfSacksCompareSigned) {
    setCode("PAF");
    freePackages("3DG", {{43201, 5}, {43301, 5}});
    scfSort(s);
    expectSound(s);
    EXPECT_EQ(labels(), (std::vector<std::string>{"SCF COLUMBUS OH 432"}));
    EXPECT_EQ(packageContainers(), (std::vector<int>{1, 0}));
}

// The ADC level leaves a negative key out of its groups, and gathers the free packages of
// a negative value in their own container, labelled by the line of the positive value.
TEST_F(NegativeCharts, AdcLeavesNegativeGroupsOutAndGathersSigned) {
    setCode("SAF");
    label(ST::adclist, 1, "ADC ALBANY NY 12288");
    chart(ST::adcschrt, 123, 1);
    chart(ST::adcschrt, 124, -1);
    chart(ST::adcschrt, 125, -1);
    freePackages("3DG", {{12301, 130}, {12401, 130}});
    s.presort.containerKind = "Bundles and Sacks";
    addPieces(12501, 130);
    addZipGroup(12501, 130, 0);
    adcSort(s);
    expectSound(s);
    EXPECT_EQ(s.sort.zipGroupPackage[3], 0);  // prefix 125 (-1): no ADC package
    EXPECT_EQ(labels(), (std::vector<std::string>{"ADC ALBANY NY 12288", "ADC ALBANY NY 12288"}));
    EXPECT_EQ(packageContainers(), (std::vector<int>{1, 2}));
}

// The AADC level: trays of a chart-keyed code compare signed; the AADC packages take the
// ZIP of the positive value's line.
TEST_F(NegativeCharts, AadcTraysCompareSignedAndDestinationsTakeThePositiveLine) {
    setCode("PAL");
    label(ST::aadclist, 1, "AADC ALBANY NY 12288");
    chart(ST::aadschrt, 123, 1);
    chart(ST::aadschrt, 124, -1);
    freePackages("3DG", {{12301, 150}, {12401, 150}});
    addPieces(12402, 1);
    s.presort.packagedPieces += 1;
    addPackageOf("AADC", {{12402, 1}}, 0);
    aadcSort(s);
    expectSound(s);
    EXPECT_EQ(labels(), (std::vector<std::string>{"AADC ALBANY NY 12288", "AADC ALBANY NY 12288"}));
    EXPECT_EQ(packageContainers(), (std::vector<int>{1, 2, 2}));
    EXPECT_EQ(s.sort.packageDestination[3], "12288");
}

// The NDC levels: the entry facility and the NDC sacks compare signed.
TEST_F(NegativeCharts, NdcEntryAndSacksCompareSigned) {
    {
        // Served by ASF 1: prefix 442 (-1) is not its facility.
        NegativeRun f;
        f.clevelandNdc();
        for (int i = 0; i < 5; ++i) {  // too few a ZIP for a 5-digit sack
            f.addPieces(44101 + i, 2);
            f.addPieces(44201 + i, 2);
        }
        f.run({dSort, asfndcEntrySort});
        EXPECT_EQ(f.labels(), (std::vector<std::string>{"ASF CLEVELAND OH 44101"}));
        EXPECT_EQ(f.s.sort.containerPieces[1], 10);
    }
    // Free packages of 442 and 443 (-1) share one sack; that of 441 (1) has its own, under
    // the same label. ZIP groups of a negative value form no NDC package.
    clevelandNdc();
    freePackages("5DG", {{44101, 10}, {44201, 10}, {44301, 10}});
    addPieces(44302, 10);
    addZipGroup(44302, 10, 0);
    ndcSort(s);
    expectSound(s);
    EXPECT_EQ(s.sort.zipGroupPackage[4], 0);
    EXPECT_EQ(labels(), (std::vector<std::string>{"NDC CLEVELAND OH 44190", "NDC CLEVELAND OH 44190"}));
    EXPECT_EQ(packageContainers(), (std::vector<int>{1, 2, 2}));
}

// The origin mixed ADC and the residual labels take the line of the positive value.
TEST_F(NegativeCharts, OriginMixedAdcAndResidualLabelsTakeThePositiveLine) {
    struct Case {
        const char* code;
        Step step;
        ST chart, list;
        const char* label;
        const char* expected;
    } cases[] = {
        {"PAF", omxSort, ST::omxechrt, ST::omxelist, "OMX COLUMBUS OH 43260", "OMX COLUMBUS OH 43260"},
        {"SNML", lastBagSort, ST::nndschrt, ST::nndclist, "NDC COLUMBUS OH 43260", "MXD NDC COLUMBUS OH 43260"},
    };
    for (const Case& c : cases) {
        NegativeRun f;
        f.setCode(c.code);
        f.label(c.list, 1, c.label);
        f.chart(c.chart, 432, -1);
        f.label(ST::omxdchrt, 1, "432-433");
        f.addPieces(43301, 3);
        f.run({dSort, c.step});
        SCOPED_TRACE(c.code);
        EXPECT_EQ(f.labels(), (std::vector<std::string>{c.expected}));
    }
}

// Entry levels compare signed: the mailer's SCF 1 is not -1, and -3 is the ADC of -3.
TEST_F(NegativeCharts, EntryLevelsCompareSigned) {
    setCode("PAF");
    label(ST::adclist, 3, "ADC COLUMBUS OH 43260");
    label(ST::adclist, 1, "ADC ALBANY NY 12288");
    label(ST::adclist, 2, "ADC TOLEDO OH 43460");
    chart(ST::adcpchrt, 432, -3);
    chart(ST::adcpchrt, 433, -3);
    chart(ST::adcpchrt, 434, 3);
    loadTables();
    setEntry("43215", "1");
    EXPECT_EQ(entryDisc(s, "3DG", "432"), "DSCF");
    EXPECT_EQ(entryDisc(s, "3DG", "433"), "None");
    setEntry("43215", "2");
    EXPECT_EQ(entryDisc(s, "3DG", "433"), "DADC");
    EXPECT_EQ(entryDisc(s, "3DG", "434"), "None");
}
