// Writes the sort results into a workbook list's cells and reorders its rows when asked.
#include <algorithm>

#include "common/platform/files.h"
#include "common/platform/workbook.h"
#include "common/platform/ui.h"
#include "common/text.h"
#include "tallymark/listio/chars.h"
#include "tallymark/listio/list_writers.h"
#include "tallymark/listio/presort_walk.h"
#include "tallymark/listio/reader_progress.h"
#include "tallymark/tables/report_rules.h"

namespace tallymark {

namespace {

// Row limit for paths ending in .XLS. Beyond it, rows are written but not reordered.
constexpr int kXlsRowLimit = 32767;

// True when any character is an ASCII digit 0 to 9.
bool holdsDigit(const std::string& t) {
    return std::any_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

// True only for a mail type whose report rules call for a blank endorsement. No mail type gives
// false.
bool automationLetters(std::optional<MailType> type) {
    return type && reportRules(*type).blankEndorsement;
}

// Row 1 is treated as a header when its zip (or zip5) cell contains "ZIP" after upperAZ, or holds
// no digit. For example, "Postal Code" counts as a header and "12345" does not.
bool workbookHeaderRow(const ListLayer& s) {
    const ListState& L = s.list;
    if (!L.inputWorkbook) return false;
    const int zipCol = L.columns.zipColumn != -1 ? L.columns.zipColumn : L.columns.zip5Column;
    // Without a zip column there is nothing to test, so row 1 is treated as a record.
    if (zipCol < 0) return false;
    const std::string text = L.inputWorkbook->cellText(1, zipCol + 1);
    // A caption such as "Postal Code" is a header too: no record has a ZIP without digits.
    return upperAZ(text).find("ZIP") != std::string::npos || !holdsDigit(text);
}

bool workbookReordered(const ListLayer& s) {
    const std::string path = common::upper(s.list.inputFilePath);
    const bool xls = path.size() >= 4 && path.compare(path.size() - 4, 4, ".XLS") == 0;
    // Only a path ending in .XLS with more than 32,767 pieces skips reordering. For example,
    // 40,000 pieces in a .XLSX file are still reordered, since its last four characters are not
    // ".XLS".
    return !(xls && s.counters.pieceCount > kXlsRowLimit);
}

WriteOutcome writeSortedWorkbook(ListLayer& s, std::string& sortFieldName) {
    startWriterProgress(s, "Sorted File");
    ListState& list = s.list;
    const ListColumns& c = list.columns;
    const std::string name = common::platform::fileName(list.inputFilePath);
    // The workbook layer's cause, when it knows one, in place of the usual guesses.
    auto refuse = [&](const std::string& cause = {}) {
        if (s.services.progress) s.services.progress->busyCursor = false;
        s.list.writeFailure = cause;
        common::platform::showWarning(s.ui(), "Sorry, Tallymark could not save the sorting information in the file " +
                                                  name + ". " +
                                                  (cause.empty() ? "It may be open in another application, locked or "
                                                                   "marked read-only."
                                                                 : cause) +
                                                  " You may correct the problem and re-sort the file.");
        return WriteOutcome::Failed;
    };
    if (!list.inputWorkbook) return refuse();
    auto& wb = *list.inputWorkbook;

    try {
        const std::int32_t P = s.counters.pieceCount;
        const bool reorder = workbookReordered(s);
        const bool header = workbookHeaderRow(s);
        std::string prefix;
        // With a header row, the sort column's trimmed caption becomes a prefix on every sort
        // number written.
        if (header && c.sortColumn >= 0) prefix = common::trim(wb.cellText(1, c.sortColumn + 1));
        sortFieldName = c.sortColumn >= 0 ? wb.cellText(1, c.sortColumn + 1) : std::string();

        // The header row is never a record.
        const std::int32_t headerRow = header ? 1 : 0;
        // rank[i] is row i's 1-based presort position, or 0 when unplaced. order puts each ranked
        // row at slot rank-1, so rank[5] = 1 gives order[0] = 5.
        const PieceRanks r = rankPieces(s, headerRow);
        std::vector<int> order(static_cast<std::size_t>(r.ranked));  // rows in presort order
        for (std::int32_t i = 1; i <= P; ++i)
            if (const std::int32_t rank = r.rank[static_cast<std::size_t>(i)]; rank > 0)
                order[static_cast<std::size_t>(rank - 1)] = i;

        const bool blankEndorsement = automationLetters(s.presort.mailType);
        // Unplaced rows are numbered after the ranked ones and are not padded. With 100 ranked
        // rows, the first unplaced row gets 101, the next 102.
        std::int32_t counter = r.ranked + 1;
        WriterProgress progress(P, [&](int stage) { writerEnvelope(s, stage); });
        for (std::int32_t i = 1; i <= P; ++i) {
            const auto n = static_cast<std::size_t>(i);
            if (i == headerRow) continue;
            if (r.rank[n] > 0) {
                // Ranked rows get their rank zero-padded to 6 digits after the prefix, and their
                // endorsement, tray and group from the package and container of that row.
                if (c.sortColumn >= 0) wb.setCellText(i, c.sortColumn + 1, prefix + zeroPad(r.rank[n], 6));
                if (c.endorsementColumn >= 0)
                    wb.setCellText(i, c.endorsementColumn + 1,
                                   blankEndorsement
                                       ? " "
                                       : endorsementText(s.sort.packageLabel[static_cast<std::size_t>(r.package[n])]));
                if (c.trayColumn >= 0) wb.setCellText(i, c.trayColumn + 1, trayNumberText(r.container[n]));
                if (c.groupColumn >= 0) wb.setCellText(i, c.groupColumn + 1, groupNumberText(r.package[n]));
            } else {
                if (c.sortColumn >= 0) wb.setCellText(i, c.sortColumn + 1, prefix + std::to_string(counter));
                ++counter;
                if (c.endorsementColumn >= 0) wb.setCellText(i, c.endorsementColumn + 1, "");
                if (c.trayColumn >= 0) wb.setCellText(i, c.trayColumn + 1, "00000");
                if (c.groupColumn >= 0) wb.setCellText(i, c.groupColumn + 1, "00000");
            }
        }

        // Appending the unplaced rows in input order completes the new order. Reordering starts at
        // row 2 when there is a header, so the header stays on top.
        if (reorder && P >= 1) {
            // The rows in presort order, then the unplaced rows in input order.
            for (std::int32_t i = 1; i <= P; ++i)
                if (i != headerRow && r.rank[static_cast<std::size_t>(i)] == 0) order.push_back(i);
            wb.reorderRows(header ? 2 : 1, order);
        }
        progress.finish();
        // Saved only after every cell is written. Workbook and file errors raised while writing or
        // saving reach refuse with their cause.
        wb.save(list.inputFilePath, list.inputHold.get());
        // NotReordered tells the caller the cells were written but the rows kept their input
        // order.
        return reorder ? WriteOutcome::Written : WriteOutcome::NotReordered;
    } catch (const common::platform::WorkbookError& e) {
        return refuse(e.cause());
    } catch (const common::platform::FileError& e) {
        return refuse(e.cause());
    }
}

}  // namespace tallymark
