// The whole chain of an unattended sort, as the program runs it, on a realistic list of
// 100,000 records made from the bundled tables: start-up (folders, settings, tables, zone
// chart), the list read from disk as a comma list, an .xlsx, an .xls (65,535 records, all
// an .xls holds) and a dBase table, validated, presorted and `tmprint` written. The progress
// picture's pauses are left out (the Ui answers at once). Each run is its own process, so
// its peak memory is its own; GNU sort of the same comma list is the yardstick. The .xlsx
// holds 99,999 records under its header row (a sheet's header is a record too, and more
// than 100,000 are refused).
//
//   chain_bench [runs]     (default 3; the best time of the runs is shown)

#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "bench/realistic_list.h"
#include "bench/timed_process.h"
#include "common/platform/files.h"
#include "common/platform/quiet_ui.h"
#include "tallymark/presort/print_file.h"
#include "tallymark/presort/tests/code_settings.h"
#include "tallymark/startup/sort_driver.h"
#include "tallymark/startup/startup.h"
#include "tallymark/startup/tray_capacities.h"
#include "tallymark/state.h"

namespace {

using namespace tallymark;
namespace fs = std::filesystem;

constexpr int kRecords = 100'000;

// Boxes go to the error output; every dialog is taken as confirmed.
class NullUi : public common::platform::QuietUi {
public:
    common::platform::Answer message(common::platform::MsgKind kind, const std::string& text,
                                     common::platform::Buttons buttons) override {
        std::fprintf(stderr, "box: %s\n", text.c_str());
        return QuietUi::message(kind, text, buttons);
    }
    int showModal(common::platform::ModalDialog&) override { return common::platform::mrOk; }
    void openUrl(const std::string&, std::function<void()> failed) override { failed(); }
};

struct Paths {
    fs::path root;
    common::platform::UserPaths user() const {
        return {(root / "home").string(), (root / "docs").string(), (root / "data").string(), TM_BIN_DIR};
    }
};

// Start-up as the program runs it; with a list, then its unattended sort for `code`.
int runChain(const Paths& p, const std::string& list, const testing::CodeSettings* code) {
    int argc = 1;
    char name[] = "chain";
    char* argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    NullUi ui;
    common::platform::FixedClock clock{QDateTime(QDate(2016, 6, 15), QTime(10, 0))};
    State s;
    s.services.ui = &ui;
    s.services.clock = &clock;
    if (!list.empty()) s.arguments = {list, "NOSTOP"};
    if (firstRoutine(s, p.user()) == StartupAction::End) return 2;
    if (list.empty()) return 0;

    common::LineList& mt = s.settings.MailTypeSettings;
    mt.set(1, code->cls);
    mt.set(3, code->size);
    mt.set(10, code->machinable);
    mt.set(11, code->barcoding);
    const bool parcels = std::string(code->code).back() == 'P';
    mt.set(4, parcels ? "1" : "0");
    if (parcels) mt.set(5, "4");
    setuptraysizes(s);

    const std::string printFile = s.folders.DataFolder + kPrintFile;
    common::platform::removeFile(printFile);
    SortOneFileClick(s, SortHooks{});
    if (s.counters.pieceCount < kRecords / 2 || !common::platform::fileExists(printFile)) return 3;
    std::fprintf(stderr, "%s: %d pieces read, %d rejected, %d containers\n", code->code, s.counters.pieceCount,
                 s.counters.rejectCount, s.presort.nextContainer - 1);
    return 0;
}

struct Result {
    double seconds = 1e9;
    double peakMiB = 0;
    bool ok = true;
};

// Runs `command` `runs` times, each a fresh process: the best time, the largest peak.
Result measure(int runs, const std::vector<std::string>& command, const std::string& scratch) {
    Result r;
    for (int i = 0; i < runs; ++i) {
        const bench::Timing t = bench::timedRun(command, {}, scratch);
        r.seconds = std::min(r.seconds, t.seconds);
        r.peakMiB = std::max(r.peakMiB, t.peakMiB);
        r.ok = r.ok && t.ok;
    }
    return r;
}

}  // namespace

int main(int argc, char** argv) {
    // A child run: chain_bench --child <root> [<list> <code>]
    if (argc >= 3 && std::string(argv[1]) == "--child") {
        Paths p{argv[2]};
        if (argc < 5) return runChain(p, "", nullptr);
        for (const auto& code : testing::kCodeSettings)
            if (std::string(code.code) == argv[4]) return runChain(p, argv[3], &code);
        return 4;
    }
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    const std::string self = fs::canonical("/proc/self/exe").string();
    Paths p{fs::temp_directory_path() / ("tm_chain_bench_" + std::to_string(::getpid()))};
    fs::create_directories(p.root / "home");
    fs::create_directories(p.root / "docs");
    fs::create_directories(p.root / "data");
    std::map<std::string, std::string> lists = {
        {"csv", (p.root / "list.csv").string()},
        {"xlsx", (p.root / "list.xlsx").string()},
        {"xls", (p.root / "list.xls").string()},
        {"dbf", (p.root / "list.dbf").string()},
    };
    {
        const std::string tables = std::string(TM_BIN_DIR) + "/resources/firsttables/";
        auto records = bench::realisticRecords(kRecords, tables);
        common::platform::writeFileAtomic(lists["csv"], bench::csvOf(records));
        common::platform::writeFileAtomic(lists["dbf"], bench::dbfOf(records));
        // A sheet's header row is a record too: 99,999 records under it stay within the limit.
        common::platform::writeFileAtomic(lists["xls"], bench::xlsOf(records));
        records.pop_back();
        common::platform::writeFileAtomic(lists["xlsx"], bench::xlsxOf(records));
        std::set<std::string> zips;
        for (const auto& r : records) zips.insert(r.zip.substr(0, 5));
        std::printf("list: %d records, %zu distinct 5-digit ZIPs; files:", kRecords, zips.size());
        for (const auto& [kind, path] : lists) std::printf(" %s %.1f MB", kind.c_str(), double(fs::file_size(path)) / 1e6);
        std::printf("\n\n");
    }

    const std::string root = p.root.string();
    const Result sort = measure(runs, {"/usr/bin/sort", "-t,", "-k6,6", "-o", "/dev/null", lists["csv"]}, root);
    auto row = [&](const std::string& what, const Result& r) {
        std::printf("%-34s %7.3f s %6.2fx sort %8.1f MiB%s\n", what.c_str(), r.seconds, r.seconds / sort.seconds,
                    r.peakMiB, r.ok ? "" : "  FAILED");
        std::fflush(stdout);
    };
    row("GNU sort -t, -k6,6 (csv)", sort);
    row("start-up, first run (installs)", measure(1, {self, "--child", root}, root));
    row("start-up", measure(runs, {self, "--child", root}, root));
    for (const char* kind : {"csv", "xlsx", "xls", "dbf"})
        row(std::string("start-up + sort ") + kind + " SAL", measure(runs, {self, "--child", root, lists[kind], "SAL"}, root));
    for (const char* code : {"SCOF", "FAF", "PNAL", "BMP"})
        row(std::string("start-up + sort csv ") + code, measure(runs, {self, "--child", root, lists["csv"], code}, root));
    fs::remove_all(p.root);
    return 0;
}
