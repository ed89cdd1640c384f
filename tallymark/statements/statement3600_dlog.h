#pragma once
// The PS Form 3600 statement information dialog.

#include "tallymark/statements/statement3600_model.h"
#include "tallymark/statements/statement_dlog.h"

namespace tallymark {

class Tstatement3600dlog : public StatementDlog {
    Q_OBJECT
public:
    Tstatement3600dlog(Statement3600Model& model, QWidget* parent = nullptr);
};

}  // namespace tallymark
