#pragma once
// The rules of the Field Identification dialog, without widgets: which choice boxes are
// offered, browsing the list record by record, the clearing rules, the warnings of the
// sort-order box and the checks of Finish.

#include <array>
#include <string>
#include <vector>

#include "common/field_choices.h"
#include "common/line_list.h"
#include "common/platform/ui.h"
#include "tallymark/listio/list_records.h"
#include "tallymark/listio/list_state.h"
#include "tallymark/listio/list_layer.h"

namespace tallymark {

// The eleven choice boxes, in the order of their columns (transfer lines 4 to 14).
enum VerifyBox : int {
    vbZip,
    vbZip5,
    vbZip4,
    vbCity,
    vbState,
    vbCityState,
    vbSort,
    vbTray,
    vbBundle,
    vbOel,
    vbCounty,
    kVerifyBoxCount
};

// The settings the dialog's rules read.
struct VerifySettings {
    MailClass mailClass = MailClass::Standard;
    SizeCategory sizeCategory = SizeCategory::Letters;
    Machinability machinability = Machinability::Machinable;
    Barcoding barcoding = Barcoding::Nonbarcoded;
    SortOutput resultsGo = SortOutput::ListItself;
    bool inCountyPrices = false;
    std::string helpFolder;

    static VerifySettings from(const ListLayer& s);
};

using ChoiceBox = common::FieldChoice;

class VerifyModel {
public:
    static constexpr const char* kNotNeeded = common::kNotNeeded;

    // transfer: the 16 transfer lines, read at formShow and given the confirmed columns
    // by finish. records: the list's records (may be null for a list without any).
    VerifyModel(common::platform::Ui& ui, common::LineList& transfer, ListRecords* records,
                std::vector<int> dbfFieldLengths, VerifySettings settings);

    // FormShow: takes the transfer lines and sets every box, mark and the first view.
    void formShow();
    void next();  // nextbtnClick
    void prev();  // prevbtnClick
    // A choice the user made in a box (the change handlers act only on those).
    void choose(int box, int item);
    void clearSelections();   // ClearBtnClick
    void clearBox(int box);   // a double-click on the box's label
    void help();              // HelpBtnClick
    // OKBtnClick: true when every check passed and the columns were written back.
    bool finish();
    void cancel();

    // What the dialog shows.
    std::string caption, fileTypeLabel, currentRecordLabel;
    bool prevEnabled = false, nextEnabled = true;
    std::array<ChoiceBox, kVerifyBoxCount> boxes;
    ListColumns columns;
    int viewedRecord = 0;
    std::vector<std::string> fieldTexts;

    std::string kind, path, mode;
    int recordCount = 0, fieldCount = 0;

private:
    void mark(int box);
    void fillBox(int box);
    void setClear(int box);
    bool hasFieldList() const;
    void showFieldList();
    void showRecord(int r);
    std::string kindSuffix() const;

    common::platform::Ui& ui_;
    common::LineList& transfer_;
    ListRecords* records_;
    std::vector<int> dbfFieldLengths_;
    VerifySettings settings_;
};

}  // namespace tallymark
