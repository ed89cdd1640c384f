// Prints the Standard Mail statement's filled front page: the form, then each value at its edit.
#include "tallymark/statements/form3602_front.h"

#include "common/print_text.h"
#include "common/text.h"
#include "tallymark/prices/number_text.h"
#include "tallymark/statements/form3602_fields.h"
#include "tallymark/statements/form3602_page.h"
#include "tallymark/statements/statement_fields.h"
#include "tallymark/tables/statement_rules.h"

namespace tallymark {

namespace {

// Pounds per piece by the one decimal rule: 4.1 oz is .25625 lb, which prints 0.2563.
std::string poundsText(double ounces) { return fixedText(ounces / 16.0, 9, 4); }

// Binds the canvas and geometry so each value needs only its edit name. Edits are looked up in the
// Standard Mail field list, and a name missing from that list draws nothing.
class FrontPrinter {
public:
    FrontPrinter(common::platform::Canvas& c, const StatementGeometry& g) : c_(c), g_(g) {}
    void put(std::string_view edit, const std::string& text) {
        if (const EditField* e = findEdit(form3602Fields(), edit)) drawAtEdit(c_, g_, *e, text);
    }

private:
    common::platform::Canvas& c_;
    const StatementGeometry& g_;
};

}  // namespace

// Keeps the four digits after the leading "0." of the pounds text, which follow the "0." printed
// on the form itself: 4 oz gives "2500".
std::string pieceWeightDigits(double ounces) { return poundsText(ounces).substr(2, 4); }

std::string poundsPerPieceText(double ounces) { return poundsText(ounces); }

// Multiplies the per-piece pounds as printed, rounded to four places, not the exact weight, so the
// total agrees with the page. For example, 4.1 oz prints 0.2563 per piece, and 1,000 pieces total
// 256.3000 rather than 256.25.
std::string totalWeightText(double ounces, int pieces) {
    const double w = common::decimalOr0(poundsText(ounces));
    return fixedText(pieces * w, 9, 4);
}

void drawForm3602FrontImage(common::platform::Canvas& canvas, const StatementGeometry& g, bool nonprofit, double dpi) {
    FormPageDrawing page = frontPageDrawing(canvas, g, dpi);
    drawForm3602Front(page, nonprofit);
}

void printForm3602Front(common::platform::Canvas& canvas, const StatementGeometry& g, const Front3602Inputs& in) {
    common::platform::FontStyle font;
    font.family = "Arial";
    font.pointSize = 11;
    canvas.setFont(font);
    canvas.setFillColor(Qt::black);
    FrontPrinter p(canvas, g);
    const StatementFieldTexts& f = in.fields;
    const PriceCategory category = in.mailType.priceCategory();
    // field(n) prints statement field n at the edit that field number maps to.
    auto field = [&](int n) { p.put(statementFieldEdit(n), f[n]); };

    for (int n : {1, 2, 3}) field(n);
    // The e-mail goes on the long edit for commercial prices and on the short one otherwise.
    // Fields 20 and 39 print only for nonprofit prices.
    p.put(category == PriceCategory::Commercial ? "holder_email_long" : "holder_email_short", f[28]);
    if (category == PriceCategory::Nonprofit) field(20);
    for (int n : {29, 30, 4, 31, 32, 33, 34, 35, 36, 37, 38}) field(n);
    if (category == PriceCategory::Nonprofit) field(39);
    for (int n : {40, 5, 18, 41, 42, 6, 7, 8}) field(n);

    // Sacks apply when there is at least one container and the first container's type is "S". The
    // category mark then comes from the type's statement rules; every other mailing marks letters.
    const bool sacks = in.nextContainer > 1 && in.sort.containerType.size() > 1 && in.sort.containerType[1] == "S";
    const char* mark = sacks ? statementRules(in.type).categoryMark : "cat_letter";
    p.put(mark, " x");

    if (in.mailType.weightEntered()) {
        const double ounces = in.mailType.pieceOuncesOr0();
        p.put("pc_wt", pieceWeightDigits(ounces));
        p.put("wt_total", totalWeightText(ounces, in.acceptedPieces));
    }
    const bool parcelCode = shapeOf(in.type) == MailShape::Parcels;
    if (parcelCode) field(49);
    p.put("pc_total", std::to_string(in.acceptedPieces));

    const int containers = in.nextContainer - 1;
    if (sacks) {
        p.put("sacks", std::to_string(containers));
    } else if (!in.mailType.mmTrays()) {
        p.put("emm_trays", std::to_string(containers));
    } else {
        int oneFoot = 0;
        for (int c = 1; c <= containers && c < static_cast<int>(in.sort.containerType.size()); ++c)
            if (in.sort.containerType[c] == "1") ++oneFoot;
        p.put("one_foot_trays", std::to_string(oneFoot));
        p.put("two_foot_trays", std::to_string(containers - oneFoot));
    }
    for (int n : {9, 43, 44}) field(n);

    // The CASS date prints for every code that is not nonbarcoded, and for barcoded parcels.
    const bool cass = mailTypeRow(in.type).barcoding != Barcoding::Nonbarcoded || (parcelCode && !in.mailType.notBarcoded());
    if (cass)
        for (int n : {13, 14, 15}) field(n);
    for (int n : {45, 46, 47, 21, 22, 23, 24, 25, 26, 27}) field(n);

    const std::pair<char, const char*> parts[] = {{'A', "part_a"}, {'B', "part_b"}, {'D', "part_d"}, {'E', "part_e"},
                                                  {'G', "part_g"}, {'I', "part_i"}, {'J', "part_j"}};
    for (auto [letter, edit] : parts)
        if (in.partLetter.find(letter) != std::string::npos) p.put(edit, " x");
    // Part S has one box per price category. A category that is neither commercial nor nonprofit
    // checks neither box, even with extras.
    if (in.extrasTotal > 0) {
        if (category == PriceCategory::Commercial) p.put("part_s_comm", " x");
        else if (category == PriceCategory::Nonprofit) p.put("part_s_non", " x");
    }
    for (int n : {50, 51, 52, 53, 48, 56, 57, 16, 17}) field(n);
    p.put("version", in.footer);
}

}  // namespace tallymark
