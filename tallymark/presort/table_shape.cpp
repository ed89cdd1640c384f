// Checks that every chart, label list and scheme file has the shape its readers expect.
#include "tallymark/presort/table_shape.h"

#include <cctype>
#include <climits>
#include <cstdlib>
#include <optional>
#include <vector>

#include "common/text.h"
#include "tallymark/presort/sorting_tables.h"

namespace tallymark {

namespace {

// How the lines of a label list are read.
enum class Label : uint8_t {
    Name,      // the whole line (3-digit area names: the tag adds the prefix)
    Prefix,    // ends in a blank and a 3-digit prefix, maybe marked "!" (the SCFs)
    Zip,       // ends in a blank and a 5-digit ZIP code
    StarKey,   // a 3-digit key before the first "*" (or at the end)
    Free,      // printed as it stands
};

struct ChartTarget {
    ST chart;
    ST list;
};

// Every chart with the tables its values point into (omxechrt into two).
constexpr ChartTarget kTargets[] = {
    {ST::tdchrt, ST::tdlist},       {ST::scfchrt, ST::scflist},   {ST::tdscchrt, ST::tdsclist},
    {ST::tdbndlchrt, ST::tdbndllist}, {ST::adcschrt, ST::adclist}, {ST::adcfchrt, ST::adclist},
    {ST::adcpchrt, ST::adclist},    {ST::aadschrt, ST::aadclist}, {ST::aadfchrt, ST::aadclist},
    {ST::ndcachrt, ST::ndcalist},   {ST::nndschrt, ST::nndclist}, {ST::nndpchrt, ST::nndclist},
    {ST::madschrt, ST::madclist},   {ST::madpchrt, ST::madclist}, {ST::omxechrt, ST::omxelist},
    {ST::omxechrt, ST::omxdchrt},   {ST::ndcchrt, ST::ndclist},   {ST::asfchrt, ST::asflist},
};

constexpr int kChartLines = 1000;  // line 0 and one for each prefix 1-999

const char* nameOf(ST t) { return kSortingTableFiles[static_cast<std::size_t>(t)]; }

bool isChart(ST t) {
    for (const auto& c : kTargets)
        if (c.chart == t) return true;
    return false;
}

bool isScheme(ST t) {
    return t == ST::schemeCS || t == ST::schemeL606 || t == ST::schemeL007 || t == ST::fsssch || t == ST::fssfac;
}

Label labelKind(ST t) {
    switch (t) {
        case ST::tdlist: return Label::Name;
        case ST::tdsclist:
        case ST::tdbndllist: return Label::StarKey;
        case ST::zonelist: return Label::Free;
        case ST::scflist: return Label::Prefix;
        default: return Label::Zip;
    }
}

// Nothing but white space, as common::trim takes it off.
bool isBlank(std::string_view s) {
    for (char c : s)
        if (!std::isspace(static_cast<unsigned char>(c))) return false;
    return true;
}

// A table line as a message quotes it: cut when long.
std::string quoted(const std::string& line) {
    constexpr std::size_t kMax = 40;
    return "\"" + (line.size() > kMax ? line.substr(0, kMax) + "..." : line) + "\"";
}

// Line i as a text editor counts it.
std::string lineNo(std::size_t i) { return "line " + std::to_string(i + 1); }

// "NAME ST": a name, a blank and the two capital letters of its state.
bool nameWithState(std::string_view s) {
    auto letter = [](char c) { return c >= 'A' && c <= 'Z'; };
    return s.size() >= 4 && s[s.size() - 3] == ' ' && letter(s[s.size() - 2]) && letter(s.back()) &&
           !isBlank(s.substr(0, s.size() - 3));
}

std::string nameProblem(std::string_view s) {
    return nameWithState(s) ? "" : " is not a name ending in a blank and a two-letter state";
}

// A name with its state, a blank and a 3-digit prefix (maybe marked "!") or a 5-digit ZIP.
std::string destinationLineProblem(std::string_view s, Label kind) {
    const std::size_t width = kind == Label::Prefix ? 3 : 5;
    const std::string_view body = withoutMark(s);
    const std::string destination = labelDestination(s);
    const char* what = kind == Label::Prefix ? "a 3-digit prefix" : "a 5-digit ZIP code";
    // The whole last word is the destination, of the width the list's readers take:
    // anything after it would be read in its place.
    if (destination.size() != width || !common::digitsOnly(destination) || lastWord(s) != destination ||
        lastWord(s).size() == body.size())
        return std::string(" does not end in a blank and ") + what;
    if (!nameWithState(body.substr(0, body.size() - width - 1)))
        return std::string(" has no name ending in a blank and a two-letter state before its ") +
               (kind == Label::Prefix ? "prefix" : "ZIP code");
    return "";
}

// The prefixes after a 3-digit scheme's "*": each three digits or a range of two, joined by
// ","; the first entry that is not one, or none.
std::optional<std::string> unreadablePrefix(std::string_view list) {
    for (std::size_t start = 0;;) {
        const std::size_t comma = list.find(',', start);
        const std::string_view item = list.substr(start, comma == std::string_view::npos ? comma : comma - start);
        const bool ok = (item.size() == 3 && common::digitsOnly(item)) || (item.size() == 7 && item[3] == '-' &&
                                                                  common::digitsOnly(item.substr(0, 3)) && common::digitsOnly(item.substr(4)));
        if (!ok) return std::string(item);
        if (comma == std::string_view::npos) return std::nullopt;
        start = comma + 1;
    }
}

// "NAME ST 022*020-022,024": a name with its state, a blank and the 3-digit scheme key, and
// after a "*" the prefixes of the scheme, printed on its tags and sorting list.
std::string starLineProblem(std::string_view s) {
    const std::size_t star = s.find('*');
    const std::string_view head = s.substr(0, star);
    const bool keyed = head.size() >= 4 && head[head.size() - 4] == ' ' && common::digitsOnly(head.substr(head.size() - 3));
    if (!keyed)
        return star == std::string_view::npos ? " does not end in a blank and a 3-digit scheme key"
                                              : " has no 3-digit scheme key before its \"*\"";
    if (!nameWithState(head.substr(0, head.size() - 4)))
        return " has no name ending in a blank and a two-letter state before its scheme key";
    if (star == std::string_view::npos) return "";
    if (const auto bad = unreadablePrefix(s.substr(star + 1)))
        return bad->empty() ? " lists an empty entry after its \"*\""
                            : " lists " + quoted(*bad) +
                                  " after its \"*\", which is neither a 3-digit prefix nor a range of two";
    return "";
}

class Checker {
public:
    Checker(const std::array<common::LineList, 36>& lists, const std::string& folder) : lists_(lists), folder_(folder) {}

    void run() {
        for (std::size_t i = 0; i < lists_.size(); ++i) {
            const ST t = static_cast<ST>(i);
            const common::LineList& l = lists_[i];
            if (l.empty()) fail(t, "it is empty");
            if (isChart(t)) checkChart(t);
            else if (isScheme(t)) checkScheme(t);
            else if (t == ST::omxdchrt) checkRanges(t);
            else checkLabels(t);
        }
        for (const auto& c : kTargets) checkPointers(c);
    }

private:
    const common::LineList& at(ST t) const { return lists_[static_cast<std::size_t>(t)]; }

    [[noreturn]] void fail(ST t, const std::string& why) const {
        throw DamagedTable(nameOf(t), "The sorting table " + folder_ + nameOf(t) + " is damaged: " + why + ".");
    }

    void checkChart(ST t) const {
        const common::LineList& l = at(t);
        if (l.count() < kChartLines)
            fail(t, "it has " + std::to_string(l.count()) + " lines, where a chart has 1000 (line 1 and one for "
                    "each 3-digit prefix up to 999)");
        // Empty lines after the last prefix (an editor's final line break) are harmless.
        for (std::size_t i = kChartLines; i < l.count(); ++i)
            if (!isBlank(l[i])) fail(t, lineNo(i) + " follows the line of prefix 999");
        for (std::size_t p = 1; p < kChartLines; ++p) {
            const auto v = common::parseInt(l[p]);
            // A negative value names the entry of its positive value; each reader decides
            // whether it compares values signed or by that entry.
            if (!v || *v > INT32_MAX || *v < -INT32_MAX)
                fail(t, lineNo(p) + " (prefix " + std::to_string(p) + ") holds " + quoted(l[p]) +
                            ", not a whole number");
        }
    }

    // Every line of a scheme file: the ZIP in characters 1-5, the name from character 7
    // ending in the scheme key (5 digits) or, for the facilities, the facility number (3).
    void checkScheme(ST t) const {
        const bool facility = t == ST::fssfac;
        const std::size_t keyLength = facility ? 3 : 5;
        bool any = false;
        const common::LineList& l = at(t);
        for (std::size_t i = 0; i < l.count(); ++i) {
            const std::string& s = l[i];
            if (s.empty()) continue;
            any = true;
            const bool ok = s.size() >= 6 + keyLength && common::digitsOnly(std::string_view(s).substr(0, 5)) && s[5] == ' ' &&
                            !isBlank(std::string_view(s).substr(6)) &&
                            common::digitsOnly(std::string_view(s).substr(s.size() - keyLength));
            if (!ok)
                fail(t, lineNo(i) + " " + quoted(s) + " is not a 5-digit ZIP code, a blank and a name ending in " +
                            (facility ? "the 3-digit facility number" : "the 5-digit scheme key"));
        }
        if (!any) fail(t, "it holds no ZIP code");
    }

    void checkRanges(ST t) const {
        const common::LineList& l = at(t);
        for (std::size_t i = 1; i < l.count(); ++i) {
            std::vector<std::string> unreadable;
            prefixRangeSet(l[i], &unreadable);
            if (!unreadable.empty())
                fail(t, lineNo(i) + " lists " + quoted(unreadable.front()) +
                            ", which is neither a 3-digit prefix nor a range of two");
        }
    }

    // A label line that is not blank must read as its readers take it: a name ending in
    // its state, then the destination its readers take from the line, and nothing after.
    void checkLabels(ST t) const {
        const Label kind = labelKind(t);
        const common::LineList& l = at(t);
        for (std::size_t i = 1; i < l.count(); ++i) {
            const std::string& s = l[i];
            if (isBlank(s)) continue;
            // A blank at the end would be printed, or read as part of the destination.
            if (std::isspace(static_cast<unsigned char>(s.back())))
                fail(t, lineNo(i) + " " + quoted(s) + " ends in a blank");
            if (kind == Label::Free) continue;
            const std::string why = kind == Label::Name      ? nameProblem(s)
                                    : kind == Label::StarKey ? starLineProblem(s)
                                                             : destinationLineProblem(s, kind);
            if (!why.empty()) fail(t, lineNo(i) + " " + quoted(s) + why);
        }
    }

    // Each chart value names an entry of its list (entry n is line n + 1) that is there and
    // not blank.
    void checkPointers(const ChartTarget& c) const {
        const common::LineList& chart = at(c.chart);
        const common::LineList& list = at(c.list);
        for (std::size_t p = 1; p < kChartLines; ++p) {
            const long long n = std::llabs(*common::parseInt(chart[p]));
            if (n == 0) continue;
            // Said only of a pointer that fails: every start-up checks some 18,000 of them.
            auto where = [&] {
                return lineNo(p) + " of " + nameOf(c.chart) + " (prefix " + std::to_string(p) + ") points to entry " +
                       std::to_string(n) + " of " + nameOf(c.list);
            };
            if (static_cast<unsigned long long>(n) >= list.count())
                throw DamagedTable(nameOf(c.list),
                                   "The sorting table " + folder_ + nameOf(c.chart) + " or " + folder_ +
                                       nameOf(c.list) + " is damaged: " + where() + ", which has " +
                                       (list.count() > 1 ? "entries 1 to " + std::to_string(list.count() - 1) +
                                                               " only"
                                                         : std::string("no entries")) +
                                       ".");
            if (c.list != ST::omxdchrt && isBlank(list[static_cast<std::size_t>(n)]))
                fail(c.list, lineNo(static_cast<std::size_t>(n)) + " is blank, yet " + where());
        }
    }

    const std::array<common::LineList, 36>& lists_;
    const std::string& folder_;
};

}  // namespace

void checkTableShapes(const std::array<common::LineList, 36>& lists, const std::string& folder) {
    Checker(lists, folder).run();
}

}  // namespace tallymark
