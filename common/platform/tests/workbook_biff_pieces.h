#pragma once
// Pieces of hand-made BIFF8 workbook streams for the .xls tests: records, strings, sheets.

#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "common/platform/tests/workbook_test_support.h"

namespace workbook_testing {

// Pieces of a hand-made BIFF8 workbook stream.
inline std::string le16(unsigned v) { return {char(v & 0xFF), char((v >> 8) & 0xFF)}; }
inline std::string le32(uint32_t v) { return le16(v & 0xFFFF) + le16(v >> 16); }
inline std::string le64(double d) {
    uint64_t bits;
    std::memcpy(&bits, &d, sizeof bits);
    return le32(uint32_t(bits)) + le32(uint32_t(bits >> 32));
}
inline std::string utf16le(const std::u16string& s) {
    std::string out;
    for (char16_t c : s) out += le16(c);
    return out;
}
inline std::string rec(unsigned type, const std::string& body) { return le16(type) + le16(unsigned(body.size())) + body; }
inline std::string bof(unsigned kind) { return rec(0x0809, le16(0x0600) + le16(kind) + std::string(12, '\0')); }
inline std::string eof() { return rec(0x000A, ""); }
inline std::string at(unsigned row, unsigned col, unsigned xf) { return le16(row) + le16(col) + le16(xf); }
inline std::string rk(int32_t v, bool hundredths = false) { return le32(uint32_t(v) << 2 | 2u | (hundredths ? 1u : 0u)); }
inline std::string labelSst(unsigned row, unsigned col, uint32_t index) { return rec(0x00FD, at(row, col, 0) + le32(index)); }
// A formula's cached result: a number, or a type (0 text, 1 boolean, 2 error, 3 empty text).
inline std::string formula(unsigned row, unsigned col, const std::string& result) {
    return rec(0x0006, at(row, col, 0) + result + le16(0) + le32(0) + le16(3) + std::string("\x1E\x01\x00", 3));
}
inline std::string special(unsigned type, unsigned value = 0) {
    return std::string(1, char(type)) + '\0' + char(value) + std::string(3, '\0') + le16(0xFFFF);
}

struct HandSheet {
    std::string name;
    bool chart = false;
    std::string records;  // between its BOF and EOF
};

// Globals (`before` after the BOF, then one BOUNDSHEET per sheet, then `after`) and the
// sheet substreams.
inline std::string handStream(const std::string& before, const std::vector<HandSheet>& sheets, const std::string& after) {
    auto globals = [&](const std::vector<uint32_t>& offsets) {
        std::string g = bof(0x0005) + before;
        for (size_t i = 0; i < sheets.size(); ++i) {
            std::u16string wide = wb::utf8ToUtf16(sheets[i].name);
            bool compressed = std::all_of(wide.begin(), wide.end(), [](char16_t c) { return c < 0x100; });
            std::string chars;
            for (char16_t c : wide) chars += compressed ? std::string(1, char(c)) : le16(c);
            g += rec(0x0085, le32(offsets[i]) + '\0' + char(sheets[i].chart ? 2 : 0) + char(wide.size()) +
                                 char(compressed ? 0 : 1) + chars);
        }
        return g + after + eof();
    };
    std::vector<uint32_t> offsets(sheets.size(), 0);
    uint32_t pos = uint32_t(globals(offsets).size());
    std::string subs;
    for (size_t i = 0; i < sheets.size(); ++i) {
        offsets[i] = pos + uint32_t(subs.size());
        subs += bof(sheets[i].chart ? 0x0020 : 0x0010) + sheets[i].records + eof();
    }
    return globals(offsets) + subs;
}

inline std::string writeXls(const TempDir& dir, const std::string& name, const std::string& stream) {
    std::string path = dir.file(name);
    writeFileAtomic(path, wb::wrapInCompoundFile(stream));
    return path;
}

// A shared string table cut into an SST record and CONTINUE records where `cut` says.
struct SstParts {
    std::vector<std::string> records{""};
    SstParts& add(const std::string& bytes) {
        records.back() += bytes;
        return *this;
    }
    SstParts& cut() {
        records.emplace_back();
        return *this;
    }
    std::string stream(uint32_t count) const {
        std::string out = rec(0x00FC, le32(count) + le32(count) + records[0]);
        for (size_t i = 1; i < records.size(); ++i) out += rec(0x003C, records[i]);
        return out;
    }
};

// Every kind of cell record of a BIFF8 sheet, and the ways a shared string may be cut
// across CONTINUE records. Returns the stream and the texts of the string table.
inline std::pair<std::string, std::vector<std::string>> everyKindOfRecord() {
    SstParts sst;
    sst.add(le16(5) + '\0' + "alpha")
        .add(le16(0) + '\0')                                                      // empty
        .add(le16(11) + '\0' + "stra").cut().add(std::string(1, '\0') + "ddle-me")  // 8-bit on 8-bit
        .add(le16(7) + '\0' + "abc").cut().add('\x01' + utf16le(u"\u03a9xyz"))      // 8-bit on 16-bit
        .add(le16(4) + '\x01' + utf16le(u"\u03a9\u03a9")).cut().add(std::string(1, '\0') + "\xE9!")
        .add(le16(5) + '\x08' + le16(2) + "bold!" + std::string("\x00\x00\x01", 3)).cut()          // runs cut: no flag byte
        .add(std::string("\x00\x03\x00\x02\x00", 5))
        .add(le16(4) + '\x04' + le32(10) + "kana" + "EXT1").cut().add("EXT2..")     // phonetic data cut
        .add(le16(3) + '\x0D' + le16(1) + le32(6) + utf16le(u"\u65e5\u672c\u8a9e") + "RUN1" + "EXT3..")
        .add(le16(8) + '\0').cut().add(std::string(1, '\0') + "head-end")           // characters in the next record
        .add(le16(0) + '\0').cut()                                                   // empty, at a record's end
        .add(le16(5) + '\0' + "fresh")                                               // begins a record: no flag byte
        .add(le16(4) + '\x01' + utf16le(u"a\xD83D")).cut().add('\x01' + utf16le(u"\xDE00" "b"))  // a surrogate pair cut
        .add(le16(5) + '\x01' + utf16le(u"\u03a9\u03bc\u03ad\u03b3\u03b1"));
    const std::vector<std::string> texts = {
        "alpha", "", "straddle-me", "abc\u03a9xyz", "\u03a9\u03a9\u00e9!", "bold!", "kana", "\u65e5\u672c\u8a9e",
        "head-end", "", "fresh", "a\U0001F600b", "\u03a9\u03bc\u03ad\u03b3\u03b1"};

    std::string xf;  // XF 0 General, 1 the custom 00000, 2 m/d/yyyy
    for (unsigned fmt : {0u, 164u, 14u}) xf += rec(0x00E0, le16(0) + le16(fmt) + std::string(16, '\0'));
    const std::string before = rec(0x0042, le16(1200)) + rec(0x0022, le16(1)) +  // 1904 dates
                               rec(0x041E, le16(164) + le16(5) + '\0' + "00000") + xf;

    std::string cells;
    for (unsigned i = 0; i < texts.size(); ++i) cells += labelSst(i, 0, i);
    cells += rec(0x027E, at(0, 1, 1) + rk(2134));
    cells += rec(0x027E, at(1, 1, 0) + rk(1234, true));
    cells += rec(0x0203, at(2, 1, 2) + le64(0));
    cells += rec(0x00BD, le16(3) + le16(1) + le16(0) + rk(1) + le16(0) + rk(2) + le16(0) + rk(-3) + le16(3));
    cells += rec(0x0205, at(4, 1, 0) + '\x01' + '\0') + rec(0x0205, at(4, 2, 0) + '\x07' + '\x01');
    cells += formula(5, 1, le64(7.5));
    cells += formula(6, 1, special(0)) + rec(0x04BC, std::string(8, '\0')) +  // a shared formula between
             rec(0x0207, le16(12) + '\0' + "from formula");
    cells += formula(7, 1, special(1, 0)) + formula(8, 1, special(2, 0x2A)) + formula(9, 1, special(3));
    cells += rec(0x0204, at(10, 1, 0) + le16(6) + '\x01' + utf16le(u"\u03a9label"));
    cells += rec(0x00D6, at(11, 1, 0) + le16(10) + '\0' + "rich label" + le16(1) + le32(0));
    // Formatting only: none of these counts.
    cells += rec(0x0201, at(19, 0, 0)) + rec(0x00BE, le16(12) + le16(3) + le16(0) + le16(0) + le16(0) + le16(6));
    // A chart embedded in the sheet, with a text of its own.
    cells += bof(0x0020) + rec(0x0204, at(0, 5, 0) + le16(1) + '\0' + "c") + eof();

    std::vector<HandSheet> sheets = {
        {"Kinds", false, cells},
        {"Chart1", true, rec(0x0204, at(0, 0, 0) + le16(1) + '\0' + "c")},
        {"Zweite \u03a9", false, labelSst(1, 1, 1)},
    };
    return {handStream(before, sheets, sst.stream(uint32_t(texts.size()))), texts};
}

}  // namespace workbook_testing
