#include "tallymark/startup/mail_type_model.h"

#include "common/text.h"

namespace tallymark {

using namespace mail_type_codes;

namespace {
const char* const kBarcoded = "Barcoded (automation mail - req. certified zip+4)";
const char* const kNonbarcoded = "Not Barcoded (nonautomation mail)";
const char* const kMachinable = "Machinable (normal sizes/shapes)";
const char* const kNonmachinable = "Nonmachinable";
const char* const kBasic = "Basic - submit postage statement on paper";
const char* const kFull = "Full Svc. - submit using USPS Postal Wizard";
const char* const kSack35 = "Maximum pounds to place in any sack (35 - 70):";
const char* const kSack25 = "Maximum pounds to place in any sack (25 - 70):";

void onOff(RadioGroup& g, std::initializer_list<bool> states) {
    int i = 0;
    for (bool on : states) g[i++].enabled = on;
}
}  // namespace

const char* const MailTypeModel::kFlatsCaption =
    "Flats - Mail larger than a letter in any dimension. Maximum size: 12\" h, 15\" w, 3/4\" thick.";
const char* const MailTypeModel::kOtherParcelsCaption =
    "Other Nonprofit Parcels - Machinable or irregular shapes. Commercial use Parcel Select.";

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
    switch (Mailclass.selected) {
        case cStandard:
            onOff(size, {true, false, true, true, true});
            size[sOther].caption = kOtherParcelsCaption;
            if (size.is(sCards)) size.set(sLetters);
            onOff(pricecat, {true, true, false, false});
            if (pricecat.is(2) || pricecat.is(3)) pricecat.set(0);
            break;
        case cFirst:
            onOff(size, {true, true, true, false, true});
            size[sOther].caption = "Parcels - Machinable or irregular shapes.";
            if (size.is(sMarketing)) size.set(sOther);
            onOff(pricecat, {true, false, false, false});
            pricecat.set(0);
            break;
        case cPeriodical:
            onOff(size, {true, false, true, false, true});
            size[sOther].caption = "Parcels";
            if (size.is(sCards)) size.set(sLetters);
            if (size.is(sMarketing)) size.set(sOther);
            onOff(pricecat, {true, true, true, true});
            break;
        case cBound:
            onOff(size, {false, false, true, false, true});
            size[sOther].caption = "Parcels.";
            if (size.is(sLetters) || size.is(sCards)) size.set(sFlats);
            if (size.is(sMarketing)) size.set(sOther);
            onOff(pricecat, {true, false, false, false});
            pricecat.set(0);
            break;
        case cLightweight:
            onOff(size, {false, false, false, false, true});
            size[sOther].caption = "Commercial Machinable or Irregular Parcels. Nonprofits should use Standard Class.";
            size.set(sOther);
            onOff(pricecat, {true, false, false, false});
            pricecat.set(0);
            break;
        default:
            break;
    }
    pricecatsetup();
}

void MailTypeModel::pricecatsetup() {
    if (Mailclass.is(cStandard)) {
        if (!pricecat.is(1)) {
            Sizecat[sOther].enabled = false;
            if (Sizecat.is(sOther)) Sizecat.set(sMarketing);
        } else {
            Sizecat[sOther].enabled = true;
        }
    }
    sizecatsetup();
}

void MailTypeModel::sizecatsetup() {
    const int cls = Mailclass.selected;
    Barcoding[bBarcoded].caption = kBarcoded;
    Barcoding[bNone].caption = kNonbarcoded;
    switch (Sizecat.selected) {
        case sLetters:
            onOff(Barcoding, {true, true, false});
            if (Barcoding.is(bCosacked)) Barcoding.set(cls == cFirst ? bBarcoded : bNone);
            machsort[0].caption = kMachinable;
            machsort[1].caption = kNonmachinable;
            traysack("tray");
            stackset(true);
            break;
        case sCards:
            onOff(Barcoding, {true, true, false});
            if (Barcoding.is(bCosacked)) Barcoding.set(bBarcoded);
            machsort[0].caption = kMachinable;
            machsort[1].caption = kNonmachinable;
            traysack("mm");
            stackset(true);
            break;
        case sFlats:
            onOff(Barcoding, {true, true, cls != cFirst});
            if (cls == cFirst && Barcoding.is(bCosacked)) Barcoding.set(bBarcoded);
            if (cls != cPeriodical) {
                machsort[0].caption = "Automation-Compatible";
                machsort[1].caption = "Not Automation-Compatible";
            }
            traysack(cls == cFirst ? "flat tray" : "sack");
            Label3.caption = kSack35;
            stackset(true);
            break;
        case sMarketing:
        case sOther: {
            Barcoding[bBarcoded].caption = "Barcoded (zip+4 not required for parcels)";
            // The sack-weight caption states the range the check enforces: 35 pounds at
            // least for Periodicals, 25 for the other parcel classes.
            if (cls == cPeriodical) {
                Barcoding[bNone].caption = "Not Barcoded";
                Barcoding.set(bNone);
                onOff(Barcoding, {false, true, false});
                Label3.caption = kSack35;
            } else if (cls == cBound) {
                Barcoding[bNone].caption = "Not Barcoded";
                Barcoding.set(bBarcoded);
                onOff(Barcoding, {false, false, false});
                Label3.caption = kSack25;
            } else {
                Barcoding[bNone].caption = "Not Barcoded (penalty will be added)";
                onOff(Barcoding, {true, true, false});
                Label3.caption = kSack25;
            }
            if (Barcoding.is(bCosacked)) Barcoding.set(bBarcoded);
            if (Sizecat.is(sMarketing)) {
                machsort[0].caption = "";
                machsort[1].caption = "Either Machinable or Irregular";
            } else if (cls == cFirst) {
                machsort[0].caption = "Machinable (rectangular)";
                machsort[1].caption = "Irregular (rolls, tubes, triangles, etc.)";
            } else if (cls == cPeriodical) {
                machsort[0].caption = "";
                machsort[1].caption = "Irregular";
            } else {
                machsort[0].caption = "Machinable (rectangular, weighs 3.5 oz. or more)";
                machsort[1].caption = "Irregular (odd shape, or any parcel under 3.5 oz.)";
            }
            traysack("sack");
            stackset(cls == cPeriodical);
            break;
        }
        default:
            break;
    }
    barcodingsetup();
}

void MailTypeModel::barcodingsetup() {
    const int cls = Mailclass.selected, size = Sizecat.selected;
    const bool per = cls == cPeriodical;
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
    const bool letterLike = size == sLetters || size == sCards || size == sFlats;
    if (Barcoding.is(bBarcoded) || Barcoding.is(bCosacked)) {
        if (letterLike && !per) {
            mach(true, false);
            machsort.set(mMachinable);
            types(true, true);
        } else if (size == sLetters) {
            mach(true, false);
            machsort.set(mMachinable);
            captions(kMachinable, kNonmachinable);
            types(true, true);
        } else if (letterLike) {
            mach(true, true);
            captions("Machinable on all USPS flats sorters per 301.3.0", "Machinable only on old sorters per 26.0");
            types(true, true);
        } else if (size == sMarketing) {
            mach(false, true);
            machsort.set(mNonmachinable);
            if (BarcodeType.is(1)) BarcodeType.set(0);
            parcelCaptions();
            types(true, false);
        } else if (size == sOther) {
            mach(true, true);
            if (BarcodeType.is(1)) BarcodeType.set(0);
            parcelCaptions();
            types(true, false);
        }
    } else if (Barcoding.is(bNone)) {
        if (size == sMarketing) {
            mach(false, true);
            machsort.set(mNonmachinable);
            parcelCaptions();
        } else if (size == sOther && (per || cls == cBound)) {
            mach(false, true);
            if (per) machsort.set(mNonmachinable);
            parcelCaptions();
        } else if (size == sOther) {
            mach(true, true);
            parcelCaptions();
        } else if (size == sLetters && per) {
            mach(true, true);
            captions(kMachinable, kNonmachinable);
        } else if (letterLike && per) {
            mach(true, true);
            captions("Machinable on all USPS flats sorters per 301.3.0",
                     "Nonmachine, or machinable on old sorters per 26.0");
        } else if (letterLike && cls == cFirst) {
            mach(true, false);
            machsort.set(mMachinable);
        } else if (letterLike) {
            mach(true, true);
        }
        types(false, false);
    }
    machinesetup();
}

void MailTypeModel::machinesetup() {
    const int cls = Mailclass.selected, size = Sizecat.selected;
    const bool machinable = machsort.is(mMachinable);
    Sizecat[sFlats].caption = kFlatsCaption;
    auto minimum = [&](const char* caption, const char* mode) {
        Weight[0].caption = caption;
        wtselect(mode);
    };
    if (cls == cStandard) {
        if (size == sLetters) minimum("3.3 or less", "both");
        else if (size == sFlats) minimum("1.92 or less", "both");
        else if (size == sMarketing || size == sOther) minimum("", "enter");
    } else if (cls == cFirst) {
        if (!machinable) minimum("", "enter");
        else if (size == sLetters || size == sCards) minimum("1.0 or less", "both");
        else if (size == sOther) minimum("", "enter");
        // Machinable First-Class flats keep the weight choice the last class left.
    } else if (cls == cPeriodical || cls == cBound || cls == cLightweight) {
        minimum("", "enter");
    }
    if (cls == cPeriodical && machsort.is(mNonmachinable))
        Sizecat[sFlats].caption =
            "Flats - Mail larger than a letter in any dimension. Maximum size: 12\" h, 15\" w, 1 1/4\" thick.";
    focusControl = PcWt.enabled ? "PcWt" : stack.enabled ? "stack" : sackMax.enabled ? "sackMax" : "okBtn";
}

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
