// Creates every setup and statement dialog with its model once and links them for menus and wizard.
#include "tallymark/startup/setup_dialog_set.h"

#include "common/platform/ui.h"
#include "tallymark/startup/main_window.h"

namespace tallymark {

namespace {
// The title comes from the model's constant, so FirstShownWindow can report it without making the
// window.
std::string statementTitle() { return StatementDialogModel::kWindowTitle; }
}  // namespace

// Members are built in the header's declaration order, so extras exists before mailType takes its
// address; each window lambda only captures this and the main window and runs at first showing, by
// which time every member, state_ included, is built.
SetupDialogSet::SetupDialogSet(State& s, TMainWindow& w)
    : extras(s), mailType(s, &extras), mailer(s), periodicals(s), prefs(s), tagFonts(s),
      MailTypeDlog(mailType, [this, &w] { return new TMailTypeDlog(mailType, &w); }),
      MlrInfoDlog(mailer, [this, &w] { return new TMlrInfoDlog(mailer, &w); }),
      PeriodicalDlog(periodicals, [this, &w] { return new TPeriodicalDlog(periodicals, &w); }),
      ExtrasDlog(extras, [this, &w] { return new TExtrasDlog(extras, &w); }),
      PrefDlog(prefs, [this, &w] { return new TPrefDlog(prefs, &w); }),
      TagFontsDlg(tagFonts, [this, &w] { return new TTagFontsDlg(tagFonts, &w); }), mailerSetups(s),
      CustSelectDlog("TCustSelectDlog", [this, &w] { return new TCustSelectDlog(mailerSetups, &w); },
                     [this] { return mailerSetups.title(); }), statement3602(s),
      statement3602dlog("Tstatement3602dlog", [this, &w] { return new Tstatement3602dlog(statement3602, &w); }, statementTitle), statement3600(s),
      statement3600dlog(kStatement3600Dialog.name, [this, &w] { return new FormStatementDlog(statement3600, kStatement3600Dialog, &w); }, statementTitle), statement3605(s),
      statement3605dlog(kStatement3605Dialog.name, [this, &w] { return new FormStatementDlog(statement3605, kStatement3605Dialog, &w); }, statementTitle), statement3541(s),
      statement3541dlog(kStatement3541Dialog.name, [this, &w] { return new FormStatementDlog(statement3541, kStatement3541Dialog, &w); }, statementTitle), state_(s) {
    // The chooser gets its window before any statement model can use it.
    mailerSetups.setWindow(&CustSelectDlog);
    // All four statement models share one chooser, so a mailer setup chosen in one is the
    // chooser's state for the others.
    statement3602.chooser = statement3600.chooser = statement3605.chooser = statement3541.chooser = &mailerSetups;
    // Made in the body because each takes the address of its window member, which exists only once
    // initialisation is done.
    statement3602Setup = std::make_unique<StatementSetup>(s, "Tstatement3602dlog", statement3602, &statement3602dlog);
    statement3600Setup = std::make_unique<StatementSetup>(s, "Tstatement3600dlog", statement3600, &statement3600dlog);
    statement3605Setup = std::make_unique<StatementSetup>(s, "Tstatement3605dlog", statement3605, &statement3605dlog);
    statement3541Setup = std::make_unique<StatementSetup>(s, "Tstatement3541dlog", statement3541, &statement3541dlog);

    dialogs.MailTypeDlog = &mailType;
    dialogs.MlrInfoDlog = &mailer;
    dialogs.PeriodicalDlog = &periodicals;
    dialogs.ExtrasDlog = &extras;
    dialogs.PrefDlog = &prefs;
    // The lambda holds the main window by reference, so it must outlive this set's dialogs.
    dialogs.sortDriver = [&w] { w.SortOneFileClick(); };
    // Mail class 0 gives the 3602 dialog, 1 gives 3600, 2 gives 3541, and both 3 and 4 give 3605;
    // any other value, such as 5, gives nullptr.
    dialogs.statementDialog = [this](int mailClass) -> SetupDialog* {
        switch (mailClass) {
        case 0: return statement3602Setup.get();
        case 1: return statement3600Setup.get();
        case 2: return statement3541Setup.get();
        case 3:
        case 4: return statement3605Setup.get();
        default: return nullptr;
        }
    };

    w.setCommand("SortWizard1", [this] { SortWizard1Click(); });
    w.setCommand("MailType1", [this] { MailTypeCaller(state_, dialogs, 0); });
    w.setCommand("MailerInformation", [this] { MailerInfoCaller(state_, dialogs, 0); });
    w.setCommand("Periodicals1", [this] { periodicalsCaller(state_, dialogs, 0); });
    w.setCommand("ExtraParcelServices", [this] { extrasCaller(state_, dialogs, 0); });
    w.setCommand("Preferences", [this] { PrefsCaller(state_, dialogs, 0); });
    w.setCommand("SetTagFonts1", [this] {
        // Tag 1 makes FormShow load the controls afresh with the OK button; showing the model runs
        // its view, which makes the window at first use.
        tagFonts.Tag = 1;
        state_.ui().showModal(tagFonts);
    });
    w.setCommand("StatementInfo1", [this] {
        // Only some classes have their statement dialog yet; the others say so.
        if (!statementDialogOf(state_, dialogs)) {
            // With no statement dialog for the current class, the user is told and the caller is
            // not run.
            common::platform::showInformation(
                state_.ui(), "\"Statement Information\" for this mail class is not available yet in this version of Tallymark.");
            return;
        }
        StatementInformationCaller(state_, dialogs, 0);
    });
}

}  // namespace tallymark
