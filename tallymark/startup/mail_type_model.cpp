// Loads the mailing categories and runs the rule steps that leave only offered combinations.
#include "tallymark/startup/mail_type_model.h"

#include "common/text.h"

namespace tallymark {

// The dialog's group of that name hides the choice's type.
using BarcodingChoice = tallymark::Barcoding;

namespace {
// These default captions are put back by the later rule steps before parcel or flats wording
// replaces them.
const char* const kBarcoded = "Barcoded (automation mail - req. certified zip+4)";
const char* const kNonbarcoded = "Not Barcoded (nonautomation mail)";
const char* const kMachinable = "Machinable (normal sizes/shapes)";
const char* const kNonmachinable = "Nonmachinable";
const char* const kBasic = "Basic - submit postage statement on paper";
const char* const kFull = "Full Svc. - submit using USPS Postal Wizard";
const char* const kSack35 = "Maximum pounds to place in any sack (35 - 70):";
const char* const kSack25 = "Maximum pounds to place in any sack (25 - 70):";

// Sets enabled on the first buttons in list order. The list must not be longer than the group.
void onOff(RadioGroup& g, std::initializer_list<bool> states) {
    int i = 0;
    for (bool on : states) g[i++].enabled = on;
}
}  // namespace

const char* const MailTypeModel::kFlatsCaption =
    "Flats - Mail larger than a letter in any dimension. Maximum size: 12\" h, 15\" w, 3/4\" thick.";
const char* const MailTypeModel::kOtherParcelsCaption =
    "Other Nonprofit Parcels - Machinable or irregular shapes. Commercial use Parcel Select.";

// Weight's two captions start empty; machinesetup fills button 0 with the minimum-weight text.
void MailTypeModel::init() {
    Mailclass = RadioGroup({"Standard Class - \"Bulk mail\". Minimum 200 pieces or 50 pounds per mailing.",
                            "First Class Presort - Invoices, statements, other nonidentical pieces. Minimum 500 pcs..",
                            "Periodical Class - Special rates for newspapers and magazines, with USPS approval.",
                            "Bound Printed Matter - Bulk rates for bound material weighing up to 15 pounds per piece",
                            "Parcel Select Lightweight - Commercial non-marketing parcels. Nonprofits use Standard Cl."});
    pricecat = RadioGroup({"Commercial", "Nonprofit", "Classroom", "Sci. of Ag."});
    Sizecat = RadioGroup({"Letters - All mail up to 6 1/8\" h, 11 1/2\" w, 1/4\" thick (except First Class postcards).",
                          "Postcards - 1st Class only, cards up to 4 1/4\" x 6\". Other classes choose letters or flats.",
                          kFlatsCaption,
                          "Marketing Parcels - Maximum size: 12\" h, 9\" w, 2\" thick. Standard Class only.",
                          kOtherParcelsCaption});
    Weight = RadioGroup({"", ""});
    TrayType = RadioGroup({"MM (standard)", "EMM (oversize)"});
    machsort = RadioGroup({kMachinable, kNonmachinable});
    Barcoding = RadioGroup({kBarcoded, kNonbarcoded, "Some of Each (co-sacked mail - flats only)"});
    BarcodeType = RadioGroup({kBasic, kFull});
}

// load only restores choices and texts; the rule steps run later, through the clicks.
void MailTypeModel::load() {
    focusControl = "Mailclass";
    const auto& m = state.settings.MailTypeSettings;
    Mailclass.setChoice(m.mailClass());
    pricecat.setChoice(m.priceCategory());
    Sizecat.setChoice(m.sizeCategory());
    Weight.setChoice(m.weightMode());
    PcWt.text = m.pieceWeightText();
    columns.text = m.trayColumnsText();
    stack.text = m.stackPiecesText();
    TrayType.setChoice(m.trayType());
    sackMax.text = m.sackMaximumText();
    machsort.setChoice(m.machinability());
    Barcoding.setChoice(m.barcoding());
    BarcodeType.setChoice(m.barcodeType());
}

// Each step ends by calling the next: classsetup, pricecatsetup, sizecatsetup, barcodingsetup,
// machinesetup. A click runs its own step and every step after it, so later choices always follow
// earlier ones.
void MailTypeModel::MailClassClick(int code) {
    Mailclass.set(code);
    classsetup();
}
void MailTypeModel::pricecatClick(int code) {
    pricecat.set(code);
    pricecatsetup();
}
void MailTypeModel::SizecatClick(int code) {
    Sizecat.set(code);
    sizecatsetup();
}
void MailTypeModel::BarcodingClick(int code) {
    Barcoding.set(code);
    barcodingsetup();
}
void MailTypeModel::machsortClick(int code) {
    machsort.set(code);
    machinesetup();
}

void MailTypeModel::classsetup() {
    auto& size = Sizecat;
    // With no class chosen, the sizes and price categories keep their state, but the rest of the
    // chain still runs.
    if (Mailclass.selected >= 0) switch (Mailclass.choice<MailClass>()) {
        case MailClass::Standard:
            onOff(size, {true, false, true, true, true});
            size[SizeCategory::OtherParcels].caption = kOtherParcelsCaption;
            // Example: choosing Standard while Postcards is selected moves the size to Letters,
            // and Classroom or Sci. of Ag. falls back to Commercial.
            if (size.is(SizeCategory::Postcards)) size.set(SizeCategory::Letters);
            onOff(pricecat, {true, true, false, false});
            if (pricecat.is(2) || pricecat.is(3)) pricecat.set(0);
            break;
        case MailClass::FirstClass:
            onOff(size, {true, true, true, false, true});
            size[SizeCategory::OtherParcels].caption = "Parcels - Machinable or irregular shapes.";
            if (size.is(SizeCategory::MarketingParcels)) size.set(SizeCategory::OtherParcels);
            onOff(pricecat, {true, false, false, false});
            pricecat.set(0);
            break;
        case MailClass::Periodicals:
            onOff(size, {true, false, true, false, true});
            size[SizeCategory::OtherParcels].caption = "Parcels";
            if (size.is(SizeCategory::Postcards)) size.set(SizeCategory::Letters);
            if (size.is(SizeCategory::MarketingParcels)) size.set(SizeCategory::OtherParcels);
            // Periodicals offer all four price categories and keep the current one.
            onOff(pricecat, {true, true, true, true});
            break;
        case MailClass::BoundPrintedMatter:
            onOff(size, {false, false, true, false, true});
            size[SizeCategory::OtherParcels].caption = "Parcels.";
            if (size.is(SizeCategory::Letters) || size.is(SizeCategory::Postcards)) size.set(SizeCategory::Flats);
            if (size.is(SizeCategory::MarketingParcels)) size.set(SizeCategory::OtherParcels);
            onOff(pricecat, {true, false, false, false});
            pricecat.set(0);
            break;
        case MailClass::Lightweight:
            onOff(size, {false, false, false, false, true});
            size[SizeCategory::OtherParcels].caption = "Commercial Machinable or Irregular Parcels. Nonprofits should use Standard Class.";
            // Lightweight has only one size, so Other Parcels is forced.
            size.set(SizeCategory::OtherParcels);
            onOff(pricecat, {true, false, false, false});
            pricecat.set(0);
            break;
        default:
            break;
    }
    pricecatsetup();
}

void MailTypeModel::pricecatsetup() {
    // Standard other parcels are for Nonprofit only (price index 1). Example: Standard Commercial
    // with Other Parcels selected moves to Marketing Parcels.
    if (Mailclass.is(MailClass::Standard)) {
        if (!pricecat.is(1)) {
            Sizecat[SizeCategory::OtherParcels].enabled = false;
            if (Sizecat.is(SizeCategory::OtherParcels)) Sizecat.set(SizeCategory::MarketingParcels);
        } else {
            Sizecat[SizeCategory::OtherParcels].enabled = true;
        }
    }
    sizecatsetup();
}

void MailTypeModel::sizecatsetup() {
    const std::optional<MailClass> cls = Mailclass.chosen<MailClass>();
    // The default barcoding captions are put back first, so parcel wording from an earlier size
    // does not remain.
    Barcoding[BarcodingChoice::Barcoded].caption = kBarcoded;
    Barcoding[BarcodingChoice::Nonbarcoded].caption = kNonbarcoded;
    if (Sizecat.selected >= 0) switch (Sizecat.choice<SizeCategory>()) {
        case SizeCategory::Letters:
            onOff(Barcoding, {true, true, false});
            // Letters cannot be co-sacked. First Class falls back to Barcoded and the other
            // classes to Not Barcoded.
            if (Barcoding.is(BarcodingChoice::CoSacked)) Barcoding.set(cls == MailClass::FirstClass ? BarcodingChoice::Barcoded : BarcodingChoice::Nonbarcoded);
            machsort[0].caption = kMachinable;
            machsort[1].caption = kNonmachinable;
            traysack("tray");
            stackset(true);
            break;
        case SizeCategory::Postcards:
            onOff(Barcoding, {true, true, false});
            if (Barcoding.is(BarcodingChoice::CoSacked)) Barcoding.set(BarcodingChoice::Barcoded);
            machsort[0].caption = kMachinable;
            machsort[1].caption = kNonmachinable;
            traysack("mm");
            stackset(true);
            break;
        case SizeCategory::Flats:
            // Co-sacking is offered for flats of every class but First Class.
            onOff(Barcoding, {true, true, cls != MailClass::FirstClass});
            if (cls == MailClass::FirstClass && Barcoding.is(BarcodingChoice::CoSacked)) Barcoding.set(BarcodingChoice::Barcoded);
            // Periodical flats keep the machinability captions they had; barcodingsetup sets them
            // afterwards.
            if (cls != MailClass::Periodicals) {
                machsort[0].caption = "Automation-Compatible";
                machsort[1].caption = "Not Automation-Compatible";
            }
            traysack(cls == MailClass::FirstClass ? "flat tray" : "sack");
            Label3.caption = kSack35;
            stackset(true);
            break;
        case SizeCategory::MarketingParcels:
        case SizeCategory::OtherParcels: {
            Barcoding[BarcodingChoice::Barcoded].caption = "Barcoded (zip+4 not required for parcels)";
            // The sack-weight caption states the range the check enforces: 35 pounds at
            // least for Periodicals, 25 for the other parcel classes.
            if (cls == MailClass::Periodicals) {
                Barcoding[BarcodingChoice::Nonbarcoded].caption = "Not Barcoded";
                Barcoding.set(BarcodingChoice::Nonbarcoded);
                onOff(Barcoding, {false, true, false});
                Label3.caption = kSack35;
            } else if (cls == MailClass::BoundPrintedMatter) {
                Barcoding[BarcodingChoice::Nonbarcoded].caption = "Not Barcoded";
                Barcoding.set(BarcodingChoice::Barcoded);
                // Bound Printed Matter parcels are always barcoded, and no barcoding choice is
                // left to change.
                onOff(Barcoding, {false, false, false});
                Label3.caption = kSack25;
            } else {
                Barcoding[BarcodingChoice::Nonbarcoded].caption = "Not Barcoded (penalty will be added)";
                onOff(Barcoding, {true, true, false});
                Label3.caption = kSack25;
            }
            // Parcels can never be co-sacked; a co-sacked choice carried over becomes Barcoded.
            if (Barcoding.is(BarcodingChoice::CoSacked)) Barcoding.set(BarcodingChoice::Barcoded);
            if (Sizecat.is(SizeCategory::MarketingParcels)) {
                machsort[0].caption = "";
                machsort[1].caption = "Either Machinable or Irregular";
            } else if (cls == MailClass::FirstClass) {
                machsort[0].caption = "Machinable (rectangular)";
                machsort[1].caption = "Irregular (rolls, tubes, triangles, etc.)";
            } else if (cls == MailClass::Periodicals) {
                machsort[0].caption = "";
                machsort[1].caption = "Irregular";
            } else {
                machsort[0].caption = "Machinable (rectangular, weighs 3.5 oz. or more)";
                machsort[1].caption = "Irregular (odd shape, or any parcel under 3.5 oz.)";
            }
            traysack("sack");
            // Parcels ask for the stack count only for Periodicals.
            stackset(cls == MailClass::Periodicals);
            break;
        }
        default:
            break;
    }
    barcodingsetup();
}

void MailTypeModel::barcodingsetup() {
    const std::optional<MailClass> cls = Mailclass.chosen<MailClass>();
    const std::optional<SizeCategory> size = Sizecat.chosen<SizeCategory>();
    const bool per = cls == MailClass::Periodicals;
    BarcodeType[0].caption = kBasic;
    BarcodeType[1].caption = kFull;
    auto parcelCaptions = [&] {
        BarcodeType[0].caption = "Intelligent Mail Package Barcodes (IMpB)";
        BarcodeType[1].caption = "";
    };
    auto mach = [&](bool m, bool n) { onOff(machsort, {m, n}); };
    auto types = [&](bool b, bool f) { onOff(BarcodeType, {b, f}); };
    auto captions = [&](const char* m, const char* n) {
        machsort[0].caption = m;
        machsort[1].caption = n;
    };
    // Letters, postcards and flats share the automation rules, and parcels follow their own.
    const bool letterLike = size == SizeCategory::Letters || size == SizeCategory::Postcards || size == SizeCategory::Flats;
    if (Barcoding.is(BarcodingChoice::Barcoded) || Barcoding.is(BarcodingChoice::CoSacked)) {
        // Non-Periodical letters, postcards and flats with barcodes must be machinable and may use
        // either barcode type.
        if (letterLike && !per) {
            mach(true, false);
            machsort.set(Machinability::Machinable);
            types(true, true);
        } else if (size == SizeCategory::Letters) {
            mach(true, false);
            machsort.set(Machinability::Machinable);
            captions(kMachinable, kNonmachinable);
            types(true, true);
        } else if (letterLike) {
            mach(true, true);
            captions("Machinable on all USPS flats sorters per 301.3.0", "Machinable only on old sorters per 26.0");
            types(true, true);
        } else if (size == SizeCategory::MarketingParcels) {
            mach(false, true);
            machsort.set(Machinability::Nonmachinable);
            if (BarcodeType.is(1)) BarcodeType.set(0);
            parcelCaptions();
            types(true, false);
        } else if (size == SizeCategory::OtherParcels) {
            mach(true, true);
            if (BarcodeType.is(1)) BarcodeType.set(0);
            parcelCaptions();
            types(true, false);
        }
    } else if (Barcoding.is(BarcodingChoice::Nonbarcoded)) {
        if (size == SizeCategory::MarketingParcels) {
            mach(false, true);
            machsort.set(Machinability::Nonmachinable);
            parcelCaptions();
        } else if (size == SizeCategory::OtherParcels && (per || cls == MailClass::BoundPrintedMatter)) {
            mach(false, true);
            if (per) machsort.set(Machinability::Nonmachinable);
            parcelCaptions();
        } else if (size == SizeCategory::OtherParcels) {
            mach(true, true);
            parcelCaptions();
        } else if (size == SizeCategory::Letters && per) {
            mach(true, true);
            captions(kMachinable, kNonmachinable);
        } else if (letterLike && per) {
            mach(true, true);
            captions("Machinable on all USPS flats sorters per 301.3.0",
                     "Nonmachine, or machinable on old sorters per 26.0");
        } else if (letterLike && cls == MailClass::FirstClass) {
            mach(true, false);
            machsort.set(Machinability::Machinable);
        } else if (letterLike) {
            mach(true, true);
        }
        // Mail without barcodes has no barcode type to choose.
        types(false, false);
    }
    machinesetup();
}

void MailTypeModel::machinesetup() {
    const std::optional<MailClass> cls = Mailclass.chosen<MailClass>();
    const std::optional<SizeCategory> size = Sizecat.chosen<SizeCategory>();
    // Used only to decide whether the weight must be entered.
    const bool machinable = machsort.is(Machinability::Machinable);
    Sizecat[SizeCategory::Flats].caption = kFlatsCaption;
    auto minimum = [&](const char* caption, const char* mode) {
        Weight[0].caption = caption;
        wtselect(mode);
    };
    // The categories without a minimum weight are the settings check's too.
    if (cls && weightMustBeEntered(*cls, size, machinable)) minimum("", "enter");
    else if (cls == MailClass::Standard && size == SizeCategory::Letters) minimum("3.3 or less", "both");
    else if (cls == MailClass::Standard && size == SizeCategory::Flats) minimum("1.92 or less", "both");
    else if (cls == MailClass::FirstClass && (size == SizeCategory::Letters || size == SizeCategory::Postcards))
        minimum("1.0 or less", "both");
    // Machinable First-Class flats keep the weight choice the last class left.
    if (cls == MailClass::Periodicals && machsort.is(Machinability::Nonmachinable))
        Sizecat[SizeCategory::Flats].caption =
            "Flats - Mail larger than a letter in any dimension. Maximum size: 12\" h, 15\" w, 1 1/4\" thick.";
    // The focus goes to the first enabled of piece weight, stack count and sack maximum, and
    // otherwise to the OK button.
    focusControl = PcWt.enabled ? "PcWt" : stack.enabled ? "stack" : sackMax.enabled ? "sackMax" : "okBtn";
}

// "both" offers the minimum weight and an entered weight. Any other mode, such as "enter", selects
// the entered weight and disables the minimum.
void MailTypeModel::wtselect(const std::string& mode) {
    if (mode == "both") {
        Weight[0].enabled = Weight[1].enabled = PcWt.enabled = true;
    } else {
        Weight[1].enabled = true;
        Weight.set(1);
        Weight[0].enabled = false;
        PcWt.enabled = true;
    }
}

// Example: First Class flats use "flat tray", so no tray type or sack weight is asked for, only
// the columns per tray. An unknown mode changes nothing.
void MailTypeModel::traysack(const std::string& mode) {
    auto trays = [&](bool mm, bool emm) {
        TrayType[0].enabled = mm;
        TrayType[1].enabled = emm;
    };
    if (mode == "flat tray") {
        trays(false, false);
        sackMax.enabled = false;
        columns.enabled = true;
    } else if (mode == "tray") {
        trays(true, true);
        sackMax.enabled = columns.enabled = false;
    } else if (mode == "mm") {
        trays(true, false);
        TrayType.set(0);
        sackMax.enabled = columns.enabled = false;
    } else if (mode == "sack") {
        trays(false, false);
        columns.enabled = false;
        sackMax.enabled = true;
    }
}

}  // namespace tallymark
