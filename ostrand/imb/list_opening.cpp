// Opens the list to barcode: chooses it, measures it by kind, guesses its columns and confirms them.
#include "ostrand/imb/list_opening.h"

#include <array>
#include <filesystem>
#include <optional>

#include "common/list_opening.h"
#include "common/list_records.h"
#include "common/platform/file_holds.h"
#include "common/platform/files.h"
#include "common/text.h"
#include "ostrand/imb/barcoding_run.h"
#include "ostrand/imb/list_records.h"
#include "ostrand/imb/tracking_code.h"
#include "ostrand/settings.h"
#include "ostrand/imb/verify_imb_dlog.h"
#include "ostrand/imb/verify_imb_model.h"
#include "common/dbase.h"
#include "common/text_records.h"

namespace ostrand {

using common::platform::fileName;
using common::platform::showWarning;

namespace {

constexpr const char* kProgram = "Ostrand";

void setBusy(State& s, bool busy) { common::setBusy(s.services.progress, busy); }

// An empty string is not all digits, so a blanked or empty field is never taken for a ZIP, a
// delivery point or a serial.
bool allDigits(std::string_view t) { return !t.empty() && t.find_first_not_of("0123456789") == std::string::npos; }

// The cause the reader found, when it found one.
void couldNotRead(State& s, const std::string& path, const std::string& cause = {}) {
    showWarning(s.ui(), common::couldNotReadWarning(
                            kProgram, path, cause,
                            std::string(kProgram) + " could not read " + fileName(path) +
                                ". If the file is already open in another application, try closing it. Also, make "
                                "sure it does not require a password to open. "));
}

void measureText(State& s, const std::string& path) {
    ListState& L = s.list;
    common::TextFile file;
    const std::string kind =
        common::asciiType(s.ui(), kProgram, path, L.inputEncoding, &file, nullptr, common::kOstrandTextRules);
    // An empty kind means asciiType did not accept the file. The kind stays empty, which
    // measuredWithoutRecords reads as a list that was not read, and the record count stays 0.
    if (kind.empty()) return;
    L.inputKind = kind;
    common::measureTextList(s.ui(), kProgram, L, file, common::kOstrandTextRules);
}

void measureDbase(State& s, const std::string& path) {
    ListState& L = s.list;
    const std::string damaged =
        std::string(kProgram) + " could not read " + fileName(path) + ". The file is damaged or is not a dBase file.";
    common::DbfLayout layout;
    if (!common::measureDbase(s.ui(), s.services.progress, kProgram, path, damaged, layout)) {
        // Clearing the kind marks the list as unread, so no second message follows.
        L.inputKind.clear();
        return;
    }
    // The run reads the records from these bytes: they must hold what the header says.
    std::string bytes;
    std::string cause;
    try {
        bytes = common::platform::readFile(path);
    } catch (const common::platform::FileError& e) {
        // A read error leaves bytes empty and keeps its cause for the warning below.
        bytes.clear();
        cause = e.cause();
    }
    // Example: a 65-byte header and 100 records of 50 bytes need 6,565 bytes, and a shorter file
    // is reported as damaged. Each term is widened to std::size_t before the multiplication.
    const std::size_t needed = static_cast<std::size_t>(layout.headerLength) +
                               std::size_t(layout.recordCount) * static_cast<std::size_t>(layout.recordLength);
    if (bytes.size() < needed) {
        setBusy(s, false);
        showWarning(s.ui(), common::couldNotReadWarning(kProgram, path, cause, damaged));
        L.inputKind.clear();
        return;
    }
    // The bytes are moved into the list state, so the records are later read from memory rather
    // than from the file.
    L.dbfBytes = std::move(bytes);
    common::takeDbfLayout(L, layout);
}

// Opens the workbook, chooses its sheet (the one a hand-off names, when there is one) and
// measures it.
void measureWorkbook(State& s, const std::string& path) {
    ListState& L = s.list;
    try {
        // openWorkbook, when set, is used in place of the platform opener.
        L.inputWorkbook = L.openWorkbook ? L.openWorkbook(path) : common::platform::Workbook::open(path);
        // Without a hand-off the wanted sheet name is empty.
        const std::string wanted = s.handoffMode ? s.HandoffFields.get(handoff_field::kSheetName) : "";
        const common::WorkbookSheet sheet =
            common::measureWorkbook(s.ui(), s.services.progress, kProgram, *L.inputWorkbook, path, wanted);
        L.inputSheetIndex = sheet.index;
        L.inputSheetName = sheet.name;
        L.inputNoSheet = sheet.noSheet;
        L.fieldCount = sheet.fieldCount;
        L.recordCount = sheet.recordCount;
    } catch (const common::platform::WorkbookError& e) {
        setBusy(s, false);
        showWarning(s.ui(), common::couldNotReadWarning(kProgram, path, e.cause(),
                                                        std::string(kProgram) + " could not read " + fileName(path) +
                                                            ". The file may be in use by another application."));
        // A record count of 0 with the workbook released marks the list as unread, so
        // measuredWithoutRecords adds no second message.
        L.recordCount = 0;
        L.inputWorkbook.reset();
    }
}

void measurePave(State& s, const std::string& path) {
    ListState& L = s.list;
    try {
        common::TextFile file = common::decodeTextList(common::platform::readFile(path));
        L.inputEncoding = file.encoding;
        L.inputByteOrderMark = file.byteOrderMark;
        L.inputLineEnd = file.lineEnd;
        L.textLines = std::move(file.lines);
    } catch (const common::platform::FileError& e) {
        setBusy(s, false);
        couldNotRead(s, path, e.cause());
        L.inputKind.clear();
        return;
    }
    // Line 0 is the header record; every other line is a piece.
    L.recordCount = std::max(0, static_cast<int>(L.textLines.size()) - 1);
    L.fieldCount = 4;
}

// The list was read and holds no records (a header line only, say). A list that could
// not be read has had its message: its kind is cleared, or its workbook released. A
// workbook whose sheet was not chosen was not read.
bool measuredWithoutRecords(const ListState& L) {
    // A list with records, or one whose kind is empty, never counts as read-but-empty.
    if (L.recordCount != 0 || L.inputKind.empty()) return false;
    // A workbook counts as empty only when it was opened and a sheet was chosen; otherwise
    // noSheetMessage or the read warning covers it.
    if (L.inputKind == common::kKindExcel) return L.inputWorkbook != nullptr && !L.inputNoSheet;
    // Any kind not named here gives false, so it gets no empty-list message.
    return common::isTextKind(L.inputKind) || L.inputKind == common::kKindDbase || L.inputKind == common::kKindPave;
}

// Why no sheet of the workbook at `path` was read, where no one could choose one; nothing
// after the user cancelled the sheet selector.
std::optional<std::string> noSheetMessage(const common::NoSheetChosen& n, const std::string& path) {
    const std::string names = common::sheetNamesText(n.sheets);
    switch (n.cause) {
        // A cancelled selector falls through to nullopt: the user chose to stop, and nothing more
        // is said.
        case common::NoSheetCause::Cancelled: break;
        case common::NoSheetCause::NoneNamed:
            return std::string(kProgram) + " made no barcodes: " + fileName(path) + " has more than one sheet (" + names +
                   "), the hand-off from Tallymark names none of them, and an unattended run cannot choose one.";
        case common::NoSheetCause::NamedMissing:
            return std::string(kProgram) + " made no barcodes: the hand-off from Tallymark names the sheet \"" +
                   n.named + "\" of " + fileName(path) + ", which has no sheet of that name; its sheets are " + names +
                   ".";
    }
    return std::nullopt;
}

// The fields of sample record `pass` (0 to 2) for the guess; false when the list has
// no such record.
bool sampleFields(const ListState& L, int pass, std::vector<std::string>& fields) {
    fields.clear();
    // Text records are numbered from 1 here, so passes 0 to 2 read records 1 to 3.
    if (common::isTextKind(L.inputKind)) return common::textRecord(L, pass + 1, fields, common::kOstrandTextRules);
    if (L.inputKind == common::kKindDbase) return listRecord(L, 1, fields);  // the first record, every pass
    // An Excel pass reads record pass+1 only while that number is within recordCount.
    if (L.inputKind == common::kKindExcel) return pass + 1 <= L.recordCount && listRecord(L, pass + 1, fields);
    return false;
}

}  // namespace

void columnsFromHeaderNames(const std::vector<std::string>& rawNames, ImbColumns& c) {
    std::vector<std::string> names;
    names.reserve(rawNames.size());
    // Names are trimmed and upper-cased, so " zip " matches "ZIP".
    for (const auto& n : rawNames) names.push_back(common::upper(common::trim(n)));
    // Each word found sets its column: of two words of one group the later one wins.
    const auto apply = [&](int& column, const std::vector<const char*>& words) {
        return common::columnByHeaderWords(names, column, words);
    };
    // Example: headers ZIP and ZIP4 fill zip5Column and zip4Column. A ZIP header with no ZIP4
    // fills zipColumn, the single combined column, whose word list also takes "ZIP+4".
    const bool zip4Found = apply(c.zip4Column, {"ZIP4", "MNSZIP4", "PLUS4_CODE"});
    if (zip4Found)
        apply(c.zip5Column, {"ZIP", "ZIPCODE", "ZIP CODE", "ZIP_CODE", "ZIP5", "MNSZIP"});
    else
        apply(c.zipColumn, {"ZIP", "ZIPCODE", "ZIP CODE", "ZIP_CODE", "ZIP+4", "OWNERZIP", "TAXPAYERZIP",
                            "FULLZIPCODE"});
    apply(c.addressColumn,
          {"ADDR1", "ADDRESS", "ADDRESS1", "TAXPAYERADDR1", "STREETNO", "MNSADD1", "DELIVERY_LINE_1"});
    apply(c.barcodeColumn, {"USER5", "BARCODE", "BAR CODE"});
    apply(c.deliveryPointColumn, {"DELIVERY POINT", "DELIVERY PT", "DELIVERY PT.", "DELIVERYPOINT", "DELVPOINT",
                                  "DELVPT", "DEL POINT", "DEL PT", "DEL. POINT", "DEL. PT.", "DP", "OWNERDELIVERYPT",
                                  "MNSDPBC", "DELIVERY_POINT"});
    apply(c.endorsementColumn, {"OEL", "ENDORSEMENT", "USER9"});
    apply(c.serialColumn, {"POSTAL ID", "SERIAL"});
}

SampleCandidates examineSample(std::vector<std::string> fields, const ImbColumns& known, bool nineDigitMailerId,
                               bool barKind) {
    SampleCandidates c;
    // Endorsement and serial columns already known are preset as candidates, so the `== -1` checks
    // below never replace them.
    c.endorsement = known.endorsementColumn;
    c.serial = known.serialColumn;
    for (int k = 0; k < ImbColumns::kCount; ++k) {
        const int col = known[k];
        // Fields of columns the headers already found are blanked, so their contents cannot be
        // taken for another column.
        if (col >= 0 && col < static_cast<int>(fields.size())) fields[col].clear();
    }
    for (std::size_t i = 0; i < fields.size(); ++i) {
        std::string& f = fields[i];
        while (f.size() > 1 && f.back() == ' ') f.pop_back();
        const int n = static_cast<int>(i);
        const std::size_t len = f.size();
        // The trimmed length picks the candidate, and in each case the first matching field wins.
        switch (len) {
            case 2:
            case 3:
                if (c.deliveryPoint == -1 && allDigits(f)) c.deliveryPoint = n;
                break;
            case 4:
                if (c.zip4 == -1 && c.zip == -1 && allDigits(f)) c.zip4 = n;
                break;
            case 5:
                if (c.zip5 == -1 && c.zip == -1 && allDigits(f)) c.zip5 = n;
                break;
            case 6:
                // A six-digit serial is looked for only with a 9-digit Mailer ID.
                if (nineDigitMailerId && c.serial == -1 && allDigits(f)) c.serial = n;
                break;
            case 9:
                if (c.zip == -1 && allDigits(f)) c.zip = n;
                break;
            case 10:
                // Ten characters count as a ZIP when they start with five digits and end with
                // four.
                if (c.zip == -1 && allDigits(f.substr(0, 5)) && allDigits(f.substr(6)) && f[5] >= '-') c.zip = n;
                break;
            case 65:
                // 65 characters made only of A, D, T and F, in either case, are taken for a
                // barcode.
                if (c.barcode == -1 && f.find_first_not_of("ADTFadtf") == std::string::npos) c.barcode = n;
                break;
            default:
                if (len >= 13 && c.endorsement == -1 && f.starts_with("***")) c.endorsement = n;
                break;
        }
        // Finding a full ZIP voids any five- and four-digit candidates, and the checks above also
        // stop new ones once zip is set.
        if ((len == 9 || len == 10) && c.zip != -1) c.zip5 = c.zip4 = -1;
        // Any field starting with "**" counts as the endorsement, whatever its length, when none
        // was taken earlier.
        if (c.endorsement == -1 && f.starts_with("**")) c.endorsement = n;
        // The last long field before the first ZIP or barcode field is taken for the street.
        if (!barKind && c.zip5 == -1 && c.zip4 == -1 && c.zip == -1 && c.barcode == -1 && len > 2) c.address = n;
    }
    return c;
}

void identifyColumns(State& s) {
    ListState& L = s.list;
    const PrefsFile& p = s.OstrandPrefsSettings;
    std::vector<std::string> names;
    // Text and dBase lists give their field names; an Excel list gives its record 1.
    if (common::isTextKind(L.inputKind) || L.inputKind == common::kKindDbase)
        listFieldNames(L, names);
    else if (L.inputKind == common::kKindExcel)
        listRecord(L, 1, names);

    ImbColumns& c = L.columns;
    // Reset so that no column from an earlier list survives into this guess.
    c = ImbColumns{};
    columnsFromHeaderNames(names, c);

    // Samples are read only when the headers missed something needed. The list is complete without
    // samples when it has a ZIP (both split columns or the combined one), an endorsement where
    // OELs are on, an address or delivery point, a barcode where barcodes go into the list, and a
    // serial.
    const bool needed = !(((c.zip5Column != -1 && c.zip4Column != -1) || c.zipColumn != -1) &&
                          (c.endorsementColumn != -1 || !p.oels()) &&
                          (c.addressColumn != -1 || c.deliveryPointColumn != -1) &&
                          (c.barcodeColumn != -1 || p.destination() != BarcodeDestination::IntoList) && c.serialColumn != -1);
    if (needed) {
        const bool nineDigit = p.mailerId().size() == 9;
        const bool bar = L.inputKind == common::kKindBar;
        // A list of fewer than three records is judged by the records it has: a missing
        // one repeats the first one's candidates.
        std::array<SampleCandidates, 3> pass;
        std::vector<std::string> fields;
        for (int k = 0; k < 3; ++k)
            pass[k] = sampleFields(L, k, fields) ? examineSample(fields, c, nineDigit, bar) : pass[0];
        common::voteColumns(c, pass,
                            {{&ImbColumns::zip5Column, &SampleCandidates::zip5},
                             {&ImbColumns::zip4Column, &SampleCandidates::zip4},
                             {&ImbColumns::zipColumn, &SampleCandidates::zip},
                             {&ImbColumns::deliveryPointColumn, &SampleCandidates::deliveryPoint},
                             {&ImbColumns::addressColumn, &SampleCandidates::address},
                             {&ImbColumns::endorsementColumn, &SampleCandidates::endorsement},
                             {&ImbColumns::barcodeColumn, &SampleCandidates::barcode},
                             {&ImbColumns::serialColumn, &SampleCandidates::serial}});
    }

    // A delivery point column takes the place of the address column.
    if (c.deliveryPointColumn != -1) c.addressColumn = -1;
    // The split ZIP is used only as a pair. With just one of the two, both are dropped; with both,
    // the combined column is dropped.
    if (c.zip5Column == -1 || c.zip4Column == -1)
        c.zip5Column = c.zip4Column = -1;
    else
        c.zipColumn = -1;
}

void fillListTransfer(State& s) { common::fillTransferLines(s.list.ListTransfer, s.list, s.list.path, s.list.columns); }

void measureList(State& s, const std::string& path) {
    ListState& L = s.list;
    // Everything an earlier list left is cleared first, so a failed or partial measurement leaves
    // no stale sheet, fields, bytes or columns.
    L.release();
    L.inputKind = kindByExtension(path);
    L.inputSheetName.clear();
    L.inputSheetIndex = 0;
    L.inputNoSheet.reset();
    L.DbfFieldLengths.clear();
    L.dbfFieldNames.clear();
    L.inputByteOrderMark = false;
    L.inputLineEnd = "\n";
    L.path = path;
    L.recordCount = 0;
    L.fieldCount = 0;
    L.columns = ImbColumns{};

    const std::string& kind = L.inputKind;
    // An empty kind from the extension sends the file to measureText.
    if (kind.empty())
        measureText(s, path);
    else if (kind == common::kKindDbase)
        measureDbase(s, path);
    else if (kind == common::kKindExcel)
        measureWorkbook(s, path);
    else if (kind == common::kKindPave)
        measurePave(s, path);
    // Access files are recognised and not read.
}

namespace {

// Holds the list in `hold`, so that no other run works on it while `hold` lasts; false,
// with the message shown, when another run holds it.
bool holdList(State& s, const std::string& path, std::optional<common::platform::ListHold>& hold) {
    // Constructing the hold throws FileError when it cannot be taken, and the optional then stays
    // empty.
    try {
        hold.emplace(path);
        return true;
    } catch (const common::platform::FileError& e) {
        couldNotRead(s, path, e.cause());
        return false;
    }
}

}  // namespace

bool fileReader(State& s) {
    ListState& L = s.list;
    common::ProgressDisplay* d = s.services.progress;
    if (d) {
        d->Image1 = QImage(200, 200, QImage::Format_ARGB32);
        d->Image2 = QImage(100, 100, QImage::Format_ARGB32);
        // The progress images are filled with teal here and again when the run ends.
        d->Image1.fill(common::kTeal);
        d->Image2.fill(common::kTeal);
    }

    bool wrote = false;
    std::string path;
    if (s.handoffMode) {
        // In a hand-off, the hand-off names the list and no file dialog is shown.
        path = common::platform::pathIn(s.folders.DocumentsFolder, s.HandoffFields.get(handoff_field::kListPath));
    } else {
        common::platform::FileDialogRequest request;
        request.title = "Find the file that holds your mailing list:";
        request.filter = kOpenListFilter;
        if (common::platform::openNoticeNeeded(s.ui().systemVersionText())) request.notice = "Mavericks User Notice";
        const std::string last = s.OstrandPrefsSettings.lastList();
        // The dialog opens in the folder of the last list, or in Documents when there was none.
        request.directory =
            last.empty() ? s.folders.DocumentsFolder : std::filesystem::path(last).parent_path().string();
        path = s.ui().openFileName(request).value_or("");
        // A returned "*.*" is treated as no choice.
        if (path == "*.*") path.clear();
        // The last list is saved only when it changed.
        if (!path.empty() && path != last) {
            s.OstrandPrefsSettings.setLastList(path);
            savePrefs(s);
        }
    }

    // The run's hold on its list: taken before the list is first read, kept through the
    // write-back and let go when the run ends.
    std::optional<common::platform::ListHold> hold;
    // With no path, or with the list held elsewhere, nothing is read and the function returns
    // false.
    if (!path.empty() && holdList(s, path, hold)) {
        setBusy(s, true);
        measureList(s, path);
        if (measuredWithoutRecords(L)) {
            setBusy(s, false);
            // After this warning the record count is 0, so the column steps and the write below
            // are skipped.
            showWarning(s.ui(), std::string(kProgram) + " found no records in " + fileName(path) +
                                    ", so it made no barcodes. Please choose the file that holds your mailing list.");
        } else if (const auto noSheet = L.inputNoSheet ? noSheetMessage(*L.inputNoSheet, path) : std::nullopt) {
            setBusy(s, false);
            showWarning(s.ui(), *noSheet);
        }
        const bool pave = L.inputKind == common::kKindPave;
        // Pave lists skip the guess and the verify dialog, because their columns are fixed below.
        if (L.recordCount >= 1 && !pave) {
            identifyColumns(s);
            fillListTransfer(s);
            setBusy(s, false);
            // The second argument, in any letter case, decides whether the verify dialog is
            // skipped.
            if (common::upper(s.argument(2)) == "NOSTOP") {
                // Without the dialog its checks still guard the run.
                if (auto failure = finishRuleFailure(s, L.columns, L.inputKind)) {
                    showWarning(s.ui(), *failure);
                    // A record count of 0 stops the write below.
                    L.recordCount = 0;
                }
            } else {
                VerifyImbModel model(s);
                model.Tag = 1;
                model.FormShow();
                TVerifyIMBDlog dlg(model);
                if (s.ui().showModal(dlg) == common::platform::mrCancel) {
                    // Cancelling leaves the list unwritten.
                    L.recordCount = 0;
                } else {
                    for (int i = 0; i < ImbColumns::kCount; ++i) {
                        // Each column is read back from its transfer field, in ImbColumns order,
                        // and a field that does not parse gives -1.
                        const auto n = common::parseInt(L.ListTransfer.get(kTransferFirstColumn + i));
                        L.columns[i] = n ? static_cast<int>(*n) : -1;
                    }
                }
            }
        }
        if (pave) {
            L.columns = ImbColumns{};
            // A Pave line's fields 1, 2 and 3 are taken as its ZIP, its four-digit ZIP part and
            // its delivery point.
            L.columns.zip5Column = 1;
            L.columns.zip4Column = 2;
            L.columns.deliveryPointColumn = 3;
        }
        // inputRdr receives the hold, so the write-back happens while the list is still held.
        if (L.recordCount >= 1) wrote = inputRdr(s, *hold);
    }

    setBusy(s, false);
    if (d) {
        d->TopLabel.visible = d->BottomLabel.visible = false;
        d->Image1.fill(common::kTeal);
        d->Image2.fill(common::kTeal);
        d->hideAll();
    }
    // The list is released here. The hold, declared in this function, is let go only as the
    // function returns, after this line.
    L.release();
    return wrote;
}

}  // namespace ostrand
