// Return and keypad Enter in every dialog and box of Ostrand: they press the button the
// form makes default, as the platform's users expect.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <functional>

#include "common/platform/qt_ui.h"
#include "common/tests/dialog_checks.h"
#include "ostrand/imb/imb_setup_dlog.h"
#include "ostrand/imb/list_opening.h"
#include "ostrand/imb/single_code_dlog.h"
#include "ostrand/imb/verify_imb_dlog.h"
#include "ostrand/startup/app.h"
#include "ostrand/startup/tests/ostrand_fixture.h"
#include "ostrand/tags/tag_commands.h"
#include "ostrand/tags/tag_dialogs.h"

using namespace ostrand;
using common::testing::buttonPressedBy;
using common::testing::kDefaultKeys;
using ostrand::testing::OstrandFixture;

namespace {

struct Dialogs : OstrandFixture {
    Dialogs() {
        start();
        state.OstrandPrefsSettings.set(prefs_line::kMailerId, "123456789");
        const std::string list = documents() + "list.txt";
        writeText(list, "Name,Street,Zip\nAnn,1 Main St,123456789\nBo,2 Oak St,234567890\n");
        measureList(state, list);
        identifyColumns(state);
        fillListTransfer(state);
    }
    ImbSetupModel imb{state};
    TImbSetUpDlog imbDlg{imb};
    MailTypeModel mailType{state};
    TmailclassDlog mailTypeDlg{mailType};
    TagFontsModel& fonts = tagForms(state).fonts;
    TTagFontsDlg fontsDlg{fonts};
    TagsModel tags{state, {mail_code::sla}};
    TtagsDlog tagsDlg{tags};
    PlacardsModel placards{state, {mail_code::sla}};
    TplacardsDlog placardsDlg{placards};
    SingleCodeModel single{state};
    TsingleCodeDlog singleDlg{single};
    VerifyImbModel fields{state};
    TVerifyIMBDlog fieldsDlg{fields};
};

// Shows a dialog as its caller does: the Tag set, the model shown, the window run.
template <class Model, class Dialog>
std::function<int()> shown(Model& model, Dialog& dialog, int tag) {
    return [&model, &dialog, tag] {
        model.Tag = tag;
        model.FormShow();
        return dialog.execModal();
    };
}

}  // namespace

// From a field, a dialog confirmed by OK or Next presses it; a button with the focus is the
// default while it has it (Help hands it to Next in IMb Setup). The dialogs that stay open
// while the user types (tags, placards, the reply code, Field Identification) have no
// default from a field: Return there neither prints nor closes.
TEST(DefaultButton, ReturnAndEnterInEveryDialog) {
    const common::testing::ProgramName program("Ostrand");
    Dialogs d;
    auto* mailTypeHelp = d.mailTypeDlg.findChild<QPushButton*>("HelpBtn");
    auto* mailTypeCancel = d.mailTypeDlg.findChild<QPushButton*>("cancelBtn");
    auto* fontsCancel = d.fontsDlg.findChild<QPushButton*>("cancelBtn");
    auto* zipBox = d.fieldsDlg.findChild<QComboBox*>();
    ASSERT_TRUE(mailTypeHelp && mailTypeCancel && fontsCancel && zipBox);
    struct Row {
        const char* dialog;
        QDialog& window;
        std::function<int()> show;
        QWidget* focus;
        QAbstractButton* pressed;
    };
    const Row rows[] = {
        {"IMb Setup, in an edit", d.imbDlg, shown(d.imb, d.imbDlg, 1), d.imbDlg.MailerID, d.imbDlg.nextBtn},
        {"IMb Setup, on Help", d.imbDlg, shown(d.imb, d.imbDlg, 1), d.imbDlg.HelpBtn, d.imbDlg.nextBtn},
        {"IMb Setup, on Cancel", d.imbDlg, shown(d.imb, d.imbDlg, 1), d.imbDlg.cancelBtn, d.imbDlg.cancelBtn},
        {"Mail Type, in an edit", d.mailTypeDlg, shown(d.mailType, d.mailTypeDlg, kPlacards),
         d.mailTypeDlg.originCitystate, d.mailTypeDlg.nextBtn},
        {"Mail Type, on Help", d.mailTypeDlg, shown(d.mailType, d.mailTypeDlg, kPlacards), mailTypeHelp,
         mailTypeHelp},
        {"Mail Type, on Cancel", d.mailTypeDlg, shown(d.mailType, d.mailTypeDlg, kPlacards), mailTypeCancel,
         mailTypeCancel},
        {"Tag Fonts, in an edit", d.fontsDlg, shown(d.fonts, d.fontsDlg, 1), d.fontsDlg.sizes[2], d.fontsDlg.okBtn},
        {"Tag Fonts, on Cancel", d.fontsDlg, shown(d.fonts, d.fontsDlg, 1), fontsCancel, fontsCancel},
        {"Tag Information, in an edit", d.tagsDlg, shown(d.tags, d.tagsDlg, kIntelligentTags), d.tagsDlg.dest[0],
         nullptr},
        {"Tag Information, on Clear", d.tagsDlg, shown(d.tags, d.tagsDlg, kIntelligentTags), d.tagsDlg.clearBtn,
         d.tagsDlg.clearBtn},
        {"placard, in an edit", d.placardsDlg, shown(d.placards, d.placardsDlg, kPlacards), d.placardsDlg.dest1,
         nullptr},
        {"placard, on Clear", d.placardsDlg, shown(d.placards, d.placardsDlg, kPlacards), d.placardsDlg.clearBtn,
         d.placardsDlg.clearBtn},
        {"reply code, in an edit", d.singleDlg, shown(d.single, d.singleDlg, 1), d.singleDlg.Zip, nullptr},
        {"reply code, on Clear", d.singleDlg, shown(d.single, d.singleDlg, 1), d.singleDlg.ClearBtn,
         d.singleDlg.ClearBtn},
        {"Field Identification, in a choice box", d.fieldsDlg, shown(d.fields, d.fieldsDlg, 1), zipBox, nullptr},
        {"Field Identification, on Clear Selections", d.fieldsDlg, shown(d.fields, d.fieldsDlg, 1),
         d.fieldsDlg.ClearBtn, d.fieldsDlg.ClearBtn},
    };
    for (const Row& r : rows) {
        for (const auto& key : kDefaultKeys) {
            QAbstractButton* pressed = buttonPressedBy(r.window, r.show, r.focus, key);
            EXPECT_EQ(pressed, r.pressed) << r.dialog << ", " << key.name << ": pressed "
                                          << (pressed ? pressed->objectName().toStdString() : "nothing");
        }
    }
}

// The reply code's print dialog: Return or Enter in the copies box prints that many.
TEST(DefaultButton, ReturnAndEnterConfirmThePrintDialog) {
    const common::testing::ProgramName program("Ostrand");
    QtPrintService print(common::platform::RunSettings{}, false);
    for (const auto& key : kDefaultKeys) {
        QTimer::singleShot(0, [&key] {
            QWidget* dialog = QApplication::activeModalWidget();
            ASSERT_NE(dialog, nullptr);
            auto* copies = dialog->findChild<QSpinBox*>("copies");
            ASSERT_NE(copies, nullptr);
            copies->setFocus();
            copies->setValue(3);
            QTest::keyClick(copies, key.key, key.modifiers);
            if (dialog->isVisible()) static_cast<QDialog*>(dialog)->done(QDialog::Rejected);
        });
        EXPECT_EQ(print.printDialog(), std::optional<int>(3)) << key.name;
    }
}

// A box raised from a dialog (Tag Fonts' warning after OK was clicked) answers Return and
// Enter with its default button, as every box does.
TEST(DefaultButton, ReturnAndEnterCloseABoxOverADialog) {
    const common::testing::ProgramName program("Ostrand");
    OstrandFixture f;
    f.start();
    common::platform::QtUi ui("Ostrand");
    f.state.services.ui = &ui;
    TagFontsModel& fonts = tagForms(f.state).fonts;
    TTagFontsDlg dlg(fonts);
    for (const auto& key : kDefaultKeys) {
        const bool closed = common::testing::keyClosesBoxOver(
            dlg, shown(fonts, dlg, 1),
            [&] {
                dlg.sizes[0]->clear();
                QTest::mouseClick(dlg.okBtn, Qt::LeftButton);
            },
            key);
        EXPECT_TRUE(closed) << key.name;
    }
}
