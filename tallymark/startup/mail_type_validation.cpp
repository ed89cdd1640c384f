// The checks and the saving of Next or OK in the Mailing Categories dialog.

#include "common/text.h"
#include "tallymark/startup/extras_model.h"
#include "tallymark/startup/mail_type_model.h"
#include "tallymark/startup/tray_capacities.h"

namespace tallymark {

// The dialog's group of that name hides the choice's type.
using BarcodingChoice = tallymark::Barcoding;

namespace {

// A count as the checks read it: a whole number of digits only; anything pasted that is
// not (a sign, letters, a point) counts as not filled in.
long long countOf(const std::string& s) {
    // Anything that is not all digits, or is longer than nine digits, counts as zero, so "40.5" or
    // "-3" reads as not filled in; the nine-digit limit keeps the count small enough to multiply
    // by kMillion in the sack check without overflow.
    if (!allDigits(s) || s.size() > 9) return 0;
    return common::intOr0(s);
}

const char* const kLightQuestion =
    "You have entered a weight less than 0.10 ounces. That is so light that it is probably incorrect. Please note "
    "that Tallymark asks for weight in OUNCES, not pounds.  Most small office scales use ounces, but the scale at "
    "the post office is in pounds. If you are using the weight you got at the post office, you need to mulitply it "
    "by 16 before you enter it on this screen. Click OK to leave the weight as it is and continue, or No to return "
    "to the screen to change your setting.";
const char* const kUnder5Question =
    "A machinable parcel under 5 oz. must be a paperboard or fiberboard box, from 1.5 to 3 inches thick, 6 to 7 "
    "inches long, and 3.5 to 5 inches high. If your parcel does not meet these requirements, please change the "
    "setting to irregular. Click OK to continue, or No to return to the screen to change your setting.";
const char* const kUnder6Question =
    "A machinable parcel weighing at least 5 oz. but less than 6 oz. must be from 3/4 to 6 inches thick, 6 to 12 "
    "inches long, and 3.5 to 9 inches high. If your parcel does not meet these requirements, please change the "
    "setting to irregular. Click OK to continue, or No to return to the screen to change your setting.";
}  // namespace

bool MailTypeModel::check() {
    const MailClass cls = Mailclass.choice<MailClass>();
    const SizeCategory size = Sizecat.choice<SizeCategory>();
    // The counts are checked as the settings check reads their lines, so what is saved
    // here is what the next start reads.
    if (stack.enabled) {
        // A count of zero or a text that countOf rejects fails here as not filled in, so the later
        // read can fail only on its upper bound, which is why that warning names only
        // kStackPieces.hi.
        const long long n = countOf(stack.text);
        if (n <= 0) {
            warn("\"Pieces in a stack 5\" high\" must be filled in.");
            return false;
        }
        if (!kStackPieces.read(stack.text)) {
            warn("\"Pieces in a stack 5\" high\" cannot be more than " +
                 std::to_string(static_cast<long long>(kStackPieces.hi)) + ".");
            return false;
        }
    }
    // Any failed read of the columns counts as not filled in, whether the text is empty, not a
    // number or out of range.
    if (columns.enabled && !kTrayColumns.read(columns.text)) {
        warn("\"Columns of pcs that fit in a 1st Cl. flats tray\" must be filled in.");
        return false;
    }
    if (sackMax.enabled) {
        // The pounds are scaled to millionths, the unit of the kSackPounds bounds; for example
        // "40" becomes 40,000,000, and "40.5" fails countOf and becomes 0.
        const long long m = countOf(sackMax.text) * kMillion;
        // Flats, and any Periodicals mail, need the higher 35-pound floor; other mail needs only
        // kSackPounds.lo.
        const bool heavy = size == SizeCategory::Flats || cls == MailClass::Periodicals;
        if (m <= 0) {
            warn("\"Maximum pounds to place in any sack\" must be filled in.");
            return false;
        }
        if (m > kSackPounds.hi) {
            warn("Maximum pounds to place in any sack cannot exceed 70 pounds.");
            return false;
        }
        // For example, 30 pounds for flats is 30,000,000, which is below 35,000,000, so it warns
        // about the 35-pound minimum even when kSackPounds.lo would allow it.
        if (m < kSackPounds.lo || (heavy && m < 35 * kMillion)) {
            warn(heavy ? "Maximum pounds to place in a sack must be at least 35 pounds."
                       : "Maximum pounds to place in a sack must be at least 25 pounds.");
            return false;
        }
    }
    // The weight is checked only when the entered-weight button (code 1) is selected. The other
    // Weight choices skip it.
    if (Weight.is(1)) {
        const auto& m = state.settings.MailTypeSettings;
        // The result is true when the class, size, weight text or machinability differs from what
        // is saved. It is used only to decide whether to ask the under-5 and under-6 ounce parcel
        // questions again, so an unchanged saved setting is not asked about on every OK.
        const bool changed = Mailclass.choice<MailClass>() != m.mailClass() ||
                             Sizecat.choice<SizeCategory>() != m.sizeCategory() || PcWt.text != m.pieceWeightText() ||
                             machsort.choice<Machinability>() != m.machinability();
        return checkWeight(changed);
    }
    return true;
}

bool MailTypeModel::checkWeight(bool changed) {
    // The warning offers the other button as a way out only while that button is enabled.
    const std::string suffix =
        Weight[0].enabled ? ", or the \"" + Weight[0].caption + "\" button must be selected." : std::string(".");
    if (PcWt.text.empty()) {
        warn("Weight of each piece must be filled in" + suffix);
        return false;
    }
    // A pasted sign or a second point is not a weight; read in millionths, as the settings
    // check reads it, a weight too small to count is none.
    const auto micro = plainDecimal(PcWt.text) ? common::parseMillionths(PcWt.text) : std::nullopt;
    if (!micro || *micro <= 0) {
        warn("Piece weight must be filled in" + suffix);
        return false;
    }
    // The millionths are turned back into ounces; for example "2.5" reads as 2,500,000 and gives W
    // = 2.5.
    const double W = static_cast<double>(*micro) / kMillion;
    // Answering No keeps the dialog open. Answering OK goes on to the class and size limits with
    // the light weight.
    if (W < 0.1 && !askNoOk(kLightQuestion)) return false;

    const MailClass cls = Mailclass.choice<MailClass>();
    const SizeCategory size = Sizecat.choice<SizeCategory>();
    const BarcodingChoice bc = Barcoding.choice<BarcodingChoice>();
    // The barcoded and notBarcoded flags are kept apart because some rules test one and some test
    // the negation of the other.
    const bool machinable = machsort.choice<Machinability>() == Machinability::Machinable,
               barcoded = bc == BarcodingChoice::Barcoded, notBarcoded = bc == BarcodingChoice::Nonbarcoded;
    auto fail = [&](const char* text) {
        warn(text);
        return false;
    };
    switch (size) {
        case SizeCategory::Letters:
            // The rules run in order and the first match wins, so the stricter 3.3-ounce limits
            // come before the 3.5-ounce ones. For example, Standard nonbarcoded machinable letters
            // at 3.4 ounces fail here, while barcoded ones at 3.4 pass every letter rule.
            if (W > 3.3 && cls == MailClass::Standard && notBarcoded && machinable)
                return fail("Weight of standard class machinable letters cannot exceed 3.3 ounces.");
            if (W > 3.3 && cls == MailClass::FirstClass && notBarcoded && machinable)
                return fail("Weight of first class machinable letters cannot exceed 3.3 ounces.");
            if (W > 3.5 && cls == MailClass::Standard && barcoded)
                return fail("Weight of standard class barcoded letters cannot exceed 3.5 ounces.");
            // First Class letters over 3.5 ounces fail here whatever their barcoding, because the
            // machinable nonbarcoded case over 3.3 ounces was caught above.
            if (W > 3.5 && cls == MailClass::FirstClass) return fail("Weight of first class barcoded letters cannot exceed 3.5 ounces.");
            if (W > 3.5 && cls == MailClass::Periodicals) return fail("Weight of periodical class letters cannot exceed 3.5 ounces.");
            if (W >= 16 && cls == MailClass::Standard) return fail("Weight of standard class mail must be less than 16 ounces.");
            break;
        case SizeCategory::Postcards:
            if (W > 1) return fail("Weight of postcards cannot exceed 1 ounce.");
            break;
        case SizeCategory::Flats:
            if (W > 13 && cls == MailClass::FirstClass) return fail("Weight of First Class flats must not exceed 13 ounces.");
            if (W >= 16 && cls == MailClass::Standard) return fail("Weight of standard class mail must be less than 16 ounces.");
            // Only machinable Periodicals flats stop at 20 ounces. A nonmachinable Periodicals
            // flat of 30 ounces passes this rule and the 70.4-ounce rule below.
            if (W > 20 && cls == MailClass::Periodicals && machinable)
                return fail("Weight of periodicals class barcoded machinable flats cannot exceed 20 ounces.");
            // Any Bound Printed Matter flat except a nonbarcoded one is held to 20 ounces.
            // Nonbarcoded ones are limited only by the 240-ounce rule.
            if (W > 20 && cls == MailClass::BoundPrintedMatter && !notBarcoded)
                return fail("Weight of barcoded Bound Printed Matter flats cannot exceed 20 ounces.");
            if (W > 70.4 && cls == MailClass::Periodicals) return fail("Weight of periodical class flats cannot exceed 70.4 ounces.");
            if (W > 240 && cls == MailClass::BoundPrintedMatter)
                return fail("Weight of Bound Printed Matter pieces must be no more than 240 ounces (15 pounds).");
            break;
        case SizeCategory::MarketingParcels:
            if (W >= 16) return fail("Weight of standard class mail must be less than 16 ounces.");
            break;
        case SizeCategory::OtherParcels:
            // First Class parcels skip the machinable size rules. For other classes, a machinable
            // parcel under 3.5 ounces is refused outright, while one from 3.5 up to 6 ounces only
            // asks a question, and only when the settings changed. For example, 4.2 ounces with a
            // changed class shows the under-5 question, and No keeps the dialog open.
            if (cls != MailClass::FirstClass && machinable) {
                if (W < 3.5) return fail("Machinable parcels must weigh at least 3.5 ounces. Use irregular category.");
                if (W < 5 && changed && !askNoOk(kUnder5Question)) return false;
                if (W >= 5 && W < 6 && changed && !askNoOk(kUnder6Question)) return false;
            }
            if (W >= 16 && cls == MailClass::Standard) return fail("Weight of Standard Class mail must be less than 16 ounces.");
            if (W >= 16 && cls == MailClass::FirstClass) return fail("Weight of First Class parcels must be less than 16 ounces.");
            if (W >= 16 && cls == MailClass::Lightweight)
                return fail("Weight of Parcel Select Lightweight mail must be less than 16 ounces.");
            if (W > 240 && cls == MailClass::BoundPrintedMatter)
                return fail("Weight of Bound Printed Matter pieces must be no more than 240 ounces (15 pounds).");
            // 1120 ounces is 70 pounds times 16; this limit applies to any class that passed the
            // rules above.
            if (W > 1120) return fail("Weight of Periodical Class parcels must be no more than 70 pounds.");
            break;
        // Other size categories have no weight limits here.
        default:
            break;
    }
    return true;
}

bool MailTypeModel::confirm() {
    // Nothing is saved unless every check passes, and the checks may have asked questions whose No
    // answer lands here as false.
    if (!check()) return false;
    const bool saved =
        commitSettings(state.settings.MailTypeSettings, kMailTypeLines, "mailtype.dat", [&](MailTypeFile& m) {
            // A disabled count and the weight beside the minimum weight are not checked; a
            // text in them that their line cannot hold keeps the stored line, so it never
            // reaches the capacities or the next start.
            auto unchecked = [&](const Control& c, bool fits, void (MailTypeFile::*setLine)(const std::string&)) {
                // Enabled controls were validated by check(), so their text is stored as typed.
                // Disabled ones are stored only when their line can read them.
                if (c.enabled || fits) (m.*setLine)(c.text);
            };
            m.setMailClass(Mailclass.choice<MailClass>());
            m.setPriceCategory(pricecat.choice<PriceCategory>());
            m.setSizeCategory(Sizecat.choice<SizeCategory>());
            m.setWeightMode(Weight.choice<WeightMode>());
            // The weight is stored when it was checked (entered-weight selected), when it is
            // empty, or when kPieceWeight reads it. Any other text leaves the stored weight line
            // alone.
            if (Weight.is(1) || PcWt.text.empty() || kPieceWeight.read(PcWt.text)) m.setPieceWeightText(PcWt.text);
            unchecked(columns, kTrayColumns.read(columns.text).has_value(), &MailTypeFile::setTrayColumnsText);
            unchecked(stack, kStackPieces.read(stack.text).has_value(), &MailTypeFile::setStackPiecesText);
            m.setTrayType(TrayType.choice<tallymark::TrayType>());
            unchecked(sackMax, kSackPounds.read(sackMax.text).has_value(), &MailTypeFile::setSackMaximumText);
            m.setMachinability(machsort.choice<Machinability>());
            m.setBarcoding(Barcoding.choice<tallymark::Barcoding>());
            m.setBarcodeType(BarcodeType.choice<tallymark::BarcodeType>());
        });
    if (!saved) return false;
    // The tray capacities are rebuilt only after a successful save, so they follow the settings
    // just written.
    setuptraysizes(state);
    // Parcel sizes make the extras model reapply and save its settings against the new categories.
    // The extras_ pointer may be null, so the call is guarded.
    if ((Sizecat.is(SizeCategory::MarketingParcels) || Sizecat.is(SizeCategory::OtherParcels)) && extras_) extras_->reapplyAndSave();
    return true;
}

}  // namespace tallymark
