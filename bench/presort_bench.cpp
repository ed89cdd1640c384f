// Presort of 100,000 pieces over 30,000 ZIP codes, one code of each preparation (letters
// in trays, flats in trays, flats in sacks, parcels in sacks), without the progress wait,
// against sorting 100,000 integers.

#include <benchmark/benchmark.h>

#include <QDir>
#include <QTemporaryDir>
#include <algorithm>
#include <random>

#include "common/platform/files.h"
#include "common/platform/ui.h"
#include "tallymark/presort/presort_driver.h"
#include "tallymark/startup/tray_capacities.h"
#include "tallymark/state.h"

using namespace tallymark;

namespace {

class NullUi : public common::platform::Ui {
public:
    common::platform::Answer message(common::platform::MsgKind, const std::string&, common::platform::Buttons) override {
        return common::platform::Answer::Ok;
    }
    std::optional<std::string> openFileName(const common::platform::FileDialogRequest&) override { return {}; }
    std::optional<std::string> saveFileName(const common::platform::FileDialogRequest&) override { return {}; }
    int showModal(common::platform::ModalDialog&) override { return 0; }
    void processEvents() override {}
    void waitForTick(int) override {}
    bool openUrl(const std::string&) override { return false; }
};

constexpr int kPieces = 100'000;
constexpr int kZips = 30'000;

struct Setup {
    QTemporaryDir dir;
    NullUi ui;
    common::platform::FixedClock clock{QDateTime(QDate(2016, 6, 15), QTime(10, 0))};
    State s;

    explicit Setup(const char* code) {
        const std::string root = dir.path().toStdString() + "/";
        s.services.ui = &ui;
        s.services.clock = &clock;
        s.tablesSwitchDate = QDateTime(QDate(2016, 7, 1), QTime(0, 0));
        s.folders.ResourcesFolder = root + "res/";
        s.folders.TableFolder = s.folders.ResourcesFolder + "firsttables/";
        s.folders.DataFolder = root + "data/";
        s.folders.SettingsFolder = s.folders.DataFolder + "tables/";
        common::platform::makeFolders(s.folders.SettingsFolder);

        struct Code {
            const char *code, *cls, *size, *mach, *bc;
        };
        const Code codes[] = {{"SAL", "0", "0", "0", "0"},
                              {"FNAF", "1", "2", "0", "1"},
                              {"SAF", "0", "2", "0", "0"},
                              {"LIP", "4", "4", "1", "1"}};
        Settings& st = s.settings;
        st.MailTypeSettings = common::LineList({"", "0", "0", "0", "0", "", "1", "50", "0", "70", "0", "0", "0"});
        for (const auto& c : codes)
            if (std::string(code) == c.code) {
                st.MailTypeSettings.set(1, c.cls);
                st.MailTypeSettings.set(3, c.size);
                st.MailTypeSettings.set(10, c.mach);
                st.MailTypeSettings.set(11, c.bc);
            }
        if (std::string(code) == "LIP") {
            st.MailTypeSettings.set(4, "1");
            st.MailTypeSettings.set(5, "6");
        }
        st.MailerSettings = common::LineList({"", "COLUMBUS", "OH", "43215", "2", "Co", "", ""});
        st.PeriodicalSettings.padTo(13, "0");
        st.PrefsSettings = common::LineList({"", "0", "0", "0", "1", "0", "t", "t", "t", "t", "", "t", "t", "t"});
        st.TagFontSettings = common::LineList({"", "Arial", "14", "14", "12", "12", "12", "0", "1", "f"});
        st.StatementInfo.padTo(58);
        s.trayCapacities = computeTrayCapacities(st.MailTypeSettings);

        buildTables();
        buildPieces();
        s.sort.reset();
    }

    // Charts over every prefix; every ZIP in a scheme of four.
    void buildTables() {
        SortingTables& t = s.sortingTables;
        for (std::size_t i = 0; i < kSortingTableFiles.size(); ++i) {
            const std::string name = kSortingTableFiles[i];
            if (name.find("chrt.dat") != std::string::npos && name != "omxdchrt.dat")
                t.lists[i].padTo(1000, "0");
            else
                t.lists[i].append("Bench edition");
        }
        for (int p = 1; p <= 999; ++p) {
            t[ST::tdchrt].set(p, "1");
            t[ST::scfchrt].set(p, std::to_string(1 + p / 10));
            t[ST::ndcchrt].set(p, std::to_string(1 + p / 50));
            t[ST::adcschrt].set(p, std::to_string(1 + p / 20));
        }
        for (int k = 0; k < kZips; ++k) {
            const int zip = zipOf(k);
            char line[64];
            std::snprintf(line, sizeof line, "%05d SCHEME %05d", zip, zipOf(k - k % 4));
            for (ST file : {ST::schemeCS, ST::schemeL606, ST::schemeL007, ST::fsssch}) t[file].append(line);
        }
        t.rebuildIndexes();
    }

    static int zipOf(int k) { return 10000 + k * 3; }

    // Every ZIP gets a piece; most get a few more, a few get hundreds, spread over all
    // areas; the list is in no order.
    void buildPieces() {
        std::mt19937 rng(42);
        std::uniform_real_distribution<double> u(0, 1);
        std::vector<int> spread(kZips);
        for (int k = 0; k < kZips; ++k) spread[k] = k;
        std::shuffle(spread.begin(), spread.end(), rng);
        PieceTable& p = s.pieces;
        p.reset(true);
        std::vector<int> zips;
        for (int k = 0; k < kZips; ++k) zips.push_back(zipOf(k));
        while (static_cast<int>(zips.size()) < kPieces) {
            const double x = u(rng);
            zips.push_back(zipOf(spread[static_cast<int>(kZips * x * x * x)]));
        }
        std::shuffle(zips.begin(), zips.end(), rng);
        for (int zip : zips) {
            p.pieceZipKey.push_back(zip);
            p.pieceText.emplace_back();
            p.pieceCityState.push_back("TOWN XX");
            p.pieceInCounty.push_back(0);
        }
        s.counters.pieceCount = kPieces;
        s.counters.rejectCount = 0;
    }
};

void BM_Presort(benchmark::State& state, const char* code) {
    Setup setup(code);
    for (auto _ : state) {
        if (!SortSequence(setup.s)) state.SkipWithError("sort refused");
        benchmark::DoNotOptimize(setup.s.presort.nextContainer);
    }
    state.counters["zipGroups"] = setup.s.presort.zipGroupCount;
    state.counters["packages"] = setup.s.presort.nextPackage - 1;
    state.counters["containers"] = setup.s.presort.nextContainer - 1;
}

void BM_SortIntegers(benchmark::State& state) {
    std::mt19937 rng(7);
    std::vector<int> data(kPieces);
    for (auto& v : data) v = static_cast<int>(rng() % 100000);
    for (auto _ : state) {
        std::vector<int> copy = data;
        std::sort(copy.begin(), copy.end());
        benchmark::DoNotOptimize(copy.data());
    }
}

}  // namespace

BENCHMARK_CAPTURE(BM_Presort, letters_in_trays_SAL, "SAL")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Presort, flats_in_trays_FNAF, "FNAF")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Presort, flats_in_sacks_SAF, "SAF")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Presort, parcels_in_sacks_LIP, "LIP")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SortIntegers)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
