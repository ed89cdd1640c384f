// Shows the right field boxes, browses records, clears choices and checks Finish for barcoding.
#include "ostrand/imb/verify_imb_model.h"

#include "common/help_page.h"
#include "common/text.h"
#include "ostrand/imb/list_records.h"
#include "ostrand/imb/tracking_code.h"
#include "ostrand/settings.h"

namespace ostrand {

namespace {

// Maps each box to its index in ImbColumns. Both serial boxes (fbSerialRead and fbSerialWrite) map
// to 7, so they set one column, and the code below keeps their selections equal. Every other box
// has a column of its own.
constexpr int kColumnOfBox[kVerifyImbBoxCount] = {2, 0, 1, 3, 4, 7, 5, 6, 7};

bool isSerialBox(int box) { return box == fbSerialRead || box == fbSerialWrite; }

}  // namespace

// The box must be 0 to kVerifyImbBoxCount - 1; there is no range check here.
int columnOfBox(int box) { return kColumnOfBox[box]; }

// Runs the checks in a fixed order and returns the message of the first one that fails. The zip
// check comes first, so a list missing every field reports only the zip codes.
std::optional<std::string> finishRuleFailure(const State& s, const ImbColumns& c, const std::string& kind) {
    const PrefsFile& p = s.OstrandPrefsSettings;
    const bool intoList = p.destination() == BarcodeDestination::IntoList;
    const bool dbase = kind == common::kKindDbase;
    auto width = [&](int column) {
        const auto& lengths = s.list.DbfFieldLengths;
        // DbfFieldLengths is read one slot past the column. A column with no entry counts as width
        // 0, so it fails the length checks. Example: barcode column 2 reads lengths[3]; with only
        // 3 entries this gives 0, which is under 65, so the field is too short.
        return column + 1 < static_cast<int>(lengths.size()) ? lengths[column + 1] : 0;
    };
    // Either one 9-digit column, or both the 5-digit and +4 columns. A lone zip5 without zip4
    // fails.
    if (c.zipColumn == -1 && (c.zip5Column == -1 || c.zip4Column == -1))
        return "Ostrand cannot proceed until you tell it which field(s) contains the zip codes. You can identify "
               "either a single field containing 9-digit zip codes, or two fields, one containing the first 5 digits "
               "and the other containing the +4 digits.";
    if (c.addressColumn == -1 && c.deliveryPointColumn == -1)
        return "Ostrand cannot proceed until you tell it either which field contains the 2-digit delivery point "
               "code (best) or which field contains the street address.";
    if (c.endorsementColumn == -1 && p.oels())
        return "Ostrand cannot proceed until you tell it in which field contains the Optional Endorsement Lines "
               "(OELs). Intelligent Barcodes encode the OELs into the barcodes for flat-sized pieces, so Ostrand must "
               "be able to read the OELs from your file. If you are mailing letter-sized pieces, or are not using "
               "OELs, please click OK, click cancel, start over and turn off the OEL option when you get to the "
               "Intelligent Barcode Setup screen.";
    // Text lists may leave the barcode box blank; FormShow's hint tells them a new field will be
    // added.
    if (c.barcodeColumn == -1 && intoList && !common::isTextKind(kind))
        return "Ostrand cannot proceed until you tell it in which field the barcodes should be placed.";
    if (c.barcodeColumn != -1 && intoList && dbase && width(c.barcodeColumn) < 65)
        return "The field you chose for barcodes is too short. It must be able to hold at least 65 characters.";
    if (c.serialColumn != -1 && intoList && dbase) {
        // Serials that Ostrand writes must fit whole, or the list would hold another
        // serial than its barcode.
        const bool written = p.serialOption() != SerialOption::FromList;
        // Written serials must fit the length that serialLength gives for the Mailer ID. Serials
        // read from the list need 6 characters.
        const std::size_t needed = written ? serialLength(p.mailerId()) : 6;
        if (width(c.serialColumn) < static_cast<int>(needed))
            return "The field you chose for serial numbers is too short. It must be able to hold at least " +
                   std::to_string(needed) + " characters.";
    }
    // A too-short serial field is reported before a missing one, since this check follows the
    // width check.
    if (c.serialColumn == -1 && p.serialOption() == SerialOption::FromList)
        return "Ostrand cannot proceed until you tell it which field contains the mailpiece serial numbers. If you "
               "want Ostrand to create the serial numbers, please click OK, click cancel, start over and choose that "
               "option when you get to the Intelligent Barcode Setup screen.";
    return std::nullopt;
}

bool VerifyImbModel::startsOnRecord() const { return common::startsOnRecord(kind); }

// The item index in a box is the column number, so the box and the columns stay in step.
void VerifyImbModel::setBoxColumn(int box, int column) {
    columns[columnOfBox(box)] = column;
    boxes[box].selected = column;
}

void VerifyImbModel::fillBoxes() {
    // Refills every box from the current view's texts, keeping each box's selection at its column.
    for (int b = 0; b < kVerifyImbBoxCount; ++b) common::fillChoice(boxes[b], fieldTexts, columns[columnOfBox(b)]);
}

void VerifyImbModel::FormShow() {
    // Runs only when the caller has set Tag to 1. Resetting it makes a second FormShow do nothing
    // until Tag is set again.
    if (Tag != 1) return;
    Tag = 0;
    const common::LineList& t = s_.list.ListTransfer;
    const PrefsFile& p = s_.OstrandPrefsSettings;
    prevEnabled = false;
    nextEnabled = true;
    const common::TransferredList list = common::TransferredList::read(t);
    kind = list.kind;
    path = list.path;
    recordCount = list.recordCount;
    fieldCount = list.fieldCount;

    // The guessed columns sit in the transfer lines from kTransferFirstColumn on, in ImbColumns
    // order; finish writes them back to the same lines.
    for (int i = 0; i < ImbColumns::kCount; ++i) columns[i] = common::transferColumn(t.get(kTransferFirstColumn + i));
    if (s_.handoffMode) {
        // Tallymark's confirmed columns replace the guess; a field that is not a usable
        // column number leaves the guess.
        auto take = [&](int& column, int field) {
            const auto n = handoffNumber(s_, field);
            // handoffNumber lets through -1 to 1000000, and -1 is below any fieldCount. So a
            // hand-off of -1 clears the guess, while 7 with fieldCount 5 leaves the guess.
            if (n && *n < fieldCount) column = *n;
        };
        take(columns.zip5Column, handoff_field::kZip5Column);
        take(columns.zip4Column, handoff_field::kZip4Column);
        take(columns.zipColumn, handoff_field::kZipColumn);
        take(columns.endorsementColumn, handoff_field::kEndorsementColumn);
    }

    caption = list.caption;
    fileTypeLabel = list.fileTypeLabel;

    fieldTexts.clear();
    // Lists that start on a record show record 1; the others open on the field names as view 0.
    if (startsOnRecord()) {
        currentRecord = 1;
        currentRecordLabel = "Record 1";
        listRecord(s_.list, 1, fieldTexts);
    } else {
        currentRecord = 0;
        currentRecordLabel = "Field List";
        listFieldNames(s_.list, fieldTexts);
    }

    // Boxes are reset before the OEL mark, so a mark from an earlier run does not linger.
    for (auto& box : boxes) box = ImbChoiceBox{};
    // With OELs off, the box is disabled and marked. choose ignores it, clearSelections keeps it,
    // and the Finish OEL check does not apply.
    if (!p.oels()) {
        boxes[fbOel].enabled = false;
        boxes[fbOel].marked = true;
        columns.endorsementColumn = -1;
    }
    fillBoxes();

    const bool text = common::isTextKind(kind);
    const bool serialsFromList = p.serialOption() == SerialOption::FromList;
    const bool intoList = p.destination() == BarcodeDestination::IntoList;
    // Only one serial box shows: the reading one when serials come from the list, the writing one
    // when Ostrand writes serials into the list.
    boxes[fbSerialRead].visible = serialsFromList;
    boxes[fbSerialWrite].visible = !serialsFromList && intoList;
    if (!serialsFromList)
        barcodeBlank = text ? "(If left blank, new fields will be added.)"
                            : "(If you do not want to save serial numbers, you can leave the serial number field "
                              "blank.)";
    else
        barcodeBlank = text ? "(If left blank, a new field will be added.)" : "";
    boxes[fbBarcode].visible = intoList;
    barcodeBlankVisible = outfieldsVisible = intoList;
}

void VerifyImbModel::next() {
    // Example: with recordCount 3 and currentRecord 2, record 3 is shown, and Next is then
    // disabled.
    if (currentRecord >= recordCount) return;
    std::vector<std::string> fields;
    // If the record can't be read, the view and the counter stay as they were.
    if (!listRecord(s_.list, currentRecord + 1, fields)) return;
    fieldTexts = std::move(fields);
    fillBoxes();
    ++currentRecord;
    currentRecordLabel = common::recordViewLabel(currentRecord);
    nextEnabled = currentRecord != recordCount;
    prevEnabled = true;
}

void VerifyImbModel::prev() {
    const int first = startsOnRecord() ? 1 : 0;
    if (currentRecord <= first) return;
    std::vector<std::string> fields;
    // Stepping back from record 1 returns to the field-name view (view 0).
    if (currentRecord - 1 >= 1)
        listRecord(s_.list, currentRecord - 1, fields);
    else
        listFieldNames(s_.list, fields);
    fieldTexts = std::move(fields);
    fillBoxes();
    --currentRecord;
    currentRecordLabel = common::recordViewLabel(currentRecord);
    nextEnabled = true;
    // Prev turns off on reaching the first view: 1 or 0, as startsOnRecord says.
    prevEnabled = currentRecord > first;
}

void VerifyImbModel::clearBox(int box) {
    if (box < 0 || box >= kVerifyImbBoxCount) return;
    ImbChoiceBox& b = boxes[box];
    if (b.marked) return;  // keeps its mark; its column is -1 already
    b.selected = -1;
    columns[columnOfBox(box)] = -1;
    // The two serial boxes share one column, so both selections are cleared.
    if (isSerialBox(box)) boxes[fbSerialRead].selected = boxes[fbSerialWrite].selected = -1;
}

void VerifyImbModel::choose(int box, int item) {
    // Disabled boxes and items out of range are ignored.
    if (box < 0 || box >= kVerifyImbBoxCount || !boxes[box].enabled) return;
    if (item < 0 || item >= static_cast<int>(boxes[box].items.size())) return;
    setBoxColumn(box, item);
    // The other serial box mirrors the choice, since it chooses the same column.
    if (isSerialBox(box)) boxes[fbSerialRead].selected = boxes[fbSerialWrite].selected = item;
    // One field, one use.
    for (int b = 0; b < kVerifyImbBoxCount; ++b) {
        // Any other unmarked box holding the same field is cleared, so one field serves one box.
        // The second serial box is skipped, since sharing the field is its purpose.
        if (b == box || (isSerialBox(b) && isSerialBox(box)) || boxes[b].marked) continue;
        if (boxes[b].selected == item) clearBox(b);
    }
    auto clear = [&](int b) {
        if (!boxes[b].marked) clearBox(b);
    };
    // These boxes are alternatives: a 9-digit zip replaces the 5 and +4 pair, and the delivery
    // point and the address replace each other.
    switch (box) {
        case fbZip9:
            clear(fbZip5);
            clear(fbZip4);
            break;
        case fbZip5:
        case fbZip4: clear(fbZip9); break;
        case fbDp: clear(fbAddress); break;
        case fbAddress: clear(fbDp); break;
        default: break;
    }
}

void VerifyImbModel::clearSelections() {
    for (int b = 0; b < kVerifyImbBoxCount; ++b) {
        // Only a marked OEL box keeps its state; every other box and its column go to -1.
        if (b == fbOel && boxes[b].marked) continue;
        boxes[b].selected = -1;
        columns[columnOfBox(b)] = -1;
    }
}

bool VerifyImbModel::finish() {
    // After a warning the dialog stays open with its choices kept.
    if (auto failure = finishRuleFailure(s_, columns, kind)) {
        common::platform::showWarning(s_.ui(), *failure);
        return false;
    }
    // Columns go back as decimal text, with -1 for a box left blank.
    for (int i = 0; i < ImbColumns::kCount; ++i)
        s_.list.ListTransfer.set(static_cast<std::size_t>(kTransferFirstColumn + i), std::to_string(columns[i]));
    fieldTexts.clear();
    return true;
}

// The transfer lines keep the columns as FormShow read them.
void VerifyImbModel::cancel() { fieldTexts.clear(); }

void VerifyImbModel::help() { common::openHelpPage(s_.ui(), s_.folders.HelpFolder + "fields.html"); }

}  // namespace ostrand
