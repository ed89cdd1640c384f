// Fills the field choice boxes and reads the transfer lines the field dialogs start from.
#include "common/field_choices.h"

#include "common/list_state.h"
#include "common/text.h"
#include "common/text_records.h"

namespace common {

void fillChoice(FieldChoice& box, const std::vector<std::string>& texts, int column) {
    box.items = texts;
    if (box.marked) {
        if (box.items.empty()) box.items.emplace_back();
        // A marked box's first text is overwritten rather than pushed down, and an empty list
        // first gets one blank item so that slot 0 exists.
        box.items[0] = kNotNeeded;
        box.selected = 0;
        return;
    }
    // The selection is checked against the texts on view: with three texts, column 3 gives -1.
    box.selected = column >= 0 && column < static_cast<int>(box.items.size()) ? column : -1;
}

int transferColumn(const std::string& line) {
    const auto n = parseInt(line);
    // Unparsable text and numbers outside -1..999999 alike become -1, e.g. "1000000" gives -1.
    return n && *n >= -1 && *n < 1000000 ? static_cast<int>(*n) : -1;
}

bool startsOnRecord(const std::string& kind) {
    return kind == kKindComma || kind == kKindTab || kind == kKindExcel;
}

std::string recordViewLabel(int record) { return record == 0 ? "Field List" : "Record " + std::to_string(record); }

TransferredList TransferredList::read(const LineList& t) {
    TransferredList list;
    list.kind = t.get(kTransferKind);
    list.path = t.get(kTransferPath);
    list.recordCount = static_cast<int>(intOr0(t.get(kTransferRecords)));
    list.fieldCount = static_cast<int>(intOr0(t.get(kTransferFields)));
    list.caption = list.path;
    // The label repeats the record line as written, not the parsed recordCount.
    list.fileTypeLabel = t.get(kTransferRecords) + " Records - Format: " + list.kind;
    return list;
}

}  // namespace common
