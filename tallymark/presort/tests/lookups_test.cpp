// Tests of the level lookups: entry levels, scheme finders, FSS facilities and city labels.
#include "tallymark/presort/lookups.h"

#include <gtest/gtest.h>

#include "presort_fixture.h"

using namespace tallymark;
using namespace tallymark::testing;

// Every test here reads the level at which a destination is entered, starting from a mailer at
// 43215. In the charts, prefixes 430-433 share the mailer's SCF 5, ADC 2 and AADC 4. The
// periodical ADC chart stretches that ADC to 435. Prefix 440 lies in another SCF, so it is the
// outside case throughout.
struct EntryDisc : ::testing::Test, PresortFixture {
    EntryDisc() {
        setEntry("43215", "0");
        // Mailer's SCF 5 covers 430-433; ADC 2 the same prefixes.
        chartRange(ST::scfchrt, 430, 433, 5);
        chartRange(ST::adcschrt, 430, 433, 2);
        chartRange(ST::aadschrt, 430, 433, 4);
        chartRange(ST::adcpchrt, 430, 435, 9);
        chart(ST::scfchrt, 440, 6);
    }
};

// With entry "0", a destination expects DDU when it is the mailer's own ZIP or shares the mailer's
// scheme line; a 3-digit package gets None even under the mailer's prefix.
TEST_F(EntryDisc, PeriodicalsDestinationDeliveryUnit) {
    setCode("PAF");
    schemeLine(ST::fsssch, "43215", "COLUMBUS OH 43215");
    schemeLine(ST::fsssch, "43216", "Columbus OH 43215");
    schemeLine(ST::fsssch, "43217", "OTHER OH 43217");
    EXPECT_EQ(entryDisc(s, "5DG", "43215"), "DDU");   // the mailer's own ZIP
    EXPECT_EQ(entryDisc(s, "FSS", "43216"), "DDU");   // same FSS scheme
    EXPECT_EQ(entryDisc(s, "5DGS", "43217"), "None");
    EXPECT_EQ(entryDisc(s, "3DG", "432"), "None");
}

// No FSS scheme lines exist for PNAF, so the 5-digit flats scheme table decides: 43220 shares the
// mailer's line, while 43221 has no line at all.
TEST_F(EntryDisc, PeriodicalsFiveDigitSchemeWhenNoFssScheme) {
    setCode("PNAF");
    schemeLine(ST::schemeL007, "43215", "COLUMBUS OH 43201");
    schemeLine(ST::schemeL007, "43220", "COLUMBUS OH 43201");
    EXPECT_EQ(entryDisc(s, "5DG", "43220"), "DDU");
    EXPECT_EQ(entryDisc(s, "5DG", "43221"), "None");
}

// Entry "2": 434 and 435 share periodical ADC 9 with the mailer's 432, so both get DADC. Entry "1"
// then gives DSCF only to a 3-digit package inside SCF 5.
TEST_F(EntryDisc, PeriodicalsAdcAndScfEntry) {
    setCode("PAF");
    setEntry("43215", "2");
    EXPECT_EQ(entryDisc(s, "3DG", "434"), "DADC");
    EXPECT_EQ(entryDisc(s, "ADC", "435"), "DADC");
    EXPECT_EQ(entryDisc(s, "OMX", "434"), "None");
    EXPECT_EQ(entryDisc(s, "3DG", "440"), "None");
    // The same 434 under PAL expects None, so this ADC entry depends on the code and not only on
    // the charts.
    setCode("PAL");
    EXPECT_EQ(entryDisc(s, "3DG", "434"), "None");
    setCode("PAF");
    setEntry("43215", "1");
    EXPECT_EQ(entryDisc(s, "3DG", "433"), "DSCF");
    EXPECT_EQ(entryDisc(s, "ADC", "433"), "None");
    EXPECT_EQ(entryDisc(s, "3DG", "440"), "None");
}

// For SNAF at entry "1", an ADC or AADC package gets DSCF only while every prefix of its area lies
// inside the mailer's SCF.
TEST_F(EntryDisc, StandardScfEntryNeedsTheWholeAdcInTheScf) {
    setCode("SNAF");
    setEntry("43215", "1");
    EXPECT_EQ(entryDisc(s, "3DG", "431"), "DSCF");
    EXPECT_EQ(entryDisc(s, "ADC", "430"), "DSCF");
    EXPECT_EQ(entryDisc(s, "AADC", "430"), "DSCF");
    // Prefix 440 joins ADC 2 but not AADC 4, so only the ADC answer turns to None.
    chart(ST::adcschrt, 440, 2);  // the ADC reaches beyond the mailer's SCF
    EXPECT_EQ(entryDisc(s, "ADC", "430"), "None");
    EXPECT_EQ(entryDisc(s, "AADC", "430"), "DSCF");
    EXPECT_EQ(entryDisc(s, "3DG", "431"), "DSCF");
    EXPECT_EQ(entryDisc(s, "MADC", ""), "None");
}

// ASF 3 serves 430-439. A mixed NDC package whose container is still nextContainer gets DNDC only
// while all its ZIP groups lie inside that ASF.
TEST_F(EntryDisc, NdcEntryServedByAnAsf) {
    setCode("SIP");
    setEntry("43215", "2");
    chartRange(ST::asfchrt, 430, 439, 3);
    EXPECT_EQ(entryDisc(s, "5DG", "43601"), "DNDC");
    EXPECT_EQ(entryDisc(s, "5DG", "44001"), "None");

    // A mixed NDC sack in the making: its packages carry nextContainer.
    addPieces(43601, 2);
    addPieces(44001, 1);
    const int p = addPackage("MNDC", "", 3, s.presort.nextContainer);
    addZipGroup(43601, 2, p);
    EXPECT_EQ(entryDisc(s, "MNDC", ""), "DNDC");
    addZipGroup(44001, 1, p);  // one ZIP outside the ASF
    EXPECT_EQ(entryDisc(s, "MNDC", ""), "None");

    setCode("SAF");  // flats of an ASF-served mailer get no mixed DNDC
    // This detaches the 44001 group (the second one added) from the package, so the None below
    // comes from the SAF code alone and not from the outside ZIP.
    s.sort.zipGroupPackage[2] = 0;
    EXPECT_EQ(entryDisc(s, "MADC", ""), "None");
}

// Prefix 445 is inside NDC 7, but its ASF line makes the NDC answer None.
TEST_F(EntryDisc, NdcEntryServedByAnNdc) {
    setCode("BMP");
    setEntry("43215", "2");
    chartRange(ST::ndcchrt, 430, 449, 7);
    chart(ST::asfchrt, 445, 1);
    EXPECT_EQ(entryDisc(s, "NDC", "440"), "DNDC");
    EXPECT_EQ(entryDisc(s, "NDC", "445"), "None");  // inside the NDC but served by an ASF
    EXPECT_EQ(entryDisc(s, "NDC", "450"), "None");
}

// First-Class at entry "1" and Standard at entry "0" both expect None for a 3-digit package inside
// the mailer's own SCF.
TEST_F(EntryDisc, FirstClassAndLocalEntryGetNone) {
    setCode("FAF");
    setEntry("43215", "1");
    EXPECT_EQ(entryDisc(s, "3DG", "431"), "None");
    setCode("SAF");
    setEntry("43215", "0");
    EXPECT_EQ(entryDisc(s, "3DG", "431"), "None");
}

// The code picks the scheme table: SAL reads schemeCS, LMP schemeL606, SCOF schemeL007. A leading
// "-" is ignored and "601" finds "00601". The result is the five-digit key, a space and the line
// upper-cased; an unknown key gives "".
TEST(SchemeFinders, FileByCodeNegativeKeyUpperCase) {
    PresortFixture f;
    f.schemeLine(ST::schemeCS, "00601", "adjuntas pr 00601");
    f.schemeLine(ST::schemeL606, "00601", "PARCEL PR 00602");
    f.schemeLine(ST::schemeL007, "00601", "FLATS PR 00603");
    f.schemeLine(ST::fsssch, "12345", "fss ny 12340");
    f.setCode("SAL");
    EXPECT_EQ(fiveSchemeFinder(f.s, "601"), "00601 ADJUNTAS PR 00601");
    EXPECT_EQ(fiveSchemeFinder(f.s, "-601"), "00601 ADJUNTAS PR 00601");
    f.setCode("LMP");
    EXPECT_EQ(fiveSchemeFinder(f.s, "601"), "00601 PARCEL PR 00602");
    f.setCode("SCOF");
    EXPECT_EQ(fiveSchemeFinder(f.s, "-601"), "00601 FLATS PR 00603");
    EXPECT_EQ(fiveSchemeFinder(f.s, "602"), "");
    EXPECT_EQ(FSSSchemeFinder(f.s, "-12345"), "12345 FSS NY 12340");
}

// A key found in fssfac returns its line directly. Otherwise, packages whose destination is the
// key are searched: packages 1 and 2 both go to 12350, and package 1 holds 12301 and 12302,
// package 2 holds 12399.
TEST(FssFacility, DirectOrThroughTheFirstGroupOfABundle) {
    PresortFixture f;
    f.setCode("SAF");
    f.schemeLine(ST::fssfac, "12301", "FACILITY ONE NY 123");
    f.schemeLine(ST::fssfac, "12399", "FACILITY TWO NY 124");
    EXPECT_EQ(FSSFacilityFinder(f.s, "12301"), "FACILITY ONE NY 123");
    // A scheme key that is no facility ZIP: the first ZIP group of its first bundle decides.
    f.addPackage("FSS", "12350", 4, 0);
    f.addPackage("FSS", "12350", 4, 0);
    f.addZipGroup(12399, 2, 2);
    f.addZipGroup(12301, 2, 1);
    f.addZipGroup(12302, 2, 1);
    // Each call compares the scanning lookup with the PackageZipIndex lookup. The index is rebuilt
    // on every call because the destinations change between calls.
    auto both = [&](const char* key) {
        const PackageZipIndex index(f.s);
        const std::string scanned = FSSFacilityFinder(f.s, key);
        EXPECT_EQ(FSSFacilityFinder(f.s, key, &index), scanned) << key;
        return scanned;
    };
    // Package 1 comes first; its lowest row is 12301.
    EXPECT_EQ(both("12350"), "FACILITY ONE NY 123");
    // Package 1 no longer matches the key, so package 2 and its 12399 decide.
    f.s.sort.packageDestination[1] = "OTHER";
    EXPECT_EQ(both("12350"), "FACILITY TWO NY 124");
    f.s.sort.packageDestination[1] = "-12350";  // a nonbarcoded bundle of the scheme
    EXPECT_EQ(both("12350"), "FACILITY ONE NY 123");
    EXPECT_EQ(both("99999"), "");
}

// A rejected record is passed over even when it comes first. A nonbarcoded -12345 counts for 12345
// and is returned upper-cased, and non-numeric or unknown keys give "".
TEST(CityLabels, FirstAcceptedRecordOfTheZip) {
    PresortFixture f;
    f.addReject(6, 12345, "REJECTED XX");
    f.addPiece(-12345, "co-sacked ny");
    f.addPiece(12345, "second ny");
    f.addReject(2, 54321);
    const PieceZipIndex index(f.s);
    // The null pointer runs the scanning path and the built index runs the indexed path; both must
    // agree.
    for (const PieceZipIndex* ix : {static_cast<const PieceZipIndex*>(nullptr), &index}) {
        EXPECT_EQ(cityLabels(f.s, "12345", ix), "CO-SACKED NY");
        EXPECT_EQ(cityLabels(f.s, "54321", ix), "");  // only a rejected record has it
        EXPECT_EQ(cityLabels(f.s, "00601", ix), "");
        EXPECT_EQ(cityLabels(f.s, "abc", ix), "");
    }
}
