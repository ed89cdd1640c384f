// Keeps the barcode setup choices consistent, enables controls, and checks and saves on Next.
#include "ostrand/imb/imb_setup_model.h"

#include "common/help_page.h"
#include "common/mailer_id.h"
#include "common/text.h"
#include "ostrand/imb/tracking_code.h"
#include "ostrand/settings.h"

namespace ostrand {

using common::platform::showWarning;

namespace {

// An empty string is not all digits, so next never treats an empty serial as a zero one.
bool allDigits(const std::string& t) { return !t.empty() && t.find_first_not_of("0123456789") == std::string::npos; }

}  // namespace

bool ImbSetupModel::secureDestructionPossible() const {
    const int n = notification.index;
    // Example: Full Service (1), no OELs, One-Code ACS (3) and CSR option 2 (3) give true;
    // Nonautomation, or ASR option 1 (0), gives false.
    return service.index != isNonauto && !oels && acsType.index >= iaTraditional && (n == inCsr1 || n == inCsr2);
}

void ImbSetupModel::FormShow() {
    if (Tag == 1) {
        // Reset so that a later FormShow without a new Tag only reapplies the rules and keeps the
        // user's current choices.
        Tag = 0;
        // The serial another run left, not the one this run loaded at its start.
        common::showCurrentCounter(serialCounterFile(s_.folders), s_.OstrandPrefsSettings);
        const PrefsFile& p = s_.OstrandPrefsSettings;
        // The stored choices first; a hand-off overrides those it carries as numbers.
        MailerID = p.mailerId();
        // The casts turn the stored enums into indexes; set ignores any value outside its group.
        mailClass.set(static_cast<int>(p.mailClass()));
        service.set(static_cast<int>(p.imbService()));
        SaveMode.set(static_cast<int>(p.destination()));
        FileName.set(p.askFileName() ? 1 : 0);
        oels = p.oels();
        if (s_.handoffMode) {
            namespace hf = handoff_field;
            // In a hand-off the Mailer ID is replaced by the field's text, even when that text is
            // empty.
            MailerID = s_.HandoffFields.get(hf::kMailerId);
            const std::string code = s_.HandoffFields.get(hf::kMailTypeCode);
            // The first letter of the mail type code picks the class; an empty or unknown code
            // keeps the stored class.
            switch (code.empty() ? ' ' : code.front()) {
                case 'F': mailClass.set(icFirstClass); break;
                case 'S': mailClass.set(icStandard); break;
                case 'P': mailClass.set(icPeriodicals); break;
                case 'B': mailClass.set(icBoundPrinted); break;
                default: break;
            }
            // Each choice is replaced only when handoffNumber gives a value, and set then ignores
            // one outside the group.
            if (auto n = handoffNumber(s_, hf::kBarcodeType)) service.set(*n);
            if (auto n = handoffNumber(s_, hf::kOutputChoice)) SaveMode.set(*n);
            if (auto n = handoffNumber(s_, hf::kFileNameChoice)) FileName.set(*n);
            // Example: a code ending in 'F' turns OELs on with an endorsement column of 4, off
            // with -1, and keeps the stored setting with no column. A code not ending in 'F' turns
            // them off.
            const bool flats = !code.empty() && code.back() == 'F';
            const auto oelColumn = handoffNumber(s_, hf::kEndorsementColumn);
            oels = flats && (oelColumn ? *oelColumn != -1 : p.oels());
        }
        // The serial, ACS, tracing, serial option, notification and secure destruction come from
        // the stored settings even in a hand-off.
        serialNo = p.serialCounterText();
        acsType.set(static_cast<int>(p.acsType()));
        IMBTracing = p.imbTracing();
        serialType.set(static_cast<int>(p.serialOption()));
        notification.set(static_cast<int>(p.notification()));
        SecureDestruction = p.secureDestruction();
    }
    // The rules run on every FormShow, whether or not it loaded anything; serviceSetUp also runs
    // serialSetUp.
    classsetup();
    serviceSetUp();
    saveModeSetUp();
}

void ImbSetupModel::classsetup() {
    // Re-enabled on each run because only the Periodicals case below disables it.
    acsType.enabled[iaNone] = true;
    if (acsType.index == iaNone || acsType.index == iaManual) {
        notification.boxEnabled = false;
    } else {
        // These are re-enabled before the class switch, which may disable TRSR option 2 again. A
        // move from Standard back to First Class thus brings that option back.
        notification.enabled[inAsr2] = notification.enabled[inCsr2] = notification.enabled[inTrsr2] = true;
        notification.boxEnabled = true;
    }
    // This line only enables. The class switch below decides whether secure destruction is taken
    // away, and it clears the check whenever it does.
    if (secureDestructionPossible()) SecureDestructionEnabled = true;
    auto noSecureDestruction = [&] {
        SecureDestruction = false;
        SecureDestructionEnabled = false;
    };
    switch (mailClass.index) {
        case icFirstClass:
            if (!secureDestructionPossible()) noSecureDestruction();
            break;
        case icStandard:
        case icBoundPrinted:
            // A chosen TRSR option 2 (index 5) moves to RSR option 2 (index 4) before its button
            // is disabled, so the group never keeps a disabled choice.
            if (notification.index == inTrsr2) notification.index = inRsr2;
            notification.enabled[inTrsr2] = false;
            noSecureDestruction();
            break;
        case icPeriodicals:
            // Periodicals cannot keep No Address Corrections, so that choice moves to Manual,
            // which leaves the notification box disabled.
            if (acsType.index == iaNone) acsType.index = iaManual;
            acsType.enabled[iaNone] = false;
            notification.boxEnabled = false;
            noSecureDestruction();
            break;
        default: break;
    }
}

void ImbSetupModel::serviceSetUp() {
    // One-Code (3) and Full-Service (4) ACS swap with the service. Full Service moves 3 to 4 and
    // disables 3; any other service moves 4 back to 3 and disables 4.
    if (service.index == isFull) {
        if (acsType.index == iaOneCode) acsType.index = iaFullService;
        acsType.enabled[iaOneCode] = false;
        acsType.enabled[iaFullService] = true;
    } else {
        if (acsType.index == iaFullService) acsType.index = iaOneCode;
        acsType.enabled[iaFullService] = false;
        acsType.enabled[iaOneCode] = true;
    }
    if (service.index == isNonauto) {
        SecureDestruction = false;
        SecureDestructionEnabled = false;
    } else if (mailClass.index == icFirstClass && secureDestructionPossible()) {
        SecureDestructionEnabled = true;
    }
    serialSetUp();
}

void ImbSetupModel::serialSetUp() {
    if (IMBTracing) {
        // Tracing cannot use one serial per mailing, so that choice moves to a unique serial per
        // address.
        if (serialType.index == soUniqueMailing) serialType.index = soUniqueAddress;
        serialType.enabled[soUniqueMailing] = false;
    } else {
        serialType.enabled[soUniqueMailing] = true;
    }
    // With serials in the file, the edit is disabled and the label keeps whatever text it had
    // before.
    if (serialType.index == soSerialsInFile) {
        serialNoEnabled = false;
    } else {
        serialNoEnabled = true;
        serialLabel = serialType.index == soUniqueAddress ? "First serial number for this mailing:"
                                                           : "Serial number for this mailing:";
    }
}

// Index 1 is a separate file of barcodes, the only save mode that uses a file name.
void ImbSetupModel::saveModeSetUp() { FileName.boxEnabled = SaveMode.index == 1; }

void ImbSetupModel::chooseClass(int i) {
    mailClass.set(i);
    classsetup();
}
void ImbSetupModel::chooseService(int i) {
    service.set(i);
    serviceSetUp();
}
void ImbSetupModel::chooseAcs(int i) {
    acsType.set(i);
    classsetup();
}
void ImbSetupModel::chooseNotification(int i) {
    notification.set(i);
    classsetup();
}
void ImbSetupModel::chooseSerialOption(int i) {
    serialType.set(i);
    serialSetUp();
}
void ImbSetupModel::chooseSaveMode(int i) {
    SaveMode.set(i);
    saveModeSetUp();
}
// The file name choice affects no other control, so no rule runs.
void ImbSetupModel::chooseFileName(int i) { FileName.set(i); }
void ImbSetupModel::setOels(bool on) {
    oels = on;
    classsetup();
}
void ImbSetupModel::setTracing(bool on) {
    IMBTracing = on;
    serialSetUp();
}
void ImbSetupModel::setSecureDestruction(bool on) {
    // A change made while the control is disabled is dropped, so secure destruction stays off
    // wherever the rules forbid it.
    if (SecureDestructionEnabled) SecureDestruction = on;
}

bool ImbSetupModel::next() {
    common::platform::Ui& ui = s_.ui();
    // The edit takes typed digits only; a handed-over Mailer ID is held to the same.
    if (!common::isMailerId(MailerID)) {
        showWarning(ui, common::mailerIdWarning("your permit number"));
        return false;
    }
    const int option = serialType.index;
    // Serials in the file are not checked here, since that option does not use the serial edit.
    if (!serialNo.empty() && option != soSerialsInFile) {
        // Example: "000" is rejected when intOr0 reads it as 0. A serial containing a non-digit is
        // not stopped by this check.
        if (common::intOr0(serialNo) == 0 && allDigits(serialNo)) {
            showWarning(ui, "Sorry, the serial number cannot be 0.");
            return false;
        }
        // The limit is by length. With a 9-digit Mailer ID, "999999" passes, while "1000000" and
        // "0000123" fail because each has seven characters.
        if (MailerID.size() == 9 && serialNo.size() > 6) {
            showWarning(ui,
                        "Sorry, if you have a 9-digit mailer ID, the starting serial number may not be larger than "
                        "999,999. If you mail more than 1 million pieces of the same mail class in a 45 day period, "
                        "you must get a new 6-digit mailer ID from USPS.");
            return false;
        }
    }
    // Together with the next check, this allows an empty serial only with serials in the file.
    if (serialNo.empty() && option == soUniqueAddress) {
        showWarning(ui, "You must fill in a starting number for the serial number assigned to each piece of mail.");
        return false;
    }
    if (serialNo.empty() && option == soUniqueMailing) {
        showWarning(ui, "You must fill in a serial number for this mailing.");
        return false;
    }

    PrefsFile& p = s_.OstrandPrefsSettings;
    // The casts rely on each index being in range for its group, which set keeps.
    p.setDestination(static_cast<BarcodeDestination>(SaveMode.index));
    p.setAskFileName(FileName.index == 1);
    p.setMailerId(MailerID);
    // A serial left as shown is the one on disk now, which another run may have advanced
    // since; one the user changed is theirs.
    std::optional<std::string> typed;
    // Example: the stored counter reads "1200" and the edit still shows "1200", so typed stays
    // empty and savePrefs gets no serial; typing "1500" passes "1500".
    if (serialNoEnabled && serialNo != p.serialCounterText()) typed = serialNo;
    p.setMailClass(static_cast<ImbMailClass>(mailClass.index));
    p.setImbService(static_cast<ImbServiceType>(service.index));
    p.setAcsType(static_cast<AcsType>(acsType.index));
    p.setImbTracing(IMBTracing);
    p.setOels(oels);
    p.setSerialOption(static_cast<SerialOption>(serialType.index));
    p.setNotification(static_cast<Notification>(notification.index));
    p.setSecureDestruction(SecureDestruction);
    savePrefs(s_, typed);
    return true;
}

void ImbSetupModel::help() { common::openHelpPage(s_.ui(), s_.folders.HelpFolder + "imbsetup.html"); }

}  // namespace ostrand
