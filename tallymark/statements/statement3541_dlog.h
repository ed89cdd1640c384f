#pragma once
// The PS Form 3541 statement information dialog.

#include "tallymark/statements/statement3541_model.h"
#include "tallymark/statements/statement_dlog.h"

namespace tallymark {

class Tstatement3541dlog : public StatementDlog {
    Q_OBJECT
public:
    Tstatement3541dlog(Statement3541Model& model, QWidget* parent = nullptr);
};

}  // namespace tallymark
