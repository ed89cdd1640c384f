#pragma once
// The rules both programs' field identification dialogs share, without widgets: the
// choice boxes, the transfer lines they start from and the record on view.

#include <string>
#include <vector>

#include "common/line_list.h"

namespace common {

// What a box offers in place of the fields when its column is not needed.
inline constexpr const char* kNotNeeded = "* not needed *";

// One drop-down box of the dialog.
struct FieldChoice {
    std::vector<std::string> items;
    int selected = -1;  // item number, -1 for none
    bool enabled = true;
    bool visible = true;
    bool marked = false;  // shows "* not needed *"
};

// Offers the texts on view and selects the box's column among them (none when it is
// out of range); a marked box offers "* not needed *" in the first place, selected.
void fillChoice(FieldChoice& box, const std::vector<std::string>& texts, int column);

// A column from a transfer line: a whole number from -1 to 999999, else -1.
int transferColumn(const std::string& line);

// Lists of these kinds show their first record first; the others their field list.
bool startsOnRecord(const std::string& kind);

// "Field List" for record 0, else "Record n".
std::string recordViewLabel(int record);

// The list a dialog shows, as the transfer lines name it.
struct TransferredList {
    std::string kind, path;
    int recordCount = 0, fieldCount = 0;
    std::string caption, fileTypeLabel;  // the path; "n Records - Format: kind"

    static TransferredList read(const LineList& transfer);
};

}  // namespace common
