#pragma once
// A presort fixture with the price tables loaded and helpers to set up Periodicals and
// zones; sort tables are built by hand.

#include "tallymark/listio/file_reader.h"
#include "tallymark/presort/presort_driver.h"
#include "tallymark/presort/tests/presort_fixture.h"
#include "tallymark/prices/price_tables.h"
#include "tallymark/presort/zone_chart.h"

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
    // The sample list that comes with the program, sorted for a code against the bundled
    // second-edition tables by a Columbus, Ohio mailer at its own post office; no weight
    // entered when ounces is null.
    void sortSample(const std::string& code, const char* ounces, const char* category) {
        s.folders.ResourcesFolder = std::string(TM_SOURCE_DIR) + "/resources/";
        s.folders.TableFolder = s.folders.ResourcesFolder + "secondtables/";
        s.folders.DocumentsFolder = root;
        clock.set(QDateTime(QDate(2016, 7, 15), QTime(10, 0)));
        s.sortingTables.load(s.folders.TableFolder);
        setCode(code);
        s.settings.MailTypeSettings.set(2, category);
        if (ounces) setWeight(ounces);
        setEntry("43215", "0");
        installLocalZoneChart(s);
        s.pieces.reset(true);
        // A copy of its own: a run holds the list it reads, and other tests read the sample too.
        const std::string list = root + "Tallymark Sample.txt";
        std::filesystem::copy_file(s.folders.ResourcesFolder + "Tallymark Sample.txt", list,
                                   std::filesystem::copy_options::overwrite_existing);
        s.arguments = {list, "NOWARN"};
        fileReader(s, "sort");
        EXPECT_TRUE(SortSequence(s)) << (ui.messages.empty() ? "" : ui.messages.back().text);
    }

    // A Periodicals mailing worked out by hand: 20 copies to zone 4 in a 5-digit sack, 10 to
    // zone 9 in a 3-digit sack, 3.3 oz nonbarcoded flats, no in-county prices claimed.
    void twoPeriodicalSacks(const char* category, const char* adPercent) {
        setCode("PNAF");
        setWeight("3.3");
        s.settings.MailTypeSettings.set(2, category);
        s.settings.PeriodicalSettings.set(2, adPercent);
        s.settings.PeriodicalSettings.set(4, "f");
        zone(100, "4");
        zone(200, "9");
        const int five = addContainer("5DG", "S", 20);
        const int three = addContainer("3DG", "S", 10);
        package(10001, 20, five, "5D", 0, "5DG", "1");
        package(20001, 10, three, "3D", 0, "3DG", "1");
        s.counters.pieceCount = 30;
    }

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
