// Writing the sort results back into a 100,000-record list (comma, .xlsx, dBase), the
// presort walk included, from sort tables that put each ZIP code into a tray of its own.
#include <benchmark/benchmark.h>
#include <zip.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "common/platform/files.h"
#include "tallymark/listio/file_reader.h"
#include "tallymark/listio/list_writers.h"
#include "tallymark/listio/piece_reader.h"
#include "common/platform/quiet_ui.h"
#include "tallymark/state.h"

namespace {

constexpr int kRecords = 100000;

using common::platform::QuietUi;

const std::string& folder() {
    static const std::string f = [] {
        auto dir = std::filesystem::temp_directory_path() / "tm_writeback_bench";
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


// A dBase table of the same members, with sort, tray, group and endorsement fields.
const std::string& dbaseList() {
    static const std::string path = [] {
        const std::vector<std::pair<std::string, int>> fields = {{"NAME", 20}, {"ADDRESS", 30}, {"CITY", 20},
                                                                 {"STATE", 2},  {"ZIP", 10},     {"SORT", 6},
                                                                 {"TRAY", 5},   {"GROUP", 5},    {"OEL", 25}};
        int recordLength = 1;
        for (const auto& f : fields) recordLength += f.second;
        const int headerLength = 32 + 32 * static_cast<int>(fields.size()) + 1;
        std::string out(32, '\0');
        out[0] = 0x03;
        for (int b = 0; b < 4; ++b) out[4 + b] = static_cast<char>((kRecords >> (8 * b)) & 0xFF);
        out[8] = static_cast<char>(headerLength & 0xFF);
        out[9] = static_cast<char>(headerLength >> 8);
        out[10] = static_cast<char>(recordLength & 0xFF);
        out[11] = static_cast<char>(recordLength >> 8);
        for (const auto& f : fields) {
            std::string d(32, '\0');
            for (std::size_t i = 0; i < f.first.size(); ++i) d[i] = f.first[i];
            d[11] = 'C';
            d[16] = static_cast<char>(f.second);
            out += d;
        }
        out.push_back('\x0D');
        for (int i = 0; i < kRecords; ++i) {
            const Person p = person(i);
            const std::string values[] = {p.name, p.address, p.city, p.state, p.zip};
            out.push_back(' ');
            for (std::size_t k = 0; k < fields.size(); ++k) {
                std::string v = k < 5 ? values[k] : "";
                v.resize(static_cast<std::size_t>(fields[k].second), ' ');
                out += v;
            }
        }
        out.push_back('\x1A');
        const std::string f = folder() + "members.dbf";
        common::platform::writeFileAtomic(f, out);
        return f;
    }();
    return path;
}

// One tray, package and ZIP group for each ZIP code of the pieces read.
void sortTablesByZip(tallymark::State& s) {
    std::map<int32_t, int32_t> pieces;
    for (std::size_t n = 1; n < s.pieces.pieceZipKey.size(); ++n)
        if (s.pieces.pieceZipKey[n] >= -99999) ++pieces[std::abs(s.pieces.pieceZipKey[n])];
    s.sort.reset();
    for (const auto& [zip, count] : pieces) {
        tallymark::ContainerRow c;
        c.level = "5DG";
        c.label = "TRAY " + std::to_string(zip);
        c.pieces = count;
        const int32_t j = s.sort.appendContainer(c);
        tallymark::PackageRow p;
        p.level = "5DG";
        p.label = "5D " + std::to_string(zip);
        p.pieces = count;
        p.container = j;
        const int32_t k = s.sort.appendPackage(p);
        s.sort.appendZipGroup(zip, count, 0, k);
    }
    s.presort.mailTypeCode = "SNML";
    s.presort.nextContainer = s.sort.containerRows() + 1;
    s.presort.nextPackage = s.sort.packageRows() + 1;
    s.presort.zipGroupCount = s.sort.zipGroupRows();
}

// Times the write-back only: each round reads a fresh copy of the list first.
template <typename Write>
void writeBack(benchmark::State& state, const std::string& source, const std::string& ext, Write write) {
    QuietUi ui;
    const std::string path = folder() + "written." + ext;
    for (auto _ : state) {
        state.PauseTiming();
        common::platform::copyFile(source, path);
        auto s = std::make_unique<tallymark::State>();
        prepare(*s, ui);
        s->arguments = {path, "NOWARN"};
        s->pieces.reset(true);
        tallymark::readSetUp(*s);
        const bool read = tallymark::fileReader(*s, "sort") == path;
        sortTablesByZip(*s);
        state.ResumeTiming();
        const tallymark::WriteOutcome outcome = write(*s);
        state.PauseTiming();
        if (!read || outcome != tallymark::WriteOutcome::Written) state.SkipWithError("the list was not written");
        s.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kRecords);
}

void BM_CommaWriteBack(benchmark::State& state) {
    writeBack(state, commaList(), "txt", [](tallymark::State& s) { return tallymark::writeSortedText(s); });
}
void BM_XlsxWriteBack(benchmark::State& state) {
    writeBack(state, xlsxList(), "xlsx", [](tallymark::State& s) {
        std::string name;
        return tallymark::writeSortedWorkbook(s, name);
    });
}
void BM_DbaseWriteBack(benchmark::State& state) {
    writeBack(state, dbaseList(), "dbf", [](tallymark::State& s) {
        std::string name;
        return tallymark::writeDbaseSortInfo(s, name);
    });
}

BENCHMARK(BM_CommaWriteBack)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_XlsxWriteBack)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DbaseWriteBack)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
