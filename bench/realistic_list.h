/*
 * Builds a fixed, repeatable mailing list from the bundled scheme tables and writes it in four
 * formats. bundledPlaces reads the tables into distinct ZIP places, and realisticRecords draws
 * records over those places with a seeded generator. csvOf, xlsxOf, xlsOf and dbfOf each render a
 * record vector, all in the column order Name, Company, Address, City, State, ZIP that fieldsOf
 * gives. The writers share no state, so any of them can take any subset of the records.
 */
#pragma once
// A realistic mailing list for the benchmarks, made from the bundled tables: every ZIP code
// the 5-digit and FSS schemes name (some thousands), spread unevenly as a real list is,
// half of them with +4, with a few bad ones; and the same records written as a comma
// list, an .xlsx, an .xls and a dBase table.

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "common/platform/tests/zip_of.h"
#include "common/platform/workbook_internal.h"

namespace bench {

struct Record {
    std::string name, company, address, city, state, zip;
};

struct Place {
    std::string zip, city, state;
};

// ZIP, city and state of every line of the bundled 5-digit and FSS scheme tables.
inline std::vector<Place> bundledPlaces(const std::string& tableFolder) {
    // Keyed by ZIP, so a ZIP named in more than one table keeps its first entry, because emplace
    // leaves an existing key alone. The result also comes out in ascending ZIP order.
    std::map<std::string, Place> byZip;
    for (const char* file : {"schemeCS.dat", "schemeL007.dat", "schemeL606.dat", "fsssch.dat"}) {
        // A table absent from the folder opens as a failed stream and adds no lines.
        std::ifstream in(tableFolder + file);
        std::string line;
        while (std::getline(in, line)) {
            std::istringstream words(line);
            std::vector<std::string> w;
            for (std::string x; words >> x;) w.push_back(x);
            // Keeps only lines of at least four words whose first word is exactly five digits. The
            // state is the second-to-last word, and the city is every word between the first and
            // that one.
            if (w.size() < 4 || w[0].size() != 5 || w[0].find_first_not_of("0123456789") != std::string::npos) continue;
            Place p{w[0], "", w[w.size() - 2]};
            // For the words 02134 NEW YORK NY X, the loop runs i = 1 and 2, giving the city NEW
            // YORK and the state NY.
            for (size_t i = 1; i + 2 < w.size(); ++i) p.city += (i > 1 ? " " : "") + w[i];
            byZip.emplace(p.zip, p);
        }
    }
    std::vector<Place> out;
    for (auto& [zip, p] : byZip) out.push_back(p);
    return out;
}

inline std::vector<Record> realisticRecords(int count, const std::string& tableFolder) {
    const std::vector<Place> places = bundledPlaces(tableFolder);
    // The fixed seed makes each call with the same count and tables produce the same records, so
    // runs compare like with like.
    std::mt19937 rng(20261214);
    std::uniform_real_distribution<double> u(0, 1);
    std::vector<size_t> order(places.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    // Shuffling the place order keeps the list from running in ZIP order.
    std::shuffle(order.begin(), order.end(), rng);
    static const char* first[] = {"Ann", "Bob", "Carla", "Dev", "Elena", "Frank", "Gus", "Hana", "Ivan", "Jo"};
    static const char* last[] = {"Smith", "Jones", "Garcia", "Nguyen", "O'Brien", "Muller", "Kim", "Patel"};
    static const char* streets[] = {"Elm St", "Main Street", "Oak Ave", "N 5th St", "Lakeview Dr", "Route 9"};
    std::vector<Record> out;
    out.reserve(size_t(count));
    for (int i = 0; i < count; ++i) {
        // Every place once where the list is long enough, then more pieces where people live.
        const double x = u(rng);
        // The first places.size() records take each place once, in shuffled order. Later records
        // index by size times x squared, which leans toward the front and stays below size because
        // x is less than 1. For example, x below 0.5 lands in the first quarter, so that quarter
        // gets half of the extra records.
        const Place& p = places[order[i < int(places.size()) ? size_t(i) : size_t(double(places.size()) * x * x)]];
        Record r;
        // The moduli 10, 8 and 6 match the sizes of the name and street arrays.
        r.name = std::string(first[rng() % 10]) + " " + last[rng() % 8];
        r.company = rng() % 4 == 0 ? "Acme Supply Co" : "";
        r.address = std::to_string(1 + rng() % 9999) + " " + streets[rng() % 6];
        r.city = p.city;
        r.state = p.state;
        char plus4[8];
        // The value is below 10000, so it is at most six characters plus the terminator: 42
        // becomes -0042.
        std::snprintf(plus4, sizeof plus4, "-%04u", unsigned(rng() % 10000));
        // About half the records get the +4 suffix.
        r.zip = p.zip + (rng() % 2 ? plus4 : "");
        // Roughly 3 records in 100 get a bad ZIP: cut to four characters, emptied, or replaced
        // with text. This happens after the +4 was added, so it overrides it.
        switch (rng() % 100) {  // some bad ones
            case 0: r.zip = r.zip.substr(0, 4); break;
            case 1: r.zip = ""; break;
            case 2: r.zip = "N/A"; break;
            default: break;
        }
        out.push_back(std::move(r));
    }
    return out;
}

// Quotes only fields holding a comma or a double quote, doubling each inner quote, so a"b becomes
// "a""b".
inline std::string csvField(const std::string& s) {
    if (s.find_first_of(",\"") == std::string::npos) return s;
    std::string q = "\"";
    for (char c : s) q += c == '"' ? std::string("\"\"") : std::string(1, c);
    return q + "\"";
}

// Only name and company pass through csvField; the other four fields are written as they stand.
// The reserve of 64 bytes a record is only a size hint.
inline std::string csvOf(const std::vector<Record>& rs) {
    std::string t = "Name,Company,Address,City,State,ZIP\n";
    t.reserve(rs.size() * 64);
    for (const auto& r : rs)
        t += csvField(r.name) + "," + csvField(r.company) + "," + r.address + "," + r.city + "," + r.state + "," +
             r.zip + "\n";
    return t;
}

inline std::vector<std::string> fieldsOf(const Record& r) { return {r.name, r.company, r.address, r.city, r.state, r.zip}; }

// Escapes just & and <, the two characters that cannot stand raw in XML text.
inline std::string xmlText(const std::string& s) {
    std::string out;
    for (char c : s) out += c == '&' ? "&amp;" : c == '<' ? "&lt;" : std::string(1, c);
    return out;
}

// One sheet, texts in the shared strings as a spreadsheet program writes them; `moreHeads`
// name empty columns after the record's own.
inline std::string xlsxOf(const std::vector<Record>& rs, const std::vector<std::string>& moreHeads = {}) {
    // index maps each distinct text to its slot in the shared strings, so a city repeated over
    // thousands of rows is stored once and referred to by number.
    std::map<std::string, int> index;
    std::string sst, sheet = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
                             "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheetData>";
    int strings = 0;
    auto row = [&](int n, const std::vector<std::string>& fields) {
        sheet += "<row r=\"" + std::to_string(n) + "\">";
        for (size_t c = 0; c < fields.size(); ++c) {
            // An empty field gets no cell at all. This is why the cell reference is built from the
            // field index c rather than from a running count.
            if (fields[c].empty()) continue;
            auto [it, added] = index.emplace(fields[c], strings);
            if (added) {
                ++strings;
                sst += "<si><t>" + xmlText(fields[c]) + "</t></si>";
            }
            // The column letter is A plus the field index, which stays one letter only while a row
            // has at most 26 fields.
            sheet += "<c r=\"" + std::string(1, char('A' + c)) + std::to_string(n) + "\" t=\"s\"><v>" +
                     std::to_string(it->second) + "</v></c>";
        }
        sheet += "</row>";
    };
    std::vector<std::string> heads = {"Name", "Company", "Address", "City", "State", "ZIP"};
    heads.insert(heads.end(), moreHeads.begin(), moreHeads.end());
    row(1, heads);
    for (size_t i = 0; i < rs.size(); ++i) row(int(i) + 2, fieldsOf(rs[i]));
    sheet += "</sheetData></worksheet>";
    const std::string ns = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
    // The parts sit in a std::map, so they are handed to zipOf in name order. The count in
    // sharedStrings.xml is the number of distinct strings.
    std::map<std::string, std::string> parts = {
        {"[Content_Types].xml",
         "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\"><Default Extension=\"xml\" "
         "ContentType=\"application/xml\"/></Types>"},
        {"_rels/.rels", "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                        "<Relationship Id=\"rId1\" Type=\"" + ns + "/officeDocument\" Target=\"xl/workbook.xml\"/></Relationships>"},
        {"xl/workbook.xml", "<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" xmlns:r=\"" + ns +
                                "\"><sheets><sheet name=\"List\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>"},
        {"xl/_rels/workbook.xml.rels",
         "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\"><Relationship Id=\"rId1\" Type=\"" +
             ns + "/worksheet\" Target=\"worksheets/sheet1.xml\"/><Relationship Id=\"rId2\" Type=\"" + ns +
             "/sharedStrings\" Target=\"sharedStrings.xml\"/></Relationships>"},
        {"xl/worksheets/sheet1.xml", sheet},
        {"xl/sharedStrings.xml", "<sst xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" count=\"" +
                                     std::to_string(strings) + "\">" + sst + "</sst>"},
    };
    return common::platform::testing::zipOf(parts, false);
}

// An .xls holds at most 65,536 rows: the records beyond that are left out.
inline std::string xlsOf(const std::vector<Record>& rs) {
    namespace wb = common::platform::wb;
    wb::Biff8Book book;
    wb::Biff8Sheet sheet;
    sheet.name = "List";
    auto row = [&](const std::vector<std::string>& fields) {
        std::vector<wb::Biff8Cell> cells;
        for (const auto& f : fields) {
            wb::Biff8Cell c;
            // An empty field still adds a default cell, which keeps the later columns in place.
            if (!f.empty()) {
                c.kind = wb::Biff8Cell::Kind::Text;
                c.text = f;
            }
            cells.push_back(std::move(c));
        }
        sheet.rows.push_back(std::move(cells));
    };
    row({"Name", "Company", "Address", "City", "State", "ZIP"});
    // The header uses one of the 65,536 rows, so at most 65,535 records are written.
    for (size_t i = 0; i < rs.size() && sheet.rows.size() < 65536; ++i) row(fieldsOf(rs[i]));
    book.sheets.push_back(std::move(sheet));
    // The BIFF8 stream is built first and then wrapped as a stream inside a compound file.
    return wb::wrapInCompoundFile(wb::writeBiff8Stream(book));
}

// A dBase III table with character fields; `blankFields` follow the record's own, empty.
inline std::string dbfOf(const std::vector<Record>& rs, const std::vector<std::pair<std::string, int>>& blankFields = {}) {
    // Each pair is a name and a width in bytes; longer values are cut to the width.
    std::vector<std::pair<std::string, int>> fields = {{"NAME", 30}, {"COMPANY", 30}, {"ADDRESS", 40},
                                                       {"CITY", 28}, {"STATE", 2},    {"ZIP", 10}};
    fields.insert(fields.end(), blankFields.begin(), blankFields.end());
    // The extra byte is the per-record deletion flag. The six own fields give 30+30+40+28+2+10 =
    // 140, plus 1 = 141.
    int recordLength = 1;
    for (const auto& f : fields) recordLength += f.second;
    // The length is a 32-byte file header, 32 bytes per field descriptor, and one terminator byte.
    // Six fields give 32+192+1 = 225.
    const int headerLength = 32 + 32 * int(fields.size()) + 1;
    std::string out(32, '\0');
    out[0] = 0x03;
    out[1] = 116;
    out[2] = 12;
    out[3] = 14;
    const auto n = uint32_t(rs.size());
    // The record count goes little-endian into bytes 4 to 7.
    for (int i = 0; i < 4; ++i) out[size_t(4 + i)] = char((n >> (8 * i)) & 0xFF);
    // The header and record lengths go in as little-endian 16-bit values.
    out[8] = char(headerLength & 0xFF);
    out[9] = char(headerLength >> 8);
    out[10] = char(recordLength & 0xFF);
    out[11] = char(recordLength >> 8);
    for (const auto& [name, length] : fields) {
        std::string d(32, '\0');
        // The name starts the descriptor and the rest stays zero. The type C goes at byte 11, and
        // the width, one byte, goes at byte 16.
        d.replace(0, name.size(), name);
        d[11] = 'C';
        d[16] = char(length);
        out += d;
    }
    // 0x0D ends the field descriptors.
    out += '\x0D';
    for (const auto& r : rs) {
        // A leading space marks the record as not deleted.
        out += ' ';
        const auto values = fieldsOf(r);
        for (size_t k = 0; k < fields.size(); ++k) {
            // Fields past the record's six, the blank ones, get an empty value. Every value is cut
            // or space-padded to exactly its width, so each record is recordLength bytes.
            std::string v = k < values.size() ? values[k].substr(0, size_t(fields[k].second)) : std::string();
            v.resize(size_t(fields[k].second), ' ');
            out += v;
        }
    }
    // 0x1A marks the end of the file.
    out += '\x1A';
    return out;
}

}  // namespace bench
