#pragma once
// One edit of a statement dialog: where it lies on the form's front page (dialog
// pixels, 90 per inch, from the page's top left corner), its look and what it holds.
// The same table places the values when the statement is printed.

#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "tallymark/settings/statement_file.h"

namespace tallymark {

enum class EditStyle { Pink, SkyBlue, Purple, Plain };  // required, optional, computed, no style

enum class EditKind {
    Text,      // free text of one line
    Mark,      // check edit of a group: line holds `word` when it shows "X"
    YesNo,     // check edit of a "y"/"n" line: `word` is "y" or "n"
    Single,    // check edit of its own: line holds "X" or nothing
    Computed,  // print position only
};

struct EditField {
    std::string_view name;
    int x, y, w, h;
    EditStyle style;
    int pointSize;
    int tab;   // place in the tab order; -1 for edits that cannot take the focus
    int line;  // StatementInfo line; 0 for computed values
    EditKind kind = EditKind::Text;
    std::string_view word = {};
    // Dialog pixels free above the edit on the form that its printed box takes, so that a
    // long value set on two lines stays readable there.
    int roomAbove = 0;

    bool hasLine() const { return line > 0; }
    StatementLine infoLine() const { return static_cast<StatementLine>(line); }
};

// Finds an edit of a table by name; nullptr when the table has none.
inline const EditField* findEdit(std::span<const EditField> table, std::string_view name) {
    for (const EditField& e : table)
        if (e.name == name) return &e;
    return nullptr;
}

// An edit the table must have: a form page's caption beside it, say.
inline const EditField& editNamed(std::span<const EditField> table, std::string_view name) {
    if (const EditField* e = findEdit(table, name)) return *e;
    throw std::logic_error("the form has no edit " + std::string(name));
}

}  // namespace tallymark
