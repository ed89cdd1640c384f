#pragma once
// A fresh Tallymark state in a temporary folder for the list reader's tests: scripted UI,
// a progress display, settings at their defaults and a small synthetic 3-digit chart.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "tallymark/settings/tests/choice_defaults.h"
#include "common/platform/scripted_ui.h"
#include "common/tests/dbf_table.h"
#include "common/progress_display.h"
#include "tallymark/listio/file_reader.h"
#include "tallymark/listio/piece_reader.h"
#include "tallymark/state.h"

namespace tallymark::testing {

// Prefixes without a post office in the synthetic chart.
inline constexpr int kClosedPrefixes[] = {5, 999};

inline void fillChart(State& s) {
    common::LineList& chart = s.sortingTables.byName("tdchrt.dat");
    chart.clear();
    for (int p = 0; p < 1000; ++p) {
        bool closed = false;
        for (int c : kClosedPrefixes) closed = closed || c == p;
        chart.append(closed ? "0" : std::to_string(100 + p % 50));
    }
}

inline void defaultSettings(State& s) {
    auto& st = s.settings;
    st.MailTypeSettings = common::LineList({"", "0", "0", "0", "0", "", "1", "12", "0", "70", "0", "1", "0"});
    st.PrefsSettings = common::LineList({"", "0", "0", "0", "1", "0", "t", "t", "t", "t", "", "t", "t", "t"});
    st.PeriodicalSettings = common::LineList(std::vector<std::string>(13));
    st.PeriodicalSettings.set(4, "f");
    st.MailerSettings = common::LineList({"", "BOSTON", "MA", "02134", "0", "Acme", "", "123456"});
    testing::giveChoiceDefaults(st);
}

class ListFixture : public ::testing::Test {
protected:
    ListFixture() {
        dir_ = std::filesystem::temp_directory_path() /
               ("tm_listio_" + std::to_string(::getpid()) + "_" + std::to_string(counter()++));
        std::filesystem::create_directories(dir_ / "settings");
        std::filesystem::create_directories(dir_ / "docs");
        s.services.ui = &ui;
        s.services.progress = &progress;
        s.folders.SettingsFolder = (dir_ / "settings").string() + "/";
        s.folders.DocumentsFolder = (dir_ / "docs").string() + "/";
        s.folders.HelpFolder = (dir_ / "help").string() + "/";
        defaultSettings(s);
        fillChart(s);
        startRun();
    }
    ~ListFixture() override {
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

    // What the sort driver does before it reads a list.
    void startRun() {
        s.pieces.reset(true);
        readSetUp(s);
    }

    std::string path(const std::string& name) const { return (dir_ / name).string(); }
    std::string write(const std::string& name, const std::string& bytes) const {
        const std::string p = path(name);
        std::ofstream(p, std::ios::binary) << bytes;
        return p;
    }

    // Reads a list as a command-line run would: the path and a mode that skips the
    // Field Identification dialog.
    std::string readSkippingDialog(const std::string& listPath, const std::string& mode = "sort") {
        s.arguments = {listPath, "NOWARN"};
        return fileReader(s, mode);
    }

    // The table's rows 1..n as texts, for compact comparisons.
    std::vector<std::int32_t> keys() const {
        return std::vector<std::int32_t>(s.pieces.pieceZipKey.begin() + 1, s.pieces.pieceZipKey.end());
    }
    std::vector<std::string> rejected() const {
        return std::vector<std::string>(s.pieces.RejectedZips.begin() + 1, s.pieces.RejectedZips.end());
    }
    std::vector<std::string> cityStates() const {
        return std::vector<std::string>(s.pieces.pieceCityState.begin() + 1, s.pieces.pieceCityState.end());
    }

    // Every list of the piece table has one row per piece after row 0; the rejects are
    // listed one for one, header rows of a workbook excepted.
    void expectConsistentTable(bool withText) const {
        const auto rows = static_cast<std::size_t>(s.counters.pieceCount) + 1;
        EXPECT_EQ(s.pieces.pieceZipKey.size(), rows);
        EXPECT_EQ(s.pieces.pieceCityState.size(), rows);
        EXPECT_EQ(s.pieces.pieceInCounty.size(), rows);
        if (withText) {
            EXPECT_EQ(s.pieces.pieceText.size(), rows);
        }
        int rejects = 0, listed = 0, negatives = 0, inCounty = 0;
        for (std::size_t i = 1; i < s.pieces.pieceZipKey.size(); ++i) {
            const auto k = s.pieces.pieceZipKey[i];
            EXPECT_NE(k, 0);
            if (k < -99999) ++rejects;
            if (k < -99999 && k != -300000) ++listed;
            if (k < 0 && k >= -99999) ++negatives;
            if (s.pieces.pieceInCounty[i]) ++inCounty;
        }
        EXPECT_EQ(rejects, s.counters.rejectCount);
        EXPECT_EQ(static_cast<std::size_t>(listed) + 1, s.pieces.RejectedZips.size());
        EXPECT_EQ(negatives, s.counters.nonbarcodedCount);
        EXPECT_EQ(inCounty, s.counters.inCountyCount);
    }

    common::platform::ScriptedUi ui;
    common::ProgressDisplay progress;
    State s;

private:
    static int& counter() {
        static int n = 0;
        return n;
    }
    std::filesystem::path dir_;
};

// A dBase table made in memory: fields (name, length) and records (flag, values).
using common::testing::DbfField;
struct DbfRow {
    bool deleted = false;
    std::vector<std::string> values;
};

inline std::string makeDbf(const std::vector<DbfField>& fields, const std::vector<DbfRow>& rows) {
    common::testing::DbfTable table;
    table.fields = fields;
    for (const auto& r : rows) table.records.push_back(common::testing::dbfRecord(fields, r.values, r.deleted));
    return table.bytes();
}

// A Pave piece record with its fields at their columns.
inline std::string paveRecord(const std::string& name, const std::string& city, const std::string& state,
                              const std::string& zip, const std::string& plus4, const std::string& county,
                              std::size_t width = 170) {
    std::string r(width, ' ');
    auto put = [&](std::size_t col, const std::string& v) {
        for (std::size_t i = 0; i < v.size() && col - 1 + i < r.size(); ++i) r[col - 1 + i] = v[i];
    };
    put(1, name);
    put(68, city);
    put(96, state);
    put(98, zip);
    put(103, plus4);
    put(126, county);
    return r;
}

}  // namespace tallymark::testing
