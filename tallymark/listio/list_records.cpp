#include "tallymark/listio/list_records.h"

#include "common/text_records.h"

namespace tallymark {

namespace {

class TextRecords : public ListRecords {
public:
    explicit TextRecords(const ListState& l) : list_(l), header_(common::hasHeaderLine(l.inputKind) ? 1 : 0) {}

    bool fieldList(std::vector<std::string>& fields) override {
        if (!header_ || list_.textLines.empty()) return false;
        // The header line is split as the merge kinds' index variants, which split alike.
        std::string kind = list_.inputKind;
        if (kind == common::kKindMerge) kind = common::kKindMergeIndex;
        if (kind == common::kKindTabMerge) kind = common::kKindTabMergeIndex;
        common::parseAsciiRecord(list_.fieldCount, list_.textLines[0], fields, kind, list_.inputEncoding);
        return true;
    }

    bool record(int r, std::vector<std::string>& fields) override {
        const std::size_t line = static_cast<std::size_t>(header_ + r - 1);
        if (r < 1 || line >= list_.textLines.size()) return false;
        common::parseAsciiRecord(list_.fieldCount, list_.textLines[line], fields, list_.inputKind,
                                 list_.inputEncoding);
        return true;
    }

private:
    const ListState& list_;
    int header_;
};

class DbaseRecords : public ListRecords {
public:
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

    bool fieldList(std::vector<std::string>&) override { return false; }

    bool record(int r, std::vector<std::string>& fields) override {
        if (!list_.inputWorkbook || r < 1 || r > list_.inputSheetRows) return false;
        fields.resize(static_cast<std::size_t>(std::max(list_.fieldCount, 0)));
        for (int c = 0; c < list_.fieldCount; ++c) fields[c] = list_.inputWorkbook->cellText(r, c + 1);
        return true;
    }

private:
    const ListState& list_;
};

}  // namespace

std::unique_ptr<ListRecords> makeListRecords(ListState& list, const std::string& path) {
    if (common::isTextKind(list.inputKind)) return std::make_unique<TextRecords>(list);
    if (list.inputKind == common::kKindDbase) return std::make_unique<DbaseRecords>(list, path);
    if (list.inputKind == common::kKindExcel) return std::make_unique<SheetRecords>(list);
    return nullptr;
}

}  // namespace tallymark
