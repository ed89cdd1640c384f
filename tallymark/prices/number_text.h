#pragma once
// The number texts of the price lines and the exact amounts behind them. Rounding is
// always half away from zero: first to p significant digits, then to d decimals.
// Amounts that are added up are kept as Money (whole millionths of a dollar), so a
// running total never goes back through printed text.

#include <cstdint>
#include <string>

namespace tallymark {

class Money {
public:
    constexpr Money() = default;
    static constexpr int64_t kScale = 1'000'000;
    // As many significant digits as any amount has: the rule's rounding to decimals alone.
    static constexpr int kAllDigits = 40;
    static constexpr Money fromMicros(int64_t m) { Money x; x.micros_ = m; return x; }
    // The value as its fixed text (p, d) shows it. Throws std::overflow_error beyond
    // the range Money holds (about 9.2 trillion dollars).
    static Money rounded(double v, int d, int p = 9);
    // A price cell or a double amount as the millionths it stands for (15 significant
    // digits), with nothing rounded away that a cell or an exact product holds.
    static Money exact(double v) { return rounded(v, 6, 15); }
    // The amount by the one decimal rule: p significant digits, then d decimals (at most
    // 6), halves away from zero, worked on the exact value.
    Money rounded(int d, int p = 9) const;
    // n times the amount, exactly. Throws std::overflow_error beyond the range.
    Money times(int64_t n) const;
    // The amount times a quantity given in millionths (pounds, a percentage), by the
    // rule to d decimals, from the exact product.
    Money timesMicros(int64_t quantityMicros, int d, int p = 9) const;
    // An exact product kept in trillionths of a dollar (millionths times millionths), by
    // the rule to d decimals.
    using Trillionths = __int128;
    static Money fromTrillionths(Trillionths v, int d, int p = 9);
    Trillionths trillionths() const { return static_cast<Trillionths>(micros_) * kScale; }
    int64_t micros() const { return micros_; }
    double toDouble() const { return static_cast<double>(micros_) / kScale; }
    Money operator+(Money o) const { return fromMicros(micros_ + o.micros_); }
    Money operator-(Money o) const { return fromMicros(micros_ - o.micros_); }
    Money& operator+=(Money o) { micros_ += o.micros_; return *this; }
    Money& operator-=(Money o) { micros_ -= o.micros_; return *this; }
    auto operator<=>(const Money&) const = default;

private:
    int64_t micros_ = 0;
};

// Pounds of one piece weighing microOunces millionths of an ounce: the ounces / 16 to 4
// decimals by the one decimal rule, in millionths of a pound.
int64_t poundsPerPieceMicros(int64_t microOunces);

// "-12345.6789": at most p significant digits, exactly d decimals, no separators.
std::string fixedText(double v, int p, int d);
// As fixedText with "," between thousands.
std::string numberText(double v, int p, int d);
// "$1,234.5678", "-$5.00".
std::string currencyText(double v, int p, int d);
std::string currencyText(Money m, int d);
std::string fixedText(Money m, int d);
// At most 15 significant digits, trailing zeros and point dropped: "0.75", "12".
std::string generalText(double v);

}  // namespace tallymark
