// Guesses a list's ZIP, city, state and other columns from header names, then from sample records.
#include "tallymark/listio/column_guess.h"

#include <array>
#include <string_view>

#include "common/list_records.h"
#include "common/text.h"
#include "common/text_records.h"
#include "tallymark/listio/chars.h"

namespace tallymark {

namespace {

// Each test pairs a pointer to one ListColumns member with its header words, so
// columnsFromHeaderNames can write any of the eleven columns through the same loop.
struct NameTest {
    int ListColumns::*column;
    std::vector<const char*> words;
};

// The header words, group by group in the order they are tried; within a group the last
// word that matches wins.
const std::vector<NameTest>& nameTests() {
    // Built once on first call; the word ZIP appears in both the 5-digit and the full-ZIP groups,
    // so one header can fill both, and the last step of identifyColumns then keeps only zipColumn.
    static const std::vector<NameTest> tests = {
        {&ListColumns::zip4Column, {"ZIP4", "MNSZIP4", "PLUS4_CODE"}},
        {&ListColumns::zip5Column, {"ZIP", "ZIPCODE", "ZIP CODE", "ZIP_CODE", "ZIP5", "MNSZIP"}},
        {&ListColumns::zipColumn,
         {"ZIP", "ZIPCODE", "ZIP CODE", "ZIP_CODE", "ZIP+4", "OWNERZIP", "TAXPAYERZIP", "FULLZIPCODE"}},
        {&ListColumns::cityStateColumn,
         {"CITYSTATE", "CITY,STATE", "CITY,ST", "CITY, ST", "CITY, STATE", "CITY_STATE", "OWNERADDR4",
          "TAXPAYERADDR4"}},
        {&ListColumns::cityColumn, {"CITY", "MNSCITY", "CITY_NAME"}},
        {&ListColumns::stateColumn, {"STATE", "MNSSTATE", "STATE_ABBREVIATION"}},
        {&ListColumns::sortColumn,
         {"SORT", "SORT ORDER", "SORT_ORDER", "SEQUENCE", "ORDER", "MAILSORT", "MAIL SORT", "USER6"}},
        {&ListColumns::groupColumn,
         {"GROUP", "GRP", "GROUP NUMBER", "GRP NUMBER", "GROUP_NUMBER", "GRP_NUMBER", "BUNDLE", "BNDL",
          "BUNDLE NUMBER", "BNDL NUMBER", "BUNDLE_NUMBER", "BNDL_NUMBER", "PACKAGE", "PKG", "PACKAGE NUMBER",
          "PKG NUMBER", "PACKAGE_NUMBER", "PKG_NUMBER", "USER8"}},
        {&ListColumns::trayColumn,
         {"TRAY", "SACK", "TRAY NUMBER", "SACK NUMBER", "TRAY_NUMBER", "SACK_NUMBER", "TRAY/SACK", "USER7"}},
        {&ListColumns::endorsementColumn, {"OEL", "ENDORSEMENT", "USER9"}},
        {&ListColumns::countyColumn, {"COUNTY"}},
    };
    return tests;
}


// A field as characters (not bytes), for the tests by length and position.
std::u32string chars(std::string_view utf8) {
    // Reserving the byte count is enough, because a UTF-8 text never has more characters than
    // bytes.
    std::u32string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        // The lead byte decides the length: 0xxxxxxx is 1, 110xxxxx is 2, 1110xxxx is 3 and
        // 11110xxx is 4; a stray continuation byte or other invalid lead counts as one character
        // of its own value.
        std::size_t len = b < 0x80 ? 1 : (b & 0xE0) == 0xC0 ? 2 : (b & 0xF0) == 0xE0 ? 3 : (b & 0xF8) == 0xF0 ? 4 : 1;
        char32_t cp = len == 1 ? b : len == 2 ? (b & 0x1F) : len == 3 ? (b & 0x0F) : (b & 0x07);
        // A sequence cut short by the end of the text keeps the bits gathered so far, and i then
        // passes the size, ending the loop; for example "é" (C3 A9) gives 0x03 << 6 | 0x29 = 0xE9.
        for (std::size_t k = 1; k < len && i + k < utf8.size(); ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        out.push_back(cp);
        i += len;
    }
    return out;
}

bool isDigit(char32_t c) { return c >= '0' && c <= '9'; }
// Only ASCII letters count, so a city with an accented letter is never taken as all letters.
bool isLetterOrBlank(char32_t c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == ' '; }

bool allDigits(const std::u32string& s) {
    for (char32_t c : s)
        if (!isDigit(c)) return false;
    return true;
}

bool allLettersOrBlanks(const std::u32string& s) {
    for (char32_t c : s)
        if (!isLetterOrBlank(c)) return false;
    return true;
}

}  // namespace

// Names are upper-cased and trimmed of blanks and control characters first, so "zip code " matches
// "ZIP CODE"; the groups are applied in nameTests order.
void columnsFromHeaderNames(const std::vector<std::string>& rawNames, ListColumns& columns) {
    std::vector<std::string> names;
    names.reserve(rawNames.size());
    for (const auto& n : rawNames) names.push_back(trimControls(common::upper(n)));
    for (const NameTest& test : nameTests()) common::columnByHeaderWords(names, columns.*test.column, test.words);
}

SampleCandidates examineSample(std::vector<std::string> fields, const ListColumns& known) {
    SampleCandidates c;
    const int n = static_cast<int>(fields.size());
    std::vector<std::u32string> f(fields.size());
    // Trailing blanks go, but one character always stays, so a field of blanks keeps length 1 and
    // is never taken as empty.
    for (int i = 0; i < n; ++i) {
        f[i] = chars(fields[i]);
        while (f[i].size() > 1 && f[i].back() == ' ') f[i].pop_back();
    }
    // Columns already known are never examined.
    for (int k = 0; k < ListColumns::kCount; ++k)
        if (known[k] >= 0 && known[k] < n) f[known[k]].clear();

    // Fields are sorted by character length: 2 may be a state (any two characters), 4, 5 and 9
    // all-digit ones a +4, 5-digit or full ZIP; each candidate keeps the first field that fits.
    for (int i = 0; i < n; ++i) {
        const std::u32string& s = f[i];
        const std::size_t len = s.size();
        switch (len) {
            case 2:
                if (c.state == -1 && c.cityState == -1) c.state = i;
                break;
            case 4:
                if (c.zip4 == -1 && allDigits(s)) c.zip4 = i;
                break;
            case 5:
                if (c.zip5 == -1 && allDigits(s)) c.zip5 = i;
                break;
            case 9:
                if (c.zip == -1 && allDigits(s)) c.zip = i;
                break;
            case 10:
                // Ten characters are a ZIP+4 such as "75201-1234": five digits, a separator at or
                // above '-', then four digits.
                if (c.zip == -1 && allDigits(s.substr(0, 5)) && allDigits(s.substr(6, 4)) && s[5] >= U'-') c.zip = i;
                break;
            default:
                break;
        }
        // A city-state field is over 6 characters and ends in ", " and two more, e.g. "DALLAS,
        // TX": positions 6 and 7 hold the comma and blank, and "DALLAS" is all letters. A state
        // found earlier blocks it, and it blocks a later state.
        if (i != c.zip && i != c.zip4 && i != c.zip5 && i != known.countyColumn && i != known.endorsementColumn &&
            c.state == -1 && c.cityState == -1 && len > 6 && s[len - 4] == U',' && s[len - 3] == U' ') {
            if (allLettersOrBlanks(s.substr(0, len - 4))) c.cityState = i;
        }
        // The endorsement is the first field over 3 characters containing "**" that is not already
        // a ZIP, state or city-state.
        if (i != c.zip && i != c.zip5 && i != c.zip4 && i != c.state && i != c.cityState &&
            i != known.countyColumn && c.endorsement == -1 && len > 3 && s.find(U"**") != std::u32string::npos)
            c.endorsement = i;
    }

    // The city: the field before the state, or else the first all-letter field.
    if (c.state > 0 && c.cityState == -1) {
        // c.state > 0 guarantees a field before the state exists; it becomes the city only if it
        // is letters and blanks and over 2 characters.
        const int j = c.state - 1;
        if (j != c.zip && j != c.endorsement && j != known.countyColumn && f[j].size() > 2 &&
            allLettersOrBlanks(f[j]))
            c.city = j;
    }
    // The fallback skips ZIP, state, county and endorsement fields; 5-digit and +4 fields are
    // digits, so the letter test drops them anyway.
    if (c.city == -1 && c.cityState == -1) {
        for (int i = 0; i < n; ++i) {
            if (i == c.zip || i == c.state || i == known.countyColumn || i == c.endorsement) continue;
            if (f[i].size() > 2 && allLettersOrBlanks(f[i])) {
                c.city = i;
                break;
            }
        }
    }
    return c;
}

void identifyColumns(ListState& list, ListRecords& records) {
    ListColumns& col = list.columns;
    col.clear();
    const std::string& kind = list.inputKind;

    std::vector<std::string> names;
    bool haveNames = false;
    // Text kinds with a header line and dBase tables give names from their field list; an Excel
    // sheet's first record is read as the names.
    if (common::hasHeaderLine(kind) || kind == common::kKindDbase)
        haveNames = records.fieldList(names);
    else if (kind == common::kKindExcel)
        haveNames = records.record(1, names);
    if (haveNames) columnsFromHeaderNames(names, col);

    // Samples are read only while some group is still open: no full ZIP and no 5-digit plus +4
    // pair, no city-state and no city plus state pair, or no endorsement.
    const bool wantSamples = (col.zipColumn == -1 && !(col.zip5Column != -1 && col.zip4Column != -1)) ||
                             (col.cityStateColumn == -1 && !(col.cityColumn != -1 && col.stateColumn != -1)) ||
                             col.endorsementColumn == -1;
    if (wantSamples) {
        // Three sample records; a shorter list repeats its last record, and a dBase
        // table's first record stands for all three.
        std::array<SampleCandidates, 3> s;
        std::vector<std::string> fields;
        // With recordCount 2, samples 1 and 2 are read and sample 3 copies sample 2; the header's
        // at-least-one-record rule keeps r = 1 within available.
        const int available = kind == common::kKindDbase ? 1 : std::min(list.recordCount, 3);
        for (int r = 1; r <= 3; ++r) {
            if (r > available) {
                s[r - 1] = s[r - 2];
                continue;
            }
            fields.clear();
            // A failed read leaves no fields; resizing to fieldCount pads short records with empty
            // fields and cuts long ones, so every sample has the same width.
            if (!records.record(r, fields)) fields.clear();
            fields.resize(static_cast<std::size_t>(std::max(list.fieldCount, 0)));
            s[r - 1] = examineSample(fields, col);
        }
        // Each ListColumns member is paired with its SampleCandidates member, and voteColumns
        // decides from the three samples' candidates.
        common::voteColumns(col, s,
                            {{&ListColumns::zipColumn, &SampleCandidates::zip},
                             {&ListColumns::zip5Column, &SampleCandidates::zip5},
                             {&ListColumns::zip4Column, &SampleCandidates::zip4},
                             {&ListColumns::stateColumn, &SampleCandidates::state},
                             {&ListColumns::cityStateColumn, &SampleCandidates::cityState},
                             {&ListColumns::cityColumn, &SampleCandidates::city},
                             {&ListColumns::endorsementColumn, &SampleCandidates::endorsement}});
    }

    // Either one full ZIP column, or a 5-digit column with a +4 column.
    if (col.zipColumn == -1 && col.zip4Column == -1 && col.zip5Column != -1) col.zipColumn = col.zip5Column;
    // Only one ZIP form survives: a lone 5-digit column becomes the full ZIP column, e.g. ZIP5 at
    // 3 with no ZIP4 gives zipColumn 3, and then the 5-digit and +4 columns are cleared.
    if (col.zipColumn != -1) col.zip5Column = col.zip4Column = -1;
}

}  // namespace tallymark
