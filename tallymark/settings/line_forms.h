#pragma once
// What the settings lines that are not choices may hold: each rule is written once, for
// the check of every file at load and for the dialog that writes the line.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "common/line_list.h"
#include "tallymark/settings/choices.h"

namespace tallymark {

// Weights in millionths of an ounce or pound, so that capacities come out exact.
inline constexpr long long kMillion = 1'000'000;

// Digits with at most one decimal point and at least one digit, as the decimal edits take
// them: no sign, no blank, no exponent.
bool plainDecimal(std::string_view s);
// plainDecimal's value; nothing for any other text.
std::optional<double> plainDecimalValue(std::string_view s);

// A number a line holds as plain digits (and a point where decimals are allowed), in a
// range. read() gives its value or nothing; line() reads a settings line by the same rule
// and throws common::SettingsDamaged naming the file and the line, an empty line included.
struct WholeForm {
    long long lo, hi;
    std::optional<long long> read(std::string_view text) const;
    long long line(const common::LineList& l, const char* file, std::size_t line) const;
};
struct DecimalForm {
    double lo, hi;
    std::optional<double> read(std::string_view text) const;
    double line(const common::LineList& l, const char* file, std::size_t line) const;
    // The same where the line may also be empty (nothing then).
    std::optional<double> lineOrNothing(const common::LineList& l, const char* file, std::size_t line) const;
};
// The same in millionths (lo and hi too), for exact weights.
struct MillionthsForm {
    long long lo, hi;
    std::optional<long long> read(std::string_view text) const;
    long long line(const common::LineList& l, const char* file, std::size_t line) const;
};
// What the messages say a number line should hold ("a number from 1 to 9").
std::string numberForm(double lo, double hi);

// mailtype.dat
// Line 5: the weight of one piece in ounces, 70 pounds at most. 0 is a weight only where
// the minimum weight is chosen and nothing need be entered.
inline constexpr MillionthsForm kPieceWeight{0, 1120 * kMillion};
// The categories for which the Mailing Categories dialog offers no minimum weight, so
// the weight of one piece is entered (size unknown: not yet chosen).
bool weightMustBeEntered(MailClass cls, std::optional<SizeCategory> size, bool machinable);
// Line 6: columns of a flat tray, one digit.
inline constexpr WholeForm kTrayColumns{1, 9};
// Line 7: pieces in a 5-inch stack, at least one; the bound keeps every capacity inside
// 32 bits.
inline constexpr DecimalForm kStackPieces{1, 1'000'000};
// Line 9: the heaviest sack, in pounds.
inline constexpr MillionthsForm kSackPounds{25 * kMillion, 70 * kMillion};

// mailer.dat
// Line 2: the state's abbreviation, at most two characters.
inline constexpr std::size_t kStateLength = 2;
bool stateText(std::string_view text);
// Line 3: the entry post office's ZIP code, 5 digits.
bool zipCodeText(std::string_view text);
// Line 7: a Mailer ID as the dialog takes it, up to 9 digits (6 or 9 where it is needed).
inline constexpr std::size_t kMailerIdLength = 9;
bool mailerIdText(std::string_view text);

// per.dat line 2: the advertising percentage.
inline constexpr DecimalForm kAdvertisingPercent{0, 100};
// per.dat line 7: the frequency texts, in the order of Frequency.
inline constexpr const char* kFrequencyTexts[] = {
    "daily",        "6 days/wk", "5 days/wk", "4 days/wk",  "3 days/wk", "semi-weekly", "weekly",
    "biweekly",     "semi-monthly", "monthly", "bimonthly", "quarterly", "other - at least once/wk",
    "other - less than once/wk"};
// Published at least weekly (per.dat line 1 "0").
bool weeklyFrequency(Frequency f);
// One of the two "other" choices, whose own text (per.dat line 8) is printed in its place.
bool isOtherFrequency(Frequency f);

// extras.dat lines 11 and 12: the insured and registered values in dollars, by the
// services chosen. A value whose service is not chosen has no form of its own: it may be
// empty or any amount its 7-character edit holds (kUnusedValue).
inline constexpr DecimalForm kInsuredUpTo500{0.01, 500}, kInsuredOver500{500.01, 5000}, kRegisteredValue{0, 9999.99},
    kUnusedValue{0, 9'999'999};
std::optional<DecimalForm> insuredValueForm(bool upTo500, bool over500);
std::optional<DecimalForm> registeredValueForm(bool registered);
// The text is what its line may hold under that form.
bool serviceValueFits(std::string_view text, std::optional<DecimalForm> form);

}  // namespace tallymark
