#pragma once
// The Extra Services for Parcels dialog without widgets: the services of every piece,
// the class rules that decide which may be combined, and the check-box handlers that
// keep a combination consistent while the user clicks.

#include <array>

#include "tallymark/startup/setup_dialog.h"

namespace tallymark {

class ExtrasModel : public SetupDialog {
public:
    explicit ExtrasModel(State& s) : SetupDialog(s, "TExtrasDlog", "Extra Services for Parcels", "extras.html") { bulkinslabel.visible = false; }

    Control uspstrack{"USPS Tracking"}, inslow{"Insurance $500 or less"}, inshigh{"Insurance more than $500"},
        sigconf{"Signature Confirmation"}, Certified{"Certified Mail"}, registered{"Registered Mail"},
        restricted{"Restricted Delivery"}, rtnrcptmdse{"Return Receipt Merchandise"}, rtnrcpt{"Return Receipt"},
        rtnrcptelect{"Return Receipt Electronic"};
    Control InsuredVal, RegisteredVal;
    Control bulkinslabel{"Bulk Insurance Only - Requires USPS Application"};
    std::string ParcelClass;

    // The ten boxes in the order of their settings lines 1-10.
    std::array<Control*, 10> boxes();

    void classSetup(bool save);
    void valuefields();
    // A click on a box: sets it and runs its handler.
    void toggle(Control& box, bool checked);

    // The class rules with saving, for a confirmed parcel mailing: the stored services
    // are loaded and brought into line with the class; the dialog is not shown.
    void reapplyAndSave();

    void uspstrackChange();
    void inslowChange();
    void inshighChange();
    void sigconfChange();
    void CertifiedChange();
    void registeredChange();
    void restrictedChange();
    void rtnrcptmdseChange();
    void rtnrcptChange();

protected:
    void load() override;
    void afterShow() override { classSetup(false); }
    bool confirm() override;

private:
    int busy_ = 0;  // the form's busy mark while rules run
    void fallback(std::initializer_list<const Control*> listed);
    // Lines 1-10 from the ten boxes.
    void writeBoxes(ExtrasFile& e);
};

// The two-letter class of a parcel mailing ("SM", "SN", "FC", "BP", "LW"), empty otherwise.
std::string parcelClassOf(MailClass mailClass, SizeCategory sizeCategory);

}  // namespace tallymark
