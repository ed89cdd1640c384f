#pragma once
// The Standard Mail statement form (PS Form 3602-R and 3602-N) for the statement printer.

#include <string>

#include "tallymark/statements/statement_print.h"

namespace tallymark {

bool form3602DrawsPage(const std::string& pageName);
void form3602DrawPage(StatementCopy& c, const std::string& pageName);
void form3602FrontPage(StatementCopy& c);

extern const StatementForm kForm3602;

}  // namespace tallymark
