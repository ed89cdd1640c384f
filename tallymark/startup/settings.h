#pragma once
// Tallymark's settings lists and the files behind them.

#include <cstdint>
#include <string>

#include "common/line_list.h"
#include "common/settings_number.h"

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

// The numbers of the settings files, each read through the checked conversion with the
// range it can take; an empty line reads as 0. Throw common::SettingsDamaged.
inline double stackPieces(const common::LineList& mt) {  // mailtype.dat line 7
    return common::settingDecimal(mt, "mailtype.dat", 7, 0, 1'000'000);
}
inline long long trayColumns(const common::LineList& mt) {  // mailtype.dat line 6
    return common::settingInt(mt, "mailtype.dat", 6, 0, 99);
}
// Weights in millionths of an ounce or pound, so that capacities come out exact.
inline constexpr long long kMillion = 1'000'000;
inline long long pieceMicroOunces(const common::LineList& mt) {  // mailtype.dat line 5 (70 pounds at most)
    return common::settingMillionths(mt, "mailtype.dat", 5, 0, 1120 * kMillion);
}
inline long long sackMicroPounds(const common::LineList& mt) {  // mailtype.dat line 9
    return common::settingMillionths(mt, "mailtype.dat", 9, 0, 70 * kMillion);
}
inline long long mailerZip(const common::LineList& mailer) {  // mailer.dat line 3
    return common::settingInt(mailer, "mailer.dat", 3, 0, 99999);
}
// fonts.dat line 8, the next free tray serial; empty counts as 1.
inline constexpr long long kMaxTraySerial = 999'999'999'999;
inline long long nextTraySerial(const common::LineList& fonts) {
    return common::settingInt(fonts, "fonts.dat", 8, 0, kMaxTraySerial, 1);
}
// The serial `offset` places after `first`. Past kMaxTraySerial counting starts again at 1,
// so the serial a sort saves is always one the next start reads back.
inline long long traySerialAfter(long long first, long long offset) {
    const long long v = first + offset;
    return v > kMaxTraySerial ? (v - 1) % kMaxTraySerial + 1 : v;
}

// statement.dat lines 40 and 41: the special incentive and the fee the mailer claims, in
// dollars to the cent (halves away from zero). Empty, zero or negative counts as none (0),
// which neither page prints or applies; beyond the range the file is damaged.
inline constexpr long long kMaxStatementAmountMicros = 9'999'999'990'000;  // $9,999,999.99
inline double statementAmount(const common::LineList& info, std::size_t line) {
    const long long micros =
        common::settingMillionths(info, "statement.dat", line, -kMaxStatementAmountMicros, kMaxStatementAmountMicros);
    if (micros <= 0) return 0;
    return static_cast<double>((micros + 5'000) / 10'000) / 100.0;
}
inline double statementIncentive(const common::LineList& info) { return statementAmount(info, 40); }
inline double statementFee(const common::LineList& info) { return statementAmount(info, 41); }

inline void Settings::clear() {
    for (auto* l : {&MailTypeSettings, &MailerSettings, &PeriodicalSettings, &ExtrasSettings, &PrefsSettings,
                    &TagFontSettings, &StatementInfo, &LocalZoneChart})
        l->clear();
}

}  // namespace tallymark
