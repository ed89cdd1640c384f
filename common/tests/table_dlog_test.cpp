// Tests of the sheet selector: its texts, double-click, Cancel and Enter.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>

#include "common/table_dlog.h"
#include "common/tests/clipped_labels.h"
#include "common/tests/dialog_checks.h"
#include "common/text_records.h"

using common::TableSelectorModel;
using common::TTableDlog;

// Sheet names come in order. A double-click on grid row r picks the name at r, with a one-based
// sheet index of r plus 1, so row 2 gives index 3 and "Members".
TEST(TableSelector, WorkbookSheets) {
    TableSelectorModel m;
    m.formShow(common::kKindExcel, {"Customers", "", "Members"});
    EXPECT_EQ(m.caption, "Sheet Selector");
    EXPECT_EQ(m.label1, "The Excel file you selected has more than one sheet.");
    EXPECT_EQ(m.label2, "Double-click on the sheet you would like to use:");
    EXPECT_FALSE(m.doubleClick(1));  // an empty row: the dialog stays open
    // Row 7 lies past the three names, so it also returns false.
    EXPECT_FALSE(m.doubleClick(7));
    EXPECT_TRUE(m.doubleClick(2));
    EXPECT_EQ(m.sheetIndex, 3);
    EXPECT_EQ(m.sheetName, "Members");
    // Cancel clears both the index and the name, even after a sheet was chosen.
    m.cancel();
    EXPECT_EQ(m.sheetIndex, 0);
    EXPECT_EQ(m.sheetName, "");
}

// For a kind other than Excel, the table texts are kept and the names given fill no grid rows.
TEST(TableSelector, OtherKindsKeepTheDesignTexts) {
    TableSelectorModel m;
    m.formShow(common::kKindDbase, {"A"});
    EXPECT_EQ(m.caption, "Table Selector");
    EXPECT_EQ(m.label1, "The database you selected has more than one table.");
    EXPECT_TRUE(m.rows.empty());
}

TEST(TableSelector, DoubleClickInTheGridClosesWithTheSheet) {
    TTableDlog dlg;
    dlg.model().formShow(common::kKindExcel, {"One", "Two"});
    // The zero-delay timer fires once execModal's event loop is running, so the checks see the
    // dialog as shown. Emitting cellDoubleClicked takes the place of a user's double-click on row
    // 1.
    QTimer::singleShot(0, &dlg, [&] {
        ASSERT_EQ(dlg.TablesGrid->rowCount(), 2);
        EXPECT_EQ(dlg.TablesGrid->item(1, 0)->text(), "Two");
        EXPECT_EQ(dlg.windowTitle(), "Sheet Selector");
        EXPECT_EQ(common::testing::clippedLabels(dlg), std::vector<std::string>{});
        emit dlg.TablesGrid->cellDoubleClicked(1, 0);
    });
    EXPECT_EQ(dlg.execModal(), common::platform::mrOk);
    // Grid row 1 maps to sheet index 2.
    EXPECT_EQ(dlg.model().sheetIndex, 2);
    EXPECT_EQ(dlg.model().sheetName, "Two");
}

TEST(TableSelector, CancelChoosesNothing) {
    const common::testing::ProgramName program("Tallymark");
    TTableDlog dlg;
    dlg.model().formShow(common::kKindExcel, {"One", "Two"});
    // The click ends the first modal run from inside its own event loop.
    QTimer::singleShot(0, &dlg, [&] { dlg.CancelBtn->click(); });
    EXPECT_EQ(dlg.execModal(), common::platform::mrCancel);
    EXPECT_EQ(dlg.model().sheetName, "");
    // The same dialog is run a second time through pressOnceShown, so the model must still hold no
    // sheet after that run ends in mrCancel. Its result is also checked against the screen size.
    const auto escaped = common::testing::pressOnceShown(dlg, [&] { return dlg.execModal(); });
    EXPECT_EQ(escaped.result, common::platform::mrCancel);
    EXPECT_EQ(dlg.model().sheetName, "");
    common::testing::expectFitsScreen(escaped, "TTableDlog");
}

TEST(TableSelector, EnterChoosesTheSelectedSheetOrElseCancels) {
    struct Case {
        int selectedRow;  // -1: nothing selected
        int result;
        std::string sheet;
    };
    // With row 1 current, Enter closes with mrOk and "Two". With the selection cleared, Enter must
    // cancel and leave the name empty.
    for (const Case& c : {Case{1, common::platform::mrOk, "Two"}, Case{-1, common::platform::mrCancel, ""}}) {
        TTableDlog dlg;
        dlg.model().formShow(common::kKindExcel, {"One", "Two"});
        QTimer::singleShot(0, &dlg, [&] {
            // Focus goes to the grid so that the key press reaches it the way a user's Enter
            // would.
            dlg.TablesGrid->setFocus();
            if (c.selectedRow >= 0)
                dlg.TablesGrid->setCurrentCell(c.selectedRow, 0);
            else
                dlg.TablesGrid->clearSelection();
            QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            // sendEvent delivers the press at once, so isVisible just after it tells whether Enter
            // closed the dialog.
            QApplication::sendEvent(dlg.TablesGrid, &press);
            // Still open only if Enter did nothing: end the run rather than wait.
            if (dlg.isVisible()) dlg.done(-1);
        });
        // A result of -1 means Enter did nothing, and it matches neither expected result.
        EXPECT_EQ(dlg.execModal(), c.result) << c.selectedRow;
        EXPECT_EQ(dlg.model().sheetName, c.sheet);
    }
}
