// Reading a 100,000-record list into the piece table, beside the time it takes only to
// read the file's bytes: a comma-delimited text list and a one-sheet .xlsx workbook.
#include <benchmark/benchmark.h>
#include <zip.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "common/platform/files.h"
#include "tallymark/listio/file_reader.h"
#include "tallymark/listio/piece_reader.h"
#include "bench/quiet_ui.h"
#include "tallymark/state.h"

namespace {

constexpr int kRecords = 100000;

using bench::QuietUi;

const std::string& folder() {
    static const std::string f = [] {
        auto dir = std::filesystem::temp_directory_path() / "tm_listio_bench";
        std::filesystem::create_directories(dir);
        return dir.string() + "/";
    }();
    return f;
}

struct Person {
    std::string name, address, city, state, zip;
};

Person person(int i) {
    static const char* cities[] = {"Boston", "Salem", "Dallas", "Beverly Hills", "Springfield", "Portland"};
    static const char* states[] = {"MA", "MA", "TX", "CA", "IL", "OR"};
    static const char* zips[] = {"02134", "01970", "75201", "90210", "62701", "97201"};
    const int k = i % 6;
    char plus4[8];
    std::snprintf(plus4, sizeof plus4, "-%04d", i % 10000);
    return {"Member " + std::to_string(i), std::to_string(i % 900 + 1) + " Elm Street", cities[k], states[k],
            std::string(zips[k]) + (i % 3 ? plus4 : "")};
}

const std::string& commaList() {
    static const std::string path = [] {
        std::string text = "Name,Address,City,State,ZIP\n";
        for (int i = 0; i < kRecords; ++i) {
            const Person p = person(i);
            text += "\"" + p.name + "\"," + p.address + "," + p.city + "," + p.state + "," + p.zip + "\n";
        }
        const std::string f = folder() + "members.txt";
        common::platform::writeFileAtomic(f, text);
        return f;
    }();
    return path;
}

std::string xmlText(const std::string& s) {
    std::string out;
    for (char c : s) out += c == '&' ? "&amp;" : c == '<' ? "&lt;" : std::string(1, c);
    return out;
}

void addPart(zip_t* z, const char* name, const std::string& body) {
    auto* copy = new std::string(body);
    zip_source_t* src = zip_source_buffer(z, copy->data(), copy->size(), 0);
    zip_file_add(z, name, src, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8);
    static std::vector<std::unique_ptr<std::string>> keep;
    keep.emplace_back(copy);
}

// A workbook as a spreadsheet program writes one: shared strings, ZIP codes as text.
const std::string& xlsxList() {
    static const std::string path = [] {
        std::vector<std::string> strings;
        std::string sheet =
            "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n<worksheet "
            "xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheetData>";
        auto cell = [&](const char* col, int row, const std::string& v) {
            strings.push_back(v);
            sheet += "<c r=\"" + std::string(col) + std::to_string(row) + "\" t=\"s\"><v>" +
                     std::to_string(strings.size() - 1) + "</v></c>";
        };
        const char* cols[] = {"A", "B", "C", "D", "E"};
        // 100,000 rows, the header row included: a workbook's header row counts as a record.
        for (int r = 1; r <= kRecords; ++r) {
            sheet += "<row r=\"" + std::to_string(r) + "\">";
            const Person p = r == 1 ? Person{"Name", "Address", "City", "State", "ZIP"} : person(r);
            const std::string* v[] = {&p.name, &p.address, &p.city, &p.state, &p.zip};
            for (int c = 0; c < 5; ++c) cell(cols[c], r, *v[c]);
            sheet += "</row>";
        }
        sheet += "</sheetData></worksheet>";
        std::string sst = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n<sst "
                          "xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" count=\"" +
                          std::to_string(strings.size()) + "\" uniqueCount=\"" + std::to_string(strings.size()) +
                          "\">";
        for (const auto& s : strings) sst += "<si><t>" + xmlText(s) + "</t></si>";
        sst += "</sst>";

        const std::string f = folder() + "members.xlsx";
        std::filesystem::remove(f);
        int err = 0;
        zip_t* z = zip_open(f.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
        addPart(z, "[Content_Types].xml",
                "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Types "
                "xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\"><Default Extension=\"rels\" "
                "ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/><Default Extension=\"xml\" "
                "ContentType=\"application/xml\"/><Override PartName=\"/xl/workbook.xml\" "
                "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml\"/><Override "
                "PartName=\"/xl/worksheets/sheet1.xml\" "
                "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml\"/><Override "
                "PartName=\"/xl/sharedStrings.xml\" "
                "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.sharedStrings+xml\"/></"
                "Types>");
        addPart(z, "_rels/.rels",
                "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Relationships "
                "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\"><Relationship Id=\"rId1\" "
                "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" "
                "Target=\"xl/workbook.xml\"/></Relationships>");
        addPart(z, "xl/workbook.xml",
                "<?xml version=\"1.0\" encoding=\"UTF-8\"?><workbook "
                "xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
                "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"><sheets><sheet "
                "name=\"Members\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>");
        addPart(z, "xl/_rels/workbook.xml.rels",
                "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Relationships "
                "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\"><Relationship Id=\"rId1\" "
                "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet\" "
                "Target=\"worksheets/sheet1.xml\"/><Relationship Id=\"rId2\" "
                "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/sharedStrings\" "
                "Target=\"sharedStrings.xml\"/></Relationships>");
        addPart(z, "xl/worksheets/sheet1.xml", sheet);
        addPart(z, "xl/sharedStrings.xml", sst);
        zip_close(z);
        return f;
    }();
    return path;
}

void prepare(tallymark::State& s, QuietUi& ui) {
    s.services.ui = &ui;
    s.settings.MailTypeSettings = common::LineList({"", "0", "0", "0", "0", "", "1", "12", "0", "70", "0", "1", "0"});
    s.settings.PrefsSettings = common::LineList({"", "0", "0", "0", "1", "0", "t", "t", "t", "t", "", "t", "t", "t"});
    s.settings.PeriodicalSettings = common::LineList(std::vector<std::string>(13, "f"));
    s.settings.MailerSettings = common::LineList({"", "BOSTON", "MA", "02134", "0", "", "", ""});
    common::LineList& chart = s.sortingTables.byName("tdchrt.dat");
    chart.clear();
    for (int p = 0; p < 1000; ++p) chart.append("1");
}

void readList(benchmark::State& state, const std::string& path) {
    QuietUi ui;
    for (auto _ : state) {
        // Only the read is timed: not the fresh state, nor freeing the table afterwards.
        state.PauseTiming();
        auto s = std::make_unique<tallymark::State>();
        prepare(*s, ui);
        s->arguments = {path, "NOWARN"};
        s->pieces.reset(true);
        tallymark::readSetUp(*s);
        state.ResumeTiming();
        const std::string got = tallymark::fileReader(*s, "sort");
        benchmark::DoNotOptimize(s->pieces.pieceZipKey.data());
        state.PauseTiming();
        if (got != path || s->counters.pieceCount != kRecords) state.SkipWithError("the list was not read");
        s.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kRecords);
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(std::filesystem::file_size(path)));
}

void readBytes(benchmark::State& state, const std::string& path) {
    for (auto _ : state) benchmark::DoNotOptimize(common::platform::readFile(path));
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(std::filesystem::file_size(path)));
}

void BM_CommaListBytes(benchmark::State& state) { readBytes(state, commaList()); }
void BM_CommaListToPieceTable(benchmark::State& state) { readList(state, commaList()); }
void BM_XlsxBytes(benchmark::State& state) { readBytes(state, xlsxList()); }
void BM_XlsxToPieceTable(benchmark::State& state) { readList(state, xlsxList()); }

BENCHMARK(BM_CommaListBytes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CommaListToPieceTable)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_XlsxBytes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_XlsxToPieceTable)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
