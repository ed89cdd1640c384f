#pragma once
// The setup dialogs of the program, created once and kept until it ends, and the menu
// items that open them.

#include <memory>

#include "tallymark/startup/extras_dlog.h"
#include "tallymark/startup/mail_type_dlog.h"
#include "tallymark/startup/mlr_info_dlog.h"
#include "tallymark/startup/periodical_dlog.h"
#include "tallymark/startup/pref_dlog.h"
#include "tallymark/startup/sort_wizard.h"
#include "tallymark/startup/tag_fonts_dlg.h"
#include "tallymark/statements/statement3602_dlog.h"
#include "tallymark/statements/statement_setup.h"

namespace tallymark {

class TMainWindow;

class SetupDialogSet {
public:
    SetupDialogSet(State& s, TMainWindow& mainWindow);
    ~SetupDialogSet();

    ExtrasModel extras;
    MailTypeModel mailType;
    MailerInfoModel mailer;
    PeriodicalModel periodicals;
    PrefsModel prefs;
    TagFontsModel tagFonts;
    SetupDialogs dialogs;

    TMailTypeDlog* MailTypeDlog = nullptr;
    TMlrInfoDlog* MlrInfoDlog = nullptr;
    TPeriodicalDlog* PeriodicalDlog = nullptr;
    TExtrasDlog* ExtrasDlog = nullptr;
    TPrefDlog* PrefDlog = nullptr;
    TTagFontsDlg* TagFontsDlg = nullptr;

    // The statement information dialog of Standard Mail; the other classes' are not
    // there yet, and their step and menu item pass on.
    Statement3602Model statement3602;
    Tstatement3602dlog* statement3602dlog = nullptr;
    std::unique_ptr<StatementSetup> statement3602Setup;

    // TMainWindow.SortWizard1Click.
    void SortWizard1Click() { SortWizard(state_, dialogs); }

private:
    State& state_;
};

}  // namespace tallymark
