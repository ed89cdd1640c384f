// The form of the statement of each mail type.

#include "tallymark/statements/form3541_statement.h"
#include "tallymark/statements/form3600_statement.h"
#include "tallymark/statements/form3602_statement.h"
#include "tallymark/statements/form3605_statement.h"
#include "tallymark/statements/statement_print.h"

namespace tallymark {

// The form comes from the mail type's table row. Form3541 and any kind outside the listed cases
// fall through to kForm3541.
const StatementForm& statementFormFor(MailType type) {
    switch (mailTypeRow(type).statementForm) {
        case StatementFormKind::Form3602: return kForm3602;
        case StatementFormKind::Form3600: return kForm3600;
        case StatementFormKind::Form3605: return kForm3605;
        case StatementFormKind::Form3541: break;
    }
    return kForm3541;
}

}  // namespace tallymark
