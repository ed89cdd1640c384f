/*
 * Assembles the State in a temporary folder, with its services pointed at a scripted UI, a fixed
 * clock and a progress display, and it starts on a default mailing. Each setter of
 * MailTypeSettings ends in refreshCapacities, so trayCapacities always follows those settings.
 * Sorting tables are edited as line lists, and scheme lines also rebuild the indexes that lookups
 * use. The add helpers append rows and step the presort counters together, and run gives those
 * counters the values a sort starts with.
 */
#pragma once
// A State for presort tests, made in code: settings of a chosen mailing, small synthetic
// sorting tables, a piece table, and sort tables built row by row.

#include <QDateTime>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/line_list.h"
#include "common/platform/files.h"
#include "common/platform/scripted_ui.h"
#include "tallymark/presort/tests/code_settings.h"
#include "tallymark/settings/tests/choice_defaults.h"
#include "tallymark/presort/sort_invariants.h"
#include "tallymark/presort/sorting_tables.h"
#include "tallymark/settings/settings.h"
#include "tallymark/startup/tray_capacities.h"
#include "tallymark/state.h"

namespace tallymark {
// Google Test looks up PrintTo overloads through the argument's namespace, so these must stay in
// tallymark for failed row comparisons to print field by field rather than as raw bytes.
inline void PrintTo(const PackageRow& r, std::ostream* os) {
    *os << "{" << r.level << ", " << r.destination << ", \"" << r.label << "\", " << r.pieces << ", " << r.container
        << ", " << r.rateLevel << ", \"" << r.nonbarcoded << "\"}";
}
inline void PrintTo(const ContainerRow& r, std::ostream* os) {
    *os << "{" << r.level << ", " << r.destination << ", " << r.type << ", \"" << r.label << "\", " << r.pieces
        << ", " << r.entryLevel << "}";
}
}  // namespace tallymark

namespace tallymark::testing {

inline void expectSound(const State& s, InvariantScope scope = {}) {
    const auto broken = sortInvariantViolations(s, scope);
    // All violations go into one message, one per line, so a failure lists every broken invariant
    // instead of only the first.
    EXPECT_TRUE(broken.empty()) << [&] {
        std::string all;
        for (const auto& b : broken) all += b + "\n";
        return all;
    }();
}

struct PresortFixture {
    QTemporaryDir tmp;
    std::string root;
    common::platform::ScriptedUi ui;
    // The fixed time is earlier than the tablesSwitchDate set in the constructor, so tests see a
    // moment before that switch unless they move the clock.
    common::platform::FixedClock clock{QDateTime(QDate(2016, 6, 15), QTime(10, 0))};
    common::ProgressDisplay progress;
    State s;

    // Only SettingsFolder is created here; the resources and table folders exist only once a test
    // writes them, for example with writeTables.
    PresortFixture() {
        root = tmp.path().toStdString() + "/";
        s.services.ui = &ui;
        s.services.clock = &clock;
        s.services.progress = &progress;
        s.tablesSwitchDate = QDateTime(QDate(2016, 7, 1), QTime(0, 0));
        Folders& f = s.folders;
        f.ResourcesFolder = root + "res/";
        f.TableFolder = f.ResourcesFolder + "firsttables/";
        f.DataFolder = root + "data/";
        f.SettingsFolder = f.DataFolder + "tables/";
        common::platform::makeFolders(f.SettingsFolder);

        Settings& st = s.settings;
        // Index 0 of each list is left blank. The setters below address MailTypeSettings by index:
        // 1 class, 3 size, 4 and 5 weight flag and ounces, 6 and 7 stack columns and pieces, 10
        // machinable, 11 barcoding.
        st.MailTypeSettings = common::LineList({"", "0", "0", "0", "0", "", "1", "50", "0", "70", "0", "0", "0"});
        // Index 3 holds the mailer's ZIP and 4 the entry; setEntry writes both, and a blank ZIP is
        // how tests state that there is none.
        st.MailerSettings = common::LineList({"", "COLUMBUS", "OH", "43215", "0", "My Company", "", ""});
        st.PeriodicalSettings.padTo(kPeriodicalLines);
        st.PeriodicalSettings.set(12, "0");
        st.PrefsSettings = common::LineList({"", "0", "0", "0", "1", "0", "t", "t", "t", "t", "", "t", "t", "t"});
        st.TagFontSettings = common::LineList({"", "Arial", "14", "14", "12", "12", "12", "0", "", "f"});
        giveChoiceDefaults(st);
        st.LocalZoneChart.padTo(kZoneChartLines);

        // The tables, pieces and sort are emptied only after the settings are in place, and
        // capacities are computed last from the finished MailTypeSettings.
        emptyTables();
        s.pieces.reset(true);
        s.sort.reset();
        refreshCapacities();
    }

    // --- Mailing settings -------------------------------------------------------------

    void setCode(const std::string& code) {
        // Copies the four code-dependent settings from the matching kCodeSettings entry. An
        // unknown code records a non-fatal failure and leaves the settings unchanged, so the test
        // goes on with the previous code.
        for (const auto& c : kCodeSettings)
            if (code == c.code) {
                auto& mt = s.settings.MailTypeSettings;
                mt.set(1, c.cls);
                mt.set(3, c.size);
                mt.set(10, c.machinable);
                mt.set(11, c.barcoding);
                s.presort.mailType = mailTypeOf(code);
                refreshCapacities();
                return;
            }
        ADD_FAILURE() << "no such code " << code;
    }
    void setWeight(const std::string& ounces) {
        s.settings.MailTypeSettings.set(4, "1");
        s.settings.MailTypeSettings.set(5, ounces);
        refreshCapacities();
    }
    void setStack(const std::string& pieces, const std::string& columns = "1") {
        s.settings.MailTypeSettings.set(7, pieces);
        s.settings.MailTypeSettings.set(6, columns);
        refreshCapacities();
    }
    // Capacities are not refreshed here because computeTrayCapacities reads only MailTypeSettings.
    void setEntry(const std::string& zip, const std::string& entry) {
        s.settings.MailerSettings.set(3, zip);
        s.settings.MailerSettings.set(4, entry);
    }
    // Any direct edit of MailTypeSettings needs this call too, or trayCapacities keeps the old
    // values.
    void refreshCapacities() { s.trayCapacities = computeTrayCapacities(s.settings.MailTypeSettings); }

    // --- Sorting tables ---------------------------------------------------------------

    // Charts of 1000 lines of "0", label lists with an edition line, empty scheme files.
    void emptyTables() {
        for (std::size_t i = 0; i < kSortingTableFiles.size(); ++i) {
            const std::string name = kSortingTableFiles[i];
            common::LineList& l = s.sortingTables.lists[i];
            l.clear();
            if (name.find("chrt.dat") != std::string::npos && name != "omxdchrt.dat")
                l.padTo(1000, "0");
            else if (name.find("list.dat") != std::string::npos)
                l.append("Test edition");
            else if (name == "omxdchrt.dat")
                l.append("");
        }
        // Indexes are built from the lists, so they are rebuilt after every list is refilled.
        s.sortingTables.rebuildIndexes();
    }
    // The prefix indexes the 1000 lines that emptyTables pads, so it must lie in 0 to 999.
    void chart(ST c, int prefix, int value) { s.sortingTables[c].set(static_cast<std::size_t>(prefix), std::to_string(value)); }
    // Both ends are included; when from is greater than to, nothing is set.
    void chartRange(ST c, int from, int to, int value) {
        for (int p = from; p <= to; ++p) chart(c, p, value);
    }
    void label(ST list, int line, const std::string& text) {
        // Pads first so the line exists; on a list holding only its edition line, label(list, 5,
        // ...) pads it to 6 lines.
        s.sortingTables[list].padTo(static_cast<std::size_t>(line) + 1);
        s.sortingTables[list].set(static_cast<std::size_t>(line), text);
    }
    // A scheme-file line: ZIP, blank, name (which ends in the key).
    void schemeLine(ST file, const std::string& zip5, const std::string& name) {
        // For example, ("43215", "COLUMBUS OH 43215") appends "43215 COLUMBUS OH 43215". Each line
        // rebuilds the indexes so that lookups find it.
        s.sortingTables[file].append(zip5 + " " + name);
        s.sortingTables.rebuildIndexes();
    }
    // Every prefix a post office.
    void allPrefixesValid() {
        for (int p = 1; p <= 999; ++p) chart(ST::tdchrt, p, 1);
        label(ST::tdlist, 1, "ANYTOWN XX");
    }

    void writeTables(const std::string& folder, const std::string& zoneStamp = "STAMP001") const {
        common::platform::makeFolders(folder);
        for (std::size_t i = 0; i < kSortingTableFiles.size(); ++i) {
            const common::LineList& l = s.sortingTables.lists[i];
            // A table file is never empty: a scheme file without schemes gets a ZIP no list has.
            if (l.empty()) common::LineList({"00000 NO SCHEME XX 00000"}).save(folder + kSortingTableFiles[i]);
            else l.save(folder + kSortingTableFiles[i]);
        }
        // The zone master has an edition line made from zoneStamp, then one 2001-character row of
        // "432" padded with '3'. The row starts with the prefix of the default mailer ZIP 43215.
        std::vector<std::string> zone{zoneStamp + " zone edition"};
        std::string row = "432";
        row.resize(2001, '3');
        zone.push_back(row);
        common::LineList(zone).save(folder + kZoneMasterFile);
    }

    // --- Pieces -----------------------------------------------------------------------

    void addPieces(int zip, int count, const std::string& cityState = "ANYTOWN XX", bool inCounty = false) {
        for (int i = 0; i < count; ++i) addPiece(zip, cityState, inCounty);
    }
    void addPiece(int key, const std::string& cityState = "ANYTOWN XX", bool inCounty = false) {
        // The four piece vectors grow together, so one index names the same piece in each.
        s.pieces.pieceZipKey.push_back(key);
        s.pieces.pieceText.emplace_back();
        s.pieces.pieceCityState.push_back(cityState);
        s.pieces.pieceInCounty.push_back(inCounty ? 1 : 0);
        ++s.counters.pieceCount;
        // Reject keys are -(reason*100000 + zip): -699901 is reason 6 and ZIP 99901, and "99901"
        // goes into RejectedZips. Key -300000 (reason 3, ZIP 0) counts as a reject but adds no
        // ZIP. A ZIP of 1234 is stored unpadded as "1234".
        if (key < -99999) {
            ++s.counters.rejectCount;
            if (key != -300000) s.pieces.RejectedZips.push_back(std::to_string(-key % 100000));
        }
    }
    void addReject(int reason, int zip, const std::string& cityState = "NOWHERE XX") {
        // A reason of 0 gives a key no lower than -99999, which addPiece counts as an accepted
        // piece.
        addPiece(-(reason * 100000 + zip), cityState);
    }
    int accepted() const { return s.counters.pieceCount - s.counters.rejectCount; }

    // --- Sort tables by hand ----------------------------------------------------------

    // The steps in order on empty sort tables, as a sort starts them; each leaves them sound.
    void run(std::initializer_list<void (*)(PresortLayer&)> steps) {
        // Row 0 of each sort table is unused, so the next package and container numbers start at
        // 1. packagedPieces starts at rejectCount, so rejected pieces already count as packaged.
        s.sort.reset();
        s.presort.zipGroupCount = 0;
        s.presort.nextPackage = s.presort.nextContainer = 1;
        s.presort.packagedPieces = s.counters.rejectCount;
        s.presort.containerizedPieces = 0;
        for (auto step : steps) {
            // The check after each step pins a failure to the step that broke an invariant.
            step(s);
            expectSound(s);
        }
    }

    int addZipGroup(int zip, int pieces, int package, int inCounty = 0) {
        ++s.presort.zipGroupCount;
        // The helper's argument order differs from appendZipGroup's, which takes inCounty before
        // the package.
        return s.sort.appendZipGroup(zip, pieces, inCounty, package);
    }
    int addPackage(const std::string& level, const std::string& destination, int pieces, int container,
                   const std::string& nonbarcoded = "0") {
        // The next-row counter steps with each appended row. Label and rate level stay blank for
        // tests to fill in.
        ++s.presort.nextPackage;
        return s.sort.appendPackage({level, destination, "", pieces, container, "", nonbarcoded});
    }
    int addContainer(const std::string& level, const std::string& type, int pieces, const std::string& dest = "") {
        ++s.presort.nextContainer;
        // A container's pieces are added to containerizedPieces at once, and its entry level is
        // "None".
        s.presort.containerizedPieces += pieces;
        return s.sort.appendContainer({level, dest, type, "", pieces, "None"});
    }
    // A package of groups (ZIPs with their pieces) in a new or given container.
    int addPackageOf(const std::string& level, const std::vector<std::pair<int, int>>& groups, int container) {
        // groups must not be empty. For example, {{10001, 2}} gives a package of 2 pieces destined
        // for "10001", holding one ZIP group.
        int total = 0;
        for (auto& g : groups) total += g.second;
        const int p = addPackage(level, std::to_string(groups.front().first), total, container);
        for (auto& g : groups) addZipGroup(g.first, g.second, p);
        return p;
    }

    std::vector<int> packagePieces() const {
        // Row 0 is dropped, so element i of each result is row i + 1.
        return {s.sort.packagePieces.begin() + 1, s.sort.packagePieces.end()};
    }
    std::vector<int> containerPieces() const {
        return {s.sort.containerPieces.begin() + 1, s.sort.containerPieces.end()};
    }
    std::vector<std::string> containerTypes() const {
        return {s.sort.containerType.begin() + 1, s.sort.containerType.end()};
    }
};

}  // namespace tallymark::testing
