// The pages of the price dialogs and the menu runs that show them.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

#include "prices_fixture.h"
#include "tallymark/prices/price_dialogs.h"
#include "tallymark/prices/price_pages.h"

using namespace tallymark;
using namespace tallymark::testing;

namespace {

// Loads every price table into a fresh PriceTables, which is returned by value.
PriceTables loaded() {
    PriceTables t;
    loadAllPriceTables(t);
    return t;
}

// Caption rows are skipped, and an empty optional marks a cell without an input field, so the
// result holds only the texts shown in input boxes, followed by the texts of the page's extra
// fields.
std::vector<std::string> fieldsOf(const PricePage& p) {
    std::vector<std::string> out;
    for (const auto& r : p.rows)
        if (!r.captions)
            for (const auto& f : r.fields)
                if (f) out.push_back(*f);
    for (const auto& e : p.extras) out.push_back(e.second);
    return out;
}

}  // namespace

TEST(PricePages, RunsTitlesAndButtons) {
    const PriceTables t = loaded();
    // Each case gives a run, its page count, the dialog names of its first and last pages, and the
    // title of its last page.
    struct Case { PriceRun run; size_t pages; const char* first; const char* last; const char* lastTitle; };
    const Case cases[] = {
        {PriceRun::Standard, 8, "TrateDlog1", "TrateDlog4", "Standard Nonprofit Flats FSS Piece/Pound Prices"},
        {PriceRun::FirstClass, 6, "TrateDlogf", "TrateDlogf", "First Class Mail Package Services Prices"},
        {PriceRun::Periodical, 4, "TrateDlogP1", "TrateDlogP4", "Periodical Container Prices"},
        {PriceRun::BoundPrintedMatter, 2, "TrateDlogb", "TrateDlogb", "Bound Printed Matter Parcels Prices"},
        {PriceRun::Lightweight, 3, "TrateDlogltw", "TrateDlogltw", "Parcel Select Lightweight"},
        {PriceRun::ExtraServices, 1, "TrateDlogServices", "TrateDlogServices", "Extra Parcel Services Prices"},
    };
    for (const auto& c : cases) {
        const auto pages = priceRunPages(t, c.run);
        ASSERT_EQ(pages.size(), c.pages);
        EXPECT_EQ(pages.front().dialogName, c.first);
        EXPECT_EQ(pages.back().dialogName, c.last);
        EXPECT_EQ(pages.back().groupTitle, c.lastTitle);
        // Every page except the last reads "Next" and the last reads "Finish", also in a run of
        // one page.
        for (size_t i = 0; i < pages.size(); ++i)
            EXPECT_EQ(pages[i].okText, i + 1 == pages.size() ? "Finish" : "Next") << c.first << " page " << i + 1;
    }
    EXPECT_EQ(priceRunPages(t, PriceRun::Standard)[0].groupTitle, "Standard Commercial Letter-Size Per Piece Prices");
    EXPECT_EQ(priceRunPages(t, PriceRun::Standard)[4].groupTitle, "Standard Nonprofit Letter-Size Per Piece Prices");
}

TEST(PricePages, FieldsStandOnlyAtLoadedCells) {
    const PriceTables t = loaded();
    int total = 0;
    // Walks the six PriceRun values by their numbers 0 to 5.
    for (int run = 0; run < 6; ++run)
        for (const auto& p : priceRunPages(t, static_cast<PriceRun>(run)))
            for (const auto& f : fieldsOf(p)) {
                // A field is never blank and never "0": cells that are empty or hold "0" get no
                // input box.
                EXPECT_FALSE(f.empty()) << p.dialogName;
                EXPECT_NE(f, "0") << p.dialogName;
                ++total;
            }
    // Standard 104 + 110 (no nonprofit marketing parcel prices), First-Class 103 (one
    // field for the eight parcel prices up to 8 oz), Periodicals 90, Bound Printed
    // Matter 34 (no "0" cells), Lightweight 113, extra services 20.
    EXPECT_EQ(total, 574);

    const auto standard = priceRunPages(t, PriceRun::Standard);
    // Commercial pages lack the nonprofit-only parcel rows; "Mach Parcls" has no 3D/SC field.
    auto hasRow = [](const PricePage& p, const std::string& label) {
        for (const auto& r : p.rows)
            if (r.label == label) return true;
        return false;
    };
    EXPECT_FALSE(hasRow(standard[2], "Mach Parcls"));
    EXPECT_TRUE(hasRow(standard[6], "Mach Parcls"));
    for (const auto& r : standard[6].rows)
        if (r.label == "Mach Parcls") EXPECT_FALSE(r.fields[2].has_value());
    EXPECT_EQ(fieldsOf(standard[1]).size(), 28u + 7u);       // flats and marketing parcels
    EXPECT_EQ(fieldsOf(standard[5]).size(), 28u + 0u + 7u);  // nonprofit: no marketing parcel prices, irregular ones
    const auto fc = priceRunPages(t, PriceRun::FirstClass);
    EXPECT_EQ(fc[4].rows[0].label, "8 oz.");
    EXPECT_EQ(*fc[4].rows[0].fields[0], "2.60");
    const auto ltw = priceRunPages(t, PriceRun::Lightweight);
    EXPECT_EQ(*ltw[0].rows[0].fields[0], "1.57");  // 5-digit at DSCF first
    EXPECT_EQ(*ltw[0].rows[0].fields[6], "3.20");  // mixed NDC last
    EXPECT_EQ(ltw[2].extras[0].second, ".20");
}

TEST(PriceDialogs, CancelEndsTheRunAndHelpStaysOpen) {
    PricesFixture f;
    f.s.folders.HelpFolder = "/help/";
    int shown = 0;
    for (int i = 0; i < 3; ++i)
        f.ui.onModal(i == 0 ? "TrateDlog1" : i == 1 ? "TrateDlog2" : "TrateDlog3",
                     [&, i](common::platform::ModalDialog& d) {
                         ++shown;
                         auto& dlg = dynamic_cast<TrateDlog&>(d);
                         if (i == 0) {
                             EXPECT_EQ(dlg.fields.front()->text(), ".307");
                             EXPECT_EQ(dlg.OKBtn->text(), "Next");
                             // Clicking Help opens the help page but does not close the dialog, so
                             // this handler still returns OK and the run goes on to the second
                             // page.
                             dlg.HelpBtn->click();
                         }
                         return i == 2 ? common::platform::mrCancel : common::platform::mrOk;
                     });
    showPriceRun(f.s, PriceRun::Standard);
    // Of the eight Standard pages only three appear, because Cancel on the third ends the run.
    EXPECT_EQ(shown, 3);
    EXPECT_EQ(f.ui.modalShown.size(), 3u);
    // The help address is the help folder followed by "ratecharts.html".
    EXPECT_EQ(f.ui.openedUrls, std::vector<std::string>{"/help/ratecharts.html"});
    // Fails if any handler registered with onModal was never called.
    EXPECT_TRUE(f.ui.allUsed());
}
