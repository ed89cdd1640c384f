#pragma once
// The First-Class statement (PS Form 3600) for the statement printer: its pages, its
// front page and its price-line section.

#include <optional>
#include <string>
#include <vector>

#include "common/line_list.h"
#include "tallymark/settings/settings.h"
#include "tallymark/statements/statement_print.h"

namespace tallymark {

struct PriceTables;

// A weight's ounce row: the whole ounces, rounded up.
int ounceRow(double ounces);
// The row of the letter blocks: 5 for cards, else by the piece weight (1 when it was not
// entered).
int firstClassLetterRow(const MailTypeFile& mailType);

// One price line of a First-Class code: the pieces it counts, the cell that prices them
// and the form line of its part it prints on.
struct FirstClassLine {
    std::string level, entry;
    int row = 0, col = 1;  // cell of the code's block
    int formLine = 0;
};
std::vector<FirstClassLine> firstClassLines(MailType type, const MailTypeFile& mailType);

// Why the piece weight has no price row for the code, naming the weights that have one;
// nothing when it has one (or the code is not priced by weight).
std::optional<std::string> statementWeightProblem(MailType type, const MailTypeFile& mailType);

extern const StatementForm kForm3600;
extern const StatementSectionRun kFirstClass;

// Prints a statement field's text at its edit of the form (nothing when the form has no
// such edit).
void printFieldAt(StatementCopy& c, std::string_view edit, const std::string& text);
// The text of the statement field that prints at an edit.
const std::string& statementFieldAt(const StatementCopy& c, std::string_view edit);

}  // namespace tallymark
