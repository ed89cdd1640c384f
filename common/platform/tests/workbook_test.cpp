// Tests of reading workbooks, their number formats, row moves, damaged files and hostile sizes.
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
#include "common/platform/tests/workbook_biff_pieces.h"
#include "common/platform/tests/workbook_test_support.h"

using namespace workbook_testing;

// ---- reading

struct FixtureCase {
    const char* file;
    WorkbookFormat format;
    // mailingGrid uses this text for the one cell whose shown value differs between the fixture
    // files.
    const char* j5;  // a formula's text result: LibreOffice's .xls export stores 0 for it
};

// Lets googletest show just the file name when it prints a failing parameter.
void PrintTo(const FixtureCase& c, std::ostream* os) { *os << c.file; }

class ReadFixture : public ::testing::TestWithParam<FixtureCase> {};

TEST_P(ReadFixture, ShowsEveryCellAsTheSpreadsheetDoes) {
    const FixtureCase& fc = GetParam();
    auto wb = Workbook::open(fixture(fc.file));
    EXPECT_EQ(wb->format(), fc.format);
    // ASSERT stops here, since the checks below switch to sheets 2 and 3.
    ASSERT_EQ(wb->sheetCount(), 3);
    EXPECT_EQ(wb->activeSheet(), 1);
    EXPECT_EQ(wb->activeSheetName(), "Mailing List");
    EXPECT_EQ(wb->rowCount(), 8);
    EXPECT_EQ(wb->colCount(), 10);
    EXPECT_EQ(grid(*wb), mailingGrid(fc.j5));
    // Row or column 0 and cells far past the used range read as empty text; they do not throw.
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
    // Sheets 0 and 4 are refused, and the refusal leaves sheet 3 active.
    EXPECT_THROW(wb->setActiveSheet(4), WorkbookError);
    EXPECT_THROW(wb->setActiveSheet(0), WorkbookError);
    EXPECT_EQ(wb->activeSheet(), 3);
}

// The same workbook in four encodings from different writers; each must show the same grid, apart
// from j5.
INSTANTIATE_TEST_SUITE_P(Fixtures, ReadFixture,
                         ::testing::Values(FixtureCase{"mailing.xlsx", WorkbookFormat::Xlsx, "xNY"},
                                           FixtureCase{"mailing.xls", WorkbookFormat::Xls97, "0"},
                                           FixtureCase{"mailing-gnumeric.xls", WorkbookFormat::Xls97, "xNY"},
                                           FixtureCase{"mailing-biff5.xls", WorkbookFormat::XlsOlder, "xNY"}),
                         [](const auto& info) {
                             std::string n = info.param.file;
                             // googletest names may hold only letters, digits and underscores, so
                             // "mailing.xlsx" becomes "mailing_xlsx". The cast to unsigned char
                             // keeps isalnum defined for bytes above 127.
                             std::replace_if(n.begin(), n.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
                             return n;
                         });

TEST(Workbook, ReadsInlineStringsBooleansAndDatesOfAnotherWriter) {
    auto wb = Workbook::open(fixture("inline.xlsx"));
    EXPECT_EQ(wb->format(), WorkbookFormat::Xlsx);
    ASSERT_EQ(wb->sheetCount(), 2);
    EXPECT_EQ(wb->activeSheetName(), "Inline");
    // ZIP codes keep their leading zeros from the number format, dates show through their format,
    // and booleans show as TRUE and FALSE.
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
    // After the swap, the first sheet in workbook order, "Mailing List", reads the second part,
    // and the second sheet reads the prefixed part.
    editZip(path, {{"xl/_rels/workbook.xml.rels", swap(rels)}, {"xl/worksheets/sheet1.xml", prefixed}});
    auto wb = Workbook::open(path);
    EXPECT_EQ(wb->activeSheetName(), "Mailing List");
    EXPECT_EQ(grid(*wb), kSecondGrid);
    wb->setActiveSheet(2);
    // Rows and cells without r follow the one before, so p and 7 land in A1 and B1. Cell C3 widens
    // the grid to 3 by 3 beyond the dimension A1:B2.
    EXPECT_EQ(grid(*wb), (Grid{{"p", "7", ""}, {"", "", ""}, {"", "", "qr"}}));
    wb->setCellText(2, 2, "new");
    wb->deleteRows(1, 1);
    wb->save(path);
    auto back = Workbook::open(path);
    back->setActiveSheet(2);
    // Deleting row 1 moves "new" from B2 to B1 and "qr" from row 3 to row 2.
    EXPECT_EQ(grid(*back), (Grid{{"", "new", ""}, {"", "", "qr"}}));
    // The written cell keeps the part's x: prefix and gains an explicit reference.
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
    // The failure message gives the format and the value, since many cases share a format.
    for (const auto& c : cases) EXPECT_EQ(wb::formatNumber(c.value, c.format), c.shown) << c.format << " " << c.value;
    // The third argument switches to the 1904 date system, where serial 0 is that system's first
    // day.
    EXPECT_EQ(wb::formatNumber(0, "m/d/yyyy", true), "1/1/1904");
    EXPECT_EQ(wb::builtinNumberFormat(14), "m/d/yyyy");
    // The lookup also runs backward, from a format's text to its built-in id.
    EXPECT_EQ(wb::builtinNumberFormatId("0.00%"), 10);
    EXPECT_EQ(wb::serialFromDate(2024, 1, 5), 45296);
    EXPECT_EQ(wb::serialFromDate(1900, 1, 1), 1);
}

TEST(WorkbookFormat, GeneralShowsAtMostElevenCharacters) {
    // Within eleven characters the plain form is used, beyond them scientific: 99999999999 has
    // eleven digits and stays, while 123456789012 has twelve and becomes 1.23457E+11.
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

// ---- row moves, as the presort write-back uses them

class Reorder : public ::testing::TestWithParam<const char*> {};

TEST_P(Reorder, CopiesBelowThenDeletingTheOriginalsPermutesTheRows) {
    TempDir dir;
    std::string path = dir.copy(GetParam());
    auto wb = Workbook::open(path);
    wb->setActiveSheet(3);
    // The rows are written into the third, empty sheet, so the fixture's own rows cannot mix with
    // them.
    const int P = 300;
    for (int i = 1; i <= P; ++i) {
        wb->setCellText(i, 1, "r" + std::to_string(i));
        wb->setCellText(i, 2, std::to_string(i * 10));
    }
    std::vector<int> order(P);
    for (int i = 0; i < P; ++i) order[size_t(i)] = i + 1;
    std::shuffle(order.begin(), order.end(), std::mt19937(7));
    // Copy k of row order[k] goes to row P + k + 1, so the shuffled copies sit below the originals
    // in new order.
    for (int k = 0; k < P; ++k) wb->insertRowCopies(order[size_t(k)], P + k + 1, 1);
    EXPECT_EQ(wb->rowCount(), 2 * P);
    // Deleting rows 1 to P moves the copies up into rows 1 to P.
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
    // Edits on the third sheet leave the first sheet's formatted ZIP unchanged through the save.
    EXPECT_EQ(back->cellText(2, 5), "02134");
}

INSTANTIATE_TEST_SUITE_P(Formats, Reorder, ::testing::Values("mailing.xlsx", "mailing.xls"),
                         [](const auto& info) { return std::string(info.param).find("xlsx") != std::string::npos ? "xlsx" : "xls"; });

// A new order given at once writes the file that copies below, one at a time, and the
// originals deleted write: rows with gaps, merged ranges and links around and below the
// list, a shared formula, edits made before, a second sheet, a row near the sheet's end.
TEST(Workbook, ReorderAtOnceWritesWhatCopiesOneAtATimeWrite) {
    // Rows 4, 7 and 9 are missing. A shared formula spans B2:B3, row 5 has a custom height, and
    // merged ranges and links lie around and below rows 2 to 9. LAST marks where a case may add a
    // row.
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
    // An empty text removes the marker, leaving the sheet as written.
    auto withLast = [&](const std::string& last) {
        std::string s = sheet;
        s.replace(s.find("LAST"), 4, last);
        return s;
    };
    // first is the list's first row. order names, for each list row, the row copied there; before
    // runs on both workbooks before any move.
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
        // Sheet cases hold XML, which starts with '<'; any other text is a fixture name.
        const bool xlsx = c.file.front() == '<';
        const std::string ext = xlsx ? ".xlsx" : ".xls";
        // once is reordered in a single call; steps is copied below and then has its originals
        // deleted.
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
        // Column A of each source row is recorded before the move, to be checked in its new place.
        for (int row : c.order) was.push_back(a->cellText(row, 1));
        const int last = c.first + int(c.order.size()) - 1;
        a->reorderRows(c.first, c.order);
        // Copy k lands at last + k + 1, below the whole list, as in the Reorder test above.
        for (size_t k = 0; k < c.order.size(); ++k) b->insertRowCopies(c.order[k], last + int(k) + 1, 1);
        b->deleteRows(c.first, last);
        for (size_t k = 0; k < c.order.size(); ++k) EXPECT_EQ(a->cellText(c.first + int(k), 1), was[k]) << k;
        EXPECT_EQ(grid(*a), grid(*b));
        a->save(once);
        b->save(steps);
        // The .xlsx files are compared part by part, the .xls files byte by byte.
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
    // Copying rows 1 and 2 below the list would push row 1048575 two rows down, past the last row
    // of the sheet.
    EXPECT_THROW(wb->reorderRows(1, {2, 1}), WorkbookError);
    EXPECT_THROW(wb->reorderRows(1, {3, 1}), WorkbookError);  // row 3 lies below the rows reordered
    // Row numbers start at 1, so a list starting at 0 is refused.
    EXPECT_THROW(wb->reorderRows(0, {1}), WorkbookError);
}

TEST(Workbook, RowEditsOutsideTheDataAndBadArguments) {
    for (const char* file : {"mailing.xlsx", "mailing.xls"}) {
        SCOPED_TRACE(file);
        auto wb = Workbook::open(fixture(file));
        // Three copies of the empty row 50 go in at row 2, so the row that was row 2 becomes row 5
        // and the 8 rows become 11.
        wb->insertRowCopies(50, 2, 3);  // copies of an empty row: the rows below move down
        EXPECT_EQ(wb->cellText(5, 1), "Ann Smith");
        EXPECT_EQ(wb->rowCount(), 11);
        // A range wholly past the data changes nothing and is not an error.
        wb->deleteRows(100, 200);       // nothing there
        EXPECT_EQ(wb->rowCount(), 11);
        // Removes the three inserted rows, bringing row 5 back to row 2.
        wb->deleteRows(2, 4);
        EXPECT_EQ(wb->cellText(2, 1), "Ann Smith");
        // A first row after the last row, a row 0, column 0 and a save into a missing folder are
        // all refused.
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
    // Each message must name the file and say what is wrong.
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
            // Reading a row count after opening catches damage that is found only on the first
            // read.
            auto wb = Workbook::open(path);
            (void)wb->rowCount();
            ADD_FAILURE() << "no error";
        } catch (const WorkbookError& e) {
            EXPECT_NE(std::string(e.what()).find(c.name), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
        }
    }
    // A file that does not exist is refused as well.
    EXPECT_THROW(Workbook::open(dir.file("missing.xlsx")), WorkbookError);

    // Compound files without a workbook: a password-protected .xlsx holds an encrypted
    // package, a word-processor document its own stream.
    gsf_init();
    // Each compound file holds one stream of filler bytes; its name alone decides the message.
    for (const auto& [name, stream, says] : {std::tuple{"secret.xlsx", "EncryptedPackage", "protected by a password"},
                                            std::tuple{"letter.xls", "WordDocument", "not an Excel workbook"}}) {
        SCOPED_TRACE(name);
        std::string path = dir.file(name);
        GsfOutput* out = gsf_output_stdio_new(path.c_str(), nullptr);
        GsfOutfile* ole = gsf_outfile_msole_new(out);
        GsfOutput* child = gsf_outfile_new_child(ole, stream, FALSE);
        const std::string junk(5000, '\x33');
        gsf_output_write(child, junk.size(), reinterpret_cast<const guint8*>(junk.data()));
        // The child is closed before the container and released before it, so the container writes
        // the finished stream.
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
    // The parts are edited inside a sound archive, so the message must point at the part and not
    // at the archive.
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
    // Skipped when no soffice command is found.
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
    // Rows must read as the reader shows them, leading zeros and formatted dates included.
    EXPECT_NE(csv.find("Ann Jones,12 Elm St,Boston,MA,02134,12,3.5,1/5/2024,"), std::string::npos) << csv;
    EXPECT_NE(csv.find("Bob Jones Jr,,Dallas,TX,75201-1234,-7,1234567.891,12/31/99,"), std::string::npos) << csv;
    EXPECT_NE(csv.find("\"1,234,567\",1.50,25%"), std::string::npos) << csv;
}

// ---- hostile workbooks: what a reader walks is bounded by the cells a file holds

namespace {

// The dimension claims the whole sheet; only rows 1, 2 and the sheet's last row hold cells, and
// the last row holds extraCell.
std::string sheetWith(const std::string& extraCell) {
    return "<worksheet><dimension ref=\"A1:XFD1048576\"/><sheetData>"
           "<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>Name</t></is></c><c r=\"B1\"><v>2134</v></c></row>"
           "<row r=\"2\"><c r=\"A2\" t=\"inlineStr\"><is><t>Ann</t></is></c><c r=\"B2\"><v>1970</v></c></row>"
           "<row r=\"1048576\">" + extraCell + "</row></sheetData></worksheet>";
}

// Sets the size that the archive's headers give for `part` unpacked.
std::string claimSize(std::string zipBytes, const std::string& part, uint32_t size) {
    // Finds the 16-bit little-endian name length, compares the name with part, and writes size as
    // 4 little-endian bytes.
    auto patch = [&](size_t headerAt, size_t sizeAt, size_t nameLenAt, size_t nameAt) {
        const size_t nameLen = size_t(uint8_t(zipBytes[headerAt + nameLenAt])) | size_t(uint8_t(zipBytes[headerAt + nameLenAt + 1])) << 8;
        if (zipBytes.compare(headerAt + nameAt, nameLen, part) != 0) return;
        for (int i = 0; i < 4; ++i) zipBytes[headerAt + sizeAt + size_t(i)] = char((size >> (8 * i)) & 0xFF);
    };
    // Every local header (size at 22, name length at 26, name at 30) and every central directory
    // entry (size at 24, name length at 28, name at 46) is patched when its name equals part.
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
    // A cell without a value leaves the used range at 2 by 2, whatever its reference.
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
        // lastRowWithText finds row 2 without walking the full range even when that range is the
        // whole sheet.
        EXPECT_EQ(wb->lastRowWithText(wb->colCount()), 2);
        EXPECT_EQ(wb->lastRowWithText(1), 2);
        EXPECT_EQ(wb->cellText(2, 1), "Ann");
        EXPECT_EQ(wb->cellText(1048576, 16384), "");
        // The edited sheet answers the same.
        wb->setCellText(2, 3, "x");
        EXPECT_EQ(wb->rowCount(), c.rows);
        // Writing C2 widens the range to at least 3 columns.
        EXPECT_EQ(wb->colCount(), std::max(c.cols, 3));
        EXPECT_EQ(wb->lastRowWithText(wb->colCount()), 2);
        EXPECT_EQ(wb->cellText(2, 3), "x");

        // A reorder copies rows below the list: a far cell without a value gives way, a
        // far value stops it.
        auto reordered = Workbook::open(path);
        const bool farValue = c.rows == 1048576;
        try {
            // Copying row 2 to row 3 and deleting row 2 leaves the list as it was, but the copy
            // first pushes every row below down by one.
            reordered->insertRowCopies(2, 3, 1);
            reordered->deleteRows(2, 2);
            // Only a far row without values may be dropped off the end of the sheet.
            EXPECT_FALSE(farValue) << "a value was pushed off the sheet";
            reordered->save(path);
            auto again = Workbook::open(path);
            EXPECT_EQ(again->cellText(2, 1), "Ann");
            // After the save, the dropped far row no longer widens the range.
            EXPECT_EQ(again->rowCount(), 2);
        } catch (const WorkbookError& e) {
            EXPECT_TRUE(farValue) << e.what();
        }
    }
}

TEST(Workbook, XlsxLastRowWithTextSkipsRowsOfEmptyTexts) {
    TempDir dir;
    const std::string path = dir.file("trailing.xlsx");
    // The cell without r is A1. B3 holds an empty str value, C3 a number, and A9 an empty inline
    // text.
    writeFileAtomic(path, common::platform::testing::makeXlsx("<worksheet><sheetData><row r=\"1\"><c t=\"inlineStr\"><is><t>a</t></is></c></row>"
                                            "<row r=\"3\"><c r=\"B3\" t=\"str\"><v></v></c><c r=\"C3\"><v>5</v></c></row>"
                                            "<row r=\"9\"><c r=\"A9\" t=\"inlineStr\"><is><t/></is></c></row>"
                                            "</sheetData></worksheet>",
                                            ""));
    auto wb = Workbook::open(path);
    // Row 9's empty text still counts toward the used range.
    EXPECT_EQ(wb->rowCount(), 9);
    EXPECT_EQ(wb->colCount(), 3);
    EXPECT_EQ(wb->lastRowWithText(3), 3);
    // Row 9 is never the answer, since its only text is empty.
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
    // Claims of 10 bytes, one byte short, one byte over and 1,048,576 bytes must all be refused.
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
        // ">2134<" is B1's value in the sheet; "x2134" is the one shared string.
        const size_t at = bytes.find(part == "xl/sharedStrings.xml" ? "x2134" : ">2134<");
        ASSERT_NE(at, std::string::npos);
        // Turns the first digit, 2, into 9: the part is still valid XML but no longer matches its
        // checksum.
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
    // 65536 records, one per row.
    for (unsigned r = 0; r < 65536; ++r) lastColumn += rec(0x0203, at(r, 255, 0) + le64(r));
    // Every one of 65536 rows names the single 8000-character string, which would take 524,288,000
    // characters if each cell held its own copy.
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
            // Each stream must be refused at open with the too-large message.
            Workbook::open(writeXls(dir, c.name, c.stream));
            ADD_FAILURE() << "no error";
        } catch (const WorkbookError& e) {
            EXPECT_NE(std::string(e.what()).find("is too large to be read"), std::string::npos) << e.what();
        }
    }
}
