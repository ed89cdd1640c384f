#pragma once
// A fresh installation and home folder in a temporary directory, and a State wired to
// scripted services.

#include <QDateTime>
#include <filesystem>
#include <optional>
#include <string>

#include "common/line_list.h"
#include "common/platform/files.h"
#include "common/platform/fresh_home.h"
#include "common/platform/scripted_ui.h"
#include "common/platform/user_paths.h"
#include "tallymark/state.h"

namespace tallymark::testing {

class FakeHttp : public common::platform::HttpClient {
public:
    std::optional<std::string> get(const common::platform::HttpRequest& r) override {
        requests.push_back(r);
        return reply;
    }
    std::vector<common::platform::HttpRequest> requests;
    std::optional<std::string> reply;
};

// A zone master file row for an origin prefix: zone character c for every destination.
inline std::string zoneRow(const std::string& origin, char c) {
    std::string row = origin;
    row.resize(2001, c);
    return row;
}

struct StartupFixture : common::platform::testing::FreshHome {
    common::platform::ScriptedUi ui;
    common::platform::FixedClock clock{QDateTime(QDate(2016, 7, 1), QTime(0, 0))};
    FakeHttp http;
    NullShell shell;
    common::ProgressDisplay progress;
    State state;

    StartupFixture() {
        state.services = {&ui, &clock, &http, &shell, &progress};
        installResources();
    }

    std::string resources() const { return paths.executableDir + "/resources/"; }
    std::string dataFolder() const { return paths.appDataRoot + "/Tallymark/"; }
    std::string settingsFolder() const { return dataFolder() + "tables/"; }

    static void write(const std::string& path, const std::vector<std::string>& lines) {
        common::platform::makeFolders(std::filesystem::path(path).parent_path().string());
        common::LineList(lines).save(path);
    }
    static common::LineList read(const std::string& path) {
        common::LineList l;
        l.load(path);
        return l;
    }

    // Default settings from the source tree and two small table editions.
    void installResources() {
        namespace fs = std::filesystem;
        fs::create_directories(resources() + "defaultsettings");
        for (const auto& e : fs::directory_iterator(std::string(TM_SOURCE_DIR) + "/resources/defaultsettings"))
            fs::copy_file(e.path(), resources() + "defaultsettings/" + e.path().filename().string());
        for (const char* edition : {"firsttables/", "secondtables/"}) {
            const std::string dir = resources() + edition;
            for (const char* f : kSortingTableFiles) write(dir + f, smallTable(std::string(edition) + f));
            writeZoneFile(dir, "ED201601", {zoneRow("012", '3'), zoneRow("432", '5')});
            std::vector<std::string> chart(1001, "1");
            chart[0] = "000";
            chart[1000] = "ED201601";
            write(dir + "zonechrt.dat", chart);
        }
    }

    // The smallest table of its kind whose first line names it: a chart of 1000 lines
    // pointing nowhere, a label list of its edition line, a scheme file of one ZIP.
    static std::vector<std::string> smallTable(const std::string& path) {
        const std::string name = std::filesystem::path(path).filename().string();
        if (name.starts_with("scheme") || name == "fsssch.dat") return {"00501 " + path + " 00501"};
        if (name == "fssfac.dat") return {"00501 " + path + " 101"};
        std::vector<std::string> lines{path};
        if (name.ends_with("chrt.dat") && name != "omxdchrt.dat") lines.resize(1000, "0");
        return lines;
    }

    void writeZoneFile(const std::string& dir, const std::string& stamp, const std::vector<std::string>& rows) {
        std::vector<std::string> lines{stamp + " demo edition"};
        lines.insert(lines.end(), rows.begin(), rows.end());
        write(dir + "zonefile.dat", lines);
    }
};

}  // namespace tallymark::testing
