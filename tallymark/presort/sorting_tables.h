#pragma once
// The 36 labeling lists, charts and scheme files of the current table folder, each read
// whole into its own line list, and the helpers that read their four layouts:
//   prefix chart  line p = signed line number of its label list for 3-digit prefix p (0 none)
//   label list    line 0 the edition, line n "NAME ST 12345" or "NAME ST 123"
//   scheme file   one line per ZIP: ZIP in characters 1-5, name from 7, key the last 5
//   range list    "005-009,010,012-015"
// The scheme files are searched through an index made when the tables load: call
// rebuildIndexes() after changing a scheme file in memory.

#include <array>
#include <bitset>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "common/line_list.h"

namespace tallymark {

inline constexpr std::array<const char*, 36> kSortingTableFiles = {
    "tdchrt.dat",   "tdlist.dat",    "scfchrt.dat",    "scflist.dat",    "tdscchrt.dat",  "tdsclist.dat",
    "tdbndlchrt.dat", "tdbndllist.dat", "adcschrt.dat", "adcfchrt.dat",   "adcpchrt.dat",  "adclist.dat",
    "aadschrt.dat", "aadclist.dat",  "aadfchrt.dat",   "ndcachrt.dat",   "ndcalist.dat",  "nndschrt.dat",
    "nndpchrt.dat", "nndclist.dat",  "madclist.dat",   "madschrt.dat",   "madpchrt.dat",  "omxelist.dat",
    "omxechrt.dat", "omxdchrt.dat",  "ndclist.dat",    "ndcchrt.dat",    "asflist.dat",   "asfchrt.dat",
    "schemeCS.dat", "schemeL606.dat", "schemeL007.dat", "fsssch.dat",    "fssfac.dat",    "zonelist.dat"};

// The files by role, in load order (the index into kSortingTableFiles).
enum class ST : uint8_t {
    tdchrt, tdlist, scfchrt, scflist, tdscchrt, tdsclist, tdbndlchrt, tdbndllist, adcschrt, adcfchrt, adcpchrt,
    adclist, aadschrt, aadclist, aadfchrt, ndcachrt, ndcalist, nndschrt, nndpchrt, nndclist, madclist, madschrt,
    madpchrt, omxelist, omxechrt, omxdchrt, ndclist, ndcchrt, asflist, asfchrt, schemeCS, schemeL606,
    schemeL007, fsssch, fssfac, zonelist
};

struct SortingTables {
    std::array<common::LineList, 36> lists;

    common::LineList& operator[](ST t) { return lists[static_cast<std::size_t>(t)]; }
    const common::LineList& operator[](ST t) const { return lists[static_cast<std::size_t>(t)]; }

    // The list of a file by its name ("tdchrt.dat"); throws std::out_of_range for a name
    // that is not one of the 36.
    common::LineList& byName(const std::string& file);
    const common::LineList& byName(const std::string& file) const;

    // Reads all 36 from folder (ending in "/") in load order and rebuilds the indexes.
    // All or nothing: when a file cannot be read the tables stay as they were and
    // FileError is thrown; a table that is not of its shape throws DamagedTable (one).
    void load(const std::string& folder);
    void clear();
    // The folder of the last load that succeeded; empty after clear().
    const std::string& loadedFrom() const { return loadedFrom_; }
    void rebuildIndexes();

    // Scheme files: the first line (from line 0) whose first five characters equal key;
    // nullptr when none. file is one of schemeCS, schemeL606, schemeL007, fsssch, fssfac.
    const std::string* schemeLine(ST file, std::string_view key) const;


private:
    struct SchemeIndex {
        std::vector<int32_t> byZip;                       // 100000 entries, -1 none
        std::unordered_map<std::string, int32_t> other;  // keys that are not 5 digits
    };
    std::array<SchemeIndex, 5> schemeIndex_;
    std::array<std::size_t, 5> indexedLines_{};
    std::string loadedFrom_;
};

// --- Reading the layouts ------------------------------------------------------------------

// The integer on chart line prefix (signed); 0 for none, for a prefix outside 1..999, a
// missing line or a line that is not a number.
int32_t chartValue(const common::LineList& chart, int64_t prefix);
// The label-list line that chart line points to: the absolute value, 0 for none. Every
// reader that turns a chart value into a line number goes through here.
int32_t chartLine(const common::LineList& chart, int64_t prefix);
// Line |value| of a label list, or nullptr for 0 (none), a value past its end, or line 0
// (the edition text, never a label).
const std::string* labelLine(const common::LineList& list, int64_t value);

// A final "!" (the mark some SCF list lines carry) belongs to the label, never to its
// destination: every helper below reads a label as if the mark were not there.
std::string_view withoutMark(std::string_view label);

// What a label line ends in: its last three characters when the fourth from the end is a
// blank (a 3-digit prefix), else its last five (a ZIP5).
std::string labelDestination(std::string_view label);
// labelDestination as an integer; 0 when it is not a number.
int32_t labelNumber(std::string_view label);
// The text behind the last blank (the whole text when it has none).
std::string lastWord(std::string_view label);
// The ZIP5 of a label, or its 3-digit prefix times 100.
int32_t sortNumber(std::string_view label);
// 3-digit scheme list line: the three characters before its first "*", or its last three.
std::string starKey(std::string_view label);
// SCF list line: the three characters before a final "!", or its last three.
std::string bangPrefix(std::string_view label);
// The number of the first three characters of a text (a destination's prefix); 0 when
// they are not a number.
int32_t prefixOf(std::string_view text);
// The key of a ZIP text in the scheme files: characters 2-6 of a text that begins with
// "-" (a nonbarcoded group), else the whole text; zero-padded to at least five characters.
std::string schemeKey(std::string_view zipText);
// The last n characters of a text (all of it when shorter).
std::string lastChars(std::string_view text, std::size_t n);
// Range-list line: every number 1..999 listed alone or inside an "a-b" range; numbers
// outside 1..999 count for nothing. An entry that is neither a number nor a range of two
// is left out and, when unreadable is given, appended to it as it stands.
std::bitset<1000> prefixRangeSet(std::string_view line, std::vector<std::string>* unreadable = nullptr);
// Label list: the first line (from line 1) of every number a line ends in (labelNumber).
std::unordered_map<int32_t, int32_t> firstLineByNumber(const common::LineList& list);
// The last line from line 1 containing text; 0 when none.
int32_t lastLineContaining(const common::LineList& list, std::string_view text);

}  // namespace tallymark
