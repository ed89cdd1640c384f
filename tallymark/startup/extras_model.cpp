// Loads a parcel mailing's extra services and keeps the checked combination allowed for its class.
#include "tallymark/startup/extras_model.h"

namespace tallymark {

namespace {
// clear only removes the mark and leaves the box usable. off also disables it, for a service the
// class cannot take at this point.
void clear(Control& c) { c.checked = false; }
void off(Control& c) {
    c.checked = false;
    c.enabled = false;
}
// True when at least one listed box is checked; an empty list gives false.
bool any(std::initializer_list<const Control*> cs) {
    for (const Control* c : cs)
        if (c->checked) return true;
    return false;
}
// Added to a class's refusal text when turning USPS Tracking off would leave the piece with none
// of the services its class requires.
const char* const kTrackingSuffix = " You need to select another option before you can turn USPS Tracking off.";
}  // namespace

// Standard maps by size, so Marketing Parcels gives "SM" and Other Parcels gives "SN". First
// Class, Bound Printed Matter and Lightweight get a code only with Other Parcels. For example,
// First Class Flats gives "", and classSetup then runs no class branch. Periodicals also gives "".
std::string parcelClassOf(MailClass cls, SizeCategory size) {
    if (cls == MailClass::Standard && size == SizeCategory::MarketingParcels) return "SM";
    if (cls == MailClass::Standard && size == SizeCategory::OtherParcels) return "SN";
    if (size != SizeCategory::OtherParcels) return "";
    if (cls == MailClass::FirstClass) return "FC";
    if (cls == MailClass::BoundPrintedMatter) return "BP";
    if (cls == MailClass::Lightweight) return "LW";
    return "";
}

// Index i in this array is settings service i for both load and writeBoxes, so reordering it would
// swap the stored services.
std::array<Control*, 10> ExtrasModel::boxes() {
    return {&uspstrack, &inslow,    &inshigh,     &sigconf, &Certified,
            &registered, &restricted, &rtnrcptmdse, &rtnrcpt, &rtnrcptelect};
}

void ExtrasModel::writeBoxes(ExtrasFile& e) {
    auto b = boxes();
    for (std::size_t i = 0; i < b.size(); ++i) e.setService(i, b[i]->checked);
}

// Insured Value can be edited while either insurance box is checked, and Registered Value only
// while Registered is.
void ExtrasModel::valuefields() {
    InsuredVal.enabled = inslow.checked || inshigh.checked;
    RegisteredVal.enabled = registered.checked;
}

// The focus is picked from the enabled flags the last classSetup left. Loading sets only marks and
// texts; afterShow and reapplyAndSave then run classSetup to decide which boxes are enabled.
void ExtrasModel::load() {
    focusControl = uspstrack.enabled ? "uspstrack" : inslow.enabled ? "inslow" : "";
    const auto& e = state.settings.ExtrasSettings;
    auto b = boxes();
    for (std::size_t i = 0; i < b.size(); ++i) b[i]->checked = e.service(i);
    InsuredVal.text = e.insuredValue();
    RegisteredVal.text = e.registeredValue();
}

// The busy mark is held for the whole pass, so a handler reached while the rules run returns at
// once.
void ExtrasModel::classSetup(bool save) {
    busy_ = 100;
    const auto& mt = state.settings.MailTypeSettings;
    // The class is worked out again from the stored mail type, and the handlers compare against
    // the value set here.
    ParcelClass = parcelClassOf(mt.mailClass(), mt.sizeCategory());
    const std::string& pc = ParcelClass;
    // First Class rules run in rank order, and a checked higher service clears the lower ones.
    // Example: with Certified checked, inshigh is cleared, then inslow and registered (each test
    // sees Certified), then sigconf. Restricted stays enabled.
    if (pc == "FC") {
        off(rtnrcptmdse);
        Certified.enabled = true;
        inshigh.enabled = true;
        if (Certified.checked) clear(inshigh);
        inslow.enabled = true;
        if (Certified.checked || inshigh.checked) clear(inslow);
        registered.enabled = true;
        if (Certified.checked || inshigh.checked || inslow.checked) clear(registered);
        sigconf.enabled = true;
        if (Certified.checked || inshigh.checked) clear(sigconf);
        // Restricted Delivery is offered only alongside Certified, high insurance, Registered or
        // Signature Confirmation.
        if (any({&Certified, &inshigh, &registered, &sigconf})) restricted.enabled = true;
        else off(restricted);
        // With only Registered checked, Return Receipt is offered when exactly one of Signature
        // Confirmation and Return Receipt is checked. Example: Registered with sigconf on and
        // rtnrcpt off enables it; with both on, it is turned off.
        if (Certified.checked || inshigh.checked || (registered.checked && sigconf.checked != rtnrcpt.checked) ||
            (inslow.checked && sigconf.checked))
            rtnrcpt.enabled = true;
        else off(rtnrcpt);
        if ((Certified.checked || registered.checked) && !sigconf.checked) rtnrcptelect.enabled = true;
        else off(rtnrcptelect);
        // Tracking is checked exactly when none of the five other services is, so every First
        // Class parcel ends with at least one service.
        uspstrack.checked = !any({&Certified, &inslow, &inshigh, &registered, &sigconf});
        bulkinslabel.visible = false;
    } else if (pc == "SM") {
        // Standard marketing parcels can take only USPS Tracking. Every other box is unchecked and
        // disabled, and tracking keeps its loaded mark.
        for (Control* c : boxes())
            if (c != &uspstrack) off(*c);
        uspstrack.enabled = true;
        bulkinslabel.visible = false;
    } else if (pc == "SN") {
        // Standard other parcels take insurance (high wins over low) and Return Receipt for
        // Merchandise. Restricted Delivery requires high insurance.
        for (Control* c : {&Certified, &registered, &sigconf, &rtnrcptelect}) off(*c);
        uspstrack.enabled = true;
        inslow.enabled = true;
        if (inshigh.checked) clear(inslow);
        inshigh.enabled = true;
        off(rtnrcpt);
        if (inshigh.checked) restricted.enabled = true;
        else off(restricted);
        rtnrcptmdse.enabled = true;
        // Return Receipt for Merchandise stays checked only with low insurance or tracking.
        if (!inslow.checked && !uspstrack.checked) clear(rtnrcptmdse);
        bulkinslabel.visible = true;
    } else if (pc == "BP" || pc == "LW") {
        for (Control* c : {&Certified, &registered, &rtnrcptelect}) off(*c);
        uspstrack.enabled = true;
        // Bound Printed Matter counts Return Receipt for Merchandise as a required service and
        // Lightweight does not. Tracking is checked exactly when none of the listed services is.
        if (pc == "BP") uspstrack.checked = !any({&inslow, &inshigh, &sigconf, &rtnrcptmdse});
        else uspstrack.checked = !any({&inslow, &inshigh, &sigconf});
        inslow.enabled = true;
        if (inshigh.checked) clear(inslow);
        inshigh.enabled = true;
        sigconf.enabled = true;
        if (inshigh.checked) clear(sigconf);
        if (inshigh.checked || sigconf.checked) restricted.enabled = true;
        else off(restricted);
        // Example: Signature Confirmation with Restricted Delivery and no low insurance enables
        // Return Receipt. Adding low insurance turns it off.
        if (inshigh.checked || (sigconf.checked && restricted.checked && !inslow.checked)) rtnrcpt.enabled = true;
        else off(rtnrcpt);
        // Return Receipt for Merchandise is kept only when tracking, high insurance and Signature
        // Confirmation are all unchecked.
        if (pc == "BP") {
            rtnrcptmdse.enabled = true;
            if (uspstrack.checked || inshigh.checked || sigconf.checked) clear(rtnrcptmdse);
            if (rtnrcptmdse.checked) {
                clear(sigconf);
                clear(uspstrack);
                clear(inshigh);
            }
            bulkinslabel.visible = false;
        } else {
            off(rtnrcptmdse);
            // The bulk insurance note is shown only for Standard other parcels and Lightweight.
            bulkinslabel.visible = true;
        }
    }
    // The value edits are updated from the final marks, after every branch.
    valuefields();
    // The busy mark is released before saving, so the save runs outside the rules.
    busy_ = 0;
    if (save)
        commitSettings(state.settings.ExtrasSettings, kExtrasLines, "extras.dat",
                       [&](ExtrasFile& e) { writeBoxes(e); });
}

// The busy mark covers load too. classSetup sets it again and releases it when its rules are done.
void ExtrasModel::reapplyAndSave() {
    busy_ = 100;
    load();
    classSetup(true);
}

// Return Receipt Electronic has no handler, so clicking it changes only its own mark.
void ExtrasModel::toggle(Control& box, bool checked) {
    box.checked = checked;
    if (&box == &uspstrack) uspstrackChange();
    else if (&box == &inslow) inslowChange();
    else if (&box == &inshigh) inshighChange();
    else if (&box == &sigconf) sigconfChange();
    else if (&box == &Certified) CertifiedChange();
    else if (&box == &registered) registeredChange();
    else if (&box == &restricted) restrictedChange();
    else if (&box == &rtnrcptmdse) rtnrcptmdseChange();
    else if (&box == &rtnrcpt) rtnrcptChange();
}

// If none of the listed boxes is checked, the piece goes back to USPS Tracking, and the services
// that need another service are disabled. Example: unchecking Certified with nothing else checked
// checks tracking and turns off Restricted and both return receipts.
void ExtrasModel::fallback(std::initializer_list<const Control*> listed) {
    if (any(listed)) return;
    uspstrack.checked = true;
    off(restricted);
    off(rtnrcpt);
    off(rtnrcptelect);
}

// Every handler works under the busy mark, so check marks it sets start no other handler.
#define EXTRAS_HANDLER_GUARD \
    if (busy_ != 0) return;  \
    busy_ = 100;

// Certified excludes tracking, Registered, insurance and Signature Confirmation, and it opens
// Restricted Delivery and both return receipts.
void ExtrasModel::CertifiedChange() {
    EXTRAS_HANDLER_GUARD
    if (Certified.checked) {
        for (Control* c : {&sigconf, &uspstrack, &registered, &inshigh, &inslow}) clear(*c);
        rtnrcptelect.enabled = rtnrcpt.enabled = restricted.enabled = true;
        valuefields();
    } else {
        fallback({&registered, &inshigh, &inslow, &sigconf});
    }
    busy_ = 0;
}

// Registered excludes Certified, tracking and insurance. With Signature Confirmation checked,
// Electronic Return Receipt is unavailable, and Return Receipt is cleared unless Restricted
// Delivery is checked.
void ExtrasModel::registeredChange() {
    EXTRAS_HANDLER_GUARD
    if (registered.checked) {
        for (Control* c : {&Certified, &uspstrack, &inshigh, &inslow}) clear(*c);
        restricted.enabled = rtnrcpt.enabled = true;
        if (sigconf.checked && !restricted.checked) clear(rtnrcpt);
        if (sigconf.checked) off(rtnrcptelect);
        else rtnrcptelect.enabled = true;
    } else {
        if (sigconf.checked && !restricted.checked) off(rtnrcpt);
        fallback({&Certified, &inshigh, &inslow, &sigconf});
    }
    valuefields();
    busy_ = 0;
}

// Standard other parcels ("SN") keep tracking alongside high insurance and get no fallback. Return
// Receipt is opened only for the other classes.
void ExtrasModel::inshighChange() {
    EXTRAS_HANDLER_GUARD
    const bool sn = ParcelClass == "SN";
    if (inshigh.checked) {
        for (Control* c : {&sigconf, &Certified, &registered, &inslow}) clear(*c);
        if (!sn) rtnrcpt.enabled = true;
        restricted.enabled = true;
        off(rtnrcptelect);
        clear(rtnrcptmdse);
        if (!sn) clear(uspstrack);
    } else {
        if (!sn) fallback({&Certified, &registered, &inslow, &sigconf});
        off(rtnrcpt);
        off(restricted);
    }
    valuefields();
    busy_ = 0;
}

// Unchecking low insurance for "SN" changes nothing else. For other classes, Bound Printed Matter
// checks tracking only when none of its other required services remain.
void ExtrasModel::inslowChange() {
    EXTRAS_HANDLER_GUARD
    const std::string& pc = ParcelClass;
    if (inslow.checked) {
        for (Control* c : {&Certified, &registered, &inshigh}) clear(*c);
        if (pc == "SN") rtnrcptmdse.enabled = true;
        else clear(uspstrack);
        if (!sigconf.checked) off(restricted);
        if (pc == "FC" && sigconf.checked && restricted.checked) rtnrcpt.enabled = true;
        else off(rtnrcpt);
        off(rtnrcptelect);
        valuefields();
    } else if (pc != "SN") {
        if (sigconf.checked) {
            restricted.enabled = true;
            if (pc == "FC") off(rtnrcpt);
            // For Lightweight, Return Receipt returns when Signature Confirmation and Restricted
            // Delivery are both still checked.
            if (pc == "LW" && restricted.checked) rtnrcpt.enabled = true;
        }
        if (pc == "BP") {
            if (!any({&rtnrcptmdse, &sigconf, &inshigh})) uspstrack.checked = true;
        } else {
            fallback({&Certified, &registered, &inshigh, &sigconf});
        }
        valuefields();
    }
    busy_ = 0;
}

// Signature Confirmation excludes tracking, Certified and high insurance. Return Receipt survives
// only with Registered, or with Restricted Delivery outside Bound Printed Matter, and for First
// Class that case also needs low insurance.
void ExtrasModel::sigconfChange() {
    EXTRAS_HANDLER_GUARD
    const std::string& pc = ParcelClass;
    if (sigconf.checked) {
        clear(uspstrack);
        clear(Certified);
        restricted.enabled = true;
        if (inslow.checked) clear(rtnrcptmdse);
        if (registered.checked && restricted.checked) clear(rtnrcpt);
        clear(inshigh);
        valuefields();
        if (!registered.checked && (!restricted.checked || pc == "BP" || (pc == "FC" && !inslow.checked)))
            off(rtnrcpt);
        off(rtnrcptelect);
        if (pc == "BP") clear(rtnrcptmdse);
    } else {
        // Low insurance is not in the fallback list here, so when it is the only service left the
        // piece keeps it without tracking, and Restricted Delivery and Return Receipt are turned
        // off below.
        fallback({&Certified, &registered, &inslow, &inshigh});
        if (inslow.checked) {
            off(restricted);
            off(rtnrcpt);
        }
        if (pc == "FC" && registered.checked) rtnrcptelect.enabled = true;
    }
    busy_ = 0;
}

// Checking tracking clears every service that needs another one. For "SN", insurance is kept, and
// Restricted Delivery and Return Receipt stay enabled though unchecked.
void ExtrasModel::uspstrackChange() {
    EXTRAS_HANDLER_GUARD
    const std::string& pc = ParcelClass;
    if (uspstrack.checked) {
        for (Control* c : {&sigconf, &restricted, &Certified, &registered, &rtnrcpt, &rtnrcptelect}) clear(*c);
        rtnrcptelect.enabled = false;
        if (pc != "SN") {
            clear(inslow);
            clear(inshigh);
            restricted.enabled = rtnrcpt.enabled = false;
            valuefields();
        }
        if (pc == "BP") clear(rtnrcptmdse);
    } else {
        // When the class would be left with no required service, the user is warned and tracking
        // is checked again. The rules above define the required sets; an empty message means
        // tracking may go off.
        std::string who;
        if (pc == "FC" && !any({&Certified, &registered, &inslow, &inshigh, &sigconf}))
            who = "Sorry, all First Class parcels must have at least one of the following: USPS Tracking, Insurance, "
                  "Certified, Registered or Signature Confirmation.";
        else if (pc == "BP" && !any({&inshigh, &inslow, &sigconf, &rtnrcptmdse}))
            who = "Sorry, all Bound Printed Matter parcels must have at least one of the following: USPS Tracking, "
                  "Insurance, Signature Confirmation, or Return Receipt for Merchandise.";
        else if (pc == "LW" && !any({&inshigh, &inslow, &sigconf}))
            who = "Sorry, all Parcel Select Lightweight parcels must have at least one of the following: USPS "
                  "Tracking, Insurance, or Signature Confirmation.";
        if (!who.empty()) {
            warn(who + kTrackingSuffix);
            uspstrack.checked = true;
        }
    }
    busy_ = 0;
}

// Restricted Delivery can reopen Return Receipt: for Lightweight with Signature Confirmation and
// no low insurance, and for First Class with Signature Confirmation and low insurance.
void ExtrasModel::restrictedChange() {
    EXTRAS_HANDLER_GUARD
    const std::string& pc = ParcelClass;
    if (restricted.checked) {
        clear(uspstrack);
        if (inshigh.checked) clear(sigconf);
        if (pc == "LW" && sigconf.checked && !inslow.checked) rtnrcpt.enabled = true;
        if (pc == "FC" && sigconf.checked && inslow.checked) rtnrcpt.enabled = true;
        if (registered.checked && sigconf.checked) clear(rtnrcpt);
    } else if (sigconf.checked && !registered.checked) {
        off(rtnrcpt);
    }
    busy_ = 0;
}

// With Registered and Signature Confirmation, Return Receipt and Restricted Delivery exclude each
// other; restrictedChange clears the other side.
void ExtrasModel::rtnrcptChange() {
    EXTRAS_HANDLER_GUARD
    if (rtnrcpt.checked) {
        if ((ParcelClass == "SN" || ParcelClass == "LW") && inshigh.checked) clear(uspstrack);
        if (registered.checked && sigconf.checked) clear(restricted);
    }
    busy_ = 0;
}

// Return Receipt for Merchandise excludes high insurance, Return Receipt and Restricted Delivery.
// For Bound Printed Matter, unchecking it with no low insurance checks tracking again.
void ExtrasModel::rtnrcptmdseChange() {
    EXTRAS_HANDLER_GUARD
    if (rtnrcptmdse.checked) {
        clear(inshigh);
        off(rtnrcpt);
        off(restricted);
        if (ParcelClass == "BP") {
            clear(sigconf);
            clear(uspstrack);
            clear(inshigh);
        }
    } else if (ParcelClass == "BP" && !inslow.checked) {
        uspstrack.checked = true;
    }
    busy_ = 0;
}

#undef EXTRAS_HANDLER_GUARD

bool ExtrasModel::confirm() {
    // Pasted values are checked whole (one decimal point at most, no sign), by the forms
    // the settings check reads them with.
    const auto insured = insuredValueForm(inslow.checked, inshigh.checked);
    // A form exists only when its service is checked, so an unchecked service's value is not
    // checked at all.
    if (insured && !insured->read(InsuredVal.text)) {
        warn(inslow.checked
                 ? "If \"Insurance $500 or less\" is checked, then \"Insured Value\" must be withn 1.00 to 500.00."
                 : "If \"Insurance more than $500\" is checked, then \"Insured Value\" must be within 500.01 to "
                   "5000.00.");
        return false;
    }
    const auto registeredForm = registeredValueForm(registered.checked);
    if (registeredForm && !registeredForm->read(RegisteredVal.text)) {
        warn("If \"Registered\" is checked, then \"Registered Value\" must be within 0.00 to 9999.99.");
        return false;
    }
    // Confirming stops at the first bad value with a warning and saves nothing. Otherwise the
    // result of commitSettings decides whether the dialog closes.
    return commitSettings(state.settings.ExtrasSettings, kExtrasLines, "extras.dat", [&](ExtrasFile& e) {
        writeBoxes(e);
        // A value whose service is not chosen is not checked; a pasted text its line
        // cannot hold keeps the stored line.
        if (serviceValueFits(InsuredVal.text, insured)) e.setInsuredValue(InsuredVal.text);
        if (serviceValueFits(RegisteredVal.text, registeredForm)) e.setRegisteredValue(RegisteredVal.text);
    });
}

}  // namespace tallymark
