#pragma once
// The rules of the Intelligent Barcode Setup dialog, without widgets: the choices, which
// controls are enabled, the rules that keep the choices consistent, and the checks and
// saving of Next.

#include <array>
#include <string>

#include "ostrand/state.h"

namespace ostrand {

// A group of radio buttons: the checked index and which buttons are enabled.
template <std::size_t N>
struct RadioGroup {
    int index = 0;
    std::array<bool, N> enabled{};
    bool boxEnabled = true;
    RadioGroup() { enabled.fill(true); }
    // Setting an index outside the group changes nothing.
    void set(int i) {
        if (i >= 0 && i < static_cast<int>(N)) index = i;
    }
};

// Group indexes as OstrandPrefsSettings stores them.
enum ImbClass { icFirstClass = 0, icStandard = 1, icPeriodicals = 2, icBoundPrinted = 3 };
enum ImbService { isBasic = 0, isFull = 1, isNonauto = 2 };
enum ImbAcs { iaNone = 0, iaManual = 1, iaTraditional = 2, iaOneCode = 3, iaFullService = 4 };
enum ImbNotification { inAsr1 = 0, inAsr2 = 1, inCsr1 = 2, inCsr2 = 3, inRsr2 = 4, inTrsr2 = 5 };
enum ImbSerialOption { soUniqueAddress = 0, soUniqueMailing = 1, soSerialsInFile = 2 };

class ImbSetupModel {
public:
    explicit ImbSetupModel(State& s) : s_(s) {}

    // Set by the caller before each showing; FormShow loads the controls only at 1.
    int Tag = 0;

    // The controls.
    std::string MailerID, serialNo;
    RadioGroup<4> mailClass;
    RadioGroup<3> service;
    RadioGroup<2> SaveMode;
    RadioGroup<2> FileName;
    RadioGroup<5> acsType;
    RadioGroup<6> notification;
    RadioGroup<3> serialType;
    bool oels = false, IMBTracing = false, SecureDestruction = false;
    bool SecureDestructionEnabled = true;
    bool serialNoEnabled = true;
    std::string serialLabel = "First serial number for this mailing:";

    // FormShow: loads the controls (Tag 1) from the settings or the hand-off, then
    // applies the rules.
    void FormShow();

    // The consistency rules, run by the change handlers.
    void classsetup();
    void serviceSetUp();
    void serialSetUp();
    void saveModeSetUp();

    // The user's changes, each followed by the rules its handler runs.
    void chooseClass(int i);
    void chooseService(int i);
    void chooseAcs(int i);
    void chooseNotification(int i);
    void chooseSerialOption(int i);
    void chooseSaveMode(int i);
    void chooseFileName(int i);
    void setOels(bool on);
    void setTracing(bool on);
    void setSecureDestruction(bool on);

    // nextBtnClick: true when the checks passed and the settings were saved (modal
    // result 1); false after a warning (the dialog stays open).
    bool next();
    void help();

private:
    // Secure destruction is possible: not nonautomation, no OELs, ACS traditional or
    // higher and a notification of CSR option 1 or 2.
    bool secureDestructionPossible() const;
    State& s_;
};

}  // namespace ostrand
