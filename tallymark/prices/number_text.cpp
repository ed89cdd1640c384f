// Rounds amounts half away from zero and writes them as number and currency texts or exact Money.
#include "tallymark/prices/number_text.h"

#include <cmath>
#include <cstdio>
#include <limits>
#include <stdexcept>
#include <string>

namespace tallymark {
namespace {

// Decimal digits of |v| with the position of the point: value = 0.d1d2d3... x 10^exp10.
struct Digits {
    bool negative = false;
    // For example, 123.45 is held as digits "12345000000000000" with exp10 3.
    std::string digits;  // no leading zeros unless the value is zero
    int exp10 = 0;       // digits before the point
};

// Rounds the digit string to keep `keep` leading digits, half away from zero.
void roundKeep(Digits& d, int keep) {
    // A negative keep means every digit lies below the half of the last kept place, so the value
    // rounds to zero. For example, 0.06 rounded to 0 decimals has exp10 -1, which gives keep -1
    // and a result of 0.
    if (keep < 0) { d.digits = "0"; d.exp10 = 1; return; }
    if (static_cast<int>(d.digits.size()) <= keep) return;
    const bool up = d.digits[static_cast<size_t>(keep)] >= '5';
    d.digits.resize(static_cast<size_t>(keep));
    if (up) {
        int i = keep - 1;
        while (i >= 0 && d.digits[static_cast<size_t>(i)] == '9') d.digits[static_cast<size_t>(i--)] = '0';
        if (i < 0) { d.digits.insert(d.digits.begin(), '1'); ++d.exp10; }
        else ++d.digits[static_cast<size_t>(i)];
    }
    // Keeping 0 digits without rounding up leaves an empty string, which here becomes zero.
    if (d.digits.empty()) { d.digits = "0"; d.exp10 = 1; }
}

// 17 significant digits hold every double; the two roundings follow on the decimal text.
Digits rounded(double v, int p, int d) {
    Digits r;
    if (!std::isfinite(v) || v == 0.0) { r.digits = "0"; r.exp10 = 1; return r; }
    r.negative = v < 0;
    char buf[64];
    // %.16e writes 17 significant digits as "d.ddd…e±XX". The digits are the first one plus the 16
    // after the point, and exp10 is the exponent plus one because Digits places the point before
    // the first digit.
    std::snprintf(buf, sizeof buf, "%.16e", std::fabs(v));
    const std::string s(buf);
    const auto e = s.find('e');
    r.digits = s.substr(0, 1) + s.substr(2, e - 2);
    r.exp10 = std::stoi(s.substr(e + 1)) + 1;
    roundKeep(r, p);
    // The decimal rounding uses exp10 as it stands after the first rounding, because a carry there
    // may have raised it.
    roundKeep(r, r.exp10 + d);
    return r;
}

struct Parts { bool negative; std::string whole, frac; };

Parts parts(const Digits& r, int d) {
    Parts out{r.negative, "", ""};
    std::string all = r.digits;
    int point = r.exp10;
    // Pads the digit string with zeros so there is at least one whole digit and d decimals. For
    // example, 0.005 arrives as digits "5" with exp10 -2 and becomes "0005" with point 1. At d = 3
    // that yields whole "0" and frac "005".
    if (point <= 0) { all.insert(0, static_cast<size_t>(1 - point), '0'); point = 1; }
    if (static_cast<int>(all.size()) < point + d) all.append(static_cast<size_t>(point + d) - all.size(), '0');
    out.whole = all.substr(0, static_cast<size_t>(point));
    out.frac = all.substr(static_cast<size_t>(point), static_cast<size_t>(d));
    const auto nz = out.whole.find_first_not_of('0');
    out.whole = nz == std::string::npos ? "0" : out.whole.substr(nz);
    // A negative value that prints as all zeros loses its sign, so -0.0004 at 3 decimals prints
    // "0.000".
    if (out.whole == "0" && out.frac.find_first_not_of('0') == std::string::npos) out.negative = false;
    return out;
}

std::string grouped(const std::string& whole) {
    std::string g;
    const int n = static_cast<int>(whole.size());
    for (int i = 0; i < n; ++i) {
        // A comma goes before each digit that has a multiple of three digits after it, so
        // "1234567" becomes "1,234,567".
        if (i > 0 && (n - i) % 3 == 0) g += ',';
        g += whole[static_cast<size_t>(i)];
    }
    return g;
}

std::string join(const Parts& x, bool thousands, const char* prefix) {
    std::string s = x.negative ? "-" : "";
    s += prefix;
    s += thousands ? grouped(x.whole) : x.whole;
    if (!x.frac.empty()) s += "." + x.frac;
    return s;
}

Parts moneyParts(Money m, int d) {
    // Money already holds whole millionths; round to d decimals half away from zero.
    int64_t v = m.micros();
    const bool neg = v < 0;
    // The magnitude is taken as -(v + 1) + 1 in unsigned arithmetic, so the most negative int64_t
    // does not overflow on negation.
    uint64_t a = neg ? static_cast<uint64_t>(-(v + 1)) + 1 : static_cast<uint64_t>(v);
    uint64_t unit = 1;
    // unit is 10^(6 − d) millionths, and adding half a unit rounds half away from zero on the
    // magnitude. For example, at d = 2, 1,234,567 micros gives unit 10000 and a = 123, which
    // becomes whole "1" and frac "23".
    for (int i = d; i < 6; ++i) unit *= 10;
    a = (a + unit / 2) / unit;  // in units of 10^-d
    uint64_t div = 1;
    for (int i = 0; i < d; ++i) div *= 10;
    Parts p{neg && a != 0, std::to_string(a / div), ""};
    if (d > 0) {
        std::string f = std::to_string(a % div);
        // The fraction is left-padded, so a % div = 5 at d = 2 becomes "05".
        p.frac = std::string(static_cast<size_t>(d) - f.size(), '0') + f;
    }
    return p;
}

// The exact value v x 10^-scale as digits, rounded by the rule and read back as Money.
Money ruled(__int128 v, int scale, int d, int p) {
    Digits r;
    r.negative = v < 0;
    unsigned __int128 a = r.negative ? static_cast<unsigned __int128>(-(v + 1)) + 1 : static_cast<unsigned __int128>(v);
    if (a == 0) return Money();
    while (a > 0) {
        r.digits.insert(r.digits.begin(), static_cast<char>('0' + static_cast<int>(a % 10)));
        a /= 10;
    }
    // The integer's digit count less the scale puts the point in place. For example, v = 1234567
    // at scale 6 gives exp10 1, which reads as 1.234567.
    r.exp10 = static_cast<int>(r.digits.size()) - scale;
    // Money keeps only six decimals, so a larger d is clamped to 6.
    d = d > 6 ? 6 : d;
    roundKeep(r, p);
    roundKeep(r, r.exp10 + d);
    // Whole millionths: the kept digits followed by zeros up to the sixth decimal.
    constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
    int64_t m = 0;
    // The kept digits are padded with zeros out to the sixth decimal. For example, 1.234567
    // rounded to 2 decimals keeps "123" with exp10 1, which gives 4 zeros and 1,230,000 micros.
    const int zeros = r.exp10 + 6 - static_cast<int>(r.digits.size());
    for (int i = 0; i < static_cast<int>(r.digits.size()) + zeros; ++i) {
        const int digit = i < static_cast<int>(r.digits.size()) ? r.digits[static_cast<size_t>(i)] - '0' : 0;
        // The overflow check runs before each multiply-and-add, so m never passes the int64_t
        // maximum.
        if (m > (kMax - digit) / 10) throw std::overflow_error("An amount is too large.");
        m = m * 10 + digit;
    }
    return Money::fromMicros(r.negative ? -m : m);
}

}  // namespace

Money Money::rounded(int d, int p) const { return ruled(micros_, 6, d, p); }

Money Money::times(int64_t n) const {
    int64_t m = 0;
    // __builtin_mul_overflow is a GCC/Clang builtin that reports whether the product fits. This
    // keeps the multiplication exact or throwing.
    if (__builtin_mul_overflow(micros_, n, &m)) throw std::overflow_error("An amount is too large.");
    return fromMicros(m);
}

Money Money::timesMicros(int64_t quantityMicros, int d, int p) const {
    // Two millionth values multiplied make a scale-12 product. Two int64_t factors always fit in
    // __int128, so the product itself cannot overflow before rounding.
    return ruled(static_cast<__int128>(micros_) * quantityMicros, 12, d, p);
}

Money Money::fromTrillionths(Trillionths v, int d, int p) { return ruled(v, 12, d, p); }

Money Money::rounded(double v, int d, int p) {
    const Parts x = parts(tallymark::rounded(v, p, d > 6 ? 6 : d), d > 6 ? 6 : d);
    std::string frac = x.frac;
    // The fraction is padded to six digits, so the whole digits followed by the fraction read
    // directly as millionths.
    frac.append(6 - frac.size(), '0');
    constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
    int64_t m = 0;
    for (char c : x.whole + frac) {
        const int digit = c - '0';
        if (m > (kMax - digit) / 10) throw std::overflow_error("The amount " + fixedText(v, p, d) + " is too large.");
        m = m * 10 + digit;
    }
    return fromMicros(x.negative ? -m : m);
}

// 62,500 millionths is exactly 1/16. For example, 3.5 oz (3,500,000) gives 0.21875 lb, which
// rounds at 4 decimals to 0.2188, or 218,800.
int64_t poundsPerPieceMicros(int64_t microOunces) {
    // A sixteenth is 0.0625 exactly.
    return Money::fromMicros(microOunces).timesMicros(62'500, 4).micros();
}

std::string fixedText(double v, int p, int d) { return join(parts(rounded(v, p, d), d), false, ""); }
std::string numberText(double v, int p, int d) { return join(parts(rounded(v, p, d), d), true, ""); }
std::string currencyText(double v, int p, int d) { return join(parts(rounded(v, p, d), d), true, "$"); }
std::string currencyText(Money m, int d) { return join(moneyParts(m, d), true, "$"); }
std::string fixedText(Money m, int d) { return join(moneyParts(m, d), false, ""); }

std::string generalText(double v) {
    // 340 decimals never limits a double, since even the smallest subnormal keeps all its 15
    // digits within that place. In effect only the 15-significant-digit rounding applies.
    const Digits r = rounded(v, 15, 340);
    // Whole part and the significant decimals only.
    std::string all = r.digits;
    int point = r.exp10;
    if (point <= 0) { all.insert(0, static_cast<size_t>(1 - point), '0'); point = 1; }
    // Large values need zeros after their digits: 1e20 arrives as digits "1" with exp10 21 and is
    // padded to 21 whole digits.
    if (static_cast<int>(all.size()) < point) all.append(static_cast<size_t>(point) - all.size(), '0');
    std::string whole = all.substr(0, static_cast<size_t>(point));
    std::string frac = all.substr(static_cast<size_t>(point));
    while (!frac.empty() && frac.back() == '0') frac.pop_back();
    const auto nz = whole.find_first_not_of('0');
    whole = nz == std::string::npos ? "0" : whole.substr(nz);
    // A minus sign is written only when something other than zero remains.
    std::string s = (r.negative && !(whole == "0" && frac.empty())) ? "-" : "";
    s += whole;
    if (!frac.empty()) s += "." + frac;
    return s;
}

}  // namespace tallymark
