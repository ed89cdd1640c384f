#pragma once
// What the postage statements work on: the layers below and the statement texts.

#include "tallymark/reports/reports_layer.h"
#include "tallymark/statements/statement_state.h"

namespace tallymark {

struct StatementsLayer : ReportsLayer {
    StatementState statements;
};

}  // namespace tallymark
