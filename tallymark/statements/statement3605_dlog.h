#pragma once
// The PS Form 3605 statement information dialog.

#include "tallymark/statements/statement3605_model.h"
#include "tallymark/statements/statement_dlog.h"

namespace tallymark {

class Tstatement3605dlog : public StatementDlog {
    Q_OBJECT
public:
    Tstatement3605dlog(Statement3605Model& model, QWidget* parent = nullptr);
};

}  // namespace tallymark
