#pragma once
// The rules of the field identification dialog of a barcoding run, without widgets:
// which boxes are shown, browsing the list record by record, the clearing rules and the
// checks of Finish.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "common/field_choices.h"
#include "ostrand/state.h"

namespace ostrand {

// The nine drop-down boxes.
enum VerifyImbBox : int {
    fbZip9,
    fbZip5,
    fbZip4,
    fbDp,
    fbAddress,
    fbSerialRead,
    fbOel,
    fbBarcode,
    fbSerialWrite,
    kVerifyImbBoxCount
};

// The column (index into ImbColumns) that a box chooses.
int columnOfBox(int box);

using ImbChoiceBox = common::FieldChoice;

// The first of the Finish checks that the columns fail, or nothing when they pass.
// Without the dialog (NOSTOP) the same checks guard the run.
std::optional<std::string> finishRuleFailure(const State& s, const ImbColumns& c, const std::string& kind);

class VerifyImbModel {
public:
    static constexpr const char* kNotNeeded = common::kNotNeeded;

    explicit VerifyImbModel(State& s) : s_(s) {}

    int Tag = 0;

    // FormShow (Tag 1): takes the transfer lines, the hand-off's columns and the first view.
    void FormShow();
    void next();  // nextbtnClick
    void prev();  // prevbtnClick
    // A choice the user made in a box.
    void choose(int box, int item);
    void clearBox(int box);  // a double-click on the box's label
    void clearSelections();  // ClearBtnClick
    // OKBtnClick: true when every check passed and the columns went back into the
    // transfer lines; false after a warning.
    bool finish();
    void cancel();
    void help();

    // What the dialog shows.
    std::string caption, fileTypeLabel, currentRecordLabel;
    std::string barcodeBlank = "(If left blank, new fields will be added.)";
    bool barcodeBlankVisible = true, outfieldsVisible = true;
    bool prevEnabled = false, nextEnabled = true;
    std::array<ImbChoiceBox, kVerifyImbBoxCount> boxes;
    ImbColumns columns;
    int currentRecord = 0;
    std::vector<std::string> fieldTexts;

    std::string kind, path;
    int recordCount = 0, fieldCount = 0;

private:
    void fillBoxes();
    void setBoxColumn(int box, int column);
    bool startsOnRecord() const;
    State& s_;
};

}  // namespace ostrand
