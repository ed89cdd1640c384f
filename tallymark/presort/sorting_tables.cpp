// Loads the labeling lists, charts and scheme files of the table folder and reads their lines.
#include "tallymark/presort/sorting_tables.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <optional>
#include <cstdlib>
#include <stdexcept>

#include "common/text.h"
#include "tallymark/presort/table_shape.h"

namespace tallymark {

namespace {

// A linear search for an exact file name. Its position is the ST value and the slot in lists.
std::size_t indexOf(const std::string& file) {
    for (std::size_t i = 0; i < kSortingTableFiles.size(); ++i)
        if (file == kSortingTableFiles[i]) return i;
    throw std::out_of_range("not a sorting table: " + file);
}

// A file's position here is its slot in schemeIndex_ and indexedLines_.
constexpr ST kSchemeFiles[] = {ST::schemeCS, ST::schemeL606, ST::schemeL007, ST::fsssch, ST::fssfac};

int schemeSlot(ST file) {
    for (int i = 0; i < 5; ++i)
        if (kSchemeFiles[i] == file) return i;
    throw std::out_of_range("not a scheme file");
}

// Five decimal digits as a number, or -1.
int32_t fiveDigits(std::string_view s) {
    // The text must be exactly five ASCII digits. For example, "00501" gives 501 and "0050A" gives
    // -1. The largest result is 99999, which fits byZip.
    if (s.size() != 5) return -1;
    int32_t v = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return -1;
        v = v * 10 + (c - '0');
    }
    return v;
}

// A whole decimal integer (optional sign, no blanks), as the tables write them.
std::optional<int64_t> wholeInt(std::string_view s) {
    // std::from_chars rejects a leading '+', so it is dropped here first. Blanks, trailing text
    // such as "12a", and values past int64 all give nullopt.
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    if (s.empty()) return std::nullopt;
    int64_t v = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || p != s.data() + s.size()) return std::nullopt;
    return v;
}

}  // namespace

common::LineList& SortingTables::byName(const std::string& file) { return lists[indexOf(file)]; }
const common::LineList& SortingTables::byName(const std::string& file) const { return lists[indexOf(file)]; }

// Every file is read into fresh and checked before lists is touched. Any throw from a load or from
// checkTableShapes therefore leaves lists, loadedFrom_ and the indexes unchanged. The path is
// folder plus the file name with nothing in between.
void SortingTables::load(const std::string& folder) {
    std::array<common::LineList, 36> fresh;
    for (std::size_t i = 0; i < kSortingTableFiles.size(); ++i) fresh[i].load(folder + kSortingTableFiles[i]);
    checkTableShapes(fresh, folder);
    lists = std::move(fresh);
    loadedFrom_ = folder;
    rebuildIndexes();
}

// Rebuilding after the clear frees each byZip table and sets every indexedLines_ entry to zero.
void SortingTables::clear() {
    for (auto& l : lists) l.clear();
    loadedFrom_.clear();
    rebuildIndexes();
}

void SortingTables::rebuildIndexes() {
    for (int slot = 0; slot < 5; ++slot) {
        SchemeIndex& ix = schemeIndex_[slot];
        ix.other.clear();
        const auto& lines = (*this)[kSchemeFiles[slot]].lines();
        // An empty table (cleared before a load, or freed) needs no index.
        if (lines.empty()) {
            ix.byZip.clear();
            continue;
        }
        // Holds one entry for each key 00000..99999, so a five-digit key is found by direct
        // indexing.
        ix.byZip.assign(100000, -1);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (lines[i].size() < 5) continue;
            std::string_view key(lines[i].data(), 5);
            const int32_t zip = fiveDigits(key);
            if (zip >= 0) {
                // Only the first line of each ZIP is kept, matching schemeLine's first-match rule.
                // Non-digit keys get the same rule from emplace, which never overwrites an
                // existing key.
                if (ix.byZip[zip] < 0) ix.byZip[zip] = static_cast<int32_t>(i);
            } else {
                ix.other.emplace(std::string(key), static_cast<int32_t>(i));
            }
        }
    }
    // schemeLine compares a file's current line total with this count and throws when they differ.
    for (int slot = 0; slot < 5; ++slot) indexedLines_[slot] = (*this)[kSchemeFiles[slot]].count();
}

const std::string* SortingTables::schemeLine(ST file, std::string_view key) const {
    const int slot = schemeSlot(file);
    const SchemeIndex& ix = schemeIndex_[slot];
    const auto& lines = (*this)[file].lines();
    // The staleness check runs before the key is looked at, so a stale index throws even for a key
    // that could not match.
    if (lines.size() != indexedLines_[slot]) throw std::logic_error("scheme index out of date; call rebuildIndexes()");
    int32_t row = -1;
    if (key.size() != 5) return nullptr;
    const int32_t zip = fiveDigits(key);
    if (zip >= 0) {
        // byZip is empty when the file had no lines at indexing, so every digit key misses.
        if (!ix.byZip.empty()) row = ix.byZip[zip];
    } else {
        auto it = ix.other.find(std::string(key));
        if (it != ix.other.end()) row = it->second;
    }
    // The bound check keeps an index entry from pointing past the file's lines.
    if (row < 0 || static_cast<std::size_t>(row) >= lines.size()) return nullptr;
    return &lines[row];
}

std::unordered_map<int32_t, int32_t> firstLineByNumber(const common::LineList& list) {
    std::unordered_map<int32_t, int32_t> first;
    for (std::size_t i = 1; i < list.count(); ++i)
        if (auto v = wholeInt(labelDestination(list[i])); v && *v >= INT32_MIN && *v <= INT32_MAX)
            first.emplace(static_cast<int32_t>(*v), static_cast<int32_t>(i));
    return first;
}

int32_t chartValue(const common::LineList& chart, int64_t prefix) {
    if (prefix < 1 || prefix > 999 || static_cast<std::size_t>(prefix) >= chart.count()) return 0;
    auto v = common::parseInt(chart[static_cast<std::size_t>(prefix)]);
    // The result is bounded by -INT32_MAX rather than INT32_MIN, so std::abs in chartLine cannot
    // overflow.
    if (!v || *v > INT32_MAX || *v < -INT32_MAX) return 0;
    return static_cast<int32_t>(*v);
}

int32_t chartLine(const common::LineList& chart, int64_t prefix) { return std::abs(chartValue(chart, prefix)); }

const std::string* labelLine(const common::LineList& list, int64_t value) {
    const int64_t n = value < 0 ? -value : value;
    if (n < 1 || static_cast<uint64_t>(n) >= list.count()) return nullptr;
    return &list[static_cast<std::size_t>(n)];
}

std::string lastChars(std::string_view text, std::size_t n) {
    return std::string(text.size() <= n ? text : text.substr(text.size() - n));
}

// Removes one trailing "!" only.
std::string_view withoutMark(std::string_view label) {
    if (!label.empty() && label.back() == '!') label.remove_suffix(1);
    return label;
}

std::string labelDestination(std::string_view label) {
    label = withoutMark(label);
    // For example, "NAME ST 123" has a blank fourth from the end and gives "123". "NAME ST 12345"
    // has '2' there and gives "12345".
    const bool prefix = label.size() >= 4 && label[label.size() - 4] == ' ';
    return lastChars(label, prefix ? 3 : 5);
}

int32_t labelNumber(std::string_view label) {
    auto v = wholeInt(labelDestination(label));
    return v ? static_cast<int32_t>(*v) : 0;
}

std::string lastWord(std::string_view label) {
    label = withoutMark(label);
    const auto pos = label.rfind(' ');
    return std::string(pos == std::string_view::npos ? label : label.substr(pos + 1));
}

int32_t sortNumber(std::string_view label) {
    label = withoutMark(label);
    const bool prefix = label.size() >= 4 && label[label.size() - 4] == ' ';
    auto v = wholeInt(lastChars(label, prefix ? 3 : 5));
    if (!v) return 0;
    // A prefix is scaled to sort with ZIP5s: "X 123" gives 12300, while "X 12345" gives 12345.
    return static_cast<int32_t>(prefix ? *v * 100 : *v);
}

std::string starKey(std::string_view label) {
    const auto star = label.find('*');
    if (star == std::string_view::npos) return lastChars(withoutMark(label), 3);
    // The star branch does not drop the "!" mark. For example, "ABC123*" gives "123", and a star
    // at position 1 gives the single character before it.
    return std::string(label.substr(star >= 3 ? star - 3 : 0, star >= 3 ? 3 : star));
}

std::string bangPrefix(std::string_view label) { return lastChars(withoutMark(label), 3); }

int32_t prefixOf(std::string_view text) {
    // A text shorter than three characters is parsed whole, so "12" gives 12.
    auto v = wholeInt(text.substr(0, 3));
    return v ? static_cast<int32_t>(*v) : 0;
}

std::string schemeKey(std::string_view zipText) {
    // For example, "-12345" gives "12345", and both "501" and "-501" give "00501".
    std::string key(!zipText.empty() && zipText.front() == '-' ? zipText.substr(1, 5) : zipText);
    if (key.size() < 5) key.insert(0, 5 - key.size(), '0');
    return key;
}

std::bitset<1000> prefixRangeSet(std::string_view line, std::vector<std::string>* unreadable) {
    std::bitset<1000> set;
    std::size_t start = 0;
    // Using <= lets the empty entry after a final comma be read and then skipped, so no special
    // case is needed.
    while (start <= line.size()) {
        std::size_t comma = line.find(',', start);
        if (comma == std::string_view::npos) comma = line.size();
        const std::string item = common::trim(line.substr(start, comma - start));
        start = comma + 1;
        if (item.empty()) continue;  // "010,,012" or a trailing comma: nothing listed
        // The search starts at 1 so that a leading '-' is read as a sign. "-5" is the number -5,
        // which clamps to an empty range. A reversed range such as "9-5" also sets nothing.
        const auto dash = item.find('-', 1);
        std::optional<int64_t> a, b;
        if (dash == std::string::npos) {
            a = b = wholeInt(item);
        } else {
            a = wholeInt(common::trim(item.substr(0, dash)));
            b = wholeInt(common::trim(item.substr(dash + 1)));
        }
        if (!a || !b) {
            if (unreadable) unreadable->push_back(item);
            continue;
        }
        for (int64_t v = std::max<int64_t>(*a, 1); v <= std::min<int64_t>(*b, 999); ++v)
            set.set(static_cast<std::size_t>(v));
    }
    return set;
}

int32_t lastLineContaining(const common::LineList& list, std::string_view text) {
    for (std::size_t i = list.count(); i-- > 1;)
        if (list[i].find(text) != std::string::npos) return static_cast<int32_t>(i);
    return 0;
}

}  // namespace tallymark
