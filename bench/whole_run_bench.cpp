// Whole runs of the real programs, each timed as a process from outside and paired, run by
// run, with GNU `sort -t, -k6,6` of the same records: unattended, offscreen, in a home
// folder of its own whose settings are already installed (warm). The list is the realistic
// one made from the bundled tables: 100,000 records as a comma list, 99,999 under a header
// row as an .xlsx, 65,000 as an .xls. Every run goes through /usr/bin/time, so the peak
// memory is the program's own and not a copy of this driver's.
//
//   whole_run_bench [--runs N] [--records N] [--only TEXT] [--bin DIR] [--keep]
//
// Runs default to 5; each row shows the least time of the program and of sort and the
// median of the paired ratios, in wall time and in processor time (user and system, which
// other work on a busy machine sways less), the largest peak and the row's target. --records 200 --runs 1 is a
// quick smoke run; --only runs the rows whose name holds TEXT; --keep leaves the scratch
// folder (and the PDFs of the print row) in place; --bin measures the programs of another
// build (a copy of its bin folder, resources included), for a before and after.

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "bench/realistic_list.h"
#include "bench/timed_process.h"
#include "common/platform/files.h"

namespace {

namespace fs = std::filesystem;

using bench::Timing;

// One run of `command`; its error output is shown with WHOLE_RUN_VERBOSE set.
Timing timed(const std::vector<std::string>& command, const std::vector<std::string>& env, const std::string& scratch) {
    return bench::timedRun(command, env, scratch, std::getenv("WHOLE_RUN_VERBOSE") != nullptr);
}

struct Row {
    std::string name;
    std::string target;
    std::string sortInput;                   // the comma list GNU sort is given
    std::function<void()> prepare;           // before each run, untimed
    std::vector<std::string> command;
};

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

void writeText(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// Lines of a settings file, with `changes` (line, value) applied.
void editLines(const fs::path& path, const std::vector<std::pair<size_t, std::string>>& changes) {
    std::vector<std::string> lines;
    {
        std::ifstream in(path);
        for (std::string l; std::getline(in, l);) lines.push_back(l);
    }
    for (const auto& [n, v] : changes) {
        if (lines.size() <= n) lines.resize(n + 1);
        lines[n] = v;
    }
    std::string text;
    for (const auto& l : lines) text += l + "\n";
    writeText(path, text);
}

struct Options {
    int runs = 5;
    int records = 100'000;
    std::string only;
    std::string bin = TM_BIN_DIR;
    bool keep = false;
};

// False after a usage message.
bool parseOptions(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--runs" && i + 1 < argc) o.runs = std::max(1, std::atoi(argv[++i]));
        else if (a == "--records" && i + 1 < argc) o.records = std::max(10, std::atoi(argv[++i]));
        else if (a == "--only" && i + 1 < argc) o.only = argv[++i];
        else if (a == "--bin" && i + 1 < argc) o.bin = argv[++i];
        else if (a == "--keep") o.keep = true;
        else {
            std::fprintf(stderr, "usage: whole_run_bench [--runs N] [--records N] [--only TEXT] [--bin DIR] [--keep]\n");
            return false;
        }
    }
    return true;
}

// The scratch folder's places, and the environment every program run gets.
struct Scratch {
    fs::path root, home, data, docs, print, lists;
    std::vector<std::string> env;

    explicit Scratch(const fs::path& at)
        : root(at), home(at / "home"), data(home / ".local/share"), docs(home / "Documents"), print(at / "print"),
          lists(at / "lists") {
        for (const auto& d : {home, data, docs, print, lists, root / "runtime"}) fs::create_directories(d);
        fs::permissions(root / "runtime", fs::perms::owner_all);
        env = {"HOME=" + home.string(), "XDG_DATA_HOME=" + data.string(), "XDG_CONFIG_HOME=" + (home / ".config").string(),
               "XDG_DOCUMENTS_DIR=" + docs.string(), "XDG_RUNTIME_DIR=" + (root / "runtime").string(),
               "QT_QPA_PLATFORM=offscreen", "TALLYMARK_UNATTENDED=1", "OSTRAND_UNATTENDED=1",
               "PDF_PRINTER_FOLDER=" + print.string()};
    }
    void emptyPrintFolder() const {
        fs::remove_all(print);
        fs::create_directories(print);
    }
};

// The lists, made in a child so that this driver stays small. False when that failed.
bool makeLists(const Options& o, const fs::path& lists, int xlsRecords) {
    if (const pid_t pid = fork(); pid == 0) {
        const auto all = bench::realisticRecords(o.records, o.bin + "/resources/firsttables/");
        const std::vector<bench::Record> sheet(all.begin(), all.end() - 1);
        const std::vector<bench::Record> xls(all.begin(), all.begin() + xlsRecords);
        writeText(lists / "list.csv", bench::csvOf(all));
        writeText(lists / "xlsx.csv", bench::csvOf(sheet));
        writeText(lists / "xls.csv", bench::csvOf(xls));
        writeText(lists / "list.xlsx", bench::xlsxOf(sheet));
        // Ostrand writes a workbook's barcodes into a column of that name.
        writeText(lists / "barcodes.xlsx", bench::xlsxOf(sheet, {"Barcode"}));
        writeText(lists / "list.xls", bench::xlsOf(xls));
        writeText(lists / "small.csv", bench::csvOf(std::vector<bench::Record>(all.begin(), all.begin() + 10)));
        _exit(0);
    } else {
        int status = 0;
        waitpid(pid, &status, 0);
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
}

// Warm settings: a first run installs them; then the mailer's ZIP code (for zones) and
// no version check over the network. Returns the settings folder, or empty when the run
// installed none.
fs::path warmSettings(const Scratch& at, const std::string& tallymark) {
    fs::copy_file(at.lists / "small.csv", at.docs / "small.csv");
    timed({tallymark, (at.docs / "small.csv").string(), "NOWARN"}, at.env, at.root.string());
    const fs::path settings = at.data / "Tallymark" / "tables";
    if (!fs::exists(settings / "prefs.dat")) {
        std::fprintf(stderr, "Tallymark did not install its settings in %s\n", settings.c_str());
        return {};
    }
    editLines(settings / "mailer.dat", {{1, "BOSTON"}, {2, "MA"}, {3, "02134"}});
    editLines(settings / "prefs.dat", {{11, "f"}});
    at.emptyPrintFolder();
    return settings;
}

// The table's rows.
std::vector<Row> tableRows(const Scratch& at, const fs::path& settings, const std::string& bin) {
    const std::string tallymark = bin + "/tallymark", ostrand = bin + "/ostrand";
    // prefs.dat: line 2 "2" writes nothing back; lines 6 to 9 choose the reports.
    auto tallymarkRun = [&](const std::string& list, bool writeBack, bool reports) {
        return [=] {
            editLines(settings / "prefs.dat", {{2, writeBack ? "0" : "2"},
                                               {6, reports ? "t" : "f"},
                                               {7, reports ? "t" : "f"},
                                               {8, reports ? "t" : "f"},
                                               {9, reports ? "t" : "f"}});
            fs::copy_file(at.lists / list, at.docs / list, fs::copy_options::overwrite_existing);
            at.emptyPrintFolder();
        };
    };
    // Tallymark's hand-off: Mailer ID, First-Class letters, basic barcodes, the list's
    // ZIP+4 column (the sixth), no endorsement column, the list and its sheet.
    auto ostrandRun = [&](const std::string& list, const std::string& sheet) {
        return [=] {
            fs::copy_file(at.lists / list, at.docs / list, fs::copy_options::overwrite_existing);
            writeText(at.data / "Tallymark" / "tmostr",
                      "\t654321\tFAL\t0\t0\t0\t5\t-1\t-1\t-1\t" + (at.docs / list).string() + "\t" + sheet + "\n");
        };
    };
    auto doc = [&](const std::string& list) { return (at.docs / list).string(); };
    return {
        {"Tallymark CSV, sort only", "<= 2.0x", "list.csv", tallymarkRun("list.csv", false, false),
         {tallymark, doc("list.csv"), "NOWARN"}},
        {"CSV, sort + write-back", "<= 3.0x", "list.csv", tallymarkRun("list.csv", true, false),
         {tallymark, doc("list.csv"), "NOWARN"}},
        {"CSV, sort + write-back + print batch", "<= 5x", "list.csv", tallymarkRun("list.csv", true, true),
         {tallymark, doc("list.csv"), "NOWARN"}},
        {".xlsx, sort only", "<= 3x, <= 100 MiB", "xlsx.csv", tallymarkRun("list.xlsx", false, false),
         {tallymark, doc("list.xlsx"), "NOWARN"}},
        {".xlsx, sort + write-back", "<= 5x, <= 150 MiB", "xlsx.csv", tallymarkRun("list.xlsx", true, false),
         {tallymark, doc("list.xlsx"), "NOWARN"}},
        {".xls, sort + write-back", "<= 5x", "xls.csv", tallymarkRun("list.xls", true, false),
         {tallymark, doc("list.xls"), "NOWARN"}},
        {"Ostrand CSV barcoding", "<= 2.0x", "list.csv", ostrandRun("list.csv", ""), {ostrand}},
        {"Ostrand .xlsx barcoding", "<= 5x, <= 150 MiB", "xlsx.csv", ostrandRun("barcodes.xlsx", "List"), {ostrand}},
    };
}

// Runs a row `runs` times, each paired with GNU sort, and prints its line; false when a
// run failed.
bool measureRow(const Row& row, int runs, const Scratch& at) {
    std::vector<double> ratios, cpuRatios;
    double best = 1e9, bestSort = 1e9, bestCpu = 1e9, bestSortCpu = 1e9, peak = 0;
    bool ok = true;
    for (int i = 0; i < runs; ++i) {
        row.prepare();
        const Timing s = timed({"/usr/bin/sort", "-t,", "-k6,6", "-o", "/dev/null", (at.lists / row.sortInput).string()},
                               {}, at.root.string());
        const Timing p = timed(row.command, at.env, at.root.string());
        ok = ok && s.ok && p.ok;
        ratios.push_back(p.seconds / s.seconds);
        cpuRatios.push_back(p.cpuSeconds / std::max(s.cpuSeconds, 0.01));
        bestCpu = std::min(bestCpu, p.cpuSeconds);
        bestSortCpu = std::min(bestSortCpu, s.cpuSeconds);
        best = std::min(best, p.seconds);
        bestSort = std::min(bestSort, s.seconds);
        peak = std::max(peak, p.peakMiB);
    }
    std::printf("%-38s %8.3fs %8.3fs %7.2fx %8.2fs %8.2fs %7.2fx %5.0f MiB  %s%s\n", row.name.c_str(), best, bestSort,
                median(ratios), bestCpu, bestSortCpu, median(cpuRatios), peak, row.target.c_str(),
                ok ? "" : "  FAILED");
    std::fflush(stdout);
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    if (!parseOptions(argc, argv, o)) return 2;
    const Scratch at(fs::temp_directory_path() / ("tm_whole_run_" + std::to_string(::getpid())));
    const int xlsRecords = std::min(o.records, 65'000);
    if (!makeLists(o, at.lists, xlsRecords)) return 1;
    const fs::path settings = warmSettings(at, o.bin + "/tallymark");
    if (settings.empty()) return 1;

    std::printf("%d records (.xlsx %d, .xls %d), %d runs a row, load average at start: ", o.records, o.records - 1,
                xlsRecords, o.runs);
    {
        std::ifstream load("/proc/loadavg");
        std::string one;
        load >> one;
        std::printf("%s\n\n", one.c_str());
    }
    std::printf("%-38s %9s %9s %8s %9s %9s %8s %9s  %s\n", "run", "program", "sort", "ratio", "cpu", "sort cpu",
                "ratio", "peak", "target");
    int failures = 0;
    for (const Row& row : tableRows(at, settings, o.bin))
        if ((o.only.empty() || row.name.find(o.only) != std::string::npos) && !measureRow(row, o.runs, at)) ++failures;
    if (o.keep)
        std::printf("\nscratch folder kept: %s\n", at.root.c_str());
    else
        fs::remove_all(at.root);
    return failures == 0 ? 0 : 1;
}
