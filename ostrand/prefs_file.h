#pragma once
// Ostrand's prefs.dat: where barcodes go, the tag mailer, the Mailer ID and serials, the
// IMb service choices and the reply-mail choices, with the upgrade of older layouts. The
// lines are kept whole, so the file saves byte for byte as it was loaded.

#include <cstddef>
#include <iterator>
#include <string>
#include <utility>

#include "common/line_list.h"

namespace ostrand {

// The line map.
namespace prefs_line {
constexpr std::size_t kMigrated = 1;       // "1" after an upgrade from under 19 lines
constexpr std::size_t kSaveMode = 2;       // "0" into the list, "1" a separate file
constexpr std::size_t kFileName = 3;       // "0" Barcode.txt, "1" ask
constexpr std::size_t kTagMailType = 6;
constexpr std::size_t kTagCompany = 7;
constexpr std::size_t kTagCityState = 8;
constexpr std::size_t kMailerId = 9;
constexpr std::size_t kSerialCounter = 10;
constexpr std::size_t kMailClass = 11;
constexpr std::size_t kImbService = 12;
constexpr std::size_t kAcsType = 13;
constexpr std::size_t kImbTracing = 14;
constexpr std::size_t kOels = 15;
constexpr std::size_t kReplyType = 17;
constexpr std::size_t kReplyTracing = 18;
constexpr std::size_t kSerialOption = 19;  // "0" per piece, "1" per mailing, "2" from the list
constexpr std::size_t kMigrationMarker = 20;
constexpr std::size_t kLastList = 21;
constexpr std::size_t kNotification = 22;
constexpr std::size_t kSecureDestruction = 23;
constexpr std::size_t kMidBasedReply = 24;
constexpr std::size_t kLineCount = 25;
}  // namespace prefs_line

class PrefsFile : public common::LineList {
public:
    using LineList::LineList;
    PrefsFile() = default;
    PrefsFile(LineList l) : LineList(std::move(l)) {}

    // "0" into the mailing list, "1" a separate file.
    std::string saveMode() const { return get(prefs_line::kSaveMode); }
    void setSaveMode(const std::string& v) { set(prefs_line::kSaveMode, v); }
    // Name of the separate file: "0" Barcode.txt, "1" ask.
    std::string fileNameChoice() const { return get(prefs_line::kFileName); }
    void setFileNameChoice(const std::string& v) { set(prefs_line::kFileName, v); }
    std::string tagMailType() const { return get(prefs_line::kTagMailType); }
    void setTagMailType(const std::string& v) { set(prefs_line::kTagMailType, v); }
    std::string tagCompany() const { return get(prefs_line::kTagCompany); }
    void setTagCompany(const std::string& v) { set(prefs_line::kTagCompany, v); }
    std::string tagCityState() const { return get(prefs_line::kTagCityState); }
    void setTagCityState(const std::string& v) { set(prefs_line::kTagCityState, v); }
    std::string mailerId() const { return get(prefs_line::kMailerId); }
    void setMailerId(const std::string& v) { set(prefs_line::kMailerId, v); }
    // The next serial number as typed.
    std::string serialCounter() const { return get(prefs_line::kSerialCounter); }
    void setSerialCounter(const std::string& v) { set(prefs_line::kSerialCounter, v); }
    std::string lastList() const { return get(prefs_line::kLastList); }
    void setLastList(const std::string& v) { set(prefs_line::kLastList, v); }

    // The upgrade of older layouts, in three steps; each says whether it changed a line, so
    // the caller saves after each one that did.
    // A layout of fewer than 25 lines (loadedLineCount as read) gets the newer lines with
    // fresh values; one of under 19 lines kept its choices one line higher.
    bool upgradeLayout(std::size_t loadedLineCount) {
        if (loadedLineCount >= prefs_line::kLineCount) return false;
        padTo(22);
        static const char* const fresh[] = {"000000000", "1", "1", "0", "0", "f", "f", "0", "0", "f", "2", "1"};
        for (std::size_t i = 0; i < std::size(fresh); ++i) set(prefs_line::kMailerId + i, fresh[i]);
        if (loadedLineCount < 19) {
            // Each line read before it is overwritten; line 7 keeps its value.
            set(prefs_line::kTagCityState, get(prefs_line::kTagMailType));
            for (std::size_t line = prefs_line::kTagMailType; line > prefs_line::kMigrated; --line) set(line, get(line - 1));
            set(prefs_line::kMigrated, "1");
        }
        if (count() < 23) append("0");
        if (count() < 24) append("f");
        if (count() < 25) append("f");
        return true;
    }
    // The notification option was once a yes/no line.
    bool resetYesNoNotification() {
        if (get(prefs_line::kNotification) != "t" && get(prefs_line::kNotification) != "f") return false;
        set(prefs_line::kNotification, "0");
        return true;
    }
    // The serial options 1 and 2 swapped places once; the marker says the swap is due.
    bool swapOldSerialOptions() {
        if (get(prefs_line::kMigrationMarker).empty()) return false;
        set(prefs_line::kMigrationMarker, "");
        if (get(prefs_line::kSerialOption) == "2")
            set(prefs_line::kSerialOption, "1");
        else if (get(prefs_line::kSerialOption) == "1")
            set(prefs_line::kSerialOption, "2");
        return true;
    }
};

}  // namespace ostrand
