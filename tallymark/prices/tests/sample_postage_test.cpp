// Postage of the sample list that comes with the program, sorted for each of the 28
// mail-type codes against the bundled second-edition tables, with the sample mailer's
// own zone chart. A few totals are worked out by hand from the cells.

#include <gtest/gtest.h>

#include <map>

#include "prices_fixture.h"
#include "tallymark/listio/file_reader.h"
#include "tallymark/presort/presort_driver.h"
#include "tallymark/prices/mailing_postage.h"
#include "tallymark/prices/price_cells.h"
#include "tallymark/prices/zones.h"
#include "tallymark/presort/zone_chart.h"

using namespace tallymark;
using namespace tallymark::testing;

namespace {

struct SamplePostage : PricesFixture {
    SamplePostage(const std::string& code, const char* ounces, const char* category = "0") {
        sortSample(code, ounces, category);
    }
    // Pieces of the packages at a price level, by their containers' entry.
    std::map<std::string, int> piecesAt(const std::string& level) const {
        std::map<std::string, int> n;
        for (int p = 1; p < s.presort.nextPackage; ++p)
            if (s.sort.packageRateLevel[static_cast<size_t>(p)] == level)
                n[s.sort.containerEntryLevel[static_cast<size_t>(s.sort.packageContainer[static_cast<size_t>(p)])]] +=
                    s.sort.packagePieces[static_cast<size_t>(p)];
        return n;
    }
    int at(const std::string& level) const {
        int n = 0;
        for (const auto& [entry, pieces] : piecesAt(level)) n += pieces;
        return n;
    }
};

}  // namespace

TEST(SamplePostage, EveryMailTypeCodeIsPriced) {
    for (const auto& c : kCodeSettings) {
        SCOPED_TRACE(c.code);
        // Irregular and machinable Standard parcels exist only at nonprofit prices.
        const std::string code = c.code;
        // Machinable Standard parcels are priced only by piece and pound, above 3.3 oz.
        const char* ounces = code[0] == 'B' ? "20" : code == "SMP" ? "8" : code.back() == 'P' ? "6" : "2";
        SamplePostage f(code, ounces, code == "SIP" || code == "SMP" ? "1" : "0");
        f.s.prices = {};
        double postage = 0;
        ASSERT_NO_THROW(postage = mailingPostage(f.s));
        EXPECT_GT(postage, 0.0);
        EXPECT_EQ(zonelessWarning(f.s), "");
        EXPECT_TRUE(f.s.prices.zonelessZips.empty());
    }
}

// First-Class automation letters of 1 oz: .376 5-digit, .399 3-digit and AADC, .419
// mixed AADC a piece (lettersAutomation row 1).
TEST(SamplePostage, FirstClassAutomationLettersByHand) {
    SamplePostage f("FAL", "1");
    const int five = f.at("5B"), three = f.at("3B"), aadc = f.at("AB"), mixed = f.at("MB");
    EXPECT_EQ(five + three + aadc + mixed, f.accepted());
    ASSERT_GT(five, 0);
    const double expected = five * 0.376 + three * 0.399 + aadc * 0.399 + mixed * 0.419;
    EXPECT_NEAR(mailingPostage(f.s), expected, 1e-6);
    EXPECT_DOUBLE_EQ(f.s.prices.lowestPrice, 0.376);
}

// Standard nonautomation flats of 4 oz, commercial, machinable, none entered: 0.2500 lb
// at .763 is .19075 a piece, so 5-digit .268 + .19075 = .45875 -> .459, 3-digit .337 ->
// .52775 -> .528, ADC .389 -> .57975 -> .580, mixed ADC .423 -> .61375 -> .614, and
// FSS .253 -> .44375 -> .444 (prices rounded up to the tenth of a cent).
TEST(SamplePostage, StandardFlatsPiecePoundByHand) {
    SamplePostage f("SNAF", "4");
    EXPECT_EQ(f.piecesAt("5D").count("None") ? f.piecesAt("5D").at("None") : 0, f.at("5D"));
    const double expected =
        f.at("5D") * 0.459 + f.at("3D") * 0.528 + f.at("AD") * 0.580 + f.at("MD") * 0.614 + f.at("SD") * 0.444;
    EXPECT_EQ(f.at("5D") + f.at("3D") + f.at("AD") + f.at("MD") + f.at("SD"), f.accepted());
    EXPECT_NEAR(mailingPostage(f.s), expected, 1e-6);
}

// First-Class parcels of 8 oz: every piece 2.60 (parcels[8]); irregular ones add the
// .20 surcharge (parcels[18]).
TEST(SamplePostage, FirstClassParcelsByHand) {
    SamplePostage fmp("FMP", "8");
    EXPECT_NEAR(mailingPostage(fmp.s), fmp.accepted() * 2.60, 1e-6);
    SamplePostage fip("FIP", "8");
    EXPECT_NEAR(mailingPostage(fip.s), fip.accepted() * 2.80, 1e-6);
}

TEST(SamplePostage, NonprofitMarketingParcelsHaveNoPrice) {
    SamplePostage f("SMKP", "6", "1");
    EXPECT_THROW(mailingPostage(f.s), NoPrice);
}
