#pragma once
// Periodicals outside-county pounds by destination group (DSCF, DADC, zones 1-2 to 9),
// priced at the advertising and the nonadvertising pound prices. The figures are
// computed here; the statement takes them as rows and the instructions draw them as a
// table (reports/zone_rates_table.h).

#include <array>
#include <cstdint>
#include <string>

#include "tallymark/prices/number_text.h"

namespace tallymark {

struct PricesLayer;

struct PoundGroup {
    int32_t copies = 0, pounds = 0, adPounds = 0;
    std::string price;  // advertising price cell as stored
    Money charge;       // to 4 decimals, as printed
};

struct NonadGroup {
    int32_t copies = 0, pounds = 0, adPounds = 0, nonadPounds = 0;
    std::string price;
    Money charge;
};

struct PeriodicalPounds {
    std::array<PoundGroup, 10> groups;  // DSCF, DADC, zones 1-2, 3 ... 9
    int32_t copies = 0, pounds = 0, adPounds = 0;
    Money adTotal;
    bool split = false;
    std::array<NonadGroup, 3> nonad;  // DSCF, DADC, all others
    Money nonadTotal;
    Money total() const { return nonadTotal + adTotal; }
};

// Pounds charged for numerator / denominator pounds, worked on the exact fraction: 0 for
// none, at least 1, halves up.
int32_t chargedPounds(int64_t numerator, int64_t denominator);
// Pounds charged for n copies.
int32_t chargedPoundsOfCopies(const PricesLayer& s, int64_t copies);
// Pounds per copy: the weight in ounces / 16, to 4 decimals, in millionths of a pound.
int64_t poundsPerCopyMicros(const PricesLayer& s);
// PeriodicalSettings line 2; 0 when it holds no number.
double advertisingPercent(const PricesLayer& s);
// The same in millionths of a percent.
int64_t advertisingPercentMicros(const PricesLayer& s);
// Line C36's percentage in millionths: 100 under the no-advertising rule, else 100 less
// the advertising percentage.
int64_t nonadvertisingPercentMicros(const PricesLayer& s);
bool noAdvertising(const PricesLayer& s);

// Zeroes the zone and in-county counts, sweeps every package and prices the pounds.
PeriodicalPounds periodicalPounds(PricesLayer& s);

// The statement's 29 pound rows for the figures.
void appendPoundRows(PricesLayer& s, const PeriodicalPounds& p);

}  // namespace tallymark
