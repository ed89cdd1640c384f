/*
 * Builds the PS Form 3541 dialog over its model, showing the drawn form front as page 0.
 */
#include "tallymark/statements/statement3541_dlog.h"

#include "tallymark/statements/form3541_page.h"

namespace tallymark {

Tstatement3541dlog::Tstatement3541dlog(Statement3541Model& model, QWidget* parent)
    : StatementDlog(model, "Tstatement3541dlog", parent) {
    setPage(dialogPageImage(drawForm3541Front), 0);
}

}  // namespace tallymark
