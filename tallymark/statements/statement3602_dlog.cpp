// Shows the Standard Mail statement dialog with its commercial or nonprofit form page.
#include "tallymark/statements/statement3602_dlog.h"

#include "tallymark/statements/form3602_page.h"

namespace tallymark {

QImage form3602DialogPage(bool nonprofit) {
    return dialogPageImage([nonprofit](FormPageDrawing& p) { drawForm3602Front(p, nonprofit); });
}

Tstatement3602dlog::Tstatement3602dlog(Statement3602Model& model, QWidget* parent)
    : StatementDlog(model, "Tstatement3602dlog", parent), model3602_(model) {}

void Tstatement3602dlog::refreshPage() {
    const int want = model3602_.nonprofitPage ? 1 : 0;
    if (want == shownPage_) return;
    shownPage_ = want;
    // The nonprofit page lies one pixel higher.
    setPage(form3602DialogPage(model3602_.nonprofitPage), model3602_.nonprofitPage ? -1 : 0);
}

}  // namespace tallymark
