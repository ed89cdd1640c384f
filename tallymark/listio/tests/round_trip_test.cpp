// Real sorts of every list kind, written back and read again: every field of every record
// is still there, in presort order, with the sort results in their columns; LibreOffice
// reads the rewritten workbooks to the same cells.

#include <cstdlib>
#include <map>

#include "common/dbase.h"
#include "common/platform/workbook.h"
#include "common/text_records.h"
#include "tallymark/listio/pave_reader.h"
#include "tallymark/listio/tests/sort_run_fixture.h"

namespace tallymark::testing {
namespace {

using common::platform::readFile;
using V = std::vector<std::string>;

// Runs a shell command and returns what it wrote to standard output. It returns stderr only when
// the command redirects it, and "" if the pipe cannot be opened.
std::string run(const std::string& command) {
    std::string out;
    // The start-up may have left the working folder in a home that is gone.
    if (FILE* p = ::popen(("cd / && " + command).c_str(), "r")) {
        char buf[4096];
        std::size_t n;
        while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
        ::pclose(p);
    }
    return out;
}

// command -v prints the program's path only when it is found, so empty output means it is not
// there.
bool have(const std::string& program) { return !run("command -v " + program).empty(); }

// Quotes a comma-list field only when it holds a comma or a double quote, doubling each quote
// inside: a"b becomes "a""b".
std::string csvField(const std::string& f) {
    if (f.find_first_of(",\"") == std::string::npos) return f;
    std::string q = "\"";
    for (char c : f) q += c == '"' ? std::string("\"\"") : std::string(1, c);
    return q + "\"";
}

// The five fields each test list starts with, in this column order.
V fieldsOf(const ListRecord& r) { return {r.name, r.address, r.city, r.state, r.zip}; }

// The fields a record must have after the write-back: the result values in their columns,
// or appended in the order tray, group, endorsement.
V withResults(V fields, const ListColumns& c, const Written& w) {
    // Places three result values, each in its 0-based column or, where the column is negative,
    // appended after the fields in the order tray, group, endorsement. For example, a tray column
    // of 5 over five fields grows the vector to six and puts the tray last.
    const std::pair<int, std::string> values[] = {
        {c.trayColumn, w.tray}, {c.groupColumn, w.group}, {c.endorsementColumn, w.endorsement}};
    for (const auto& [column, value] : values) {
        if (column < 0) {
            fields.push_back(value);
        } else {
            // A column past the end grows the record with empty fields up to it.
            if (fields.size() <= static_cast<std::size_t>(column)) fields.resize(static_cast<std::size_t>(column) + 1);
            fields[static_cast<std::size_t>(column)] = value;
        }
    }
    return fields;
}

// One text list style: the kind the reader must detect, an optional header naming an extra result
// column, the separator, and whether each line ends with a bar.
struct TextCase {
    const char* name;
    const char* kind;
    std::string header;  // "" for kinds without one
    char separator;
    bool trailingBar;
};

TEST(RoundTrip, TextKinds) {
    // Uses 40 records per case, with a fresh SortRun each so no case sees another's output.
    const auto records = sampleRecords(40);
    const TextCase cases[] = {
        {"comma", common::kKindComma, "", ',', false},
        {"merge", common::kKindMerge, "Name,Address,City,State,ZIP,Tray", ',', false},
        {"tab", common::kKindTab, "", '\t', false},
        {"tab-merge", common::kKindTabMerge, "Name\tAddress\tCity\tState\tZIP\tGroup", '\t', false},
        {"bar", common::kKindBar, "Name|Address|City|State|ZIP|Endorsement|", '|', true},
        {"bar without trailing bars", common::kKindBar, "Name|Address|City|State|ZIP", '|', false},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.name);
        SortRun f;
        const std::string path = f.documents() + "list.txt";
        std::string bytes = c.header.empty() ? "" : c.header + "\r\n";
        std::vector<V> original;
        for (const auto& r : records) {
            V fields = fieldsOf(r);
            // The merge and tab-merge lists hold an empty result column for the record.
            if (!c.header.empty() && c.header.find('|') == std::string::npos) fields.push_back("");
            // Only the bar header with an Endorsement column adds an empty field for it. The bar
            // header without trailing bars has a bar and no Endorsement, so its records keep five
            // fields.
            if (c.header.find("Endorsement") != std::string::npos) fields.push_back("");
            original.push_back(fields);
            std::string line;
            for (std::size_t i = 0; i < fields.size(); ++i) {
                if (i) line += c.separator;
                // Only comma lists are quoted; tab and bar fields are written as they are.
                line += c.separator == ',' ? csvField(fields[i]) : fields[i];
            }
            // With trailingBar each line, like its header, ends in a bar after the last field.
            if (c.trailingBar) line += '|';
            // Uses CRLF line ends, which the rewritten file must keep.
            bytes += line + "\r\n";
        }
        std::ofstream(path, std::ios::binary) << bytes;
        f.sortQuietly(path);
        ASSERT_TRUE(f.wrote);
        // The reader must recognise the kind from the bytes alone.
        ASSERT_EQ(f.kind, c.kind);
        EXPECT_TRUE(f.ui.messages.empty());
        ASSERT_EQ(f.expected.size(), records.size());
        // More than 30 of the 40 pieces must be placed, so the result columns are checked on most
        // records.
        EXPECT_GT(f.placedCount, 30);

        const std::string out = readFile(path);
        const common::TextFile file = common::decodeTextList(out);
        EXPECT_EQ(file.lineEnd, "\r\n");
        // The header line, when there is one, stays first; the records follow in presort order.
        std::size_t line = c.header.empty() ? 0 : 1;
        ASSERT_EQ(file.lines.size(), records.size() + line);
        // f.expected lists the pieces in presort order. w.piece is the 1-based position of the
        // record in the original list, with the header not counted.
        for (const Written& w : f.expected) {
            const std::string_view text = file.lines[line++];
            V fields;
            // The field count is taken first and passed to the parser, with the encoding
            // decodeTextList found.
            common::parseAsciiRecord(common::countAsciiFields(text, c.kind, file.encoding), text, fields, c.kind,
                                     file.encoding);
            // Each line must be its original record with the three results put in their columns or
            // appended.
            EXPECT_EQ(fields, withResults(original[static_cast<std::size_t>(w.piece - 1)], f.columns, w))
                << "record " << w.piece << ": " << text;
        }
    }
}

TEST(RoundTrip, DbaseFieldsInPlace) {
    const auto records = sampleRecords(30);
    // The last four fields, 8 + 5 + 5 + 25 bytes, start empty and take the sort place and its
    // results.
    const std::vector<DbfField> fields = {{"NAME", 20}, {"ADDR", 30}, {"CITY", 15}, {"ST", 2},  {"ZIP", 10},
                                          {"SORT", 8},  {"TRAY", 5},  {"GRP", 5},   {"OEL", 25}};
    std::vector<DbfRow> rows;
    for (std::size_t i = 0; i < records.size(); ++i) {
        // A deleted record goes in before records 3, 10, 17 and 24, so deleted records sit among
        // the live ones.
        if (i % 7 == 3) rows.push_back({true, {"deleted", "x", "y", "OH", "43201"}});
        const auto& r = records[i];
        rows.push_back({false, {r.name, r.address, r.city, r.state, r.zip}});
    }
    SortRun f;
    const std::string path = f.documents() + "list.dbf";
    const std::string before = makeDbf(fields, rows);
    std::ofstream(path, std::ios::binary) << before;
    f.sortQuietly(path);
    ASSERT_TRUE(f.wrote);
    ASSERT_EQ(f.expected.size(), records.size());

    const std::string after = readFile(path);
    // The write-back rewrites fields in place: the size, the header and the deleted records stay
    // byte for byte the same.
    ASSERT_EQ(after.size(), before.size());
    // header = 32 + 32 x 9 + 1 = 321 bytes; length = 1 + 120 = 121 bytes per record.
    const std::size_t header = 32 + 32 * fields.size() + 1, length = 1 + 20 + 30 + 15 + 2 + 10 + 8 + 5 + 5 + 25;
    EXPECT_EQ(after.substr(0, header), before.substr(0, header));
    // Deleted rows get no piece number, so piece n is the n-th live record in file order.
    std::vector<std::size_t> live;  // byte offset of each live record
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const std::size_t at = header + r * length;
        if (rows[r].deleted)
            EXPECT_EQ(after.substr(at, length), before.substr(at, length));
        else
            live.push_back(at);
    }
    auto pad = [](std::string v, std::size_t n) {
        v.resize(n, ' ');
        return v;
    };
    for (std::size_t place = 0; place < f.expected.size(); ++place) {
        const Written& w = f.expected[place];
        // The rewritten record is checked at its own place in the file, not at its presort place.
        const std::size_t at = live[static_cast<std::size_t>(w.piece - 1)];
        // The fields of the record itself are as they were.
        EXPECT_EQ(after.substr(at, 1 + 77), before.substr(at, 1 + 77)) << w.piece;
        // SORT starts at offset 78, after the flag byte and 20 + 30 + 15 + 2 + 10 = 77 bytes. It
        // holds the 1-based presort place through zeroPad, padded with spaces to its 8 bytes.
        // TRAY, GRP and OEL follow at 86, 91 and 96.
        EXPECT_EQ(after.substr(at + 78, 8), pad(zeroPad(static_cast<long long>(place) + 1, 6), 8)) << w.piece;
        // Tray and group fill their five bytes exactly.
        EXPECT_EQ(after.substr(at + 86, 5), w.tray);
        EXPECT_EQ(after.substr(at + 91, 5), w.group);
        EXPECT_EQ(after.substr(at + 96, 25), pad(w.endorsement, 25));
    }
}

TEST(RoundTrip, PaveOutputInPresortOrder) {
    const auto records = sampleRecords(30);
    SortRun f;
    const std::string path = f.documents() + "route7.SET";
    // A header line of kPaveHeaderWidth characters, then records of kPaveRecordWidth with no
    // county.
    std::string bytes = std::string(kPaveHeaderWidth, 'H') + "\n";
    V original;
    for (const auto& r : records) {
        // Splits a ZIP such as 02134-1234 into 02134 and 1234. A ZIP of six characters or fewer
        // gets a blank +4.
        const std::string zip = r.zip.substr(0, 5), plus4 = r.zip.size() > 6 ? r.zip.substr(6) : "";
        original.push_back(paveRecord(r.name, r.city, r.state, zip, plus4, "", kPaveRecordWidth));
        bytes += original.back() + "\n";
    }
    std::ofstream(path, std::ios::binary) << bytes;
    f.sortQuietly(path);
    ASSERT_TRUE(f.wrote);
    EXPECT_EQ(readFile(path), bytes);  // the list itself is left alone
    // The results go to route7.tst beside the list: one leading line, then one line per piece in
    // presort order.
    const V lines = common::splitLines(readFile(f.documents() + "route7.tst"));
    ASSERT_EQ(lines.size(), records.size() + 1);
    for (std::size_t i = 0; i < f.expected.size(); ++i) {
        const Written& w = f.expected[i];
        const std::string& l = lines[i + 1];
        // Each output line is 498 characters: the original record first, then the result block
        // from column 271.
        ASSERT_EQ(l.size(), 498u);
        EXPECT_EQ(l.substr(0, kPaveRecordWidth), original[static_cast<std::size_t>(w.piece - 1)]);
        const std::string block = l.substr(271);
        // Placed pieces come first and carry tray and group with a leading 0, at offsets 0 and 89
        // of the block. The rest have XX at offset 124.
        if (static_cast<int>(i) < f.placedCount) {
            EXPECT_EQ(block.substr(0, 6), "0" + w.tray);
            EXPECT_EQ(block.substr(89, 6), "0" + w.group);
        } else {
            EXPECT_EQ(block.substr(124, 2), "XX");
        }
        // From offset 220, every line ends with its 1-based presort place through zeroPad to width
        // 7.
        EXPECT_EQ(block.substr(220), zeroPad(static_cast<long long>(i) + 1, 7));
    }
}

// ---- Workbooks -------------------------------------------------------------------------------

// A workbook of the records made by a second writer, with what a user's workbook holds
// besides the list: a bold header, a filled column, a merged note and a
// second sheet with a formula. (Every row with a cell in it belongs to the list, so the
// merged note sits in the header row.)
std::string makeXlsx(const std::string& folder, const std::vector<ListRecord>& records) {
    // The header names nine columns, but the records fill only the first five; Sort, Tray, Group
    // and Endorsement are left for the write-back.
    std::string script =
        "import openpyxl\n"
        "from openpyxl.styles import Font, PatternFill\n"
        "wb = openpyxl.Workbook()\n"
        "ws = wb.active\n"
        "ws.title = 'Members'\n"
        "ws.append(['Name', 'Address', 'City', 'State', 'ZIP', 'Sort', 'Tray', 'Group', 'Endorsement'])\n"
        "for c in ws[1]: c.font = Font(bold=True)\n";
    // Names and addresses go inside triple quotes, so an apostrophe in them cannot end the Python
    // string. City, state and ZIP use single quotes.
    for (const auto& r : records)
        script += "ws.append([" + std::string("'''") + r.name + "''', '''" + r.address + "''', '" + r.city + "', '" +
                  r.state + "', '" + r.zip + "'])\n";
    // Row 1 is the header, so the records occupy rows 2 to records.size() + 1.
    const std::string last = std::to_string(records.size() + 1);
    // range(2, last + 1) fills column A of every record row, the first and the last included.
    script += "for row in range(2, " + last + " + 1): ws.cell(row=row, column=1).fill = "
              "PatternFill('solid', fgColor='FFFF00')\n"
              "ws['J1'] = 'Note beside the header'\n"
              "ws.merge_cells('J1:K1')\n"
              "notes = wb.create_sheet('Notes')\n"
              "notes['A1'] = 2\nnotes['A2'] = 3\nnotes['A3'] = '=A1*A2'\n"
              "wb.save('" + folder + "list.xlsx')\n";
    common::platform::writeFileAtomic(folder + "make.py", script);
    // Returns the script's output with stderr, so "" means the workbook was saved without any
    // message.
    return run("/usr/bin/python3 " + folder + "make.py 2>&1");
}

// Cells of the first sheet as LibreOffice shows them, by CSV: numbers and dates in the US
// form, whatever the locale the tests run under.
std::vector<V> libreOfficeCells(const std::string& folder, const std::string& name) {
    // A profile folder inside the test folder keeps LibreOffice off the user's own profile, and
    // the C.UTF-8 locale fixes how numbers and dates are shown.
    run("cd '" + folder + "' && LC_ALL=C.UTF-8 LANG=C.UTF-8 LANGUAGE= soffice --headless -env:UserInstallation=file://" + folder +
        "profile --convert-to 'csv:Text - txt - csv (StarCalc):44,34,76,1,,0,false,true,true' '" + name +
        "' --outdir '" + folder + "csv' >/dev/null 2>&1");
    std::vector<V> rows;
    // list.xlsx is read back as csv/list.csv under the folder.
    const std::string base = name.substr(0, name.rfind('.'));
    // Each CSV line is parsed as a UTF-8 comma list, one vector per spreadsheet row.
    for (const auto& line : common::splitLines(readFile(folder + "csv/" + base + ".csv"))) {
        V fields;
        common::parseAsciiRecord(common::countAsciiFields(line, common::kKindComma, common::TextEncoding::Utf8), line,
                                 fields, common::kKindComma, common::TextEncoding::Utf8);
        rows.push_back(fields);
    }
    return rows;
}

// Runs once for an .xlsx workbook and once for an .xls workbook.
class WorkbookRoundTrip : public ::testing::TestWithParam<const char*> {};

// Sorts a workbook that holds more than the list, then checks the rewritten cells, a second
// reader's view of them, and that the other contents survive.
TEST_P(WorkbookRoundTrip, RowsInPresortOrderWithTheirResults) {
    const std::string ext = GetParam();
    // python3 with openpyxl is needed to make the workbook; without them the test is skipped.
    if (!have("/usr/bin/python3") || run("/usr/bin/python3 -c 'import openpyxl' 2>&1 && echo ok").find("ok") == std::string::npos)
        GTEST_SKIP() << "openpyxl is needed to make the workbook";
    const auto records = sampleRecords(40);
    SortRun f;
    const std::string folder = f.documents();
    ASSERT_EQ(makeXlsx(folder, records), "");
    std::string name = "list.xlsx";
    if (ext == "xls") {
        if (!have("soffice")) GTEST_SKIP() << "LibreOffice is needed to make the .xls workbook";
        // The .xls is made by LibreOffice converting the .xlsx, so it starts with the same cells.
        run("cd '" + folder + "' && soffice --headless -env:UserInstallation=file://" + folder +
            "profile --convert-to 'xls:MS Excel 97' list.xlsx >/dev/null 2>&1");
        name = "list.xls";
    }
    f.sortQuietly(folder + name);
    ASSERT_TRUE(f.wrote);
    EXPECT_TRUE(f.ui.messages.empty());
    // Column 5, counted from 0, is the Sort column named in the header.
    ASSERT_EQ(f.columns.sortColumn, 5);

    auto wb = common::platform::Workbook::open(folder + name);
    // The active sheet is still the list's sheet, not the Notes sheet the workbook also holds.
    EXPECT_EQ(wb->activeSheetName(), "Members");
    const V header = {"Name", "Address", "City", "State", "ZIP", "Sort", "Tray", "Group", "Endorsement"};
    for (int c = 1; c <= 9; ++c) EXPECT_EQ(wb->cellText(1, c), header[static_cast<std::size_t>(c - 1)]);
    int row = 2, place = 0;
    for (const Written& w : f.expected) {
        // Piece 1 is the header row, so record k of the list is piece k + 1; hence w.piece - 2
        // below.
        if (w.piece == 1) continue;  // the header row stays where it is
        ++place;
        const ListRecord& r = records[static_cast<std::size_t>(w.piece - 2)];
        // The first placedCount pieces are placed. Their Sort cell gets a zero-padded place, and
        // the rest get the bare number.
        const bool placed = place <= f.placedCount;
        const V want = {r.name, r.address, r.city, r.state, r.zip,
                        "Sort" + (placed ? zeroPad(place, 6) : std::to_string(place)), w.tray, w.group,
                        // automation letters carry a blank in place of an endorsement
                        placed && automationLetters(mailTypeOf(f.mailTypeCode)) ? " " : w.endorsement};
        V got;
        for (int c = 1; c <= 9; ++c) got.push_back(wb->cellText(row, c));
        EXPECT_EQ(got, want) << "row " << row;
        ++row;
    }
    // row ends one past the last record row, records.size() + 1, so every record was written
    // exactly once.
    EXPECT_EQ(row, static_cast<int>(records.size()) + 2);

    if (!have("soffice")) GTEST_SKIP() << "LibreOffice is not installed: no check by a second reader";
    const std::vector<V> cells = libreOfficeCells(folder, name);
    // The CSV must hold the header plus every record; LibreOffice may report more rows than these.
    ASSERT_GE(cells.size(), records.size() + 1);
    for (int r = 1; r <= static_cast<int>(records.size()) + 1; ++r) {
        V ours;
        for (int c = 1; c <= 9; ++c) ours.push_back(wb->cellText(r, c));
        V theirs = cells[static_cast<std::size_t>(r - 1)];
        // LibreOffice's rows may hold more or fewer cells, so both sides are compared over the
        // first nine.
        theirs.resize(9);
        EXPECT_EQ(theirs, ours) << "row " << r;
    }

    // The formatting check runs only on the .xlsx; the .xls was made by conversion.
    if (ext != "xlsx") return;
    // What the user had besides the list is still there.
    const std::string last = std::to_string(records.size() + 1);
    // Prints the header's bold flags, the fill of the first and last record rows, the merged range
    // with its note, the sheet names and the formula in Notes!A3.
    const std::string check =
        "import openpyxl\n"
        "wb = openpyxl.load_workbook('" + folder + name + "')\n"
        "ws = wb['Members']\n"
        "print(ws['A1'].font.b, ws['E1'].font.b, ws['A2'].fill.fgColor.rgb, ws['A" + last + "'].fill.fgColor.rgb)\n"
        "print([str(r) for r in ws.merged_cells.ranges], ws['J1'].value)\n"
        "print(wb.sheetnames, wb['Notes']['A3'].value)\n";
    common::platform::writeFileAtomic(folder + "check.py", check);
    // The output must match exactly: yellow fills on both record rows, the one merged range, both
    // sheets, and the formula kept as text.
    EXPECT_EQ(run("/usr/bin/python3 " + folder + "check.py 2>&1"),
              "True True 00FFFF00 00FFFF00\n['J1:K1'] Note beside the header\n['Members', 'Notes'] =A1*A2\n");
}

INSTANTIATE_TEST_SUITE_P(Kinds, WorkbookRoundTrip, ::testing::Values("xlsx", "xls"));

}  // namespace
}  // namespace tallymark::testing
