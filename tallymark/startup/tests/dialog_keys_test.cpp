// Every dialog of the program as a user meets it: it fits a 1366 x 768 screen with its
// whole caption, Escape is Cancel, and Return presses the form's default button.

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "common/platform/cancel_print.h"
#include "common/platform/open_warn_dlog.h"
#include "common/platform/qt_ui.h"
#include "common/tests/dialog_checks.h"
#include "startup_fixture.h"
#include "tallymark/prices/price_dialogs.h"
#include "tallymark/prices/price_pages.h"
#include "tallymark/reports/print_select_dlog.h"
#include "tallymark/statements/cust_select_dlog.h"
#include "tallymark/startup/main_window.h"
#include "tallymark/startup/setup_dialog_set.h"
#include "tallymark/startup/setup_dlog_view.h"
#include "tallymark/startup/startup.h"

using namespace tallymark;
using common::platform::mrCancel;
using common::platform::mrOk;
using common::testing::expectFitsScreen;
using common::testing::pressOnceShown;
using tallymark::testing::StartupFixture;

namespace {

// Runs the start before any window is built, so the main window and the dialog set are made from
// the state it leaves. The set is given *window, and since set is declared after window it is
// destroyed first, while the window still exists.
struct DialogsFixture : StartupFixture {
    DialogsFixture() {
        firstRoutine(state, paths);
        window = std::make_unique<TMainWindow>(state);
        // The set needs both the loaded state and the main window, so it can only be made once
        // both exist.
        set = std::make_unique<SetupDialogSet>(state, *window);
    }
    std::unique_ptr<TMainWindow> window;
    std::unique_ptr<SetupDialogSet> set;
};

}  // namespace

// Each pair ties the model that runs a dialog to the QDialog it shows: the key goes to the view
// while the model's execModal is running.
TEST(DialogKeys, SetupAndStatementDialogsCancelOnEscapeAndFitTheScreen) {
    const common::testing::ProgramName program("Tallymark");
    DialogsFixture f;
    SetupDialogSet& s = *f.set;
    // The six setup dialogs are members of the set, while the four statement setups are held by
    // pointer, hence get().
    const std::pair<SetupDialog*, QDialog*> dialogs[] = {
        {&s.mailType, &s.MailTypeDlog.window()},
        {&s.mailer, &s.MlrInfoDlog.window()},
        {&s.periodicals, &s.PeriodicalDlog.window()},
        {&s.extras, &s.ExtrasDlog.window()},
        {&s.prefs, &s.PrefDlog.window()},
        {&s.tagFonts, &s.TagFontsDlg.window()},
        {s.statement3602Setup.get(), &s.statement3602dlog.window()},
        {s.statement3600Setup.get(), &s.statement3600dlog.window()},
        {s.statement3605Setup.get(), &s.statement3605dlog.window()},
        {s.statement3541Setup.get(), &s.statement3541dlog.window()},
    };
    for (const auto& [model, view] : dialogs) {
        // The name is read before the showing so every failure message can say which dialog it
        // was.
        const std::string name = model->dialogName();
        // Tag 1 is the showing from the Settings menu, as in the next test, where Tag 1 expects OK
        // and Tag 2 expects Next.
        model->Tag = 1;
        // The pointer is copied into m because a lambda cannot capture a structured binding before
        // C++20.
        const auto shown = pressOnceShown(*view, [m = model] { return m->execModal(); });
        EXPECT_EQ(shown.result, mrCancel) << name;
        expectFitsScreen(shown, name);
    }
}

// Return and keypad Enter from where each setup and statement dialog puts the focus press
// OK from the Settings menu and Next in the wizard.
TEST(DialogKeys, ReturnAndEnterPressOkOrNextInEverySetupAndStatementDialog) {
    const common::testing::ProgramName program("Tallymark");
    DialogsFixture f;
    SetupDialogSet& s = *f.set;
    // Setup views name their buttons okBtn and nextBtn, statement views OKBtn and nextBtn, so each
    // row stores the view's own two buttons.
    struct Row {
        SetupDialog* model;
        QDialog* view;
        QAbstractButton *ok, *next;
    };
    // Two small adapters build the same Row from either kind of view; the statement model comes in
    // as a pointer because the set holds it in a unique_ptr.
    auto setup = [](SetupDialog& m, SetupDlogView& v) { return Row{&m, &v, v.okBtn, v.nextBtn}; };
    auto statement = [](SetupDialog* m, StatementDlog& v) { return Row{m, &v, v.OKBtn, v.nextBtn}; };
    const Row rows[] = {
        setup(s.mailType, s.MailTypeDlog.window()),
        setup(s.mailer, s.MlrInfoDlog.window()),
        setup(s.periodicals, s.PeriodicalDlog.window()),
        setup(s.extras, s.ExtrasDlog.window()),
        setup(s.prefs, s.PrefDlog.window()),
        setup(s.tagFonts, s.TagFontsDlg.window()),
        statement(s.statement3602Setup.get(), s.statement3602dlog.window()),
        statement(s.statement3600Setup.get(), s.statement3600dlog.window()),
        statement(s.statement3605Setup.get(), s.statement3605dlog.window()),
        statement(s.statement3541Setup.get(), s.statement3541dlog.window()),
    };
    for (const Row& r : rows) {
        // Tag Fonts opens from the menu only.
        const bool wizardStep = r.model != &s.tagFonts;
        for (const int tag : {1, 2}) {
            // Tag Fonts has no wizard step, so only its Tag 1 showing is tried.
            if (tag == 2 && !wizardStep) continue;
            // Each key gets a showing of its own, so one key's press cannot affect what the next
            // key finds.
            for (const auto& key : common::testing::kDefaultKeys) {
                QAbstractButton* pressed = common::testing::buttonPressedBy(
                    *r.view,
                    [&r, tag] {
                        // Tag is set inside the lambda, just before execModal, so each showing
                        // opens in the mode being tested.
                        r.model->Tag = tag;
                        return r.model->execModal();
                    },
                    nullptr, key);
                // A null result means the key pressed no button, and the message then reports
                // "nothing".
                EXPECT_EQ(pressed, tag == 1 ? r.ok : r.next)
                    << r.model->dialogName() << " Tag " << tag << ", " << key.name << ": pressed "
                    << (pressed ? pressed->objectName().toStdString() : "nothing");
            }
        }
    }
}

// The price pages, the print selection after a sort and the mailer setup chooser: Return
// and keypad Enter press the button the showing makes default.
TEST(DialogKeys, ReturnAndEnterPressTheDefaultOfTheOtherDialogs) {
    const common::testing::ProgramName program("Tallymark");
    DialogsFixture f;
    // Only the first Standard page is used here; every page of every run is shown in
    // PricePagesFitTheScreen.
    const auto pages = priceRunPages(f.state.priceTables, PriceRun::Standard);
    TrateDlog prices(f.state, pages.front());
    PrintSelectModel selection;
    // The caption and the visible report selection reproduce the box as it appears after a sort.
    selection.caption = "Sorting is complete. Ready to print reports.";
    selection.ReportSelectVisible = true;
    TPrintSelectDlog printSelect(selection);
    // A 58-line Acme.dat in the mailers folder gives the chooser a setup to list; the last test
    // expects Return to return exactly this path.
    common::LineList(std::vector<std::string>(58, "x")).save(f.state.folders.MailersFolder + "Acme.dat");
    MailerSetupChooser& chooser = f.set->mailerSetups;
    // The chooser is the model that runs the showing, and custSelect is the window the key is sent
    // to.
    TCustSelectDlog& custSelect = f.set->CustSelectDlog.window();
    struct Row {
        const char* dialog;
        QDialog& window;
        // A std::function lets each row run its own kind of modal call.
        std::function<int()> show;
        QAbstractButton* pressed;
    };
    const Row rows[] = {
        {"price page", prices, [&] { return prices.execModal(); }, prices.OKBtn},
        {"print selection", printSelect, [&] { return printSelect.execModal(); }, printSelect.OKBtn},
        {"mailer setup chooser", custSelect,
         [&] {
             chooser.Tag = 1;
             return chooser.execModal();
         },
         custSelect.okBtn},
    };
    for (const Row& r : rows) {
        for (const auto& key : common::testing::kDefaultKeys) {
            QAbstractButton* pressed = common::testing::buttonPressedBy(r.window, r.show, nullptr, key);
            EXPECT_EQ(pressed, r.pressed) << r.dialog << ", " << key.name << ": pressed "
                                          << (pressed ? pressed->objectName().toStdString() : "nothing");
        }
    }
}

// A box raised from a dialog (Tag Fonts' warning after OK was clicked) answers Return and
// Enter with its default button.
TEST(DialogKeys, ReturnAndEnterCloseABoxOverADialog) {
    const common::testing::ProgramName program("Tallymark");
    DialogsFixture f;
    common::platform::QtUi ui("Tallymark");
    f.state.services.ui = &ui;
    SetupDlogView& view = f.set->TagFontsDlg.window();
    // ASSERT stops the test if the field is not found, since the steps below use it.
    auto* size = view.findChild<QLineEdit*>("trayleftfont");
    ASSERT_NE(size, nullptr);
    for (const auto& key : common::testing::kDefaultKeys) {
        // The first lambda shows Tag Fonts, the second raises the warning from inside that
        // showing, and then the key is sent to the box that appears over the dialog.
        const bool closed = common::testing::keyClosesBoxOver(
            view,
            [&] {
                f.set->tagFonts.Tag = 1;
                return f.set->tagFonts.execModal();
            },
            [&] {
                // Typed away, as the model hears of it.
                size->selectAll();
                // The field is emptied with a key press rather than setText, so the model learns
                // of it as it would from typing; OK then meets an empty size and raises the
                // warning.
                QTest::keyClick(size, Qt::Key_Delete);
                QTest::mouseClick(view.okBtn, Qt::LeftButton);
            },
            key);
        EXPECT_TRUE(closed) << key.name;
    }
}

TEST(DialogKeys, PricePagesFitTheScreen) {
    const common::testing::ProgramName program("Tallymark");
    DialogsFixture f;
    // Every price run is covered, and each of its pages is shown once for size and once for
    // Return.
    for (PriceRun run : {PriceRun::Standard, PriceRun::FirstClass, PriceRun::Periodical, PriceRun::BoundPrintedMatter,
                         PriceRun::Lightweight, PriceRun::ExtraServices}) {
        for (const PricePage& page : priceRunPages(f.state.priceTables, run)) {
            TrateDlog dlg(f.state, page);
            const auto shown = pressOnceShown(dlg, [&] { return dlg.execModal(); });
            EXPECT_EQ(shown.result, mrCancel) << page.formName;
            expectFitsScreen(shown, page.formName);
            // Return presses the page's OK (Next) button, which has the focus.
            TrateDlog again(f.state, page);
            // mrOk here is the page's OK (Next) button answering Return.
            EXPECT_EQ(pressOnceShown(again, [&] { return again.execModal(); }, Qt::Key_Return).result, mrOk);
        }
    }
}

TEST(DialogKeys, PrintSelectionShowsItsWholeCaption) {
    const common::testing::ProgramName program("Tallymark");
    PrintSelectModel m;
    m.caption = "Sorting is complete. Ready to print reports.";
    m.ReportSelectVisible = true;
    TPrintSelectDlog dlg(m);
    const auto shown = pressOnceShown(dlg, [&] { return dlg.execModal(); });
    EXPECT_EQ(shown.result, mrCancel);
    expectFitsScreen(shown, "TPrintSelectDlog");
}

TEST(DialogKeys, EscapeInThePrintingBoxCancelsThePrint) {
    const common::testing::ProgramName program("Tallymark");
    common::platform::TCancelPrint box;
    bool cancelled = false;
    // The box is given page 1 and the flag it should set; Escape must both set the flag and close
    // the box.
    box.showPage(1, &cancelled);
    EXPECT_GE(box.width(), common::testing::captionRoom(box.windowTitle()));
    QTest::keyClick(&box, Qt::Key_Escape);
    EXPECT_TRUE(cancelled);
    EXPECT_FALSE(box.isVisible());
}

TEST(DialogKeys, OpenNoticeFitsTheScreen) {
    const common::testing::ProgramName program("Tallymark");
    common::platform::TOpenWarnDlog notice("Macintosh User Notice");
    // The notice is shown without a modal loop, so its width can be read directly and no key is
    // needed to close it.
    notice.show();
    EXPECT_LE(notice.width(), common::testing::kScreenWidth);
    EXPECT_GE(notice.width(), common::testing::captionRoom(notice.windowTitle()));
}

// Retrieve Mailer Setup: OK is the default button, so Return loads the chosen setup.
TEST(DialogKeys, ReturnInTheMailerSetupChooserPressesOk) {
    const common::testing::ProgramName program("Tallymark");
    DialogsFixture f;
    common::LineList(std::vector<std::string>(58, "x")).save(f.state.folders.MailersFolder + "Acme.dat");
    MailerSetupChooser& chooser = f.set->mailerSetups;
    TCustSelectDlog& dlg = f.set->CustSelectDlog.window();
    chooser.Tag = 1;
    // Return must end the showing with mrOk and leave the chosen file's full path in
    // chooser.result.
    const auto shown = pressOnceShown(dlg, [&] { return chooser.execModal(); }, Qt::Key_Return);
    EXPECT_EQ(shown.result, mrOk);
    EXPECT_EQ(chooser.result, f.state.folders.MailersFolder + "Acme.dat");
    expectFitsScreen(shown, "TCustSelectDlog");
}

// The chooser is made once and shown again by every statement dialog: at each showing
// Return is OK and Escape is Cancel, with the focus where the showing puts it.
TEST(DialogKeys, MailerSetupChooserKeysAtEveryShowing) {
    const common::testing::ProgramName program("Tallymark");
    DialogsFixture f;
    const std::string acme = f.state.folders.MailersFolder + "Acme.dat";
    common::LineList(std::vector<std::string>(58, "x")).save(acme);
    MailerSetupChooser& chooser = f.set->mailerSetups;
    TCustSelectDlog& dlg = f.set->CustSelectDlog.window();
    struct Round {
        int tag;
        Qt::Key key;
        QWidget* focus;
        int result;
        std::string path;
    };
    // Each round's focus depends on its tag: Tag 1 puts it on the list, Tag 2 on the save name.
    // The second round follows an OK yet expects an empty path, so a cancelled showing must clear
    // the earlier result.
    const Round rounds[] = {
        {1, Qt::Key_Return, dlg.TablesGrid, mrOk, acme},
        {1, Qt::Key_Escape, dlg.TablesGrid, mrCancel, ""},
        {2, Qt::Key_Escape, dlg.saveName, mrCancel, ""},
        {1, Qt::Key_Escape, dlg.TablesGrid, mrCancel, ""},
        {1, Qt::Key_Return, dlg.TablesGrid, mrOk, acme},
    };
    // n counts the showings, so a failure names the round it came from.
    int n = 0;
    for (const Round& r : rounds) {
        chooser.Tag = r.tag;
        QWidget* focused = nullptr;
        // The last callback stores the widget that has the focus, so the focus each showing gives
        // can be checked against its round.
        const auto shown = pressOnceShown(dlg, [&] { return chooser.execModal(); }, r.key,
                                          [&] { focused = dlg.focusWidget(); });
        EXPECT_EQ(focused, r.focus) << "showing " << n;
        EXPECT_EQ(shown.result, r.result) << "showing " << n;
        EXPECT_EQ(chooser.result, r.path) << "showing " << n;
        // The caption is checked at every showing, since a later showing could give the dialog a
        // different width.
        EXPECT_GE(shown.size.width(), common::testing::captionRoom(shown.caption)) << shown.caption.toStdString();
        ++n;
    }
}
