// Builds the one statement information window shared by the forms whose front page stays the same.
#include "tallymark/statements/form_statement_dlog.h"

#include "tallymark/statements/form3541_page.h"
#include "tallymark/statements/form3600_page.h"
#include "tallymark/statements/form3605_page.h"

namespace tallymark {

const StatementDialogForm kStatement3600Dialog{"Tstatement3600dlog", drawForm3600Front};
const StatementDialogForm kStatement3605Dialog{"Tstatement3605dlog", drawForm3605Front};
const StatementDialogForm kStatement3541Dialog{"Tstatement3541dlog", drawForm3541Front};

FormStatementDlog::FormStatementDlog(StatementDialogModel& model, const StatementDialogForm& form, QWidget* parent)
    : StatementDlog(model, form.name, parent) {
    setPage(dialogPageImage(form.drawFront), 0);
}

}  // namespace tallymark
