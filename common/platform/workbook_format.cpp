// Number formats as a spreadsheet shows them, and serial dates.

#include "common/platform/workbook_format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <vector>

namespace common::platform::wb {

namespace {

// Pairs a built-in format id with its code text; builtinNumberFormat and builtinNumberFormatId
// scan the table below in either direction.
struct BuiltinFormat {
    int id;
    const char* code;
};

// The United States forms of the built-in formats.
constexpr BuiltinFormat kBuiltinFormats[] = {
    {0, "General"},
    {1, "0"},
    {2, "0.00"},
    {3, "#,##0"},
    {4, "#,##0.00"},
    {5, "\"$\"#,##0_);\\(\"$\"#,##0\\)"},
    {6, "\"$\"#,##0_);[Red]\\(\"$\"#,##0\\)"},
    {7, "\"$\"#,##0.00_);\\(\"$\"#,##0.00\\)"},
    {8, "\"$\"#,##0.00_);[Red]\\(\"$\"#,##0.00\\)"},
    {9, "0%"},
    {10, "0.00%"},
    {11, "0.00E+00"},
    {12, "# ?/?"},
    {13, "# ?\?/??"},
    {14, "m/d/yyyy"},
    {15, "d-mmm-yy"},
    {16, "d-mmm"},
    {17, "mmm-yy"},
    {18, "h:mm AM/PM"},
    {19, "h:mm:ss AM/PM"},
    {20, "h:mm"},
    {21, "h:mm:ss"},
    {22, "m/d/yyyy h:mm"},
    {37, "#,##0 ;(#,##0)"},
    {38, "#,##0 ;[Red](#,##0)"},
    {39, "#,##0.00;(#,##0.00)"},
    {40, "#,##0.00;[Red](#,##0.00)"},
    {41, "_(* #,##0_);_(* \\(#,##0\\);_(* \"-\"_);_(@_)"},
    {42, "_(\"$\"* #,##0_);_(\"$\"* \\(#,##0\\);_(\"$\"* \"-\"_);_(@_)"},
    {43, "_(* #,##0.00_);_(* \\(#,##0.00\\);_(* \"-\"??_);_(@_)"},
    {44, "_(\"$\"* #,##0.00_);_(\"$\"* \\(#,##0.00\\);_(\"$\"* \"-\"??_);_(@_)"},
    {45, "mm:ss"},
    {46, "[h]:mm:ss"},
    {47, "mmss.0"},
    {48, "##0.0E+0"},
    {49, "@"},
};

// Token kinds of one section: digit placeholders (Zero, Hash, Quest), number punctuation, and date
// and time parts; a Month token may later become Minute in markMinutes, once the whole section is
// read.
enum class Tok {
    Lit, Zero, Hash, Quest, Point, Comma, Pct, Exp, General, At,
    Year, Month, Day, Hour, Minute, Second, AmPm, ElapsedH, ElapsedM, ElapsedS, FracSec,
};

struct Token {
    // n counts the letters of a date part (so "yyyy" gives Year with n 4) or of an elapsed field.
    Token(Tok k, std::string t = {}, int count = 0) : kind(k), text(std::move(t)), n(count) {}
    Tok kind;
    std::string text;  // literal text; AmPm: "AM/PM" or "A/P"
    int n = 0;         // run length; Exp: exponent digits
    bool plus = false; // Exp: sign always shown
};

bool isDigitToken(Tok t) { return t == Tok::Zero || t == Tok::Hash || t == Tok::Quest; }

bool isDateToken(Tok t) {
    switch (t) {
        case Tok::Year: case Tok::Month: case Tok::Day: case Tok::Hour: case Tok::Minute:
        case Tok::Second: case Tok::AmPm: case Tok::ElapsedH: case Tok::ElapsedM:
        case Tok::ElapsedS: case Tok::FracSec:
            return true;
        default:
            return false;
    }
}

// std::from_chars ignores the C locale and stops at the first character it cannot read, so "12abc"
// reads as 12; when nothing is read v stays 0.
double parseDouble(std::string_view s) {
    double v = 0;
    std::from_chars(s.data(), s.data() + s.size(), v);
    return v;
}

char lower(char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; }

// Needs at <= s.size(), as the unsigned subtraction would wrap otherwise; every caller passes an
// index inside s, or 0.
bool startsWithNoCase(std::string_view s, size_t at, std::string_view word) {
    if (s.size() - at < word.size()) return false;
    for (size_t i = 0; i < word.size(); ++i)
        if (lower(s[at + i]) != lower(word[i])) return false;
    return true;
}

// Splits a format code into its sections at the semicolons that are not quoted.
std::vector<std::string_view> splitSections(std::string_view f) {
    // Quoted text, bracketed codes and the character after a backslash, underscore or asterisk
    // cannot end a section. "0.0;[Red]-0.0" gives "0.0" and "[Red]-0.0", while "\"a;b\"" stays
    // whole; an empty code still gives one empty section.
    std::vector<std::string_view> out;
    size_t start = 0;
    bool quoted = false, bracket = false;
    for (size_t i = 0; i < f.size(); ++i) {
        char c = f[i];
        if (quoted) {
            if (c == '"') quoted = false;
        } else if (bracket) {
            if (c == ']') bracket = false;
        } else if (c == '"') {
            quoted = true;
        } else if (c == '[') {
            bracket = true;
        } else if ((c == '\\' || c == '_' || c == '*') && i + 1 < f.size()) {
            ++i;
        } else if (c == ';') {
            out.push_back(f.substr(start, i - start));
            start = i + 1;
        }
    }
    out.push_back(f.substr(start));
    return out;
}

// An operator other than the six listed, such as "=>", makes test accept every value; a missing
// number reads as 0.
struct Condition {
    bool present = false;
    std::string op;
    double value = 0;
    bool test(double v) const {
        if (op == "<") return v < value;
        if (op == "<=") return v <= value;
        if (op == ">") return v > value;
        if (op == ">=") return v >= value;
        if (op == "=") return v == value;
        if (op == "<>") return v != value;
        return true;
    }
};

// isDate, set by tokenize, sends formatNumber to formatDate instead of the number path.
struct Section {
    std::vector<Token> tokens;
    Condition condition;
    bool isDate = false;
};

// Merging keeps a text run in one token; formatFraction relies on this, as the slash and a fixed
// denominator then share one literal, as in "?/16".
void addLiteral(std::vector<Token>& toks, std::string_view text) {
    if (!toks.empty() && toks.back().kind == Tok::Lit)
        toks.back().text += text;
    else
        toks.push_back({Tok::Lit, std::string(text)});
}

// A bracketed code from s[i] on: elapsed time, a currency, a condition; colours and other
// codes show nothing. Returns the index past it.
size_t readBracket(Section& sec, std::string_view s, size_t i) {
    // The content runs to the next ']' or to the end of s; an unclosed bracket returns s.size() +
    // 1, which ends the tokenize loop.
    auto& toks = sec.tokens;
    size_t end = s.find(']', i);
    if (end == std::string_view::npos) end = s.size();
    std::string_view in = s.substr(i + 1, end - i - 1);
    if (in.empty()) return end + 1;
    char f = lower(in[0]);
    // Elapsed fields need every letter the same, case ignored: "[hh]" gives ElapsedH with n 2,
    // while "[hm]" and colours such as "[Red]" pass every branch and add nothing.
    bool allSame = std::all_of(in.begin(), in.end(), [&](char x) { return lower(x) == f; });
    if (allSame && f == 'h') {
        toks.push_back({Tok::ElapsedH, "", int(in.size())});
    } else if (allSame && f == 'm') {
        toks.push_back({Tok::ElapsedM, "", int(in.size())});
    } else if (allSame && f == 's') {
        toks.push_back({Tok::ElapsedS, "", int(in.size())});
    } else if (in[0] == '$') {
        // Currency and locale: "[$€-407]" shows "€".
        size_t dash = in.find('-');
        addLiteral(toks, in.substr(1, dash == std::string_view::npos ? std::string_view::npos : dash - 1));
    } else if (in[0] == '<' || in[0] == '>' || in[0] == '=') {
        // The operator is the leading run of '<', '>' and '=', the rest its number: "[<=100]"
        // gives op "<=" and value 100.
        size_t k = 0;
        while (k < in.size() && (in[k] == '<' || in[k] == '>' || in[k] == '=')) ++k;
        sec.condition.present = true;
        sec.condition.op = std::string(in.substr(0, k));
        sec.condition.value = parseDouble(in.substr(k));
    }
    return end + 1;
}

// A decimal point at s[i], or after seconds ".0" as a fraction of a second. Returns the
// index past it.
size_t readPoint(std::vector<Token>& toks, std::string_view s, size_t i) {
    // Only the nearest token that is not a literal decides, so text between the seconds and the
    // point does not stop a fraction of a second.
    bool afterSecond = false;
    for (auto it = toks.rbegin(); it != toks.rend(); ++it) {
        if (it->kind == Tok::Lit) continue;
        afterSecond = it->kind == Tok::Second || it->kind == Tok::ElapsedS;
        break;
    }
    size_t k = i + 1;
    while (k < s.size() && s[k] == '0') ++k;
    // "ss.00" gives FracSec with n 2 and consumes all three characters; "0.00" has no seconds
    // before it, so it gives only Point and its zeros become Zero tokens.
    if (afterSecond && k > i + 1) {
        toks.push_back({Tok::FracSec, "", int(k - i - 1)});
        return k;
    }
    toks.push_back({Tok::Point});
    return i + 1;
}

// An exponent "E+" or "E-" at s[i] with its digit places. Returns the index past it.
size_t readExponent(std::vector<Token>& toks, std::string_view s, size_t i) {
    // The caller has checked that s[i + 1] is '+' or '-'. Only '0' places count toward n and '#'
    // is skipped: "E+00" gives n 2, "E+#0" gives n 1.
    Token t{Tok::Exp};
    t.plus = s[i + 1] == '+';
    size_t k = i + 2;
    while (k < s.size() && (s[k] == '0' || s[k] == '#')) {
        if (s[k] == '0') ++t.n;
        ++k;
    }
    toks.push_back(t);
    return k;
}

// A run of one date or time letter (lower case lc) at s[i]. Returns the index past it.
size_t readDatePart(std::vector<Token>& toks, std::string_view s, size_t i, char lc) {
    // Letters other than y, m, d and h map to Second, which the caller reaches only for 's'.
    size_t k = i;
    while (k < s.size() && lower(s[k]) == lc) ++k;
    Tok kind = lc == 'y' ? Tok::Year : lc == 'm' ? Tok::Month : lc == 'd' ? Tok::Day
             : lc == 'h' ? Tok::Hour : Tok::Second;
    toks.push_back({kind, "", int(k - i)});
    return k;
}

// "m" next to hours or seconds means minutes.
void markMinutes(std::vector<Token>& toks) {
    // Only runs of one or two m qualify. The nearest non-literal before decides first; if it is
    // not an hour, the nearest non-literal after is checked for seconds. "h:mm" and "mm:ss" give
    // minutes, "m/d/yyyy" keeps a month, and "mmm" always stays a month.
    for (size_t k = 0; k < toks.size(); ++k) {
        if (toks[k].kind != Tok::Month || toks[k].n > 2) continue;
        bool minute = false;
        for (size_t b = k; b-- > 0;) {
            if (toks[b].kind == Tok::Lit) continue;
            minute = toks[b].kind == Tok::Hour || toks[b].kind == Tok::ElapsedH;
            break;
        }
        for (size_t a = k + 1; !minute && a < toks.size(); ++a) {
            if (toks[a].kind == Tok::Lit) continue;
            minute = toks[a].kind == Tok::Second || toks[a].kind == Tok::ElapsedS;
            break;
        }
        if (minute) toks[k].kind = Tok::Minute;
    }
}

// Reads one section left to right; letters with no meaning, including 'e' without a sign after it,
// become literal text.
Section tokenize(std::string_view s) {
    Section sec;
    auto& toks = sec.tokens;
    size_t i = 0;
    while (i < s.size()) {
        char c = s[i];
        char lc = lower(c);
        if (c == '"') {
            size_t end = s.find('"', i + 1);
            if (end == std::string_view::npos) end = s.size();
            addLiteral(toks, s.substr(i + 1, end - i - 1));
            i = end + 1;
        } else if (c == '\\') {
            if (i + 1 < s.size()) addLiteral(toks, s.substr(i + 1, 1));
            i += 2;
        } else if (c == '_') {
            // "_x" stands for the width of x and shows one space; stepping past the end only stops
            // the loop.
            addLiteral(toks, " ");
            i += 2;
        } else if (c == '*') {
            // "*x" repeats x to fill a cell; here the fill character is simply dropped.
            i += 2;
        } else if (c == '[') {
            i = readBracket(sec, s, i);
        } else if (c == '0' || c == '#' || c == '?') {
            toks.push_back({c == '0' ? Tok::Zero : c == '#' ? Tok::Hash : Tok::Quest});
            ++i;
        } else if (c == '.') {
            i = readPoint(toks, s, i);
        } else if (c == ',') {
            toks.push_back({Tok::Comma});
            ++i;
        } else if (c == '%') {
            toks.push_back({Tok::Pct});
            ++i;
        } else if (lc == 'e' && i + 1 < s.size() && (s[i + 1] == '+' || s[i + 1] == '-')) {
            i = readExponent(toks, s, i);
        } else if (startsWithNoCase(s, i, "general")) {
            toks.push_back({Tok::General});
            i += 7;
        } else if (startsWithNoCase(s, i, "am/pm")) {
            toks.push_back({Tok::AmPm, "AM/PM"});
            i += 5;
        } else if (startsWithNoCase(s, i, "a/p")) {
            toks.push_back({Tok::AmPm, "A/P"});
            i += 3;
        } else if (lc == 'y' || lc == 'm' || lc == 'd' || lc == 'h' || lc == 's') {
            i = readDatePart(toks, s, i, lc);
        } else if (c == '@') {
            toks.push_back({Tok::At});
            ++i;
        } else {
            // Any other character (UTF-8 bytes included) stands for itself.
            addLiteral(toks, s.substr(i, 1));
            ++i;
        }
    }
    // Runs after the whole section is read, as it looks at tokens on both sides of each month.
    markMinutes(toks);
    // One date or time token makes the section a date section, even with digit placeholders in it.
    sec.isDate = std::any_of(toks.begin(), toks.end(), [](const Token& t) { return isDateToken(t.kind); });
    return sec;
}

// Days since 1970-01-01 of a civil date, and back (proleptic Gregorian calendar).
long long daysFromCivil(long long y, unsigned m, unsigned d) {
    y -= m <= 2;
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = unsigned(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + (long long)doe - 719468;
}

// Inverse of daysFromCivil: 0 gives 1970-01-01.
void civilFromDays(long long z, int& y, int& m, int& d) {
    z += 719468;
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = unsigned(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long long yy = (long long)yoe + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = int(doy - (153 * mp + 2) / 5 + 1);
    m = int(mp < 10 ? mp + 3 : mp - 9);
    y = int(yy + (m <= 2));
}

// Day zero of the serial count shared by formatDate and serialFromDate; from 1 March 1900 on,
// serial n is this plus n days.
const long long kDays1899_12_30 = daysFromCivil(1899, 12, 30);

const char* const kMonths[] = {"January", "February", "March", "April", "May", "June", "July",
                               "August", "September", "October", "November", "December"};
const char* const kWeekdays[] = {"Sunday", "Monday", "Tuesday", "Wednesday",
                                 "Thursday", "Friday", "Saturday"};

std::string pad(long long v, int width) {
    std::string s = std::to_string(v);
    if (int(s.size()) < width) s.insert(0, size_t(width - int(s.size())), '0');
    return s;
}

// Turns a serial (never negative here, as formatNumber returns earlier for those) into a clock
// reading, then writes each token; whole days pick the calendar date and the fraction the time of
// day.
std::string formatDate(double serial, const Section& sec, bool date1904) {
    int fracDigits = 0;
    bool hasAmPm = false;
    // Seconds show at most three fraction digits, as the clock below keeps milliseconds.
    for (const auto& t : sec.tokens) {
        if (t.kind == Tok::FracSec) fracDigits = std::max(fracDigits, std::min(t.n, 3));
        if (t.kind == Tok::AmPm) hasAmPm = true;
    }
    // Round to the shown precision of the seconds.
    long long unit = 1;
    // unit is the shown precision in milliseconds: no fraction gives 1000, ".00" gives 10.
    // Rounding before the split carries into the next day: 0.99999999 of a day gives day 1 at
    // 0:00:00.
    for (int k = 0; k < 3 - fracDigits; ++k) unit *= 10;
    long long ms = std::llround(serial * 86400000.0);
    ms = (ms + unit / 2) / unit * unit;
    long long day = ms / 86400000;
    long long msOfDay = ms % 86400000;
    int hour = int(msOfDay / 3600000), minute = int(msOfDay / 60000 % 60), second = int(msOfDay / 1000 % 60);
    int millis = int(msOfDay % 1000);

    int y = 1900, mo = 1, d = 0, weekday = 0;
    if (date1904) {
        long long days = daysFromCivil(1904, 1, 1) + day;
        civilFromDays(days, y, mo, d);
        weekday = int(((days % 7) + 7 + 4) % 7);  // 1970-01-01 was a Thursday
    } else if (day == 0) {
        y = 1900, mo = 1, d = 0, weekday = 6;  // shown as 1/0/1900
    } else if (day == 60) {
        y = 1900, mo = 2, d = 29, weekday = 3;  // the spreadsheet's 29 February 1900
    } else {
        // Serials below 60 come one day short because of the spreadsheet's 29 February 1900, so
        // they gain a day: serial 1 gives 1899-12-30 plus 2 days, 1 January 1900, and serial 61
        // gives 1 March 1900.
        long long days = kDays1899_12_30 + day + (day < 60 ? 1 : 0);
        civilFromDays(days, y, mo, d);
        weekday = int(((days % 7) + 7 + 4) % 7);
    }

    std::string out;
    for (const auto& t : sec.tokens) {
        switch (t.kind) {
            case Tok::Lit: out += t.text; break;
            // Up to two year letters give two digits, more give four. Month: 1 or 2 letters give
            // the number, 3 the short name, 5 the initial, 4 or more than 5 the full name. Day: 3
            // letters give the short weekday name, 4 or more the full one.
            case Tok::Year: out += t.n <= 2 ? pad(y % 100, 2) : pad(y, 4); break;
            case Tok::Month:
                if (t.n == 1) out += std::to_string(mo);
                else if (t.n == 2) out += pad(mo, 2);
                else if (t.n == 3) out += std::string(kMonths[mo - 1]).substr(0, 3);
                else if (t.n == 5) out += kMonths[mo - 1][0];
                else out += kMonths[mo - 1];
                break;
            case Tok::Day:
                if (t.n == 1) out += std::to_string(d);
                else if (t.n == 2) out += pad(d, 2);
                else if (t.n == 3) out += std::string(kWeekdays[weekday]).substr(0, 3);
                else out += kWeekdays[weekday];
                break;
            case Tok::Hour: {
                int h = hour;
                // With an AM/PM token hours run 12, 1 to 11: hour 0 shows 12, hour 13 shows 1.
                if (hasAmPm) h = h % 12 == 0 ? 12 : h % 12;
                out += t.n >= 2 ? pad(h, 2) : std::to_string(h);
                break;
            }
            case Tok::Minute: out += t.n >= 2 ? pad(minute, 2) : std::to_string(minute); break;
            case Tok::Second: out += t.n >= 2 ? pad(second, 2) : std::to_string(second); break;
            // millis is already a multiple of unit, so cutting the padded value loses nothing: 250
            // ms under ".0" was rounded to 300 and shows ".3".
            case Tok::FracSec: out += "." + pad(millis, 3).substr(0, size_t(std::min(t.n, 3))); break;
            // Elapsed fields count from serial 0: serial 1.5 under "[h]" shows 36.
            case Tok::ElapsedH: out += pad(day * 24 + hour, t.n); break;
            case Tok::ElapsedM: out += pad((day * 24 + hour) * 60 + minute, t.n); break;
            case Tok::ElapsedS: out += pad(((day * 24 + hour) * 60 + minute) * 60 + second, t.n); break;
            case Tok::AmPm:
                out += t.text == "A/P" ? (hour < 12 ? "A" : "P") : (hour < 12 ? "AM" : "PM");
                break;
            // General in a date section shows the raw serial.
            case Tok::General: out += generalNumber(serial); break;
            case Tok::Comma: out += ','; break;
            case Tok::Point: out += '.'; break;
            case Tok::Pct: out += '%'; break;
            case Tok::Zero: out += '0'; break;
            default: break;
        }
    }
    return out;
}

// Number to text and back without regard to the C locale (the application may set one
// whose decimal point is a comma).
// `v` with `decimals` places as a spreadsheet shows it: the double read to 15 significant
// digits first, then halves rounded away from zero (2.675 -> "2.68", 0.125 -> "0.13").
std::string fixed(double v, int decimals) {
    // Fixed notation of such a value would not fit in buf, so it takes general form.
    if (std::fabs(v) >= 1e300) return generalNumber(v);
    char buf[64];
    if (v == 0 || !std::isfinite(v)) {
        auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, decimals);
        return std::string(buf, res.ptr);
    }
    // Reading to 15 significant digits hides binary noise: 2.675 is stored just below 2.675 yet
    // prints as 2.67500000000000, giving digits "267500000000000" and point 1; with 2 decimals the
    // '5' at index 3 rounds up to "2.68".
    auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::scientific, 14);
    const std::string sci(buf, res.ptr);
    const size_t e = sci.find('e');
    std::string digits = sci.substr(0, 1) + sci.substr(2, e - 2);
    int point = std::stoi(sci.substr(e + 1)) + 1;  // digits before the decimal point
    const int keep = point + decimals;
    // keep < 0 means the value lies wholly below the last shown place, so all digits go. keep 0
    // still rounds: 0.006 with 2 decimals has point -2, rounds an empty string up to "1" with
    // point -1, then pads to "001" and shows "0.01".
    if (keep < 0) {
        digits.clear();
    } else if (keep < int(digits.size())) {
        const bool up = digits[size_t(keep)] >= '5';
        digits.resize(size_t(keep));
        if (up) {
            int i = keep - 1;
            while (i >= 0 && digits[size_t(i)] == '9') digits[size_t(i--)] = '0';
            // A carry through all nines adds a digit: 9.996 with 2 decimals gives "1000" with
            // point 2, shown as "10.00".
            if (i < 0) {
                digits.insert(digits.begin(), '1');
                ++point;
            } else {
                ++digits[size_t(i)];
            }
        }
    }
    // Leading zeros bring point to 1, so a whole part always exists.
    if (point <= 0) {
        digits.insert(0, size_t(1 - point), '0');
        point = 1;
    }
    if (int(digits.size()) < point + decimals) digits.append(size_t(point + decimals) - digits.size(), '0');
    std::string whole = digits.substr(0, size_t(point));
    // Leading zeros of the whole part are dropped, leaving "0" when nothing else remains.
    const size_t nz = whole.find_first_not_of('0');
    whole = nz == std::string::npos ? "0" : whole.substr(nz);
    std::string out = v < 0 ? "-" + whole : whole;
    if (decimals > 0) out += "." + digits.substr(size_t(point), size_t(decimals));
    return out;
}

// A fraction section ("# ?/?", "?/16"): an optional whole part, then the closest fraction
// whose denominator fits the denominator's placeholders (or the fixed denominator).
std::string formatFraction(double a, const std::vector<Token>& toks, size_t slash) {
    // toks[slash] is the literal holding '/'; its text after the slash starts a fixed denominator,
    // so "?/16" gives "16", while "# ?/?" gives none and counts one denominator place.
    const std::string& slashText = toks[slash].text;
    std::string fixedDen = slashText.substr(slashText.find('/') + 1);
    size_t k = slash + 1;
    int denPlaces = 0;
    for (; k < toks.size(); ++k) {
        if (isDigitToken(toks[k].kind)) ++denPlaces;
        else if (toks[k].kind == Tok::Lit && !toks[k].text.empty() &&
                 std::all_of(toks[k].text.begin(), toks[k].text.end(), [](char c) { return c >= '0' && c <= '9'; }))
            fixedDen += toks[k].text;
        else break;
    }
    while (!fixedDen.empty() && !(fixedDen.back() >= '0' && fixedDen.back() <= '9')) fixedDen.pop_back();
    // Digits before the numerator's placeholders, apart from them, make the whole part.
    size_t n = slash;
    while (n > 0 && isDigitToken(toks[n - 1].kind)) --n;
    // n marks where the numerator's placeholders start, and a digit token before the separator
    // ahead of them means a whole part: 2.5 shows "2 1/2" under "# ?/?" but "5/2" under "?/?".
    bool hasWhole = false;
    for (size_t j = 0; j + 1 < n; ++j)
        if (isDigitToken(toks[j].kind)) hasWhole = true;
    double whole = hasWhole ? std::floor(a) : 0;
    const double frac = a - whole;
    long long num = 0, den = 1;
    if (!fixedDen.empty()) {
        // Only the first nine digits are read, and a zero denominator becomes 1.
        den = std::max(1LL, std::stoll(fixedDen.substr(0, 9)));
        num = std::llround(frac * double(den));
    } else {
        long long maxDen = 1;
        for (int i = 0; i < std::max(denPlaces, 1) && maxDen < 100000000; ++i) maxDen *= 10;
        // A rounding error never exceeds 0.5, so the first denominator always sets best.
        double best = 2;
        for (long long d = 1; d < maxDen; ++d) {
            const long long t = std::llround(frac * double(d));
            const double err = std::fabs(frac - double(t) / double(d));
            // The 1e-12 margin keeps the smallest denominator among near-equal fits, and an exact
            // fit ends the search: 0.5 stops at 1/2.
            if (err < best - 1e-12) {
                best = err;
                num = t;
                den = d;
            }
            if (err == 0) break;
        }
    }
    // A fraction that rounds to a whole unit moves into the whole part: 2.97 under "# ?/?" finds
    // nothing closer than 1/1 and shows "3".
    if (hasWhole && num == den) {
        whole += 1;
        num = 0;
    }
    const std::string wholeText = fixed(whole, 0);
    if (num == 0) return hasWhole ? wholeText : "0";
    const std::string fraction = std::to_string(num) + "/" + std::to_string(den);
    // A zero whole part is left out: 0.5 under "# ?/?" shows "1/2".
    return hasWhole && whole > 0 ? wholeText + " " + fraction : fraction;
}

// The part of the tokens from `from` to `to` that holds the integer digits, written right
// to left into the placeholders; the leftmost placeholder takes every remaining digit.
std::string integerPart(const std::vector<Token>& toks, size_t from, size_t to, const std::string& digits,
                        bool grouping) {
    // Placeholders take digits from the right, and the leftmost also takes every digit still left,
    // so a value wider than the format shows in full. With "#,##0", digits "12345" and grouping,
    // '0' takes 5, the next two '#' take 4 and 3, the leftmost takes 2 and 1, and a comma enters
    // before every fourth emitted digit, giving "12,345"; Comma tokens themselves are skipped
    // here.
    std::vector<std::string> pieces;
    size_t leftmost = to;
    for (size_t k = from; k < to; ++k)
        if (isDigitToken(toks[k].kind)) { leftmost = k; break; }
    // digits is empty when the whole part is zero, so only '0' placeholders show a digit there.
    size_t left = digits.size();
    int emitted = 0;
    auto emitDigit = [&](char c) {
        if (grouping && emitted > 0 && emitted % 3 == 0) pieces.push_back(",");
        pieces.push_back(std::string(1, c));
        ++emitted;
    };
    for (size_t k = to; k-- > from;) {
        const Token& t = toks[k];
        if (t.kind == Tok::Lit) {
            pieces.push_back(t.text);
        } else if (isDigitToken(t.kind)) {
            if (left > 0) {
                if (k == leftmost)
                    while (left > 0) emitDigit(digits[--left]);
                else
                    emitDigit(digits[--left]);
            } else if (t.kind == Tok::Zero) {
                emitDigit('0');
            } else if (t.kind == Tok::Quest) {
                pieces.push_back(" ");
            }
        } else if (t.kind == Tok::General) {
            pieces.push_back(digits.empty() ? "0" : digits);
        } else if (t.kind == Tok::Pct) {
            pieces.push_back("%");
        }
    }
    std::string out;
    for (auto it = pieces.rbegin(); it != pieces.rend(); ++it) out += *it;
    return out;
}

// Digits past the last nonzero one show only through '0' placeholders ('?' gives a space, '#'
// nothing): digits "50" under "0#" give "5", under "00" give "50".
std::string fractionPart(const std::vector<Token>& toks, size_t from, size_t to, const std::string& digits) {
    size_t lastSig = std::string::npos;
    for (size_t k = 0; k < digits.size(); ++k)
        if (digits[k] != '0') lastSig = k;
    std::string out;
    size_t idx = 0;
    for (size_t k = from; k < to; ++k) {
        const Token& t = toks[k];
        if (t.kind == Tok::Lit) {
            out += t.text;
        } else if (t.kind == Tok::Pct) {
            out += '%';
        } else if (isDigitToken(t.kind)) {
            if (lastSig != std::string::npos && idx <= lastSig) out += digits[idx];
            else if (t.kind == Tok::Zero) out += '0';
            else if (t.kind == Tok::Quest) out += ' ';
            ++idx;
        }
    }
    return out;
}

// A number (not negative: the sign is handled by the caller) in a number section.
std::string formatPlainNumber(double a, const std::vector<Token>& toks) {
    // Only the first exponent counts, and only a point before it splits integer from fraction
    // places; a point after the exponent shows nothing.
    size_t expIdx = toks.size(), pointIdx = toks.size();
    for (size_t k = 0; k < toks.size(); ++k) {
        if (toks[k].kind == Tok::Exp && expIdx == toks.size()) expIdx = k;
        if (toks[k].kind == Tok::Point && pointIdx == toks.size() && k < expIdx) pointIdx = k;
    }
    size_t intEnd = std::min(pointIdx, expIdx);
    int intPlaces = 0, fracPlaces = 0;
    bool grouping = false, sawDigit = false, engineering = false;
    for (size_t k = 0; k < toks.size(); ++k) {
        Tok kind = toks[k].kind;
        // Each '%' multiplies by 100, wherever it stands.
        if (kind == Tok::Pct) a *= 100;
        if (isDigitToken(kind)) {
            if (k < intEnd) {
                ++intPlaces;
                // A '#' among the integer places of a scientific format asks for exponents in
                // steps of that many places, as in "##0.0E+0".
                if (kind == Tok::Hash) engineering = true;
            } else if (k < expIdx) {
                ++fracPlaces;
            }
            sawDigit = true;
        }
        // A comma after a placeholder groups thousands when an integer placeholder follows it;
        // otherwise each comma divides by 1000, so "0,," shows 2500000 as "3".
        if (kind == Tok::Comma && sawDigit) {
            size_t n = k + 1;
            while (n < toks.size() && toks[n].kind == Tok::Comma) ++n;
            if (n < toks.size() && isDigitToken(toks[n].kind) && k < intEnd)
                grouping = true;
            else
                a /= 1000;  // a comma after the digits scales by a thousand
        }
    }
    bool hasGeneral = std::any_of(toks.begin(), toks.end(), [](const Token& t) { return t.kind == Tok::General; });
    // A section with no placeholders and no exponent shows only its literals, General and percent
    // signs: "\"none\"" shows "none" for any value.
    if (intPlaces == 0 && fracPlaces == 0 && expIdx == toks.size()) {
        std::string out;
        for (const auto& t : toks) {
            if (t.kind == Tok::Lit) out += t.text;
            else if (t.kind == Tok::General) out += generalNumber(a);
            else if (t.kind == Tok::Pct) out += '%';
        }
        if (!hasGeneral && out.empty()) return "";
        return out;
    }

    std::string out;
    int exponent = 0;
    if (expIdx < toks.size()) {
        // The exponent leaves intPlaces digits before the point: 12345 under "0.00E+00" gives
        // exponent 4 and "1.23E+04"; under "##0.0E+0" the exponent rounds down to a multiple of 3,
        // giving "12.3E+3".
        int places = std::max(intPlaces, 1);
        if (a != 0) {
            int step = engineering && places > 1 ? places : 1;
            exponent = int(std::floor(std::log10(a)));
            if (step > 1)
                exponent = int(std::floor(double(exponent) / step)) * step;
            else
                exponent -= places - 1;
            // If rounding the mantissa reaches the next power of ten the exponent moves up a step:
            // 9.999 under "0.00E+00" would show "10.00", so it becomes "1.00E+01".
            double limit = std::pow(10.0, places);
            if (parseDouble(fixed(a / std::pow(10.0, exponent), fracPlaces)) >= limit)
                exponent += step;
            a = a / std::pow(10.0, exponent);
        }
    }
    std::string text = fixed(a, fracPlaces);
    size_t dot = text.find('.');
    std::string ip = dot == std::string::npos ? text : text.substr(0, dot);
    std::string fp = dot == std::string::npos ? "" : text.substr(dot + 1);
    // A zero whole part is dropped so only '0' placeholders show it: 0.5 gives ".50" under "#.00"
    // and "0.50" under "0.00".
    if (ip == "0") ip.clear();
    out += integerPart(toks, 0, intEnd, ip, grouping);
    if (pointIdx < toks.size()) {
        out += '.';
        out += fractionPart(toks, pointIdx + 1, expIdx, fp);
    }
    if (expIdx < toks.size()) {
        const Token& e = toks[expIdx];
        out += 'E';
        // The minus always shows, the plus only for "E+"; e.n pads the digits, so -3 under "E+00"
        // gives "E-03".
        if (exponent < 0) out += '-';
        else if (e.plus) out += '+';
        out += pad(std::llabs(exponent), e.n);
        for (size_t k = expIdx + 1; k < toks.size(); ++k) {
            if (toks[k].kind == Tok::Lit) out += toks[k].text;
            if (toks[k].kind == Tok::Pct) out += '%';
        }
    }
    return out;
}

// Lets formatNumber drop the minus when rounding leaves only zeros: -0.001 under "0.00" shows
// "0.00".
bool hasNonZeroDigit(const std::string& s) {
    return std::any_of(s.begin(), s.end(), [](char c) { return c >= '1' && c <= '9'; });
}

}  // namespace

// An unknown id gives "General".
std::string builtinNumberFormat(int id) {
    for (const auto& f : kBuiltinFormats)
        if (f.id == id) return f.code;
    return "General";
}

// Matches the code text exactly, case included; -1 tells the caller to number the format as a
// custom one.
int builtinNumberFormatId(std::string_view format) {
    for (const auto& f : kBuiltinFormats)
        if (format == f.code) return f.id;
    return -1;
}

// Values whose decimal exponent lies from -4 to 10 show in fixed form with about ten significant
// digits and trailing zeros cut, so 1/3 gives "0.333333333". Others take scientific form with at
// most six significant digits: 123456789012 gives "1.23457E+11", 1e20 gives "1E+20".
std::string generalNumber(double v) {
    if (std::isnan(v) || std::isinf(v)) return "#NUM!";
    if (v == 0) return "0";
    std::string sign = v < 0 ? "-" : "";
    double a = std::fabs(v);
    int e = int(std::floor(std::log10(a)));
    if (e >= -4 && e < 11) {
        int intDigits = e >= 0 ? e + 1 : 1;
        std::string s = fixed(a, std::max(0, 10 - intDigits));
        if (s.find('.') != std::string::npos) {
            while (!s.empty() && s.back() == '0') s.pop_back();
            if (!s.empty() && s.back() == '.') s.pop_back();
        }
        size_t dot = s.find('.');
        size_t intLen = dot == std::string::npos ? s.size() : dot;
        // Rounding can widen the whole part past 11 digits, as 99999999999.9 becomes 100000000000,
        // and such a result falls through to scientific form.
        if (intLen <= 11 && s != "0") return sign + s;
    }
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::scientific, 5);
    std::string s(buf, res.ptr);
    size_t ePos = s.find('e');
    std::string mant = s.substr(0, ePos), exp = "E" + s.substr(ePos + 1);
    while (!mant.empty() && mant.back() == '0') mant.pop_back();
    if (!mant.empty() && mant.back() == '.') mant.pop_back();
    return sign + mant + exp;
}

// Picks a section, then renders it as a date, a fraction or a plain number; the sign is settled
// here, so the helpers see only the magnitude.
std::string formatNumber(double value, std::string_view format, bool date1904) {
    if (std::isnan(value) || std::isinf(value)) return "#NUM!";
    if (format.empty() || (format.size() == 7 && startsWithNoCase(format, 0, "general"))) return generalNumber(value);

    auto parts = splitSections(format);
    std::vector<Section> sections;
    for (auto p : parts) sections.push_back(tokenize(p));
    // A trailing text section does not format numbers.
    while (sections.size() > 1 &&
           std::any_of(sections.back().tokens.begin(), sections.back().tokens.end(),
                       [](const Token& t) { return t.kind == Tok::At; }))
        sections.pop_back();

    size_t which = 0;
    bool signShown = true;  // the chosen section needs a minus sign for a negative value
    // When either of the first two sections has a condition, conditions pick the section: the
    // first by its own test or else by value >= 0, the second by its test or always when it has
    // none, otherwise a third if present; with none left the result is eleven '#'. "[>100]0;0.0"
    // shows 50 as "50.0".
    bool conditional = sections[0].condition.present ||
                       (sections.size() > 1 && sections[1].condition.present);
    if (conditional) {
        if (sections[0].condition.present ? sections[0].condition.test(value) : value >= 0) {
            which = 0;
        } else if (sections.size() > 1 &&
                   (!sections[1].condition.present || sections[1].condition.test(value))) {
            which = 1;
        } else if (sections.size() > 2) {
            which = 2;
        } else {
            return std::string(11, '#');
        }
        // In conditional mode a negative value always gets its minus back, whichever section was
        // picked.
        signShown = value < 0;
    } else if (value < 0 && sections.size() >= 2) {
        // Without conditions a negative value takes the second section, whose own text stands in
        // for the minus: -5 under "0;(0)" shows "(5)".
        which = 1;
        signShown = false;
    } else if (value == 0 && sections.size() >= 3) {
        which = 2;
    }
    const Section& sec = sections[which];
    if (sec.isDate) {
        // Negative values have no date and show in general form.
        if (value < 0) return generalNumber(value);
        return formatDate(value, sec, date1904);
    }
    // A section of only '@' and literals cannot place a number, so the value shows in general
    // form.
    bool textOnly = !sec.tokens.empty() &&
                    std::all_of(sec.tokens.begin(), sec.tokens.end(),
                                [](const Token& t) { return t.kind == Tok::At || t.kind == Tok::Lit; }) &&
                    std::any_of(sec.tokens.begin(), sec.tokens.end(), [](const Token& t) { return t.kind == Tok::At; });
    if (textOnly) return generalNumber(value);
    std::string body;
    // A fraction is a literal holding '/' right after a digit placeholder; the first such literal
    // is used.
    for (size_t k = 0; k < sec.tokens.size() && body.empty(); ++k)
        if (sec.tokens[k].kind == Tok::Lit && sec.tokens[k].text.find('/') != std::string::npos && k > 0 &&
            isDigitToken(sec.tokens[k - 1].kind))
            body = formatFraction(std::fabs(value), sec.tokens, k);
    if (body.empty()) body = formatPlainNumber(std::fabs(value), sec.tokens);
    if (value < 0 && signShown && hasNonZeroDigit(body)) return "-" + body;
    return body;
}

// Always counts in the 1900 system with the same leap-day shift as formatDate: 1900-01-01 gives 1,
// 1900-02-28 gives 59 and 1900-03-01 gives 61.
double serialFromDate(int year, int month, int day, int hour, int minute, double second) {
    long long days = daysFromCivil(year, unsigned(month), unsigned(day)) - kDays1899_12_30;
    if (days < 61) days -= 1;  // before the spreadsheet's 29 February 1900
    return double(days) + (hour * 3600.0 + minute * 60.0 + second) / 86400.0;
}

}  // namespace common::platform::wb
