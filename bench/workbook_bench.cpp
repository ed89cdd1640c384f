// The spreadsheet layer on a 100,000-row mailing list: opening and reading every cell of
// an .xlsx, reordering all its rows the way the presort write-back does and saving, and
// reading a 65,000-row .xls.

#include <unistd.h>
#include <benchmark/benchmark.h>
#include <zip.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "common/platform/files.h"
#include "common/platform/workbook.h"
#include "common/platform/workbook_internal.h"

namespace fs = std::filesystem;
using common::platform::Workbook;

namespace {

// Rows in the generated .xlsx list; reorderAndSave also uses it as the row count when it writes
// sort numbers, copies rows below the data and deletes the originals.
constexpr int kRows = 100000;
// Row count of the .xls list, which stays within the 65,536 rows a BIFF8 sheet can hold.
constexpr int kXlsRows = 65000;
// kCities and kStates are read with the same index k, so each record's state belongs to its city;
// both hold six entries, which `rng() % 6` relies on.
const char* const kCities[] = {"Boston", "Dallas", "Holtsville", "Springfield", "Portland", "Madison"};
const char* const kStates[] = {"MA", "TX", "NY", "IL", "OR", "WI"};

// One folder per process, named by its id, so runs side by side never share files; it is made on
// the first call only and ends in a slash so callers append file names directly.
std::string folder() {
    static const std::string dir = [] {
        fs::path p = fs::temp_directory_path() / ("tm_workbook_bench_" + std::to_string(::getpid()));
        fs::create_directories(p);
        return p.string() + "/";
    }();
    return dir;
}

// The part's text must live until the archive is closed.
void addPart(zip_t* z, const char* name, std::string body) {
    // Every body stays alive for the whole process. Each is held through a unique_ptr so that
    // growing the vector moves only pointers, never the strings whose data() libzip keeps (a short
    // string held inline would move).
    static std::vector<std::unique_ptr<std::string>> keep;
    keep.push_back(std::make_unique<std::string>(std::move(body)));
    zip_source_t* src = zip_source_buffer(z, keep.back()->data(), keep.back()->size(), 0);
    zip_file_add(z, name, src, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8);
}

// A one-sheet workbook of kRows records (name, address, city, state as shared strings,
// the ZIP code as a number shown with five digits, a date), as a spreadsheet writes it.
const std::string& xlsxList() {
    // Built on the first call only; later calls return the same path without writing the file
    // again.
    static const std::string path = [] {
        std::string f = folder() + "list.xlsx";
        int err = 0;
        zip_t* z = zip_open(f.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
        const std::string ns = "http://schemas.openxmlformats.org/";
        addPart(z, "[Content_Types].xml",
                "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Types xmlns=\"" + ns + "package/2006/content-types\">"
                "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
                "<Default Extension=\"xml\" ContentType=\"application/xml\"/></Types>");
        addPart(z, "_rels/.rels",
                "<?xml version=\"1.0\"?><Relationships xmlns=\"" + ns + "package/2006/relationships\">"
                "<Relationship Id=\"rId1\" Type=\"" + ns + "officeDocument/2006/relationships/officeDocument\" Target=\"xl/workbook.xml\"/></Relationships>");
        addPart(z, "xl/workbook.xml",
                "<?xml version=\"1.0\"?><workbook xmlns=\"" + ns + "spreadsheetml/2006/main\" xmlns:r=\"" + ns +
                "officeDocument/2006/relationships\"><sheets><sheet name=\"List\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>");
        addPart(z, "xl/_rels/workbook.xml.rels",
                "<?xml version=\"1.0\"?><Relationships xmlns=\"" + ns + "package/2006/relationships\">"
                "<Relationship Id=\"rId1\" Type=\"" + ns + "officeDocument/2006/relationships/worksheet\" Target=\"worksheets/sheet1.xml\"/>"
                "<Relationship Id=\"rId2\" Type=\"" + ns + "officeDocument/2006/relationships/sharedStrings\" Target=\"sharedStrings.xml\"/>"
                "<Relationship Id=\"rId3\" Type=\"" + ns + "officeDocument/2006/relationships/styles\" Target=\"styles.xml\"/></Relationships>");
        // A cell's s attribute indexes cellXfs: s="1" takes custom format 164, "00000", so a ZIP
        // such as 2134 shows as 02134; s="2" takes built-in format 14, a date.
        addPart(z, "xl/styles.xml",
                "<?xml version=\"1.0\"?><styleSheet xmlns=\"" + ns + "spreadsheetml/2006/main\"><numFmts count=\"1\">"
                "<numFmt numFmtId=\"164\" formatCode=\"00000\"/></numFmts><cellXfs count=\"3\"><xf numFmtId=\"0\"/>"
                "<xf numFmtId=\"164\"/><xf numFmtId=\"14\"/></cellXfs></styleSheet>");
        std::string sst = "<?xml version=\"1.0\"?><sst xmlns=\"" + ns + "spreadsheetml/2006/main\">";
        std::string sheet = "<?xml version=\"1.0\"?><worksheet xmlns=\"" + ns + "spreadsheetml/2006/main\"><dimension ref=\"A1:F" +
                            std::to_string(kRows) + "\"/><sheetData>";
        // str appends one <si> per call and returns its index, with no sharing of repeated texts,
        // so the table ends with four entries a row, 400,000 in all.
        int strings = 0;
        auto str = [&](const std::string& s) {
            sst += "<si><t>" + s + "</t></si>";
            return std::to_string(strings++);
        };
        // A fixed seed makes the same list on every run.
        std::mt19937 rng(1);
        for (int r = 1; r <= kRows; ++r) {
            std::string n = std::to_string(r);
            int k = int(rng() % 6);
            // Six cells a row: A to D refer to shared strings by index (t="s"), E is a ZIP from 1
            // to 99999 and F a date serial from 40000 to 44999; for r = 7 the cells are A7 to F7.
            sheet += "<row r=\"" + n + "\"><c r=\"A" + n + "\" t=\"s\"><v>" + str("Name " + n) + "</v></c><c r=\"B" + n +
                     "\" t=\"s\"><v>" + str(n + " Main St") + "</v></c><c r=\"C" + n + "\" t=\"s\"><v>" + str(kCities[k]) +
                     "</v></c><c r=\"D" + n + "\" t=\"s\"><v>" + str(kStates[k]) + "</v></c><c r=\"E" + n + "\" s=\"1\"><v>" +
                     std::to_string(rng() % 99999 + 1) + "</v></c><c r=\"F" + n + "\" s=\"2\"><v>" +
                     std::to_string(40000 + rng() % 5000) + "</v></c></row>";
        }
        sheet += "</sheetData></worksheet>";
        sst += "</sst>";
        addPart(z, "xl/sharedStrings.xml", sst);
        addPart(z, "xl/worksheets/sheet1.xml", sheet);
        // libzip writes the archive at close, reading the kept bodies then.
        zip_close(z);
        return f;
    }();
    return path;
}

// A 65,000-row .xls made by our BIFF8 writer.
const std::string& xlsList() {
    static const std::string path = [] {
        namespace wb = common::platform::wb;
        wb::Biff8Book book;
        // Format indexes: 0 "General", 1 "00000" for the ZIP, 2 "m/d/yyyy" for the date.
        book.formats = {"General", "00000", "m/d/yyyy"};
        wb::Biff8Sheet sheet;
        sheet.name = "List";
        std::mt19937 rng(1);
        for (int r = 1; r <= kXlsRows; ++r) {
            std::vector<wb::Biff8Cell> row(6);
            int k = int(rng() % 6);
            const std::string texts[] = {"Name " + std::to_string(r), std::to_string(r) + " Main St", kCities[k], kStates[k]};
            for (int c = 0; c < 4; ++c) {
                row[size_t(c)].kind = wb::Biff8Cell::Kind::Text;
                row[size_t(c)].text = texts[c];
            }
            // The same ranges as the .xlsx: ZIP 1 to 99999, date serial 40000 to 44999.
            const double numbers[] = {double(rng() % 99999 + 1), double(40000 + rng() % 5000)};
            for (int c = 4; c < 6; ++c) {
                row[size_t(c)].kind = wb::Biff8Cell::Kind::Number;
                // Column 4 takes format 1 ("00000") and column 5 format 2 ("m/d/yyyy").
                row[size_t(c)].format = static_cast<unsigned short>(c - 3);
                row[size_t(c)].number = numbers[c - 4];
            }
            sheet.rows.push_back(std::move(row));
        }
        book.sheets.push_back(std::move(sheet));
        std::string f = folder() + "list.xls";
        // The BIFF8 stream is wrapped in a compound file before it is written.
        common::platform::writeFileAtomic(f, wb::wrapInCompoundFile(wb::writeBiff8Stream(book)));
        return f;
    }();
    return path;
}

// With `edit`, a first edit makes the sheet's edit tree, which then answers the reads:
// the tree reading of before, beside the one-pass reading of the values.
void readAll(benchmark::State& state, const std::string& path, bool edit = false) {
    for (auto _ : state) {
        // Opening is inside the timed loop, so every round times parsing as well as reading.
        auto book = Workbook::open(path);
        // Row 1, column 20 lies outside the six data columns A to F.
        if (edit) book->setCellText(1, 20, "x");
        size_t chars = 0;
        // Rows and columns count from 1 and are read once, before the loops.
        const int rows = book->rowCount(), cols = book->colCount();
        for (int r = 1; r <= rows; ++r)
            for (int c = 1; c <= cols; ++c) chars += book->cellText(r, c).size();
        // Summing the text lengths and handing the sum here keeps the reads from being optimised
        // away.
        benchmark::DoNotOptimize(chars);
        state.counters["rows"] = rows;
    }
}

void BM_XlsxOpenAndReadEveryCell(benchmark::State& state) { readAll(state, xlsxList()); }
void BM_XlsxEditTreeReadEveryCell(benchmark::State& state) { readAll(state, xlsxList(), true); }
void BM_XlsOpenAndReadEveryCell(benchmark::State& state) { readAll(state, xlsList()); }

// Write a sort number into every row, put the rows in a shuffled order (copies below the
// data one at a time and the originals deleted, or the whole order at once) and save.
void reorderAndSave(benchmark::State& state, bool atOnce) {
    // A permutation of 1..kRows, shuffled with a fixed seed outside the timed loop, so every round
    // and run uses the same order.
    std::vector<int> order(kRows);
    for (int i = 0; i < kRows; ++i) order[size_t(i)] = i + 1;
    std::shuffle(order.begin(), order.end(), std::mt19937(3));
    const std::string out = folder() + "sorted.xlsx";
    const std::string& list = xlsxList();
    for (auto _ : state) {
        auto book = Workbook::open(list);
        // Column 7, G, is the first column past the data.
        for (int r = 1; r <= kRows; ++r) book->setCellText(r, 7, std::to_string(r));
        if (atOnce) {
            book->reorderRows(1, order);
        } else {
            // Copy k goes to row kRows + k + 1, below everything, so the originals keep their row
            // numbers and order[k] still names the right row; k = 0 copies row order[0] to row
            // 100001. Deleting rows 1 to kRows then moves the copies up to rows 1 to kRows.
            for (int k = 0; k < kRows; ++k) book->insertRowCopies(order[size_t(k)], kRows + k + 1, 1);
            book->deleteRows(1, kRows);
        }
        // Each round overwrites the same output file.
        book->save(out);
    }
}

void BM_XlsxReorderAndSave(benchmark::State& state) { reorderAndSave(state, false); }
void BM_XlsxReorderAtOnceAndSave(benchmark::State& state) { reorderAndSave(state, true); }

}  // namespace

BENCHMARK(BM_XlsxOpenAndReadEveryCell)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_XlsxEditTreeReadEveryCell)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_XlsOpenAndReadEveryCell)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_XlsxReorderAndSave)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_XlsxReorderAtOnceAndSave)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
