#pragma once
// The Mailing Categories dialog without widgets: class, price and size categories,
// barcoding, machinability, trays, weight, thickness and the heaviest sack. A cascade of
// five rule steps keeps only the combinations the Postal Service offers selectable;
// Next or OK checks the entries against its limits and saves them.

#include "tallymark/startup/setup_dialog.h"

namespace tallymark {

class ExtrasModel;

class MailTypeModel : public SetupDialog {
public:
    MailTypeModel(State& s, ExtrasModel* extras)
        : SetupDialog(s, "TMailTypeDlog", "Mailing Categories", "mailtype.html"), extras_(extras) {
        init();
    }

    static const char* const kFlatsCaption;
    static const char* const kOtherParcelsCaption;

    RadioGroup Mailclass, pricecat, Sizecat, Weight, TrayType, machsort, Barcoding, BarcodeType;
    Control PcWt, columns, stack, sackMax;
    Control Label3{"Maximum pounds to place in any sack (35 - 70):"};

    bool hasBack() const override { return false; }

    // The user's choices, each entering the cascade at its step.
    void MailClassClick(int code);
    void pricecatClick(int code);
    void SizecatClick(int code);
    void BarcodingClick(int code);
    void machsortClick(int code);
    // Typing or clicking into the weight selects the entered-weight button.
    void PcWtClick() { Weight.set(1); }

    // The cascade: each step runs all later ones.
    void classsetup();
    void pricecatsetup();
    void sizecatsetup();
    void barcodingsetup();
    void machinesetup();
    void wtselect(const std::string& mode);
    void stackset(bool on) { stack.enabled = on; }
    void traysack(const std::string& mode);

protected:
    void load() override;
    void afterShow() override { classsetup(); }
    bool confirm() override;

private:
    void init();
    bool check();
    bool checkWeight(bool changed);
    ExtrasModel* extras_;
};

}  // namespace tallymark
