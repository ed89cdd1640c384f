/*
 * Fills a State directly with a finished sort, so that pricing and reports can run without
 * presorting. fill loads the price tables and sets the mail-type, mailer, periodical and zone
 * settings. It then resets the sort and appends one container per 3-digit prefix and one package
 * and ZIP group per ZIP. Finally it sets the presort counters to one past the last rows.
 */
#pragma once
// A 100,000-piece sort over 30,000 ZIP codes made in code for the price and report
// benchmarks: one package per ZIP, one container per 3-digit prefix, every level and
// entry used, a tenth of the Periodicals copies in-county.

#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "tallymark/presort/tests/code_settings.h"
#include "tallymark/prices/price_tables.h"
#include "tallymark/state.h"

namespace bench {

using tallymark::State;

inline constexpr int kPieces = 100'000;
inline constexpr int kZips = 30'000;

// The mail-type code and the rates its packages take in turn.
struct Mailing {
    const char* code;
    std::vector<const char*> rates;
};

// Each code picks its settings from kCodeSettings. Packages cycle through the code's rates, so
// SNAF's 30,000 packages take each of its five rates 6,000 times.
inline const Mailing kMailings[] = {
    {"SNAF", {"5D", "3D", "AD", "MD", "SD"}}, {"FAL", {"5B", "3B", "AB", "MB"}},
    {"PNAF", {"5D", "3D", "AD", "MD", "SD"}}, {"BAF", {"PRESORT", "SB"}},
    {"LMP", {"5D", "SCF", "NDC", "MNDC"}},
};

inline const tallymark::testing::CodeSettings& settingsOf(const std::string& code) {
    for (const auto& c : tallymark::testing::kCodeSettings)
        if (code == c.code) return c;
    // An unknown code aborts the benchmark rather than pricing with no settings.
    std::abort();
}

inline void fill(State& s, const Mailing& m) {
    tallymark::loadAllPriceTables(s.priceTables);
    const tallymark::testing::CodeSettings& c = settingsOf(m.code);
    auto& mt = s.settings.MailTypeSettings;
    mt = common::LineList({"", c.cls, "0", c.size, "1", "4", "", "", "", "", c.machinable, c.barcoding, "0"});
    s.settings.MailerSettings = common::LineList({"", "COLUMBUS", "OH", "43215", "0", "", "", ""});
    s.settings.PeriodicalSettings.padTo(13);
    s.settings.PeriodicalSettings.set(2, "40");
    s.settings.PeriodicalSettings.set(4, "t");
    s.settings.StatementInfo.padTo(58);
    s.settings.LocalZoneChart.padTo(1001);
    std::mt19937 rng(7);
    // Seed 7 gives every prefix from 1 to 999 the same zone, from 1 to 8, on every run.
    for (int p = 1; p <= 999; ++p) s.settings.LocalZoneChart.set(static_cast<size_t>(p), std::to_string(1 + rng() % 8));
    for (auto& l : s.sortingTables.lists) l.padTo(1000, "0");
    s.presort.mailType = tallymark::mailTypeOf(m.code);

    auto& t = s.sort;
    t.reset();
    static const char* entries[] = {"None", "DNDC", "DSCF"};
    int container = 0, lastPrefix = -1;
    for (int i = 0; i < kZips; ++i) {
        // The ZIPs run 10000, 10002 up to 69998. That gives 50 ZIPs to each prefix and 600
        // containers.
        const int zip = 10000 + i * 2;
        if (zip / 100 != lastPrefix) {
            lastPrefix = zip / 100;
            // For codes starting with L, every third prefix gets entry None. Other prefixes cycle
            // through None, DNDC and DSCF by prefix modulo 3.
            const bool parcelsNone = m.code[0] == 'L' && lastPrefix % 3 == 0;
            container = t.appendContainer({"3DG", std::to_string(lastPrefix), "S", "", 0,
                                           parcelsNone ? "None" : entries[lastPrefix % 3]});
        }
        // 100,000 / 30,000 leaves a remainder of 10,000. The first 10,000 ZIPs take 4 pieces and
        // the rest 3, totalling 40,000 + 60,000 = 100,000.
        const int pieces = kPieces / kZips + (i < kPieces % kZips ? 1 : 0);
        const char* rate = m.rates[static_cast<size_t>(i) % m.rates.size()];
        const int p = t.appendPackage({"5DG", std::to_string(zip), "", pieces, container, rate, "0"});
        // For codes starting with P, every tenth ZIP group gets the flag 1.
        t.appendZipGroup(zip, pieces, m.code[0] == 'P' && i % 10 == 0 ? 1 : 0, p);
        t.containerPieces[static_cast<size_t>(container)] += pieces;
    }
    s.presort.zipGroupCount = t.zipGroupRows();
    s.presort.nextPackage = t.packageRows() + 1;
    s.presort.nextContainer = t.containerRows() + 1;
    s.counters.pieceCount = kPieces;
}

}  // namespace bench
