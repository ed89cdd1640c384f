// Offers the field choice boxes, browses records, clears choices, warns on sort order, checks Finish.
#include "tallymark/listio/verify_model.h"

#include "common/help_page.h"
#include "common/text.h"
#include "common/text_records.h"

namespace tallymark {

namespace {

using common::platform::CRCR;

using common::startsOnRecord;

// One warning per read-group box that choosing the sort field can clear: the box index and the two
// paragraphs of its message.
struct SortWarning {
    int box;
    const char* first;
    const char* second;
};

// The read-group boxes that naming the sort field clears, in the order of their warnings.
const SortWarning kSortWarnings[] = {
    {vbZip, "Be careful. You may have just told Tallymark to put its sorting information into your zip code field.",
     "The sort order field is a special field you add to your data file, not the zip code field."},
    {vbState, "Be careful. You may have just told Tallymark to put its sorting information into your state field.",
     "The sort order field is a special field you add to your data file, not the state field."},
    {vbCity, "Be careful. You may have just told Tallymark to put its sorting information into your city field.",
     "The sort order field is a special field you add to your data file, not the city field."},
    {vbCityState,
     "Be careful. You may have just told Tallymark to put its sorting information into your city, state field.",
     "The sort order field is a special field you add to your data file, not the city, state field."},
    {vbZip4, "Be careful. You may have just told Tallymark to put its sorting information into your zip4 field.",
     "The sort order field is a special field you add to your data file, not the zip4 field."},
    {vbZip5, "Be careful. You may have just told Tallymark to put its sorting information into your zip5 field.",
     "The sort order field is a special field you add to your data file, not the zip5 field."},
    {vbCounty, "Be careful. You may have just told Tallymark to put its sorting information into your county field.",
     "The sort order field is a special field you add to your data file, not the county field."},
};

}  // namespace

// Copies the mail type, output choice, in-county flag and help folder out of the list layer, so
// the model's rules read plain values.
VerifySettings VerifySettings::from(const ListLayer& s) {
    VerifySettings v;
    const auto& mt = s.settings.MailTypeSettings;
    v.mailClass = mt.mailClass();
    v.sizeCategory = mt.sizeCategory();
    v.machinability = mt.machinability();
    v.barcoding = mt.barcoding();
    v.resultsGo = s.settings.PrefsSettings.output();
    v.inCountyPrices = s.settings.PeriodicalSettings.inCountyPrices();
    v.helpFolder = s.folders.HelpFolder;
    return v;
}

// records may be null. dbfFieldLengths is indexed by column plus one in finish.
VerifyModel::VerifyModel(common::platform::Ui& ui, common::LineList& transfer, ListRecords* records,
                         std::vector<int> dbfFieldLengths, VerifySettings settings)
    : ui_(ui),
      transfer_(transfer),
      records_(records),
      dbfFieldLengths_(std::move(dbfFieldLengths)),
      settings_(std::move(settings)) {}

// Kinds that start on a record have no field-list view. Other kinds open on the field list as view
// 0.
bool VerifyModel::hasFieldList() const { return !startsOnRecord(kind); }

void VerifyModel::showFieldList() {
    // A null records pointer or a failed read empties the texts. The resize then pads or trims
    // them to fieldCount, so every column below fieldCount has a text, empty when none was read.
    if (!records_ || !records_->fieldList(fieldTexts)) fieldTexts.clear();
    fieldTexts.resize(static_cast<std::size_t>(fieldCount));
}

void VerifyModel::showRecord(int r) {
    // As in showFieldList, but for record r. A failed read leaves fieldCount empty strings rather
    // than the previous view's texts.
    if (!records_ || !records_->record(r, fieldTexts)) fieldTexts.clear();
    fieldTexts.resize(static_cast<std::size_t>(fieldCount));
}

// Rebuilds box b's items from the current view's texts, with columns[b] as its choice.
void VerifyModel::fillBox(int b) { common::fillChoice(boxes[b], fieldTexts, columns[b]); }

// A marked box is one the current settings do not need. It is disabled and its column is set to
// -1. choose, setClear, next and prev all skip it, so it stays unset and unrefreshed for the whole
// session.
void VerifyModel::mark(int b) {
    boxes[b].marked = true;
    boxes[b].enabled = false;
    columns[b] = -1;
    fillBox(b);
}

// Marked boxes keep their state. Other boxes lose both the shown choice and the column.
void VerifyModel::setClear(int b) {
    if (boxes[b].marked) return;
    boxes[b].selected = -1;
    columns[b] = -1;
}

void VerifyModel::formShow() {
    // Padding first ensures that every line index up to kTransferLineCount can be read.
    transfer_.padTo(kTransferLineCount);
    prevEnabled = false;
    nextEnabled = true;
    const common::TransferredList list = common::TransferredList::read(transfer_);
    kind = list.kind;
    path = list.path;
    recordCount = list.recordCount;
    // A negative field count becomes 0, so the resize in showRecord and showFieldList never gets a
    // negative value cast to a huge size.
    fieldCount = std::max(0, list.fieldCount);
    mode = transfer_.get(kTransferMode);
    for (int b = 0; b < kVerifyBoxCount; ++b) {
        // Each box's column comes from one transfer line, starting at kTransferFirstColumn in
        // VerifyBox order. Each box is reset before any marking.
        columns[b] = common::transferColumn(transfer_.get(kTransferFirstColumn + b));
        boxes[b] = ChoiceBox{};
    }
    caption = list.caption;
    fileTypeLabel = list.fileTypeLabel;

    // Lists that start on a record open on record 1. Others open on the field list at view 0.
    if (startsOnRecord(kind)) {
        currentRecordLabel = "Record 1";
        viewedRecord = 1;
        showRecord(1);
    } else {
        currentRecordLabel = "Field List";
        viewedRecord = 0;
        showFieldList();
    }
    // Runs after the first view is loaded, so each box lists that view's texts with its
    // transferred column chosen.
    for (int b = 0; b < kVerifyBoxCount; ++b) fillBox(b);

    // In verify mode the city, state and city-state boxes are not offered.
    const bool verify = mode == "verify";
    if (verify) {
        mark(vbCity);
        mark(vbState);
        mark(vbCityState);
    }
    const auto& v = settings_;
    // Fill boxes are offered only when results go into the list itself and the mode is not verify.
    // The endorsement box is offered only for Standard nonmachinable letters, nonbarcoded
    // Periodicals, or any flats. In every other case all four fill boxes are marked.
    if (v.resultsGo == SortOutput::ListItself && !verify) {
        if (common::isTextKind(kind)) mark(vbSort);  // a text list is rewritten in sorted order
        const bool endorsed = (v.mailClass == MailClass::Standard && v.sizeCategory == SizeCategory::Letters &&
                               v.machinability == Machinability::Nonmachinable) ||
                              (v.mailClass == MailClass::Periodicals && v.barcoding == Barcoding::Nonbarcoded) ||
                              v.sizeCategory == SizeCategory::Flats;
        if (!endorsed) mark(vbOel);
    } else {
        for (int b : {vbSort, vbTray, vbBundle, vbOel}) mark(b);
    }
    // County is offered only for Periodicals at in-county prices outside verify mode. Every other
    // combination marks it.
    if (!(v.mailClass == MailClass::Periodicals && v.inCountyPrices && !verify)) mark(vbCounty);
}

void VerifyModel::next() {
    // Stops at the last record: with recordCount 3 at view 3, nothing changes. From the field list
    // (view 0) it moves to record 1. After any move, prev is enabled and next is disabled once the
    // last record is reached.
    if (viewedRecord >= recordCount) return;
    showRecord(viewedRecord + 1);
    ++viewedRecord;
    currentRecordLabel = common::recordViewLabel(viewedRecord);
    nextEnabled = viewedRecord != recordCount;
    prevEnabled = true;
    for (int b = 0; b < kVerifyBoxCount; ++b)
        if (!boxes[b].marked) fillBox(b);
}

void VerifyModel::prev() {
    if (!prevEnabled || viewedRecord < 1) return;
    const bool fieldList = hasFieldList();
    if (viewedRecord > 1)
        showRecord(viewedRecord - 1);
    else if (fieldList)
        showFieldList();
    // The view number drops only when an earlier view was shown. A record-first list at view 1
    // stays at 1.
    if (viewedRecord > 1 || fieldList) --viewedRecord;
    currentRecordLabel = common::recordViewLabel(viewedRecord);
    nextEnabled = true;
    // Prev is disabled at view 0, or at view 1 of a list without a field list. For example, a
    // field-list kind going from view 1 to view 0 disables it, and a record-first kind going from
    // view 2 to view 1 also disables it.
    prevEnabled = !(viewedRecord == 0 || (viewedRecord == 1 && !fieldList));
    for (int b = 0; b < kVerifyBoxCount; ++b)
        if (!boxes[b].marked) fillBox(b);
}

// Ending added to the help pointer in the sort warnings. Any other kind gets an empty ending.
std::string VerifyModel::kindSuffix() const {
    if (kind == common::kKindDbase) return " with dBase files or with Act! files, depending on which you are using.";
    if (kind == common::kKindExcel) return " with Excel files.";
    return "";
}

void VerifyModel::choose(int b, int item) {
    // Ignores out-of-range, disabled or marked boxes, and items outside -1 to size-1. An item of
    // -1 means no choice.
    if (b < 0 || b >= kVerifyBoxCount || !boxes[b].enabled || boxes[b].marked) return;
    if (item < -1 || item >= static_cast<int>(boxes[b].items.size())) return;
    boxes[b].selected = item;
    columns[b] = item;

    // Records which other boxes held the same item and were cleared. Only the sort box's warnings
    // read it.
    std::array<bool, kVerifyBoxCount> sameField{};
    for (int o = 0; o < kVerifyBoxCount; ++o) {
        // An item may be chosen in only one box, so any other unmarked box showing the same item
        // is cleared. Choosing -1 clears nothing. For example, choosing item 3 for sort while zip
        // shows item 3 clears zip and sets sameField for zip.
        if (o == b || boxes[o].marked || item < 0 || boxes[o].selected != item) continue;
        setClear(o);
        sameField[o] = true;
    }
    // The whole zip and its two halves exclude each other, as do city-state and its two parts:
    // choosing one side clears the other.
    switch (b) {
        case vbZip:
            setClear(vbZip5);
            setClear(vbZip4);
            break;
        case vbZip5:
        case vbZip4:
            setClear(vbZip);
            break;
        case vbCity:
        case vbState:
            setClear(vbCityState);
            break;
        case vbCityState:
            setClear(vbCity);
            setClear(vbState);
            break;
        default:
            break;
    }

    // The warnings below apply only to the sort box.
    if (b != vbSort) return;
    bool warned = false;
    // Shows one warning per read box the sort choice just cleared, in the table's order. Taking
    // both the zip and city fields gives the zip warning, then the city one.
    for (const SortWarning& w : kSortWarnings) {
        if (!sameField[w.box]) continue;
        common::platform::showWarning(ui_, std::string(w.first) + CRCR + w.second + CRCR +
                                               "See the help file topic on Using Tallymark" + kindSuffix());
        warned = true;
    }
    // The general warning appears only when no specific warning was shown and an item was chosen.
    // It is shown when the chosen item's text is non-empty and contains neither "SORT" nor "sort".
    if (warned || item < 0) return;
    const std::string& text = boxes[b].items[item];
    if (!text.empty() && text.find("SORT") == std::string::npos && text.find("sort") == std::string::npos)
        common::platform::showWarning(
            ui_, std::string("Be careful. You have just told Tallymark to replace information that is in your mailing "
                             "list file. Make very sure you are selecting the correct field before proceeding.") +
                     CRCR +
                     "The sort order field is a special field you add to your data file, not a field that already "
                     "has other information." +
                     CRCR + "If you are not sure what field to select, see the help file topic on Using Tallymark" +
                     kindSuffix());
}

// setClear skips marked boxes, so only offered boxes lose their choices.
void VerifyModel::clearSelections() {
    for (int b = 0; b < kVerifyBoxCount; ++b) setClear(b);
}

void VerifyModel::clearBox(int b) {
    if (b >= 0 && b < kVerifyBoxCount) setClear(b);
}

// The page path is helpFolder followed directly by the file name.
void VerifyModel::help() { common::openHelpPage(ui_, settings_.helpFolder + "fields.html"); }

bool VerifyModel::finish() {
    const auto& v = settings_;
    // The dBase, Excel and width checks below apply only in sort mode with results going back into
    // the list.
    const bool sortIntoList = mode == "sort" && v.resultsGo == SortOutput::ListItself;
    // Barcoded marketing parcels, and barcoded other parcels outside Periodicals, are not required
    // to have a sort column.
    const bool parcelExempt =
        v.barcoding == Barcoding::Barcoded &&
        (v.sizeCategory == SizeCategory::MarketingParcels ||
         (v.sizeCategory == SizeCategory::OtherParcels && v.mailClass != MailClass::Periodicals));
    const bool inCounty = mode == "sort" && v.mailClass == MailClass::Periodicals && v.inCountyPrices;
    const bool dbase = kind == common::kKindDbase;
    // A set column's field width; columns that are not set are not checked.
    auto narrower = [&](int column, int width) {
        if (column < 0) return false;
        // Lengths are indexed one past the column. For example, column 2 with lengths {0, 10, 8,
        // 4} reads 4, which is narrower than 6. A column past the table's end passes.
        const std::size_t k = static_cast<std::size_t>(column) + 1;
        return k < dbfFieldLengths_.size() && dbfFieldLengths_[k] < width;
    };

    std::string message;
    // The checks run in order and only the first failure is reported. Zip needs either the
    // whole-zip column or both halves.
    if (columns.zipColumn == -1 && (columns.zip5Column == -1 || columns.zip4Column == -1)) {
        message = std::string("Tallymark cannot proceed until you tell it which field(s) contains the ") + "zip codes.";
    } else if (inCounty && columns.countyColumn == -1) {
        message = std::string("Tallymark cannot proceed until you tell it which field contains the ") +
                  "county information.";
    } else if (inCounty && columns.stateColumn == -1 && columns.cityStateColumn == -1) {
        message = std::string("Tallymark cannot proceed until you tell it which field contains the ") + "state.";
    } else if (dbase && sortIntoList && columns.sortColumn == -1 && !parcelExempt) {
        message = std::string("Tallymark cannot sort until you identify the field to use to fill in the sort order. "
                              "If you do not understand this, please cancel this sort, click Help, and see the topic "
                              "on using Tallymark") +
                  " with dBase files or with Act! files, depending on which you are using.";
    } else if (kind == common::kKindExcel && common::endsWith(common::upper(path), ".XLS") && recordCount > 32767 &&
               sortIntoList && columns.sortColumn == -1 && !parcelExempt) {
        // Reached for a path ending in .XLS with more than 32,767 records, sorting into the list,
        // with no sort column and no parcel exemption.
        message = std::string("Files created in Excel formats prior to Excel 2007 require a Sort Order column if they "
                              "have more than 32,767 addresses.") +
                  " You must add a Sort Order field to your Excel worksheet and select it from the drop down menu "
                  "indicating which field is the Sort Order field.";
    } else if (dbase && sortIntoList && narrower(columns.sortColumn, 6)) {
        message = std::string("The field you chose for the sorting information is too short.") +
                  " It must be able to hold at least 6 characters.";
    } else if (dbase && sortIntoList && narrower(columns.trayColumn, 5)) {
        message = std::string("The field you chose for the tray/sack number is too short.") +
                  " It must be able to hold at least 5 characters.";
    } else if (dbase && sortIntoList && narrower(columns.groupColumn, 5)) {
        message = std::string("The field you chose for group number is too short.") +
                  " It must be able to hold at least 5 characters.";
    } else if (dbase && sortIntoList && narrower(columns.endorsementColumn, 25)) {
        message = std::string("The field you chose for the endorsement line (OEL) is too short.") +
                  " It must be able to hold at least 25 characters.";
    }
    // A failed check leaves the transfer lines and view texts untouched, so the user can correct
    // the choices and press Finish again.
    if (!message.empty()) {
        common::platform::showWarning(ui_, message);
        return false;
    }
    transfer_.padTo(kTransferLineCount);
    // Writes every box's column back, -1 when unset or marked, to the same lines formShow read.
    for (int b = 0; b < kVerifyBoxCount; ++b) transfer_.set(kTransferFirstColumn + b, std::to_string(columns[b]));
    fieldTexts.clear();
    return true;
}

// Only drops the view's texts. The columns are not written back.
void VerifyModel::cancel() { fieldTexts.clear(); }

}  // namespace tallymark
