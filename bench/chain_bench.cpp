// The whole chain of an unattended sort, as the program runs it, on a realistic list of
// 100,000 records made from the bundled tables: start-up (folders, settings, tables, zone
// chart), the list read from disk as a comma list, an .xlsx, an .xls (65,535 records, all
// an .xls holds) and a dBase table, validated, presorted and `tmprint` written. The progress
// picture's pauses are left out (the Ui answers at once). Each run is its own process, so
// its peak memory is its own; GNU sort of the same comma list is the yardstick.
//
//   chain_bench [runs]     (default 3; the best time of the runs is shown)

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "bench/realistic_list.h"
#include "common/platform/files.h"
#include "common/platform/ui.h"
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

class NullUi : public common::platform::Ui {
public:
    common::platform::Answer message(common::platform::MsgKind, const std::string& text,
                                     common::platform::Buttons) override {
        std::fprintf(stderr, "box: %s\n", text.c_str());
        return common::platform::Answer::Ok;
    }
    std::optional<std::string> openFileName(const common::platform::FileDialogRequest&) override { return {}; }
    std::optional<std::string> saveFileName(const common::platform::FileDialogRequest&) override { return {}; }
    int showModal(common::platform::ModalDialog&) override { return common::platform::mrOk; }
    void processEvents() override {}
    void waitForTick(int) override {}
    bool openUrl(const std::string&) override { return false; }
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

// Runs `child` in its own process `runs` times; the best time and the largest peak.
Result measure(int runs, const std::function<int()>& child) {
    Result r;
    for (int i = 0; i < runs; ++i) {
        const auto start = std::chrono::steady_clock::now();
        const pid_t pid = fork();
        if (pid == 0) _exit(child());
        int status = 0;
        rusage use{};
        wait4(pid, &status, 0, &use);
        const double t = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        r.seconds = std::min(r.seconds, t);
        r.peakMiB = std::max(r.peakMiB, double(use.ru_maxrss) / 1024.0);
        r.ok = r.ok && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
    return r;
}

}  // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    Paths p{fs::temp_directory_path() / ("tm_chain_bench_" + std::to_string(::getpid()))};
    fs::create_directories(p.root / "home");
    fs::create_directories(p.root / "docs");
    fs::create_directories(p.root / "data");
    const std::string tables = std::string(TM_BIN_DIR) + "/resources/firsttables/";
    const auto records = bench::realisticRecords(kRecords, tables);
    std::map<std::string, std::string> lists = {
        {"csv", (p.root / "list.csv").string()},
        {"xlsx", (p.root / "list.xlsx").string()},
        {"xls", (p.root / "list.xls").string()},
        {"dbf", (p.root / "list.dbf").string()},
    };
    common::platform::writeFileAtomic(lists["csv"], bench::csvOf(records));
    common::platform::writeFileAtomic(lists["xlsx"], bench::xlsxOf(records));
    common::platform::writeFileAtomic(lists["xls"], bench::xlsOf(records));
    common::platform::writeFileAtomic(lists["dbf"], bench::dbfOf(records));
    {
        std::set<std::string> zips;
        for (const auto& r : records) zips.insert(r.zip.substr(0, 5));
        std::printf("list: %d records, %zu distinct 5-digit ZIPs; files:", kRecords, zips.size());
        for (const auto& [kind, path] : lists) std::printf(" %s %.1f MB", kind.c_str(), double(fs::file_size(path)) / 1e6);
        std::printf("\n\n");
    }

    const Result sort = measure(runs, [&] {
        execlp("sort", "sort", "-t,", "-k6,6", "-o", "/dev/null", lists["csv"].c_str(), static_cast<char*>(nullptr));
        return 127;
    });
    auto row = [&](const std::string& what, const Result& r) {
        std::printf("%-34s %7.3f s %6.2fx sort %8.1f MiB%s\n", what.c_str(), r.seconds, r.seconds / sort.seconds,
                    r.peakMiB, r.ok ? "" : "  FAILED");
        std::fflush(stdout);
    };
    row("GNU sort -t, -k6,6 (csv)", sort);

    const testing::CodeSettings* sal = &testing::kCodeSettings[0];
    row("start-up, first run (installs)", measure(1, [&] { return runChain(p, "", nullptr); }));
    row("start-up", measure(runs, [&] { return runChain(p, "", nullptr); }));
    for (const char* kind : {"csv", "xlsx", "xls", "dbf"})
        row(std::string("start-up + sort ") + kind + " SAL", measure(runs, [&] { return runChain(p, lists[kind], sal); }));
    for (const auto& code : testing::kCodeSettings) {
        const std::string c = code.code;
        if (c != "FAF" && c != "PNAL" && c != "BMP" && c != "SCOF") continue;
        row("start-up + sort csv " + c, measure(runs, [&] { return runChain(p, lists["csv"], &code); }));
    }
    fs::remove_all(p.root);
    return 0;
}
