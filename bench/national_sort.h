/*
 * One Setup builds a State ready for presort benchmarks. It gets a temporary folder tree, a Ui
 * that answers everything at once and a fixed clock. Its settings are drawn from one CodeSettings
 * entry, and it gets synthetic sorting tables plus 100,000 pieces over 30,000 ZIP codes. The
 * constructor runs its steps in a fixed order: folders and services, then settings and tray
 * capacities, then buildTables, then buildPieces, and last `s.sort.reset()`. Tables and pieces
 * take their ZIP codes only from zipOf, so both cover the same 30,000 values. Fixed random seeds
 * give every Setup for a code identical pieces.
 */
#pragma once
// A 100,000-piece national mailing over 30,000 ZIP codes for a mail-type code, ready to
// presort: tables that give every level work, settings, and the pieces in no order.

#include <QDir>
#include <QTemporaryDir>
#include <algorithm>
#include <random>

#include "common/platform/files.h"
#include "common/platform/ui.h"
#include "tallymark/presort/tests/code_settings.h"
#include "tallymark/settings/tests/choice_defaults.h"
#include "tallymark/startup/tray_capacities.h"
#include "tallymark/state.h"

namespace tallymark::bench {

using Code = tallymark::testing::CodeSettings;

// Every box is answered Ok, file dialogs return nothing, modal dialogs return 0, and openUrl
// always calls its failure callback.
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
    void openUrl(const std::string&, std::function<void()> failed) override { failed(); }
};

// buildPieces first gives each of the kZips ZIP codes one piece, then adds the rest up to kPieces,
// so kPieces must not be below kZips.
constexpr int kPieces = 100'000;
constexpr int kZips = 30'000;

struct Setup {
    QTemporaryDir dir;
    NullUi ui;
    common::platform::FixedClock clock{QDateTime(QDate(2016, 6, 15), QTime(10, 0))};
    State s;

    explicit Setup(const Code& c) {
        const std::string root = dir.path().toStdString() + "/";
        s.services.ui = &ui;
        s.services.clock = &clock;
        // The fixed clock reads an earlier moment than this switch time.
        s.tablesSwitchDate = QDateTime(QDate(2016, 7, 1), QTime(0, 0));
        s.folders.ResourcesFolder = root + "res/";
        s.folders.TableFolder = s.folders.ResourcesFolder + "firsttables/";
        s.folders.DataFolder = root + "data/";
        s.folders.SettingsFolder = s.folders.DataFolder + "tables/";
        common::platform::makeFolders(s.folders.SettingsFolder);

        const std::string code = c.code;
        const bool parcels = code.back() == 'P';
        Settings& st = s.settings;
        st.MailTypeSettings = common::LineList({"", c.cls, "0", c.size, "0", "", "2", "50", "0", "70", c.machinable, c.barcoding, "0"});
        if (parcels) {
            st.MailTypeSettings.set(4, "1");
            st.MailTypeSettings.set(5, code[0] == 'B' ? "20" : "4");
        }
        st.MailerSettings = common::LineList({"", "COLUMBUS", "OH", "43215", parcels ? "2" : "1", "Co", "", ""});
        st.PeriodicalSettings.padTo(kPeriodicalLines);
        st.PeriodicalSettings.set(12, "0");
        st.PrefsSettings = common::LineList({"", "0", "0", "0", "1", "0", "t", "t", "t", "t", "", "t", "t", "t"});
        st.TagFontSettings = common::LineList({"", "Arial", "14", "14", "12", "12", "12", "0", "1", "f"});
        st.StatementInfo.padTo(58);
        testing::giveChoiceDefaults(st);
        // Tray capacities are computed only after MailTypeSettings is final, parcel lines
        // included.
        s.trayCapacities = computeTrayCapacities(st.MailTypeSettings);

        buildTables();
        // Only codes whose tail is "COF" get co-sacked pieces. For example, "SCOF" does.
        buildPieces(code.substr(1) == "COF");
        s.sort.reset();
    }

    // A prefix label pads to 3 digits and a ZIP label to 5. For example, ("ADC", 2, 2100, false)
    // gives "ADC PLACE2 XX 02100".
    static std::string label(const char* kind, int n, int zipOrPrefix, bool prefix) {
        char t[64];
        std::snprintf(t, sizeof t, prefix ? "%s PLACE%d XX %03d" : "%s PLACE%d XX %05d", kind, n, zipOrPrefix);
        return t;
    }

    void buildTables() {
        SortingTables& t = s.sortingTables;
        // Chart files, except omxdchrt.dat, are padded to 1000 lines of "0" so that line p belongs
        // to prefix p. Every other file gets a single "Bench edition" line.
        for (std::size_t i = 0; i < kSortingTableFiles.size(); ++i) {
            const std::string name = kSortingTableFiles[i];
            if (name.find("chrt.dat") != std::string::npos && name != "omxdchrt.dat")
                t.lists[i].padTo(1000, "0");
            else
                t.lists[i].append("Bench edition");
        }
        auto set = [&](ST chart, int p, int v) { t[chart].set(static_cast<std::size_t>(p), std::to_string(v)); };
        for (int p = 1; p <= 999; ++p) {
            // Every 37th prefix gets a negative value. For example, p = 74 gives scfchrt -(1 + 7)
            // = -8.
            const int sign = p % 37 == 0 ? -1 : 1;  // a few negative values
            set(ST::tdchrt, p, 1);
            set(ST::scfchrt, p, sign * (1 + p / 10));
            for (ST c : {ST::adcschrt, ST::adcfchrt, ST::adcpchrt}) set(c, p, sign * (1 + p / 20));
            for (ST c : {ST::aadschrt, ST::aadfchrt}) set(c, p, sign * (1 + p / 40));
            set(ST::ndcchrt, p, 1 + p / 50);
            // Only every 7th prefix has an ASF value. The largest, at p = 994, is 1 + 14 = 15,
            // matching the 15 ASF lines.
            if (p % 7 == 0) set(ST::asfchrt, p, 1 + p / 70);
            for (ST c : {ST::ndcachrt, ST::nndschrt, ST::nndpchrt, ST::madschrt, ST::madpchrt, ST::omxechrt})
                set(c, p, 1 + p / 50);
            // Prefixes with p % 3 == 2 keep "0". The rest reach 1 + 999/3 = 334 at p = 999, the
            // count of scheme lines appended below.
            if (p % 3 != 2) {  // 3-digit schemes of three prefixes
                set(ST::tdscchrt, p, 1 + p / 3);
                set(ST::tdbndlchrt, p, 1 + p / 3);
            }
        }
        t[ST::tdlist].append("TOWN XX");
        for (int n = 1; n <= 100; ++n) {
            // This is the first prefix of SCF group n. For n = 100 it is 991, and the cap at 999
            // is never reached.
            const int hub = std::min(999, (n - 1) * 10 + 1);
            t[ST::scflist].append(label("SCF", n, hub, true) + (n % 5 == 0 ? "!" : ""));
        }
        // Each ADC label carries the first prefix of its 20-prefix group as a ZIP. For example, n
        // = 2 gives 2100.
        for (int n = 1; n <= 50; ++n) t[ST::adclist].append(label("ADC", n, ((n - 1) * 20 + 1) * 100, false));
        for (int n = 1; n <= 25; ++n) t[ST::aadclist].append(label("AADC", n, ((n - 1) * 40 + 1) * 100, false));
        for (int n = 1; n <= 20; ++n) {
            const int zip = ((n - 1) * 50 + 1) * 100;
            for (ST l : {ST::ndclist, ST::ndcalist, ST::nndclist, ST::madclist}) t[l].append(label("NDC", n, zip, false));
            t[ST::omxelist].append(label("OMX", n, zip, false));
            char range[32];
            // For n = 1 the line is "001-080,099". These lines are appended after omxdchrt.dat
            // received only its edition line.
            std::snprintf(range, sizeof range, "%03d-%03d,%03d", (n - 1) * 50 + 1, (n - 1) * 50 + 80, (n - 1) * 50 + 99);
            t[ST::omxdchrt].append(range);
        }
        for (int n = 1; n <= 15; ++n) t[ST::asflist].append(label("ASF", n, ((n - 1) * 70 + 7) * 100, false));
        for (int n = 1; n <= 334; ++n) {
            // The key is the first prefix of each group of three: 1, 4, 7 and so on.
            const int key = (n - 1) * 3 + 1;
            t[ST::tdsclist].append(label("SCH", n, key, true) + "*" + std::to_string(key));
            t[ST::tdbndllist].append(label("SCH", n, key, true) + "*" + std::to_string(key));
        }
        // Every ZIP in a 5-digit and an FSS scheme of four; the FSS facilities by SCF.
        for (int k = 0; k < kZips; ++k) {
            // ZIP codes run from 10000 to 99997 in steps of 3, for k = 0 to 29,999.
            const int zip = zipOf(k);
            char line[64];
            // Each run of four consecutive k shares the first one's ZIP as its scheme. For
            // example, k = 5 writes "10015 SCHEME 10012".
            std::snprintf(line, sizeof line, "%05d SCHEME %05d", zip, zipOf(k - k % 4));
            for (ST file : {ST::schemeCS, ST::schemeL606, ST::schemeL007, ST::fsssch}) t[file].append(line);
            // The facility number is zip / 1000 * 10 + 1. For example, 10015 gives "10015 FSS
            // FACILITY 101".
            std::snprintf(line, sizeof line, "%05d FSS FACILITY %03d", zip, zip / 1000 * 10 + 1);
            t[ST::fssfac].append(line);
        }
        // Indexes are rebuilt once, after every table has all its lines.
        t.rebuildIndexes();
    }

    static int zipOf(int k) { return 10000 + k * 3; }

    // Every ZIP gets a piece; most get a few more, a few get hundreds, spread over all
    // areas; the list is in no order. A co-sacked mailing has 1 piece in 20 without +4.
    void buildPieces(bool coSacked) {
        std::mt19937 rng(42);
        std::uniform_real_distribution<double> u(0, 1);
        std::vector<int> spread(kZips);
        for (int k = 0; k < kZips; ++k) spread[k] = k;
        // Heavy ZIP codes are chosen through a shuffled order of indices, so they fall in every
        // area rather than only among the low ZIP codes.
        std::shuffle(spread.begin(), spread.end(), rng);
        PieceTable& p = s.pieces;
        p.reset(true);
        std::vector<int> zips;
        for (int k = 0; k < kZips; ++k) zips.push_back(zipOf(k));
        while (static_cast<int>(zips.size()) < kPieces) {
            const double x = u(rng);
            // Cubing x crowds the 70,000 extra draws toward the front of spread. Every x below 0.5
            // lands in its first 3,750 slots, which is half of all draws, so a few ZIP codes
            // collect hundreds of pieces.
            zips.push_back(zipOf(spread[static_cast<int>(kZips * x * x * x)]));
        }
        // A second shuffle leaves the list in no order, the one-per-ZIP pieces included.
        std::shuffle(zips.begin(), zips.end(), rng);
        for (int zip : zips) {
            // With co-sacking, about one piece in twenty stores its ZIP negated as the key.
            p.pieceZipKey.push_back(coSacked && rng() % 20 == 0 ? -zip : zip);
            p.pieceText.emplace_back();
            // Every piece carries the single town line appended to tdlist.
            p.pieceCityState.push_back("TOWN XX");
            p.pieceInCounty.push_back(0);
        }
        // The counters are set here because no list reader ran.
        s.counters.pieceCount = kPieces;
        s.counters.rejectCount = 0;
    }
};

}  // namespace tallymark::bench
