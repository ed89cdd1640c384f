// Writes the sort results through the writer for the list's kind and gives the closing message.
#include <exception>

#include "common/platform/files.h"
#include "common/platform/workbook.h"
#include "common/platform/ui.h"
#include "common/text_records.h"
#include "tallymark/listio/handoffs.h"
#include "tallymark/listio/list_writers.h"
#include "tallymark/listio/reader_progress.h"

namespace tallymark {

namespace {

using common::platform::Answer;
using common::platform::Buttons;
using common::platform::CRCR;
using common::platform::MsgKind;

// Which closing message closingMessage builds. OutFile picks it from the list kind and, for
// workbooks, from the writer's outcome. Text is the default and is kept for text and Pave lists.
enum class ListSort { Text, WorkbookReordered, WorkbookNotReordered, Dbase };

// The end of the body. The labels match the reports of this sort, which the batch printed
// just now or, when it printed none (Skip Printing), the File menu prints.
std::string printLabels(ReportsPrinted printed) {
    // The caller splices this after its own "... to ", so the whole reads as one sentence. Only
    // the ending changes with whether the batch printed anything.
    return std::string("print your labels or cards or envelopes. They will be printed in the correct order for bulk "
                       "mailing and will match ") +
           (printed == ReportsPrinted::Yes
                ? "the reports Tallymark just printed."
                : "the reports of this sort. No reports were printed; you can print them from the File menu.");
}

std::string inQuotes(const std::string& t) { return "\"" + t + "\""; }

// Parcels but Periodicals', which travel in bundles.
bool parcelCode(std::optional<MailType> type) {
    // Selects the parcel branch of closingMessage, which offers parcel labels instead of barcodes.
    // A Periodicals mailing of parcel shape takes the ordinary branch.
    return shapeIs(type, MailShape::Parcels) && !classIs(type, MailClass::Periodicals);
}

// The message after the list itself was written, and the offer of barcodes or labels.
void closingMessage(ListLayer& s, ListSort sort, const std::string& sortFieldName, ReportsPrinted printed) {
    const std::optional<MailType> code = s.presort.mailType;
    // The file and sheet names are quoted once here and used by every branch. The file name is
    // taken from inputFilePath as the writer left it, so a Pave run names the .tst file.
    const std::string file = inQuotes(common::platform::fileName(s.list.inputFilePath));
    const std::string sheet = inQuotes(s.list.inputSheetName);

    std::string m;
    // The first sentence says what was written: the text file, the reordered sheet, the sheet that
    // only received sorting information, or the dBase list's sort information.
    switch (sort) {
        case ListSort::Text: m = "Tallymark has sorted the file named " + file + "."; break;
        case ListSort::WorkbookReordered:
            m = "Tallymark has sorted the worksheet named " + sheet + ", in the file named " + file + ".";
            break;
        case ListSort::WorkbookNotReordered:
            m = "Tallymark has saved the sorting information in the worksheet named " + sheet + ", in the file named " +
                file + ".";
            break;
        case ListSort::Dbase: m = "Tallymark has saved sorting information in the file named " + file + "."; break;
    }

    auto& ui = s.ui();
    // Parcels take their own path and return before the mail-merge text. Unbarcoded parcels get
    // only the first sentence. Barcoded ones are asked whether to create labels now.
    if (parcelCode(code)) {
        if (!s.settings.MailTypeSettings.barcoded()) {
            common::platform::showInformation(ui, m);
            return;
        }
        m += " If you have installed Harrowgate, you can create and print IMpB barcoded parcel labels.";
        m += CRCR;
        m += std::string("If you plan to print IMpB barcoded labels, you should go ahead and create them now, even if "
                         "you do not want to print them immediately.") +
             " You will have the option to either print them now or hold them to print later.";
        m += CRCR;
        m += "Would you like to create labels now?";
        // Only an Ok answer runs the hand-off on the written list, with "parcel" as its argument.
        // The ordinary branch below passes "nonparcel".
        if (ui.message(MsgKind::Information, m, Buttons::NoOk) == Answer::Ok)
            runOstrand(s, s.list.inputFilePath, "parcel");
        return;
    }

    // A blank line separates the first sentence from the instructions. The parcel branch above
    // adds its own.
    m += CRCR;
    const std::string printedInOrder = printLabels(printed);
    std::string question;
    // Each kind gets its own instruction and question; the two workbook cases share one question.
    // NotReordered and Dbase also tell the user to sort on sortFieldName themselves, since those
    // writers left the rows in their old order.
    switch (sort) {
        case ListSort::Text:
            m += "You can now use that file for a mail merge in Word to " + printedInOrder;
            question = "Before you do, would you like to add barcodes to the file?";
            break;
        case ListSort::WorkbookReordered:
            m += "You can now use that worksheet for a mail merge in Word to " + printedInOrder;
            question = "Before you do that, would you like to add barcodes to this worksheet?";
            break;
        case ListSort::WorkbookNotReordered:
            m += "Using Excel, you should now sort the table in ascending order based on the field named " +
                 inQuotes(sortFieldName) + "." + " You can then use that file for a mail merge in Word to " +
                 printedInOrder;
            question = "Before you do that, would you like to add barcodes to this worksheet?";
            break;
        case ListSort::Dbase:
            m += "Using your mailing list software, you should now sort " + file +
                 " in ascending order based on the field named " + inQuotes(sortFieldName) + "." +
                 " Use that same software to " + printedInOrder;
            question = "Before you do, would you like to add barcodes to this file?";
            break;
    }
    // Barcoded mailings, co-sacked ones too, are offered Ostrand's barcodes.
    if (code && mailTypeRow(*code).barcoding != Barcoding::Nonbarcoded) {
        m += CRCR;
        m += question;
        if (ui.message(MsgKind::Information, m, Buttons::NoOk) == Answer::Ok)
            runOstrand(s, s.list.inputFilePath, "nonparcel");
    } else {
        common::platform::showInformation(ui, m);
    }
}

}  // namespace

void startWriterProgress(ListLayer& s, const std::string& caption) {
    // Without a progress window nothing is shown. Otherwise the caption goes under the picture,
    // and the envelope starts at stage 5, the same stage showReading starts the reader at.
    if (!s.services.progress) return;
    s.services.progress->BottomLabel.text = caption;
    s.services.progress->BottomLabel.visible = true;
    writerEnvelope(s, 5);
}

// The writers draw the reader's envelope pictures, so both phases step through the same stages.
void writerEnvelope(ListLayer& s, int stage) { readerEnvelope(s, stage); }

bool OutFile(ListLayer& s, ReportsPrinted printed) {
    // Before any writer runs, the window is reset to "Saving" with the document picture. This is
    // skipped when there is no progress window.
    if (auto* d = s.services.progress) {
        d->TopLabel.text.clear();
        showDocumentIcon(*d);
        d->image2Visible = true;
        d->TopLabel.text = "Saving";
        d->TopLabel.visible = true;
        d->refresh();
    }
    // Cleared first so that a cause left from an earlier write-back is never reported for this
    // one. Only cannotSave sets it again.
    s.list.writeFailure.clear();
    const SortOutput choice = s.settings.PrefsSettings.output();
    // The sort-information file stands alone: no list writer runs, the hold is kept and no closing
    // message is given. The result is false only when that writer failed.
    if (choice == SortOutput::SortFile) return writeSortInfoFile(s) != WriteOutcome::Failed;
    if (choice == SortOutput::Nothing) return true;

    const std::string kind = s.list.inputKind;
    // With two or more arguments, the closing message and the hand-off offer are skipped. Failures
    // still show their warnings.
    const bool quiet = s.arguments.size() >= 2;
    // Kept so that a path changed by a writer can be put back when the write fails.
    // writePaveOutput switches it to the .tst name before it writes.
    const std::string before = s.list.inputFilePath;
    std::string sortFieldName;
    // Skipped stays when the kind matches none of the branches below. OutFile then releases the
    // hold and returns true without a message.
    WriteOutcome outcome = WriteOutcome::Skipped;
    ListSort sort = ListSort::Text;
    // The platform layer's cause, when it knows one, in place of the usual guesses.
    const auto cannotSave = [&](const std::string& cause) {
        if (s.services.progress) s.services.progress->busyCursor = false;
        s.list.writeFailure = cause;
        common::platform::showWarning(
            s.ui(), "Sorry, Tallymark could not save the sorted list in the file " +
                        common::platform::fileName(s.list.inputFilePath) + ". " +
                        (cause.empty() ? "It may be open in another application, locked or marked read-only." : cause) +
                        " The file has not been changed. You may correct the problem and re-sort the file.");
        s.list.inputFilePath = before;
        return false;
    };

    // Only workbook and file errors are turned into the warning here; any other exception passes
    // to the caller. On these paths cannotSave returns before the hold below is released.
    try {
        if (common::isTextKind(kind)) {
            outcome = writeSortedText(s);
        } else if (kind == common::kKindPave) {
            outcome = writePaveOutput(s);
        } else if (kind == common::kKindExcel) {
            outcome = writeSortedWorkbook(s, sortFieldName);
            // Every outcome but NotReordered maps to the reordered message. Failed and Skipped
            // return before the message is built, so only Written reaches it this way.
            sort = outcome == WriteOutcome::NotReordered ? ListSort::WorkbookNotReordered : ListSort::WorkbookReordered;
        } else if (kind == common::kKindDbase) {
            outcome = writeDbaseSortInfo(s, sortFieldName);
            sort = ListSort::Dbase;
        }
    } catch (const common::platform::WorkbookError& e) {
        return cannotSave(e.cause());
    } catch (const common::platform::FileError& e) {
        return cannotSave(e.cause());
    }
    // The list is written: another program (Ostrand, offered next) may work on it now.
    s.list.inputHold.reset();
    // A failed writer has already told the user why, so nothing more is shown here.
    if (outcome == WriteOutcome::Failed) return false;
    if (outcome == WriteOutcome::Skipped || quiet) return true;
    // Only FileError is caught. The list is already written and its hold released, so a failed
    // hand-off file is reported and OutFile still returns true.
    try {
        closingMessage(s, sort, sortFieldName, printed);
    } catch (const common::platform::FileError& e) {
        // The list is written; only a hand-off file could not be.
        common::platform::showWarning(s.ui(), std::string("Sorry, Tallymark could not prepare the other program: ") +
                                                  e.what());
    }
    return true;
}

}  // namespace tallymark
