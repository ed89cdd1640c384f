/*
 * Builds the PS Form 3600 statement dialog on its model, setting its one fixed front page at
 * construction.
 */
#include "tallymark/statements/statement3600_dlog.h"

#include "tallymark/statements/form3600_page.h"

namespace tallymark {

Tstatement3600dlog::Tstatement3600dlog(Statement3600Model& model, QWidget* parent)
    : StatementDlog(model, "Tstatement3600dlog", parent) {
    setPage(dialogPageImage(drawForm3600Front), 0);
}

}  // namespace tallymark
