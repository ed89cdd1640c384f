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
#include "tallymark/statements/cust_select_dlog.h"
#include "tallymark/statements/statement3541_dlog.h"
#include "tallymark/statements/statement3600_dlog.h"
#include "tallymark/statements/statement3602_dlog.h"
#include "tallymark/statements/statement3605_dlog.h"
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

    // The mailer-setup chooser all statement dialogs share.
    MailerSetupChooser mailerSetups;
    TCustSelectDlog* CustSelectDlog = nullptr;

    // The statement information dialogs: Standard Mail, First-Class, Periodicals, and
    // Bound Printed Matter with Parcel Select Lightweight.
    Statement3602Model statement3602;
    Tstatement3602dlog* statement3602dlog = nullptr;
    std::unique_ptr<StatementSetup> statement3602Setup;
    Statement3600Model statement3600;
    Tstatement3600dlog* statement3600dlog = nullptr;
    std::unique_ptr<StatementSetup> statement3600Setup;
    Statement3605Model statement3605;
    Tstatement3605dlog* statement3605dlog = nullptr;
    std::unique_ptr<StatementSetup> statement3605Setup;
    Statement3541Model statement3541;
    Tstatement3541dlog* statement3541dlog = nullptr;
    std::unique_ptr<StatementSetup> statement3541Setup;

    // TMainWindow.SortWizard1Click.
    void SortWizard1Click() { SortWizard(state_, dialogs); }

private:
    State& state_;
};

}  // namespace tallymark
