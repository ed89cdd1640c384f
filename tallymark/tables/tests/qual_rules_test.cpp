// Tests of the qualification report's rows: weight-dependent columns and bundles, the FSS rules.
#include "tallymark/tables/qual_rules.h"

#include <gtest/gtest.h>

using namespace tallymark;

namespace {

constexpr long long kOunce = 1000000;

}  // namespace

// The rules that turn on the piece weight: marketing parcels change their price columns,
// bound printed parcels lose their bundles, each at its own heavy weight.
TEST(QualRules, WeightDecidesHeadsAndBundles) {
    struct Case {
        MailType type;
        long long weight;
        QualHeads heads;
        bool noBundles;
    };
    const Case cases[] = {
        {MailType::SMKP, 6 * kOunce - 1, QualHeads::IrregularParcels, false},
        {MailType::SMKP, 6 * kOunce, QualHeads::MachinableParcels, false},
        {MailType::SIP, 6 * kOunce, QualHeads::IrregularParcels, false},
        {MailType::BIP, 160 * kOunce - 1, QualHeads::Presort, false},
        {MailType::BIP, 160 * kOunce, QualHeads::Presort, true},
        {MailType::BMP, 1 * kOunce, QualHeads::Presort, true},
        {MailType::BAF, 200 * kOunce, QualHeads::Presort, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(mailTypeRow(c.type).code + std::string(" at ") + std::to_string(c.weight));
        EXPECT_EQ(qualHeads(c.type, c.weight), c.heads);
        EXPECT_EQ(qualNoBundles(c.type, c.weight), c.noBundles);
    }
}

// Periodicals irregular parcels list an FSS line in the Price Summary but have no FSS
// total; Periodicals barcoded flats have both.
TEST(QualRules, FssSummaryLineAndTotalAreSeparateRules) {
    EXPECT_EQ(qualRules(MailType::PIP).fssSummary, QualFss::WhenMachinable);
    EXPECT_EQ(qualRules(MailType::PIP).fssTotal, QualFss::Never);
    EXPECT_EQ(qualRules(MailType::PAF).fssSummary, QualFss::Always);
    EXPECT_EQ(qualRules(MailType::PAF).fssTotal, QualFss::Always);
}
