#pragma once
// A State for the reports: scripted seam, fixed date, recording printer at 300 dpi on an
// 8 x 10.5 inch printable page, settings folder in a temporary directory.

#include <QTemporaryDir>
#include <string>
#include <vector>

#include "tallymark/settings/tests/choice_defaults.h"
#include "common/platform/printer.h"
#include "common/platform/scripted_ui.h"
#include "common/text.h"
#include "tallymark/state.h"

namespace tallymark::testing {

struct ReportsFixture {
    QTemporaryDir tmp;
    common::platform::ScriptedUi ui;
    common::platform::FixedClock clock{QDateTime(QDate(2016, 6, 30), QTime(9, 0))};
    NullShell shell;
    common::ProgressDisplay progress;
    common::platform::RecordingPrinter printer;
    State state;

    ReportsFixture() {
        state.services.ui = &ui;
        state.services.clock = &clock;
        state.services.shell = &shell;
        state.services.progress = &progress;
        state.services.printer = &printer;
        printer.selectResolution({300, 300});
        printer.log.clear();
        state.folders.SettingsFolder = tmp.path().toStdString() + "/";
        state.settings.PrefsSettings.padTo(14);
        giveChoiceDefaults(state.settings);
    }

    void loadBundledTables() {
        state.sortingTables.load(std::string(TM_SOURCE_DIR) + "/resources/firsttables/");
        state.settings.LocalZoneChart.load(std::string(TM_SOURCE_DIR) + "/resources/firsttables/zonechrt.dat");
    }

    // A unit that draws this page at 300 dpi, in 12 pt type (25 dots a character on the
    // recording canvas), with an empty log.
    void drawAt300In12pt(common::PrintUnit& u) {
        u.dotsPerPointX = u.dotsPerPointY = 300.0f / 72.0f;
        u.printThisPage = true;
        common::platform::FontStyle font;
        font.pointSize = 12;
        printer.setFont(font);
        printer.log.clear();
    }

    // The lines of the log that start with prefix.
    std::vector<std::string> logged(const std::string& prefix) const {
        std::vector<std::string> out;
        for (const auto& l : printer.log)
            if (l.rfind(prefix, 0) == 0) out.push_back(l);
        return out;
    }

    // The drawn texts in order, without their positions.
    std::vector<std::string> texts() const {
        std::vector<std::string> out;
        for (const auto& l : logged("text ")) out.push_back(l.substr(l.find(' ', 5) + 1));
        return out;
    }
    // Each drawn text with its ends in dots at the size it was drawn (the recording
    // canvas's characters are half its size wide), the log starting at 12 pt.
    struct Inked {
        std::string text;
        double left, right, size;
    };
    std::vector<Inked> inked() const {
        std::vector<Inked> out;
        double size = 12;
        for (const auto& l : printer.log) {
            // Numbers as the log writes them, whatever the locale.
            if (l.rfind("font ", 0) == 0) {
                const std::string rest = l.substr(l.find(' ', 5) + 1);
                size = common::parseDecimal(rest.substr(0, rest.find(' '))).value();
            }
            if (l.rfind("text ", 0) != 0) continue;
            const double x = common::parseDecimal(l.substr(5, l.find(',') - 5)).value();
            const std::string t = l.substr(l.find(' ', 5) + 1);
            out.push_back({t, x, x + 0.5 * size * 300 / 72 * static_cast<double>(t.size()), size});
        }
        return out;
    }

    // Where the text was first drawn ("x,y" in dots), or "missing".
    std::string at(const std::string& text) const {
        for (const auto& l : logged("text "))
            if (l.substr(l.find(' ', 5) + 1) == text) return l.substr(5, l.find(' ', 5) - 5);
        return "missing";
    }
};

}  // namespace tallymark::testing
