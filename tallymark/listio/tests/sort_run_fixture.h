#pragma once
// A real sort in a fresh home folder: the start-up with the bundled tables, the list
// reader, the presort and the write-back, with scripted boxes. Records, as the write-back
// starts, the order and values the presort gave every record.

#include <fstream>
#include <string>
#include <vector>

#include "common/platform/clock.h"
#include "common/platform/files.h"
#include "common/platform/fresh_home.h"
#include "common/platform/scripted_ui.h"
#include "common/table_dlog.h"
#include "tallymark/listio/list_writers.h"
#include "tallymark/listio/presort_walk.h"
#include "tallymark/listio/tests/writer_fixture.h"
#include "tallymark/startup/sort_driver.h"
#include "tallymark/startup/startup.h"
#include "tallymark/startup/tray_capacities.h"

namespace tallymark::testing {

// What the write-back must give each record, in the order it must be written.
struct Written {
    int piece;  // from 1
    std::string tray, group, endorsement;
};

// resources/ of the source tree holds the bundled tables.
struct SortRun : common::platform::testing::FreshHome {
    explicit SortRun(common::platform::ProgramLauncher* programs = nullptr) : FreshHome(TM_SOURCE_DIR) {
        s.services = {&ui, &clock, nullptr, &shell, &progress, nullptr, programs ? programs : &launcher};
        EXPECT_EQ(firstRoutine(s, paths), StartupAction::Splash);
        s.settings.MailerSettings.set(3, "43215");
        s.settings.MailerSettings.set(7, "654321");
        mailing("0", "1");  // Standard letters, not barcoded
        hooks.OutFile = [this](State& st, ReportsPrinted printed) {
            expected.clear();
            std::vector<char> placed;
            presortWalk(st, WalkRules::from(st), placed, [&](const Placement& p) {
                expected.push_back({p.piece, trayNumberText(p.container), groupNumberText(p.package),
                                    endorsementText(st.sort.packageLabel[static_cast<std::size_t>(p.package)])});
            });
            placedCount = static_cast<int>(expected.size());
            for (int n = 1; n <= st.counters.pieceCount; ++n)
                if (!placed[static_cast<std::size_t>(n)]) expected.push_back({n, "00000", "00000", ""});
            columns = st.list.columns;
            kind = st.list.inputKind;
            mailTypeCode = st.presort.mailTypeCode();
            wrote = OutFile(st, printed);
            return wrote;
        };
    }

    void mailing(const std::string& cls, const std::string& barcoding, const std::string& size = "0") {
        auto& mt = s.settings.MailTypeSettings;
        mt.set(1, cls);
        mt.set(3, size);
        mt.set(4, "0");
        mt.set(10, "0");
        mt.set(11, barcoding);
        setuptraysizes(s);
    }

    // Sorts a list as the unattended mode does (no boxes), the first sheet of a workbook.
    void sortQuietly(const std::string& list) {
        s.arguments = {list, "NOWARN"};
        ui.onModal("TTableDlog", [](common::platform::ModalDialog& d) {
            return dynamic_cast<common::TTableDlog&>(d).model().doubleClick(0) ? common::platform::mrOk
                                                                               : common::platform::mrCancel;
        });
        SortOneFileClick(s, hooks);
    }

    std::string documents() const { return paths.documents + "/"; }

    common::platform::ScriptedUi ui;
    common::platform::FixedClock clock{QDateTime(QDate(2016, 7, 15), QTime(10, 0))};
    NullShell shell;
    common::ProgressDisplay progress;
    RecordingLauncher launcher;
    State s;
    SortHooks hooks;
    std::vector<Written> expected;
    int placedCount = 0;
    ListColumns columns;
    std::string kind, mailTypeCode;
    bool wrote = false;
};

// Records on Columbus ZIP codes with +4, every tenth on a ZIP without a post office.
struct ListRecord {
    std::string name, address, city, state, zip;
};
inline std::vector<ListRecord> sampleRecords(int n) {
    std::vector<ListRecord> r;
    for (int i = 0; i < n; ++i) {
        const std::string zip = i % 10 == 9 ? "00099" : std::to_string(43201 + (i * 7) % 23) + "-" + std::to_string(1000 + i);
        r.push_back({"Name \"" + std::to_string(i) + "\"", std::to_string(i) + " Main St, Apt " + std::to_string(i % 3),
                     "Columbus", "OH", zip});
    }
    return r;
}

}  // namespace tallymark::testing
