// Extra services of parcel mailings and the nonbarcoded parcel surcharge.

#include <gtest/gtest.h>

#include "prices_fixture.h"
#include "tallymark/prices/extra_services.h"

using namespace tallymark;
using namespace tallymark::testing;

namespace {

struct Extras : PricesFixture {
    ExtrasRows rows;
    explicit Extras(const char* code, int pieces = 100) {
        setCode(code);
        s.settings.ExtrasSettings.padTo(kExtrasLines, "f");
        s.settings.ExtrasSettings.set(11, "");
        s.settings.ExtrasSettings.set(12, "");
        s.settings.MailTypeSettings.set(11, "0");  // barcoded: no IMpb fee
        s.settings.StatementInfo.set(static_cast<size_t>(StatementLine::Payment), "meter");  // amounts to 3 places
        s.counters.pieceCount = pieces + 3;
        s.counters.rejectCount = 3;
    }
    // Marks one extras line "t".
    void choose(int line) { s.settings.ExtrasSettings.set(static_cast<size_t>(line), "t"); }
};

}  // namespace

// The insurance fee is read from rows[2] in every case. The cases fix the step edges: 600.00 costs
// 9.05, 600.01 and 700.00 cost 10.30, and 700.01 costs 11.55. Registered has its edges at
// 1000.00/1000.01 and 2000.00/2000.01.
TEST(ExtraServices, InsuranceAndRegisteredSteps) {
    struct Case { const char* value; const char* fee; };
    const Case insurance[] = {{"50.00", "2.10"}, {"600.00", "9.05"},  {"600.01", "10.30"},
                              {"700.00", "10.30"}, {"700.01", "11.55"}, {"4100.01", "54.05"}};
    for (const auto& c : insurance) {
        Extras f("FMP");
        f.choose(std::stod(c.value) <= 500 ? 2 : 3);  // the insurance whose values these are
        f.s.settings.ExtrasSettings.set(11, c.value);
        statementExtrascalc(f.s, 3, f.rows);
        EXPECT_EQ(f.rows[2].fee, c.fee) << c.value;
    }
    const Case registered[] = {{"0", "11.70"}, {"100.00", "12.50"}, {"1000.00", "16.10"},
                               {"1000.01", "17.65"}, {"2000.00", "17.65"}, {"2000.01", "19.20"}};
    for (const auto& c : registered) {
        Extras f("FMP");
        f.choose(6);
        f.s.settings.ExtrasSettings.set(12, c.value);
        statementExtrascalc(f.s, 3, f.rows);
        EXPECT_EQ(f.rows[6].fee, c.fee) << c.value;
    }
}

TEST(ExtraServices, RestrictedDeliveryFoldsSignatureAndIsListedOnce) {
    Extras f("FMP");
    f.choose(4);
    f.choose(7);
    // Signature 2.35 + restricted 4.95 = 7.30 a piece; the signature row stays but counts once.
    const double total = frontPageExtrascalc(f.s, false, f.rows).toDouble();
    EXPECT_EQ(f.rows[4].amount, "235.000");
    EXPECT_EQ(f.rows[7].fee, "7.30");
    EXPECT_EQ(f.rows[7].amount, "730.000");
    EXPECT_EQ(f.rows[7].name, "Signature Conf. Restricted");
    EXPECT_DOUBLE_EQ(total, 730.0);
    EXPECT_EQ(extrasPrintOrder(f.rows), (std::vector<int>{7}));

    // Insurance, certified and restricted: the combined row once, after insurance.
    Extras g("FMP");
    g.choose(2);
    g.s.settings.ExtrasSettings.set(11, "80");
    g.choose(5);
    g.choose(7);
    frontPageExtrascalc(g.s, false, g.rows);
    EXPECT_EQ(g.rows[7].name, "Insurance Restricted Delivery");
    EXPECT_EQ(extrasPrintOrder(g.rows), (std::vector<int>{2, 7}));

    Extras h("FMP");
    h.choose(5);
    h.choose(6);
    h.s.settings.ExtrasSettings.set(12, "50");
    h.choose(7);
    frontPageExtrascalc(h.s, false, h.rows);
    EXPECT_EQ(h.rows[7].name, "Registered Restricted Delivery");
    EXPECT_EQ(extrasPrintOrder(h.rows), (std::vector<int>{7, 6}));
}

// For BMP the statement prices the signature line, but the front page leaves its amount empty.
TEST(ExtraServices, ClassesRetailAndRounding) {
    Extras bpm("BMP");
    bpm.choose(4);
    statementExtrascalc(bpm.s, 3, bpm.rows);
    EXPECT_EQ(bpm.rows[4].amount, "235.000");
    frontPageExtrascalc(bpm.s, false, bpm.rows);
    EXPECT_EQ(bpm.rows[4].amount, "");

    Extras std("SMKP");
    std.choose(1);
    std.choose(9);
    EXPECT_DOUBLE_EQ(frontPageExtrascalc(std.s, false, std.rows).toDouble(), 35.0);
    EXPECT_EQ(std.rows[9].amount, "");
    EXPECT_DOUBLE_EQ(frontPageExtrascalc(std.s, true, std.rows).toDouble(), 0.0);
    EXPECT_EQ(extrasPrintOrder(std.rows), (std::vector<int>{1}));

    Extras lw("LMP");
    lw.s.settings.MailTypeSettings.set(11, "1");  // not barcoded: the IMpb fee
    lw.choose(4);
    EXPECT_DOUBLE_EQ(frontPageExtrascalc(lw.s, false, lw.rows).toDouble(), 235.0 + 20.0);
    EXPECT_EQ(lw.rows[11].fee, ".20");
    EXPECT_DOUBLE_EQ(frontPageExtrascalc(lw.s, true, lw.rows).toDouble(), 300.0);
    lw.s.settings.MailTypeSettings.set(11, "0");
    frontPageExtrascalc(lw.s, false, lw.rows);
    EXPECT_EQ(lw.rows[11].amount, "");

    // With no line chosen, both the total and the print order are empty.
    Extras none("FIP");
    EXPECT_DOUBLE_EQ(statementExtrascalc(none.s, 4, none.rows).toDouble(), 0.0);
    EXPECT_TRUE(extrasPrintOrder(none.rows).empty());
}

// With the fixture's own setting 11, only the SCF and NDC containers count, 30 + 40 = 70. The 5DG
// and 5DGS pieces do not. Setting 11 to "0" makes the count 0.
TEST(Surchargepc, NonbarcodedPiecesOutsideFiveDigitContainers) {
    PricesFixture f;
    f.setCode("SIP");
    f.addContainer("5DG", "S", 10);
    f.addContainer("5DGS", "S", 20);
    f.addContainer("SCF", "S", 30);
    f.addContainer("NDC", "S", 40);
    EXPECT_EQ(surchargepc(f.s), 70);
    f.s.settings.MailTypeSettings.set(11, "0");
    EXPECT_EQ(surchargepc(f.s), 0);
}
