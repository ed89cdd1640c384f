#include <freexl.h>
#include <gsf/gsf-infile-msole.h>
#include <gsf/gsf-infile.h>
#include <gsf/gsf-input-stdio.h>
#include <gsf/gsf-outfile-msole.h>
#include <gsf/gsf-outfile.h>
#include <gsf/gsf-output-stdio.h>
#include <gsf/gsf-utils.h>
#include <gtest/gtest.h>
#include <unistd.h>
#include <zip.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "common/platform/files.h"
#include "common/platform/tests/workbook_fuzz_entry.h"
#include "common/platform/workbook.h"
#include "common/platform/workbook_format.h"
#include "common/platform/workbook_internal.h"

namespace fs = std::filesystem;
using namespace common::platform;
using Grid = std::vector<std::vector<std::string>>;

namespace {

std::string fixture(const std::string& name) { return std::string(TM_TEST_DATA_DIR) + "/" + name; }

// A fresh folder per test, removed afterwards.
class TempDir {
public:
    TempDir() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "_" + info->name();
        std::replace(name.begin(), name.end(), '/', '_');
        path_ = fs::temp_directory_path() / ("tm_workbook_" + name + "_" + std::to_string(::getpid()));
        fs::remove_all(path_);
        fs::create_directories(path_);
    }
    ~TempDir() { fs::remove_all(path_); }
    std::string file(const std::string& name) const { return (path_ / name).string(); }
    std::string copy(const std::string& fixtureName) const {
        std::string to = file(fixtureName);
        fs::copy_file(fixture(fixtureName), to);
        return to;
    }

private:
    fs::path path_;
};

Grid grid(const Workbook& wb) {
    Grid g;
    for (int r = 1; r <= wb.rowCount(); ++r) {
        g.emplace_back();
        for (int c = 1; c <= wb.colCount(); ++c) g.back().push_back(wb.cellText(r, c));
    }
    return g;
}

const std::vector<std::string> kEmptyRow(10, "");

// The first sheet of mailing.fods as a spreadsheet shows it.
Grid mailingGrid(const std::string& j5) {
    return {
        {"Name", "Address", "City", "State", "ZIP", "Count", "Amount", "Joined", "Member", "Double"},
        {"Ann Smith", "12 Elm St", "Boston", "MA", "02134", "12", "3.5", "1/5/2024", "TRUE", "24"},
        {"Bob Jones Jr", "", "Dallas", "TX", "75201-1234", "-7", "1234567.891", "12/31/99", "FALSE", "-14"},
        kEmptyRow,
        {"Zo\u00eb M\u00fcller & <Co>", "  PO Box 9  ", "Holtsville", "NY", "00501", "1,234,567", "1.50", "25%", "", j5},
        {"0.1", "1.23457E+11", "0.333333333", "", "", "", "", "", "", ""},
        kEmptyRow,  // rows 7 and 8 hold formulas whose value is an empty text
        kEmptyRow,
    };
}

const Grid kSecondGrid = {{"x", "", ""}, {"", "", ""}, {"", "", "42"}, {"", "", ""}, {"", "last", ""}};

// ---- zip access for checks of the written archives

std::map<std::string, std::string> rawEntries(const std::string& path, bool compressed) {
    int err = 0;
    zip_t* za = zip_open(path.c_str(), ZIP_RDONLY, &err);
    EXPECT_NE(za, nullptr) << path;
    std::map<std::string, std::string> out;
    if (!za) return out;
    for (zip_int64_t i = 0; i < zip_get_num_entries(za, 0); ++i) {
        zip_stat_t st;
        zip_stat_index(za, zip_uint64_t(i), 0, &st);
        zip_file_t* f = zip_fopen_index(za, zip_uint64_t(i), compressed ? ZIP_FL_COMPRESSED : 0);
        std::string data(size_t(compressed ? st.comp_size : st.size), '\0');
        if (!data.empty()) zip_fread(f, data.data(), data.size());
        zip_fclose(f);
        out[st.name] = data;
    }
    zip_discard(za);
    return out;
}

// Rewrites the archive at `path`: each entry of `replace` is set to its content, or
// removed when the content is "-".
void editZip(const std::string& path, const std::map<std::string, std::string>& replace) {
    int err = 0;
    zip_t* za = zip_open(path.c_str(), 0, &err);
    ASSERT_NE(za, nullptr);
    for (const auto& [name, data] : replace) {
        zip_int64_t idx = zip_name_locate(za, name.c_str(), 0);
        if (data == "-") {
            ASSERT_EQ(zip_delete(za, zip_uint64_t(idx)), 0);
        } else {
            zip_source_t* s = zip_source_buffer(za, data.data(), data.size(), 0);
            if (idx >= 0)
                ASSERT_EQ(zip_file_replace(za, zip_uint64_t(idx), s, 0), 0);
            else
                ASSERT_GE(zip_file_add(za, name.c_str(), s, 0), 0);
        }
    }
    ASSERT_EQ(zip_close(za), 0);
}

std::string run(const std::string& command) {
    std::string out;
    FILE* p = ::popen(command.c_str(), "r");
    if (!p) return out;
    char buf[4096];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
    ::pclose(p);
    return out;
}

bool haveOpenpyxl() { return fs::exists("/usr/bin/python3") && run("/usr/bin/python3 -c 'import openpyxl; print(1)' 2>/dev/null") == "1\n"; }

}  // namespace

// ---- reading

struct FixtureCase {
    const char* file;
    WorkbookFormat format;
    const char* j5;  // a formula's text result: LibreOffice's .xls export stores 0 for it
};

void PrintTo(const FixtureCase& c, std::ostream* os) { *os << c.file; }

class ReadFixture : public ::testing::TestWithParam<FixtureCase> {};

TEST_P(ReadFixture, ShowsEveryCellAsTheSpreadsheetDoes) {
    const FixtureCase& fc = GetParam();
    auto wb = Workbook::open(fixture(fc.file));
    EXPECT_EQ(wb->format(), fc.format);
    ASSERT_EQ(wb->sheetCount(), 3);
    EXPECT_EQ(wb->activeSheet(), 1);
    EXPECT_EQ(wb->activeSheetName(), "Mailing List");
    EXPECT_EQ(wb->rowCount(), 8);
    EXPECT_EQ(wb->colCount(), 10);
    EXPECT_EQ(grid(*wb), mailingGrid(fc.j5));
    EXPECT_EQ(wb->cellText(0, 1), "");
    EXPECT_EQ(wb->cellText(1, 0), "");
    EXPECT_EQ(wb->cellText(500, 3), "");
    EXPECT_EQ(wb->cellText(1, 300), "");

    wb->setActiveSheet(2);
    EXPECT_EQ(wb->activeSheetName(), "Second");
    EXPECT_EQ(grid(*wb), kSecondGrid);
    wb->setActiveSheet(3);
    EXPECT_EQ(wb->activeSheetName(), "Empty");
    EXPECT_EQ(wb->rowCount(), 0);
    EXPECT_EQ(wb->colCount(), 0);
    EXPECT_THROW(wb->setActiveSheet(4), WorkbookError);
    EXPECT_THROW(wb->setActiveSheet(0), WorkbookError);
    EXPECT_EQ(wb->activeSheet(), 3);
}

INSTANTIATE_TEST_SUITE_P(Fixtures, ReadFixture,
                         ::testing::Values(FixtureCase{"mailing.xlsx", WorkbookFormat::Xlsx, "xNY"},
                                           FixtureCase{"mailing.xls", WorkbookFormat::Xls97, "0"},
                                           FixtureCase{"mailing-gnumeric.xls", WorkbookFormat::Xls97, "xNY"},
                                           FixtureCase{"mailing-biff5.xls", WorkbookFormat::XlsOlder, "xNY"}),
                         [](const auto& info) {
                             std::string n = info.param.file;
                             std::replace_if(n.begin(), n.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
                             return n;
                         });

TEST(Workbook, ReadsInlineStringsBooleansAndDatesOfAnotherWriter) {
    auto wb = Workbook::open(fixture("inline.xlsx"));
    EXPECT_EQ(wb->format(), WorkbookFormat::Xlsx);
    ASSERT_EQ(wb->sheetCount(), 2);
    EXPECT_EQ(wb->activeSheetName(), "Inline");
    Grid expected = {
        {"Name", "ZIP", "Joined", "Flag", "Note"},
        {"Ann", "02134", "1/5/2024", "TRUE", "  spaced  "},
        {"Bob", "75201", "12/31/99", "FALSE", ""},
        {"Cy & <Co>", "00501", "2/29/2024 13:45", "", "aAb"},  // "_x0041_" is an escaped "A"
    };
    EXPECT_EQ(grid(*wb), expected);
    wb->setActiveSheet(2);
    EXPECT_EQ(wb->activeSheetName(), "Other");
    EXPECT_EQ(grid(*wb), (Grid{{"", ""}, {"", "z"}}));
}

TEST(Workbook, SheetPartsAreFoundThroughTheRelationshipsAndMayUseAPrefix) {
    // Sheet order comes from the workbook part, not from part names; elements may carry
    // a namespace prefix, and rows and cells may leave out their references.
    TempDir dir;
    std::string path = dir.copy("mailing.xlsx");
    auto original = rawEntries(path, false);
    std::string rels = original["xl/_rels/workbook.xml.rels"];
    // Swap the targets of the first two sheets.
    auto swap = [&](std::string s) {
        const std::string a = "worksheets/sheet1.xml", b = "worksheets/sheet2.xml";
        size_t pa = s.find(a), pb = s.find(b);
        s.replace(pb, b.size(), "worksheets/TMP.xml");
        s.replace(pa, a.size(), b);
        s.replace(s.find("worksheets/TMP.xml"), 18, a);
        return s;
    };
    const std::string prefixed =
        "<?xml version=\"1.0\"?><x:worksheet xmlns:x=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
        "<x:dimension ref=\"A1:B2\"/><x:sheetData><x:row><x:c t=\"inlineStr\"><x:is><x:t>p</x:t></x:is></x:c>"
        "<x:c><x:v>7</x:v></x:c></x:row><x:row r=\"3\"><x:c r=\"C3\" t=\"inlineStr\"><x:is><x:r><x:t>q</x:t></x:r>"
        "<x:r><x:t>r</x:t></x:r></x:is></x:c></x:row></x:sheetData></x:worksheet>";
    editZip(path, {{"xl/_rels/workbook.xml.rels", swap(rels)}, {"xl/worksheets/sheet1.xml", prefixed}});
    auto wb = Workbook::open(path);
    EXPECT_EQ(wb->activeSheetName(), "Mailing List");
    EXPECT_EQ(grid(*wb), kSecondGrid);
    wb->setActiveSheet(2);
    EXPECT_EQ(grid(*wb), (Grid{{"p", "7", ""}, {"", "", ""}, {"", "", "qr"}}));
    wb->setCellText(2, 2, "new");
    wb->deleteRows(1, 1);
    wb->save(path);
    auto back = Workbook::open(path);
    back->setActiveSheet(2);
    EXPECT_EQ(grid(*back), (Grid{{"", "new", ""}, {"", "", "qr"}}));
    EXPECT_NE(rawEntries(path, false)["xl/worksheets/sheet1.xml"].find("<x:c r=\"B1\" t=\"inlineStr\"><x:is><x:t>new</x:t>"),
              std::string::npos);
}

// ---- number formats

struct FormatCase {
    double value;
    const char* format;
    const char* shown;
};

TEST(WorkbookFormat, NumbersShowAsTheirFormatSays) {
    const FormatCase cases[] = {
        {2134, "00000", "02134"},
        {752011234, "00000-0000", "75201-1234"},
        {21341234, "00000\\-0000", "02134-1234"},
        {5551234, "[<=9999999]###-####;(###) ###-####", "555-1234"},
        {8005551234, "[<=9999999]###-####;(###) ###-####", "(800) 555-1234"},
        {1234567.891, "#,##0.00", "1,234,567.89"},
        {-1234.5, "#,##0.00", "-1,234.50"},
        {-1234.5, "#,##0.00;(#,##0.00)", "(1,234.50)"},
        {-1234.5, "#,##0.00_);[Red]\\(#,##0.00\\)", "(1,234.50)"},
        {0, "0.00;(0.00);\"zero\"", "zero"},
        {0.256, "0.0%", "25.6%"},
        {12345.678, "0.00E+00", "1.23E+04"},
        {0.000123, "0.0E+00", "1.2E-04"},
        {1234, "\"$\"#,##0", "$1,234"},
        {1234.5, "[$\u20ac-407]#,##0.00", "\u20ac1,234.50"},
        {1234567, "#,##0,", "1,235"},
        {3, "0.00 \"lbs\"", "3.00 lbs"},
        {0.5, "#.##", ".5"},
        {7, "000.0#", "007.0"},
        {42, "@", "42"},
        {3.5, "General", "3.5"},
        {45296, "m/d/yyyy", "1/5/2024"},
        {36525, "mm/dd/yy", "12/31/99"},
        {45296, "d-mmm-yy", "5-Jan-24"},
        {45296, "dddd, mmmm d, yyyy", "Friday, January 5, 2024"},
        {45296.5729166667, "m/d/yyyy h:mm", "1/5/2024 13:45"},
        {45296.5729166667, "yyyy-mm-dd hh:mm:ss", "2024-01-05 13:45:00"},
        {0.5729166667, "h:mm AM/PM", "1:45 PM"},
        {0.0001, "h:mm:ss.00", "0:00:08.64"},
        {1.5, "[h]:mm:ss", "36:00:00"},
        {60, "m/d/yyyy", "2/29/1900"},  // the spreadsheet's own 29 February 1900
        {61, "m/d/yyyy", "3/1/1900"},
        {1, "m/d/yyyy", "1/1/1900"},
        // Halves round away from zero on the number as shown to 15 digits.
        {0.125, "0.00", "0.13"},
        {2.675, "0.00", "2.68"},
        {1.005, "0.00", "1.01"},
        {-0.125, "0.00", "-0.13"},
        {2.5, "0", "3"},
        {9.995, "#,##0.00", "10.00"},
        {0.0001, "0.00", "0.00"},
        // Fractions.
        {1.25, "# ?/?", "1 1/4"},
        {0.5, "# ?/?", "1/2"},
        {-2.5, "# ?/?", "-2 1/2"},
        {3, "# ?/?", "3"},
        {0.333, "# ?\?/?\?", "1/3"},
        {3.14159, "# ?\?/?\?", "3 14/99"},
        {1.5, "?/?", "3/2"},
        {0.3, "# ?/8", "2/8"},
    };
    for (const auto& c : cases) EXPECT_EQ(wb::formatNumber(c.value, c.format), c.shown) << c.format << " " << c.value;
    EXPECT_EQ(wb::formatNumber(0, "m/d/yyyy", true), "1/1/1904");
    EXPECT_EQ(wb::builtinNumberFormat(14), "m/d/yyyy");
    EXPECT_EQ(wb::builtinNumberFormatId("0.00%"), 10);
    EXPECT_EQ(wb::serialFromDate(2024, 1, 5), 45296);
    EXPECT_EQ(wb::serialFromDate(1900, 1, 1), 1);
}

TEST(WorkbookFormat, GeneralShowsAtMostElevenCharacters) {
    const std::pair<double, const char*> cases[] = {
        {0, "0"},
        {-7, "-7"},
        {12, "12"},
        {0.1 + 0.2, "0.3"},
        {1.0 / 3, "0.333333333"},
        {12345.6789012, "12345.6789"},
        {99999999999, "99999999999"},
        {123456789012, "1.23457E+11"},
        {1e15, "1E+15"},
        {0.0001234, "0.0001234"},
        {0.00001234, "1.234E-05"},
        {-123456789012, "-1.23457E+11"},
    };
    for (const auto& [v, shown] : cases) EXPECT_EQ(wb::generalNumber(v), shown) << v;
}

// ---- writing .xlsx

TEST(Workbook, XlsxEditsKeepEveryOtherPartByteForByte) {
    TempDir dir;
    std::string path = dir.copy("mailing.xlsx");
    auto before = rawEntries(path, true);
    {
        auto wb = Workbook::open(path);
        wb->setCellText(2, 1, "Ann Jones");     // was a shared string
        wb->setCellText(2, 11, "  K2  ");       // a new column, blanks kept
        wb->setCellText(3, 10, "was formula");  // was a formula
        wb->setCellText(5, 1, "");              // cleared
        wb->setCellText(20, 2, "line\nbreak & <tag> _x0041_\x01");
        wb->deleteRows(7, 8);        // the trailing rows of empty texts
        EXPECT_EQ(wb->rowCount(), 18);
        wb->deleteRows(4, 4);        // the empty row
        wb->insertRowCopies(2, 1, 1);  // a copy of the first record on top
        wb->save(path);
    }
    auto wb = Workbook::open(path);
    const std::vector<std::string> ann = {"Ann Jones", "12 Elm St", "Boston", "MA", "02134", "12", "3.5", "1/5/2024", "TRUE", "24", "  K2  "};
    Grid expected = {
        ann,
        {"Name", "Address", "City", "State", "ZIP", "Count", "Amount", "Joined", "Member", "Double", ""},
        ann,
        {"Bob Jones Jr", "", "Dallas", "TX", "75201-1234", "-7", "1234567.891", "12/31/99", "FALSE", "was formula", ""},
        {"", "  PO Box 9  ", "Holtsville", "NY", "00501", "1,234,567", "1.50", "25%", "", "xNY", ""},
        {"0.1", "1.23457E+11", "0.333333333", "", "", "", "", "", "", "", ""},
    };
    for (int r = 7; r <= 17; ++r) expected.push_back(std::vector<std::string>(11, ""));
    expected.push_back(std::vector<std::string>(11, ""));
    expected.back()[1] = "line\nbreak & <tag> _x0041_\x01";
    EXPECT_EQ(grid(*wb), expected);
    wb->setActiveSheet(2);
    EXPECT_EQ(grid(*wb), kSecondGrid);

    // Only the edited sheet was rewritten; the others are the same stored bytes.
    auto after = rawEntries(path, true);
    ASSERT_EQ(after.size(), before.size());
    for (const auto& [name, data] : before) {
        if (name == "xl/worksheets/sheet1.xml") continue;
        EXPECT_EQ(after[name], data) << name;
    }
    std::string sheet = rawEntries(path, false)["xl/worksheets/sheet1.xml"];
    EXPECT_NE(sheet.find("<dimension ref=\"A1:K18\"/>"), std::string::npos);
    EXPECT_EQ(sheet.find("<f"), std::string::npos) << "moved rows keep their values, not formulas";
    EXPECT_NE(sheet.find("<c r=\"B18\" t=\"inlineStr\">"), std::string::npos);

    if (!haveOpenpyxl()) GTEST_SKIP() << "openpyxl is not installed: no check by a second reader";
    std::string script =
        "import openpyxl\n"
        "ws = openpyxl.load_workbook('" + path + "')['Mailing List']\n"
        "print(ws.max_row, ws.max_column)\n"
        "for ref in ['A1', 'K1', 'A2', 'J4', 'E5', 'B18']: print(repr(ws[ref].value))\n";
    std::string script_path = dir.file("check.py");
    writeFileAtomic(script_path, script);
    EXPECT_EQ(run("/usr/bin/python3 " + script_path + " 2>&1"),
              "18 11\n'Ann Jones'\n'  K2  '\n'Name'\n'was formula'\n'00501'\n"
              // openpyxl leaves the escapes of characters XML cannot hold as they are
              "'line\\nbreak & <tag> _x005F_x0041__x0001_'\n");
}

TEST(Workbook, XlsxUnchangedSaveIsAByteCopy) {
    TempDir dir;
    auto wb = Workbook::open(fixture("mailing.xlsx"));
    EXPECT_EQ(wb->cellText(2, 5), "02134");
    wb->save(dir.file("copy.xlsx"));
    EXPECT_EQ(readFile(dir.file("copy.xlsx")), readFile(fixture("mailing.xlsx")));
}

TEST(Workbook, XlsxDroppingASharedFormulaDropsTheCalculationChain) {
    // A shared formula (B1:B3 from B1) listed in a calculation chain; overwriting its
    // first cell turns the group into values and removes the now wrong chain.
    TempDir dir;
    std::string path = dir.copy("mailing.xlsx");
    auto parts = rawEntries(path, false);
    std::string sheet =
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
        "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><dimension ref=\"A1:B3\"/>"
        "<sheetData><row r=\"1\"><c r=\"A1\"><v>1</v></c><c r=\"B1\"><f t=\"shared\" ref=\"B1:B3\" si=\"0\">A1*2</f><v>2</v></c></row>"
        "<row r=\"2\"><c r=\"A2\"><v>2</v></c><c r=\"B2\"><f t=\"shared\" si=\"0\"/><v>4</v></c></row>"
        "<row r=\"3\"><c r=\"A3\"><v>3</v></c><c r=\"B3\"><f t=\"shared\" si=\"0\"/><v>6</v></c></row></sheetData></worksheet>";
    std::string types = parts["[Content_Types].xml"];
    types.insert(types.find("</Types>"),
                 "<Override PartName=\"/xl/calcChain.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.calcChain+xml\"/>");
    std::string rels = parts["xl/_rels/workbook.xml.rels"];
    rels.insert(rels.find("</Relationships>"),
                "<Relationship Id=\"rId99\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/calcChain\" Target=\"calcChain.xml\"/>");
    std::string chain = "<?xml version=\"1.0\"?><calcChain xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
                        "<c r=\"B1\" i=\"1\"/><c r=\"B2\"/><c r=\"B3\"/></calcChain>";
    editZip(path, {{"xl/worksheets/sheet1.xml", sheet}, {"[Content_Types].xml", types},
                   {"xl/_rels/workbook.xml.rels", rels}, {"xl/calcChain.xml", chain}});

    auto wb = Workbook::open(path);
    EXPECT_EQ(grid(*wb), (Grid{{"1", "2"}, {"2", "4"}, {"3", "6"}}));
    wb->setCellText(1, 2, "x");
    wb->save(path);
    auto after = rawEntries(path, false);
    EXPECT_EQ(after.count("xl/calcChain.xml"), 0u);
    EXPECT_EQ(after["[Content_Types].xml"].find("calcChain"), std::string::npos);
    EXPECT_EQ(after["xl/_rels/workbook.xml.rels"].find("calcChain"), std::string::npos);
    EXPECT_EQ(after["xl/worksheets/sheet1.xml"].find("<f"), std::string::npos);
    EXPECT_EQ(grid(*Workbook::open(path)), (Grid{{"1", "x"}, {"2", "4"}, {"3", "6"}}));
}

TEST(Workbook, XlsxRowMovesCarryMergedRanges) {
    TempDir dir;
    std::string path = dir.copy("mailing.xlsx");
    std::string sheet = rawEntries(path, false)["xl/worksheets/sheet2.xml"];
    sheet.insert(sheet.find("<printOptions"),
                 "<mergeCells count=\"3\"><mergeCell ref=\"A1:B1\"/><mergeCell ref=\"A2:C3\"/><mergeCell ref=\"B5:C5\"/></mergeCells>");
    editZip(path, {{"xl/worksheets/sheet2.xml", sheet}});
    auto wb = Workbook::open(path);
    wb->setActiveSheet(2);
    wb->deleteRows(3, 3);           // drops A2:C3, moves B5:C5 up
    wb->insertRowCopies(1, 2, 2);   // copies A1:B1 with its row, moves B4:C4 down by two
    wb->save(path);
    std::string out = rawEntries(path, false)["xl/worksheets/sheet2.xml"];
    EXPECT_NE(out.find("<mergeCells count=\"4\"><mergeCell ref=\"A1:B1\"/><mergeCell ref=\"A2:B2\"/><mergeCell "
                       "ref=\"A3:B3\"/><mergeCell ref=\"B6:C6\"/></mergeCells>"),
              std::string::npos) << out;
    auto back = Workbook::open(path);
    back->setActiveSheet(2);
    EXPECT_EQ(grid(*back), (Grid{{"x", ""}, {"x", ""}, {"x", ""}, {"", ""}, {"", ""}, {"", "last"}}));
}

// A rewritten sheet copies what no edit touched as it was stored, and writes what changed
// as a spreadsheet would read it.
TEST(Workbook, XlsxRewriteChangesOnlyWhatWasEdited) {
    const std::string head = "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><dimension ref=\"A1:C3\"/><sheetData>";
    const std::string row1 = "<row r=\"1\" spans=\"1:3\"><c r=\"A1\" s=\"2\" t=\"s\"><v>0</v></c><c r=\"B1\" t=\"s\"><v>1</v></c><c r=\"C1\" s=\"0\"><v>7</v></c></row>";
    const std::string row2 = "<row r=\"2\" spans=\"1:3\" ht='20'><c r=\"A2\" t=\"str\"><f>B2&amp;\"x\"</f><v>a &amp; b</v></c><c r=\"B2\"><f>C1*2</f></c><c r=\"C2\"><v>3</v></c></row>";
    const std::string row3 = "<row r=\"3\"><c r=\"A3\" t=\"inlineStr\"><is><t>keep &amp; me</t></is></c></row>";
    const std::string tail = "</sheetData><mergeCells count=\"1\"><mergeCell ref=\"A3:B3\"/></mergeCells></worksheet>";
    const std::string sheet = head + row1 + row2 + row3 + tail;
    const std::string unnumbered = "<worksheet><dimension ref=\"A1:A2\"/><sheetData><row><c><v>1</v></c></row><row><c><v>2</v></c></row></sheetData></worksheet>";
    struct Case {
        const char* name;
        std::string sheet;
        std::function<void(Workbook&)> edit;
        std::vector<std::string> holds, lacks;
        Grid after;
    };
    const std::vector<Case> cases = {
        {"one cell set", sheet, [](Workbook& wb) { wb.setCellText(1, 2, "Z"); },
         {"<row r=\"1\" spans=\"1:3\"><c r=\"A1\" s=\"2\" t=\"s\"><v>0</v></c><c r=\"B1\" t=\"inlineStr\"><is><t>Z</t></is></c>",
          row2, row3, "<dimension ref=\"A1:C3\"/>", "<mergeCell ref=\"A3:B3\"/>"},
         {},
         {{"Name", "Z", "7"}, {"a & b", "", "3"}, {"keep & me", "", ""}}},
        {"a new column", sheet, [](Workbook& wb) { wb.setCellText(1, 4, " new "); },
         {"<row r=\"1\"><c r=\"A1\"", "<c r=\"D1\" t=\"inlineStr\"><is><t xml:space=\"preserve\"> new </t></is></c></row>",
          "<dimension ref=\"A1:D3\"/>", row2},
         {"spans=\"1:3\"><c r=\"A1\""},
         {{"Name", "Other", "7", " new "}, {"a & b", "", "3", ""}, {"keep & me", "", "", ""}}},
        // A styled cell emptied keeps its style; one without is gone, and set again it is new.
        {"emptied and set again", sheet,
         [](Workbook& wb) {
             wb.setCellText(1, 1, "");
             wb.setCellText(1, 3, "");
             wb.setCellText(3, 1, "");
             EXPECT_EQ(wb.cellText(1, 1), "");
             wb.setCellText(1, 3, "back");
         },
         {"<row r=\"1\"><c r=\"A1\" s=\"2\"/><c r=\"B1\" t=\"s\"><v>1</v></c><c r=\"C1\" t=\"inlineStr\"><is><t>back</t></is></c></row>",
          "<row r=\"3\"/>"},
         {},
         {{"", "Other", "back"}, {"a & b", "", "3"}}},
        // Copies below, then the originals deleted: formulas become the values they showed.
        {"rows moved", sheet,
         [](Workbook& wb) {
             wb.insertRowCopies(2, 4, 1);
             wb.deleteRows(2, 2);
         },
         {"<row r=\"2\"><c r=\"A2\" t=\"inlineStr\"><is><t>keep &amp; me</t></is></c></row>",
          "<row r=\"3\" spans=\"1:3\" ht=\"20\"><c r=\"A3\" t=\"inlineStr\"><is><t xml:space=\"preserve\">a &amp; b</t></is></c><c r=\"B3\"/><c r=\"C3\"><v>3</v></c></row>",
          "<mergeCell ref=\"A2:B2\"/>", "<dimension ref=\"A1:C3\"/>"},
         {"<f"},
         {{"Name", "Other", "7"}, {"keep & me", "", ""}, {"a & b", "", "3"}}},
        {"rows without references moved", unnumbered,
         [](Workbook& wb) {
             wb.insertRowCopies(1, 3, 1);
             wb.deleteRows(1, 1);
         },
         {"<sheetData><row r=\"1\"><c r=\"A1\"><v>2</v></c></row><row r=\"2\"><c r=\"A2\"><v>1</v></c></row></sheetData>"},
         {},
         {{"2"}, {"1"}}},
    };
    TempDir dir;
    const std::string sst = "<sst><si><t>Name</t></si><si><t>Other</t></si></sst>";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = dir.file("rewrite.xlsx");
        writeFileAtomic(path, common::platform::testing::makeXlsx(c.sheet, sst));
        auto wb = Workbook::open(path);
        c.edit(*wb);
        EXPECT_EQ(grid(*wb), c.after);
        wb->save(path);
        const std::string out = rawEntries(path, false)["xl/worksheets/sheet1.xml"];
        for (const auto& text : c.holds) EXPECT_NE(out.find(text), std::string::npos) << text << "\n" << out;
        for (const auto& text : c.lacks) EXPECT_EQ(out.find(text), std::string::npos) << text << "\n" << out;
        EXPECT_EQ(grid(*Workbook::open(path)), c.after);
        // The saved workbook is what the open one reads and edits from now on.
        EXPECT_EQ(grid(*wb), c.after);
        wb->setCellText(1, 1, "again");
        wb->save(path);
        Grid again = c.after;
        again[0][0] = "again";
        EXPECT_EQ(grid(*Workbook::open(path)), again);
    }
}

// A moved row is renumbered however its tags are written: quotes, spaces, cells without
// references, comments and elements other than cells keep what they hold, and rows with
// gaps between them stay apart.
TEST(Workbook, XlsxMovedRowsOfEveryShapeAreRenumbered) {
    struct Case {
        const char* name;
        std::string row, moved, a4;
    };
    const std::vector<Case> cases = {
        {"as a spreadsheet writes it",
         "<row r=\"1\" spans=\"1:4\" ht=\"20\"> <c r=\"A1\" s=\"2\" t=\"s\"><v>0</v></c><c r=\"C1\" t=\"inlineStr\"><is><t>a&amp;b</t></is></c><c r=\"D1\" s=\"3\"/></row>",
         "<row r=\"4\" spans=\"1:4\" ht=\"20\"> <c r=\"A4\" s=\"2\" t=\"s\"><v>0</v></c><c r=\"C4\" t=\"inlineStr\"><is><t>a&amp;b</t></is></c><c r=\"D4\" s=\"3\"/></row>",
         "S0"},
        {"cells without references", "<row><c><v>1</v></c><c t=\"s\"><v>0</v></c></row>",
         "<row r=\"4\"><c r=\"A4\"><v>1</v></c><c t=\"s\" r=\"B4\"><v>0</v></c></row>", "1"},
        {"quotes and spaces", "<row r='1'  ht=\"20\"><c r=\"B1\" t='s'><v>0</v></c ></row>",
         "<row r=\"4\" ht=\"20\"><c r=\"B4\" t=\"s\"><v>0</v></c ></row>", ""},
        {"a comment in a cell", "<row r=\"1\"><c r=\"A1\"><!-- </c> --><v>5</v></c><c r=\"B1\"><v>6</v></c></row>",
         "<row r=\"4\"><c r=\"A4\"><!-- </c> --><v>5</v></c><c r=\"B4\"><v>6</v></c></row>", "5"},
        {"an end tag with a space", "<row r=\"1\"><c r=\"A1\"><v>7</v></c ><c r=\"B1\"><v>8</v></c></row>",
         "<row r=\"4\"><c r=\"A4\"><v>7</v></c ><c r=\"B4\"><v>8</v></c></row>", "7"},
        {"an element other than cells", "<row r=\"1\"><c r=\"A1\"><v>9</v></c><extLst><ext/></extLst></row>",
         "<row r=\"4\"><c r=\"A4\"><v>9</v></c><extLst><ext/></extLst></row>", "9"},
        {"a row of formatting alone", "<row r=\"1\" customHeight=\"1\"/>", "<row r=\"4\" customHeight=\"1\"/>", ""},
    };
    const std::string others = "<row r=\"2\"><c r=\"A2\"><v>2</v></c></row><row r=\"4\"><c r=\"A4\"><v>4</v></c></row>";
    TempDir dir;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = dir.file("shapes.xlsx");
        writeFileAtomic(path, common::platform::testing::makeXlsx(
                                  "<worksheet><sheetData>" + c.row + others + "</sheetData></worksheet>",
                                  "<sst><si><t>S0</t></si></sst>"));
        {
            auto wb = Workbook::open(path);
            wb->insertRowCopies(1, 5, 1);
            wb->deleteRows(1, 1);
            wb->save(path);
        }
        const std::string out = rawEntries(path, false)["xl/worksheets/sheet1.xml"];
        EXPECT_NE(out.find("<sheetData><row r=\"1\"><c r=\"A1\"><v>2</v></c></row><row r=\"3\"><c r=\"A3\"><v>4</v></c></row>" +
                           c.moved + "</sheetData>"),
                  std::string::npos)
            << out;
        auto back = Workbook::open(path);
        EXPECT_EQ(back->cellText(1, 1), "2");
        EXPECT_EQ(back->cellText(3, 1), "4");
        EXPECT_EQ(back->cellText(4, 1), c.a4);
    }
}

// The sheet's elements are known by their namespace, not their prefix: those of the
// spreadsheet namespace under any prefix are read, and another namespace's elements of the
// same names (a row, a cell, a value) are not taken for the sheet's, before a move or after.
TEST(Workbook, XlsxElementsOfAnotherNamespaceAreNotTheSheets) {
    struct Case {
        const char* name;
        std::string rows;
        std::vector<std::string> a1b1a2;
    };
    const std::vector<Case> cases = {
        {"a prefix for the sheet's namespace", "<x:row r=\"1\"><x:c r=\"A1\"><x:v>1</x:v></x:c></x:row>", {"1", "", ""}},
        {"another's value and cell", "<row r=\"1\"><c r=\"A1\"><o:v>7</o:v><v>1</v></c><o:c r=\"B1\"><v>2</v></o:c></row>",
         {"1", "", ""}},
        {"another's row", "<o:row r=\"1\"><c r=\"A1\"><v>5</v></c></o:row><row r=\"2\"><c r=\"A2\"><v>2</v></c></row>",
         {"", "", "2"}},
        {"a row in another default namespace", "<row r=\"1\" xmlns=\"urn:other\"><c r=\"A1\"><v>3</v></c></row>", {"", "", ""}},
        {"an attribute of another namespace", "<row r=\"1\"><c o:r=\"B1\" r=\"A1\" o:t=\"s\"><v>4</v></c></row>", {"4", "", ""}},
    };
    TempDir dir;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = dir.file("names.xlsx");
        writeFileAtomic(path, common::platform::testing::makeXlsx(
                                  "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
                                  "xmlns:x=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
                                  "xmlns:o=\"urn:other\"><sheetData>" + c.rows + "</sheetData></worksheet>",
                                  "<sst><si><t>S0</t></si></sst>"));
        auto wb = Workbook::open(path);
        EXPECT_EQ((std::vector<std::string>{wb->cellText(1, 1), wb->cellText(1, 2), wb->cellText(2, 1)}), c.a1b1a2);
        wb->insertRowCopies(1, 5, 1);
        wb->deleteRows(1, 1);
        wb->save(path);
        auto back = Workbook::open(path);
        EXPECT_EQ((std::vector<std::string>{back->cellText(4, 1), back->cellText(4, 2), back->cellText(1, 1)}), c.a1b1a2)
            << rawEntries(path, false)["xl/worksheets/sheet1.xml"];
    }
}

// A sheet stored as UTF-16 is read and rewritten as UTF-8, and says so.
TEST(Workbook, XlsxUtf16SheetIsRewrittenAsUtf8) {
    const std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-16\"?><worksheet><sheetData><row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>Ann</t></is></c></row></sheetData></worksheet>";
    std::string utf16 = "\xFF\xFE";
    for (char ch : xml) {
        utf16 += ch;
        utf16 += '\0';
    }
    TempDir dir;
    const std::string path = dir.file("wide.xlsx");
    writeFileAtomic(path, common::platform::testing::makeXlsx(utf16, ""));
    auto wb = Workbook::open(path);
    EXPECT_EQ(wb->cellText(1, 1), "Ann");
    wb->setCellText(1, 2, "Bob");
    wb->save(path);
    const std::string out = rawEntries(path, false)["xl/worksheets/sheet1.xml"];
    EXPECT_EQ(out.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>", 0), 0u) << out;
    EXPECT_EQ(grid(*Workbook::open(path)), (Grid{{"Ann", "Bob"}}));
}

// Rows and cells of every shape a writer may give read as their values, whether the reader
// takes them straight or token by token, and in a part of either encoding.
TEST(Workbook, XlsxCellsOfEveryShapeReadAsTheirValues) {
    TempDir dir;
    const std::string sst =
        "<sst><si><t>plain</t></si>"
        "<si><r><rPr><b/></rPr><t>Bold</t></r><r><t xml:space=\"preserve\"> tail</t></r><rPh><t>ignored</t></rPh></si>"
        "<si><t>a&amp;b_x000D_c</t></si><si><t/></si><si><t><![CDATA[<x>]]></t></si></sst>";
    struct Case {
        const char* name;
        std::string rows;
        Grid expected;
    };
    const std::vector<Case> cases = {
        {"shared strings, plain and rich",
         "<row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c><c r=\"B1\" t=\"s\"><v>1</v></c><c r=\"C1\" t=\"s\"><v>2</v></c>"
         "<c r=\"D1\" t=\"s\"><v>3</v></c><c r=\"E1\" t=\"s\"><v>4</v></c></row>",
         {{"plain", "Bold tail", "a&b\rc", "", "<x>"}}},
        {"inline strings with references and escapes",
         "<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>Cy &amp; &lt;Co&gt; &#x41;&#66;_x0041_</t></is></c>"
         "<c r=\"B1\" t=\"inlineStr\"><is><t xml:space=\"preserve\"> a\r\nb </t></is></c>"
         "<c r=\"C1\" t=\"inlineStr\"><is><r><t>ri</t></r><r><t>ch</t></r></is></c>"
         "<c r=\"D1\" t=\"inlineStr\"><is><t/></is></c><c r=\"E1\" t=\"inlineStr\"><is/></c></row>",
         {{"Cy & <Co> ABA", " a\nb ", "rich", "", ""}}},
        {"cells without references and rows with gaps",
         "<row r=\"2\"><c><v>1</v></c><c><v>2</v></c><c r=\"E2\"><v>5</v></c><c><v>6</v></c></row>"
         "<row><c r=\"B3\"><v>7</v></c></row><row r=\"5\"><c r=\"C5\" t=\"b\"><v>1</v></c></row>",
         {{"", "", "", "", "", ""}, {"1", "2", "", "", "5", "6"}, {"", "7", "", "", "", ""},
          {"", "", "", "", "", ""}, {"", "", "TRUE", "", "", ""}}},
        {"empty elements, formulas and odd spacing",
         "<row r=\"1\"><c r=\"A1\"/><c r=\"B1\" s=\"0\"/><c r=\"C1\"><v/></c><c r = 'D1'  t = \"str\" ><f>\"x\"</f><v>x</v></c>"
         "<c xmlns:r=\"zz\" r=\"E1\"><f t=\"shared\" si=\"0\"/><v>3</v></c>\n  <c r=\"F1\"><v>1.5</v></c></row>",
         {{"", "", "", "x", "3", "1.5"}}},
        {"repeated attributes, the first counting",
         "<row r=\"1\"><c r=\"B1\" r=\"A1\" t=\"b\" t=\"s\"><v>1</v></c><c r=\"C1\" s=\"0\" s=\"x\"/></row>"
         "<row r=\"2\"><!-- c --><c r=\"B2\" r=\"A2\" t=\"b\" t=\"s\"><v>0</v></c></row>",
         {{"", "TRUE"}, {"", "FALSE"}}},
        {"elements with a prefix",
         "<x:row r=\"1\"><x:c r=\"A1\" t=\"s\"><x:v>0</x:v></x:c><x:c r=\"B1\" t=\"inlineStr\"><x:is><x:t>in</x:t></x:is></x:c>"
         "<x:c r=\"C1\"><x:f>1</x:f><x:v>1</x:v></x:c></x:row>",
         {{"plain", "in", "1"}}},
        {"character data, comments and instructions",
         "<row r=\"1\"><!-- </row> --><c r=\"A1\" t=\"str\"><v><![CDATA[a<b]]></v></c><?pi x?>"
         "<c r=\"B1\"><v>2</v><!-- c --></c><c r=\"C1\"><extLst/><v>3</v></c></row>",
         {{"a<b", "2", "3"}}},
    };
    for (const bool wide : {false, true}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (wide ? ", UTF-16" : ""));
            std::string sheet = "<x:worksheet xmlns:x=\"m\"><x:sheetData>" + c.rows + "</x:sheetData></x:worksheet>";
            if (wide) {
                std::string utf16 = "\xFF\xFE";
                for (char ch : sheet) utf16 += {ch, '\0'};
                sheet = utf16;
            }
            const std::string path = dir.file("shapes.xlsx");
            writeFileAtomic(path, common::platform::testing::makeXlsx(sheet, sst));
            EXPECT_EQ(grid(*Workbook::open(path)), c.expected);
        }
    }
}

// A big sheet unpacks in pieces: rows cut at any byte between two of them read whole.
TEST(Workbook, XlsxRowsAcrossTheUnpackedPiecesReadWhole) {
    TempDir dir;
    std::string sheet = "<worksheet><sheetData>";
    const int rows = 30000;
    for (int r = 1; r <= rows; ++r) {
        const std::string n = std::to_string(r);
        sheet += "<row r=\"" + n + "\"><c r=\"A" + n + "\" t=\"inlineStr\"><is><t>name " + n + "</t></is></c>";
        // Every seventh row takes the token-by-token way.
        if (r % 7 == 0) sheet += "<!-- note -->";
        sheet += "<c r=\"C" + n + "\"><v>" + n + "</v></c></row>";
    }
    sheet += "</sheetData></worksheet>";
    const std::string path = dir.file("big.xlsx");
    writeFileAtomic(path, common::platform::testing::makeXlsx(sheet, ""));
    auto wb = Workbook::open(path);
    ASSERT_EQ(wb->rowCount(), rows);
    ASSERT_EQ(wb->colCount(), 3);
    for (int r = 1; r <= rows; ++r) {
        const std::string n = std::to_string(r);
        ASSERT_EQ(wb->cellText(r, 1), "name " + n);
        ASSERT_EQ(wb->cellText(r, 2), "");
        ASSERT_EQ(wb->cellText(r, 3), n);
    }
}

// Rows whose tags are written as a spreadsheet writes them are copied in pieces; rows
// written any other way are read tag by tag. Both give the same part: here the rows differ
// only in the quotes of their row tags, which a rewrite writes as double quotes.
TEST(Workbook, XlsxEditedRowsOfEitherWayOfWritingGiveTheSamePart) {
    const std::string rows =
        "<row r=\"1\" spans=\"1:5\" ht=\"20\"><c r=\"A1\" s=\"2\" t=\"s\"><v>0</v></c> <c r=\"C1\" t=\"s\"><v>1</v></c>"
        "<c r=\"D1\" s=\"3\"/><c r=\"E1\"><v>5</v></c></row>"
        "<row r=\"2\"><c><v>1</v></c><c t=\"s\"><v>0</v></c></row>"
        "<row r=\"3\" spans=\"2:2\"><c r=\"B3\" t=\"inlineStr\"><is><t>b &amp; c</t></is></c></row>"
        "<row r=\"5\" customHeight=\"1\"/>";
    struct Case {
        const char* name;
        std::function<void(Workbook&)> edit;
    };
    auto withSingleQuotes = [](std::string xml) {
        for (size_t at = xml.find("<row"); at != std::string::npos; at = xml.find("<row", at))
            for (; xml[at] != '>'; ++at)
                if (xml[at] == '"') xml[at] = '\'';
        return xml;
    };
    auto moveFirstRows = [](Workbook& wb) { wb.reorderRows(1, {3, 1, 2}); };
    const std::vector<Case> cases = {
        {"a cell set", [](Workbook& wb) { wb.setCellText(1, 3, "x"); }},
        {"cells added before, among and after",
         [](Workbook& wb) {
             for (int row : {1, 2, 3, 5}) {
                 wb.setCellText(row, 2, "<b>");
                 wb.setCellText(row, 7, " seven ");
             }
         }},
        {"cells emptied, with a style and without",
         [](Workbook& wb) {
             wb.setCellText(1, 1, "");
             wb.setCellText(1, 3, "");
             wb.setCellText(1, 4, "");
             wb.setCellText(2, 9, "");
         }},
        {"emptied and set again",
         [](Workbook& wb) {
             wb.setCellText(1, 3, "");
             wb.setCellText(1, 3, "back");
             wb.setCellText(1, 1, "");
             wb.setCellText(1, 1, "styled");
         }},
        {"rows moved", moveFirstRows},
        {"rows moved with cells set",
         [&](Workbook& wb) {
             wb.setCellText(1, 5, "e");
             wb.setCellText(2, 1, "");
             wb.setCellText(2, 3, "new");
             wb.setCellText(3, 2, "_x0041_");
             moveFirstRows(wb);
         }},
    };
    TempDir dir;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> parts;
        std::vector<Grid> grids;
        for (const bool singleQuotes : {false, true}) {
            const std::string sheet = singleQuotes ? withSingleQuotes(rows) : rows;
            const std::string path = dir.file("either.xlsx");
            writeFileAtomic(path, common::platform::testing::makeXlsx("<worksheet><sheetData>" + sheet +
                                                                          "</sheetData></worksheet>",
                                                                      "<sst><si><t>S0</t></si><si><t>S1</t></si></sst>"));
            auto wb = Workbook::open(path);
            c.edit(*wb);
            wb->save(path);
            // A row no edit touched keeps its quotes.
            parts.push_back(withSingleQuotes(rawEntries(path, false)["xl/worksheets/sheet1.xml"]));
            grids.push_back(grid(*Workbook::open(path)));
        }
        EXPECT_EQ(parts[0], parts[1]);
        EXPECT_EQ(grids[0], grids[1]);
        EXPECT_NE(parts[0].find("<sheetData><row r='1'"), std::string::npos) << parts[0];
    }
}

// ---- writing .xls

// What freexl itself reads from a file, cell by cell, without our layer.
struct FreexlView {
    unsigned biff = 0;
    std::vector<std::string> sheets;
    std::map<std::pair<unsigned, unsigned>, std::string> firstSheet;  // (row, col) 0-based
};

FreexlView readWithFreexl(const std::string& path) {
    FreexlView v;
    const void* h = nullptr;
    EXPECT_EQ(freexl_open(path.c_str(), &h), FREEXL_OK);
    EXPECT_NE(h, nullptr);
    if (!h) return v;
    unsigned int count = 0;
    freexl_get_info(h, FREEXL_BIFF_VERSION, &v.biff);
    freexl_get_info(h, FREEXL_BIFF_SHEET_COUNT, &count);
    for (unsigned short i = 0; i < count; ++i) {
        const char* name = nullptr;
        freexl_get_worksheet_name(h, i, &name);
        v.sheets.push_back(name ? name : "");
    }
    freexl_select_active_worksheet(h, 0);
    unsigned int rows = 0;
    unsigned short cols = 0;
    freexl_worksheet_dimensions(h, &rows, &cols);
    for (unsigned r = 0; r < rows; ++r)
        for (unsigned short c = 0; c < cols; ++c) {
            FreeXL_CellValue cv;
            if (freexl_get_cell_value(h, r, c, &cv) != FREEXL_OK) continue;
            if (cv.type == FREEXL_CELL_INT) v.firstSheet[{r, c}] = std::to_string(cv.value.int_value);
            else if (cv.type == FREEXL_CELL_DOUBLE) v.firstSheet[{r, c}] = wb::generalNumber(cv.value.double_value);
            else if (cv.type != FREEXL_CELL_NULL) v.firstSheet[{r, c}] = cv.value.text_value;
        }
    freexl_close(h);
    return v;
}

class XlsRoundTrip : public ::testing::TestWithParam<const char*> {};

TEST_P(XlsRoundTrip, EditsSurviveAsBiff8WithTheirNumberFormats) {
    TempDir dir;
    std::string path = dir.copy(GetParam());
    {
        auto wb = Workbook::open(path);
        wb->setCellText(2, 1, "Ann Jones");
        wb->setCellText(2, 11, "  K2 \u03a9  ");
        wb->setCellText(5, 1, "");
        wb->setCellText(12, 2, "row 12");
        wb->deleteRows(7, 8);  // their empty texts would keep freexl, below, from reading the file
        wb->deleteRows(4, 4);
        wb->insertRowCopies(2, 1, 1);
        wb->setActiveSheet(2);
        wb->setCellText(1, 1, "y");
        wb->setActiveSheet(1);
        wb->save(path);
    }
    auto wb = Workbook::open(path);
    EXPECT_EQ(wb->format(), WorkbookFormat::Xls97);
    Grid expected = mailingGrid(std::string(GetParam()) == "mailing.xls" ? "0" : "xNY");
    expected.resize(6);
    expected.erase(expected.begin() + 3);
    expected[1][0] = "Ann Jones";
    expected[3][0] = "";
    expected.insert(expected.begin(), expected[1]);
    for (auto& row : expected) row.push_back("");
    expected[0][10] = expected[2][10] = "  K2 \u03a9  ";
    for (int r = 7; r <= 10; ++r) expected.push_back(std::vector<std::string>(11, ""));
    expected.back()[1] = "row 12";
    EXPECT_EQ(grid(*wb), expected);
    wb->setActiveSheet(2);
    Grid second = kSecondGrid;
    second[0][0] = "y";
    EXPECT_EQ(grid(*wb), second);

    // freexl reads the same workbook: BIFF8, the sheets, the texts and raw numbers.
    FreexlView fx = readWithFreexl(path);
    EXPECT_EQ(fx.biff, unsigned(FREEXL_BIFF_VER_8));
    EXPECT_EQ(fx.sheets, (std::vector<std::string>{"Mailing List", "Second", "Empty"}));
    EXPECT_EQ(fx.firstSheet[std::make_pair(0u, 0u)], "Ann Jones");
    EXPECT_EQ(fx.firstSheet[std::make_pair(0u, 4u)], "2134");
    EXPECT_EQ(fx.firstSheet[std::make_pair(0u, 7u)], "2024-01-05");  // a date to freexl: the format came along
    EXPECT_EQ(fx.firstSheet[std::make_pair(0u, 10u)], "  K2 \u03a9  ");
    EXPECT_EQ(fx.firstSheet[std::make_pair(4u, 4u)], "00501");
    EXPECT_EQ(fx.firstSheet[std::make_pair(9u, 1u)], "row 12");
}

INSTANTIATE_TEST_SUITE_P(Fixtures, XlsRoundTrip,
                         ::testing::Values("mailing.xls", "mailing-gnumeric.xls", "mailing-biff5.xls"),
                         [](const auto& info) {
                             std::string n = info.param;
                             std::replace_if(n.begin(), n.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
                             return n;
                         });

TEST(Workbook, XlsStringTableSpansContinueRecords) {
    // Enough text to cut the shared strings into several records, with strings that are
    // cut in the middle, 8-bit and 16-bit ones among them.
    TempDir dir;
    std::string path = dir.copy("mailing.xls");
    auto wb = Workbook::open(path);
    wb->setActiveSheet(3);
    std::vector<std::string> texts;
    for (int i = 0; i < 1500; ++i) {
        std::string t = "entry " + std::to_string(i) + (i % 7 == 0 ? " \u00e9\u03a9" : "");
        texts.push_back(t);
        wb->setCellText(i + 1, 1, t);
    }
    std::string longText;
    for (int i = 0; i < 3000; ++i) longText += "abc\u00e9";
    std::string wideText;
    for (int i = 0; i < 5000; ++i) wideText += "\u03a9";
    wb->setCellText(1, 2, longText);
    wb->setCellText(2, 2, wideText);
    wb->setCellText(3, 2, "entry 3");  // the same text twice
    wb->save(path);

    auto back = Workbook::open(path);
    back->setActiveSheet(3);
    ASSERT_EQ(back->rowCount(), 1500);
    for (int i = 0; i < 1500; ++i) ASSERT_EQ(back->cellText(i + 1, 1), texts[size_t(i)]) << i;
    EXPECT_EQ(back->cellText(1, 2), longText);
    EXPECT_EQ(back->cellText(2, 2), wideText);
    EXPECT_EQ(back->cellText(3, 2), "entry 3");
}

TEST(Workbook, XlsSaveRefusesWhatBiff8CannotHold) {
    TempDir dir;
    std::string path = dir.copy("mailing.xls");
    std::string original = readFile(path);
    auto wb = Workbook::open(path);
    wb->setCellText(65537, 1, "too far");
    EXPECT_THROW(wb->save(path), WorkbookError);
    EXPECT_EQ(readFile(path), original);
    wb->setCellText(65537, 1, "");  // an empty cell there is fine
    wb->save(path);
    // Rows 7 and 8 hold nothing but the empty texts of formulas: values all the same.
    auto back = Workbook::open(path);
    EXPECT_EQ(back->rowCount(), 8);
    EXPECT_EQ(grid(*back), mailingGrid("0"));
}

// ---- reading .xls records

TEST(Workbook, XlsEmptyTextsOfAnotherWriterReadAndSurviveASave) {
    // LibreOffice stores a text cell that holds an empty text as an empty shared string.
    // Such cells hold a value: the last row and the last column hold nothing else.
    const Grid donors = {
        {"Name", "Title", "ZIP", "Note", ""},
        {"Ann", "", "02134", "", ""},
        {"", "Dr", "75201", "ok", ""},
        {"", "", "", "", ""},
        {"Cy", "", "", "", ""},
        {"", "", "", "", ""},
    };
    TempDir dir;
    std::string path = dir.copy("empty-texts.xls");
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass == 0 ? "as LibreOffice wrote it" : "as we saved it");
        auto wb = Workbook::open(path);
        EXPECT_EQ(wb->format(), WorkbookFormat::Xls97);
        ASSERT_EQ(wb->sheetCount(), 2);
        EXPECT_EQ(wb->activeSheetName(), "Donors");
        EXPECT_EQ(wb->rowCount(), 6);
        EXPECT_EQ(wb->colCount(), 5);
        EXPECT_EQ(grid(*wb), donors);
        wb->setActiveSheet(2);
        EXPECT_EQ(wb->activeSheetName(), "More");
        EXPECT_EQ(wb->rowCount(), 2);
        EXPECT_EQ(wb->colCount(), 2);
        wb->setActiveSheet(1);
        wb->save(path);
    }
    // An empty text written by the layer clears the cell: column E goes.
    auto wb = Workbook::open(path);
    wb->setCellText(2, 5, "");
    wb->save(path);
    EXPECT_EQ(Workbook::open(path)->colCount(), 4);
}

TEST(Workbook, XlsLongTextsRunOnInContinueRecords) {
    // LibreOffice cut this string table into three records, in the middle of a 16-bit
    // and of an 8-bit string; every fourth text has a bold first word.
    auto text = [](int i) {
        std::string t = "row " + std::to_string(i) + " ";
        for (int k = 0; k < 6 + 5 * (i % 6); ++k) t += "abcdefghij";
        if (i % 3 == 1) t += " \u03a9\u03bc\u03ad\u03b3\u03b1";
        if (i % 3 == 2) t += " caf\u00e9";
        return t;
    };
    std::string omegas, ls(9000, 'L');
    for (int i = 0; i < 2000; ++i) omegas += "\u03a9";
    auto wb = Workbook::open(fixture("long-texts.xls"));
    ASSERT_EQ(wb->rowCount(), 32);
    EXPECT_EQ(wb->colCount(), 1);
    for (int i = 0; i < 30; ++i) EXPECT_EQ(wb->cellText(i + 1, 1), text(i)) << i;
    EXPECT_EQ(wb->cellText(31, 1), omegas + " end");
    EXPECT_EQ(wb->cellText(32, 1), ls + " end");
}

namespace {

// Pieces of a hand-made BIFF8 workbook stream.
std::string le16(unsigned v) { return {char(v & 0xFF), char((v >> 8) & 0xFF)}; }
std::string le32(uint32_t v) { return le16(v & 0xFFFF) + le16(v >> 16); }
std::string le64(double d) {
    uint64_t bits;
    std::memcpy(&bits, &d, sizeof bits);
    return le32(uint32_t(bits)) + le32(uint32_t(bits >> 32));
}
std::string utf16le(const std::u16string& s) {
    std::string out;
    for (char16_t c : s) out += le16(c);
    return out;
}
std::string rec(unsigned type, const std::string& body) { return le16(type) + le16(unsigned(body.size())) + body; }
std::string bof(unsigned kind) { return rec(0x0809, le16(0x0600) + le16(kind) + std::string(12, '\0')); }
std::string eof() { return rec(0x000A, ""); }
std::string at(unsigned row, unsigned col, unsigned xf) { return le16(row) + le16(col) + le16(xf); }
std::string rk(int32_t v, bool hundredths = false) { return le32(uint32_t(v) << 2 | 2u | (hundredths ? 1u : 0u)); }
std::string labelSst(unsigned row, unsigned col, uint32_t index) { return rec(0x00FD, at(row, col, 0) + le32(index)); }
// A formula's cached result: a number, or a type (0 text, 1 boolean, 2 error, 3 empty text).
std::string formula(unsigned row, unsigned col, const std::string& result) {
    return rec(0x0006, at(row, col, 0) + result + le16(0) + le32(0) + le16(3) + std::string("\x1E\x01\x00", 3));
}
std::string special(unsigned type, unsigned value = 0) {
    return std::string(1, char(type)) + '\0' + char(value) + std::string(3, '\0') + le16(0xFFFF);
}

struct HandSheet {
    std::string name;
    bool chart = false;
    std::string records;  // between its BOF and EOF
};

// Globals (`before` after the BOF, then one BOUNDSHEET per sheet, then `after`) and the
// sheet substreams.
std::string handStream(const std::string& before, const std::vector<HandSheet>& sheets, const std::string& after) {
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

std::string writeXls(const TempDir& dir, const std::string& name, const std::string& stream) {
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
std::pair<std::string, std::vector<std::string>> everyKindOfRecord() {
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

}  // namespace

TEST(Workbook, XlsEveryKindOfRecordAndStringCut) {
    TempDir dir;
    auto [stream, texts] = everyKindOfRecord();
    auto wb = Workbook::open(writeXls(dir, "kinds.xls", stream));
    EXPECT_EQ(wb->format(), WorkbookFormat::Xls97);
    ASSERT_EQ(wb->sheetCount(), 2);  // the chart sheet is not one of them
    EXPECT_EQ(wb->activeSheetName(), "Kinds");
    EXPECT_EQ(wb->rowCount(), int(texts.size()));
    EXPECT_EQ(wb->colCount(), 4);
    for (size_t i = 0; i < texts.size(); ++i) EXPECT_EQ(wb->cellText(int(i) + 1, 1), texts[i]) << i;
    const std::vector<std::string> second = {"02134", "12.34", "1/1/1904", "1", "TRUE", "7.5", "from formula",
                                             "FALSE", "#N/A", "", "\u03a9label", "rich label"};
    for (size_t i = 0; i < second.size(); ++i) EXPECT_EQ(wb->cellText(int(i) + 1, 2), second[i]) << i;
    EXPECT_EQ(wb->cellText(4, 3), "2");
    EXPECT_EQ(wb->cellText(4, 4), "-3");
    EXPECT_EQ(wb->cellText(5, 3), "#DIV/0!");
    EXPECT_EQ(wb->cellText(1, 6), "");  // the embedded chart's text
    wb->setActiveSheet(2);
    EXPECT_EQ(wb->activeSheetName(), "Zweite \u03a9");
    EXPECT_EQ(grid(*wb), (Grid{{"", ""}, {"", ""}}));

    // Our writer keeps all of it, the empty text of a formula (B10) included.
    wb->save(dir.file("saved.xls"));
    auto back = Workbook::open(dir.file("saved.xls"));
    EXPECT_EQ(back->rowCount(), int(texts.size()));
    EXPECT_EQ(back->colCount(), 4);
    for (size_t i = 0; i < texts.size(); ++i) EXPECT_EQ(back->cellText(int(i) + 1, 1), texts[i]) << i;
    for (size_t i = 0; i < second.size(); ++i) EXPECT_EQ(back->cellText(int(i) + 1, 2), second[i]) << i;
    back->setActiveSheet(2);
    EXPECT_EQ(back->rowCount(), 2);
}

// 8-bit texts in one record: the bytes above ASCII anywhere in them, alone or in a row.
TEST(Workbook, XlsEightBitTextsBecomeUtf8) {
    TempDir dir;
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"plain", "plain"},
        {"caf\xE9", "caf\u00e9"},
        {"\xC0 la", "\u00c0 la"},
        {"\xFC\xDF\xE9", "\u00fc\u00df\u00e9"},
        {"a\xA0" "b\xFF" "c", "a\u00a0b\u00ffc"},
    };
    SstParts sst;
    std::string cells;
    for (unsigned i = 0; i < cases.size(); ++i) {
        const std::string& bytes = cases[i].first;
        sst.add(le16(unsigned(bytes.size())) + '\0' + bytes);
        cells += labelSst(i, 0, i);
        cells += rec(0x0204, at(i, 1, 0) + le16(unsigned(bytes.size())) + '\0' + bytes);  // LABEL
    }
    const std::string stream = handStream("", {{"S", false, cells}}, sst.stream(uint32_t(cases.size())));
    auto wb = Workbook::open(writeXls(dir, "latin.xls", stream));
    for (size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(wb->cellText(int(i) + 1, 1), cases[i].second) << i;
        EXPECT_EQ(wb->cellText(int(i) + 1, 2), cases[i].second) << i;
    }
}

TEST(Workbook, XlsDamagedRecordsGiveAClearError) {
    TempDir dir;
    const std::string good = everyKindOfRecord().first;
    auto withSheet = [&](const std::string& before, const std::string& records) {
        return handStream(before, {{"S", false, records}}, SstParts().add(le16(1) + '\0' + "x").stream(1));
    };
    struct Case {
        const char* name;
        std::string stream;
        const char* says;
    };
    const std::vector<Case> cases = {
        {"cut.xls", good.substr(0, good.size() - 7), "damaged: its records are cut short"},
        {"nobof.xls", good.substr(20), "damaged: bad record structure"},
        {"missing.xls", withSheet("", labelSst(0, 0, 1)), "names a text missing from its string table"},
        {"column.xls", withSheet("", labelSst(0, 256, 0)), "lies beyond its last column"},
        {"offset.xls", bof(0x0005) + rec(0x0085, le32(5000) + std::string("\0\0\x01\0S", 5)) + eof(),
         "the sheet \"S\" cannot be found"},
        {"globals.xls", bof(0x0005) + rec(0x0085, le32(0) + std::string("\0\0\x01\0S", 5)) + eof(),
         "the sheet \"S\" cannot be found"},  // its start is the workbook's own
        {"secret.xls", withSheet(rec(0x002F, le16(0) + std::string(52, '\0')), ""), "protected by a password"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            Workbook::open(writeXls(dir, c.name, c.stream));
            ADD_FAILURE() << "no error";
        } catch (const WorkbookError& e) {
            EXPECT_NE(std::string(e.what()).find(c.name), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
        }
    }
}

// ---- row moves, as the presort write-back uses them

class Reorder : public ::testing::TestWithParam<const char*> {};

TEST_P(Reorder, CopiesBelowThenDeletingTheOriginalsPermutesTheRows) {
    TempDir dir;
    std::string path = dir.copy(GetParam());
    auto wb = Workbook::open(path);
    wb->setActiveSheet(3);
    const int P = 300;
    for (int i = 1; i <= P; ++i) {
        wb->setCellText(i, 1, "r" + std::to_string(i));
        wb->setCellText(i, 2, std::to_string(i * 10));
    }
    std::vector<int> order(P);
    for (int i = 0; i < P; ++i) order[size_t(i)] = i + 1;
    std::shuffle(order.begin(), order.end(), std::mt19937(7));
    for (int k = 0; k < P; ++k) wb->insertRowCopies(order[size_t(k)], P + k + 1, 1);
    EXPECT_EQ(wb->rowCount(), 2 * P);
    wb->deleteRows(1, P);
    wb->save(path);
    auto back = Workbook::open(path);
    back->setActiveSheet(3);
    ASSERT_EQ(back->rowCount(), P);
    for (int k = 0; k < P; ++k) {
        ASSERT_EQ(back->cellText(k + 1, 1), "r" + std::to_string(order[size_t(k)])) << k;
        ASSERT_EQ(back->cellText(k + 1, 2), std::to_string(order[size_t(k)] * 10)) << k;
    }
    back->setActiveSheet(1);
    EXPECT_EQ(back->cellText(2, 5), "02134");
}

INSTANTIATE_TEST_SUITE_P(Formats, Reorder, ::testing::Values("mailing.xlsx", "mailing.xls"),
                         [](const auto& info) { return std::string(info.param).find("xlsx") != std::string::npos ? "xlsx" : "xls"; });

// A new order given at once writes the file that copies below, one at a time, and the
// originals deleted write: rows with gaps, merged ranges and links around and below the
// list, a shared formula, edits made before, a second sheet, a row near the sheet's end.
TEST(Workbook, ReorderAtOnceWritesWhatCopiesOneAtATimeWrite) {
    const std::string sheet =
        "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><dimension ref=\"A1:C10\"/><sheetData>"
        "<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>Head</t></is></c></row>"
        "<row r=\"2\" spans=\"1:3\"><c r=\"A2\"><v>2</v></c><c r=\"B2\"><f t=\"shared\" ref=\"B2:B3\" si=\"0\">A2*2</f><v>4</v></c></row>"
        "<row r=\"3\"><c r=\"A3\"><v>3</v></c><c r=\"B3\"><f t=\"shared\" si=\"0\"/><v>6</v></c></row>"
        "<row r=\"5\" ht=\"20\" customHeight=\"1\"><c r=\"A5\" s=\"1\"><v>5</v></c></row>"
        "<row r=\"6\"><c r=\"A6\"><v>6</v></c><c r=\"C6\" t=\"inlineStr\"><is><t>six</t></is></c></row>"
        "<row r=\"8\"><c r=\"A8\"><v>8</v></c></row>"
        "<row r=\"10\"><c r=\"A10\" t=\"inlineStr\"><is><t>below</t></is></c></row>"
        "LAST</sheetData><mergeCells count=\"4\"><mergeCell ref=\"A1:C1\"/><mergeCell ref=\"B3:C3\"/><mergeCell ref=\"A7:B9\"/>"
        "<mergeCell ref=\"A10:C11\"/></mergeCells><hyperlinks><hyperlink ref=\"A10\" location=\"S!A1\"/><hyperlink ref=\"C6\" "
        "location=\"S!A2\"/><hyperlink ref=\"B12:C13\" location=\"S!A3\"/></hyperlinks></worksheet>";
    auto withLast = [&](const std::string& last) {
        std::string s = sheet;
        s.replace(s.find("LAST"), 4, last);
        return s;
    };
    struct Case {
        const char* name;
        std::string file;  // an .xlsx of this sheet, or a fixture's name
        int first;
        std::vector<int> order;
        std::function<void(Workbook&)> before;
    };
    const auto none = [](Workbook&) {};
    const std::vector<Case> cases = {
        {"a permutation over gaps", withLast(""), 2, {9, 4, 2, 8, 3, 7, 6, 5}, none},
        {"a row twice, one left out, the header copied", withLast(""), 2, {1, 3, 3, 6, 2, 5, 8, 9}, none},
        {"edits made before move with their rows", withLast(""), 2, {6, 5, 4, 3, 2},
         [](Workbook& wb) {
             wb.setCellText(3, 3, "x");
             wb.setCellText(4, 2, "a new row");
             wb.setCellText(6, 3, "");
             wb.setCellText(2, 2, "no formula");
         }},
        {"formatting near the sheet's end is pushed off", withLast("<row r=\"1048574\" customHeight=\"1\"/>"), 2,
         {3, 2, 5, 4}, none},
        {"an .xls", "mailing.xls", 2, {6, 3, 5, 2, 4}, [](Workbook& wb) { wb.setCellText(3, 1, "edited"); }},
    };
    TempDir dir;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const bool xlsx = c.file.front() == '<';
        const std::string ext = xlsx ? ".xlsx" : ".xls";
        const std::string once = dir.file(std::string("once") + ext), steps = dir.file(std::string("steps") + ext);
        if (xlsx) {
            writeFileAtomic(once, common::platform::testing::makeXlsx(c.file, ""));
            writeFileAtomic(steps, common::platform::testing::makeXlsx(c.file, ""));
        } else {
            fs::copy_file(fixture(c.file), once, fs::copy_options::overwrite_existing);
            fs::copy_file(fixture(c.file), steps, fs::copy_options::overwrite_existing);
        }
        auto a = Workbook::open(once), b = Workbook::open(steps);
        c.before(*a);
        c.before(*b);
        std::vector<std::string> was;
        for (int row : c.order) was.push_back(a->cellText(row, 1));
        const int last = c.first + int(c.order.size()) - 1;
        a->reorderRows(c.first, c.order);
        for (size_t k = 0; k < c.order.size(); ++k) b->insertRowCopies(c.order[k], last + int(k) + 1, 1);
        b->deleteRows(c.first, last);
        for (size_t k = 0; k < c.order.size(); ++k) EXPECT_EQ(a->cellText(c.first + int(k), 1), was[k]) << k;
        EXPECT_EQ(grid(*a), grid(*b));
        a->save(once);
        b->save(steps);
        if (xlsx)
            EXPECT_EQ(rawEntries(once, false), rawEntries(steps, false));
        else
            EXPECT_EQ(readFile(once), readFile(steps));
    }
}

TEST(Workbook, ReorderWithoutRoomOrOfRowsBelowIsRefused) {
    TempDir dir;
    const std::string path = dir.file("full.xlsx");
    writeFileAtomic(path, common::platform::testing::makeXlsx(
                              "<worksheet><sheetData><row r=\"1\"><c r=\"A1\"><v>1</v></c></row><row r=\"2\"><c r=\"A2\"><v>2</v>"
                              "</c></row><row r=\"1048575\"><c r=\"A1048575\"><v>3</v></c></row></sheetData></worksheet>",
                              ""));
    auto wb = Workbook::open(path);
    EXPECT_THROW(wb->reorderRows(1, {2, 1}), WorkbookError);
    EXPECT_THROW(wb->reorderRows(1, {3, 1}), WorkbookError);  // row 3 lies below the rows reordered
    EXPECT_THROW(wb->reorderRows(0, {1}), WorkbookError);
}

TEST(Workbook, RowEditsOutsideTheDataAndBadArguments) {
    for (const char* file : {"mailing.xlsx", "mailing.xls"}) {
        SCOPED_TRACE(file);
        auto wb = Workbook::open(fixture(file));
        wb->insertRowCopies(50, 2, 3);  // copies of an empty row: the rows below move down
        EXPECT_EQ(wb->cellText(5, 1), "Ann Smith");
        EXPECT_EQ(wb->rowCount(), 11);
        wb->deleteRows(100, 200);       // nothing there
        EXPECT_EQ(wb->rowCount(), 11);
        wb->deleteRows(2, 4);
        EXPECT_EQ(wb->cellText(2, 1), "Ann Smith");
        EXPECT_THROW(wb->deleteRows(3, 2), WorkbookError);
        EXPECT_THROW(wb->deleteRows(0, 2), WorkbookError);
        EXPECT_THROW(wb->insertRowCopies(0, 1, 1), WorkbookError);
        EXPECT_THROW(wb->setCellText(0, 1, "x"), WorkbookError);
        EXPECT_THROW(wb->setCellText(1, 0, "x"), WorkbookError);
        EXPECT_THROW(wb->save("/nonexistent-folder/list.xlsx"), WorkbookError);
    }
}

// ---- damaged input

TEST(Workbook, DamagedFilesGiveAClearError) {
    TempDir dir;
    std::string xlsx = readFile(fixture("mailing.xlsx"));
    std::string xls = readFile(fixture("mailing.xls"));
    struct Case {
        const char* name;
        std::string bytes;
        const char* says;
    };
    std::vector<Case> cases = {
        {"empty.xlsx", "", "is empty"},
        {"half.xlsx", xlsx.substr(0, xlsx.size() / 2), "damaged"},
        {"text.xlsx", "Name,ZIP\nAnn,02134\n", "not an Excel workbook"},
        {"half.xls", xls.substr(0, 3000), "damaged"},
        {"garbage.xls", xls.substr(0, 512) + std::string(4096, '\x5a'), "damaged"},
        {"old.xls", std::string("\x09\x04\x06\x00\x00\x00\x10\x00", 8) + std::string(200, '\0'), "before Excel 5"},
        {"list.xls", "just some text", "not an Excel workbook"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string path = dir.file(c.name);
        writeFileAtomic(path, c.bytes);
        try {
            auto wb = Workbook::open(path);
            (void)wb->rowCount();
            ADD_FAILURE() << "no error";
        } catch (const WorkbookError& e) {
            EXPECT_NE(std::string(e.what()).find(c.name), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
        }
    }
    EXPECT_THROW(Workbook::open(dir.file("missing.xlsx")), WorkbookError);

    // Compound files without a workbook: a password-protected .xlsx holds an encrypted
    // package, a word-processor document its own stream.
    gsf_init();
    for (const auto& [name, stream, says] : {std::tuple{"secret.xlsx", "EncryptedPackage", "protected by a password"},
                                            std::tuple{"letter.xls", "WordDocument", "not an Excel workbook"}}) {
        SCOPED_TRACE(name);
        std::string path = dir.file(name);
        GsfOutput* out = gsf_output_stdio_new(path.c_str(), nullptr);
        GsfOutfile* ole = gsf_outfile_msole_new(out);
        GsfOutput* child = gsf_outfile_new_child(ole, stream, FALSE);
        const std::string junk(5000, '\x33');
        gsf_output_write(child, junk.size(), reinterpret_cast<const guint8*>(junk.data()));
        gsf_output_close(child);
        g_object_unref(child);
        gsf_output_close(GSF_OUTPUT(ole));
        g_object_unref(ole);
        g_object_unref(out);
        try {
            Workbook::open(path);
            ADD_FAILURE() << "no error";
        } catch (const WorkbookError& e) {
            EXPECT_NE(std::string(e.what()).find(says), std::string::npos) << e.what();
        }
    }

    // Damaged parts inside a sound archive.
    struct PartCase {
        const char* name;
        std::map<std::string, std::string> edit;
        const char* says;
    };
    const std::vector<PartCase> parts = {
        {"nosheet.xlsx", {{"xl/worksheets/sheet2.xml", "-"}}, "the part of its sheet \"Second\" is missing"},
        {"badxml.xlsx", {{"xl/worksheets/sheet1.xml", "<worksheet><sheetData><row r=\"1\">"}}, "not valid XML"},
        {"norows.xlsx", {{"xl/worksheets/sheet1.xml", "<worksheet><sheetData><row r=\"2\"/><row r=\"1\"/></sheetData></worksheet>"}},
         "out of order"},
        {"noworkbook.xlsx", {{"xl/workbook.xml", "-"}}, "not an Excel workbook"},
        {"nospace.xlsx", {{"xl/worksheets/sheet1.xml", "<worksheet><sheetData><row r=\"1\"><c r=\"A1\"t=\"b\"><v>1</v></c></row></sheetData></worksheet>"}},
         "not valid XML (attributes without space between them at byte 42)"},
        {"unmatched.xlsx", {{"xl/worksheets/sheet1.xml", "<worksheet><sheetData><row r=\"1\"><c r=\"A1\"><v>1</c></row></sheetData></worksheet>"}},
         "not valid XML (an end tag that does not match at byte 51)"},
        {"ltvalue.xlsx", {{"xl/worksheets/sheet1.xml", "<worksheet><sheetData><row r=\"1\"><c r=\"A<1\"/></row></sheetData></worksheet>"}},
         "not valid XML ('<' in an attribute at byte 39)"},
        {"nocolumn.xlsx", {{"xl/worksheets/sheet1.xml", "<worksheet><sheetData><row r=\"1\"><c r=\"12\"/></row></sheetData></worksheet>"}},
         "has a bad cell reference"},
        {"nocells.xlsx", {{"xl/worksheets/sheet1.xml", "<worksheet><sheetData><row r=\"1\"><c r=\"B1\"/><c r=\"A1\"/></row></sheetData></worksheet>"}},
         "its cells out of order"},
        {"norowend.xlsx", {{"xl/worksheets/sheet1.xml", "<worksheet><sheetData><row r=\"1\"><c r=\"A1\"/></sheetData></worksheet>"}},
         "not valid XML (an end tag that does not match at byte 56)"},
    };
    for (const auto& c : parts) {
        SCOPED_TRACE(c.name);
        std::string path = dir.file(c.name);
        writeFileAtomic(path, xlsx);
        editZip(path, c.edit);
        try {
            auto wb = Workbook::open(path);
            (void)wb->cellText(1, 1);
            ADD_FAILURE() << "no error";
        } catch (const WorkbookError& e) {
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
        }
    }
}

// LibreOffice, when it is installed, reads our .xls the way we do ("as shown" export),
// empty shared strings (rows 7 and 8) and all.
TEST(Workbook, XlsOpensInLibreOffice) {
    if (run("command -v soffice").empty()) GTEST_SKIP() << "LibreOffice is not installed";
    TempDir dir;
    std::string xls = dir.file("list.xls");
    auto src = Workbook::open(fixture("mailing.xls"));
    src->setCellText(2, 1, "Ann Jones");
    src->save(xls);
    // LibreOffice shows numbers and dates in its locale's form: the check reads the US form.
    run("cd '" + dir.file("") + "' && LC_ALL=C.UTF-8 LANG=C.UTF-8 LANGUAGE= soffice --headless -env:UserInstallation=file://" + dir.file("profile") +
        " --convert-to 'csv:Text - txt - csv (StarCalc):44,34,76,1,,0,false,true,true' list.xls >/dev/null 2>&1");
    std::string csv = readFile(dir.file("list.csv"));
    EXPECT_NE(csv.find("Ann Jones,12 Elm St,Boston,MA,02134,12,3.5,1/5/2024,"), std::string::npos) << csv;
    EXPECT_NE(csv.find("Bob Jones Jr,,Dallas,TX,75201-1234,-7,1234567.891,12/31/99,"), std::string::npos) << csv;
    EXPECT_NE(csv.find("\"1,234,567\",1.50,25%"), std::string::npos) << csv;
}

// ---- .xls saves that keep the file's own records

namespace {

// The streams of a compound file by their path ("dir/name"); storages hold "".
std::map<std::string, std::string> compoundStreams(const std::string& path) {
    gsf_init();
    std::map<std::string, std::string> out;
    GError* err = nullptr;
    GsfInput* input = gsf_input_stdio_new(path.c_str(), &err);
    if (!input) {
        if (err) g_error_free(err);
        ADD_FAILURE() << "cannot open " << path;
        return out;
    }
    GsfInfile* root = gsf_infile_msole_new(input, &err);
    g_object_unref(input);
    if (!root) {
        if (err) g_error_free(err);
        ADD_FAILURE() << "not a compound file: " << path;
        return out;
    }
    std::function<void(GsfInfile*, const std::string&)> walk = [&](GsfInfile* dir, const std::string& prefix) {
        for (int i = 0; i < gsf_infile_num_children(dir); ++i) {
            GsfInput* child = gsf_infile_child_by_index(dir, i);
            const std::string name = prefix + gsf_infile_name_by_index(dir, i);
            if (GSF_IS_INFILE(child) && gsf_infile_num_children(GSF_INFILE(child)) >= 0) {
                out[name] = "";
                walk(GSF_INFILE(child), name + "/");
            } else {
                std::string data(size_t(gsf_input_size(child)), '\0');
                if (!data.empty()) gsf_input_read(child, data.size(), reinterpret_cast<guint8*>(data.data()));
                out[name] = data;
            }
            g_object_unref(child);
        }
    };
    walk(root, "");
    g_object_unref(root);
    return out;
}

struct BiffRecord {
    unsigned type;
    size_t at;
    std::string body;
    bool operator==(const BiffRecord& o) const { return type == o.type && body == o.body; }
};

std::vector<BiffRecord> biffRecords(const std::string& stream) {
    std::vector<BiffRecord> out;
    for (size_t p = 0; p + 4 <= stream.size();) {
        const unsigned type = uint8_t(stream[p]) | (uint8_t(stream[p + 1]) << 8);
        const size_t len = uint8_t(stream[p + 2]) | (uint8_t(stream[p + 3]) << 8);
        if (type == 0 && len == 0) break;  // padding
        out.push_back({type, p, stream.substr(p + 4, len)});
        p += 4 + len;
    }
    return out;
}

unsigned bodyU16(const std::string& b, size_t at) { return uint8_t(b[at]) | (uint8_t(b[at + 1]) << 8); }
uint32_t bodyU32(const std::string& b, size_t at) { return bodyU16(b, at) | (uint32_t(bodyU16(b, at + 2)) << 16); }

size_t countOf(const std::vector<BiffRecord>& records, unsigned type) {
    return size_t(std::count_if(records.begin(), records.end(), [&](const BiffRecord& r) { return r.type == type; }));
}

// The records that hold no cell and no position: a save copies each as it was.
std::vector<BiffRecord> recordsBesideTheCells(const std::vector<BiffRecord>& records) {
    static const std::vector<unsigned> cellsAndPlaces = {
        0x0208, 0x0201, 0x00BE, 0x0203, 0x027E, 0x00BD, 0x00FD, 0x0204, 0x00D6, 0x0205, 0x0006, 0x0207,
        0x04BC, 0x0221, 0x0236, 0x00D7, 0x020B, 0x0200, 0x00FC, 0x003C, 0x00FF, 0x0085};
    std::vector<BiffRecord> out;
    for (const auto& r : records)
        if (std::find(cellsAndPlaces.begin(), cellsAndPlaces.end(), r.type) == cellsAndPlaces.end()) out.push_back(r);
    return out;
}

// The INDEX record of the first sheet names its DBCELL records, and every DBCELL leads to
// its first ROW record and to the first cell of each row.
void expectFirstSheetIndexHolds(const std::string& stream) {
    std::vector<BiffRecord> records;
    std::map<size_t, unsigned> typeAt;
    int bofs = 0;
    for (const auto& r : biffRecords(stream)) {
        typeAt[r.at] = r.type;
        if (r.type == 0x0809) ++bofs;
        if (bofs == 2) records.push_back(r);
    }
    auto isCell = [](unsigned t) {
        return t == 0x0201 || t == 0x00BE || t == 0x0203 || t == 0x027E || t == 0x00BD || t == 0x00FD ||
               t == 0x0204 || t == 0x00D6 || t == 0x0205 || t == 0x0006;
    };
    for (const auto& r : records) {
        if (r.type == 0x020B) {
            EXPECT_EQ(typeAt[bodyU32(r.body, 12)], 0x0055u) << "INDEX at " << r.at << " names no DEFCOLWIDTH";
            for (size_t p = 16; p + 4 <= r.body.size(); p += 4)
                EXPECT_EQ(typeAt[bodyU32(r.body, p)], 0x00D7u) << "INDEX at " << r.at << " names no DBCELL";
        }
        if (r.type == 0x00D7) {
            const size_t firstRow = r.at - bodyU32(r.body, 0);
            ASSERT_EQ(typeAt[firstRow], 0x0208u) << "DBCELL at " << r.at;
            size_t cell = firstRow + 20;
            for (size_t p = 4; p + 2 <= r.body.size(); p += 2) {
                cell += bodyU16(r.body, p);
                EXPECT_TRUE(isCell(typeAt[cell]) || cell == r.at || typeAt[cell] == 0x00D7) << "DBCELL at " << r.at;
            }
        }
    }
}

// The two cell references of the formula in the FORMULA record of (row, col), 0-based,
// as {row, col} pairs.
std::vector<std::pair<unsigned, unsigned>> formulaRefs(const std::vector<BiffRecord>& records, unsigned row, unsigned col) {
    for (const auto& r : records) {
        if (r.type != 0x0006 || bodyU16(r.body, 0) != row || bodyU16(r.body, 2) != col) continue;
        std::vector<std::pair<unsigned, unsigned>> refs;
        const std::string rgce = r.body.substr(22, bodyU16(r.body, 20));
        for (size_t p = 0; p < rgce.size();) {
            const unsigned t = uint8_t(rgce[p]);
            if ((t & 0x1F) == 0x04 && t >= 0x20) {  // a reference
                refs.emplace_back(bodyU16(rgce, p + 1), bodyU16(rgce, p + 3) & 0xFF);
                p += 5;
            } else if (t >= 0x03 && t <= 0x16) {
                p += 1;
            } else {
                ADD_FAILURE() << "token " << t << " in the formula at " << row << "," << col;
                break;
            }
        }
        return refs;
    }
    return {};
}

}  // namespace

// A run that fills a column of a list (barcodes) and overwrites a few cells keeps the rest
// of the workbook as it was: formulas, shared formulas, fonts, widths, the untouched sheet,
// the summary streams.
TEST(Workbook, XlsEditKeepsTheFilesOwnRecords) {
    TempDir dir;
    const std::string path = dir.copy("formulas.xls");
    const auto before = compoundStreams(path);
    const auto old = biffRecords(before.at("Workbook"));
    ASSERT_EQ(countOf(old, 0x0006), 25u);
    ASSERT_EQ(countOf(old, 0x04BC), 1u);  // the column of totals is one shared formula

    auto wb = Workbook::open(path);
    const Grid original = grid(*wb);
    ASSERT_EQ(original.size(), 25u);
    Grid expected = original;
    for (int r = 2; r <= 25; ++r) {
        wb->setCellText(r, 6, "bar " + std::to_string(r));
        expected[size_t(r - 1)][5] = "bar " + std::to_string(r);
    }
    wb->setCellText(3, 1, "Bob Smith");
    expected[2][0] = "Bob Smith";
    wb->setCellText(6, 5, "by hand");  // a formula overwritten
    expected[5][4] = "by hand";
    wb->setCellText(7, 2, "");
    expected[6][1] = "";
    wb->save(path);

    const auto after = compoundStreams(path);
    const auto saved = biffRecords(after.at("Workbook"));
    EXPECT_EQ(countOf(saved, 0x0006), 24u);
    EXPECT_EQ(countOf(saved, 0x04BC), 1u);
    EXPECT_EQ(recordsBesideTheCells(saved), recordsBesideTheCells(old));
    for (const auto& [name, data] : before) {
        if (name == "Workbook") continue;
        EXPECT_EQ(after.count(name) ? after.at(name) : "(missing)", data) << name;
    }
    // The untouched sheet's substream is the same, byte for byte.
    auto notesSheet = [](const std::vector<BiffRecord>& records) {
        std::vector<BiffRecord> out;
        int bofs = 0;
        for (const auto& r : records) {
            if (r.type == 0x0809) ++bofs;
            if (bofs == 3) out.push_back(r);
        }
        return out;
    };
    EXPECT_EQ(notesSheet(saved), notesSheet(old));
    EXPECT_FALSE(notesSheet(saved).empty());
    // The formulas of the list that stay are their records as they were.
    auto formulasOf = [](const std::vector<BiffRecord>& records) {
        std::vector<BiffRecord> out;
        for (const auto& r : records)
            if (r.type == 0x0006 && !(bodyU16(r.body, 0) == 5 && bodyU16(r.body, 2) == 4)) out.push_back(r);
        return out;
    };
    EXPECT_EQ(formulasOf(saved), formulasOf(old));

    auto back = Workbook::open(path);
    EXPECT_EQ(grid(*back), expected);
    back->setActiveSheet(2);
    EXPECT_EQ(back->cellText(3, 1), "6");
}

// Rows put into a new order (copies below, then the originals deleted, as a sort writes a
// list back) carry their formulas: references to their own row follow it, as a sort in a
// spreadsheet moves them; the shared formula becomes a formula in each cell.
TEST(Workbook, XlsRowMovesCarryFormulasWithTheirRows) {
    TempDir dir;
    const std::string path = dir.copy("formulas.xls");
    auto wb = Workbook::open(path);
    const Grid original = grid(*wb);
    for (int k = 0; k < 24; ++k) wb->insertRowCopies(25 - k, 26 + k, 1);  // rows 25..2 below
    wb->deleteRows(2, 25);
    wb->save(path);

    const auto saved = biffRecords(compoundStreams(path).at("Workbook"));
    EXPECT_EQ(countOf(saved, 0x0006), 25u);
    EXPECT_EQ(countOf(saved, 0x04BC), 0u);
    // Row 2 (0-based 1) now holds what was row 25: its formula reads C2*D2.
    for (unsigned row = 1; row <= 24; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(formulaRefs(saved, row, 4), (std::vector<std::pair<unsigned, unsigned>>{{row, 2}, {row, 3}}));
    }
    auto back = Workbook::open(path);
    Grid expected = {original[0]};
    for (int r = 25; r >= 2; --r) expected.push_back(original[size_t(r - 1)]);
    EXPECT_EQ(grid(*back), expected);
    EXPECT_EQ(back->cellText(2, 1), "Xia");
    EXPECT_EQ(back->cellText(2, 5), "150");  // 24 x 6.25, the value it showed
}

// A workbook with the row index of another writer (INDEX and DBCELL records) gets an index
// that points at its new rows.
TEST(Workbook, XlsEditRewritesTheRowIndex) {
    TempDir dir;
    const std::string path = dir.copy("mailing-gnumeric.xls");
    const auto old = biffRecords(compoundStreams(path).at("Workbook"));
    ASSERT_GT(countOf(old, 0x020B), 0u);
    auto wb = Workbook::open(path);
    for (int r = 1; r <= 40; ++r) wb->setCellText(r, 3, "row " + std::to_string(r));  // two row blocks
    wb->insertRowCopies(2, 1, 1);
    wb->save(path);
    const std::string stream = compoundStreams(path).at("Workbook");
    const auto saved = biffRecords(stream);
    EXPECT_EQ(countOf(saved, 0x020B), countOf(old, 0x020B));
    EXPECT_GE(countOf(saved, 0x00D7), 2u);
    expectFirstSheetIndexHolds(stream);
    auto back = Workbook::open(path);
    EXPECT_EQ(back->cellText(41, 3), "row 40");
    EXPECT_EQ(back->cellText(1, 1), "Ann Smith");
}

// LibreOffice reads the edited and reordered list with its formulas, fonts and column
// widths, as it reads the original.
TEST(Workbook, XlsEditOpensInLibreOfficeWithFormulasAndFormats) {
    if (run("command -v soffice").empty()) GTEST_SKIP() << "LibreOffice is not installed";
    TempDir dir;
    const std::string path = dir.copy("formulas.xls");
    fs::copy_file(path, dir.file("original.xls"));
    {
        auto wb = Workbook::open(path);
        for (int k = 0; k < 24; ++k) wb->insertRowCopies(25 - k, 26 + k, 1);
        wb->deleteRows(2, 25);
        for (int r = 2; r <= 25; ++r) wb->setCellText(r, 6, "bar " + std::to_string(r));
        wb->save(path);
    }
    run("cd '" + dir.file("") + "' && LC_ALL=C.UTF-8 LANG=C.UTF-8 LANGUAGE= soffice --headless -env:UserInstallation=file://" +
        dir.file("profile") + " --convert-to fods original.xls formulas.xls >/dev/null 2>&1");
    const std::string was = readFile(dir.file("original.fods"));
    const std::string now = readFile(dir.file("formulas.fods"));
    auto count = [](const std::string& text, const std::string& what) {
        size_t n = 0;
        for (size_t p = text.find(what); p != std::string::npos; p = text.find(what, p + 1)) ++n;
        return n;
    };
    EXPECT_EQ(count(now, "table:formula=\"of:=[.C"), 24u);
    EXPECT_NE(now.find("table:formula=\"of:=[.C2]*[.D2]\""), std::string::npos);
    EXPECT_NE(now.find("table:formula=\"of:=[.C25]*[.D25]\""), std::string::npos);
    EXPECT_NE(now.find("of:=[.A1]*[.A2]"), std::string::npos);
    for (const char* format : {"fo:font-weight=\"bold\"", "fo:color=\"#ff0000\""}) {
        EXPECT_GT(count(was, format), 0u) << format;
        EXPECT_EQ(count(now, format), count(was, format)) << format;
    }
    auto widths = [](const std::string& text) {
        std::vector<std::string> out;
        for (size_t p = text.find("style:column-width=\""); p != std::string::npos; p = text.find("style:column-width=\"", p + 1))
            out.push_back(text.substr(p, text.find('"', p + 20) - p));
        std::sort(out.begin(), out.end());
        return out;
    };
    EXPECT_EQ(widths(now), widths(was));
    EXPECT_NE(now.find("<text:p>Xia</text:p>"), std::string::npos);
    EXPECT_NE(now.find("<text:p>bar 25</text:p>"), std::string::npos);
}

// ---- hostile workbooks: what a reader walks is bounded by the cells a file holds

namespace {

std::string sheetWith(const std::string& extraCell) {
    return "<worksheet><dimension ref=\"A1:XFD1048576\"/><sheetData>"
           "<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>Name</t></is></c><c r=\"B1\"><v>2134</v></c></row>"
           "<row r=\"2\"><c r=\"A2\" t=\"inlineStr\"><is><t>Ann</t></is></c><c r=\"B2\"><v>1970</v></c></row>"
           "<row r=\"1048576\">" + extraCell + "</row></sheetData></worksheet>";
}

// Sets the size that the archive's headers give for `part` unpacked.
std::string claimSize(std::string zipBytes, const std::string& part, uint32_t size) {
    auto patch = [&](size_t headerAt, size_t sizeAt, size_t nameLenAt, size_t nameAt) {
        const size_t nameLen = size_t(uint8_t(zipBytes[headerAt + nameLenAt])) | size_t(uint8_t(zipBytes[headerAt + nameLenAt + 1])) << 8;
        if (zipBytes.compare(headerAt + nameAt, nameLen, part) != 0) return;
        for (int i = 0; i < 4; ++i) zipBytes[headerAt + sizeAt + size_t(i)] = char((size >> (8 * i)) & 0xFF);
    };
    for (size_t p = 0; p + 46 < zipBytes.size(); ++p) {
        if (zipBytes.compare(p, 4, "PK\x03\x04") == 0) patch(p, 22, 26, 30);
        if (zipBytes.compare(p, 4, "PK\x01\x02") == 0) patch(p, 24, 28, 46);
    }
    return zipBytes;
}

}  // namespace

TEST(Workbook, XlsxUsedRangeComesFromCellsThatHoldAValue) {
    TempDir dir;
    struct Case {
        const char* name;
        std::string extraCell;
        int rows, cols;
    };
    const std::vector<Case> cases = {
        {"empty value", "<c r=\"XFD1048576\"><v></v></c>", 2, 2},
        {"formula without value", "<c r=\"XFD1048576\"><f>A1</f></c>", 2, 2},
        {"style only", "<c r=\"XFD1048576\" s=\"0\"/>", 2, 2},
        {"bad shared string", "<c r=\"XFD1048576\" t=\"s\"><v>7</v></c>", 2, 2},
        // An empty text is a value: the range is the whole sheet, and still nothing walks it.
        {"empty text", "<c r=\"XFD1048576\" t=\"inlineStr\"><is><t></t></is></c>", 1048576, 16384},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = dir.file("hostile.xlsx");
        writeFileAtomic(path, common::platform::testing::makeXlsx(sheetWith(c.extraCell), ""));
        auto wb = Workbook::open(path);
        EXPECT_EQ(wb->rowCount(), c.rows);
        EXPECT_EQ(wb->colCount(), c.cols);
        EXPECT_EQ(wb->lastRowWithText(wb->colCount()), 2);
        EXPECT_EQ(wb->lastRowWithText(1), 2);
        EXPECT_EQ(wb->cellText(2, 1), "Ann");
        EXPECT_EQ(wb->cellText(1048576, 16384), "");
        // The edited sheet answers the same.
        wb->setCellText(2, 3, "x");
        EXPECT_EQ(wb->rowCount(), c.rows);
        EXPECT_EQ(wb->colCount(), std::max(c.cols, 3));
        EXPECT_EQ(wb->lastRowWithText(wb->colCount()), 2);
        EXPECT_EQ(wb->cellText(2, 3), "x");

        // A reorder copies rows below the list: a far cell without a value gives way, a
        // far value stops it.
        auto reordered = Workbook::open(path);
        const bool farValue = c.rows == 1048576;
        try {
            reordered->insertRowCopies(2, 3, 1);
            reordered->deleteRows(2, 2);
            EXPECT_FALSE(farValue) << "a value was pushed off the sheet";
            reordered->save(path);
            auto again = Workbook::open(path);
            EXPECT_EQ(again->cellText(2, 1), "Ann");
            EXPECT_EQ(again->rowCount(), 2);
        } catch (const WorkbookError& e) {
            EXPECT_TRUE(farValue) << e.what();
        }
    }
}

TEST(Workbook, XlsxLastRowWithTextSkipsRowsOfEmptyTexts) {
    TempDir dir;
    const std::string path = dir.file("trailing.xlsx");
    writeFileAtomic(path, common::platform::testing::makeXlsx("<worksheet><sheetData><row r=\"1\"><c t=\"inlineStr\"><is><t>a</t></is></c></row>"
                                            "<row r=\"3\"><c r=\"B3\" t=\"str\"><v></v></c><c r=\"C3\"><v>5</v></c></row>"
                                            "<row r=\"9\"><c r=\"A9\" t=\"inlineStr\"><is><t/></is></c></row>"
                                            "</sheetData></worksheet>",
                                            ""));
    auto wb = Workbook::open(path);
    EXPECT_EQ(wb->rowCount(), 9);
    EXPECT_EQ(wb->colCount(), 3);
    EXPECT_EQ(wb->lastRowWithText(3), 3);
    EXPECT_EQ(wb->lastRowWithText(2), 1);  // row 3 holds text only in column 3
    EXPECT_EQ(wb->lastRowWithText(0), 0);
}

TEST(Workbook, XlsxPartsThatUnpackTooLargeAreRefusedBeforeReading) {
    TempDir dir;
    const std::string sheet = sheetWith("");
    const std::string sst = "<sst><si><t>x</t></si></sst>";
    for (const std::string part : {"xl/sharedStrings.xml", "xl/worksheets/sheet1.xml", "xl/workbook.xml"}) {
        SCOPED_TRACE(part);
        const std::string path = dir.file("bomb.xlsx");
        // 660 MB claimed: the reader must not try to hold it.
        writeFileAtomic(path, claimSize(common::platform::testing::makeXlsx(sheet, sst), part, 660u << 20));
        try {
            auto wb = Workbook::open(path);
            (void)wb->rowCount();
            ADD_FAILURE() << "no error";
        } catch (const WorkbookError& e) {
            EXPECT_NE(std::string(e.what()).find("\"bomb.xlsx\" is too large to be read: its part " + part +
                                                 " unpacks to 660 MB"),
                      std::string::npos)
                << e.what();
        }
    }
}

// The sheet is read as it unpacks: a part that unpacks to more or less than its headers
// say is damaged, never read short or past its size.
TEST(Workbook, XlsxSheetThatUnpacksToAnotherSizeIsDamaged) {
    TempDir dir;
    const std::string sheet = sheetWith("");
    for (const uint32_t claimed : {uint32_t(10), uint32_t(sheet.size() - 1), uint32_t(sheet.size() + 1), uint32_t(1) << 20}) {
        SCOPED_TRACE(claimed);
        const std::string path = dir.file("sized.xlsx");
        writeFileAtomic(path, claimSize(common::platform::testing::makeXlsx(sheet, ""), "xl/worksheets/sheet1.xml", claimed));
        try {
            auto wb = Workbook::open(path);
            (void)wb->rowCount();
            ADD_FAILURE() << "no error";
        } catch (const WorkbookError& e) {
            EXPECT_NE(std::string(e.what()).find("\"sized.xlsx\" is damaged"), std::string::npos) << e.what();
        }
    }
}

// A part whose bytes no longer match their checksum is damaged, though it reads as sound XML.
TEST(Workbook, XlsxPartThatFailsItsChecksumIsDamaged) {
    TempDir dir;
    const std::string sheet = sheetWith("");
    const std::string sst = "<sst><si><t>x2134</t></si></sst>";
    for (const std::string part : {"xl/worksheets/sheet1.xml", "xl/sharedStrings.xml"}) {
        SCOPED_TRACE(part);
        // The parts are stored as they are: a digit of the one part changes in place.
        std::string bytes = common::platform::testing::makeXlsx(sheet, sst);
        const size_t at = bytes.find(part == "xl/sharedStrings.xml" ? "x2134" : ">2134<");
        ASSERT_NE(at, std::string::npos);
        bytes[at + 1] = '9';
        const std::string path = dir.file("crc.xlsx");
        writeFileAtomic(path, bytes);
        try {
            auto wb = Workbook::open(path);
            (void)wb->rowCount();
            ADD_FAILURE() << "no error";
        } catch (const WorkbookError& e) {
            EXPECT_NE(std::string(e.what()).find("\"crc.xlsx\" is damaged: its part " + part + " cannot be read."),
                      std::string::npos)
                << e.what();
        }
    }
}

TEST(Workbook, XlsCellsThatAskForTooMuchMemoryAreRefused) {
    TempDir dir;
    // One cell at the last column of every row: 1.2 MB of records asking for a full row
    // each; and one long text named by every cell.
    std::string lastColumn, longText;
    for (unsigned r = 0; r < 65536; ++r) lastColumn += rec(0x0203, at(r, 255, 0) + le64(r));
    for (unsigned r = 0; r < 65536; ++r) longText += labelSst(r, 0, 0);
    SstParts sst;
    sst.add(le16(8000) + '\0' + std::string(8000, 'x'));
    struct Case {
        const char* name;
        std::string stream;
    };
    const std::vector<Case> cases = {
        {"columns.xls", handStream("", {{"S", false, lastColumn}}, "")},
        {"texts.xls", handStream("", {{"S", false, longText}}, sst.stream(1))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            Workbook::open(writeXls(dir, c.name, c.stream));
            ADD_FAILURE() << "no error";
        } catch (const WorkbookError& e) {
            EXPECT_NE(std::string(e.what()).find("is too large to be read"), std::string::npos) << e.what();
        }
    }
}

// Rows put in a new order take their links, notes and merges along, as a spreadsheet's sort
// does: new row 2 is old row 5, then 6, 2, 3, 4.
TEST(Workbook, XlsxReorderMovesLinksNotesAndMergesWithTheirRows) {
    const char* const rel = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
    std::string rows;
    for (int r = 1; r <= 7; ++r)
        rows += "<row r=\"" + std::to_string(r) + "\"><c r=\"A" + std::to_string(r) + "\" t=\"inlineStr\"><is><t>" +
                (r == 1 ? std::string("Name") : "rec" + std::to_string(r)) + "</t></is></c></row>";
    const std::string sheet =
        std::string("<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" xmlns:r=\"") + rel +
        "\"><sheetData>" + rows +
        "</sheetData><mergeCells count=\"4\"><mergeCell ref=\"A5:A6\"/><mergeCell ref=\"C3:C4\"/>"
        "<mergeCell ref=\"D4:D5\"/><mergeCell ref=\"B2:C2\"/></mergeCells>"
        "<hyperlinks><hyperlink ref=\"A2\" r:id=\"rId1\"/><hyperlink ref=\"B3:C3\" location=\"S!A1\" tooltip=\"t\"/>"
        "<hyperlink ref=\"E4:E6\" location=\"S!A2\"/><hyperlink ref=\"F7\" location=\"S!A3\"/></hyperlinks>"
        "<legacyDrawing r:id=\"rId3\"/></worksheet>";
    const std::string sheetRels =
        std::string("<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">") +
        "<Relationship Id=\"rId1\" Type=\"" + rel + "/hyperlink\" Target=\"https://example.com/\" TargetMode=\"External\"/>"
        "<Relationship Id=\"rId2\" Type=\"" + rel + "/comments\" Target=\"../comments1.xml\"/>"
        "<Relationship Id=\"rId3\" Type=\"" + rel + "/vmlDrawing\" Target=\"../drawings/vmlDrawing1.vml\"/></Relationships>";
    const std::string comments =
        "<comments xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><authors><author>me</author></authors>"
        "<commentList><comment ref=\"B1\" authorId=\"0\"><text><t>on the header</t></text></comment>"
        "<comment ref=\"B2\" authorId=\"0\"><text><t>note on rec2</t></text></comment>"
        "<comment ref=\"C6\" authorId=\"0\"><text><t>note on rec6</t></text></comment></commentList></comments>";
    auto shape = [](int id, int row, int col, const std::string& anchor) {
        return "<v:shape id=\"_x0000_s" + std::to_string(id) + "\" type=\"#_x0000_t202\"><x:ClientData ObjectType=\"Note\">"
               "<x:MoveWithCells/><x:Anchor>" + anchor + "</x:Anchor><x:Row>" + std::to_string(row) +
               "</x:Row><x:Column>" + std::to_string(col) + "</x:Column></x:ClientData></v:shape>";
    };
    const std::string vml = "<xml xmlns:v=\"urn:schemas-microsoft-com:vml\" xmlns:x=\"urn:schemas-microsoft-com:office:excel\">" +
                            shape(1025, 0, 1, "2, 15, 0, 2, 4, 15, 3, 16") + shape(1026, 1, 1, "2, 15, 1, 2, 4, 15, 5, 16") +
                            shape(1027, 5, 2, "3, 15, 4, 10, 5, 15, 8, 4") + "</xml>";

    TempDir dir;
    const std::string path = dir.file("notes.xlsx");
    writeFileAtomic(path, common::platform::testing::makeXlsx(sheet, ""));
    editZip(path, {{"xl/worksheets/_rels/sheet1.xml.rels", sheetRels},
                   {"xl/comments1.xml", comments},
                   {"xl/drawings/vmlDrawing1.vml", vml}});
    auto wb = Workbook::open(path);
    wb->reorderRows(2, {5, 6, 2, 3, 4});
    wb->save(path);

    auto parts = rawEntries(path, false);
    const std::string& out = parts["xl/worksheets/sheet1.xml"];
    // A2:A3 and C5:C6 stay together; D4:D5 is split by the sort and is dropped.
    EXPECT_NE(out.find("<mergeCells count=\"3\"><mergeCell ref=\"A2:A3\"/><mergeCell ref=\"C5:C6\"/>"
                       "<mergeCell ref=\"B4:C4\"/></mergeCells>"),
              std::string::npos)
        << out;
    // Rows 4 and 6 of E4:E6 went to 6 and 3, row 5 to 2: the link holds E6 and E2:E3.
    EXPECT_NE(out.find("<hyperlinks><hyperlink ref=\"A4\" r:id=\"rId1\"/>"
                       "<hyperlink ref=\"B5:C5\" location=\"S!A1\" tooltip=\"t\"/>"
                       "<hyperlink ref=\"E6\" location=\"S!A2\"/><hyperlink ref=\"E2:E3\" location=\"S!A2\"/>"
                       "<hyperlink ref=\"F7\" location=\"S!A3\"/></hyperlinks>"),
              std::string::npos)
        << out;
    // Each note is on its record's new row, its box moved as far; the header's stays.
    std::string movedComments = comments;
    movedComments.replace(movedComments.find("ref=\"B2\""), 8, "ref=\"B4\"");
    movedComments.replace(movedComments.find("ref=\"C6\""), 8, "ref=\"C3\"");
    EXPECT_EQ(parts["xl/comments1.xml"], movedComments);
    const std::string movedVml =
        "<xml xmlns:v=\"urn:schemas-microsoft-com:vml\" xmlns:x=\"urn:schemas-microsoft-com:office:excel\">" +
        shape(1025, 0, 1, "2, 15, 0, 2, 4, 15, 3, 16") + shape(1026, 3, 1, "2, 15, 3, 2, 4, 15, 7, 16") +
        shape(1027, 2, 2, "3, 15, 1, 10, 5, 15, 5, 4") + "</xml>";
    EXPECT_EQ(parts["xl/drawings/vmlDrawing1.vml"], movedVml);
    auto back = Workbook::open(path);
    EXPECT_EQ(grid(*back), (Grid{{"Name"}, {"rec5"}, {"rec6"}, {"rec2"}, {"rec3"}, {"rec4"}, {"rec7"}}));

    // Deleting a row takes its note and link along; those below move up.
    back->deleteRows(4, 4);
    back->save(path);
    parts = rawEntries(path, false);
    EXPECT_EQ(parts["xl/comments1.xml"].find("note on rec2"), std::string::npos);
    EXPECT_NE(parts["xl/comments1.xml"].find("<comment ref=\"C3\""), std::string::npos);
    EXPECT_EQ(parts["xl/worksheets/sheet1.xml"].find("r:id=\"rId1\""), std::string::npos);
    EXPECT_NE(parts["xl/worksheets/sheet1.xml"].find("<hyperlink ref=\"B4:C4\""), std::string::npos);
}

namespace {

// A BIFF8 hyperlink over rows first..last of column 1, with its tooltip.
std::string hlink(unsigned first, unsigned last, char tag) {
    const std::string ref = le16(first) + le16(last) + le16(1) + le16(1);
    return rec(0x01B8, ref + std::string(16, tag) + le32(2) + le32(0)) + rec(0x0800, le16(0x0800) + ref + utf16le(u"t"));
}

// A sheet of five texts in column 0, "r0" to "r4".
std::string fiveRows() {
    std::string cells;
    for (unsigned r = 0; r < 5; ++r) cells += labelSst(r, 0, r);
    return cells;
}

std::string fiveTexts() {
    SstParts sst;
    for (int r = 0; r < 5; ++r) sst.add(le16(2) + '\0' + "r" + std::to_string(r));
    return sst.stream(5);
}

// (first row, last row, tag) of each hyperlink of the stream, with its tooltip's rows.
std::vector<std::tuple<unsigned, unsigned, char>> linksOf(const std::string& stream) {
    std::vector<std::tuple<unsigned, unsigned, char>> out;
    const auto records = biffRecords(stream);
    for (size_t i = 0; i < records.size(); ++i) {
        if (records[i].type != 0x01B8) continue;
        const std::string& b = records[i].body;
        out.emplace_back(bodyU16(b, 0), bodyU16(b, 2), b[8]);
        EXPECT_TRUE(i + 1 < records.size() && records[i + 1].type == 0x0800);
        if (i + 1 < records.size())
            EXPECT_EQ(records[i + 1].body.substr(2, 4), b.substr(0, 4));
    }
    return out;
}

}  // namespace

// Rows 2..5 (0-based 1..4) in the order 5, 3, 2, 4: each link goes with its row, a link over
// rows that part is kept on each run of them.
TEST(Workbook, XlsReorderMovesLinksWithTheirRows) {
    TempDir dir;
    const std::string links = hlink(0, 0, 'h') + hlink(1, 1, 'a') + hlink(4, 4, 'd') + hlink(2, 3, 'm');
    const std::string path =
        writeXls(dir, "links.xls", handStream(fiveTexts(), {{"S", false, fiveRows() + links}}, ""));
    auto wb = Workbook::open(path);
    wb->reorderRows(2, {5, 3, 2, 4});
    wb->save(path);
    using L = std::tuple<unsigned, unsigned, char>;
    EXPECT_EQ(linksOf(compoundStreams(path).at("Workbook")),
              (std::vector<L>{{0, 0, 'h'}, {3, 3, 'a'}, {1, 1, 'd'}, {2, 2, 'm'}, {4, 4, 'm'}}));
    auto back = Workbook::open(path);
    EXPECT_EQ(grid(*back), (Grid{{"r0"}, {"r4"}, {"r2"}, {"r1"}, {"r3"}}));
}

// A sheet whose end record is missing, or claims a length, is read; written back with a new
// text, every sheet is found where its sheet record says.
TEST(Workbook, XlsDamagedSheetEndIsWrittenBackReadable) {
    TempDir dir;
    const std::string sound = handStream(fiveTexts(), {{"A", false, fiveRows()}, {"B", false, labelSst(0, 0, 4)}}, "");
    // The second sheet's record names where it starts; the first one's end lies just before.
    const auto records = biffRecords(sound);
    const auto second = std::find_if(records.begin(), records.end(), [](const BiffRecord& r) {
        return r.type == 0x0085 && r.body.substr(8) == "B";
    });
    ASSERT_NE(second, records.end());
    const uint32_t secondAt = bodyU32(second->body, 0);
    ASSERT_EQ(sound.substr(secondAt - 4, 4), eof());
    std::string missing = sound;
    missing.erase(secondAt - 4, 4);
    missing.replace(second->at + 4, 4, le32(secondAt - 4));
    std::string withLength = sound;
    withLength.replace(secondAt - 4, 4, rec(0x000A, "").substr(0, 2) + le16(4));
    for (const auto& [name, stream] : {std::pair{"missing", missing}, std::pair{"length", withLength}}) {
        for (int edited = 1; edited <= 2; ++edited) {
            SCOPED_TRACE(std::string(name) + " " + std::to_string(edited));
            const std::string path = writeXls(dir, std::string(name) + ".xls", stream);
            auto wb = Workbook::open(path);
            wb->setActiveSheet(edited);
            wb->setCellText(1, 2, "a new text");
            wb->save(path);
            auto back = Workbook::open(path);
            EXPECT_EQ(grid(*back), edited == 1 ? (Grid{{"r0", "a new text"}, {"r1", ""}, {"r2", ""}, {"r3", ""}, {"r4", ""}})
                                               : (Grid{{"r0"}, {"r1"}, {"r2"}, {"r3"}, {"r4"}}));
            back->setActiveSheet(2);
            EXPECT_EQ(grid(*back), edited == 2 ? (Grid{{"r4", "a new text"}}) : (Grid{{"r4"}}));
        }
    }
}
