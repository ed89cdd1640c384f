// The forms of the statement by the class letter of the mailing's code. A class that is
// not listed makes the statement refuse to print with a message.

#include "tallymark/statements/form3541_statement.h"
#include "tallymark/statements/form3600_statement.h"
#include "tallymark/statements/form3602_statement.h"
#include "tallymark/statements/form3605_statement.h"
#include "tallymark/statements/statement_print.h"

namespace tallymark {

const StatementForm* statementFormFor(char classLetter) {
    switch (classLetter) {
    case 'S': return &kForm3602;
    case 'F': return &kForm3600;
    case 'B':
    case 'L': return &kForm3605;
    case 'P': return &kForm3541;
    default: return nullptr;
    }
}

}  // namespace tallymark
