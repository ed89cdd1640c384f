#pragma once
// The statement information dialog of the forms whose front page never changes while the
// dialog is open (First-Class, Bound Printed Matter and Lightweight, Periodicals): the
// same window, told which form it shows.

#include "tallymark/statements/statement_dlog.h"

namespace tallymark {

class FormPageDrawing;

struct StatementDialogForm {
    const char* name;
    void (*drawFront)(FormPageDrawing& page);
};

extern const StatementDialogForm kStatement3600Dialog;
extern const StatementDialogForm kStatement3605Dialog;
extern const StatementDialogForm kStatement3541Dialog;

class FormStatementDlog : public StatementDlog {
    Q_OBJECT
public:
    FormStatementDlog(StatementDialogModel& model, const StatementDialogForm& form, QWidget* parent = nullptr);
};

}  // namespace tallymark
