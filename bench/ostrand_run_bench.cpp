// A whole barcoding run of a 100,000-record comma-delimited merge list: the list is
// opened and measured, its columns guessed and checked, every record barcoded (the
// delivery point derived from the street line), and the list written back.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <random>
#include <string>

#include "common/platform/files.h"
#include "ostrand/imb/delivery_point.h"
#include "ostrand/imb/list_opening.h"
#include "ostrand/startup/startup.h"
#include "ostrand/state.h"

namespace {

using namespace common::platform;

// A Ui without windows: keeps the texts of the boxes, answers nothing else.
class SilentUi : public Ui {
public:
    // Unlike the other benchmark Uis, this one keeps every box text for the check after each run,
    // and showModal answers mrCancel.
    Answer message(MsgKind, const std::string& text, Buttons) override {
        texts.push_back(text);
        return Answer::Ok;
    }
    std::optional<std::string> openFileName(const FileDialogRequest&) override { return {}; }
    std::optional<std::string> saveFileName(const FileDialogRequest&) override { return {}; }
    int showModal(ModalDialog&) override { return mrCancel; }
    void processEvents() override {}
    void waitForTick(int) override {}
    void openUrl(const std::string&, std::function<void()> failed) override { failed(); }
    std::vector<std::string> texts;
};

class FixedTime : public Clock {
public:
    // Every call returns the same fixed moment.
    QDateTime now() const override { return QDateTime(QDate(2016, 7, 1), QTime(12, 0)); }
};

std::string makeList(int records) {
    std::mt19937 rng(20160701);
    std::uniform_int_distribution<int> zip5(10000, 99999), zip4(0, 9999), number(1, 9999), unit(0, 3);
    const char* streets[] = {"Main St", "Oak Ave", "Elm St", "Maple Dr", "Cedar Ln", "Park Blvd"};
    // A header row comes first. Each record's Address field is quoted.
    std::string out = "Name,Address,City,State,Zip,Zip4\n";
    out.reserve(static_cast<std::size_t>(records) * 64);
    for (int r = 0; r < records; ++r) {
        // Street names cycle every six records. The 0–3 draw gives one record in four an "Apt"
        // unit from 0 to 299.
        std::string address = std::to_string(number(rng)) + " " + streets[r % 6];
        if (unit(rng) == 0) address += " Apt " + std::to_string(number(rng) % 300);
        // Five bytes hold four digits and the terminator. For example, 42 prints as "0042".
        char plus4[5];
        std::snprintf(plus4, sizeof plus4, "%04d", zip4(rng));
        // A record reads, for example, `Resident 0,"123 Main St",Springfield,IL,60601,0042`.
        out += "Resident " + std::to_string(r) + ",\"" + address + "\",Springfield,IL," + std::to_string(zip5(rng)) +
               "," + plus4 + "\n";
    }
    return out;
}

void BM_BarcodeCommaList(benchmark::State& bm) {
    const int records = static_cast<int>(bm.range(0));
    const std::string list = makeList(records);
    QTemporaryDir tmp;
    const std::string root = tmp.path().toStdString();
    const std::string path = root + "/list.txt";

    SilentUi ui;
    FixedTime clock;
    ostrand::NullShell shell;
    for (auto _ : bm) {
        bm.PauseTiming();
        // The list is rewritten before each iteration because the run writes its output back to
        // the same file.
        writeFileAtomic(path, list);
        ostrand::State s;
        s.services = {&ui, &clock, &shell, nullptr, nullptr};
        s.arguments = {"", "NOSTOP"};
        s.folders.OstrandDataFolder = root + "/";
        s.folders.DocumentsFolder = root + "/";
        s.SecondaryDesignators = ostrand::makeSecondaryDesignators();
        // Twenty-five empty preference lines are created, then only the lines named below are
        // filled.
        s.OstrandPrefsSettings = common::LineList(std::vector<std::string>(25));
        namespace pl = ostrand::prefs_line;
        for (auto [line, value] : {std::pair<std::size_t, const char*>{pl::kSaveMode, "0"}, {pl::kMailerId, "123456"},
                                   {pl::kSerialCounter, "1"}, {pl::kMailClass, "1"}, {pl::kImbService, "1"},
                                   {pl::kAcsType, "4"}, {pl::kImbTracing, "f"}, {pl::kOels, "f"},
                                   {pl::kSerialOption, "0"}, {pl::kNotification, "0"}, {pl::kSecureDestruction, "f"}})
            s.OstrandPrefsSettings.set(line, value);
        // In handoff mode the list's path is given through HandoffFields, while arguments holds
        // only an empty first entry and NOSTOP.
        s.handoffMode = true;
        s.HandoffFields = common::LineList(std::vector<std::string>(12));
        s.HandoffFields.set(ostrand::handoff_field::kListPath, path);
        // Texts are cleared before timing so the check sees only this run's boxes.
        ui.texts.clear();
        bm.ResumeTiming();

        ostrand::fileReader(s);

        bm.PauseTiming();
        // Exactly one box must appear, and it must begin with the record count, for example
        // "100000 barcodes have been added". `rfind(..., 0) == 0` is a prefix test. Otherwise the
        // run is skipped with that box's text, or with "no report".
        if (ui.texts.size() != 1 || ui.texts[0].rfind(std::to_string(records) + " barcodes have been added", 0) != 0)
            bm.SkipWithError(ui.texts.empty() ? "no report" : ui.texts[0].c_str());
        bm.ResumeTiming();
    }
    bm.SetItemsProcessed(static_cast<int64_t>(bm.iterations()) * records);
    bm.SetBytesProcessed(static_cast<int64_t>(bm.iterations()) * static_cast<int64_t>(list.size()));
}
// Timing uses wall-clock time rather than the CPU time of the benchmark thread.
BENCHMARK(BM_BarcodeCommaList)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    // A Qt core application exists for the whole benchmark run, which a plain BENCHMARK_MAIN would
    // not provide.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
