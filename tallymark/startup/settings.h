#pragma once
// Tallymark's settings lists and the files behind them.

#include <string>

#include "common/line_list.h"

namespace tallymark {

struct Settings {
    common::LineList MailTypeSettings;   // mailtype.dat, 13 lines
    common::LineList MailerSettings;     // mailer.dat, 8 lines
    common::LineList PeriodicalSettings; // per.dat, 13 lines
    common::LineList ExtrasSettings;     // extras.dat, 13 lines
    common::LineList PrefsSettings;      // prefs.dat, 14 lines
    common::LineList TagFontSettings;    // fonts.dat, 10 lines
    common::LineList StatementInfo;      // statement.dat, 58 lines
    common::LineList LocalZoneChart;     // zonechrt.dat, 1001 lines

    void clear();
};

// Line counts of the current layouts.
inline constexpr std::size_t kMailTypeLines = 13, kMailerLines = 8, kPeriodicalLines = 13, kExtrasLines = 13,
                             kPrefsLines = 14, kTagFontLines = 10, kStatementLines = 58, kZoneChartLines = 1001;

// The seven settings files in load order, and the zone chart.
inline constexpr const char* kSettingsFiles[] = {"mailtype.dat", "mailer.dat", "per.dat", "extras.dat",
                                                 "prefs.dat",    "fonts.dat",  "statement.dat"};
inline constexpr const char* kZoneChartFile = "zonechrt.dat";
inline constexpr const char* kZoneMasterFile = "zonefile.dat";

struct TrayCapacities {
    int32_t flatTrayMinimum = 0;
    int32_t flatTrayCapacity = 0;
    int32_t letterTrayCapacity = 0;
    int32_t letterTrayFullCount = 0;
    int32_t shortTrayCapacity = 0;
    int32_t shortTrayFullCount = 0;
    int32_t emmTrayCapacity = 0;
    int32_t emmTrayFullCount = 0;
    int32_t packageMaxPieces = 0;

    bool operator==(const TrayCapacities&) const = default;
};

inline void Settings::clear() {
    for (auto* l : {&MailTypeSettings, &MailerSettings, &PeriodicalSettings, &ExtrasSettings, &PrefsSettings,
                    &TagFontSettings, &StatementInfo, &LocalZoneChart})
        l->clear();
}

}  // namespace tallymark
