#include "tallymark/startup/setup_dialog_set.h"

#include "tallymark/startup/main_window.h"

namespace tallymark {

SetupDialogSet::SetupDialogSet(State& s, TMainWindow& w)
    : extras(s), mailType(s, &extras), mailer(s), periodicals(s), prefs(s), tagFonts(s), state_(s) {
    MailTypeDlog = new TMailTypeDlog(mailType, &w);
    MlrInfoDlog = new TMlrInfoDlog(mailer, &w);
    PeriodicalDlog = new TPeriodicalDlog(periodicals, &w);
    ExtrasDlog = new TExtrasDlog(extras, &w);
    PrefDlog = new TPrefDlog(prefs, &w);
    TagFontsDlg = new TTagFontsDlg(tagFonts, &w);

    dialogs.MailTypeDlog = &mailType;
    dialogs.MlrInfoDlog = &mailer;
    dialogs.PeriodicalDlog = &periodicals;
    dialogs.ExtrasDlog = &extras;
    dialogs.PrefDlog = &prefs;
    dialogs.sortDriver = [&w] { w.SortOneFileClick(); };

    w.setCommand("SortWizard1", [this] { SortWizard1Click(); });
    w.setCommand("MailType1", [this] { MailTypeCaller(state_, dialogs, 0); });
    w.setCommand("MailerInformation", [this] { MailerInfoCaller(state_, dialogs, 0); });
    w.setCommand("Periodicals1", [this] { periodicalsCaller(state_, dialogs, 0); });
    w.setCommand("ExtraParcelServices", [this] { extrasCaller(state_, dialogs, 0); });
    w.setCommand("Preferences", [this] { PrefsCaller(state_, dialogs, 0); });
    w.setCommand("SetTagFonts1", [this] {
        tagFonts.Tag = 1;
        state_.ui().showModal(tagFonts);
    });
    // Statement Information is connected once the statement dialogs exist; until then
    // the item says it is not available.
}

SetupDialogSet::~SetupDialogSet() {
    // The views belong to the main window, which may outlive this set.
    for (QWidget* v : std::initializer_list<QWidget*>{MailTypeDlog, MlrInfoDlog, PeriodicalDlog, ExtrasDlog, PrefDlog,
                                                      TagFontsDlg})
        delete v;
}

}  // namespace tallymark
