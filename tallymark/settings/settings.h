#pragma once
// Tallymark's settings lists and the files behind them.

#include <cstdint>
#include <string>

#include "common/line_list.h"
#include "common/tag_font_sizes.h"
#include "common/tag_layout.h"
#include "common/settings_number.h"
#include "common/text.h"
#include "tallymark/settings/statement_file.h"

namespace tallymark {

// Each settings file is a line list (kept whole, so it is saved byte for byte as it was
// loaded) read through members named for what its lines mean. Flags read as the readers
// always compared them: a line holding neither value is neither (e.g. tray type "" is
// neither MM nor EMM). Numbers go through the checked conversion and throw
// common::SettingsDamaged.

// Weights in millionths of an ounce or pound, so that capacities come out exact.
inline constexpr long long kMillion = 1'000'000;

// The checked numbers, each with the range it can take; an empty line reads as 0.
inline double stackPieces(const common::LineList& mt) {  // mailtype.dat line 7
    return common::settingDecimal(mt, "mailtype.dat", 7, 0, 1'000'000);
}
inline long long trayColumns(const common::LineList& mt) {  // mailtype.dat line 6
    return common::settingInt(mt, "mailtype.dat", 6, 0, 99);
}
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

// mailtype.dat: what kind of mail the mailing is.
class MailTypeFile : public common::LineList {
public:
    using LineList::LineList;
    MailTypeFile() = default;
    MailTypeFile(LineList l) : LineList(std::move(l)) {}

    // "0" Standard, "1" First-Class, "2" Periodicals, "3" Bound Printed Matter, "4" Lightweight.
    std::string mailClass() const { return get(1); }
    // "0" commercial, "1" nonprofit, "2" classroom, "3" science of agriculture.
    std::string priceCategory() const { return get(2); }
    bool commercialPrices() const { return get(2) == "0"; }
    // "0" letters, "1" postcards, "2" flats, "3" marketing parcels, "4" other parcels.
    std::string sizeCategory() const { return get(3); }
    // Weight mode: "1" the weight of one piece was entered, "0" every piece at the minimum.
    std::string weightMode() const { return get(4); }
    bool weightEntered() const { return get(4) == "1"; }
    bool minimumWeight() const { return get(4) == "0"; }
    // The weight of one piece (70 pounds at most); empty reads as 0.
    long long pieceMicroOunces() const { return tallymark::pieceMicroOunces(*this); }
    // The same, 0 when damaged: the sort refuses to start on a damaged weight, so what
    // prints after a sort never meets one.
    long long pieceMicroOuncesOr0() const {
        try {
            return pieceMicroOunces();
        } catch (const common::SettingsDamaged&) {
            return 0;
        }
    }
    double pieceOuncesOr0() const { return static_cast<double>(pieceMicroOuncesOr0()) / kMillion; }
    // A weight is on the line and reads.
    bool pieceWeightGiven() const {
        if (common::trim(get(5)).empty()) return false;
        try {
            pieceMicroOunces();
            return true;
        } catch (const common::SettingsDamaged&) {
            return false;
        }
    }
    // The weight as the user typed it, for messages that quote it.
    std::string pieceWeightText() const { return get(5); }
    // Columns (stacks) of a flat tray; the Or0 form as the weight's.
    long long trayColumns() const { return tallymark::trayColumns(*this); }
    long long trayColumnsOr0() const {
        try {
            return trayColumns();
        } catch (const common::SettingsDamaged&) {
            return 0;
        }
    }
    // Pieces in a 5-inch stack.
    double stackPieces() const { return tallymark::stackPieces(*this); }
    std::string stackPiecesText() const { return get(7); }
    std::string trayColumnsText() const { return get(6); }
    std::string sackMaximumText() const { return get(9); }
    // Tray type "0" MM, "1" EMM.
    std::string trayType() const { return get(8); }
    bool emmTrays() const { return get(8) == "1"; }
    bool mmTrays() const { return get(8) == "0"; }
    // The heaviest sack.
    long long sackMicroPounds() const { return tallymark::sackMicroPounds(*this); }
    // "0" machinable, "1" nonmachinable.
    std::string machinability() const { return get(10); }
    bool machinable() const { return get(10) == "0"; }
    bool nonmachinable() const { return get(10) == "1"; }
    // "0" barcoded, "1" not barcoded, "2" barcoded and nonbarcoded co-sacked.
    std::string barcoding() const { return get(11); }
    bool barcoded() const { return get(11) == "0"; }
    bool notBarcoded() const { return get(11) == "1"; }
    bool coSacked() const { return get(11) == "2"; }
    // Barcode type "0" basic, "1" full-service.
    std::string barcodeType() const { return get(12); }
    bool fullService() const { return get(12) == "1"; }

    // The Mailing Categories screen writes the lines as its controls show them.
    void setMailClass(const std::string& v) { set(1, v); }
    void setPriceCategory(const std::string& v) { set(2, v); }
    void setSizeCategory(const std::string& v) { set(3, v); }
    void setWeightMode(const std::string& v) { set(4, v); }
    void setPieceWeightText(const std::string& v) { set(5, v); }
    void setTrayColumnsText(const std::string& v) { set(6, v); }
    void setStackPiecesText(const std::string& v) { set(7, v); }
    void setTrayType(const std::string& v) { set(8, v); }
    void setSackMaximumText(const std::string& v) { set(9, v); }
    void setMachinability(const std::string& v) { set(10, v); }
    void setBarcoding(const std::string& v) { set(11, v); }
    void setBarcodeType(const std::string& v) { set(12, v); }
};

// mailer.dat: the mailer and the entry post office.
class MailerFile : public common::LineList {
public:
    using LineList::LineList;
    MailerFile() = default;
    MailerFile(LineList l) : LineList(std::move(l)) {}

    std::string city() const { return get(1); }
    std::string postOfficeState() const { return get(2); }
    // The entry post office's ZIP code as typed, and as a checked number.
    std::string zip() const { return get(3); }
    long long zipNumber() const { return mailerZip(*this); }
    // Entry facility "0" local post office, "1" SCF, "2" NDC.
    std::string entry() const { return get(4); }
    void setEntry(const std::string& e) { set(4, e); }
    std::string company() const { return get(5); }
    std::string jobId() const { return get(6); }
    std::string mailerId() const { return get(7); }

    void setCity(const std::string& v) { set(1, v); }
    void setPostOfficeState(const std::string& v) { set(2, v); }
    void setZip(const std::string& v) { set(3, v); }
    void setCompany(const std::string& v) { set(5, v); }
    void setJobId(const std::string& v) { set(6, v); }
    void setMailerId(const std::string& v) { set(7, v); }
};

// per.dat: the Periodicals settings.
class PeriodicalFile : public common::LineList {
public:
    using LineList::LineList;
    PeriodicalFile() = default;
    PeriodicalFile(LineList l) : LineList(std::move(l)) {}

    // Frequency class "0": published at least weekly, "1" less often.
    std::string frequencyClass() const { return get(1); }
    bool weekly() const { return get(1) == "0"; }
    // The advertising percentage as typed, and as a number (0 when it holds none).
    std::string advertisingText() const { return get(2); }
    double advertisingPercent() const { return common::decimalOr0(get(2)); }
    // In-county prices "t" / "f"; in memory also "n" once the user declined them for a run.
    std::string inCounty() const { return get(4); }
    void setInCounty(const std::string& v) { set(4, v); }
    bool inCountyPrices() const { return get(4) == "t"; }
    bool inCountyDeclined() const { return get(4) == "f"; }
    // What marks an in-county address in the list's county column.
    std::string inCountyText() const { return get(5); }
    // "0": all recipients are subscribers or requesters, "1" not.
    std::string subscribers() const { return get(6); }
    bool allSubscribers() const { return get(6) == "0"; }
    std::string frequency() const { return get(7); }
    std::string otherFrequency() const { return get(8); }
    // Minimum pieces per flat sack: "0" 24, anything else 72.
    std::string sackMinimum() const { return get(12); }
    int flatSackMinimum() const { return get(12) == "0" ? 24 : 72; }

    void setFrequencyClass(const std::string& v) { set(1, v); }
    void setAdvertisingText(const std::string& v) { set(2, v); }
    void setInCountyText(const std::string& v) { set(5, v); }
    void setSubscribers(const std::string& v) { set(6, v); }
    void setFrequency(const std::string& v) { set(7, v); }
    void setOtherFrequency(const std::string& v) { set(8, v); }
    void setSackMinimum(const std::string& v) { set(12, v); }
};

// extras.dat: the extra services of a parcel mailing.
class ExtrasFile : public common::LineList {
public:
    using LineList::LineList;
    ExtrasFile() = default;
    ExtrasFile(LineList l) : LineList(std::move(l)) {}

    static constexpr std::size_t kServices = 10;
    // Service i (0-9, in the dialog's order) was chosen.
    bool service(std::size_t i) const { return get(1 + i) == "t"; }
    std::string serviceText(std::size_t i) const { return get(1 + i); }
    std::string insuredValue() const { return get(11); }
    std::string registeredValue() const { return get(12); }

    void setService(std::size_t i, bool on) { set(1 + i, on ? "t" : "f"); }
    void setInsuredValue(const std::string& v) { set(11, v); }
    void setRegisteredValue(const std::string& v) { set(12, v); }
};

// prefs.dat: the preferences.
class PrefsFile : public common::LineList {
public:
    using LineList::LineList;
    PrefsFile() = default;
    PrefsFile(LineList l) : LineList(std::move(l)) {}

    // Print the rejected ZIP codes with the instructions ("0" yes, "1" no).
    std::string rejectListing() const { return get(1); }
    bool printRejects() const { return get(1) == "0"; }
    // What the sort saves: "0" the list in presort order, "1" a sort-information file, "2" nothing.
    std::string output() const { return get(2); }
    // Name of the separate file: "1" ask each time.
    std::string askName() const { return get(3); }
    bool askForName() const { return get(3) == "1"; }
    // The separate file is comma-delimited ("0"), else tab-delimited.
    std::string fileFormat() const { return get(4); }
    bool commaDelimited() const { return get(4) == "0"; }
    // Reject addresses without ZIP+4 in barcoded mailings: "0" yes, "1" (only) no.
    std::string zip4Only() const { return get(5); }
    bool rejectWithoutZip4() const { return get(5) != "1"; }
    // After-sort print choices i (0-3): statement, instructions, qualification report, tags.
    static constexpr std::size_t kPrintChoices = 4;
    bool printChoice(std::size_t i) const { return get(6 + i) == "t"; }
    std::string printChoiceText(std::size_t i) const { return get(6 + i); }
    void setPrintChoice(std::size_t i, bool on) { set(6 + i, on ? "t" : "f"); }
    // The last mailing list opened.
    std::string lastList() const { return get(10); }
    void setLastList(const std::string& path) { set(10, path); }
    bool checkVersionAtStart() const { return get(11) == "t"; }
    void setCheckVersionAtStart(bool on) { set(11, on ? "t" : "f"); }
    std::string localThreeDigitText() const { return get(12); }
    bool localThreeDigit() const { return get(12) == "t"; }
    std::string fssFacilitySacksText() const { return get(13); }
    bool fssFacilitySacks() const { return get(13) == "t"; }

    void setRejectListing(const std::string& v) { set(1, v); }
    void setOutput(const std::string& v) { set(2, v); }
    void setAskName(const std::string& v) { set(3, v); }
    void setFileFormat(const std::string& v) { set(4, v); }
    void setZip4Only(const std::string& v) { set(5, v); }
    void setLocalThreeDigit(bool on) { set(12, on ? "t" : "f"); }
    void setFssFacilitySacks(bool on) { set(13, on ? "t" : "f"); }
};

// fonts.dat: the tag fonts and the tray serials.
class TagFontFile : public common::TagFontLines {
public:
    using TagFontLines::TagFontLines;

    // Tag style "0" one-inch sack tags, "1" traditional, "2" Intelligent Mail tags.
    std::string tagStyle() const { return get(7); }
    bool traditionalTags() const { return get(7) == "1"; }
    bool intelligentMailTags() const { return get(7) == "2"; }
    // The next free tray serial; empty counts as 1.
    long long nextTraySerial() const { return tallymark::nextTraySerial(*this); }
    std::string nextTraySerialText() const { return get(8); }
    void setNextTraySerial(long long v) { set(8, std::to_string(v)); }
    std::string drawBoxText() const { return get(9); }
    bool drawBox() const { return get(9) == "t"; }

    // What is wrong with the five font sizes (lines 2-6), for the tag pages to show; empty
    // when every one reads.
    std::string sizesProblem() const {
        try {
            for (std::size_t line = 2; line <= 6; ++line)
                common::settingDecimal(*this, "fonts.dat", line, 1, common::kLargestTagFontSizes[line - 2], 12);
        } catch (const common::SettingsDamaged& e) {
            return e.what();
        }
        return "";
    }

    void setTagStyle(const std::string& v) { set(7, v); }
    void setNextTraySerialText(const std::string& v) { set(8, v); }
    void setDrawBox(bool on) { set(9, on ? "t" : "f"); }
};

// zonechrt.dat: the zones from the entry office's 3-digit ZIP area to every other.
class ZoneChartFile : public common::LineList {
public:
    using LineList::LineList;
    ZoneChartFile() = default;
    ZoneChartFile(LineList l) : LineList(std::move(l)) {}

    // The first three characters of the mailer's ZIP code the chart was built for.
    std::string mailerPrefix() const { return get(0); }
    void setMailerPrefix(const std::string& v) { set(0, v); }
    // The zone of a 3-digit prefix (1-999) as the master file has it; empty for none.
    std::string zoneText(std::size_t prefix) const { return get(prefix); }
    void setZone(std::size_t prefix, const std::string& z) { set(prefix, z); }
    // The master zone file's edition the chart was built from; empty before the first build.
    std::string editionStamp() const { return get(kEditionLine); }
    void setEditionStamp(const std::string& v) { set(kEditionLine, v); }
    // Built from this edition for this mailer's ZIP code.
    bool builtFor(const std::string& edition, const std::string& zip) const {
        return edition == editionStamp() && zip.substr(0, 3) == mailerPrefix();
    }

private:
    static constexpr std::size_t kEditionLine = 1000;
};

struct Settings {
    MailTypeFile MailTypeSettings;      // mailtype.dat, 13 lines
    MailerFile MailerSettings;          // mailer.dat, 8 lines
    PeriodicalFile PeriodicalSettings;  // per.dat, 13 lines
    ExtrasFile ExtrasSettings;          // extras.dat, 13 lines
    PrefsFile PrefsSettings;            // prefs.dat, 14 lines
    TagFontFile TagFontSettings;        // fonts.dat, 10 lines
    StatementFile StatementInfo;        // statement.dat, 58 lines
    ZoneChartFile LocalZoneChart;       // zonechrt.dat, 1001 lines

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
    common::LineList* const lists[] = {&MailTypeSettings, &MailerSettings, &PeriodicalSettings, &ExtrasSettings,
                                       &PrefsSettings,    &TagFontSettings, &StatementInfo,      &LocalZoneChart};
    for (common::LineList* l : lists) l->clear();
}

}  // namespace tallymark
