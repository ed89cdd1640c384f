#pragma once
// Ostrand's prefs.dat: where barcodes go, the tag mailer, the Mailer ID and serials, the
// IMb service choices and the reply-mail choices, with the upgrade of older layouts. The
// lines are kept whole, so the file saves byte for byte as it was loaded; each is read
// through its member, which checks it against the form the dialog that writes it takes.

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <utility>

#include "common/line_list.h"
#include "common/mailer_id.h"
#include "common/settings_choice.h"
#include "common/text.h"
#include "ostrand/tag_mail_type.h"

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

// The serial counter's largest value: the serial edit takes 9 digits.
inline constexpr long long kMaxSerialCounter = 999'999'999;

// The choices, in the order of their codes ("0" first).
enum class BarcodeDestination : uint8_t { IntoList, SeparateFile };
enum class ImbMailClass : uint8_t { FirstClass, Standard, Periodicals, BoundPrintedMatter };
enum class ImbServiceType : uint8_t { Basic, FullService, Nonautomation };
enum class AcsType : uint8_t { None, Manual, Traditional, OneCode, FullService };
enum class Notification : uint8_t { AsrOption1, AsrOption2, CsrOption1, CsrOption2, RsrOption2, TrsrOption2 };
enum class SerialOption : uint8_t { PerPiece, PerMailing, FromList };
enum class ReplyType : uint8_t { BusinessReply, QualifiedBusinessReply, PermitReply, CourtesyReply, MeteredReply };

class PrefsFile : public common::LineList {
public:
    using LineList::LineList;
    PrefsFile() = default;
    PrefsFile(LineList l) : LineList(std::move(l)) {}

    static constexpr const char* kFile = "prefs.dat";
    // Other runs advance the serial counter: the file is saved only through savePrefs, under
    // the data folder's hold with the counter on disk.
    void save(const std::string&) const = delete;

    BarcodeDestination destination() const { return digit<BarcodeDestination>(prefs_line::kSaveMode, 2); }
    void setDestination(BarcodeDestination v) { set(prefs_line::kSaveMode, common::digitCode(v)); }
    // Name of the separate file: "0" Barcode.txt, "1" ask.
    bool askFileName() const { return digit<int>(prefs_line::kFileName, 2) == 1; }
    void setAskFileName(bool on) { set(prefs_line::kFileName, on ? "1" : "0"); }
    ImbMailClass mailClass() const { return digit<ImbMailClass>(prefs_line::kMailClass, 4); }
    void setMailClass(ImbMailClass v) { set(prefs_line::kMailClass, common::digitCode(v)); }
    ImbServiceType imbService() const { return digit<ImbServiceType>(prefs_line::kImbService, 3); }
    void setImbService(ImbServiceType v) { set(prefs_line::kImbService, common::digitCode(v)); }
    AcsType acsType() const { return digit<AcsType>(prefs_line::kAcsType, 5); }
    void setAcsType(AcsType v) { set(prefs_line::kAcsType, common::digitCode(v)); }
    Notification notification() const {
        static constexpr const char* kCodes[] = {"0", "1", "2", "3", "4", "5"};
        return common::settingChoice<Notification>(*this, kFile, prefs_line::kNotification, kCodes);
    }
    void setNotification(Notification v) {
        set(prefs_line::kNotification, std::to_string(static_cast<int>(v)));
    }
    SerialOption serialOption() const { return digit<SerialOption>(prefs_line::kSerialOption, 3); }
    void setSerialOption(SerialOption v) { set(prefs_line::kSerialOption, common::digitCode(v)); }
    ReplyType replyType() const { return digit<ReplyType>(prefs_line::kReplyType, 5); }
    void setReplyType(ReplyType v) { set(prefs_line::kReplyType, common::digitCode(v)); }
    bool imbTracing() const { return flag(prefs_line::kImbTracing); }
    void setImbTracing(bool on) { set(prefs_line::kImbTracing, common::flagText(on)); }
    bool oels() const { return flag(prefs_line::kOels); }
    void setOels(bool on) { set(prefs_line::kOels, common::flagText(on)); }
    bool replyTracing() const { return flag(prefs_line::kReplyTracing); }
    void setReplyTracing(bool on) { set(prefs_line::kReplyTracing, common::flagText(on)); }
    bool secureDestruction() const { return flag(prefs_line::kSecureDestruction); }
    void setSecureDestruction(bool on) { set(prefs_line::kSecureDestruction, common::flagText(on)); }
    bool midBasedReply() const { return flag(prefs_line::kMidBasedReply); }
    void setMidBasedReply(bool on) { set(prefs_line::kMidBasedReply, common::flagText(on)); }

    // The tag mail type; start-up has checked it is a radio code of the Mail Type dialog.
    MailChoice tagMailType() const {
        const std::string text = get(prefs_line::kTagMailType);
        const bool digits = text.size() <= 3 && common::digitsOnly(text);
        const MailChoice choice = MailChoice::fromStored(digits ? std::stoi(text) : 0);
        if (!choice.isRadio())
            throw common::SettingsDamaged::form(kFile, prefs_line::kTagMailType,
                                                "a mail type code of the Mail Type screen (1 to 8, 101 to 113, 201 to "
                                                "209, 301 to 309, 401, 402 or 501 to 505)");
        return choice;
    }
    void setTagMailType(MailChoice v) { set(prefs_line::kTagMailType, std::to_string(v.stored())); }
    // The tag mailer's company and city and state, as typed.
    std::string tagCompany() const { return get(prefs_line::kTagCompany); }
    void setTagCompany(const std::string& v) { set(prefs_line::kTagCompany, v); }
    std::string tagCityState() const { return get(prefs_line::kTagCityState); }
    void setTagCityState(const std::string& v) { set(prefs_line::kTagCityState, v); }
    // 6 or 9 digits, or empty before the user has given one.
    std::string mailerId() const { return common::settingMailerId(*this, kFile, prefs_line::kMailerId); }
    void setMailerId(const std::string& v) { set(prefs_line::kMailerId, v); }
    // The next serial number, from 1.
    long long serialCounter() const {
        return common::settingDigits(*this, kFile, prefs_line::kSerialCounter, 1, kMaxSerialCounter);
    }
    void setSerialCounter(long long v) { set(prefs_line::kSerialCounter, std::to_string(v)); }
    // The same as typed (leading zeros kept), for the setup screen.
    std::string serialCounterText() const {
        serialCounter();
        return get(prefs_line::kSerialCounter);
    }
    void setSerialCounterText(const std::string& typed) { set(prefs_line::kSerialCounter, typed); }
    std::string lastList() const { return get(prefs_line::kLastList); }
    void setLastList(const std::string& v) { set(prefs_line::kLastList, v); }

    // Throws common::SettingsDamaged for the first line that does not hold a value of its
    // form. Lines 1, 4, 5 and 16 are read by nothing; line 20 is emptied by the upgrade.
    void checkValues() const {
        destination();
        askFileName();
        tagMailType();
        mailerId();
        serialCounter();
        mailClass();
        imbService();
        acsType();
        imbTracing();
        oels();
        replyType();
        replyTracing();
        serialOption();
        notification();
        secureDestruction();
        midBasedReply();
    }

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
        setNotification(Notification::AsrOption1);
        return true;
    }
    // The serial options 1 and 2 swapped places once; the marker says the swap is due.
    bool swapOldSerialOptions() {
        if (get(prefs_line::kMigrationMarker).empty()) return false;
        set(prefs_line::kMigrationMarker, "");
        // Before the choices are checked: a line that holds neither is left for that check.
        const std::string option = get(prefs_line::kSerialOption);
        if (option == common::digitCode(SerialOption::FromList))
            setSerialOption(SerialOption::PerMailing);
        else if (option == common::digitCode(SerialOption::PerMailing))
            setSerialOption(SerialOption::FromList);
        return true;
    }

private:
    template <class E>
    E digit(std::size_t line, std::size_t n) const {
        return common::settingDigit<E>(*this, kFile, line, n);
    }
    bool flag(std::size_t line) const { return common::settingFlag(*this, kFile, line); }
};

}  // namespace ostrand
