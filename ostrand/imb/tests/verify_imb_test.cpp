// Tests of the barcoding field identification: browsing, clearing, Finish's rules and its dialog.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <functional>

#include "common/tests/clipped_labels.h"
#include "common/tests/dialog_checks.h"
#include "common/tests/shown_choices.h"
#include "ostrand/imb/list_opening.h"
#include "ostrand/imb/verify_imb_dlog.h"
#include "ostrand/imb/verify_imb_model.h"
#include "fake_workbook.h"
#include "ostrand/startup/tests/ostrand_fixture.h"

using namespace ostrand;
using ostrand::testing::FakeWorkbook;
using ostrand::testing::OstrandFixture;
using ostrand::testing::WorkbookHandle;

namespace {

// The fixture starts the program with default run settings. open puts a text list through three
// steps, in the order the tests use: measuring it, guessing its columns, then filling the transfer
// lines from that guess.
struct FieldsFixture : OstrandFixture {
    FieldsFixture() {
        start();
        setRunSettings();
    }
    // Measures a text list, guesses its columns and fills the transfer lines.
    void open(const std::string& name, const std::string& bytes) {
        // The list is written under the documents folder; the caption and the transfer lines later
        // show this full path.
        const std::string path = documents() + name;
        writeText(path, bytes);
        measureList(state, path);
        identifyColumns(state);
        fillListTransfer(state);
    }
    // As in the reply tests, FormShow runs with Tag 1 and loads the guessed columns into the
    // model's boxes.
    VerifyImbModel shown() {
        VerifyImbModel m(state);
        m.Tag = 1;
        m.FormShow();
        return m;
    }
};

// A header line and two records. The header names let the guess put Zip in the ZIP5 box, Zip4 in
// the ZIP4 box and Street in the street box.
const char* kMerge = "Name,Street,Zip,Zip4\nAnn,1 Main St,12345,6789\nBo,2 Oak St,23456,7890\n";

}  // namespace

TEST(FieldIdentification, MergeListBrowsing) {
    FieldsFixture f;
    f.open("list.txt", kMerge);
    VerifyImbModel m = f.shown();
    EXPECT_EQ(m.caption, f.documents() + "list.txt");
    // The two records are the lines after the header.
    EXPECT_EQ(m.fileTypeLabel, "2 Records - Format: Ascii Merge");
    // A merge list opens on its header, so the boxes list the field names before any record is
    // shown.
    EXPECT_EQ(m.currentRecordLabel, "Field List");
    EXPECT_EQ(m.boxes[fbZip5].items, (std::vector<std::string>{"Name", "Street", "Zip", "Zip4"}));
    EXPECT_EQ(m.boxes[fbZip5].selected, 2);
    EXPECT_EQ(m.boxes[fbZip4].selected, 3);
    EXPECT_EQ(m.boxes[fbAddress].selected, 1);
    EXPECT_FALSE(m.prevEnabled);
    // next steps into the records, where each box lists that record's values in field order.
    m.next();
    EXPECT_EQ(m.currentRecordLabel, "Record 1");
    EXPECT_EQ(m.boxes[fbZip5].items[0], "Ann");
    EXPECT_TRUE(m.prevEnabled);
    m.next();
    EXPECT_EQ(m.currentRecordLabel, "Record 2");
    EXPECT_FALSE(m.nextEnabled);
    m.next();  // no further record
    EXPECT_EQ(m.currentRecordLabel, "Record 2");
    m.prev();
    m.prev();
    // Two steps back from Record 2 return to the field names and disable prev again.
    EXPECT_EQ(m.currentRecordLabel, "Field List");
    EXPECT_EQ(m.boxes[fbZip5].items[1], "Street");
    EXPECT_FALSE(m.prevEnabled);
    EXPECT_TRUE(m.nextEnabled);
}

TEST(FieldIdentification, CommaListWithoutHeaderStartsOnRecordOne) {
    FieldsFixture f;
    // With no header line, browsing starts on the list's only record.
    f.open("list.txt", "Ann,1 Main St,123456789\n");
    VerifyImbModel m = f.shown();
    EXPECT_EQ(m.currentRecordLabel, "Record 1");
    EXPECT_FALSE(m.prevEnabled);
    // nextEnabled is true here, yet next and prev both leave the view on Record 1.
    EXPECT_TRUE(m.nextEnabled);
    m.next();
    EXPECT_EQ(m.currentRecordLabel, "Record 1");
    m.prev();
    EXPECT_EQ(m.currentRecordLabel, "Record 1");
}

TEST(FieldIdentification, ClearingRules) {
    FieldsFixture f;
    f.open("list.txt", kMerge);
    VerifyImbModel m = f.shown();
    // The ZIP5 field chosen for the street clears the ZIP5 box.
    m.choose(fbAddress, 2);
    EXPECT_EQ(m.columns.addressColumn, 2);
    // choose updates the column and the box together, so the box left without a column shows no
    // selection.
    EXPECT_EQ(m.columns.zip5Column, -1);
    EXPECT_EQ(m.boxes[fbZip5].selected, -1);
    // A complete ZIP clears the two parts; a part clears the complete ZIP.
    m.choose(fbZip5, 2);
    m.choose(fbZip9, 0);
    EXPECT_EQ(m.columns.zip5Column, -1);
    EXPECT_EQ(m.columns.zip4Column, -1);
    m.choose(fbZip4, 3);
    EXPECT_EQ(m.columns.zipColumn, -1);
    // Delivery point and street exclude each other.
    m.choose(fbDp, 1);
    EXPECT_EQ(m.columns.addressColumn, -1);
    m.choose(fbAddress, 2);
    EXPECT_EQ(m.columns.deliveryPointColumn, -1);
    // The two serial boxes are one column.
    m.choose(fbSerialWrite, 0);
    EXPECT_EQ(m.columns.serialColumn, 0);
    // Choosing the write box also selects the same column in the read box.
    EXPECT_EQ(m.boxes[fbSerialRead].selected, 0);
    m.clearBox(fbZip4);
    EXPECT_EQ(m.columns.zip4Column, -1);
    // With OELs off the OEL box shows "* not needed *", and Clear Selections leaves it.
    EXPECT_FALSE(m.boxes[fbOel].enabled);
    EXPECT_EQ(m.boxes[fbOel].items[0], "* not needed *");
    m.clearSelections();
    // Every column returns to ImbColumns' defaults, while the OEL box keeps entry 0.
    EXPECT_EQ(m.columns, ImbColumns{});
    EXPECT_EQ(m.boxes[fbOel].selected, 0);
    EXPECT_EQ(m.boxes[fbOel].items[0], "* not needed *");
}

TEST(FieldIdentification, FinishRulesInOrder) {
    struct Case {
        const char* name;
        // Each case starts from columns that pass, changes one thing (the columns, the list kind
        // or a setting) and names the message finishRuleFailure should return, or none.
        std::function<void(OstrandFixture&, ImbColumns&, std::string&)> set;
        std::string message;
    };
    // good sets only a full ZIP column and a street column. With the default settings and a
    // comma-delimited list, that passes every rule.
    auto good = [](ImbColumns& c) {
        c = ImbColumns{};
        c.zipColumn = 0;
        c.addressColumn = 1;
    };
    const Case cases[] = {
        {"no zip", [&](OstrandFixture&, ImbColumns& c, std::string&) { good(c), c.zipColumn = -1, c.zip5Column = 3; },
         "Ostrand cannot proceed until you tell it which field(s) contains the zip codes. You can identify either a "
         "single field containing 9-digit zip codes, or two fields, one containing the first 5 digits and the other "
         "containing the +4 digits."},
        {"no street", [&](OstrandFixture&, ImbColumns& c, std::string&) { good(c), c.addressColumn = -1; },
         "Ostrand cannot proceed until you tell it either which field contains the 2-digit delivery point code "
         "(best) or which field contains the street address."},
        {"no OEL",
         [&](OstrandFixture& f, ImbColumns& c, std::string&) {
             // Only the OEL setting changes: with it set to t, good's columns lack an OEL field.
             good(c);
             f.state.OstrandPrefsSettings.set(prefs_line::kOels, "t");
         },
         "Ostrand cannot proceed until you tell it in which field contains the Optional Endorsement Lines (OELs). "
         "Intelligent Barcodes encode the OELs into the barcodes for flat-sized pieces, so Ostrand must be able to "
         "read the OELs from your file. If you are mailing letter-sized pieces, or are not using OELs, please click "
         "OK, click cancel, start over and turn off the OEL option when you get to the Intelligent Barcode Setup "
         "screen."},
        {"workbook without barcode field",
         [&](OstrandFixture&, ImbColumns& c, std::string& kind) { good(c), kind = "Excel"; },
         "Ostrand cannot proceed until you tell it in which field the barcodes should be placed."},
        {"text list without barcode field", [&](OstrandFixture&, ImbColumns& c, std::string&) { good(c); }, ""},
        {"separate file",
         [&](OstrandFixture& f, ImbColumns& c, std::string& kind) {
             // The comma operator runs good first and then sets the kind. The separate-file save
             // mode then lets an Excel list go without a barcode field.
             good(c), kind = "Excel";
             f.state.OstrandPrefsSettings.set(prefs_line::kSaveMode, "1");
         },
         ""},
        {"dBase barcode field of 64",
         [&](OstrandFixture&, ImbColumns& c, std::string& kind) { good(c), kind = "dBase", c.barcodeColumn = 2; },
         "The field you chose for barcodes is too short. It must be able to hold at least 65 characters."},
        {"dBase barcode field of 65",
         [&](OstrandFixture&, ImbColumns& c, std::string& kind) { good(c), kind = "dBase", c.barcodeColumn = 3; }, ""},
        {"dBase serial field narrower than a 9-digit serial",
         [&](OstrandFixture&, ImbColumns& c, std::string& kind) {
             // Column 4 holds 6 characters, short of the 9-digit serial that a 6-digit mailer ID
             // needs.
             good(c), kind = "dBase", c.barcodeColumn = 3, c.serialColumn = 4;
         },
         "The field you chose for serial numbers is too short. It must be able to hold at least 9 characters."},
        {"dBase serial field of 6 with a 9-digit Mailer ID",
         [&](OstrandFixture& f, ImbColumns& c, std::string& kind) {
             good(c), kind = "dBase", c.barcodeColumn = 3, c.serialColumn = 4;
             // A 9-digit ID shortens the serial to 6 digits, which the same field can hold.
             f.state.OstrandPrefsSettings.set(prefs_line::kMailerId, "123456789");
         },
         ""},
        {"serials from the list without a column",
         [&](OstrandFixture& f, ImbColumns& c, std::string&) {
             good(c);
             // With serial option 2 the serials come from the list, so a serial column becomes
             // required.
             f.state.OstrandPrefsSettings.set(prefs_line::kSerialOption, "2");
         },
         "Ostrand cannot proceed until you tell it which field contains the mailpiece serial numbers. If you want "
         "Ostrand to create the serial numbers, please click OK, click cancel, start over and choose that option "
         "when you get to the Intelligent Barcode Setup screen."},
    };
    // Each case gets a fresh fixture, so the settings one case sets do not reach the next.
    for (const Case& c : cases) {
        FieldsFixture f;
        // The cases read column c's length at index c + 1. Column 2 is 64, too short for the
        // 65-character barcode; column 3 is 65; column 4 is 6.
        f.state.list.DbfFieldLengths = {0, 9, 30, 64, 65, 6};
        ImbColumns columns;
        std::string kind = "Ascii Comma-Delimited";
        c.set(f, columns, kind);
        // The kind starts as a comma-delimited text list, which needs no barcode field.
        const auto failure = finishRuleFailure(f.state, columns, kind);
        EXPECT_EQ(failure.value_or(""), c.message) << c.name;
    }
}

TEST(FieldIdentification, FinishWritesTheColumnsBack) {
    FieldsFixture f;
    f.open("list.txt", kMerge);
    VerifyImbModel m = f.shown();
    m.clearBox(fbZip5);
    // With no ZIP5 the ZIP rule fails, so finish returns false after showing its one message.
    EXPECT_FALSE(m.finish());  // the ZIP rule keeps the dialog open
    EXPECT_EQ(f.ui.messages.size(), 1u);
    m.choose(fbZip5, 2);
    m.choose(fbBarcode, 0);
    ASSERT_TRUE(m.finish());
    // The kind, the path and the counts 2 and 4 come first. The columns follow, among them 2 and 3
    // for the ZIP parts, 1 for the street, 0 for the chosen barcode field and -1 for each one left
    // empty.
    EXPECT_EQ(f.state.list.ListTransfer.lines(),
              (std::vector<std::string>{"Ascii Merge", f.documents() + "list.txt", "2", "4", "2", "3", "-1", "-1",
                                        "1", "-1", "0", "-1"}));
}

TEST(FieldIdentification, VisibilityBySettings) {
    FieldsFixture f;
    f.open("list.txt", kMerge);
    {
        VerifyImbModel m = f.shown();
        // With the default settings both output boxes show, and the blank note speaks of new
        // fields, plural.
        EXPECT_TRUE(m.boxes[fbBarcode].visible);
        EXPECT_TRUE(m.boxes[fbSerialWrite].visible);
        EXPECT_FALSE(m.boxes[fbSerialRead].visible);
        EXPECT_EQ(m.barcodeBlank, "(If left blank, new fields will be added.)");
    }
    // Serial option 2 swaps the serial write box for the read box, and the note turns singular.
    f.state.OstrandPrefsSettings.set(prefs_line::kSerialOption, "2");
    {
        VerifyImbModel m = f.shown();
        EXPECT_TRUE(m.boxes[fbSerialRead].visible);
        EXPECT_FALSE(m.boxes[fbSerialWrite].visible);
        EXPECT_EQ(m.barcodeBlank, "(If left blank, a new field will be added.)");
    }
    // Saving to a separate file hides the barcode and serial boxes and their label. finish then
    // passes with no barcode column, since the guessed ZIP and street columns meet the other
    // rules.
    f.state.OstrandPrefsSettings.set(prefs_line::kSaveMode, "1");
    f.state.OstrandPrefsSettings.set(prefs_line::kSerialOption, "0");
    {
        VerifyImbModel m = f.shown();
        EXPECT_FALSE(m.boxes[fbBarcode].visible);
        EXPECT_FALSE(m.boxes[fbSerialWrite].visible);
        EXPECT_FALSE(m.outfieldsVisible);
        EXPECT_TRUE(m.finish());
    }
}

TEST(FieldIdentification, HandoffColumnsReplaceTheGuess) {
    // A plain OstrandFixture is used so the handoff file is written before start reads it.
    OstrandFixture f;
    f.writeHandoff("\t123456\tFAL\t0\t0\t0\tx\t3\t2\t-1\t/l.txt\t");
    f.start();
    f.setRunSettings();
    const std::string path = f.documents() + "list.txt";
    f.writeText(path, kMerge);
    measureList(f.state, path);
    identifyColumns(f.state);
    fillListTransfer(f.state);
    VerifyImbModel m(f.state);
    m.Tag = 1;
    m.FormShow();
    // The handoff's 3 and 2 replace the guessed ZIP5 and ZIP4 columns, 2 and 3.
    EXPECT_EQ(m.columns.zip5Column, 3);
    EXPECT_EQ(m.columns.zip4Column, 2);
    EXPECT_EQ(m.columns.zipColumn, -1);  // "x" is no column: the guess stays
    // The street column keeps its guessed value.
    EXPECT_EQ(m.columns.addressColumn, 1);
}

TEST(FieldIdentificationDialog, WidgetsFollowTheModel) {
    FieldsFixture f;
    f.open("list.txt", kMerge);
    VerifyImbModel m = f.shown();
    TVerifyIMBDlog dlg(m);
    dlg.showModel();
    // The list's path, or as much of its folder as fits before its name.
    const QString title = dlg.windowTitle();
    EXPECT_TRUE(title.endsWith("/list.txt")) << title.toStdString();
    // An elided title starts with an ellipsis character. With that character removed, the rest
    // must still be the tail of the full path.
    EXPECT_TRUE(QString::fromStdString(f.documents() + "list.txt").endsWith(title.startsWith(QChar(0x2026)) ? title.mid(1) : title))
        << title.toStdString();
    EXPECT_EQ(dlg.boxes[fbZip5]->currentIndex(), 2);
    EXPECT_FALSE(dlg.boxes[fbOel]->isEnabled());
    EXPECT_EQ(dlg.boxes[fbOel]->currentText(), "* not needed *");
    dlg.nextbtn->click();
    EXPECT_EQ(dlg.CurrentRecordLabel->text(), "Record 1");
    EXPECT_EQ(dlg.boxes[fbZip5]->itemText(0), "Ann");
    // Emitting activated runs the same handling as a user's choice. Choosing column 2 for the
    // street clears the ZIP5 box, as in the model test.
    emit dlg.boxes[fbAddress]->activated(2);
    EXPECT_EQ(dlg.boxes[fbZip5]->currentIndex(), -1);
    // okBtn runs finish, which fails on the cleared ZIP5 and keeps the dialog open.
    dlg.okBtn->click();
    EXPECT_EQ(f.ui.messages.size(), 1u);  // the ZIP rule keeps the dialog open
    dlg.CancelBtn->click();
    EXPECT_EQ(dlg.result(), common::platform::mrCancel);
}

TEST(FieldIdentificationDialog, ShownWithEveryTextWhole) {
    FieldsFixture f;
    f.open("list.txt", kMerge);
    VerifyImbModel m = f.shown();
    TVerifyIMBDlog dlg(m);
    QTimer::singleShot(0, &dlg, [&] {
        // These checks run inside the zero-time shot, once the dialog is shown and laid out.
        EXPECT_TRUE(dlg.OutfieldsLabel->isVisible());
        EXPECT_EQ(common::testing::clippedTexts(dlg), std::vector<std::string>{});
        // The boxes hold their entries whole, the "* not needed *" mark too.
        EXPECT_EQ(dlg.boxes[fbOel]->currentText(), "* not needed *");
        EXPECT_EQ(common::testing::cutEntries(dlg), std::vector<std::string>{});
        dlg.done(common::platform::mrCancel);
    });
    dlg.execModal();
}

namespace {

// The dialog on the text list `bytes` named `name`, shown; `check` runs on it before
// Escape closes it.
common::testing::KeyedDialog onShownDialog(const std::string& name, const std::string& bytes,
                                           const std::function<void(TVerifyIMBDlog&)>& check = {}) {
    // The fixture, model and dialog live only for this call. The KeyedDialog it returns holds the
    // dialog's size and caption as values.
    FieldsFixture f;
    f.open(name, bytes);
    VerifyImbModel m = f.shown();
    TVerifyIMBDlog dlg(m);
    // pressOnceShown runs execModal and, once the dialog is shown, runs the check and then presses
    // Escape, which ends the modal loop.
    return common::testing::pressOnceShown(dlg, [&] { return dlg.execModal(); }, Qt::Key_Escape, [&] {
        if (check) check(dlg);
    });
}

}  // namespace

// A list's name longer than any title bar leaves the dialog the width of its contents; the
// caption shows the name whole after "…/".
TEST(FieldIdentificationDialog, ALongListNameLeavesTheDialogItsWidth) {
    const int plain = onShownDialog("list.txt", kMerge).size.width();
    // A 177-character name, longer than any title bar.
    const std::string name = std::string(173, 'N') + ".txt";
    const common::testing::KeyedDialog named = onShownDialog(name, kMerge);
    EXPECT_EQ(named.size.width(), plain);
    EXPECT_EQ(named.caption, QString::fromUtf8("\u2026/") + QString::fromStdString(name));
}

// An entry too long for its box shows whole in the box's tip and in its list's.
TEST(FieldIdentificationDialog, AnEntryTooLongForItsBoxShowsWholeInItsTips) {
    // The 400-character entry becomes the first record's Name field.
    const std::string longest(400, 'W');
    onShownDialog("list.txt", "Name,Street,Zip,Zip4\n" + longest + ",1 Main St,12345,6789\nBo,2 Oak St,23456,7890\n",
                  [&](TVerifyIMBDlog& dlg) {
                      const QScreen* screen = dlg.screen();
                      ASSERT_TRUE(screen);
                      EXPECT_LE(dlg.width(), screen->availableGeometry().width());
                      // After next the boxes list record 1's values, so entry 0 is the long name.
                      dlg.nextbtn->click();
                      emit dlg.boxes[fbAddress]->activated(0);  // the user chooses the long entry
                      QComboBox* address = dlg.boxes[fbAddress];
                      ASSERT_EQ(address->currentText().toStdString(), longest);
                      EXPECT_EQ(address->toolTip().toStdString(), longest);
                      EXPECT_EQ(address->itemData(0, Qt::ToolTipRole).toString().toStdString(), longest);
                      // Entry 2 fits its box and has no tip.
                      EXPECT_FALSE(address->itemData(2, Qt::ToolTipRole).isValid());
                  });
}

// Stepping through the records fits each closed box to the value it shows: a box sized for
// the field names would cut the street.
TEST(FieldIdentificationDialog, EveryValueOnViewShowsWholeAsTheRecordsChange) {
    onShownDialog("list.txt", "Name,Address,Zip,Zip4\nAnn Lee,9428 Prospect Pkwy,43160,1234\nBo,1 Elm St,45385,1111\n",
                  [](TVerifyIMBDlog& dlg) {
                      // expectWholeWhileBrowsing steps through the records with the two buttons
                      // and checks each shown value; it ends on Record 1.
                      common::testing::expectWholeWhileBrowsing(dlg, *dlg.nextbtn, *dlg.prevbtn);
                      EXPECT_EQ(dlg.CurrentRecordLabel->text(), "Record 1");
                      EXPECT_EQ(dlg.boxes[fbAddress]->currentText(), "9428 Prospect Pkwy");
                  });
}

// A value wider than the screen ends in an ellipsis and shows whole in its box's tip; the
// dialog stays on the screen.
TEST(FieldIdentificationDialog, AValueWiderThanTheScreenEndsInAnEllipsis) {
    const QString wide(400, 'W');
    onShownDialog("list.txt", "Name,Address,Zip,Zip4\nAnn Lee," + wide.toStdString() + ",43160,1234\n",
                  [&](TVerifyIMBDlog& dlg) {
                      dlg.nextbtn->click();
                      const QScreen* screen = dlg.screen();
                      ASSERT_TRUE(screen);
                      EXPECT_LE(dlg.frameGeometry().width(), screen->availableGeometry().width());
                      // cutValues lists only the address as cut, named after its box.
                      EXPECT_EQ(common::testing::cutValues(dlg), std::vector<std::string>{"address: " + wide.toStdString()});
                      common::testing::expectEndsInEllipsis(dlg, "address", wide);
                  });
}

