// Works out the first page's price lines, the computation it shows and the First-Class retail price.
#include "tallymark/reports/front_page_lines.h"

#include <cmath>
#include <map>

#include "common/text.h"
#include "tallymark/presort/presort_common.h"
#include "tallymark/prices/mailing_postage.h"
#include "tallymark/prices/number_text.h"
#include "tallymark/reports/reports_layer.h"
#include "tallymark/tables/front_page_rules.h"
#include "tallymark/tables/mail_types.h"
#include "tallymark/tables/price_rules.h"

namespace tallymark {
namespace {

using Texts = std::map<std::string, std::string>;

// Each table maps a price code to the name shown on its line. A code not in the table makes at
// throw std::out_of_range.
const Texts kFlats = {{"SD", "FSS Other"}, {"SB", "FSS Other"}, {"5D", "5-digit"}, {"5B", "5-digit"},
                      {"3D", "3-digit"},   {"3B", "3-digit"},   {"AD", "ADC"},     {"AB", "ADC"},
                      {"MD", "Mixed ADC"}, {"MB", "Mixed ADC"}};
const Texts kParcels = {{"NDC", "NDC"}, {"MNDC", "Mixed NDC"}, {"5D", "5-digit"}, {"SCF", "SCF"}};
const Texts kAutoLetters = {{"5B", "5-Digit"}, {"3B", "3-Digit"}, {"AB", "AADC"}, {"MB", "Mixed AADC"}};
const Texts kAutoLetterLines = {
    {"5B", "5-Digit Letter"}, {"3B", "3-Digit Letter"}, {"AB", "AADC Letter"}, {"MB", "Mixed AADC Letter"}};

std::string levelTextOf(const ReportsLayer& s, MailType t, const std::string& level, bool surchargeLine) {
    switch (frontPageRules(t).levelNames) {
        // The mail type's front page rules choose the naming. For example, "AB" under AadcOnly
        // reads "AADC", and every other code reads "Mixed AADC".
        case FrontLevelNames::AadcOnly: return level == "AB" ? "AADC" : "Mixed AADC";
        case FrontLevelNames::AutomationLettersNamedPerPiece:
            // Piece/pound Standard uses the short names; otherwise each name ends in "Letter".
            return (piecePoundStandard(s) ? kAutoLetters : kAutoLetterLines).at(level);
        case FrontLevelNames::AutomationLetters: return kAutoLetters.at(level);
        case FrontLevelNames::Presorted: return "Presorted";
        case FrontLevelNames::MixedSingle: return surchargeLine ? "Parcel Surcharge" : "Mixed/Single";
        case FrontLevelNames::ParcelLevels: return kParcels.at(level);
        case FrontLevelNames::FlatLevels: break;
    }
    return kFlats.at(level);
}

bool mailingIs(const ReportsLayer& s, MailClass c) { return s.presort.mailType && classOf(*s.presort.mailType) == c; }

bool priced(const ReportsLayer& s) {
    // Without a mail type this reports priced, so both texts below come out empty.
    if (!s.presort.mailType) return true;
    const MailTypeRow& row = mailTypeRow(*s.presort.mailType);
    // The section checked depends on the computation: the pound section under piece/pound, the
    // piece section otherwise; FrontOnly means no price applies.
    return (piecePoundComputation(s) ? row.poundSection : row.pieceSection) != StatementSection::FrontOnly;
}

}  // namespace

bool piecePoundStandard(const ReportsLayer& s) { return mailingIs(s, MailClass::Standard) && piecePound(s); }

bool piecePoundComputation(const ReportsLayer& s) { return piecePound(s); }

bool permitImprint(const ReportsLayer& s) { return s.settings.StatementInfo.permitImprint(); }

std::vector<FrontPageLine> frontPageLines(const ReportsLayer& s) {
    std::vector<FrontPageLine> out;
    if (!s.presort.mailType) return out;
    const MailType t = *s.presort.mailType;
    const MailClass cls = classOf(t);
    // Bound Printed Matter and Periodicals get no lines here.
    if (cls == MailClass::BoundPrintedMatter || cls == MailClass::Periodicals) return out;
    const FrontPageRules& rules = frontPageRules(t);
    std::string group;
    for (const PriceLine& l : priceLinesOf(s)) {
        FrontPageLine f;
        // The irregular shape surcharge follows the line of its pieces.
        const bool surchargeLine = priceRules(t).irregularShapeSurcharge && !out.empty();
        f.levelText = levelTextOf(s, t, l.priceCode, surchargeLine);
        f.priceCode = l.priceCode;
        f.entryCode = l.entryCode;
        f.piecePrice = l.piecePrice;
        f.poundPrice = l.poundPrice;
        // The second letter of the price code picks the part: "5B" goes to part D and "5D" to part
        // E.
        if (rules.partsByBarcoding) f.part = l.priceCode[1] == 'B' ? 'D' : 'E';
        // The first line of each entry group starts it (of each part of co-sacked flats);
        // nonbarcoded flats start a group only with their FSS line.
        const std::string key = std::string(1, f.part) + l.entryCode;
        // A line starts a group when its part and entry code differ from those of the line before
        // it.
        const bool first = key != group;
        group = key;
        switch (rules.lineRun) {
            case FrontLineRun::Stepped:
                // Stepped runs continue every line, each 14 units below the last.
                f.continued = true;
                f.stepBefore = 14;
                break;
            case FrontLineRun::OneBlock:
                // One block: only the first line starts it.
                f.continued = !out.empty();
                f.stepBefore = 0;
                break;
            case FrontLineRun::EntryGroups:
            case FrontLineRun::EntryGroupsFromFssLine: {
                // EntryGroupsFromFssLine lines, and part E lines under EntryGroups, continue
                // unless they both start their group and carry "SD". For example, part E "SD" then
                // "5D" gives a start and then a continued line, while a part E group opening with
                // "5D" continues at once; other lines simply continue unless they start a group.
                const bool fromFss = rules.lineRun == FrontLineRun::EntryGroupsFromFssLine || f.part == 'E';
                f.continued = fromFss ? !(first && l.priceCode == "SD") : !first;
                break;
            }
        }
        out.push_back(f);
    }
    return out;
}

std::string notComputedNote(const ReportsLayer& s) {
    if (priced(s)) return "";
    return "The postage of this mailing is not computed: no price applies to it at this piece weight.";
}

std::string notComputedMessage(const ReportsLayer& s) {
    if (priced(s)) return "";
    // priced is true without a mail type, so a type always exists here.
    const MailType t = *s.presort.mailType;
    return "The Mail Preparation Instructions do not compute the postage of this mailing (" + std::string(codeText(t)) +
           "): no price applies to " + mailTypeRow(t).description + " at this piece weight.";
}

double retailprice(const ReportsLayer& s) {
    static const double kLetters[14] = {0, 0.485, 0.705, 0.925, 1.145, 1.86, 2.08, 2.30, 2.52, 2.74, 2.96, 3.18, 3.40, 3.62};
    static const double kFlatsRetail[14] = {0, 0.98, 1.20, 1.42, 1.64, 1.86, 2.08, 2.30, 2.52, 2.74, 2.96, 3.18, 3.40, 3.62};
    static const double kParcelsRetail[14] = {0, 2.54, 2.54, 2.54, 2.74, 2.94, 3.14, 3.34, 3.54, 3.74, 3.94, 4.14, 4.34, 4.54};
    if (!s.presort.mailType) return 0;
    const MailType t = *s.presort.mailType;
    const FrontPageRules& rules = frontPageRules(t);
    const auto& mt = s.settings.MailTypeSettings;
    const double w = pieceWeight(s);
    int ounces = 0;
    // Minimum weight counts as 1 ounce; with no weight text ounces stays 0, and no price applies.
    if (mt.minimumWeight())
        ounces = 1;
    else if (!mt.pieceWeightText().empty())
        ounces = static_cast<int>(std::trunc(w - 0.00001)) + 1;
    // Outside the table no retail price applies, for letters too (a letter cannot weigh
    // that much; a price of the surcharge alone would be no comparison).
    if (ounces < 1 || ounces > 13) return 0;
    // Retail prices compare with Standard, First-Class and Lightweight mail only.
    const MailClass cls = classOf(t);
    // Every other class returns 0, like weights outside 1 to 13 ounces.
    if (cls != MailClass::Standard && cls != MailClass::FirstClass && cls != MailClass::Lightweight) return 0;
    const bool nonmachinableFlats = rules.nonmachinableRetailAsParcels && mt.nonmachinable();
    if (shapeOf(t) == MailShape::Letters) {
        if (mt.sizeCategory() == SizeCategory::Postcards) return 0.35;
        // Postcard-size letters take one fixed price. A 4-ounce letter above 3.5 ounces takes 1.64
        // instead of its table entry.
        double p = ounces == 4 && w > 3.5 ? 1.64 : kLetters[ounces];
        if (rules.retailNonmachinableSurcharge) p += 0.22;
        return p;
    }
    // Nonmachinable flats whose rules price them as parcels, and every other non-letter shape, use
    // the parcel table.
    if (shapeOf(t) == MailShape::Flats && !nonmachinableFlats) return kFlatsRetail[ounces];
    return kParcelsRetail[ounces];
}

std::string moneyText(double v, int d) {
    const double whole = std::floor(std::fabs(v));
    // Counts the whole digits, at least 1, and passes digits plus decimals to currencyText, but
    // never less than 9: 12345.67 with 2 decimals passes 9, and 123456789 passes 11.
    const int digits = whole < 1 ? 1 : static_cast<int>(std::floor(std::log10(whole))) + 1;
    return currencyText(v, digits + d > 9 ? digits + d : 9, d);
}

std::string trillionthsText(Money::Trillionths t, int d) {
    // Every whole digit, and the decimals asked for.
    Money::Trillionths whole = (t < 0 ? -t : t) / (static_cast<Money::Trillionths>(Money::kScale) * Money::kScale);
    int digits = 1;
    for (; whole >= 10; whole /= 10) ++digits;
    return currencyText(Money::fromTrillionths(t, d, digits + d > 9 ? digits + d : 9), d);
}

std::string moneyText(Money m, int d) { return trillionthsText(m.trillionths(), d); }

double frontPageNumber(const std::string& text, const std::string& what, const char* pages) {
    // The text is trimmed and then parsed. Text that does not parse throws NotANumber, whose
    // message names the field and the pages whose postage is left uncomputed.
    const auto v = common::parseDecimal(common::trim(text));
    if (!v)
        throw NotANumber("The " + what + " \"" + text + "\" is not a number. The postage on the first " + pages +
                         " of the instructions is not computed.");
    return *v;
}

}  // namespace tallymark
