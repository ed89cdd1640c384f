/*
 * Builds the PS Form 3605 statement dialog on its model, setting its one fixed front page at
 * construction.
 */
#include "tallymark/statements/statement3605_dlog.h"

#include "tallymark/statements/form3605_page.h"

namespace tallymark {

Tstatement3605dlog::Tstatement3605dlog(Statement3605Model& model, QWidget* parent)
    : StatementDlog(model, "Tstatement3605dlog", parent) {
    setPage(dialogPageImage(drawForm3605Front), 0);
}

}  // namespace tallymark
