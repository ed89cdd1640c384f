// Tests of writing .xlsx workbooks: edits, row moves and every other part kept as it was.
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
#include "common/platform/tests/workbook_test_support.h"

using namespace workbook_testing;

// ---- writing .xlsx

TEST(Workbook, XlsxEditsKeepEveryOtherPartByteForByte) {
    TempDir dir;
    std::string path = dir.copy("mailing.xlsx");
    // Takes every stored part before the edits, keyed by part name, so that after the save each
    // part other than the edited sheet can be compared with its stored bytes.
    auto before = rawEntries(path, true);
    {
        // The workbook lives in this block so it is destroyed before the saved file is opened
        // again; rows and columns are 1-based, row first.
        auto wb = Workbook::open(path);
        wb->setCellText(2, 1, "Ann Jones");     // was a shared string
        wb->setCellText(2, 11, "  K2  ");       // a new column, blanks kept
        wb->setCellText(3, 10, "was formula");  // was a formula
        wb->setCellText(5, 1, "");              // cleared
        // The text mixes a line break, XML's special characters, a literal that looks like an
        // _xHHHH_ escape and a control character, and each must read back unchanged.
        wb->setCellText(20, 2, "line\nbreak & <tag> _x0041_\x01");
        // Setting row 20 just above means the sheet has 20 rows; removing rows 7 and 8 leaves 18,
        // and old row 20 becomes row 18.
        wb->deleteRows(7, 8);        // the trailing rows of empty texts
        EXPECT_EQ(wb->rowCount(), 18);
        // This leaves 17 rows, and the copy inserted next brings the count back to 18, which is
        // why the dimension below ends at K18 and the long text sits in B18.
        wb->deleteRows(4, 4);        // the empty row
        // Copies row 2, the first record, into a new row 1, so the header moves to row 2 and the
        // original record to row 3.
        wb->insertRowCopies(2, 1, 1);  // a copy of the first record on top
        wb->save(path);
    }
    auto wb = Workbook::open(path);
    // The record appears twice, as the new row 1 and as row 3, with the new column K holding the
    // spaced text.
    const std::vector<std::string> ann = {"Ann Jones", "12 Elm St", "Boston", "MA", "02134", "12", "3.5", "1/5/2024", "TRUE", "24", "  K2  "};
    Grid expected = {
        ann,
        {"Name", "Address", "City", "State", "ZIP", "Count", "Amount", "Joined", "Member", "Double", ""},
        ann,
        {"Bob Jones Jr", "", "Dallas", "TX", "75201-1234", "-7", "1234567.891", "12/31/99", "FALSE", "was formula", ""},
        {"", "  PO Box 9  ", "Holtsville", "NY", "00501", "1,234,567", "1.50", "25%", "", "xNY", ""},
        {"0.1", "1.23457E+11", "0.333333333", "", "", "", "", "", "", "", ""},
    };
    // Eleven empty rows, 7 to 17, lie between the last record and the row that holds the long
    // text.
    for (int r = 7; r <= 17; ++r) expected.push_back(std::vector<std::string>(11, ""));
    expected.push_back(std::vector<std::string>(11, ""));
    expected.back()[1] = "line\nbreak & <tag> _x0041_\x01";
    EXPECT_EQ(grid(*wb), expected);
    // The second sheet was not edited and must read as it did before.
    wb->setActiveSheet(2);
    EXPECT_EQ(grid(*wb), kSecondGrid);

    // Only the edited sheet was rewritten; the others are the same stored bytes.
    auto after = rawEntries(path, true);
    // Equal counts mean the save neither added nor dropped a part.
    ASSERT_EQ(after.size(), before.size());
    for (const auto& [name, data] : before) {
        // The first sheet is the only part allowed to differ.
        if (name == "xl/worksheets/sheet1.xml") continue;
        EXPECT_EQ(after[name], data) << name;
    }
    std::string sheet = rawEntries(path, false)["xl/worksheets/sheet1.xml"];
    // The dimension covers the 18 rows and the new eleventh column, K.
    EXPECT_NE(sheet.find("<dimension ref=\"A1:K18\"/>"), std::string::npos);
    // The whole part is searched, so a formula left in any row, whether copied, moved or
    // untouched, fails the check.
    EXPECT_EQ(sheet.find("<f"), std::string::npos) << "moved rows keep their values, not formulas";
    // The long text is written as an inline string, and the shared strings part stays
    // byte-identical, as the loop above checks.
    EXPECT_NE(sheet.find("<c r=\"B18\" t=\"inlineStr\">"), std::string::npos);

    // The rest reads the saved file with a separate Python reader and is skipped when that library
    // is absent.
    if (!haveOpenpyxl()) GTEST_SKIP() << "openpyxl is not installed: no check by a second reader";
    // The script prints the sheet's extent and then the repr of six cells, one per line, for
    // comparison with the text expected below.
    std::string script =
        "import openpyxl\n"
        "ws = openpyxl.load_workbook('" + path + "')['Mailing List']\n"
        "print(ws.max_row, ws.max_column)\n"
        "for ref in ['A1', 'K1', 'A2', 'J4', 'E5', 'B18']: print(repr(ws[ref].value))\n";
    std::string script_path = dir.file("check.py");
    writeFileAtomic(script_path, script);
    // Standard error is merged into the captured output, so a Python failure shows up in the
    // mismatch.
    EXPECT_EQ(run("/usr/bin/python3 " + script_path + " 2>&1"),
              "18 11\n'Ann Jones'\n'  K2  '\n'Name'\n'was formula'\n'00501'\n"
              // openpyxl leaves the escapes of characters XML cannot hold as they are
              "'line\\nbreak & <tag> _x005F_x0041__x0001_'\n");
}

TEST(Workbook, XlsxUnchangedSaveIsAByteCopy) {
    TempDir dir;
    auto wb = Workbook::open(fixture("mailing.xlsx"));
    // Reading a cell before saving checks that reading alone marks nothing as changed.
    EXPECT_EQ(wb->cellText(2, 5), "02134");
    wb->save(dir.file("copy.xlsx"));
    // The whole saved file must equal the fixture byte for byte, the zip container included, not
    // just each part.
    EXPECT_EQ(readFile(dir.file("copy.xlsx")), readFile(fixture("mailing.xlsx")));
}

TEST(Workbook, XlsxDroppingASharedFormulaDropsTheCalculationChain) {
    // A shared formula (B1:B3 from B1) listed in a calculation chain; overwriting its
    // first cell turns the group into values and removes the now wrong chain.
    TempDir dir;
    std::string path = dir.copy("mailing.xlsx");
    auto parts = rawEntries(path, false);
    // B1 holds the group's master formula with ref B1:B3 and si 0; B2 and B3 only point to si 0
    // and carry the cached values 4 and 6.
    std::string sheet =
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
        "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><dimension ref=\"A1:B3\"/>"
        "<sheetData><row r=\"1\"><c r=\"A1\"><v>1</v></c><c r=\"B1\"><f t=\"shared\" ref=\"B1:B3\" si=\"0\">A1*2</f><v>2</v></c></row>"
        "<row r=\"2\"><c r=\"A2\"><v>2</v></c><c r=\"B2\"><f t=\"shared\" si=\"0\"/><v>4</v></c></row>"
        "<row r=\"3\"><c r=\"A3\"><v>3</v></c><c r=\"B3\"><f t=\"shared\" si=\"0\"/><v>6</v></c></row></sheetData></worksheet>";
    // The chain is registered in both the content types and the workbook relationships, so
    // removing it must clean up three places.
    std::string types = parts["[Content_Types].xml"];
    types.insert(types.find("</Types>"),
                 "<Override PartName=\"/xl/calcChain.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.calcChain+xml\"/>");
    std::string rels = parts["xl/_rels/workbook.xml.rels"];
    rels.insert(rels.find("</Relationships>"),
                "<Relationship Id=\"rId99\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/calcChain\" Target=\"calcChain.xml\"/>");
    std::string chain = "<?xml version=\"1.0\"?><calcChain xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
                        "<c r=\"B1\" i=\"1\"/><c r=\"B2\"/><c r=\"B3\"/></calcChain>";
    // Replaces the sheet and the two registries and adds the chain part inside the copied package.
    editZip(path, {{"xl/worksheets/sheet1.xml", sheet}, {"[Content_Types].xml", types},
                   {"xl/_rels/workbook.xml.rels", rels}, {"xl/calcChain.xml", chain}});

    auto wb = Workbook::open(path);
    EXPECT_EQ(grid(*wb), (Grid{{"1", "2"}, {"2", "4"}, {"3", "6"}}));
    // Overwriting B1, the cell that holds the group's formula text, leaves B2 and B3 without a
    // formula to follow, so they keep 4 and 6 as plain values.
    wb->setCellText(1, 2, "x");
    wb->save(path);
    auto after = rawEntries(path, false);
    // The chain part, its content-type override and its relationship must all be gone, since the
    // formulas they listed no longer exist.
    EXPECT_EQ(after.count("xl/calcChain.xml"), 0u);
    EXPECT_EQ(after["[Content_Types].xml"].find("calcChain"), std::string::npos);
    EXPECT_EQ(after["xl/_rels/workbook.xml.rels"].find("calcChain"), std::string::npos);
    EXPECT_EQ(after["xl/worksheets/sheet1.xml"].find("<f"), std::string::npos);
    EXPECT_EQ(grid(*Workbook::open(path)), (Grid{{"1", "x"}, {"2", "4"}, {"3", "6"}}));
}

TEST(Workbook, XlsxRowMovesCarryMergedRanges) {
    TempDir dir;
    std::string path = dir.copy("mailing.xlsx");
    // Adds three merges to the second sheet, placed ahead of its printOptions element.
    std::string sheet = rawEntries(path, false)["xl/worksheets/sheet2.xml"];
    sheet.insert(sheet.find("<printOptions"),
                 "<mergeCells count=\"3\"><mergeCell ref=\"A1:B1\"/><mergeCell ref=\"A2:C3\"/><mergeCell ref=\"B5:C5\"/></mergeCells>");
    editZip(path, {{"xl/worksheets/sheet2.xml", sheet}});
    auto wb = Workbook::open(path);
    wb->setActiveSheet(2);
    // Deleting row 3 cuts A2:C3 in two, so that merge is dropped rather than shrunk, and B5:C5
    // becomes B4:C4.
    wb->deleteRows(3, 3);           // drops A2:C3, moves B5:C5 up
    // Inserts two copies of row 1 as rows 2 and 3, each with its own copy of the A:B merge, and
    // pushes B4:C4 down to B6:C6, for four merges in all.
    wb->insertRowCopies(1, 2, 2);   // copies A1:B1 with its row, moves B4:C4 down by two
    wb->save(path);
    std::string out = rawEntries(path, false)["xl/worksheets/sheet2.xml"];
    EXPECT_NE(out.find("<mergeCells count=\"4\"><mergeCell ref=\"A1:B1\"/><mergeCell ref=\"A2:B2\"/><mergeCell "
                       "ref=\"A3:B3\"/><mergeCell ref=\"B6:C6\"/></mergeCells>"),
              std::string::npos) << out;
    auto back = Workbook::open(path);
    back->setActiveSheet(2);
    // Row 1 and its two copies read alike; the text in B6 came from row 5, which moved up one row
    // and then down two, taking its merge with it.
    EXPECT_EQ(grid(*back), (Grid{{"x", ""}, {"x", ""}, {"x", ""}, {"", ""}, {"", ""}, {"", "last"}}));
}

// A rewritten sheet copies what no edit touched as it was stored, and writes what changed
// as a spreadsheet would read it.
TEST(Workbook, XlsxRewriteChangesOnlyWhatWasEdited) {
    const std::string head = "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><dimension ref=\"A1:C3\"/><sheetData>";
    // Row 1 mixes a styled shared string, an unstyled one and a number with style 0; row 2 holds a
    // string formula with a cached value, a formula without one and a number, and its height
    // attribute is single-quoted.
    const std::string row1 = "<row r=\"1\" spans=\"1:3\"><c r=\"A1\" s=\"2\" t=\"s\"><v>0</v></c><c r=\"B1\" t=\"s\"><v>1</v></c><c r=\"C1\" s=\"0\"><v>7</v></c></row>";
    const std::string row2 = "<row r=\"2\" spans=\"1:3\" ht='20'><c r=\"A2\" t=\"str\"><f>B2&amp;\"x\"</f><v>a &amp; b</v></c><c r=\"B2\"><f>C1*2</f></c><c r=\"C2\"><v>3</v></c></row>";
    const std::string row3 = "<row r=\"3\"><c r=\"A3\" t=\"inlineStr\"><is><t>keep &amp; me</t></is></c></row>";
    const std::string tail = "</sheetData><mergeCells count=\"1\"><mergeCell ref=\"A3:B3\"/></mergeCells></worksheet>";
    const std::string sheet = head + row1 + row2 + row3 + tail;
    // The rows and cells carry no references, so their positions come only from their order.
    const std::string unnumbered = "<worksheet><dimension ref=\"A1:A2\"/><sheetData><row><c><v>1</v></c></row><row><c><v>2</v></c></row></sheetData></worksheet>";
    // Each case gives an edit, text the saved sheet part must and must not contain, and the grid
    // expected both before and after saving.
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
             // A1 has style 2, so emptying it leaves an empty styled cell; C1 has style 0 and is
             // written anew without a style; row 3 loses its only cell and remains as a bare row
             // tag, so the grid has two rows.
             wb.setCellText(1, 1, "");
             wb.setCellText(1, 3, "");
             wb.setCellText(3, 1, "");
             EXPECT_EQ(wb.cellText(1, 1), "");
             // Setting C1 after emptying it must give a fresh inline-string cell.
             wb.setCellText(1, 3, "back");
         },
         {"<row r=\"1\"><c r=\"A1\" s=\"2\"/><c r=\"B1\" t=\"s\"><v>1</v></c><c r=\"C1\" t=\"inlineStr\"><is><t>back</t></is></c></row>",
          "<row r=\"3\"/>"},
         {},
         {{"", "Other", "back"}, {"a & b", "", "3"}}},
        // Copies below, then the originals deleted: formulas become the values they showed.
        {"rows moved", sheet,
         [](Workbook& wb) {
             // Copies row 2 to row 4, below row 3; deleting the original then moves row 3 up to 2
             // and the copy to 3, and merge A3:B3 follows to A2:B2. A2's string formula becomes an
             // inline string, and B2, which had no cached value, becomes an empty cell.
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
             // Row 1 is copied to row 3 and then deleted, so the two rows swap, and both the rows
             // and their cells gain r attributes.
             wb.insertRowCopies(1, 3, 1);
             wb.deleteRows(1, 1);
         },
         {"<sheetData><row r=\"1\"><c r=\"A1\"><v>2</v></c></row><row r=\"2\"><c r=\"A2\"><v>1</v></c></row></sheetData>"},
         {},
         {{"2"}, {"1"}}},
    };
    TempDir dir;
    // Two shared strings, with indexes 0 and 1, back the t="s" cells of row 1.
    const std::string sst = "<sst><si><t>Name</t></si><si><t>Other</t></si></sst>";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = dir.file("rewrite.xlsx");
        writeFileAtomic(path, common::platform::testing::makeXlsx(c.sheet, sst));
        auto wb = Workbook::open(path);
        c.edit(*wb);
        // Checking the grid before saving makes the in-memory edit and the saved part answer to
        // the same expectation.
        EXPECT_EQ(grid(*wb), c.after);
        wb->save(path);
        const std::string out = rawEntries(path, false)["xl/worksheets/sheet1.xml"];
        for (const auto& text : c.holds) EXPECT_NE(out.find(text), std::string::npos) << text << "\n" << out;
        for (const auto& text : c.lacks) EXPECT_EQ(out.find(text), std::string::npos) << text << "\n" << out;
        EXPECT_EQ(grid(*Workbook::open(path)), c.after);
        // The saved workbook is what the open one reads and edits from now on.
        EXPECT_EQ(grid(*wb), c.after);
        // A second edit and save must not undo what the first save wrote, so only A1 differs from
        // the expected grid.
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
    // Each case gives the first row as written, that row as expected once it lands at row 4, and
    // the text expected in A4.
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
    // Rows 2 and 4 follow the case's row and leave row 3 absent, so the renumbered rows must keep
    // a gap.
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
            // Copies row 1 to row 5 and deletes the original; rows 2 and 4 move up to 1 and 3, and
            // the copy becomes row 4.
            wb->insertRowCopies(1, 5, 1);
            wb->deleteRows(1, 1);
            wb->save(path);
        }
        const std::string out = rawEntries(path, false)["xl/worksheets/sheet1.xml"];
        // Beyond the new references, the quoted case comes back with double quotes and single
        // spaces while its end tag keeps its space, and a cell without a reference gets r after
        // its other attributes.
        EXPECT_NE(out.find("<sheetData><row r=\"1\"><c r=\"A1\"><v>2</v></c></row><row r=\"3\"><c r=\"A3\"><v>4</v></c></row>" +
                           c.moved + "</sheetData>"),
                  std::string::npos)
            << out;
        auto back = Workbook::open(path);
        EXPECT_EQ(back->cellText(1, 1), "2");
        EXPECT_EQ(back->cellText(3, 1), "4");
        // A4 reads the moved row's first cell: the shared string in the first case, empty where
        // that row has no A cell.
        EXPECT_EQ(back->cellText(4, 1), c.a4);
    }
}

// The sheet's elements are known by their namespace, not their prefix: those of the
// spreadsheet namespace under any prefix are read, and another namespace's elements of the
// same names (a row, a cell, a value) are not taken for the sheet's, before a move or after.
TEST(Workbook, XlsxElementsOfAnotherNamespaceAreNotTheSheets) {
    // Each case gives rows and the expected texts of A1, B1 and A2; after the move the same texts
    // are expected at A4, B4 and A1.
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
        // The root declares the spreadsheet namespace both as the default and under x, and binds
        // urn:other to o.
        writeFileAtomic(path, common::platform::testing::makeXlsx(
                                  "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
                                  "xmlns:x=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
                                  "xmlns:o=\"urn:other\"><sheetData>" + c.rows + "</sheetData></worksheet>",
                                  "<sst><si><t>S0</t></si></sst>"));
        auto wb = Workbook::open(path);
        // A value or cell under o is ignored, a row in another namespace hides its cells, and the
        // o attributes are ignored, so A1 holds the plain number 4.
        EXPECT_EQ((std::vector<std::string>{wb->cellText(1, 1), wb->cellText(1, 2), wb->cellText(2, 1)}), c.a1b1a2);
        // The same move as in the test above: row 1 ends at row 4 and row 2 at row 1.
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
    // The declaration names UTF-16, and every character is ASCII.
    const std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-16\"?><worksheet><sheetData><row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>Ann</t></is></c></row></sheetData></worksheet>";
    // FF FE is the little-endian byte order mark; each ASCII character then takes two bytes,
    // itself and a zero.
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
    // The edit makes the save rewrite the sheet instead of copying it.
    wb->setCellText(1, 2, "Bob");
    wb->save(path);
    const std::string out = rawEntries(path, false)["xl/worksheets/sheet1.xml"];
    // rfind from position 0 matches only at the start, so the UTF-8 declaration must open the
    // part.
    EXPECT_EQ(out.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>", 0), 0u) << out;
    EXPECT_EQ(grid(*Workbook::open(path)), (Grid{{"Ann", "Bob"}}));
}

// Rows and cells of every shape a writer may give read as their values, whether the reader
// takes them straight or token by token, and in a part of either encoding.
TEST(Workbook, XlsxCellsOfEveryShapeReadAsTheirValues) {
    TempDir dir;
    // Five shared strings: plain text; two rich runs plus a phonetic hint that must not be read;
    // text with an entity and an _x000D_ escape; an empty t; and CDATA.
    const std::string sst =
        "<sst><si><t>plain</t></si>"
        "<si><r><rPr><b/></rPr><t>Bold</t></r><r><t xml:space=\"preserve\"> tail</t></r><rPh><t>ignored</t></rPh></si>"
        "<si><t>a&amp;b_x000D_c</t></si><si><t/></si><si><t><![CDATA[<x>]]></t></si></sst>";
    // In the inline case, character references and the _xHHHH_ escape both decode, giving the ABA
    // ending, and the CR LF pair reads as a single line feed.
    struct Case {
        const char* name;
        std::string rows;
        Grid expected;
    };
    // Cells without r take the column after the previous cell, so A2, B2, then F2 after E2; a row
    // without r follows row 2 as row 3; row 1 is never written and reads empty. With repeated
    // attributes the first wins, so each cell lands in B and reads as boolean.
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
            // The root and every element use prefix x bound to "m", so names are prefixed
            // throughout.
            std::string sheet = "<x:worksheet xmlns:x=\"m\"><x:sheetData>" + c.rows + "</x:sheetData></x:worksheet>";
            if (wide) {
                std::string utf16 = "\xFF\xFE";
                // The initializer list appends the character and then a zero byte, giving UTF-16LE
                // after the mark, which works because the sheet text is all ASCII.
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
        // Column B is never written, so it must read empty while C holds the row number.
        sheet += "<c r=\"C" + n + "\"><v>" + n + "</v></c></row>";
    }
    sheet += "</sheetData></worksheet>";
    const std::string path = dir.file("big.xlsx");
    writeFileAtomic(path, common::platform::testing::makeXlsx(sheet, ""));
    auto wb = Workbook::open(path);
    // ASSERT stops at the first mismatch instead of reporting thousands of them.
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
    // The rows cover a spreadsheet-style row with a space between cells, cells without references,
    // an inline string with an entity, a gap at row 4 and a row 5 that holds only formatting.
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
    // Turns double quotes into single ones inside each row start tag, up to its closing bracket,
    // and leaves cell tags alone; it is applied to the input and, for comparison, to each saved
    // part.
    auto withSingleQuotes = [](std::string xml) {
        for (size_t at = xml.find("<row"); at != std::string::npos; at = xml.find("<row", at))
            for (; xml[at] != '>'; ++at)
                if (xml[at] == '"') xml[at] = '\'';
        return xml;
    };
    // Old row 3 becomes row 1, old row 1 becomes row 2 and old row 2 becomes row 3; row 5 stays.
    auto moveFirstRows = [](Workbook& wb) { wb.reorderRows(1, {3, 1, 2}); };
    const std::vector<Case> cases = {
        {"a cell set", [](Workbook& wb) { wb.setCellText(1, 3, "x"); }},
        {"cells added before, among and after",
         [](Workbook& wb) {
             // Column 2 falls before or between existing cells and column 7 after them all; row 5
             // starts with no cells.
             for (int row : {1, 2, 3, 5}) {
                 wb.setCellText(row, 2, "<b>");
                 wb.setCellText(row, 7, " seven ");
             }
         }},
        {"cells emptied, with a style and without",
         [](Workbook& wb) {
             // A1 and D1 carry styles and C1 has none; row 2 has no cell in column 9, so emptying
             // it must add nothing.
             wb.setCellText(1, 1, "");
             wb.setCellText(1, 3, "");
             wb.setCellText(1, 4, "");
             wb.setCellText(2, 9, "");
         }},
        {"emptied and set again",
         [](Workbook& wb) {
             // A cell without a style (C1) and a styled one (A1) each go through empty and back.
             wb.setCellText(1, 3, "");
             wb.setCellText(1, 3, "back");
             wb.setCellText(1, 1, "");
             wb.setCellText(1, 1, "styled");
         }},
        {"rows moved", moveFirstRows},
        {"rows moved with cells set",
         [&](Workbook& wb) {
             // The cells are set before the move, so they must travel to their new rows; _x0041_
             // is a literal that must survive as written.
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
        // The sheet is written twice, with double-quoted and with single-quoted row tags, so the
        // two ways of reading the rows, noted above, are both used.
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
        // Once the row tags' quotes are normalized, the two saves must be identical, so both ways
        // write cells the same.
        EXPECT_EQ(parts[0], parts[1]);
        EXPECT_EQ(grids[0], grids[1]);
        // Row 1, with r as its first attribute, must still open the sheet data.
        EXPECT_NE(parts[0].find("<sheetData><row r='1'"), std::string::npos) << parts[0];
    }
}

// Rows put in a new order take their links, notes and merges along, as a spreadsheet's sort
// does: new row 2 is old row 5, then 6, 2, 3, 4.
TEST(Workbook, XlsxReorderMovesLinksNotesAndMergesWithTheirRows) {
    const char* const rel = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
    std::string rows;
    // Seven rows: a header and the records rec2 to rec7, each named in column A.
    for (int r = 1; r <= 7; ++r)
        rows += "<row r=\"" + std::to_string(r) + "\"><c r=\"A" + std::to_string(r) + "\" t=\"inlineStr\"><is><t>" +
                (r == 1 ? std::string("Name") : "rec" + std::to_string(r)) + "</t></is></c></row>";
    // Four merges; four links, one external through a relationship id and three internal with a
    // location; and a legacy drawing that holds the note boxes.
    const std::string sheet =
        std::string("<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" xmlns:r=\"") + rel +
        "\"><sheetData>" + rows +
        "</sheetData><mergeCells count=\"4\"><mergeCell ref=\"A5:A6\"/><mergeCell ref=\"C3:C4\"/>"
        "<mergeCell ref=\"D4:D5\"/><mergeCell ref=\"B2:C2\"/></mergeCells>"
        "<hyperlinks><hyperlink ref=\"A2\" r:id=\"rId1\"/><hyperlink ref=\"B3:C3\" location=\"S!A1\" tooltip=\"t\"/>"
        "<hyperlink ref=\"E4:E6\" location=\"S!A2\"/><hyperlink ref=\"F7\" location=\"S!A3\"/></hyperlinks>"
        "<legacyDrawing r:id=\"rId3\"/></worksheet>";
    // rId2 ties the comments part to the sheet, and rId3 is the drawing the sheet names.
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
    // Builds one note box; x:Row and x:Column are zero-based, so row 1 here is sheet row 2, and
    // the anchor's third and seventh numbers are the rows of the box's top and bottom edges.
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
    // Adds the sheet relationships, the comments and the drawing to the package built above.
    editZip(path, {{"xl/worksheets/_rels/sheet1.xml.rels", sheetRels},
                   {"xl/comments1.xml", comments},
                   {"xl/drawings/vmlDrawing1.vml", vml}});
    auto wb = Workbook::open(path);
    // Old to new: 2→4, 3→5, 4→6, 5→2 and 6→3; rows 1 and 7 stay.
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
    // B2 moves with rec2 to B4 and C6 moves with rec6 to C3, while the header's note in B1 stays;
    // the replacements keep their length, so the rest of the part must match byte for byte.
    movedComments.replace(movedComments.find("ref=\"B2\""), 8, "ref=\"B4\"");
    movedComments.replace(movedComments.find("ref=\"C6\""), 8, "ref=\"C3\"");
    EXPECT_EQ(parts["xl/comments1.xml"], movedComments);
    // Note 1026 moves down two rows, so x:Row goes from 1 to 3 and its anchor rows from 1 and 5 to
    // 3 and 7; note 1027 moves up three, from 5 to 2, with anchor rows from 4 and 8 to 1 and 5.
    const std::string movedVml =
        "<xml xmlns:v=\"urn:schemas-microsoft-com:vml\" xmlns:x=\"urn:schemas-microsoft-com:office:excel\">" +
        shape(1025, 0, 1, "2, 15, 0, 2, 4, 15, 3, 16") + shape(1026, 3, 1, "2, 15, 3, 2, 4, 15, 7, 16") +
        shape(1027, 2, 2, "3, 15, 1, 10, 5, 15, 5, 4") + "</xml>";
    EXPECT_EQ(parts["xl/drawings/vmlDrawing1.vml"], movedVml);
    auto back = Workbook::open(path);
    EXPECT_EQ(grid(*back), (Grid{{"Name"}, {"rec5"}, {"rec6"}, {"rec2"}, {"rec3"}, {"rec4"}, {"rec7"}}));

    // Deleting a row takes its note and link along; those below move up.
    back->deleteRows(4, 4);
    // Row 4 holds rec2, with the external link in A4 and the note in B4; both go, the note in C3
    // above stays, and the link B5:C5 moves up to B4:C4.
    back->save(path);
    parts = rawEntries(path, false);
    EXPECT_EQ(parts["xl/comments1.xml"].find("note on rec2"), std::string::npos);
    EXPECT_NE(parts["xl/comments1.xml"].find("<comment ref=\"C3\""), std::string::npos);
    EXPECT_EQ(parts["xl/worksheets/sheet1.xml"].find("r:id=\"rId1\""), std::string::npos);
    EXPECT_NE(parts["xl/worksheets/sheet1.xml"].find("<hyperlink ref=\"B4:C4\""), std::string::npos);
}
