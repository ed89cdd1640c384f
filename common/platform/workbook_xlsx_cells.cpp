// Cells of an .xlsx by name: references ("AB12"), whole numbers in attributes, the
// namespaces a part's elements are read in, the "_x000D_" escapes of spreadsheet strings,
// and small parts written back as text.

#include <charconv>
#include <cstdio>
#include <cstring>
#include <pugixml.hpp>

#include "common/platform/workbook_format.h"
#include "common/platform/workbook_xlsx_package.h"
#include "common/platform/workbook_xlsx_sheet.h"

namespace common::platform::wb::xlsx {

namespace {

// Writes the column number in bijective base 26, with A through Z standing for 1 to 26. For 28,
// (27 % 26) gives 'B' and col becomes 27 / 26 = 1; then (0 % 26) gives 'A', so the result is "AB".
// A column of 0 or below gives an empty string.
std::string colName(int col) {
    std::string s;
    while (col > 0) {
        int rem = (col - 1) % 26;
        s.insert(s.begin(), char('A' + rem));
        col = (col - 1) / 26;
    }
    return s;
}

// ---- text escapes of spreadsheet strings ("_x000D_" for characters XML cannot hold)

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Matches the seven characters "_xHHHH_" that start at i, with hex digits in either case, and
// leaves their value in `code`. Any other text returns false, and `code` may then be partly set.
bool escapeAt(std::string_view s, size_t i, unsigned& code) {
    if (i + 7 > s.size() || s[i] != '_' || s[i + 1] != 'x' || s[i + 6] != '_') return false;
    code = 0;
    for (size_t k = i + 2; k < i + 6; ++k) {
        int h = hexValue(s[k]);
        if (h < 0) return false;
        code = code * 16 + unsigned(h);
    }
    return true;
}

class StringWriter : public pugi::xml_writer {
public:
    void write(const void* data, size_t size) override { out.append(static_cast<const char*>(data), size); }
    std::string out;
};

}  // namespace

// Consecutive escapes are gathered as UTF-16 units and converted together, so a surrogate pair
// written as two escapes becomes one character. Text without "_x" is returned at once.
std::string decodeEscapes(std::string_view s) {
    if (s.find("_x") == std::string_view::npos) return std::string(s);
    std::u16string units;
    std::string out;
    size_t i = 0;
    auto flush = [&] {
        if (!units.empty()) out += utf16ToUtf8(units);
        units.clear();
    };
    while (i < s.size()) {
        unsigned code;
        if (escapeAt(s, i, code)) {
            units.push_back(char16_t(code));
            i += 7;
        } else {
            flush();
            out += s[i++];
        }
    }
    flush();
    return out;
}

// from_chars rejects overflow. Requiring the pointer to reach the end makes "12a" fail rather than
// read as 12.
bool parseIntSlowly(std::string_view s, int& out) {
    auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

pugi::xml_node child(pugi::xml_node n, std::string_view local) {
    for (pugi::xml_node c = n.first_child(); c; c = c.next_sibling())
        if (is(c, local)) return c;
    return {};
}

// "AB12" -> column 28, row 12. A reference without a row ("AB") gives row 0; without a
// column ("12") gives column 0.
bool parseRef(std::string_view s, int& col, int& row) {
    size_t i = 0;
    col = 0;
    row = 0;
    // A '$' (an absolute reference) may stand before the column and again before the row; it is
    // skipped.
    if (i < s.size() && s[i] == '$') ++i;
    while (i < s.size() && ((s[i] >= 'A' && s[i] <= 'Z') || (s[i] >= 'a' && s[i] <= 'z'))) {
        // OR-ing 0x20 lowercases the letter, so "ab" reads as "AB". Checking against kMaxCols at
        // each letter also keeps `col` from overflowing on long input.
        col = col * 26 + ((s[i] | 0x20) - 'a' + 1);
        if (col > kMaxCols) return false;
        ++i;
    }
    if (i < s.size() && s[i] == '$') ++i;
    // An empty string, or one that is only "$", gives col 0 and so fails.
    if (i == s.size()) return col > 0;
    if (!parseInt(s.substr(i), row)) return false;
    return row >= 1 && row <= kMaxRows;
}

std::string cellRef(int col, int row) { return colName(col) + std::to_string(row); }

std::string encodeEscapes(std::string_view s) {
    std::string out;
    char buf[8];
    for (size_t i = 0; i < s.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        unsigned code;
        // Control bytes other than tab and newline are escaped, so '\r' becomes "_x000D_". An
        // underscore that would itself read back as an escape is written as "_x005F_", so
        // decodeEscapes returns the literal text.
        if ((c < 0x20 && c != '\t' && c != '\n') || (c == '_' && escapeAt(s, i, code))) {
            std::snprintf(buf, sizeof buf, "_x%04X_", unsigned(c));
            out += buf;
        } else {
            out += char(c);
        }
    }
    return out;
}

// The root's own namespace comes first. If it already is one of the main namespaces, it appears
// twice.
std::vector<std::string> partNamespaces(std::string_view root) {
    return {std::string(root), "", "http://schemas.openxmlformats.org/spreadsheetml/2006/main",
            "http://purl.oclc.org/ooxml/spreadsheetml/main"};
}

std::string serialize(const pugi::xml_document& doc) {
    StringWriter w;
    // format_raw adds no indentation or newlines.
    doc.save(w, "", pugi::format_raw | pugi::format_no_declaration, pugi::encoding_utf8);
    return std::move(w.out);
}

}  // namespace common::platform::wb::xlsx
