// Drives a sort from reading the list through checks, presort, printing and write-back, or a verify.
#include "tallymark/startup/sort_driver.h"

#include "common/list_opening.h"
#include "common/platform/files.h"
#include "common/platform/ui.h"
#include "common/platform/user_error.h"
#include "common/text.h"
#include "tallymark/listio/file_reader.h"
#include "tallymark/listio/piece_reader.h"
#include "tallymark/presort/presort_common.h"
#include "tallymark/presort/presort_driver.h"
#include "tallymark/prices/price_cells.h"
#include "tallymark/startup/shared_tables.h"
#include "tallymark/startup/startup.h"

namespace tallymark {

namespace {

using common::platform::CRCR;

// kZip4Note is used for barcoded letters, cards or flats, as barcodedLettersOrFlats decides, and
// kZip5Note for every other mailing. The same choice is made in noValidPiecesMessage, closingLine
// and minimumQuantityMessage.
const char* const kZip4Note = "Note that barcoded mailings of letters or flats require complete 9-digit zip+4 codes.";
const char* const kZip5Note =
    "Note that nonbarcoded mailings of letters and flats, and all parcel mailings, require complete 5-digit or "
    "9-digit zip codes.";

// Barcoded letters, cards or flats: the mailings that need ZIP+4 on every piece.
bool barcodedLettersOrFlats(const State& s) {
    const MailTypeFile& mt = s.settings.MailTypeSettings;
    const SizeCategory size = mt.sizeCategory();
    // Only the two parcel size categories are left out, so every other size category that is
    // barcoded counts here as needing ZIP+4.
    return mt.barcoded() && size != SizeCategory::MarketingParcels && size != SizeCategory::OtherParcels;
}

// Gives the start of a sentence, and the caller adds the rest. With rejectCount 12 it reads "After
// removing 12 pieces with insufficient zip codes, this". minimumQuantityMessage later spots its
// own messages by this "After" prefix.
std::string afterRemoving(const State& s) {
    return "After removing " + std::to_string(s.counters.rejectCount) + " pieces with insufficient zip codes, this";
}

// Why no sheet of the workbook `listName` was read, and what to do instead.
std::string noSheetWords(const common::NoSheetChosen& n, const std::string& listName, StartMode mode) {
    const std::string names = common::sheetNamesText(n.sheets);
    // Cancelled, and any cause the switch does not list, falls through to the plain sentence at
    // the end.
    switch (n.cause) {
        case common::NoSheetCause::Cancelled: break;
        case common::NoSheetCause::NoneNamed:
            // Under NOWARN the text adds that this mode takes no sheet name, because no name given
            // with it could have helped.
            return listName + " has more than one sheet (" + names + "), and an unattended run cannot choose one" +
                   (mode == StartMode::NoWarn ? "; NOWARN takes no sheet name" : "") +
                   ". Name the sheet as the third argument after NOSTOP: tallymark LIST NOSTOP SHEET.";
        case common::NoSheetCause::NamedMissing:
            return listName + " has no sheet named \"" + n.named + "\"; its sheets are " + names +
                   ". Name one of them as the third argument after NOSTOP.";
    }
    return "no sheet of " + listName + " was chosen.";
}

// The reader appends its rows after these placeholders.
void seedPieceTable(State& s) {
    // Each piece column holds one placeholder at index 0, so the first piece read lands at index
    // 1. The text source is reset along with the views that point into text.
    s.pieces.pieceZipKey.assign(1, 0);
    s.pieces.pieceText.assign(1, std::string_view());
    s.pieces.pieceTextSource.reset();
}

// Everything after a list was read: the checks, the presort, the batch and the write-back.
// True when the list was sorted and its results saved.
bool sortWhatWasRead(State& s, const SortHooks& hooks, bool quiet) {
    auto& ui = s.ui();
    // The summary is filled in before any check. That way closingLine can still report the list's
    // name and counts when one of the checks below stops the sort.
    s.lastSort.read = true;
    s.lastSort.listName = common::platform::fileName(s.list.inputFilePath);
    s.lastSort.records = s.counters.pieceCount;
    s.lastSort.rejected = s.counters.rejectCount;
    s.lastSort.zip4Needed = barcodedLettersOrFlats(s);
    // The valid count is pieces read minus rejects. For example, 40 read and 40 rejected gives 0.
    // In quiet (NOWARN) mode no warning is shown, and closingLine explains instead.
    if (s.counters.pieceCount - s.counters.rejectCount < 1) {
        if (!quiet) common::platform::showWarning(ui, noValidPiecesMessage(s));
        return false;
    }
    // An empty question means the minimum is met. The question is asked only when not quiet, so a
    // NOWARN run sorts a mailing below the minimum without asking. Any answer but Yes stops the
    // sort.
    const std::string question = minimumQuantityMessage(s);
    if (!question.empty() && !quiet &&
        ui.message(common::platform::MsgKind::Information, question, common::platform::Buttons::YesNo) !=
            common::platform::Answer::Yes)
        return false;

    // A mailing the price tables cannot price is refused before anything is printed; the
    // type is the one the settings are about to sort.
    if (const std::string unpriced = unpricedCategoryMessage(s, mailTypeFor(s.settings.MailTypeSettings));
        !unpriced.empty()) {
        // The price warning is shown even in quiet mode, unlike the two checks above.
        common::platform::showWarning(ui, unpriced);
        return false;
    }

    // A refused sort has said why; there is nothing to print or write back.
    if (!SortSequence(s)) return false;
    // Both are set only after SortSequence accepts the sort. VerifyWOSortingClick sets
    // freshSortFlag to 0 before its own report.
    s.lastSort.sorted = true;
    s.freshSortFlag = 1;
    // The print hook returns nothing, so the document count taken before and after it is the only
    // sign that it printed. For example, 3 then 5 gives Yes, while 3 then 3 gives No.
    const int documents = s.reports.documentsPrinted;
    if (hooks.MasterPrint) hooks.MasterPrint(s);
    // Skip Printing (or Escape), no report chosen, or the print dialog cancelled: nothing printed.
    const ReportsPrinted printed =
        s.reports.documentsPrinted > documents ? ReportsPrinted::Yes : ReportsPrinted::No;
    // The write-back is skipped when the output setting is Nothing or no OutFile hook is set, and
    // both count as success. A failed write keeps its cause so that closingLine can repeat it.
    if (s.settings.PrefsSettings.output() != SortOutput::Nothing && hooks.OutFile && !hooks.OutFile(s, printed)) {
        s.lastSort.writeFailed = true;
        s.lastSort.writeCause = s.list.writeFailure;
        return false;
    }
    return true;
}

}  // namespace

std::string noValidPiecesMessage(const State& s) {
    // No records at all points to a wrong file or format, not to zip codes.
    if (s.counters.pieceCount < 1)
        return std::string("There were no records found in this file. Make sure you have chosen a mailing list file "
                           "in a valid format.") +
               CRCR + "Please contact us if you are unable to solve this problem.";
    // Otherwise every record read was rejected, since callers reach this only when the valid count
    // is below 1.
    std::string m = "After removing " + std::to_string(s.counters.rejectCount) +
                    " pieces with insufficient zip codes, there were no valid zip codes in the file.";
    m += CRCR;
    m += barcodedLettersOrFlats(s) ? kZip4Note : kZip5Note;
    m += CRCR;
    m += "Also, make sure you have chosen the correct fields for Tallymark to read, on the Field Identification "
         "Screen which appears after you select your file.";
    return m;
}

std::string closingLine(const State& s) {
    const SortRunSummary& r = s.lastSort;
    // The value is true unless a print failed or a report was refused. It does not look at
    // documentsPrinted.
    const bool printed = !s.reports.printFailed && !s.reports.reportRefused;
    if (!r.read) return "Tallymark ended without sorting a list.";
    if (!r.sorted) {
        std::string line = "Tallymark ended without sorting a list: ";
        // The causes are tried in order: no sheet, then no records, then rejects.
        if (r.noSheet) return line + noSheetWords(*r.noSheet, r.listName, s.startMode());
        if (r.records < 1) return line + "no records were found in " + r.listName + ".";
        line += "it read " + std::to_string(r.records) + " records from " + r.listName + " and rejected " +
                std::to_string(r.rejected) + " for insufficient zip codes";
        // Some pieces were valid, for example 250 read and 10 rejected. So the sort stopped for
        // another reason (the minimum refused, an unpriced mailing, or SortSequence), and that
        // reason was shown earlier.
        if (r.records > r.rejected) return line + "; the messages above say why the rest was not sorted.";
        // Every record was rejected, so the zip note ends the line.
        return line + ". " + (r.zip4Needed ? kZip4Note : kZip5Note);
    }
    std::string line = "Tallymark sorted " + r.listName;
    if (printed) line += " and printed its reports";
    if (!printed) line += ", but could not print the reports of the sort";
    if (r.writeFailed) {
        // After "could not print", the clause joins with ", and" so that "but" is not used twice.
        line += std::string(printed ? ", but" : ", and") + " could not write the results back to the list.";
        line += r.writeCause.empty() ? " The message above says why." : " " + r.writeCause;
        return line;
    }
    return line + ".";
}

std::string minimumQuantityMessage(const State& s) {
    const MailTypeFile& mt = s.settings.MailTypeSettings;
    const MailClass cls = mt.mailClass();
    const bool otherParcels = mt.sizeCategory() == SizeCategory::OtherParcels, atMinimum = mt.minimumWeight();
    using C = MailClass;
    // The result is compared with 800 as 50 pounds, so the weight is in ounces.
    const double w = pieceWeight(s);
    const int n = s.counters.pieceCount, r = s.counters.rejectCount, b = s.counters.nonbarcodedCount;
    const int v = n - r;

    // The three rules belong to different classes, so at most one applies.
    std::string m;
    // For example, n = 520 and r = 30 gives v = 490. Since n is at least 500, the message blames
    // the rejects: "After removing 30 pieces…".
    if (cls == C::FirstClass && !otherParcels) {
        if (v < 500)
            m = (n < 500 ? std::string("This") : afterRemoving(s)) +
                " mailing is too small for First Class presort, which requires 500 pieces per mailing.";
    } else if (cls == C::BoundPrintedMatter) {
        if (v < 300)
            m = (n < 300 ? std::string("This") : afterRemoving(s)) +
                " mailing is too small for Bound Printer Matter presort, which requires 300 pieces per mailing.";
    } else if (cls == C::Standard || cls == C::Lightweight ||
               (cls == C::FirstClass && otherParcels && s.settings.StatementInfo.permitImprint())) {
        // 200 pieces or 50 pounds (800 ounces).
        if (v < 200 && (atMinimum || w * v < 800)) {
            // This is true when the list as read would have passed, so the rejects are blamed. For
            // example, with w = 4, n = 210, r = 20 and not atMinimum: v = 190 and 4 × 190 = 760 <
            // 800 gives a message, and n ≥ 200 makes it start with "After removing". With
            // atMinimum the weight is ignored.
            const bool enoughRead = n >= 200 || (!atMinimum && w * n >= 800);
            m = enoughRead ? afterRemoving(s) : std::string("This");
            // The wording is picked by class. FirstClass here can only be the permit-imprint
            // parcels, and Lightweight takes the last branch.
            if (cls == C::Standard)
                m += " mailing is too small for Standard Class presort, which requires 200 pieces or 50 pounds per "
                     "mailing.";
            else if (cls == C::FirstClass)
                m += " mailing is too small for First Class Package Services using permit imprint, which requires 200 "
                     "pieces or 50 pounds per mailing.";
            else
                m += " mailing is too small for Parcel Select Lightweight, which requires 200 pieces or 50 pounds per "
                     "mailing.";
        }
    }

    // A co-sacked Standard mailing must meet the minimum with its barcoded pieces alone.
    if (m.empty() && cls == C::Standard && mt.coSacked() && v - b < 200 && (atMinimum || w * (v - b) < 800)) {
        // This check is reached only when no class message was set. The barcoded count is v − b.
        // For example, v = 250 and b = 80 leaves 170, which fails unless the weight counts (not
        // atMinimum) and 170 pieces weigh 800 ounces or more.
        m = std::string("In a combined Standard Class mailing of barcoded and nonbarcoded flats, there must be "
                        "enough barcoded pieces to meet the minimum without counting the nonbarcoded pieces.") +
            " This mailing has too few barcoded pieces for a Standard Class co-sacked mailing, which requires 200 "
            "pieces or 50 pounds per mailing." +
            CRCR +
            "You can prepare this mailing as a nonbarcoded mailing. To do that, click Cancel, and then go back and "
            "select Not Barcoded on the Mailing Settings Screen.";
    }
    if (m.empty()) return m;

    // The combined case is found by its prefix before any note is added, because the notes change
    // the end of the text, not its start.
    const bool combined = common::startsWith(m, "In a combined");
    // The ZIP+4 note goes only on messages that blame rejects. Messages starting with "This" and
    // the combined message get no note.
    if (common::startsWith(m, "After") && barcodedLettersOrFlats(s)) m += std::string(CRCR) + kZip4Note;
    m += CRCR;
    m += combined ? "Do you want to sort this mailing anyway, without changing it to nonbarcoded?"
                  : "Do you want to sort this mailing anyway?";
    return m;
}

void SortOneFileClick(State& s, const SortHooks& hooks) {
    const StartMode mode = s.startMode();
    bool done = false;
    // These are cleared so that closingLine and the exit code describe this command only.
    s.reports.printFailed = false;
    s.reports.reportRefused = false;
    s.lastSort = {};
    try {
        seedPieceTable(s);
        readSetUp(s);
        // fileReader gives an empty path when no list was read. A list that opened empty or with
        // no sheet chosen is still recorded as read, so that closingLine can name it.
        if (!fileReader(s, "sort").empty()) {
            done = sortWhatWasRead(s, hooks, mode == StartMode::NoWarn);
        } else if (!s.list.emptyListPath.empty()) {
            s.lastSort.read = true;
            s.lastSort.listName = common::platform::fileName(s.list.emptyListPath);
            s.lastSort.noSheet = s.list.inputNoSheet;
        }
    } catch (const common::platform::UserError& e) {
        // A list, setting or table that cannot be used ends the command with its own report.
        common::platform::showError(s.ui(), e.what());
    }
    // The tables are emptied on every path, including after a UserError, because the catch comes
    // before this line.
    emptyTables(s);
    if (sortsWithoutStopping(mode)) {
        // A run that stopped short ends the program with a failure a script can see.
        s.exitCode = done && !s.reports.printFailed && !s.reports.reportRefused ? 0 : 1;
        EndApplication(s);
    }
}

void VerifyWOSortingClick(State& s, const SortHooks& hooks) {
    try {
        seedPieceTable(s);
        readSetUp(s);
        const std::string path = fileReader(s, "verify");
        // The check uses pieceCount with rejects included, so a list whose records were all
        // rejected is still verified.
        if (!path.empty() && s.counters.pieceCount >= 1) {
            s.freshSortFlag = 0;
            if (hooks.PrintReport) hooks.PrintReport(s, 0);
        }
    } catch (const common::platform::UserError& e) {
        common::platform::showError(s.ui(), e.what());
    }
    emptyTables(s);
}

}  // namespace tallymark
