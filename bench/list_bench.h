#pragma once
// What the list benchmarks share: the realistic 100,000-record list written once per
// program as a comma list and an .xlsx, and a State set up to read it.

#include <unistd.h>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/realistic_list.h"
#include "common/platform/files.h"
#include "common/platform/ui.h"
#include "tallymark/state.h"

namespace bench {

constexpr int kListRecords = 100000;

// A scratch folder of the benchmark's own under the temporary folder, ending in "/".
inline std::string scratchFolder(const std::string& name) {
    const auto dir = std::filesystem::temp_directory_path() / (name + "_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    return dir.string() + "/";
}

// The realistic list made from the bundled tables.
inline const std::vector<Record>& listRecords() {
    static const auto r = realisticRecords(kListRecords, std::string(TM_BIN_DIR) + "/resources/firsttables/");
    return r;
}

inline std::string writeCommaList(const std::string& folder) {
    const std::string f = folder + "members.txt";
    common::platform::writeFileAtomic(f, csvOf(listRecords()));
    return f;
}

// 99,999 records under the header row: a workbook's header row counts as a record.
inline std::string writeXlsxList(const std::string& folder) {
    const std::string f = folder + "members.xlsx";
    common::platform::writeFileAtomic(f, xlsxOf(std::vector<Record>(listRecords().begin(), listRecords().end() - 1)));
    return f;
}

// Settings for reading a list: Standard letters, the mailer in Boston, a zone chart.
inline void prepareListState(tallymark::State& s, common::platform::Ui& ui) {
    s.services.ui = &ui;
    s.settings.MailTypeSettings = common::LineList({"", "0", "0", "0", "0", "", "1", "12", "0", "70", "0", "1", "0"});
    s.settings.PrefsSettings = common::LineList({"", "0", "0", "0", "1", "0", "t", "t", "t", "t", "", "t", "t", "t"});
    s.settings.PeriodicalSettings = common::LineList(std::vector<std::string>(13, "f"));
    s.settings.MailerSettings = common::LineList({"", "BOSTON", "MA", "02134", "0", "", "", ""});
    common::LineList& chart = s.sortingTables.byName("tdchrt.dat");
    chart.clear();
    for (int p = 0; p < 1000; ++p) chart.append("1");
}

}  // namespace bench
