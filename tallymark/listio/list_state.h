#pragma once
// What the list reader knows of the list being read: its kind, encoding, workbook,
// columns and the transfer lines it shares with the Field Identification dialog.

namespace tallymark {

struct ListState {};

}  // namespace tallymark
