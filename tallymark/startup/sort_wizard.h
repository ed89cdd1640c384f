#pragma once
// The Sort Wizard and the callers that open the mailing-setup dialogs, from the wizard
// or from the Settings menu.

#include <functional>

#include "tallymark/startup/setup_dialog.h"

namespace tallymark {

// The long-lived setup dialogs, and what other parts of the program supply.
struct SetupDialogs {
    SetupDialog* MailTypeDlog = nullptr;
    SetupDialog* MlrInfoDlog = nullptr;
    SetupDialog* PeriodicalDlog = nullptr;
    SetupDialog* ExtrasDlog = nullptr;
    SetupDialog* PrefDlog = nullptr;
    // The Postage Statement Information dialog of a mail class (0-4); null while the
    // statement dialogs are not there, and the wizard then skips their step.
    std::function<SetupDialog*(int mailClass)> statementDialog;
    // The wizard's last step.
    std::function<void()> sortDriver;
};

// Each shows its dialog (Tag 2 from the wizard, 1 from the menu) and gives 1 to go on,
// -1 to go back, 0 to stop.
int MailTypeCaller(State& s, SetupDialogs& d, int fromWizard);
int MailerInfoCaller(State& s, SetupDialogs& d, int fromWizard);
int periodicalsCaller(State& s, SetupDialogs& d, int fromWizard);
int extrasCaller(State& s, SetupDialogs& d, int fromWizard);
int StatementInformationCaller(State& s, SetupDialogs& d, int fromWizard);
int PrefsCaller(State& s, SetupDialogs& d, int fromWizard);

// The Postage Statement Information dialog of the stored mail class; null for a class
// without one.
SetupDialog* statementDialogOf(const State& s, const SetupDialogs& d);

// Whether the Settings menu may open Extra Services for the stored categories.
bool extrasAvailableFromMenu(const State& s);
extern const char* const kExtrasNotAvailable;

// TMainWindow.SortWizard1Click: the steps in order, forward on Next, back on Back, out
// on Cancel; then, with two or more command-line arguments, the end of the program.
void SortWizard(State& s, SetupDialogs& d);

}  // namespace tallymark
