/*
 * Keeps sheets in memory as 1-based rows and columns of text, with one active sheet that starts at
 * 1. All reads go through sheet(). Writes grow the stored rows as needed. Row writes, row
 * deletions and save paths are counted or recorded in public fields, and failSave makes save
 * throw. WorkbookHandle forwards each call to a workbook it refers to, so code under test can own
 * and release the handle while the test keeps the fake and inspects it.
 */
#pragma once
// An in-memory workbook for tests that need sheets the real files cannot easily show
// (trailing empty rows that still count, several sheets, failing saves).

#include <string>
#include <vector>

#include "common/platform/workbook.h"

namespace ostrand::testing {

struct FakeSheet {
    std::string name;
    std::vector<std::vector<std::string>> rows;  // row 1 first
    // Extra rows are never stored, so cellText and lastRowWithText ignore them: two stored rows
    // plus three extra give rowCount 5 but lastRowWithText at most 2.
    int extraEmptyRows = 0;                      // counted by rowCount, all empty
};

class FakeWorkbook : public common::platform::Workbook {
public:
    explicit FakeWorkbook(std::vector<FakeSheet> sheets) : sheets_(std::move(sheets)) {}

    common::platform::WorkbookFormat format() const override { return fileFormat; }
    int sheetCount() const override { return static_cast<int>(sheets_.size()); }
    // The sheet number is 1-based and sheet() indexes sheets_[active_ - 1], so it must lie between
    // 1 and sheetCount.
    void setActiveSheet(int sheet) override { active_ = sheet; }
    int activeSheet() const override { return active_; }
    std::string activeSheetName() const override { return sheet().name; }
    int rowCount() const override { return static_cast<int>(sheet().rows.size()) + sheet().extraEmptyRows; }
    int colCount() const override {
        std::size_t c = 0;
        // Rows may be ragged, so the widest stored row sets the count: rows of 2 and 4 cells give
        // 4.
        for (const auto& r : sheet().rows) c = std::max(c, r.size());
        return static_cast<int>(c);
    }
    int lastRowWithText(int cols) const override {
        const auto& rows = sheet().rows;
        // Scans from the last stored row upwards over columns 1 to cols only, so text beyond cols
        // is not seen; no text at all returns 0.
        for (int r = static_cast<int>(rows.size()); r >= 1; --r)
            for (int c = 1; c <= cols; ++c)
                if (!cellText(r, c).empty()) return r;
        return 0;
    }
    std::string cellText(int row, int col) const override {
        const auto& rows = sheet().rows;
        // Any row or column outside the stored cells reads as an empty string.
        if (row < 1 || row > static_cast<int>(rows.size())) return {};
        const auto& r = rows[row - 1];
        return col >= 1 && col <= static_cast<int>(r.size()) ? r[col - 1] : std::string();
    }
    void setCellText(int row, int col, const std::string& text) override {
        // Writes to the active sheet, padding rows and cells first: writing (3, 2) into an empty
        // sheet creates three rows, the third holding two cells. Row and column must be at least
        // 1.
        auto& rows = sheets_[active_ - 1].rows;
        if (static_cast<int>(rows.size()) < row) rows.resize(row);
        if (static_cast<int>(rows[row - 1].size()) < col) rows[row - 1].resize(col);
        rows[row - 1][col - 1] = text;
        ++writes;
    }
    // Only counts the call; no rows are removed, and insertRowCopies changes nothing.
    void deleteRows(int, int) override { ++deletes; }
    void insertRowCopies(int, int, int) override {}
    using Workbook::save;
    void save(const std::string& path, common::platform::ListHold*) override {
        // The path is recorded before the throw, so failed saves also appear in savedTo.
        savedTo.push_back(path);
        if (failSave) throw common::platform::WorkbookError("cannot save");
    }

    const FakeSheet& sheet() const { return sheets_[active_ - 1]; }

    common::platform::WorkbookFormat fileFormat = common::platform::WorkbookFormat::Xlsx;
    bool failSave = false;
    int writes = 0, deletes = 0;
    std::vector<std::string> savedTo;

private:
    std::vector<FakeSheet> sheets_;
    int active_ = 1;
};

// Hands a test-owned workbook to the code under test, which may release it.
class WorkbookHandle : public common::platform::Workbook {
public:
    // Only a reference is held, so the wrapped workbook must outlive the handle, and destroying
    // the handle leaves it intact.
    explicit WorkbookHandle(common::platform::Workbook& wb) : wb_(wb) {}
    common::platform::WorkbookFormat format() const override { return wb_.format(); }
    int sheetCount() const override { return wb_.sheetCount(); }
    void setActiveSheet(int sheet) override { wb_.setActiveSheet(sheet); }
    int activeSheet() const override { return wb_.activeSheet(); }
    std::string activeSheetName() const override { return wb_.activeSheetName(); }
    int rowCount() const override { return wb_.rowCount(); }
    int colCount() const override { return wb_.colCount(); }
    int lastRowWithText(int cols) const override { return wb_.lastRowWithText(cols); }
    std::string cellText(int row, int col) const override { return wb_.cellText(row, col); }
    void setCellText(int row, int col, const std::string& text) override { wb_.setCellText(row, col, text); }
    void deleteRows(int first, int last) override { wb_.deleteRows(first, last); }
    void insertRowCopies(int source, int before, int count) override { wb_.insertRowCopies(source, before, count); }
    using Workbook::save;
    void save(const std::string& path, common::platform::ListHold* hold) override { wb_.save(path, hold); }

private:
    common::platform::Workbook& wb_;
};

}  // namespace ostrand::testing
