// Tests that every mail type code reads back as its type and decides the presort as it always has.
#include "tallymark/tables/mail_types.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "tallymark/presort/five_digit_level.h"
#include "tallymark/presort/level_support.h"
#include "tallymark/presort/lookups.h"
#include "tallymark/presort/table_editing.h"

using namespace tallymark;

namespace {

// What the presort decides by the mailing's type, one row per code as the sorts have
// always decided it. Kinds: BS bundles and sacks, BT bundles and trays, T trays, S sacks.
// Own-level pricing, by the package's barcoding: b barcoded ("0"), n nonbarcoded ("1"),
// e not told (""). ADC charts by class: S (Standard, Bound Printed Matter, Lightweight),
// F (First-Class), P (Periodicals).
struct Decisions {
    const char *code, *kind, *fiveSchemes;
    bool strictSplit;
    const char* ownLevelPricing;
    bool coSacked, bundledFlats;
    const char* adcChart;
    bool weightNeeded, flatTrays, sacks;
};

const Decisions kDecisions[] = {
    {"SAL", "T", "CS", 1, "", 0, 0, "S", 0, 0, 0},       {"SML", "T", "007", 1, "", 0, 0, "S", 0, 0, 0},
    {"SNML", "BT", "007", 0, "", 0, 0, "S", 0, 0, 0},    {"SAF", "BS", "007", 0, "bne", 0, 1, "S", 0, 0, 1},
    {"SNAF", "BS", "007", 0, "", 0, 1, "S", 0, 0, 1},    {"SCOF", "BS", "007", 0, "b", 1, 1, "S", 0, 0, 1},
    {"SMKP", "S", "606", 0, "", 0, 0, "S", 1, 0, 1},     {"SMP", "S", "606", 0, "", 0, 0, "S", 1, 0, 1},
    {"SIP", "S", "606", 0, "", 0, 0, "S", 1, 0, 1},      {"FAL", "T", "CS", 1, "", 0, 0, "F", 0, 0, 0},
    {"FML", "T", "007", 0, "", 0, 0, "F", 0, 0, 0},      {"FAF", "BT", "007", 0, "bne", 0, 0, "F", 0, 1, 0},
    {"FNAF", "BT", "007", 0, "", 0, 0, "F", 0, 1, 0},    {"FMP", "S", "007", 0, "", 0, 0, "F", 1, 0, 1},
    {"FIP", "S", "007", 0, "", 0, 0, "F", 1, 0, 1},      {"PAL", "T", "CS", 0, "", 0, 0, "P", 0, 0, 0},
    {"PNAL", "BT", "007", 0, "bne", 0, 0, "P", 0, 0, 0}, {"PAF", "BS", "007", 0, "bne", 0, 1, "P", 0, 0, 1},
    {"PNAF", "BS", "007", 0, "bne", 0, 1, "P", 0, 0, 1}, {"PCOF", "BS", "007", 0, "bne", 1, 1, "P", 0, 0, 1},
    {"PIP", "BS", "007", 0, "bne", 0, 0, "P", 0, 0, 1},  {"BAF", "BS", "007", 0, "bne", 0, 1, "S", 0, 0, 1},
    {"BNAF", "BS", "007", 0, "bne", 0, 1, "S", 0, 0, 1}, {"BCOF", "BS", "007", 0, "bne", 1, 1, "S", 0, 0, 1},
    {"BMP", "S", "606", 0, "bne", 0, 0, "S", 0, 0, 1},   {"BIP", "S", "606", 0, "bne", 0, 0, "S", 0, 0, 1},
    {"LMP", "S", "606", 0, "", 0, 0, "S", 1, 0, 1},      {"LIP", "S", "606", 0, "", 0, 0, "S", 1, 0, 1},

};

std::string kindCode(const std::string& kind) {
    if (kind == "Bundles and Sacks") return "BS";
    if (kind == "Bundles and Trays") return "BT";
    if (kind == "Trays") return "T";
    if (kind == "Sacks") return "S";
    return "?" + kind;
}

std::string schemeCode(ST file) {
    if (file == ST::schemeCS) return "CS";
    if (file == ST::schemeL606) return "606";
    if (file == ST::schemeL007) return "007";
    return "?";
}

std::string chartCode(ST chart) {
    if (chart == ST::adcschrt) return "S";
    if (chart == ST::adcfchrt) return "F";
    if (chart == ST::adcpchrt) return "P";
    return "?";
}

}  // namespace

TEST(MailTypes, EveryCodeReadsBackAsItsType) {
    std::set<std::string> codes;
    for (const MailTypeRow& row : mailTypeTable()) {
        EXPECT_EQ(mailTypeOf(row.code), row.type) << row.code;
        EXPECT_EQ(codeText(row.type), row.code);
        // The code's letters say its class and shape.
        const std::string code = row.code;
        EXPECT_EQ(classLetter(classOf(row.type)), code.front()) << code;
        EXPECT_EQ(shapeLetter(shapeOf(row.type)), code.back()) << code;
        codes.insert(code);
    }
    EXPECT_EQ(codes.size(), kMailTypeCount);
    for (const char* text : {"", "SA", "sal", "SAL ", "SNL", "XAL"}) EXPECT_FALSE(mailTypeOf(text)) << text;
}

TEST(MailTypes, PresortDecisionsOfEveryCode) {
    ASSERT_EQ(std::size(kDecisions), kMailTypeCount);
    for (const Decisions& d : kDecisions) {
        SCOPED_TRACE(d.code);
        const std::optional<MailType> type = mailTypeOf(d.code);
        ASSERT_TRUE(type);
        const MailType t = *type;
        EXPECT_EQ(kindCode(containerKindOf(t)), d.kind);
        EXPECT_EQ(schemeCode(fiveSchemeFile(t)), d.fiveSchemes);
        EXPECT_EQ(pkgSplitStopsAtFirstMisfit(t), d.strictSplit);
        std::string own;
        if (pricedByOwnLevel(t, "0")) own += "b";
        if (pricedByOwnLevel(t, "1")) own += "n";
        if (pricedByOwnLevel(t, "")) own += "e";
        EXPECT_EQ(own, d.ownLevelPricing);
        EXPECT_EQ(isCoSacked(t), d.coSacked);
        EXPECT_EQ(isBundledFlats(t), d.bundledFlats);
        EXPECT_EQ(chartCode(adcChartOf(t)), d.adcChart);
        EXPECT_EQ(needsPieceWeight(t), d.weightNeeded);
        EXPECT_EQ(inFlatTrays(t), d.flatTrays);
        EXPECT_EQ(inSacks(t), d.sacks);
    }
}
