// The forms of the statement by the class letter of the mailing's code. A class that is
// not listed makes the statement refuse to print with a message.

#include "tallymark/statements/form3602_statement.h"
#include "tallymark/statements/statement_print.h"

namespace tallymark {

const StatementForm* statementFormFor(char classLetter) {
    switch (classLetter) {
    case 'S': return &kForm3602;
    default: return nullptr;
    }
}

}  // namespace tallymark
