// Opening steps both programs share: the list kind by extension, busy cursor, dBase and sheet sizes.
#include "common/list_opening.h"

#include <QString>
#include <vector>

#include "common/platform/files.h"
#include "common/table_dlog.h"
#include "common/text.h"
#include "common/text_records.h"

namespace common {

std::string kindByExtension(const std::string& path) {
    const std::string name = platform::fileName(path);
    // The dot is sought in the file's name alone, so a dot in a folder does not count.
    // "list.old.dbf" gives ".DBF", and a name with no dot gives "".
    const std::size_t dot = name.rfind('.');
    if (dot == std::string::npos) return {};
    // The dot stays in the extension, and upper-casing it lets ".xlsx" match ".XLSX".
    const std::string ext = upper(name.substr(dot));
    if (ext == ".DBF" || ext == ".DBT") return kKindDbase;
    if (ext == ".MDB") return kKindAccess;
    if (ext == ".XLS" || ext == ".XLSX") return kKindExcel;
    if (ext == ".SET") return kKindPave;
    if (ext == ".ACCDB") return kKindAccess2007;
    return {};
}

void setBusy(ProgressDisplay* progress, bool busy) {
    // Without a progress display there is no cursor to change, so the call does nothing.
    if (!progress) return;
    progress->busyCursor = busy;
    progress->refresh();
}

bool measureDbase(platform::Ui& ui, ProgressDisplay* progress, const std::string& program, const std::string& path,
                  const std::string& unreadableMessage, DbfLayout& layout) {
    // A pipe named as the table would block its read; a table larger than any list is no list.
    if (const std::string cause = platform::readRefusal(path); !cause.empty()) {
        // The busy cursor goes off before the warning is shown, so it does not show as busy while
        // the user reads it.
        setBusy(progress, false);
        platform::showWarning(ui, couldNotReadWarning(program, path, cause, unreadableMessage));
        return false;
    }
    // Only Ok returns true. Unreadable leaves the switch and shares the general warning below it.
    switch (readDbfLayout(path, layout)) {
        case DbfStatus::Ok: return true;
        case DbfStatus::TooLong:
            setBusy(progress, false);
            platform::showWarning(ui, "Sorry, but the records in this file have too many characters for " + program +
                                          " to handle.");
            return false;
        case DbfStatus::Unreadable: break;
    }
    setBusy(progress, false);
    platform::showWarning(ui, unreadableMessage);
    return false;
}

WorkbookSheet measureWorkbook(platform::Ui& ui, ProgressDisplay* progress, const std::string& program,
                              platform::Workbook& wb, const std::string& path, const std::string& wanted) {
    // This is a warning only: the workbook is still read.
    if (wb.format() == platform::WorkbookFormat::XlsOlder)
        platform::showWarning(ui, platform::fileName(path) + " was created by a version of Excel before Excel 97. " +
                                      program +
                                      " may not handle this file correctly. You should use Excel to convert this "
                                      "file to a newer version of Excel. You can cancel on the next screen if you "
                                      "wish to update your file.");
    std::vector<std::string> names;
    // Sheets are numbered from 1. Each is made active to read its name, so the last one stays
    // active until a sheet is chosen.
    for (int k = 1; k <= wb.sheetCount(); ++k) {
        wb.setActiveSheet(k);
        names.push_back(wb.activeSheetName());
    }
    WorkbookSheet sheet;
    // A single sheet is taken whatever name was asked for, and named stays false.
    if (names.size() == 1) {
        sheet.index = 1;
        sheet.name = names[0];
    } else if (names.size() > 1) {
        const QString asked = QString::fromStdString(wanted);
        // The loop is skipped when no name is asked for, and it stops at the first match. QString
        // compares the names without regard to case across Unicode letters.
        for (std::size_t k = 0; !asked.isEmpty() && k < names.size() && sheet.name.empty(); ++k)
            if (QString::fromStdString(names[k]).compare(asked, Qt::CaseInsensitive) == 0) {
                sheet.index = static_cast<int>(k) + 1;
                sheet.name = names[k];
                sheet.named = true;
            }
        if (sheet.name.empty()) {
            TTableDlog dlg;
            dlg.model().formShow(kKindExcel, names);
            // The cursor is off while the dialog waits for the user and back on afterwards.
            setBusy(progress, false);
            ui.showModal(dlg);
            setBusy(progress, true);
            const TableSelectorModel& chosen = dlg.model();
            if (!chosen.sheetName.empty()) {
                sheet.index = chosen.sheetIndex;
                sheet.name = chosen.sheetName;
            } else {
                // When the dialog was answered with no choice, the user cancelled. Otherwise no
                // one could choose, and the cause depends on whether a name was asked for.
                const NoSheetCause cause = !chosen.unanswered ? NoSheetCause::Cancelled
                                           : asked.isEmpty()  ? NoSheetCause::NoneNamed
                                                              : NoSheetCause::NamedMissing;
                sheet.noSheet = NoSheetChosen{cause, wanted, names};
            }
        }
    }
    // A workbook with no sheets also returns here, with no name, zero counts and noSheet unset.
    if (sheet.name.empty()) return sheet;
    wb.setActiveSheet(sheet.index);
    sheet.fieldCount = wb.colCount();
    // Rows past the last one with text in the measured columns are not counted as records.
    sheet.recordCount = wb.lastRowWithText(sheet.fieldCount);
    return sheet;
}

std::string sheetNamesText(const std::vector<std::string>& names) {
    std::string text;
    for (std::size_t k = 0; k < names.size(); ++k) {
        // For three names this gives "a", "b" and "c". For two it gives "a" and "b", and an empty
        // list gives "".
        if (k > 0) text += k + 1 == names.size() ? " and " : ", ";
        text += "\"" + names[k] + "\"";
    }
    return text;
}

}  // namespace common
