// Runs one input through the .xls and .xlsx readers and checks that their answers hold together.
#include "common/platform/tests/workbook_fuzz_entry.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <map>
#include <stdexcept>

#include "common/platform/tests/zip_of.h"
#include "common/platform/workbook.h"
#include "common/platform/workbook_internal.h"

namespace common::platform::testing {

namespace {

// Prefix shared by every relationship type that makeXlsx writes; the type name, such as worksheet
// or styles, is appended to it.
const char* const kRel = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";

// Reads every sheet through; "" when the answers hold together.
std::string exercise(Workbook& wb) {
    // Sheets are numbered from 1. Each one is made active in turn, so the calls that follow answer
    // for that sheet only.
    for (int k = 1; k <= wb.sheetCount(); ++k) {
        wb.setActiveSheet(k);
        (void)wb.activeSheetName();
        const int rows = wb.rowCount(), cols = wb.colCount();
        // The bounds are the largest row and column a sheet can hold. A count outside them means
        // the reader mis-read the range.
        if (rows < 0 || rows > 1048576 || cols < 0 || cols > 16384) return "used range out of bounds";
        // A used range is empty both ways or has both rows and columns: 0 rows with 5 columns
        // fails here.
        if ((rows == 0) != (cols == 0)) return "rows without columns";
        // Passing cols asks about every column of the used range. The answer is 0 when there is no
        // text, and otherwise at most the last used row.
        const int last = wb.lastRowWithText(cols);
        if (last < 0 || last > rows) return "last row with text outside the used range";
        bool sawText = false;
        // Only the top-left 40 by 40 cells are read, so a range claiming the whole sheet costs at
        // most 1600 reads per sheet.
        for (int r = 1; r <= std::min(rows, 40); ++r)
            for (int c = 1; c <= std::min(cols, 40); ++c) {
                std::string t = wb.cellText(r, c);
                // Any text below the row that lastRowWithText reported contradicts that answer.
                if (!t.empty() && r > last) return "a text below the last row with text";
                sawText = sawText || !t.empty();
            }
        if (sawText && last == 0) return "text in a sheet said to have none";
        // The row and column just past the range must read empty; with an empty range both calls
        // read A1.
        if (!wb.cellText(rows + 1, 1).empty() || !wb.cellText(1, cols + 1).empty())
            return "a text outside the used range";
        // The edit writes B1 and then checks A1 against its value read before, which catches an
        // edit that lands in the wrong cell.
        if (rows > 0) {
            // The edit model reads the same part: it must agree with what was read.
            const std::string before = wb.cellText(1, 1);
            try {
                wb.setCellText(1, 2, "edited");
            } catch (const WorkbookError&) {
                // A refused edit skips both checks below and moves on to the next sheet; only
                // WorkbookError counts as a refusal.
                continue;  // a chart sheet holds no cells
            }
            if (wb.cellText(1, 2) != "edited") return "an edit that does not read back";
            if (wb.cellText(1, 1) != before) return "an edit that changed another cell";
        }
    }
    return "";
}

// Opens the bytes with the given reader under the name "fuzz" and reads them through. A
// WorkbookError from opening or reading is a proper refusal and gives "". Any other exception
// leaves this function. A found problem is prefixed by how, e.g. "sheet part: rows without
// columns".
std::string attempt(const char* how, std::unique_ptr<Workbook> (*open)(const std::string&, std::string),
                    std::string bytes) {
    try {
        auto wb = open("fuzz", std::move(bytes));
        std::string problem = exercise(*wb);
        return problem.empty() ? "" : std::string(how) + ": " + problem;
    } catch (const WorkbookError&) {
        return "";
    }
}

// Names shared string 0 and also holds a styled number and an inline string, so fuzzed
// shared-strings input is looked up through a real sheet.
const std::string kSheetSeed =
    "<worksheet><sheetData><row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c><c r=\"B1\" s=\"1\"><v>2134</v></c>"
    "<c r=\"C1\" t=\"inlineStr\"><is><t>x</t></is></c></row></sheetData></worksheet>";
// Two shared strings, the second split into rich-text runs, so a fuzzed sheet naming string 0 or 1
// finds one.
const std::string kSharedSeed = "<sst><si><t>Name</t></si><si><r><t>a</t></r><r><t>b</t></r></si></sst>";

}  // namespace

// The rId2 and rId3 relationships are written only together with their parts, so an empty text
// leaves out both the part and the relationship that points to it.
std::string makeXlsx(const std::string& sheetXml, const std::string& sharedStringsXml, const std::string& stylesXml) {
    std::string rels = std::string("<Relationships><Relationship Id=\"rId1\" Type=\"") + kRel +
                       "worksheet\" Target=\"worksheets/sheet1.xml\"/>";
    if (!sharedStringsXml.empty())
        rels += std::string("<Relationship Id=\"rId2\" Type=\"") + kRel + "sharedStrings\" Target=\"sharedStrings.xml\"/>";
    if (!stylesXml.empty())
        rels += std::string("<Relationship Id=\"rId3\" Type=\"") + kRel + "styles\" Target=\"styles.xml\"/>";
    rels += "</Relationships>";
    std::map<std::string, std::string> parts = {
        {"_rels/.rels", std::string("<Relationships><Relationship Id=\"rId1\" Type=\"") + kRel +
                            "officeDocument\" Target=\"xl/workbook.xml\"/></Relationships>"},
        {"xl/workbook.xml", std::string("<workbook xmlns:r=\"") + kRel +
                                "\"><sheets><sheet name=\"S\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>"},
        {"xl/_rels/workbook.xml.rels", rels},
        {"xl/worksheets/sheet1.xml", sheetXml},
    };
    if (!sharedStringsXml.empty()) parts["xl/sharedStrings.xml"] = sharedStringsXml;
    if (!stylesXml.empty()) parts["xl/styles.xml"] = stylesXml;
    // The checksum test finds part text in these bytes and changes it in place, so each part's
    // text appears in the archive as given.
    return zipOf(parts, true);
}

std::string runWorkbookReaders(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    std::string problem;
    // The leading bytes choose the whole-file reader: "PK" begins a zip archive (.xlsx), the eight
    // bytes below begin an .xls. Other inputs, the empty one included, skip this step.
    if (bytes.compare(0, 2, "PK") == 0)
        problem = attempt("file", wb::openXlsx, bytes);
    else if (bytes.size() >= 8 && bytes.compare(0, 8, "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1") == 0)
        problem = attempt("file", wb::openXls, bytes);
    if (!problem.empty()) return problem;
    // Every input, whatever it begins with, is also tried as the sheet part and then as the shared
    // strings part of an archive built around the seeds. The first problem found is returned.
    problem = attempt("sheet part", wb::openXlsx, makeXlsx(bytes, kSharedSeed));
    if (!problem.empty()) return problem;
    problem = attempt("shared strings", wb::openXlsx, makeXlsx(kSheetSeed, bytes));
    if (!problem.empty()) return problem;
    std::string xls;
    try {
        // A refused wrap leaves no .xls to try, which is no fault of the readers, so it yields "".
        xls = wb::wrapInCompoundFile(bytes);
    } catch (const WorkbookError&) {
        return "";
    }
    return attempt("xls stream", wb::openXls, std::move(xls));
}

}  // namespace common::platform::testing
