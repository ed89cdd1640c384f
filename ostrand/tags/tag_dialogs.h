/*
 * Declares four Qt dialogs: mail class, tray and sack tags, placards and tag fonts. Each one holds
 * a reference to a model that the caller owns, so the model must outlive its dialog. Each dialog
 * also serves as a FormDialog, a ModalDialog and a Confirmable, so it can run modally or be
 * confirmed unattended. showModel copies the model's current values into the public widget
 * pointers, which stay null until the dialog builds them.
 */
#pragma once
// The thin Qt views of the tag and placard dialogs: each shows its model and forwards
// typing and clicks to it.

#include "common/platform/form_dialog.h"
#include <array>
#include <map>

#include "common/platform/ui.h"
#include "ostrand/imb/dialog_support.h"
#include "ostrand/tags/mail_type_model.h"
#include "ostrand/tags/placards_model.h"
#include "ostrand/tags/tag_fonts_model.h"
#include "ostrand/tags/tags_model.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QPlainTextEdit;
class QRadioButton;
class QVBoxLayout;

namespace ostrand {

// The mail class dialog works on a MailTypeModel, and its title is the window title rather than a
// model field.
class TmailclassDlog : public common::platform::FormDialog, public common::platform::ModalDialog, public Confirmable {
    Q_OBJECT
public:
    explicit TmailclassDlog(MailTypeModel& model, QWidget* parent = nullptr);
    std::string dialogName() const override { return "TmailclassDlog"; }
    std::string title() const override { return windowTitle().toStdString(); }
    int execModal() override;
    int confirmUnattended() override;
    void showModel();

    // Keyed by an int per mail type, so the model's choice can be mapped to one radio button.
    std::map<int, QRadioButton*> radios;
    QRadioButton* per = nullptr;
    QRadioButton* news = nullptr;
    std::map<std::string, QWidget*> controls;  // labels and edits a Tag may hide
    QLineEdit* originCitystate = nullptr;
    QLineEdit* originName = nullptr;
    QLineEdit* mailerID = nullptr;
    QPushButton* nextBtn = nullptr;

private:
    QGridLayout* makeMailTypeGrid();
    QVBoxLayout* makeRowCaption(int r);
    void addTypeCell(QGridLayout* grid, int r, int col, int gridRow);
    QGridLayout* makeMailerFields();
    // The edits and buttons forward the user's own changes to the model.
    void connectControls(QPushButton* help, QPushButton* cancel);
    void readBack();
    MailTypeModel& model_;
    // The group that makes the mail type radios exclusive.
    QButtonGroup* group_ = nullptr;
};

// The tray and sack tag dialog works on a TagsModel, whose ten rows line up with the kTagRows-long
// widget arrays below.
class TtagsDlog : public common::platform::FormDialog, public common::platform::ModalDialog, public Confirmable {
    Q_OBJECT
public:
    explicit TtagsDlog(TagsModel& model, QWidget* parent = nullptr);
    std::string dialogName() const override { return "TtagsDlog"; }
    // TagsModel::FormShow sets caption to the traditional or Intelligent Mail heading, so the
    // title is only meaningful after FormShow has run.
    std::string title() const override { return model_.caption; }
    int execModal() override;
    // Prints as the Print Tags button would, then closes.
    int confirmUnattended() override;
    void showModel();

    // Index r of each array edits rows[r] of the model. The tray edits matter only for Intelligent
    // Mail tags, where the model sets trayVisible.
    std::array<QLineEdit*, kTagRows> dest{}, second{}, tray{};
    std::array<QComboBox*, kTagRows> contents{};
    // Their visibility follows the model flags with matching names: LabelCR, labelOrSch and
    // labelSch, which FormShow derives from the mail code.
    QLabel *LabelCR = nullptr, *labelOrSch = nullptr, *labelSch = nullptr, *LabelTray = nullptr,
           *LabelSack = nullptr;
    QPushButton *HelpBtn = nullptr, *clearBtn = nullptr, *printBtn = nullptr, *CloseBtn = nullptr;

private:
    TagsModel& model_;
    bool updating_ = false;
};

// The placard dialog works on a PlacardsModel, one destination and contents at a time.
class TplacardsDlog : public common::platform::FormDialog, public common::platform::ModalDialog, public Confirmable {
    Q_OBJECT
public:
    explicit TplacardsDlog(PlacardsModel& model, QWidget* parent = nullptr);
    std::string dialogName() const override { return "TplacardsDlog"; }
    std::string title() const override { return windowTitle().toStdString(); }
    int execModal() override;
    int confirmUnattended() override;
    void showModel();

    QLineEdit* dest1 = nullptr;
    QComboBox* contents1 = nullptr;
    QLineEdit* placard1 = nullptr;
    QLabel* LabelID = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QLabel* periodicalwarn = nullptr;
    QPushButton *HelpBtn = nullptr, *clearBtn = nullptr, *printBtn = nullptr, *CloseBtn = nullptr;

private:
    PlacardsModel& model_;
    bool updating_ = false;
};

// The tag fonts dialog edits the sizes, the sack tag height and the cutting box held by
// TagFontsModel.
class TTagFontsDlg : public common::platform::FormDialog, public common::platform::ModalDialog, public Confirmable {
    Q_OBJECT
public:
    explicit TTagFontsDlg(TagFontsModel& model, QWidget* parent = nullptr);
    std::string dialogName() const override { return "TTagFontsDlg"; }
    std::string title() const override { return windowTitle().toStdString(); }
    int execModal() override;
    int confirmUnattended() override;
    void showModel();

    // The same order as TagFontsModel::sizes: tray left, tray right, tray bottom, sack left and
    // sack right.
    std::array<QLineEdit*, 5> sizes{};
    // Two radios for one model bool: sackTagSize1 selected means one-inch sack tags.
    QRadioButton* sackTagSize1 = nullptr;
    QRadioButton* sackTagSize2 = nullptr;
    QCheckBox* drawbox = nullptr;
    QPushButton* okBtn = nullptr;

private:
    void readBack();
    TagFontsModel& model_;
};

}  // namespace ostrand
