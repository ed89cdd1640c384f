#pragma once
// A presort fixture with the price tables loaded and helpers to set up Periodicals and
// zones; sort tables are built by hand.

#include "tallymark/presort/tests/presort_fixture.h"
#include "tallymark/prices/price_tables.h"

namespace tallymark::testing {

struct PricesFixture : PresortFixture {
    PricesFixture() { loadAllPriceTables(s.priceTables); }

    void zone(int prefix, const std::string& z) { s.settings.LocalZoneChart.set(static_cast<size_t>(prefix), z); }
    void zones(int from, int to, const std::string& z) {
        for (int p = from; p <= to; ++p) zone(p, z);
    }
    void inCountyPrices(bool on) { s.settings.PeriodicalSettings.set(4, on ? "t" : "f"); }
    void setRateLevel(int p, const std::string& r) { s.sort.packageRateLevel[static_cast<size_t>(p)] = r; }
    void setEntryOf(int c, const std::string& e) { s.sort.containerEntryLevel[static_cast<size_t>(c)] = e; }
    // A package of one ZIP group with its price level, in container c.
    int package(int zip, int pieces, int c, const std::string& rate, int inCounty = 0, const std::string& level = "5DG",
                const std::string& nonbarcoded = "0") {
        const int p = addPackage(level, std::to_string(zip), pieces, c, nonbarcoded);
        setRateLevel(p, rate);
        addZipGroup(zip, pieces, p, inCounty);
        return p;
    }
};

}  // namespace tallymark::testing
