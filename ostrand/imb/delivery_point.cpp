// Derives an address's delivery point from its street line and works out the check digit.
#include "ostrand/imb/delivery_point.h"

#include <algorithm>
#include <array>
#include <bit>

#include "common/text.h"

namespace ostrand {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isLetter(char c) { return c >= 'A' && c <= 'Z'; }
bool hasDigit(std::string_view s) { return std::any_of(s.begin(), s.end(), isDigit); }

std::string_view trimBlanks(std::string_view s) {
    std::size_t b = 0, e = s.size();
    while (b < e && s[b] == ' ') ++b;
    while (e > b && s[e - 1] == ' ') --e;
    return s.substr(b, e - b);
}

// The street line upper-cased, without blanks at either end, runs of blanks made one
// when `collapse` asks for it, written into `out` (reused from line to line, so that no
// line allocates). True when a run of blanks was made one.
bool normalStreet(std::string_view s, bool collapse, std::string& out) {
    const std::string_view line = trimBlanks(s);
    out.resize(line.size());
    char* to = out.data();
    bool collapsed = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (c == ' ' && collapse && line[i - 1] == ' ') {
            collapsed = true;
            continue;
        }
        *to++ = common::upperChar(c);
    }
    out.resize(static_cast<std::size_t>(to - out.data()));
    return collapsed;
}

// A designator word that is also a street word ("123 FRONT ST", "9 LOT RD") leaves the
// next street word as its "unit"; a unit without a digit that is more than one letter
// long is such a word, not a unit number.
bool isUnitText(std::string_view unit) {
    if (hasDigit(unit)) return true;
    return std::count_if(unit.begin(), unit.end(), isLetter) <= 1;
}

// The delivery point of a secondary unit, once fractions and punctuation are dealt with.
std::string unitDeliveryPoint(const std::string& unit) {
    std::string digits;
    int letters = 0;
    for (char c : unit) {
        if (isDigit(c)) digits += c;
        if (isLetter(c)) ++letters;
    }
    if (digits.empty() && letters == 0) return "99";
    if (letters == 0) {
        if (digits.size() == 1) return "0" + digits;
        if (digits.size() == 2) return digits;
        if (digits.size() == 3) return computed("0" + digits);
        return computed(std::string_view(digits).substr(digits.size() - 4));
    }
    if (digits.empty()) {
        const auto last = std::find_if(unit.rbegin(), unit.rend(), isLetter);
        return std::to_string(int(*last) + 8);
    }
    const auto lastAlnum = std::find_if(unit.rbegin(), unit.rend(), [](char c) { return isDigit(c) || isLetter(c); });
    if (isLetter(*lastAlnum)) {
        const auto digitBefore = std::find_if(lastAlnum + 1, unit.rend(), isDigit);
        const int value = 10 * (*digitBefore - '0') + int(common::intOr0(alpha(*lastAlnum)));
        const std::string text = std::to_string(value);
        if (text.size() == 1) return "0" + text;
        if (text.size() == 3) return text.substr(1);
        return text;
    }
    const char firstLetter = *std::find_if(unit.begin(), unit.end(), isLetter);
    const std::string value = alpha(firstLetter);
    return std::string(1, value.size() == 1 ? value[0] : value[1]) + *lastAlnum;
}

constexpr std::array<std::string_view, 21> kBoxAndRoutePrefixes = {
    "PO ",          "RR",          "HC",          "P O ",        "R R",
    "H C",          "P.O. ",       "R.R.",        "H.C.",        "P. O. ",
    "R. R.",        "H. C.",       "POST OFFICE ", "RURAL ROUTE ", "HIGHWAY CONTRACT ROUTE ",
    "RURAL RTE ",   "HIGHWAY CONTRACT RTE ",       "CMR ",        "PSC ",
    "UNIT ",        "BOX ",
};
// The letters the prefixes start with, to pass over most lines at once.
constexpr std::string_view kBoxAndRouteInitials = "PRHCUB";
static_assert(std::all_of(kBoxAndRoutePrefixes.begin(), kBoxAndRoutePrefixes.end(), [](std::string_view p) {
    return kBoxAndRouteInitials.find(p.front()) != std::string_view::npos;
}));

bool isOrdinal(std::string_view word) {
    static constexpr std::string_view kThree[] = {"1ST", "2ND", "3RD", "4TH", "5TH",
                                                  "6TH", "7TH", "8TH", "9TH", "0TH"};
    static constexpr std::string_view kFour[] = {"11TH", "12TH", "13TH"};
    for (std::string_view e : kThree)
        if (word.ends_with(e)) return true;
    for (std::string_view e : kFour)
        if (word.ends_with(e)) return true;
    return false;
}

// A word that holds a digit with nothing but digits from that digit to its end.
bool endsInNumber(std::string_view word) {
    const auto first = std::find_if(word.begin(), word.end(), isDigit);
    return first != word.end() && std::all_of(first, word.end(), isDigit);
}

// The digits of the primary number of a line already upper-cased and trimmed.
DeliveryPointDigits primaryDigitsOfLine(std::string_view line);

// Where " " + D + suffix first occurs in the street, or npos.
std::size_t findAfterBlank(std::string_view street, std::string_view D, std::string_view suffix) {
    for (std::size_t at = street.find(D, 1); at != std::string_view::npos; at = street.find(D, at + 1))
        if (street[at - 1] == ' ' && street.substr(at + D.size()).starts_with(suffix)) return at - 1;
    return std::string_view::npos;
}

// checkSecond as a view into the street.
std::string_view unitAfter(std::string_view D, std::string_view street) {
    static constexpr std::string_view kSuffixes[] = {" ", ". ", "# ", " #", ". #", " NO. ", " NO ", ". NO. ", ". NO "};
    // Every pattern begins with " " + D, and most lines hold none of the designators.
    if (findAfterBlank(street, D, {}) == std::string_view::npos) return {};
    std::string_view unit;
    // Of the patterns found, the last one tried gives the unit.
    auto takeAfter = [&](std::string_view suffix) {
        const std::size_t pos = findAfterBlank(street, D, suffix);
        if (pos != std::string_view::npos) unit = street.substr(pos + 1 + D.size() + suffix.size());
    };
    for (std::string_view suffix : kSuffixes) takeAfter(suffix);
    if (D == "#") takeAfter({});

    while (unit.size() >= 2 && unit.front() == ' ') unit.remove_prefix(1);
    while (unit.size() >= 2 && unit.back() == ' ') unit.remove_suffix(1);
    if (unit == " " || std::count(unit.begin(), unit.end(), ' ') > 1) return {};
    return unit;
}

}  // namespace

common::LineList makeSecondaryDesignators() {
    return common::LineList({"APARTMENT", "APT",   "BASEMENT", "BSMT",      "BUILDING", "BLDG",  "DEPARTMENT",
                             "DEPT",      "FLOOR", "FL",       "FRONT",     "FRNT",     "HANGER", "HNGR",
                             "KEY",       "LOBBY", "LBBY",     "LOT",       "LOWER",    "LOWR",  "OFFICE",
                             "OFC",       "PENTHOUSE", "PH",   "PIER",      "REAR",     "ROOM",  "RM",
                             "SIDE",      "SLIP",  "SPACE",    "SPC",       "STOP",     "SUITE", "STE",
                             "TRAILER",   "TRLR",  "UNIT",     "UPPER",     "UPPR",     "#"});
}

std::string checkSecond(std::string_view D, std::string_view street) { return std::string(unitAfter(D, street)); }

std::string alpha(char letter) {
    if (!isLetter(letter)) return {};
    if (letter == 'J') return "0";
    int value = letter - 64;
    if (value > 10) value += 10;
    if (value > 30) value += 10;
    return std::to_string(value);
}

std::string computed(std::string_view u) {
    const int h = (u[0] - '0') * 10 + (u[1] - '0');
    const int l = (u[2] - '0') * 10 + (u[3] - '0');
    const int value = h != 0 ? (l % 25) + (h % 4) * 25 : l;
    return value < 10 ? "0" + std::to_string(value) : std::to_string(value);
}

char deliveryPointCheckDigit(std::string_view digits) {
    int sum = 0;
    for (char c : digits)
        if (isDigit(c)) sum += c - '0';
    return char('0' + (10 - sum % 10) % 10);
}

std::string deliveryPointText(std::string_view zipS, std::string_view deliveryPoint) {
    std::string digits(zipS);
    digits += deliveryPoint;
    return "/" + digits + deliveryPointCheckDigit(digits) + "/";
}

StreetDeliveryPoints::StreetDeliveryPoints(const common::LineList& SecondaryDesignators)
    : words_(SecondaryDesignators.lines()) {
    indexed_ = words_.size() <= 64 && std::none_of(words_.begin(), words_.end(), [](const std::string& w) {
                   return w.empty();
               });
    if (!indexed_) return;
    for (std::size_t k = 0; k < words_.size(); ++k) {
        const std::uint64_t bit = std::uint64_t(1) << k;
        const std::string& w = words_[k];
        byFirst_[static_cast<unsigned char>(w[0])] |= bit;
        if (w.size() == 1)
            oneLetter_ |= bit;
        else
            bySecond_[static_cast<unsigned char>(w[1])] |= bit;
    }
}

std::uint64_t StreetDeliveryPoints::wordsStartingWords(std::string_view street) const {
    // A designator is found only at the start of a word after the first: the first two
    // letters of those words rule out most designators, the words themselves the rest.
    std::uint64_t found = 0;
    for (std::size_t i = 1; i < street.size(); ++i) {
        if (street[i - 1] != ' ') continue;
        const unsigned char next = i + 1 < street.size() ? static_cast<unsigned char>(street[i + 1]) : 0;
        std::uint64_t maybe = byFirst_[static_cast<unsigned char>(street[i])] & (bySecond_[next] | oneLetter_);
        maybe &= ~found;
        for (; maybe; maybe &= maybe - 1) {
            const int k = std::countr_zero(maybe);
            if (street.substr(i).starts_with(words_[static_cast<std::size_t>(k)])) found |= std::uint64_t(1) << k;
        }
    }
    return found;
}

DeliveryPointDigits StreetDeliveryPoints::operator()(std::string_view streetS) {
    std::string& street = street_;
    const bool collapsed = normalStreet(streetS, true, street);

    std::string_view found;
    const auto tryWord = [&](const std::string& word) {
        const std::string_view u = unitAfter(word, street);
        if (u.empty() || !isUnitText(u)) return false;
        found = u;
        return true;
    };
    if (indexed_) {
        // The designators found, in the order of the list.
        for (std::uint64_t present = wordsStartingWords(street); present; present &= present - 1)
            if (tryWord(words_[static_cast<std::size_t>(std::countr_zero(present))])) break;
    } else {
        for (const std::string& word : words_)
            if (tryWord(word)) break;
    }
    // Without collapsed blanks the line is the one the primary number is read from.
    if (found.empty()) {
        if (!collapsed) return primaryDigitsOfLine(street);
        normalStreet(streetS, false, primary_);
        return primaryDigitsOfLine(primary_);
    }
    std::string unit(found);

    // A unit that starts with another designator ("BLDG 5") gives the number after it.
    for (const std::string& word : words_) {
        std::string inner = checkSecond(word, " " + unit);
        if (!inner.empty()) {
            unit = std::move(inner);
            break;
        }
    }

    // A number followed by a fraction keeps the number; a fraction alone gives 00.
    const std::size_t blank = unit.find(' ');
    if (blank != std::string::npos && unit.find('/', blank + 1) != std::string::npos) unit.resize(blank);
    if (unit.find('/') != std::string::npos) unit = "00";
    std::erase_if(unit, [](char c) { return c == '.' || c == '-' || c == ' '; });

    const std::string dp = unitDeliveryPoint(unit);
    return {dp[0], dp[1]};
}

DeliveryPointDigits streetDeliveryPoint(std::string_view streetS, const common::LineList& SecondaryDesignators) {
    return StreetDeliveryPoints(SecondaryDesignators)(streetS);
}

std::string deliveryPointFromStreet(std::string_view streetS, std::string_view zipS,
                                    const common::LineList& SecondaryDesignators) {
    const DeliveryPointDigits dp = streetDeliveryPoint(streetS, SecondaryDesignators);
    return deliveryPointText(zipS, std::string_view(dp.data(), dp.size()));
}

DeliveryPointDigits primaryNumberDeliveryPoint(std::string_view streetS) {
    if (streetS.empty()) return {'9', '9'};
    // Leading blanks would make the first word empty and hide the number behind it.
    std::string line;
    normalStreet(streetS, false, line);
    return primaryDigitsOfLine(line);
}

namespace {

DeliveryPointDigits primaryDigitsOfLine(std::string_view line) {
    constexpr DeliveryPointDigits kUnknown{'9', '9'};

    const bool boxLine = !line.empty() && kBoxAndRouteInitials.find(line.front()) != std::string_view::npos &&
                         std::any_of(kBoxAndRoutePrefixes.begin(), kBoxAndRoutePrefixes.end(),
                                     [&](std::string_view p) { return line.starts_with(p); });
    if (boxLine) {
        const std::size_t box = line.find("BOX ");
        line = box == std::string_view::npos ? std::string_view("99") : line.substr(box + 4);
    }

    // Primary number candidate: the first word, or a numeric second word ("N 123 ...",
    // the box number of "RR 2 BOX ..." lines) unless the line reads like "12 42 ST".
    std::string_view candidate;
    std::string_view second;
    const std::size_t blank1 = line.find(' ');
    if (blank1 == std::string_view::npos) {
        candidate = line;
    } else {
        candidate = line.substr(0, blank1);
        const std::size_t blank2 = line.find(' ', blank1 + 1);
        second = line.substr(blank1 + 1, blank2 == std::string_view::npos ? std::string_view::npos : blank2 - blank1 - 1);
        if (endsInNumber(second)) {
            const bool twoLetterLastWord = blank2 != std::string_view::npos && line.size() == blank2 + 3;
            if (boxLine || !twoLetterLastWord) candidate = second;
        }
    }

    if (!hasDigit(candidate)) {
        if (blank1 == std::string_view::npos) {
            candidate = {};
        } else if (!second.empty() && isDigit(second[0]) && !isOrdinal(second) &&
                   second.find('/') == std::string_view::npos) {
            candidate = second;
        }
    }

    while (!candidate.empty() && isLetter(candidate.back())) candidate.remove_suffix(1);

    // The last two digits of the number; a fraction in it gives no number.
    DeliveryPointDigits dp{'0', '0'};
    int digits = 0;
    bool fraction = false;
    for (auto it = candidate.rbegin(); it != candidate.rend(); ++it) {
        if (*it == '/') {
            fraction = true;
            break;
        }
        if (!isDigit(*it)) break;
        dp[digits == 0 ? 1 : 0] = *it;
        if (++digits == 2) {
            fraction = candidate.find('/') != std::string_view::npos;
            break;
        }
    }
    if (fraction || digits == 0) return kUnknown;
    return dp;
}

}  // namespace

std::string primaryDeliveryPoint(std::string_view streetS, std::string_view zipS, std::string_view dpS) {
    if (!dpS.empty()) return deliveryPointText(zipS, dpS);
    const DeliveryPointDigits dp = primaryNumberDeliveryPoint(streetS);
    return deliveryPointText(zipS, std::string_view(dp.data(), dp.size()));
}

}  // namespace ostrand
