#pragma once
// Tallymark's settings lists and the files behind them.

#include <cstdint>
#include <optional>
#include <string>

#include "common/line_list.h"
#include "common/settings_choice.h"
#include "common/tag_font_sizes.h"
#include "common/tag_layout.h"
#include "common/settings_number.h"
#include "common/text.h"
#include "tallymark/settings/choices.h"
#include "tallymark/settings/line_forms.h"
#include "tallymark/settings/statement_file.h"

namespace tallymark {

// Each settings file is a line list (kept whole, so it is saved byte for byte as it was
// loaded) read through members named for what its lines mean. Choices read as their enums
// (choices.h) and flags as bools; numbers and the other lines of a set form are read by
// the rules of line_forms.h, which their dialogs apply too. Start-up checks every one of
// them once (checkLines), so a line that holds none of its values stops the program with
// the file and the line named (common::SettingsDamaged) rather than picking another
// choice or reading another number. Lines of free text (names, addresses, the path of the
// last list) are kept as typed.

// The checked numbers, each in the form its dialog writes.
inline double stackPieces(const common::LineList& mt) {  // mailtype.dat line 7
    return kStackPieces.line(mt, "mailtype.dat", 7);
}
inline long long trayColumns(const common::LineList& mt) {  // mailtype.dat line 6
    return kTrayColumns.line(mt, "mailtype.dat", 6);
}
// mailtype.dat line 5; empty reads as 0 (whether it may be empty is MailTypeFile's check).
inline long long pieceMicroOunces(const common::LineList& mt) {
    return mt.get(5).empty() ? 0 : kPieceWeight.line(mt, "mailtype.dat", 5);
}
inline long long sackMicroPounds(const common::LineList& mt) {  // mailtype.dat line 9
    return kSackPounds.line(mt, "mailtype.dat", 9);
}
// mailer.dat line 3, 0 while no post office is given.
inline long long mailerZip(const common::LineList& mailer) {
    const std::string& zip = mailer.get(3);
    if (zip.empty()) return 0;
    if (!zipCodeText(zip)) throw common::SettingsDamaged::form("mailer.dat", 3, "a ZIP code of 5 digits, or nothing");
    return std::stoll(zip);
}
// fonts.dat line 8, the next free tray serial; empty counts as 1. Tag Fonts takes up to 8
// digits; older versions stored larger serials, which still read.
inline constexpr long long kMaxTraySerial = 99'999'999;
inline constexpr long long kMaxStoredTraySerial = 999'999'999'999;
inline long long nextTraySerial(const common::LineList& fonts) {
    return common::settingInt(fonts, "fonts.dat", 8, 0, kMaxStoredTraySerial, 1);
}
// The serial `offset` places after `first`. Past kMaxTraySerial counting starts again at 1,
// as the printed serials do, so the serial a sort saves fits the Tag Fonts field.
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

    static constexpr const char* kFile = "mailtype.dat";

    MailClass mailClass() const { return common::settingDigit<MailClass>(*this, kFile, 1, 5); }
    PriceCategory priceCategory() const { return common::settingDigit<PriceCategory>(*this, kFile, 2, 4); }
    bool commercialPrices() const { return priceCategory() == PriceCategory::Commercial; }
    SizeCategory sizeCategory() const { return common::settingDigit<SizeCategory>(*this, kFile, 3, 5); }
    bool postcards() const { return sizeCategory() == SizeCategory::Postcards; }
    // Marketing or other parcels.
    bool parcels() const {
        const SizeCategory size = sizeCategory();
        return size == SizeCategory::MarketingParcels || size == SizeCategory::OtherParcels;
    }
    WeightMode weightMode() const { return common::settingDigit<WeightMode>(*this, kFile, 4, 2); }
    bool weightEntered() const { return weightMode() == WeightMode::Entered; }
    bool minimumWeight() const { return weightMode() == WeightMode::AtMinimum; }
    // The weight of one piece (70 pounds at most); empty reads as 0.
    long long pieceMicroOunces() const { return tallymark::pieceMicroOunces(*this); }
    // The weight must be on line 5: the weight mode says so, or the categories offer no
    // minimum weight (the Mailing Categories dialog then has the weight entered).
    bool pieceWeightNeeded() const {
        return weightEntered() || weightMustBeEntered(mailClass(), sizeCategory(), machinable());
    }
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
        if (get(5).empty()) return false;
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
    TrayType trayType() const { return common::settingDigit<TrayType>(*this, kFile, 8, 2); }
    bool emmTrays() const { return trayType() == TrayType::EMM; }
    bool mmTrays() const { return trayType() == TrayType::MM; }
    // The heaviest sack.
    long long sackMicroPounds() const { return tallymark::sackMicroPounds(*this); }
    // The last three lines were added in turn; older versions left them empty, which
    // stands for the value a fresh file has.
    Machinability machinability() const {
        return common::settingDigit<Machinability>(*this, kFile, 10, 2, Machinability::Nonmachinable);
    }
    bool machinable() const { return machinability() == Machinability::Machinable; }
    bool nonmachinable() const { return machinability() == Machinability::Nonmachinable; }
    Barcoding barcoding() const {
        return common::settingDigit<Barcoding>(*this, kFile, 11, 3, Barcoding::Nonbarcoded);
    }
    bool barcoded() const { return barcoding() == Barcoding::Barcoded; }
    bool notBarcoded() const { return barcoding() == Barcoding::Nonbarcoded; }
    bool coSacked() const { return barcoding() == Barcoding::CoSacked; }
    BarcodeType barcodeType() const {
        return common::settingDigit<BarcodeType>(*this, kFile, 12, 2, BarcodeType::Basic);
    }
    bool fullService() const { return barcodeType() == BarcodeType::FullService; }

    // Throws common::SettingsDamaged for the first line that holds none of its values.
    void checkLines() const {
        mailClass();
        priceCategory();
        sizeCategory();
        weightMode();
        trayType();
        machinability();
        barcoding();
        barcodeType();
        checkPieceWeight();
        trayColumns();
        stackPieces();
        sackMicroPounds();
    }

    void setMailClass(MailClass v) { set(1, common::digitCode(v)); }
    void setPriceCategory(PriceCategory v) { set(2, common::digitCode(v)); }
    void setSizeCategory(SizeCategory v) { set(3, common::digitCode(v)); }
    void setWeightMode(WeightMode v) { set(4, common::digitCode(v)); }
    void setPieceWeightText(const std::string& v) { set(5, v); }
    void setTrayColumnsText(const std::string& v) { set(6, v); }
    void setStackPiecesText(const std::string& v) { set(7, v); }
    void setTrayType(TrayType v) { set(8, common::digitCode(v)); }
    void setSackMaximumText(const std::string& v) { set(9, v); }
    void setMachinability(Machinability v) { set(10, common::digitCode(v)); }
    void setBarcoding(Barcoding v) { set(11, common::digitCode(v)); }
    void setBarcodeType(BarcodeType v) { set(12, common::digitCode(v)); }

private:
    void checkPieceWeight() const {
        const std::string& text = get(5);
        const auto w = kPieceWeight.read(text);
        const std::string what = "the weight of one piece in ounces, ";
        if (pieceWeightNeeded()) {
            if (!w || *w <= 0) throw common::SettingsDamaged::form(kFile, 5, what + "a number above 0 and at most 1120");
        } else if (!text.empty() && !w) {
            throw common::SettingsDamaged::form(kFile, 5, what + numberForm(0, 1120) + ", or nothing");
        }
    }
};

// mailer.dat: the mailer and the entry post office.
class MailerFile : public common::LineList {
public:
    using LineList::LineList;
    MailerFile() = default;
    MailerFile(LineList l) : LineList(std::move(l)) {}

    static constexpr const char* kFile = "mailer.dat";

    // Every line may be empty until the Mailer Information screen is filled in; only the
    // ZIP code is needed there, and the Mailer ID where barcodes need it.
    std::string city() const { return get(1); }
    std::string postOfficeState() const { return get(2); }
    // The entry post office's ZIP code as typed, and as a checked number.
    std::string zip() const { return get(3); }
    long long zipNumber() const { return mailerZip(*this); }
    Entry entry() const { return common::settingDigit<Entry>(*this, kFile, 4, 3); }
    void setEntry(Entry e) { set(4, common::digitCode(e)); }
    std::string company() const { return get(5); }
    std::string jobId() const { return get(6); }
    // Up to 9 digits; whether it is the 6 or 9 a barcode needs is checked where it is used.
    std::string mailerId() const { return get(7); }

    void checkLines() const {
        if (!stateText(postOfficeState()))
            throw common::SettingsDamaged::form(kFile, 2, "a state abbreviation of at most 2 characters, or nothing");
        zipNumber();
        entry();
        if (!mailerIdText(mailerId()))
            throw common::SettingsDamaged::form(kFile, 7, "a Mailer ID of up to 9 digits, or nothing");
    }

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

    static constexpr const char* kFile = "per.dat";

    // Frequency class "0": published at least weekly, "1" less often.
    bool weekly() const { return common::settingDigit<int>(*this, kFile, 1, 2) == 0; }
    // The advertising percentage as typed, and as a number.
    std::string advertisingText() const { return get(2); }
    double advertisingPercent() const { return kAdvertisingPercent.line(*this, kFile, 2); }
    // In-county prices "t" / "f"; in memory also "n" once the user declined them for a run.
    bool inCountyPrices() const { return inCounty() == 1; }
    bool inCountyDeclined() const { return inCounty() == 0; }
    void setInCountyPrices(bool on) { set(4, common::flagText(on)); }
    void declineInCountyForRun() { set(4, "n"); }
    // What marks an in-county address in the list's county column.
    std::string inCountyText() const { return get(5); }
    // "0": all recipients are subscribers or requesters, "1" not.
    bool allSubscribers() const { return common::settingDigit<int>(*this, kFile, 6, 2) == 0; }
    Frequency frequency() const { return common::settingChoice<Frequency>(*this, kFile, 7, kFrequencyTexts); }
    std::string otherFrequency() const { return get(8); }
    // The frequency as the statement prints it: for the two "other" choices their own text.
    std::string printedFrequency() const {
        const Frequency f = frequency();
        return isOtherFrequency(f) ? otherFrequency() : common::choiceCode(f, kFrequencyTexts);
    }
    // Minimum pieces per flat sack: "0" 24, "1" 72.
    int flatSackMinimum() const { return common::settingDigit<int>(*this, kFile, 12, 2) == 0 ? 24 : 72; }

    // Lines 3 and 9-11 are emptied by the migration and read by nothing.
    void checkLines() const {
        weekly();
        advertisingPercent();
        common::settingFlag(*this, kFile, 4);  // "n" is never saved
        allSubscribers();
        frequency();
        flatSackMinimum();
    }

    void setWeekly(bool weekly) { set(1, weekly ? "0" : "1"); }
    void setAdvertisingText(const std::string& v) { set(2, v); }
    void setInCountyText(const std::string& v) { set(5, v); }
    void setAllSubscribers(bool all) { set(6, all ? "0" : "1"); }
    void setFrequency(Frequency v) { set(7, common::choiceCode(v, kFrequencyTexts)); }
    void setOtherFrequency(const std::string& v) { set(8, v); }
    void setFlatSackMinimum72(bool on) { set(12, on ? "1" : "0"); }

private:
    // 0 "f", 1 "t", 2 "n" (memory only).
    int inCounty() const {
        static constexpr const char* kCodes[] = {"f", "t", "n"};
        return common::settingChoice<int>(*this, kFile, 4, kCodes);
    }
};

// extras.dat: the extra services of a parcel mailing.
class ExtrasFile : public common::LineList {
public:
    using LineList::LineList;
    ExtrasFile() = default;
    ExtrasFile(LineList l) : LineList(std::move(l)) {}

    static constexpr const char* kFile = "extras.dat";
    static constexpr std::size_t kServices = 10;
    // Service i (0-9, in the dialog's order) was chosen.
    bool service(std::size_t i) const { return common::settingFlag(*this, kFile, 1 + i); }
    void checkLines() const {
        for (std::size_t i = 0; i < kServices; ++i) service(i);
        insuredAmount();
        registeredAmount();
    }
    // The values as typed, and in dollars by the form the services chosen give them
    // (nothing when empty).
    std::string insuredValue() const { return get(11); }
    std::string registeredValue() const { return get(12); }
    std::optional<double> insuredAmount() const { return amount(11, insuredValueForm(service(1), service(2))); }
    std::optional<double> registeredAmount() const { return amount(12, registeredValueForm(service(5))); }

    void setService(std::size_t i, bool on) { set(1 + i, on ? "t" : "f"); }
    void setInsuredValue(const std::string& v) { set(11, v); }
    void setRegisteredValue(const std::string& v) { set(12, v); }

private:
    std::optional<double> amount(std::size_t line, std::optional<DecimalForm> form) const {
        if (form) return form->line(*this, kFile, line);
        return kUnusedValue.lineOrNothing(*this, kFile, line);
    }
};

// prefs.dat: the preferences.
class PrefsFile : public common::LineList {
public:
    using LineList::LineList;
    PrefsFile() = default;
    PrefsFile(LineList l) : LineList(std::move(l)) {}

    static constexpr const char* kFile = "prefs.dat";

    // Print the rejected ZIP codes with the instructions ("0" yes, "1" no).
    bool printRejects() const { return yes(1); }
    SortOutput output() const { return common::settingDigit<SortOutput>(*this, kFile, 2, 3); }
    // Name of the separate file: "0" the default name, "1" ask each time.
    bool askForName() const { return !yes(3); }
    // The separate file is comma-delimited ("0") or tab-delimited ("1").
    bool commaDelimited() const { return yes(4); }
    // Reject addresses without ZIP+4 in barcoded mailings ("0" yes, "1" no).
    bool rejectWithoutZip4() const { return yes(5); }
    // Whether the after-sort batch prints the report.
    bool printChoice(BatchReportKind k) const { return common::settingFlag(*this, kFile, printLine(k)); }
    void setPrintChoice(BatchReportKind k, bool on) { set(printLine(k), common::flagText(on)); }
    // The last mailing list opened.
    std::string lastList() const { return get(10); }
    void setLastList(const std::string& path) { set(10, path); }
    bool checkVersionAtStart() const { return common::settingFlag(*this, kFile, 11); }
    void setCheckVersionAtStart(bool on) { set(11, common::flagText(on)); }
    bool localThreeDigit() const { return common::settingFlag(*this, kFile, 12); }
    bool fssFacilitySacks() const { return common::settingFlag(*this, kFile, 13); }

    // Line 10, the last list's path, is free text.
    void checkLines() const {
        printRejects();
        output();
        askForName();
        commaDelimited();
        rejectWithoutZip4();
        for (BatchReportKind k : kBatchReportKinds) printChoice(k);
        checkVersionAtStart();
        localThreeDigit();
        fssFacilitySacks();
    }

    void setPrintRejects(bool on) { setYes(1, on); }
    void setOutput(SortOutput v) { set(2, common::digitCode(v)); }
    void setAskForName(bool on) { setYes(3, !on); }
    void setCommaDelimited(bool on) { setYes(4, on); }
    void setRejectWithoutZip4(bool on) { setYes(5, on); }
    void setLocalThreeDigit(bool on) { set(12, common::flagText(on)); }
    void setFssFacilitySacks(bool on) { set(13, common::flagText(on)); }

private:
    // The choices of lines 1-5 are "0" for the first and "1" for the second.
    bool yes(std::size_t line) const { return common::settingDigit<int>(*this, kFile, line, 2) == 0; }
    void setYes(std::size_t line, bool on) { set(line, on ? "0" : "1"); }
    static std::size_t printLine(BatchReportKind k) { return 6 + static_cast<std::size_t>(k); }
};

// fonts.dat: the tag fonts and the tray serials.
class TagFontFile : public common::TagFontLines {
public:
    using TagFontLines::TagFontLines;
    // Other runs advance the tray serial: the file is saved only through common::CounterHold
    // (traySerialFile), which keeps the serial on disk.
    static constexpr std::size_t kTraySerialLine = 8;
    void save(const std::string&) const = delete;

    TagStyle tagStyle() const { return common::settingDigit<TagStyle>(*this, "fonts.dat", 7, 3); }
    bool traditionalTags() const { return tagStyle() == TagStyle::Traditional; }
    bool intelligentMailTags() const { return tagStyle() == TagStyle::IntelligentMail; }
    // The next free tray serial; empty counts as 1.
    long long nextTraySerial() const { return tallymark::nextTraySerial(*this); }
    std::string nextTraySerialText() const { return get(8); }
    void setNextTraySerial(long long v) { set(8, std::to_string(v)); }
    bool drawBox() const { return common::settingFlag(*this, "fonts.dat", 9); }
    // Font size i (lines 2-6), in points; a size the tag has no room for is damaged.
    double fontSize(std::size_t i) const {
        const double largest = common::kLargestTagFontSizes[i];
        const auto points = plainDecimalValue(sizeText(i));
        if (!points || !common::tagFontSizeFits(i, *points))
            throw common::SettingsDamaged::form("fonts.dat", 2 + i, numberForm(1, largest));
        return *points;
    }
    // Line 1, the font family, is free text.
    void checkLines() const {
        for (std::size_t i = 0; i < kSizes; ++i) fontSize(i);
        tagStyle();
        nextTraySerial();
        drawBox();
    }

    // What is wrong with the five font sizes, for the tag pages to show; empty when every
    // one reads.
    std::string sizesProblem() const {
        try {
            for (std::size_t i = 0; i < kSizes; ++i) fontSize(i);
        } catch (const common::SettingsDamaged& e) {
            return e.what();
        }
        return "";
    }

    void setTagStyle(TagStyle v) { set(7, common::digitCode(v)); }
    void setNextTraySerialText(const std::string& v) { set(8, v); }
    void setDrawBox(bool on) { set(9, common::flagText(on)); }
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
    // Every line of a set form in the seven files; throws common::SettingsDamaged for the
    // first that holds none of its values.
    void checkLines() const;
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

inline void Settings::checkLines() const {
    MailTypeSettings.checkLines();
    MailerSettings.checkLines();
    PeriodicalSettings.checkLines();
    ExtrasSettings.checkLines();
    PrefsSettings.checkLines();
    TagFontSettings.checkLines();
    StatementInfo.checkLines();
}

inline void Settings::clear() {
    common::LineList* const lists[] = {&MailTypeSettings, &MailerSettings, &PeriodicalSettings, &ExtrasSettings,
                                       &PrefsSettings,    &TagFontSettings, &StatementInfo,      &LocalZoneChart};
    for (common::LineList* l : lists) l->clear();
}

}  // namespace tallymark
