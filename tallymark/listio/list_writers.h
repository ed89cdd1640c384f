#pragma once
// The writers of the sort results, one for each kind of output, and the routine that
// chooses among them after a sort.

#include <optional>
#include <string>

#include "tallymark/listio/list_layer.h"
#include "tallymark/tables/mail_types.h"

namespace tallymark {

// Whether the print batch before the write-back printed any report: the closing message
// says the labels match the reports just printed only when it did.
enum class ReportsPrinted { Yes, No };

// After the print batch: writes the results as PrefsSettings line 2 asks, tells the user
// and offers the hand-offs (silent with two or more command-line arguments). False when a
// list or file that was due could not be written (the user has been told).
bool OutFile(ListLayer& s, ReportsPrinted printed);

// How a writer ended, for the closing message.
enum class WriteOutcome {
    Failed,       // nothing changed; the writer has said why
    Written,      // a text or Pave list, or a reordered workbook
    NotReordered, // a workbook whose rows stay as they were (the .xls row limit)
    Skipped,      // no output due (Access lists, a cancelled file)
};

// Each writer shows its caption and the envelope picture, and leaves the messages to
// OutFile. They rewrite a file only by writing aside and renaming over it.
WriteOutcome writeSortedText(ListLayer& s);
WriteOutcome writePaveOutput(ListLayer& s);       // sets inputFilePath to the .tst file
// sortFieldName: the caption of the workbook's sort column (row 1), or the dBase sort
// field's name, for the closing message.
WriteOutcome writeSortedWorkbook(ListLayer& s, std::string& sortFieldName);
WriteOutcome writeDbaseSortInfo(ListLayer& s, std::string& sortFieldName);
WriteOutcome writeSortInfoFile(ListLayer& s);

// The name of the sort-information file: the one chosen in the save dialog when
// PrefsSettings line 3 asks for it, else (or after Cancel) TMSort1.txt in Documents.
std::string openOutputFile(ListLayer& s);

// Row 1 of the sheet holds captions rather than a record: its ZIP cell says "ZIP" or holds
// no digit at all.
bool workbookHeaderRow(const ListLayer& s);
// A workbook list whose rows are put into presort order (not an .xls past 32767 records).
bool workbookReordered(const ListLayer& s);
// Letters the automation equipment sorts (barcoded, or machinable Standard) carry no endorsement.
bool automationLetters(std::optional<MailType> type);

// The Pave output's parts, for the hand-offs and tests.
std::string paveCategoryCode(std::optional<MailType> type);

// Shared by the writers: the progress caption and the first envelope picture.
void startWriterProgress(ListLayer& s, const std::string& caption);
void writerEnvelope(ListLayer& s, int stage);

}  // namespace tallymark
