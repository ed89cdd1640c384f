#pragma once
// The Standard Mail statement information dialog.

#include "tallymark/statements/statement3602_model.h"
#include "tallymark/statements/statement_dlog.h"

namespace tallymark {

// The front page at the dialog's 90 per inch, commercial or nonprofit.
QImage form3602DialogPage(bool nonprofit);

class Tstatement3602dlog : public StatementDlog {
    Q_OBJECT
public:
    Tstatement3602dlog(Statement3602Model& model, QWidget* parent = nullptr);

protected:
    void refreshPage() override;

private:
    Statement3602Model& model3602_;
    int shownPage_ = -1;
};

}  // namespace tallymark
