#pragma once
// The setup dialogs of the program, created once and kept until it ends, and the menu
// items that open them.

#include <QPointer>
#include <functional>
#include <memory>

#include "tallymark/startup/extras_dlog.h"
#include "tallymark/startup/mail_type_dlog.h"
#include "tallymark/startup/mlr_info_dlog.h"
#include "tallymark/startup/periodical_dlog.h"
#include "tallymark/startup/pref_dlog.h"
#include "tallymark/startup/sort_wizard.h"
#include "tallymark/startup/tag_fonts_dlg.h"
#include "tallymark/statements/cust_select_dlog.h"
#include "tallymark/statements/form_statement_dlog.h"
#include "tallymark/statements/statement3541_model.h"
#include "tallymark/statements/statement3600_model.h"
#include "tallymark/statements/statement3602_dlog.h"
#include "tallymark/statements/statement3605_model.h"
#include "tallymark/startup/statement_setup.h"

namespace tallymark {

class TMainWindow;

// A dialog's window, made when it is first shown: a statement dialog's form pictures and
// dozens of edits cost more than the rest of start-up, and most runs never show them.
template <class Window>
class FirstShownWindow : public common::platform::ModalDialog {
public:
    // `title` gives the window's title without making the window.
    FirstShownWindow(std::string name, std::function<Window*()> make, std::function<std::string()> title)
        : name_(std::move(name)), make_(std::move(make)), title_(std::move(title)) {}
    ~FirstShownWindow() override { delete window_; }
    std::string dialogName() const override { return name_; }
    std::string title() const override { return title_(); }
    int execModal() override { return window().execModal(); }
    Window& window() {
        if (!window_) window_ = make_();
        return *window_;
    }
    bool made() const { return window_ != nullptr; }

private:
    std::string name_;
    std::function<Window*()> make_;
    std::function<std::string()> title_;
    // Owned here, though parented to the main window for its placement; the main
    // window's end deletes it too.
    QPointer<Window> window_;
};

// A setup dialog's window, made when its model is first shown; from then on the window
// shows the model itself. Start-up builds no widgets (nor loads fonts) for dialogs a
// run never shows.
template <class View, class Model>
class FirstShownView {
public:
    FirstShownView(Model& model, std::function<View*()> make) : make_(std::move(make)) {
        model.view = [this, &model] {
            // The window's constructor replaces this function while it runs.
            Model& m = model;
            window();
            return m.view ? m.view() : common::platform::mrCancel;
        };
    }
    ~FirstShownView() { delete window_; }
    FirstShownView(const FirstShownView&) = delete;
    FirstShownView& operator=(const FirstShownView&) = delete;
    View& window() {
        if (!window_) window_ = make_();
        return *window_;
    }
    bool made() const { return window_ != nullptr; }

private:
    std::function<View*()> make_;
    QPointer<View> window_;
};

class SetupDialogSet {
public:
    SetupDialogSet(State& s, TMainWindow& mainWindow);

    ExtrasModel extras;
    MailTypeModel mailType;
    MailerInfoModel mailer;
    PeriodicalModel periodicals;
    PrefsModel prefs;
    TagFontsModel tagFonts;
    SetupDialogs dialogs;

    FirstShownView<TMailTypeDlog, MailTypeModel> MailTypeDlog;
    FirstShownView<TMlrInfoDlog, MailerInfoModel> MlrInfoDlog;
    FirstShownView<TPeriodicalDlog, PeriodicalModel> PeriodicalDlog;
    FirstShownView<TExtrasDlog, ExtrasModel> ExtrasDlog;
    FirstShownView<TPrefDlog, PrefsModel> PrefDlog;
    FirstShownView<TTagFontsDlg, TagFontsModel> TagFontsDlg;

    // The mailer-setup chooser all statement dialogs share.
    MailerSetupChooser mailerSetups;
    FirstShownWindow<TCustSelectDlog> CustSelectDlog;

    // The statement information dialogs: Standard Mail, First-Class, Periodicals, and
    // Bound Printed Matter with Parcel Select Lightweight.
    Statement3602Model statement3602;
    FirstShownWindow<Tstatement3602dlog> statement3602dlog;
    std::unique_ptr<StatementSetup> statement3602Setup;
    Statement3600Model statement3600;
    FirstShownWindow<FormStatementDlog> statement3600dlog;
    std::unique_ptr<StatementSetup> statement3600Setup;
    Statement3605Model statement3605;
    FirstShownWindow<FormStatementDlog> statement3605dlog;
    std::unique_ptr<StatementSetup> statement3605Setup;
    Statement3541Model statement3541;
    FirstShownWindow<FormStatementDlog> statement3541dlog;
    std::unique_ptr<StatementSetup> statement3541Setup;

    // TMainWindow.SortWizard1Click.
    void SortWizard1Click() { SortWizard(state_, dialogs); }

private:
    State& state_;
};

}  // namespace tallymark
