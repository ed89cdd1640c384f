// Opens a mailing list, measures it by kind, confirms its columns and reads it into the piece table.
#include "tallymark/listio/file_reader.h"

#include <climits>

#include "common/list_opening.h"
#include "common/list_records.h"
#include "common/platform/files.h"
#include "common/text.h"
#include "common/text_records.h"
#include "tallymark/listio/column_guess.h"
#include "common/dbase.h"
#include "tallymark/listio/list_records.h"
#include "tallymark/listio/pave_reader.h"
#include "tallymark/listio/piece_reader.h"
#include "tallymark/listio/verify_dlog.h"
#include "tallymark/listio/verify_model.h"

namespace tallymark {

namespace {

using common::platform::showWarning;

constexpr int kMaxPieces = 100000;

void setBusy(ListLayer& s, bool busy) { common::setBusy(s.services.progress, busy); }

std::string upperExtension(const std::string& path) {
    const std::string name = common::platform::fileName(path);
    const std::size_t dot = name.rfind('.');
    return dot == std::string::npos ? std::string() : common::upper(name.substr(dot));
}

// A ".DBT" file is a table's memo file: the table is the ".DBF" beside it.
std::string tableOfMemoFile(const std::string& path) {
    const std::string stem = path.substr(0, path.size() - 3);
    for (const char* ext : {"DBF", "dbf", "Dbf"})
        if (common::platform::fileExists(stem + ext)) return stem + ext;
    return {};
}

bool modeSkipsDialog(const ListLayer& s) { return s.startMode() != StartMode::Interactive; }

void measureDbase(ListLayer& s, const std::string& path) {
    common::DbfLayout layout;
    if (!common::measureDbase(s.ui(), s.services.progress, "Tallymark", path, couldNotReadMessage(path), layout)) {
        s.list.inputKind.clear();
        return;
    }
    common::takeDbfLayout(s.list, layout);
}

// Opens the workbook, chooses its sheet and measures it. A run that skips the dialogs
// (NOSTOP, IDATA) may name the sheet as its third argument.
void measureWorkbook(ListLayer& s, const std::string& path) {
    ListState& L = s.list;
    L.inputWorkbook = common::platform::Workbook::open(path);
    const StartMode m = s.startMode();
    const std::string wanted = m == StartMode::NoStop || m == StartMode::IData ? s.argument(3) : "";
    const common::WorkbookSheet sheet =
        common::measureWorkbook(s.ui(), s.services.progress, "Tallymark", *L.inputWorkbook, path, wanted);
    L.inputSheetIndex = sheet.index;
    // A sheet named by the argument keeps the argument's spelling.
    L.inputSheetName = sheet.named ? wanted : sheet.name;
    L.inputNoSheet = sheet.noSheet;
    L.fieldCount = sheet.fieldCount;
    L.inputSheetRows = sheet.recordCount;
    L.recordCount = sheet.recordCount;
}

void measurePave(ListLayer& s, const std::string& path, std::vector<std::string>& lines) {
    ListState& L = s.list;
    common::TextFile file = common::decodeTextList(common::platform::readFile(path));
    L.inputEncoding = file.encoding;
    L.inputFilePath = path;
    lines.assign(file.lines.begin(), file.lines.end());
    L.recordCount = lines.size() > 1 ? static_cast<int>(std::min<std::size_t>(lines.size() - 1, INT_MAX)) : 0;
}

void writeTransferLines(ListLayer& s, const std::string& path, const std::string& mode) {
    common::fillTransferLines(s.list.transferLines, s.list, path, s.list.columns);
    s.list.transferLines.append(mode);
}

void readTransferColumns(ListLayer& s) {
    ListState& L = s.list;
    for (int k = 0; k < ListColumns::kCount; ++k) {
        auto v = common::parseInt(L.transferLines.get(kTransferFirstColumn + k));
        L.columns[k] = v && *v >= -1 && *v < L.fieldCount ? static_cast<int>(*v) : -1;
    }
}

// The list named on the command line (a name found in the folder the program was started
// from was made absolute there; any other name without a folder is in the Documents
// folder), else the one chosen in the open dialog, whose path is remembered for the next
// time. "" when none was chosen.
std::string chooseList(ListLayer& s, const std::string& mode) {
    if (s.arguments.size() >= 2) return common::platform::pathIn(s.folders.DocumentsFolder, s.argument(1));
    common::platform::FileDialogRequest req;
    req.title = mode == "sort" ? "Find the mailing list you wish to sort" : "Find the mailing list you wish to verify";
    req.filter = kOpenListFilter;
    if (common::platform::openNoticeNeeded(s.ui().systemVersionText())) req.notice = "Macintosh User Notice";
    const std::string last = s.settings.PrefsSettings.lastList();
    req.directory = last.empty() ? s.folders.DocumentsFolder : common::platform::folderOf(last);
    std::string path = s.ui().openFileName(req).value_or("");
    if (path == "*.*") path.clear();
    if (!path.empty() && path != last) {
        s.settings.PrefsSettings.setLastList(path);
        try {
            s.settings.PrefsSettings.save(s.folders.SettingsFolder + "prefs.dat");
        } catch (const common::platform::FileError&) {
            // The list is read all the same; only the folder is not remembered.
        }
    }
    return path;
}

// Nothing of a list read before is left.
void clearList(ListState& L) {
    L.inputKind.clear();
    L.recordCount = 0;
    L.fieldCount = 0;
    L.inputSheetIndex = 0;
    L.inputSheetName.clear();
    L.inputNoSheet.reset();
    L.inputSheetRows = 0;
    L.inputWorkbook.reset();
    L.inputHold.reset();
    L.textLines.clear();
    L.DbfFieldLengths.clear();
    L.dbfFieldNames.clear();
    L.columns.clear();
    L.emptyListPath.clear();
}

// Holds the list from now until it is replaced, so that no other run works on it
// meanwhile; false, with the message shown, when another run holds it.
bool holdList(ListLayer& s, const std::string& path) {
    try {
        s.list.inputHold = std::make_unique<common::platform::ListHold>(path);
        return true;
    } catch (const common::platform::FileError& e) {
        setBusy(s, false);
        showWarning(s.ui(), common::couldNotReadWarning("Tallymark", path, e.cause(), couldNotReadMessage(path)));
        return false;
    }
}

// The list's kind by its extension, else by its first line (a text list is then read into
// textFile). A dBase memo file stands for the table beside it (path becomes the table);
// false, with the message shown, when there is none.
bool tellKind(ListLayer& s, std::string& path, common::TextFile& textFile) {
    ListState& L = s.list;
    L.inputKind = kindByExtension(path);
    if (L.inputKind == common::kKindDbase && upperExtension(path) == ".DBT") {
        const std::string table = tableOfMemoFile(path);
        if (table.empty()) {
            setBusy(s, false);
            showWarning(s.ui(), common::platform::fileName(path) +
                                    " is the memo file of a dBase table, not the table itself. Please choose the "
                                    "table's .DBF file.");
            return false;
        }
        path = table;
    }
    if (L.inputKind.empty()) {
        bool unreadable = false;
        L.inputKind = common::asciiType(s.ui(), "Tallymark", path, L.inputEncoding, &textFile, &unreadable);
        if (unreadable) setBusy(s, false);
    }
    return true;
}

// Opens the list by its kind and measures it (records and fields). A list that cannot
// be read gets the "could not read" warning and no records.
void openAndMeasure(ListLayer& s, const std::string& path, common::TextFile& textFile,
                    std::vector<std::string>& paveLines) {
    ListState& L = s.list;
    const auto cannotRead = [&](const std::string& cause) {
        setBusy(s, false);
        showWarning(s.ui(), common::couldNotReadWarning("Tallymark", path, cause, couldNotReadMessage(path)));
        L.recordCount = 0;
        L.inputKind.clear();
        L.inputWorkbook.reset();
    };
    try {
        if (common::isTextKind(L.inputKind)) {
            common::measureTextList(s.ui(), "Tallymark", L, textFile);
        } else if (L.inputKind == common::kKindDbase) {
            measureDbase(s, path);
        } else if (L.inputKind == common::kKindAccess || L.inputKind == common::kKindAccess2007) {
            setBusy(s, false);
            showWarning(s.ui(), "Tallymark cannot read Access databases. Please export your mailing list from "
                                "Access to an Excel workbook or a text file and choose that file.");
        } else if (L.inputKind == common::kKindExcel) {
            measureWorkbook(s, path);
        } else if (L.inputKind == common::kKindPave) {
            measurePave(s, path, paveLines);
        }
    } catch (const common::platform::WorkbookError& e) {  // a workbook that cannot be opened or read
        cannotRead(e.cause());
    } catch (const common::platform::FileError& e) {
        cannotRead(e.cause());
    }
}

// The columns guessed, then confirmed in the Field Identification dialog (unless the run
// skips it). No records when the dialog is cancelled, or when a run without the dialog
// has no ZIP column.
void identifyListColumns(ListLayer& s, const std::string& path, const std::string& mode) {
    ListState& L = s.list;
    auto& ui = s.ui();
    auto records = makeListRecords(L, path);
    if (records) identifyColumns(L, *records);

    writeTransferLines(s, path, mode);
    setBusy(s, false);
    const bool skip = modeSkipsDialog(s);
    if (!skip) {
        VerifyModel model(ui, L.transferLines, records.get(), L.DbfFieldLengths, VerifySettings::from(s));
        model.formShow();
        TVerifyDlog dlg(model);
        if (ui.showModal(dlg) != common::platform::mrOk) L.recordCount = 0;
    }
    if (L.recordCount >= 1) readTransferColumns(s);
    // Without the dialog the guesses stand, but a list is never read without a ZIP column.
    if (skip && L.columns.zipColumn == -1 && (L.columns.zip5Column == -1 || L.columns.zip4Column == -1)) {
        showWarning(ui, std::string("Tallymark cannot proceed until you tell it which field(s) contains the ") +
                            "zip codes.");
        L.recordCount = 0;
    }
}

// The records into the piece table, unless they would pass the program's limit of
// pieces. No records when they could not be read.
void readListRecords(ListLayer& s, const std::string& path) {
    ListState& L = s.list;
    auto& ui = s.ui();
    if (static_cast<long long>(s.counters.pieceCount) + L.recordCount >= kMaxPieces + 1) {
        setBusy(s, false);
        showWarning(ui, std::string("You have tried to load more than 100,000 zip codes,") +
                            " exceeding the limit of the program.");
        L.recordCount = 0;
        return;
    }
    s.counters.pieceCount += L.recordCount;
    setBusy(s, true);
    try {
        inputRdr(s, path, L.recordCount, L.fieldCount);
    } catch (const common::platform::WorkbookError& e) {
        showWarning(ui, common::couldNotReadWarning("Tallymark", path, e.cause(), couldNotReadMessage(path)));
        L.recordCount = 0;
    } catch (const common::platform::FileError& e) {
        showWarning(ui, common::couldNotReadWarning("Tallymark", path, e.cause(), couldNotReadMessage(path)));
        L.recordCount = 0;
    }
}

}  // namespace

std::string couldNotReadMessage(const std::string& path) {
    return "Tallymark could not read " + common::platform::fileName(path) +
           ". If the file is already open in another application, try closing it. Also, make sure it does not "
           "require a password to open.";
}

std::string fileReader(ListLayer& s, const std::string& mode) {
    ListState& L = s.list;
    std::string path = chooseList(s, mode);
    if (path.empty()) return {};

    setBusy(s, true);
    clearList(L);
    common::TextFile textFile;
    const std::string chosen = path;
    if (!holdList(s, path)) return {};
    if (!tellKind(s, path, textFile)) return {};
    // A memo file stands for its table, which is the list held.
    if (path != chosen && !holdList(s, path)) return {};
    std::vector<std::string> paveLines;
    openAndMeasure(s, path, textFile, paveLines);
    // Access databases are not read at all; every other kind left here was measured.
    if (L.recordCount == 0 && !L.inputKind.empty() && L.inputKind != common::kKindAccess &&
        L.inputKind != common::kKindAccess2007)
        L.emptyListPath = path;

    // A Pave list has its own columns and reader.
    const bool pave = L.inputKind == common::kKindPave;
    if (L.recordCount >= 1 && !pave) identifyListColumns(s, path, mode);
    if (L.recordCount >= 1 && !pave)
        readListRecords(s, path);
    else if (L.recordCount >= 1 && pave)
        paveReader(s, path, paveLines);

    // The lines are in the piece table now; a list that gave no records gives no path.
    L.textLines.clear();
    if (L.recordCount == 0) path.clear();
    setBusy(s, false);
    return path;
}

}  // namespace tallymark
