// Tests of the extra services rules by parcel class, their combinations and value checks.
#include <gtest/gtest.h>

#include "setup_fixture.h"

using namespace tallymark;
using namespace common::platform;
using tallymark::testing::SetupFixture;

namespace {

struct Extras : SetupFixture {
    ExtrasModel m{state};
    explicit Extras(const std::string& cls, const std::string& size, const std::string& stored = "ffffffffff") {
        state.settings.MailTypeSettings.set(1, cls);
        state.settings.MailTypeSettings.set(3, size);
        for (std::size_t i = 0; i < 10; ++i) state.settings.ExtrasSettings.set(i + 1, std::string(1, stored[i]));
        shown(m);
    }
    // The ten boxes as "t"/"f" in line order, and which are enabled as "1"/"0".
    std::string checks() {
        std::string s;
        for (Control* c : m.boxes()) s += c->checked ? 't' : 'f';
        return s;
    }
    std::string enabled() {
        std::string s;
        for (Control* c : m.boxes()) s += c->enabled ? '1' : '0';
        return s;
    }
};

}  // namespace

// Box order: uspstrack inslow inshigh sigconf Certified registered restricted rtnrcptmdse rtnrcpt rtnrcptelect

TEST(ExtraServices, ParcelClass) {
    using C = MailClass;
    using Z = SizeCategory;
    EXPECT_EQ(parcelClassOf(C::Standard, Z::MarketingParcels), "SM");
    EXPECT_EQ(parcelClassOf(C::Standard, Z::OtherParcels), "SN");
    EXPECT_EQ(parcelClassOf(C::FirstClass, Z::OtherParcels), "FC");
    EXPECT_EQ(parcelClassOf(C::BoundPrintedMatter, Z::OtherParcels), "BP");
    EXPECT_EQ(parcelClassOf(C::Lightweight, Z::OtherParcels), "LW");
    for (auto [c, s] : {std::pair{C::FirstClass, Z::MarketingParcels}, {C::Periodicals, Z::OtherParcels},
                        {C::Standard, Z::Flats}, {C::Lightweight, Z::MarketingParcels}})
        EXPECT_EQ(parcelClassOf(c, s), "");
}

TEST(ExtraServices, ClassRulesOnShowing) {
    struct Case {
        const char *cls, *size, *stored, *checks, *enabled;
        bool bulkLabel;
    };
    const Case cases[] = {
        // First-Class with nothing: tracking; nothing that needs another service.
        {"1", "4", "ffffffffff", "tfffffffff", "1111110000", false},
        // First-Class with Certified stored: it wins over insurance and signature.
        {"1", "4", "fttttfffff", "ffffteffff", "", false},
        // Standard marketing parcels: only tracking.
        {"0", "3", "tttttttttt", "tfffffffff", "1000000000", false},
        // Standard nonprofit parcels: four boxes always off, the bulk label shows.
        {"0", "4", "ftffffffff", "ftffffffff", "1110000100", true},
        // Bound Printed Matter with Return Receipt for Merchandise.
        {"3", "4", "ffffffftff", "ffffffftff", "1111000100", false},
        // Lightweight with signature.
        {"4", "4", "fffteffff", "ffftffffff", "1111001000", true},
        // Not a parcel mailing: nothing changes.
        {"0", "0", "tttttttttt", "tttttttttt", "1111111111", false},
    };
    for (const auto& c : cases) {
        std::string stored = c.stored;
        std::string expect = c.checks;
        // "e" marks what the Certified case keeps: the enabled return receipts stay unchecked.
        for (auto& ch : stored) ch = ch == 'e' ? 'f' : ch;
        for (auto& ch : expect) ch = ch == 'e' ? 'f' : ch;
        stored.resize(10, 'f');
        Extras f(c.cls, c.size, stored);
        EXPECT_EQ(f.checks(), expect) << c.cls << c.size << " " << c.stored;
        if (*c.enabled) {
            EXPECT_EQ(f.enabled(), c.enabled) << c.cls << c.size << " " << c.stored;
        }
        EXPECT_EQ(f.m.bulkinslabel.visible, c.bulkLabel) << c.cls << c.size;
        EXPECT_TRUE(f.ui.messages.empty());
    }
}

TEST(ExtraServices, FirstClassTrackingCannotBeTurnedOffAlone) {
    Extras f("1", "4");
    f.m.toggle(f.m.uspstrack, false);
    EXPECT_TRUE(f.m.uspstrack.checked);
    EXPECT_EQ(f.ui.texts(), std::vector<std::string>{
                                "Sorry, all First Class parcels must have at least one of the following: USPS "
                                "Tracking, Insurance, Certified, Registered or Signature Confirmation. You need to "
                                "select another option before you can turn USPS Tracking off."});
}

TEST(ExtraServices, FirstClassCertifiedAndBack) {
    Extras f("1", "4", "tttfffffff");
    f.m.toggle(f.m.Certified, true);
    EXPECT_EQ(f.checks(), "fffftfffff");
    EXPECT_TRUE(f.m.rtnrcptelect.enabled && f.m.rtnrcpt.enabled && f.m.restricted.enabled);
    f.m.toggle(f.m.Certified, false);
    EXPECT_EQ(f.checks(), "tfffffffff");
    EXPECT_FALSE(f.m.rtnrcptelect.enabled || f.m.rtnrcpt.enabled || f.m.restricted.enabled);
    EXPECT_TRUE(f.ui.messages.empty());
}

TEST(ExtraServices, BoundPrintedMatterMerchandiseReceipt) {
    Extras f("3", "4");
    EXPECT_EQ(f.checks(), "tfffffffff");
    f.m.toggle(f.m.rtnrcptmdse, true);
    EXPECT_EQ(f.checks(), "ffffffftff");
    f.m.toggle(f.m.rtnrcptmdse, false);
    EXPECT_EQ(f.checks(), "tfffffffff");
    // With the lower insurance, tracking stays off.
    f.m.toggle(f.m.inslow, true);
    f.m.toggle(f.m.rtnrcptmdse, true);
    f.m.toggle(f.m.rtnrcptmdse, false);
    EXPECT_EQ(f.checks(), "ftffffffff");
}

TEST(ExtraServices, NonprofitTrackingClearsFreely) {
    Extras f("0", "4", "tfffffffff");
    f.m.toggle(f.m.uspstrack, false);
    EXPECT_FALSE(f.m.uspstrack.checked);
    EXPECT_TRUE(f.ui.messages.empty());
}

TEST(ExtraServices, ValueChecks) {
    struct Case {
        bool low, high, registered;
        std::string insured, reg;
        bool ok;
    };
    const Case cases[] = {
        {true, false, false, "500", "", true},      {true, false, false, "500.01", "", false},
        {true, false, false, "0.01", "", true},     {true, false, false, "0", "", false},
        {true, false, false, "", "", false},        {true, false, false, "1.2.3", "", false},
        {false, true, false, "500", "", false},     {false, true, false, "500.01", "", true},
        {false, true, false, "5000", "", true},     {false, true, false, "5000.01", "", false},
        {false, false, true, "", "0", true},        {false, false, true, "", "10000", false},
        {false, false, true, "", "", false},        {false, false, true, "", "9999.99", true},
        // Not checked, as its service is not chosen: a pasted text no amount could be
        // keeps the stored line, which the next start reads.
        {false, false, false, "junk", "junk", true}, {false, false, false, "12.5", "", true},
    };
    for (const auto& c : cases) {
        Extras f("2", "4");  // no parcel class: any combination
        f.m.inslow.checked = c.low;
        f.m.inshigh.checked = c.high;
        f.m.registered.checked = c.registered;
        f.m.InsuredVal.text = c.insured;
        f.m.RegisteredVal.text = c.reg;
        const int r = f.m.press(mrOk);
        EXPECT_EQ(r, c.ok ? mrOk : mrNone) << c.insured << "/" << c.reg;
        EXPECT_EQ(f.ui.messages.size(), c.ok ? 0u : 1u) << c.insured << "/" << c.reg;
        if (c.ok) {
            EXPECT_EQ(f.saved("extras.dat").get(11), c.insured == "junk" ? "" : c.insured);
            f.expectSavedFilesLoad();
        }
    }
}

TEST(ExtraServices, ReapplyForMarketingParcelsRewritesTheBoxesOnly) {
    SetupFixture f;
    auto& e = f.state.settings.ExtrasSettings;
    for (std::size_t i = 1; i <= 10; ++i) e.set(i, "t");
    e.set(11, "25");
    e.set(12, "40");
    f.state.settings.MailTypeSettings.set(1, "0");
    f.state.settings.MailTypeSettings.set(3, "3");
    ExtrasModel m(f.state);
    m.reapplyAndSave();
    const auto s = f.saved("extras.dat");
    EXPECT_EQ(s.get(1), "t");
    for (std::size_t i = 2; i <= 10; ++i) EXPECT_EQ(s.get(i), "f") << i;
    EXPECT_EQ(s.get(11), "25");  // the values stay as they were
    EXPECT_EQ(s.get(12), "40");
    EXPECT_TRUE(f.ui.modalShown.empty());
}
