/*
 * Shared helpers for the workbook tests. TempDir gives each test its own folder, named from the
 * suite, the test and the process id, and deletes it when it goes out of scope. copy puts a
 * fixture in that folder so a test edits a copy and never the fixture. grid reads the active sheet
 * of a Workbook into rows of cell texts, in the same shape as mailingGrid and kSecondGrid.
 * rawEntries and editZip read and rewrite zip archives through libzip, and run captures a shell
 * command's standard output, which haveOpenpyxl uses to probe for the Python module.
 */
#pragma once
// What the workbook tests share: temporary folders, the fixture files, grids of cell texts and
// raw access to the written archives.

#include <gtest/gtest.h>
#include <unistd.h>
#include <zip.h>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "common/platform/workbook.h"

namespace workbook_testing {

namespace fs = std::filesystem;
using namespace common::platform;
using Grid = std::vector<std::vector<std::string>>;


// The folder comes from the TM_TEST_DATA_DIR macro; nothing checks that the named file exists.
inline std::string fixture(const std::string& name) { return std::string(TM_TEST_DATA_DIR) + "/" + name; }

// A fresh folder per test, removed afterwards.
class TempDir {
public:
    TempDir() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "_" + info->name();
        // Parameterized test names contain '/', which would otherwise make a nested path.
        std::replace(name.begin(), name.end(), '/', '_');
        // The process id keeps concurrent runs of the same test from sharing a folder.
        path_ = fs::temp_directory_path() / ("tm_workbook_" + name + "_" + std::to_string(::getpid()));
        // Clears anything left by an earlier run that ended before its destructor ran.
        fs::remove_all(path_);
        fs::create_directories(path_);
    }
    // Every path handed out by file or copy is gone once the TempDir is destroyed.
    ~TempDir() { fs::remove_all(path_); }
    std::string file(const std::string& name) const { return (path_ / name).string(); }
    std::string copy(const std::string& fixtureName) const {
        std::string to = file(fixtureName);
        // With the default options copy_file throws if the target exists, so a fixture can be
        // copied only once per test.
        fs::copy_file(fixture(fixtureName), to);
        return to;
    }

private:
    fs::path path_;
};

// Rows and columns are 1-based; every row has colCount entries, so cells past a row's last value
// come back as "". An empty sheet gives an empty grid.
inline Grid grid(const Workbook& wb) {
    Grid g;
    for (int r = 1; r <= wb.rowCount(); ++r) {
        g.emplace_back();
        for (int c = 1; c <= wb.colCount(); ++c) g.back().push_back(wb.cellText(r, c));
    }
    return g;
}

// Ten columns, the width of the mailing sheet's header row.
inline const std::vector<std::string> kEmptyRow(10, "");

// The first sheet of mailing.fods as a spreadsheet shows it.
inline Grid mailingGrid(const std::string& j5) {
    // The callers pass "0" or "xNY" for row 5, column J, the one cell that differs between
    // fixtures.
    return {
        {"Name", "Address", "City", "State", "ZIP", "Count", "Amount", "Joined", "Member", "Double"},
        {"Ann Smith", "12 Elm St", "Boston", "MA", "02134", "12", "3.5", "1/5/2024", "TRUE", "24"},
        {"Bob Jones Jr", "", "Dallas", "TX", "75201-1234", "-7", "1234567.891", "12/31/99", "FALSE", "-14"},
        kEmptyRow,
        {"Zo\u00eb M\u00fcller & <Co>", "  PO Box 9  ", "Holtsville", "NY", "00501", "1,234,567", "1.50", "25%", "", j5},
        {"0.1", "1.23457E+11", "0.333333333", "", "", "", "", "", "", ""},
        kEmptyRow,  // rows 7 and 8 hold formulas whose value is an empty text
        kEmptyRow,
    };
}

// The second sheet of the fixtures: five rows by three columns.
inline const Grid kSecondGrid = {{"x", "", ""}, {"", "", ""}, {"", "", "42"}, {"", "", ""}, {"", "last", ""}};

// ---- zip access for checks of the written archives

inline std::map<std::string, std::string> rawEntries(const std::string& path, bool compressed) {
    int err = 0;
    zip_t* za = zip_open(path.c_str(), ZIP_RDONLY, &err);
    // EXPECT rather than ASSERT so the function can still return a value; when the archive cannot
    // be opened, the result is an empty map.
    EXPECT_NE(za, nullptr) << path;
    std::map<std::string, std::string> out;
    if (!za) return out;
    for (zip_int64_t i = 0; i < zip_get_num_entries(za, 0); ++i) {
        zip_stat_t st;
        zip_stat_index(za, zip_uint64_t(i), 0, &st);
        zip_file_t* f = zip_fopen_index(za, zip_uint64_t(i), compressed ? ZIP_FL_COMPRESSED : 0);
        // With compressed set, the raw stored bytes are read, so the buffer is sized by comp_size
        // rather than by the uncompressed size.
        std::string data(size_t(compressed ? st.comp_size : st.size), '\0');
        // Empty entries are not read.
        if (!data.empty()) zip_fread(f, data.data(), data.size());
        zip_fclose(f);
        // Keyed by entry name; a later entry with the same name replaces an earlier one.
        out[st.name] = data;
    }
    // Closes the archive without writing anything back.
    zip_discard(za);
    return out;
}

// Rewrites the archive at `path`: each entry of `replace` is set to its content, or
// removed when the content is "-".
inline void editZip(const std::string& path, const std::map<std::string, std::string>& replace) {
    int err = 0;
    // Flags of 0 open an existing archive for change; it is not created if missing.
    zip_t* za = zip_open(path.c_str(), 0, &err);
    ASSERT_NE(za, nullptr);
    for (const auto& [name, data] : replace) {
        // A name that is not in the archive gives -1.
        zip_int64_t idx = zip_name_locate(za, name.c_str(), 0);
        if (data == "-") {
            ASSERT_EQ(zip_delete(za, zip_uint64_t(idx)), 0);
        } else {
            // The buffer is not copied and is read only at zip_close, so `replace` must stay alive
            // until then, which it does as a parameter.
            zip_source_t* s = zip_source_buffer(za, data.data(), data.size(), 0);
            if (idx >= 0)
                ASSERT_EQ(zip_file_replace(za, zip_uint64_t(idx), s, 0), 0);
            else
                ASSERT_GE(zip_file_add(za, name.c_str(), s, 0), 0);
        }
    }
    // The edits reach the file only here.
    ASSERT_EQ(zip_close(za), 0);
}

inline std::string run(const std::string& command) {
    std::string out;
    // The command runs through the shell; only its standard output is captured, and a failed start
    // gives "".
    FILE* p = ::popen(command.c_str(), "r");
    if (!p) return out;
    char buf[4096];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
    ::pclose(p);
    return out;
}

// The probe must print exactly "1\n"; errors go to /dev/null, so a missing module gives "" and
// false.
inline bool haveOpenpyxl() { return fs::exists("/usr/bin/python3") && run("/usr/bin/python3 -c 'import openpyxl; print(1)' 2>/dev/null") == "1\n"; }

}  // namespace workbook_testing
