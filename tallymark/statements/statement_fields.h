#pragma once
// The statement information as the printed statement needs it: every text and every
// check mark of the front pages, numbered as the printers read them.

#include <string>
#include <optional>
#include <string_view>

#include "tallymark/settings/statement_file.h"
#include "tallymark/statements/statement_state.h"
#include "tallymark/tables/mail_types.h"

namespace tallymark {

struct StatementsLayer;

// The edit at which StatementFields[n] prints ("holder_email" for 28, which the front
// pages put in the long or the short box), "" for numbers no edit takes.
std::string_view statementFieldEdit(int n);

// Fills the fields from the statement information. handoffFirstLine is the first line of
// the parcel hand-off file (nothing when there is none); it is read only for parcel types.
void loadStatementFields(StatementFieldTexts& fields, const StatementFile& info, std::optional<MailType> type,
                         const std::optional<std::string>& handoffFirstLine);

// loadData: the same from the program's state and DataFolder's hand-off file.
void loadData(StatementsLayer& s);

// Types whose sort writes the parcel hand-off stamp (the `ssf` field): the loose parcels
// of every class but Bound Printed Matter.
bool handoffCode(MailType type);

// The first field of a hand-off line: up to the first TAB or "|".
std::string handoffStamp(const std::string& line);

}  // namespace tallymark
