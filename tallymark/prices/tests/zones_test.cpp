// Zones of destinations and packages.

#include <gtest/gtest.h>

#include "prices_fixture.h"
#include "tallymark/prices/zones.h"

using namespace tallymark;
using namespace tallymark::testing;

// The mailer is at 94000, prefix 940. Each destination prefix reads its zone from the local chart:
// 1 and 2 both give "1-2", while a 0 or an unreadable cell gives no zone.
TEST(ZoneFinder, ChartOverridesAndFacilities) {
    PricesFixture f;
    f.setCode("BAF");
    f.setEntry("94000", "0");
    f.zone(5, "4");
    f.zone(969, "5");
    f.zone(430, "1");
    f.zone(431, "2");
    f.zone(440, "0");
    f.zone(441, "x");
    EXPECT_EQ(zoneFinder(f.s, 501), "4");     // 00501
    EXPECT_EQ(zoneFinder(f.s, -501), "4");    // a co-sacked nonbarcoded key
    EXPECT_EQ(zoneFinder(f.s, 43001), "1-2");
    EXPECT_EQ(zoneFinder(f.s, 43101), "1-2");
    EXPECT_EQ(zoneFinder(f.s, 44001), "");
    EXPECT_EQ(zoneFinder(f.s, 44101), "");
    EXPECT_EQ(zoneFinder(f.s, 96910), "8");   // far Pacific ZIPs from the mainland
    EXPECT_EQ(zoneFinder(f.s, 96940), "5");   // never overridden
    // A mailer prefix of 967 lies in 962 to 969, so 96910 is no longer forced to zone 8 and the
    // chart's 5 stands.
    f.setEntry("96700", "0");
    EXPECT_EQ(zoneFinder(f.s, 96910), "5");   // a mailer out there keeps the chart

    // Periodicals entered at the mailer's SCF or ADC.
    f.setEntry("43215", "1");
    f.chart(ST::scfchrt, 432, 7);
    f.chart(ST::scfchrt, 430, 7);
    EXPECT_EQ(zoneFinder(f.s, 43001), "1-2");  // not Periodicals
    f.setCode("PNAF");
    EXPECT_EQ(zoneFinder(f.s, 43001), "SCF");
    f.setEntry("43215", "2");
    // The ADC chart pairs 432 with 431, and the AADC chart pairs 432 with 430. The results below
    // show PNAF comparing on the first and PAL on the second.
    f.chart(ST::adcpchrt, 432, 3);
    f.chart(ST::adcpchrt, 431, 3);
    f.chart(ST::aadschrt, 432, 9);
    f.chart(ST::aadschrt, 430, 9);
    EXPECT_EQ(zoneFinder(f.s, 43101), "ADC");
    EXPECT_EQ(zoneFinder(f.s, 43001), "1-2");
    f.setCode("PAL");
    EXPECT_EQ(zoneFinder(f.s, 43001), "ADC");
    EXPECT_EQ(zoneFinder(f.s, 43101), "1-2");
    // A mailer whose own chart line is 0 never gets "ADC".
    f.chart(ST::aadschrt, 432, 0);
    f.chart(ST::aadschrt, 430, 0);
    EXPECT_EQ(zoneFinder(f.s, 43001), "1-2");
}

// The text lists each marked zone once, in the order IC, SCF, ADC, 1-2, then 3 to 9. The totals
// keep adding up across calls, since nothing resets them in between.
TEST(Zonepkg, TextCountsAndFilters) {
    PricesFixture f;
    f.setCode("BAF");
    f.zones(100, 199, "5");
    f.zone(200, "3");
    f.zone(300, "2");
    const int c1 = f.addContainer("5DG", "S", 0);
    const int c2 = f.addContainer("3DG", "S", 0);
    f.setEntryOf(c2, "DNDC");
    const int p1 = f.package(10001, 10, c1, "PRESORT", 0, "5DG", "1");
    f.addZipGroup(10002, 5, p1);
    f.addZipGroup(20001, 3, p1);
    const int p2 = f.package(30001, 7, c2, "SB");
    EXPECT_EQ(zonepkg(f.s, p1, "", ""), "3/5");  // zone 5 twice, written once
    const auto& zt = f.s.prices.zoneTotals;
    EXPECT_EQ(zt.zonePieces[5], 15);
    EXPECT_EQ(zt.zoneNonbarcodedPieces[5], 15);
    EXPECT_EQ(zt.zonePieces[3], 3);
    // Package 0 means every ZIP group. The SB filter leaves only p2's 7 pieces, all in zone 2, and
    // zone 1 has no slot of its own.
    EXPECT_EQ(zonepkg(f.s, 0, "SB", ""), "1-2");
    EXPECT_EQ(zt.zonePieces[2], 7);
    EXPECT_EQ(zt.zonePieces[1], 0);
    // The DNDC entry matches only c2, so p2's 7 pieces go into zone 2 a second time. No container
    // is DSCF.
    EXPECT_EQ(zonepkg(f.s, 0, "", "DNDC"), "1-2");
    EXPECT_EQ(zonepkg(f.s, 0, "", "DSCF"), "");
    EXPECT_EQ(zonepkg(f.s, p2, "PRESORT", ""), "");
}

// The 55501 group has no chart zone, so the text comes back empty. The 4 and 2 pieces of the other
// packages still reach zone 4, and the ZIP is recorded.
TEST(Zonepkg, MissingZoneEmptiesTheTextButOthersStillCountAndAreNoted) {
    PricesFixture f;
    f.setCode("BMP");
    f.zone(100, "4");
    const int c = f.addContainer("5DG", "S", 0);
    f.package(10001, 4, c, "PRESORT");
    f.package(55501, 6, c, "PRESORT");
    f.package(10002, 2, c, "PRESORT");
    EXPECT_EQ(zonepkg(f.s, 0, "", ""), "");
    EXPECT_EQ(f.s.prices.zoneTotals.zonePieces[4], 6);
    EXPECT_EQ(f.s.prices.zonelessZips, std::set<int32_t>{55501});
    EXPECT_EQ(zonelessWarning(f.s),
              "The zone chart has no zone for the destination ZIP prefixes 555. Their pieces are not in the pound "
              "postage by zone; check the mailer's ZIP code and the zone chart.");
    // The warning is worked out again from the tables, so it is empty once 555 has a zone, even
    // though zonelessZips still holds 55501.
    f.zone(555, "6");
    EXPECT_EQ(zonelessWarning(f.s), "");
}

// With in-county prices claimed, the mixed package puts its 4 in-county copies in the in-county
// count and the other 6 in zone 4. The all-in-county package adds nothing to zone 4.
TEST(Zonepkg, InCountyCopiesLeaveTheZonesOnlyWhenPricedInCounty) {
    PricesFixture f;
    f.setCode("PNAF");
    f.zone(100, "4");
    const int c = f.addContainer("5DG", "S", 0);
    const int mixed = f.package(10001, 10, c, "5D", 4);
    const int all = f.package(10002, 5, c, "5D", 5);
    f.inCountyPrices(true);
    EXPECT_EQ(zonepkg(f.s, mixed, "", ""), "IC/4");
    EXPECT_EQ(f.s.prices.zoneTotals.zoneInCountyPieces, 4);
    EXPECT_EQ(f.s.prices.zoneTotals.zonePieces[4], 6);
    EXPECT_EQ(zonepkg(f.s, all, "", ""), "IC");
    EXPECT_EQ(f.s.prices.zoneTotals.zonePieces[4], 6);

    // Pieces marked in-county in a mailing that does not price them so stay in their zone.
    f.s.prices.zoneTotals = {};
    f.inCountyPrices(false);
    EXPECT_EQ(zonepkg(f.s, 0, "", ""), "4");
    EXPECT_EQ(f.s.prices.zoneTotals.zonePieces[4], 15);
    EXPECT_EQ(f.s.prices.zoneTotals.zoneInCountyPieces, 0);
    // BNAF is not Periodicals, so the in-county setting is ignored and all 15 pieces stay in zone
    // 4.
    f.setCode("BNAF");
    f.inCountyPrices(true);
    f.s.prices.zoneTotals = {};
    EXPECT_EQ(zonepkg(f.s, 0, "", ""), "4");
    EXPECT_EQ(f.s.prices.zoneTotals.zonePieces[4], 15);
}
