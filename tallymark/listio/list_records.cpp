// Reads an open text, dBase or sheet list's records for the column guess and field dialog.
#include "tallymark/listio/list_records.h"

#include "common/list_records.h"
#include "common/text_records.h"

namespace tallymark {

namespace {

// This holds a reference to the list's state, so it must not outlive it. A kind without a header
// line gives no field list.
class TextRecords : public ListRecords {
public:
    explicit TextRecords(const ListState& l) : list_(l) {}

    bool fieldList(std::vector<std::string>& fields) override {
        return common::hasHeaderLine(list_.inputKind) && common::headerFieldNames(list_, fields);
    }

    bool record(int r, std::vector<std::string>& fields) override { return common::textRecord(list_, r, fields); }

private:
    const ListState& list_;
};

class DbaseRecords : public ListRecords {
public:
    // The list's measured dBase layout is copied into a layout of this object's own, which the
    // record file is opened with.
    DbaseRecords(const ListState& l, const std::string& path) {
        layout_.recordCount = static_cast<std::uint32_t>(l.recordCount);
        layout_.headerLength = l.dbfHeaderLength;
        layout_.recordLength = l.dbfRecordLength;
        layout_.names = l.dbfFieldNames;
        layout_.lengths = l.DbfFieldLengths;
        file_.open(path, layout_);
    }

    bool fieldList(std::vector<std::string>& fields) override {
        fields = layout_.names;
        return true;
    }

    bool record(int r, std::vector<std::string>& fields) override {
        if (!file_.read(r, raw_)) return false;
        // In the layout, lengths start with the deletion flag's entry (the writer adds 1 to a
        // column's index), so there is one data field fewer than fieldCount.
        common::cutDbfFields(raw_, layout_.lengths, layout_.fieldCount() - 1, fields);
        return true;
    }

private:
    common::DbfLayout layout_;
    common::DbfRecords file_;
    std::string raw_;
};

class SheetRecords : public ListRecords {
public:
    explicit SheetRecords(const ListState& l) : list_(l) {}

    // A sheet has no field list. inputSheetRows limits the rows that record can return.
    bool fieldList(std::vector<std::string>&) override { return false; }

    bool record(int r, std::vector<std::string>& fields) override {
        return common::sheetRecord(list_, r, list_.inputSheetRows, fields);
    }

private:
    const ListState& list_;
};

}  // namespace

// Pave and Access lists get nothing back, and callers must check for null before using the result.
std::unique_ptr<ListRecords> makeListRecords(ListState& list, const std::string& path) {
    if (common::isTextKind(list.inputKind)) return std::make_unique<TextRecords>(list);
    if (list.inputKind == common::kKindDbase) return std::make_unique<DbaseRecords>(list, path);
    if (list.inputKind == common::kKindExcel) return std::make_unique<SheetRecords>(list);
    return nullptr;
}

}  // namespace tallymark
