// Tests of the Field Identification dialog's widgets, Finish, Cancel, Escape and height.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <functional>

#include "common/platform/scripted_ui.h"
#include "common/tests/clipped_labels.h"
#include "common/tests/dialog_checks.h"
#include "common/tests/shown_choices.h"
#include "common/text_records.h"
#include "tallymark/listio/tests/fake_records.h"
#include "tallymark/listio/tests/letter_settings.h"
#include "tallymark/listio/verify_dlog.h"

namespace tallymark::testing {
namespace {

using V = std::vector<std::string>;

class VerifyDialog : public ::testing::Test {
protected:
    VerifyDialog() : records({"NAME", "CITY", "ZIP"}, {{"Ann", "Boston", "02134"}, {"Bob", "Salem", "01970"}}) {
        transfer = common::LineList({common::kKindMerge, "/lists/m.txt", "2", "3", "2", "-1", "-1", "1", "-1", "-1",
                                     "-1", "-1", "-1", "-1", "-1", "sort"});
        model = std::make_unique<VerifyModel>(ui, transfer, &records, std::vector<int>{}, letterSettings());
        model->formShow();
        dlg = std::make_unique<TVerifyDlog>(*model);
        dlg->showModel();
    }

    common::platform::ScriptedUi ui;
    common::LineList transfer;
    FakeRecords records;
    std::unique_ptr<VerifyModel> model;
    std::unique_ptr<TVerifyDlog> dlg;
};

TEST_F(VerifyDialog, ShowsTheModel) {
    EXPECT_EQ(dlg->windowTitle(), "/lists/m.txt");
    EXPECT_EQ(dlg->CurrentRecordLabel->text(), "Field List");
    EXPECT_EQ(dlg->boxes[vbZip]->count(), 3);
    EXPECT_EQ(dlg->boxes[vbZip]->currentText(), "ZIP");
    EXPECT_EQ(dlg->boxes[vbCity]->currentText(), "CITY");
    EXPECT_FALSE(dlg->boxes[vbSort]->isEnabled());
    EXPECT_EQ(dlg->boxes[vbSort]->currentText(), "* not needed *");
    EXPECT_FALSE(dlg->prevbtn->isEnabled());
    EXPECT_EQ(dlg->findChild<QComboBox*>("citystate"), dlg->boxes[vbCityState]);
}

TEST_F(VerifyDialog, UserChoicesGoThroughTheModel) {
    // A choice by the user clears the box that named the same field.
    emit dlg->boxes[vbTray]->activated(1);
    EXPECT_EQ(model->columns.trayColumn, 1);
    EXPECT_EQ(model->columns.cityColumn, -1);
    EXPECT_EQ(dlg->boxes[vbCity]->currentIndex(), -1);
    // A selection the program makes starts nothing.
    dlg->boxes[vbZip]->setCurrentIndex(0);
    EXPECT_EQ(model->columns.zipColumn, 2);
    // A double-click on a label clears its box.
    QTest::mouseDClick(dlg->labels[vbTray], Qt::LeftButton);
    EXPECT_EQ(model->columns.trayColumn, -1);
    EXPECT_EQ(dlg->boxes[vbTray]->currentIndex(), -1);
    dlg->nextBtn->click();
    EXPECT_EQ(dlg->CurrentRecordLabel->text(), "Record 1");
    EXPECT_EQ(dlg->boxes[vbZip]->itemText(2), "02134");
    EXPECT_TRUE(dlg->prevbtn->isEnabled());
    dlg->ClearBtn->click();
    EXPECT_EQ(model->columns.zipColumn, -1);
    dlg->HelpBtn->click();
    EXPECT_EQ(ui.openedUrls.size(), 1u);
}

TEST_F(VerifyDialog, FinishStaysOpenUntilTheChecksPass) {
    QTimer::singleShot(0, dlg.get(), [&] {
        dlg->ClearBtn->click();
        dlg->OKBtn->click();  // no ZIP column: a warning, and the dialog stays
        EXPECT_TRUE(dlg->isVisible());
        emit dlg->boxes[vbZip]->activated(2);
        dlg->OKBtn->click();
    });
    EXPECT_EQ(dlg->execModal(), common::platform::mrOk);
    EXPECT_EQ(ui.texts(), (V{"Tallymark cannot proceed until you tell it which field(s) contains the zip codes."}));
    EXPECT_EQ(transfer.get(4), "2");
    EXPECT_EQ(transfer.get(7), "-1");
}

TEST_F(VerifyDialog, CancelKeepsTheGuesses) {
    QTimer::singleShot(0, dlg.get(), [&] {
        dlg->ClearBtn->click();
        dlg->CancelBtn->click();
    });
    EXPECT_EQ(dlg->execModal(), common::platform::mrCancel);
    EXPECT_EQ(transfer.get(4), "2");
    EXPECT_EQ(transfer.get(7), "1");
}

TEST_F(VerifyDialog, EscapeCancelsAndReturnInABoxPressesNothing) {
    const common::testing::ProgramName program("Tallymark");
    auto inBox = common::testing::pressOnceShown(*dlg, [&] { return dlg->execModal(); }, Qt::Key_Return);
    EXPECT_EQ(inBox.result, -1);
    EXPECT_TRUE(ui.openedUrls.empty());
    common::testing::expectFitsScreen(inBox, "TVerifyDlog");
    auto escaped = common::testing::pressOnceShown(*dlg, [&] { return dlg->execModal(); }, Qt::Key_Escape,
                                                   [&] { dlg->ClearBtn->click(); });
    EXPECT_EQ(escaped.result, common::platform::mrCancel);
    EXPECT_EQ(transfer.get(4), "2");
}

// A list deep in folders gives the dialog no more width than a short path does; the
// caption keeps the list's name whole and as much of its folder as fits.
TEST_F(VerifyDialog, ADeepPathNeitherWidensTheDialogNorHidesTheListsName) {
    const common::testing::ProgramName program("Tallymark");
    auto shownWidth = [](TVerifyDlog& d) {
        int width = 0;
        QTimer::singleShot(0, &d, [&] {
            width = d.width();
            d.done(common::platform::mrCancel);
        });
        d.execModal();
        return width;
    };
    const int plain = shownWidth(*dlg);
    std::string folder = "/home/office";
    while (folder.size() < 160) folder += "/Buckeye Mailing Services Customer Lists";
    const std::string path = folder + "/Spring Appeal 2026.csv";
    model->caption = path;
    TVerifyDlog deep(*model);
    EXPECT_EQ(shownWidth(deep), plain);
    const QString title = deep.windowTitle();
    EXPECT_TRUE(title.endsWith("/Spring Appeal 2026.csv")) << title.toStdString();
    // Cut at a folder: "…/" and whole folder names.
    EXPECT_TRUE(title.startsWith(QString::fromUtf8("\u2026/"))) << title.toStdString();
    EXPECT_TRUE(QString::fromStdString(path).endsWith(title.mid(1))) << title.toStdString();
    EXPECT_LE(common::testing::captionRoom(title), plain);

    // A name longer than any title bar is shown whole after "…/", and the dialog keeps the
    // width of its contents.
    const std::string name = std::string(173, 'N') + ".xls";
    model->caption = "/home/office/Documents/" + name;
    TVerifyDlog named(*model);
    EXPECT_EQ(shownWidth(named), plain);
    EXPECT_EQ(named.windowTitle(), QString::fromUtf8("\u2026/") + QString::fromStdString(name));
}

namespace {

// The dialog on a list of the given names and records, shown; `check` runs on it before
// Escape closes it.
void onShownDialog(const std::string& kind, std::vector<std::string> names, std::vector<std::vector<std::string>> rows,
                   const std::vector<std::string>& columns, const std::function<void(TVerifyDlog&)>& check) {
    common::platform::ScriptedUi ui;
    FakeRecords records(names, rows);
    std::vector<std::string> lines = {kind, "/lists/l.txt", std::to_string(rows.size()), std::to_string(names.size())};
    lines.insert(lines.end(), columns.begin(), columns.end());
    lines.push_back("sort");
    common::LineList transfer(lines);
    VerifyModel model(ui, transfer, &records, std::vector<int>{}, letterSettings());
    model.formShow();
    TVerifyDlog dlg(model);
    common::testing::pressOnceShown(dlg, [&] { return dlg.execModal(); }, Qt::Key_Escape, [&] { check(dlg); });
}

}  // namespace

// Shown, every box holds each of its entries whole: the field names, the "* not needed *"
// mark of a box whose column is not needed, and a ZIP+4.
TEST(VerifyDialogEntries, EveryBoxHoldsItsEntriesWhole) {
    const std::vector<std::string> names = {"Name", "Company", "Address", "City", "State", "ZIP", "Tray", "Group",
                                            "Endorsement"};
    // Columns: ZIP, ZIP5, ZIP4, city, state, city-state, sort, tray, group, endorsement, county.
    const std::vector<std::string> columns = {"5", "-1", "-1", "3", "4", "-1", "-1", "6", "7", "8", "-1"};
    onShownDialog(common::kKindMerge, names, {{"Ann", "", "5 Elm St", "Cincinnati", "OH", "45274-1126", "", "", ""}},
                  columns, [](TVerifyDlog& dlg) {
                      EXPECT_EQ(dlg.boxes[vbSort]->currentText(), "* not needed *");
                      EXPECT_EQ(common::testing::cutEntries(dlg), std::vector<std::string>{});
                  });
    onShownDialog(common::kKindComma, {"", "", ""}, {{"Ann", "45274-1126", "Endorsement"}},
                  {"1", "-1", "-1", "-1", "-1", "-1", "-1", "-1", "-1", "2", "-1"}, [](TVerifyDlog& dlg) {
                      EXPECT_EQ(dlg.boxes[vbZip]->currentText(), "45274-1126");
                      EXPECT_EQ(common::testing::cutEntries(dlg), std::vector<std::string>{});
                  });
}

// An entry the user chooses shows whole where the screen has room. The drop-down list opens
// as wide as its longest entry, up to the dialog's width; an entry the list cuts has a tip.
TEST(VerifyDialogEntries, AChosenEntryShowsWholeAndTheListTipsWhatItCuts) {
    const std::string longer = "Richardson Veterinary Clinic and Garden Center";
    const std::string longest(400, 'W');
    onShownDialog(common::kKindComma, {"", "", "", ""}, {{longer, "Cincinnati", "45274-1126", longest}},
                  {"2", "-1", "-1", "1", "-1", "-1", "-1", "-1", "-1", "-1", "-1"}, [&](TVerifyDlog& dlg) {
                      const QScreen* screen = dlg.screen();
                      ASSERT_TRUE(screen);
                      EXPECT_LE(dlg.width(), screen->availableGeometry().width());
                      QComboBox* city = dlg.boxes[vbCity];
                      emit city->activated(0);  // the user chooses the long entry
                      city = dlg.boxes[vbCity];
                      ASSERT_EQ(city->currentText().toStdString(), longer);
                      EXPECT_EQ(common::testing::cutValues(dlg), V{});
                      EXPECT_TRUE(city->toolTip().isEmpty());
                      EXPECT_EQ(city->itemData(3, Qt::ToolTipRole).toString().toStdString(), longest);
                      EXPECT_FALSE(city->itemData(2, Qt::ToolTipRole).isValid());
                      city->showPopup();
                      const QWidget* list = city->view()->parentWidget();
                      EXPECT_LE(list->width(), dlg.width());
                      EXPECT_GE(city->view()->width(), city->fontMetrics().horizontalAdvance(QString::fromStdString(longer)));
                      city->hidePopup();
                  });
}

namespace {

// A merge list whose field names are short and whose first record has a long street (in the
// group box here) and city.
const V kStreetNames = {"Name", "Street", "City", "St", "ZIP", "Tray"};
// Columns: ZIP, ZIP5, ZIP4, city, state, city-state, sort, tray, group, endorsement, county.
const V kStreetColumns = {"4", "-1", "-1", "2", "3", "-1", "-1", "5", "1", "-1", "-1"};

}  // namespace

// Stepping through the records fits each closed box to the value it shows: a box sized for
// the field names would cut the street and the city.
TEST(VerifyDialogEntries, EveryValueOnViewShowsWholeAsTheRecordsChange) {
    onShownDialog(common::kKindMerge, kStreetNames,
                  {{"Ann Lee", "9428 Prospect Pkwy", "Washington Court House", "OH", "43160-1234", "12"},
                   {"Bo", "1 Elm St", "Xenia", "OH", "45385", ""}},
                  kStreetColumns, [](TVerifyDlog& dlg) {
                      common::testing::expectWholeWhileBrowsing(dlg, *dlg.nextBtn, *dlg.prevbtn);
                      EXPECT_EQ(dlg.CurrentRecordLabel->text(), "Record 1");
                      EXPECT_EQ(dlg.boxes[vbCity]->currentText(), "Washington Court House");
                      EXPECT_EQ(dlg.boxes[vbBundle]->currentText(), "9428 Prospect Pkwy");
                      const QScreen* screen = dlg.screen();
                      ASSERT_TRUE(screen);
                      EXPECT_LE(dlg.frameGeometry().width(), screen->availableGeometry().width());
                  });
}

// A value wider than the screen ends in an ellipsis and shows whole in its box's tip; the
// dialog stays on the screen and the values beside it stay whole.
TEST(VerifyDialogEntries, AValueWiderThanTheScreenEndsInAnEllipsis) {
    const QString wide(400, 'W');
    onShownDialog(common::kKindMerge, kStreetNames,
                  {{"Ann Lee", "9428 Prospect Pkwy", wide.toStdString(), "OH", "43160-1234", "12"}}, kStreetColumns,
                  [&](TVerifyDlog& dlg) {
                      dlg.nextBtn->click();
                      const QScreen* screen = dlg.screen();
                      ASSERT_TRUE(screen);
                      EXPECT_LE(dlg.frameGeometry().width(), screen->availableGeometry().width());
                      EXPECT_EQ(common::testing::cutValues(dlg), V{"city: " + wide.toStdString()});
                      common::testing::expectEndsInEllipsis(dlg, "city", wide);
                  });
}

TEST_F(VerifyDialog, ShownAtAHeightThatFitsEveryWrappedText) {
    QTimer::singleShot(0, dlg.get(), [this] {
        EXPECT_EQ(common::testing::clippedLabels(*dlg), std::vector<std::string>{});
        dlg->done(common::platform::mrCancel);
    });
    dlg->execModal();
}


}  // namespace
}  // namespace tallymark::testing
