// Steps through the Sort Wizard and opens each setup dialog from the wizard or the Settings menu.
#include "tallymark/startup/sort_wizard.h"

#include "common/text.h"
#include "tallymark/startup/shared_tables.h"
#include "tallymark/startup/startup.h"

namespace tallymark {

using namespace common::platform;

// This text is shown when the Settings menu asks for Extra Services and extrasAvailableFromMenu
// says no. The "\r\r" pairs separate its paragraphs.
const char* const kExtrasNotAvailable =
    "USPS Extra Services options vary depending on what type of parcel service is selected.\r\r"
    "Before filling out this screen, you must first select a parcel option (other than Periodical Class "
    "parcels) on the Mail Categories settings screen.\r\r"
    "USPS Extra Services are not available for Periodical Class parcels.";

namespace {

int showSetup(State& s, SetupDialog& dialog, int fromWizard) {
    // Any fromWizard other than 1 counts as the menu and gives Tag 1.
    dialog.Tag = fromWizard == 1 ? 2 : 1;
    return s.ui().showModal(dialog);
}

// Back gives −1. Ok gives 1. Any other result, such as Cancel or closing the window, gives 0,
// which ends the wizard.
int callerResult(int modalResult) {
    if (modalResult == mrOk) return 1;
    if (modalResult == mrBack) return -1;
    return 0;
}

// A dialog that is not set gives 0, so the wizard stops at that step.
int call(State& s, SetupDialog* dialog, int fromWizard) {
    return dialog ? callerResult(showSetup(s, *dialog, fromWizard)) : 0;
}

}  // namespace

int MailTypeCaller(State& s, SetupDialogs& d, int fromWizard) {
    // Only Ok is mapped here, so Back on the first step gives 0 and ends the wizard instead of
    // stepping back to 0.
    return d.MailTypeDlog && showSetup(s, *d.MailTypeDlog, fromWizard) == mrOk ? 1 : 0;
}

int MailerInfoCaller(State& s, SetupDialogs& d, int fromWizard) { return call(s, d.MlrInfoDlog, fromWizard); }
int periodicalsCaller(State& s, SetupDialogs& d, int fromWizard) { return call(s, d.PeriodicalDlog, fromWizard); }
int PrefsCaller(State& s, SetupDialogs& d, int fromWizard) { return call(s, d.PrefDlog, fromWizard); }

bool extrasAvailableFromMenu(const State& s) {
    using C = MailClass;
    using Z = SizeCategory;
    const MailClass cls = s.settings.MailTypeSettings.mailClass();
    const SizeCategory size = s.settings.MailTypeSettings.sizeCategory();
    // From the menu, extras are available for Standard parcels of either kind, for First Class or
    // Bound Printed Matter "other" parcels, and for Lightweight of any size.
    return (cls == C::Standard && (size == Z::MarketingParcels || size == Z::OtherParcels)) ||
           ((cls == C::FirstClass || cls == C::BoundPrintedMatter) && size == Z::OtherParcels) || cls == C::Lightweight;
}

int extrasCaller(State& s, SetupDialogs& d, int fromWizard) {
    // From the wizard the dialog's result steers the steps. From the menu the result is thrown
    // away and 0 is always returned.
    if (fromWizard == 1) return call(s, d.ExtrasDlog, 1);
    if (extrasAvailableFromMenu(s)) {
        call(s, d.ExtrasDlog, 0);
    } else {
        showWarning(s.ui(), kExtrasNotAvailable);
    }
    return 0;
}

SetupDialog* statementDialogOf(const State& s, const SetupDialogs& d) {
    if (!d.statementDialog) return nullptr;
    // The mail class value is passed as the 0–4 index the statementDialog function takes.
    return d.statementDialog(static_cast<int>(s.settings.MailTypeSettings.mailClass()));
}

int StatementInformationCaller(State& s, SetupDialogs& d, int fromWizard) {
    return call(s, statementDialogOf(s, d), fromWizard);
}

void SortWizard(State& s, SetupDialogs& d) {
    int step = 1, result = 0;
    while (step < 7) {
        const auto& mt = s.settings.MailTypeSettings;
        switch (step) {
            case 1: result = MailTypeCaller(s, d, 1); break;
            case 2: result = MailerInfoCaller(s, d, 1); break;
            case 3:
                // A category with neither dialog leaves result as it was. So the wizard goes on in
                // its last direction: forward after Next, back after Back.
                if (mt.mailClass() == MailClass::Periodicals) {
                    result = periodicalsCaller(s, d, 1);
                } else if (mt.sizeCategory() == SizeCategory::MarketingParcels ||
                           mt.sizeCategory() == SizeCategory::OtherParcels) {
                    result = extrasCaller(s, d, 1);
                }
                break;
            case 4:
                // Until a statement dialog exists for the class the step passes on in
                // the direction the wizard was going.
                if (statementDialogOf(s, d)) result = StatementInformationCaller(s, d, 1);
                break;
            case 5:
                // IDATA mode has no Preferences step, so result carries through as in step 3.
                if (s.startMode() != StartMode::IData) result = PrefsCaller(s, d, 1);
                break;
            case 6:
                // Setting result to 1 moves the step to 7, which ends the loop after the sort.
                if (d.sortDriver) d.sortDriver();
                result = 1;
                break;
        }
        if (result == -1) {
            --step;
        } else if (result == 1) {
            ++step;
        } else {
            step = 7;
        }
    }
    // Two or more arguments mean a command-line run, which ends once the wizard is done.
    if (s.arguments.size() > 1) EndApplication(s);
}

}  // namespace tallymark
