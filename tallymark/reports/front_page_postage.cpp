// Draws the first page's postage computation for every class but Periodicals: price lines and totals.
#include "tallymark/reports/front_page_postage.h"

#include <optional>

#include "common/print_frame.h"
#include "common/text.h"
#include "tallymark/presort/presort_common.h"
#include "tallymark/prices/extra_services.h"
#include "tallymark/reports/extras_block.h"
#include "tallymark/prices/number_text.h"
#include "tallymark/prices/price_cells.h"
#include "tallymark/prices/price_lines.h"
#include "common/platform/ui.h"
#include "tallymark/reports/front_page_lines.h"
#include "tallymark/reports/front_page_pen.h"
#include "tallymark/reports/front_page_totals.h"
#include "tallymark/reports/print_frame.h"
#include "tallymark/reports/zoneless_notice.h"
#include "tallymark/tables/front_page_rules.h"
#include "tallymark/tables/price_rules.h"

namespace tallymark {

namespace {

// The level text of the pound half of a piece-and-pound line; rateLines compares levelText with
// this same text to tell a pound line from a piece line, so the two must stay the same string.
const char* const kPlusPounds = "  plus pounds";

// Columns of the totals, in points.
constexpr double kTotalLabelX = 72;     // part totals, the total after incentives and fees
constexpr double kSubtotalLabelX = 54;  // the subtotal to carry to the front of the statement
constexpr double kDetailLabelX = 90;    // incentives, fees and the display-only line
constexpr double kSavingsLabelX = 36;
// point() lines up each amount's decimal point at this column, so totals with 2, 3 or 4 decimals
// still line up under one another.
constexpr double kAmountX = 513;        // every amount's decimal point

// The weight of one piece, which the pound lines need; the message quotes the line.
double pieceOunces(const MailTypeFile& mt) {
    // Blank text and text that fails to read as micro-ounces both end at the same NotANumber
    // message; the SettingsDamaged from reading is swallowed so that only that message reaches the
    // user.
    if (!common::trim(mt.pieceWeightText()).empty()) {
        try {
            return static_cast<double>(mt.pieceMicroOunces()) / kMillion;
        } catch (const common::SettingsDamaged&) {
        }
    }
    throw NotANumber("The piece weight \"" + mt.pieceWeightText() +
                     "\" is not a number. The postage on the first page of the instructions is not computed.");
}

// Draws through the FrontPagePen members (s_, r_, u_, c_, text, point, down, rule, font). run() is
// the only entry point; every other method adds to linesTotal_ or t_ as the page is drawn.
class FrontPagePrinter : FrontPagePen {
public:
    // The initialisers depend on the declaration order of type_, cls_, imprint_ and d_ further
    // down: cls_ reads type_ and d_ reads imprint_. Reordering those fields would read them before
    // they are set. d_ is 4 decimals with a permit imprint and 3 otherwise.
    explicit FrontPagePrinter(ReportsLayer& s)
        : FrontPagePen(s),
          type_(s.presort.mailType),
          cls_(type_ ? std::optional(classOf(*type_)) : std::nullopt),
          imprint_(permitImprint(s)),
          d_(imprint_ ? 4 : 3) {}

    // Steps, in order: read the amounts, draw the heads (which zero linesTotal_), draw the price
    // lines by piece and pound or by piece, draw the closing rule, then either draw the
    // not-computed note or draw the totals.
    FrontPageTotals run() {
        // A damaged amount is reported before anything of the computation is drawn.
        incentive_ = statementIncentive(s_.settings.StatementInfo);
        fee_ = statementFee(s_.settings.StatementInfo);
        heads();
        if (piecePoundComputation(s_))
            piecePound();
        else
            perPiece();
        // linesTotal is stored before the note check, so it is filled even when the totals are
        // skipped.
        t_.linesTotal = linesTotal_;
        closingRule();
        if (const std::string note = notComputedNote(s_); !note.empty()) {
            // No price applies at this weight: a total of nothing would be no postage to enter.
            const int left = u_.dotsX(kTotalLabelX);
            // layNotice returns the pen position below the wrapped note; the note spans from the
            // total label column to 540 points.
            r_.penY = layNotice(c_, draw(), left, r_.penY, u_.dotsX(540) - left, u_.dotsY(14), note);
            return t_;
        }
        totals();
        return t_;
    }

private:
    // There are three head layouts, and each must match the columns rateLines and surcharge write
    // to. Piece and pound Standard without an imprint uses font 16. With an imprint it uses font
    // 13 and two head rows. Every other mailing uses font 16 and drops "Entry" for First-Class.
    void heads() {
        if (piecePoundStandard(s_) && !imprint_) {
            font(16);
            const std::pair<double, const char*> h[] = {{54, "Entry"},    {108, "Price Category"}, {200, "Amt. Affixed"},
                                                        {273, "No. of Pcs."}, {342, "Subtotal"},   {414, "Discount"},
                                                        {495, "Total"}};
            for (const auto& [x, t] : h) text(x, t);
        } else if (piecePoundStandard(s_)) {
            font(13);
            text(226, "Number of");
            text(298, "Pcs or Lbs");
            text(361, "Subtotal");
            down(14);
            const std::pair<double, const char*> h[] = {{54, "Entry"},     {108, "Price Category"}, {188, "Price"},
                                                        {226, "Pcs or Lbs"}, {298, "Subtotal"},     {361, "Postage"},
                                                        {419, "Discount"},   {495, "Total"}};
            for (const auto& [x, t] : h) text(x, t);
        } else {
            font(16);
            if (cls_ != MailClass::FirstClass) text(54, "Entry");
            const std::pair<double, const char*> h[] = {{108, "Price Category"}, {226, "Price"},  {265, "No. of Pieces"},
                                                        {342, "Subtotal"},       {414, "Discount"}, {495, "Total"}};
            for (const auto& [x, t] : h) text(x, t);
        }
        down(16);
        rule();
        linesTotal_ = Money();
    }

    // Counts, prices and prints one line; returns its postage.
    Money rateLines(const std::string& levelText, const std::string& priceCode, const std::string& entryCode,
                    const std::string& priceText, bool continued, Money pieceAmount) {
        // Whether a line takes the discount depends on its price category being full-service.
        const bool fullService = fullServiceLine(s_, priceCode);
        const int32_t count = countPieces(s_, priceCode, entryCode);
        const bool plusPounds = levelText == kPlusPounds;
        int64_t pounds = 0;  // millionths of a pound
        // Pounds are millionths of a pound for the whole count. For example, 0.25 lb per piece is
        // 250000, and times 10 pieces gives 2500000, which is 2.5 lb.
        if (plusPounds) pounds = poundsPerPieceMicros(pieceMicroOunces(s_.settings.MailTypeSettings)) * count;
        if (!continued) down(8);
        const auto parsed = common::parseDecimal(priceText);
        if (!parsed) throw NoPrice("The price \"" + priceText + "\" of the price category " + priceCode + " is not a number.");
        const Money price = Money::exact(*parsed);
        // A pound price times pounds has more decimals than Money keeps: exact in trillionths.
        const Money::Trillionths amount =
            plusPounds ? static_cast<Money::Trillionths>(price.micros()) * pounds : price.times(count).trillionths();
        const std::string countText =
            plusPounds ? numberText(static_cast<double>(pounds) / kMillion, 9, 4) : std::to_string(count);
        const std::string amountText = trillionthsText(amount, d_);
        // An empty text means no discount on this line. The subtracted value is rounded to d_
        // decimals, so the postage agrees with the discount as printed.
        std::string discountText = discount(s_, count, fullService, imprint_);
        // The discount comes off as its text shows it.
        const Money::Trillionths discountValue =
            discountText.empty() ? 0 : Money::exact(discountPerPiece(s_)).times(count).rounded(d_).trillionths();
        Money::Trillionths result = amount - discountValue;
        // In the imprint layout for Standard piece and pound, the line's own postage is the
        // undiscounted amount. There its discount is only shown beside the combined amount on the
        // pound line.
        const bool poundLayout = piecePoundStandard(s_) && imprint_;
        if (poundLayout)
            result = amount;
        else if (!discountText.empty())
            discountText = "$" + discountText;
        const std::string postageText = trillionthsText(result, d_);
        // A pound line also shows piece and pound postage together, less the discount.
        const Money::Trillionths combined = amount + pieceAmount.trillionths();
        const Money::Trillionths net = combined - discountValue;

        if (!continued) text(54, entryCode);
        text(108, levelText);
        if (poundLayout) {
            if (draw()) {
                // A price that starts with a digit begins one character width left of column 188,
                // so its second character sits where a price that starts with "." begins.
                const int left = priceText.empty() || priceText[0] == '.'
                                     ? u_.dotsX(188)
                                     : u_.dotsX(188) - common::RndTextWidth(c_, priceText.substr(0, 1));
                pen_.textAtDots(left, r_.penY, priceText);
            }
            right(270, countText);
            point(314, amountText);
        } else {
            text(226, priceText);
            right(305, countText);
            point(360, amountText);
            if (!discountText.empty()) point(432, discountText);
            point(513, postageText);
        }
        if (plusPounds) {
            point(378, trillionthsText(combined, 4));
            if (!discountText.empty()) point(437, "$" + discountText);
            point(513, trillionthsText(net, 4));
        }
        // The step is 11 dots at font 13 and 14 dots otherwise, to suit the smaller imprint
        // layout.
        down(fontSize() == 13 ? 11 : 14);
        // A pound line returns net less the piece postage, so the piece and pound returns add up
        // to net. For example, piece 0.20, pound 0.30 and discount 0.05 give net 0.45, and the
        // pound line returns 0.25.
        if (!plusPounds) return Money::fromTrillionths(result, 6, Money::kAllDigits);
        return Money::fromTrillionths(net - pieceAmount.trillionths(), 4);
    }

    // Draws the lines of one part: 0 for ordinary lines, 'D' or 'E' for co-sacked parts. A line
    // with no pound price prints once at its piece price. Without an imprint, a line with a pound
    // price prints once at the price pcrate combines. With an imprint it prints as a piece line
    // followed by a continued "plus pounds" line.
    void lines(char part) {
        for (const FrontPageLine& l : priceLines_) {
            if (l.part != part) continue;
            down(l.stepBefore);
            if (l.poundPrice.empty()) {
                linesTotal_ += rateLines(l.levelText, l.priceCode, l.entryCode, l.piecePrice, l.continued, Money());
            } else if (!imprint_) {
                linesTotal_ += rateLines(l.levelText, l.priceCode, l.entryCode,
                                         pcrate(s_, l.piecePrice, l.poundPrice, true), l.continued, Money());
            } else {
                const Money piece = rateLines(l.levelText, l.priceCode, l.entryCode, l.piecePrice, l.continued, Money());
                linesTotal_ += piece;
                linesTotal_ += rateLines(kPlusPounds, l.priceCode, l.entryCode, l.poundPrice, true, piece);
            }
        }
    }

    bool standardParcels() const { return cls_ == MailClass::Standard && shape() == MailShape::Parcels; }
    std::optional<MailShape> shape() const { return type_ ? std::optional(shapeOf(*type_)) : std::nullopt; }
    bool partsByBarcoding() const { return type_ && frontPageRules(*type_).partsByBarcoding; }
    // Priced by piece and pound with a permit imprint, the statement computes the lines.
    bool statementPricesWithPermit() const {
        return type_ && priceRules(*type_).linesPriced == LinesPriced::UnlessPiecePoundWithPermit;
    }

    // Co-sacked mailings leave through coSacked, which draws Parts D and E instead of the single
    // list.
    void perPiece() {
        priceLines_ = frontPageLines(s_);
        if (partsByBarcoding()) return coSacked();
        lines(0);
        // Parcels priced by piece and pound only have no lines, nor a surcharge, here.
        if (type_ && priceRules(*type_).nonbarcodedSurcharge && !priceLines_.empty()) surcharge();
    }

    // Bound Printed Matter, and lines the statement prices itself with an imprint, draw no lines
    // here; "OFF" makes totals() print the referral note instead.
    void piecePound() {
        if (cls_ == MailClass::BoundPrintedMatter || (statementPricesWithPermit() && imprint_)) {
            r_.statementPart = "OFF";
            return;
        }
        priceLines_ = frontPageLines(s_);
        // The imprint layout's lines are drawn at 13. The font goes back to 16 only when no
        // surcharge follows, so a surcharge is drawn at 13.
        if (imprint_) font(13);
        if (partsByBarcoding()) return coSacked();
        lines(0);
        if (standardParcels()) {
            surcharge();
        } else if (imprint_) {
            font(16);
        }
    }

    // The surcharge price is column 1 of row 8 past the Standard row offset in the piece and pound
    // table, times the surcharge piece count. It goes into linesTotal_ with the price lines, and
    // its columns follow whichever head layout was drawn.
    void surcharge() {
        down(11);
        text(54, "Nonbarcoded Surcharge");
        const PriceBlock& b = s_.priceTables.StandardPiecePoundPrices;
        const int row = standardRowOffset(s_) + 8;
        const double price = priceValue(b, row, 1);
        const int32_t n = surchargepc(s_);
        const Money amount = priceMoney(b, row, 1).times(n);
        const bool pp = piecePoundComputation(s_);
        if (pp && imprint_) {
            text(188, priceText(b, row, 1));
            right(270, std::to_string(n));
            point(378, moneyText(amount, 4));
            point(513, moneyText(amount, 4));
        } else {
            // By piece and pound without an imprint, the price prints with the fixed decimals
            // fixedText gives it; otherwise it prints as the table holds it.
            text(226, pp ? fixedText(price, 5, 3) : priceText(b, row, 1));
            right(305, std::to_string(n));
            point(360, moneyText(amount, d_));
            point(513, moneyText(amount, d_));
        }
        linesTotal_ += amount;
        down(16);
    }

    // A bold 19-point letter at 36 points. The font then drops to 13 for the part's lines.
    void partLetter(const char* letter) {
        font(19, true);
        if (draw()) common::textOut(c_, u_.dotsX(36), r_.penY, letter);
        font(13);
    }

    // Part D's total is the running linesTotal_ just after its lines. Part E's lines keep adding
    // to the same sum, so linesTotal_ ends as D plus E, and frontPageTotals later subtracts
    // coSackedPartDPostage to get Part E alone.
    void coSacked() {
        const bool pp = piecePoundComputation(s_);
        partLetter("D");
        lines('D');
        down(2);
        rule();
        down(2);
        text(72, "Part D Total");
        point(kAmountX, moneyText(linesTotal_, d_));
        const auto& mt = s_.settings.MailTypeSettings;
        const bool display = mt.fullService() && !mt.notBarcoded();
        if (display) {
            int64_t c = 0;
            // Packages are counted from 1 up to nextPackage, not including it. A package counts
            // when the second character of its rate level is 'B'.
            for (int32_t p = 1; p < s_.presort.nextPackage; ++p) {
                const std::string& level = s_.sort.packageRateLevel[static_cast<std::size_t>(p)];
                if (level.size() >= 2 && level[1] == 'B') c += s_.sort.packagePieces[static_cast<std::size_t>(p)];
            }
            const PriceBlock& b = s_.priceTables.StandardLetterPrices.automation;
            const int row = standardRowOffset(s_) + 4;
            down(14);
            text(90, "Display Only - Number of Pieces that Comply  " + std::to_string(c) + " x" + priceText(b, row, 1));
            point(513, moneyText(priceMoney(b, row, 1).times(c), d_));
            down(14);
            rule();
            down(2);
        }
        t_.coSackedPartDPostage = linesTotal_;
        // The gap before Part E depends on the computation and on whether a display line was
        // drawn, since that line ends in its own rule and spacing.
        if (pp)
            down(3);
        else if (!display)
            down(14);
        partLetter("E");
        lines('E');
        r_.statementPart = "E";
        if (!pp) font(16);
    }

    void closingRule() {
        down(2);
        rule();
        // Co-sacked parts sit closer under the rule (2 dots) than the single list of lines (6
        // dots).
        down(partsByBarcoding() ? 2 : 6);
    }

    // The note that sends Bound Printed Matter to the statement, or the totals worked
    // out apart and drawn below the closing rule.
    void totals() {
        if (r_.statementPart == "OFF") {
            text(kTotalLabelX, "For postage computation, please print the postage statement.");
            // Bound Printed Matter is priced by zone: destinations without one are named here.
            if (cls_ == MailClass::BoundPrintedMatter) zonelessNotice(s_);
            return;
        }
        // A parcel's extra services are worked out before the amounts, because the totals include
        // them. The rows are kept to be drawn after the part total line.
        const bool parcel = shape() == MailShape::Parcels;
        ExtrasRows rows;
        const Money extras = parcel ? frontPageExtrascalc(s_, false, rows) : Money();
        const FrontPageAmounts a = amounts(parcel, extras);
        const FrontPageTotalLines t = frontPageTotals(a);
        partTotalLine(t, a);
        if (parcel) {
            common::PrintUnit unit = u_;
            // On a page outside the range the extras are not drawn, but penY still moves past
            // them.
            unit.printThisPage = draw();
            r_.penY = tallymark::extraslines(c_, unit, rows, r_.penY, extras, d_);
        }
        displayOnlyLine();
        // Co-sacked Part E gets only the subtotal of Parts D and E. It has no incentives, fees or
        // savings lines.
        if (a.coSackedPartE) {
            font(16);
            down(14);
            text(kSubtotalLabelX, "Subtotal Postage - Enter on front of form.");
            point(kAmountX, moneyText(*t.subtotal, 2) + "**");
        } else {
            subtotalLines(t, a);
            savingsLine(t);
        }
        t_.extrasTotal = a.extras;
        t_.postageTotal = t.postage;
        t_.savings = t.savings.value_or(Money());
    }

    FrontPageAmounts amounts(bool parcel, Money extras) const {
        FrontPageAmounts a;
        a.lines = linesTotal_;
        a.coSackedPartD = t_.coSackedPartDPostage;
        // Co-sacked only when parts go by barcoding and coSacked reached Part E; "OFF" or an
        // earlier exit leaves this false.
        a.coSackedPartE = partsByBarcoding() && r_.statementPart == "E";
        a.decimals = d_;
        a.extras = extras;
        // Read by the same rule as the statement: none when empty, zero or negative.
        a.incentive = Money::exact(incentive_);
        a.fee = Money::exact(fee_);
        // The savings count pieces less rejects, the same count displayOnlyLine uses.
        a.pieces = static_cast<int64_t>(s_.counters.pieceCount) - s_.counters.rejectCount;
        a.retailPerPiece = Money::exact(retailprice(s_));
        // Retail extras are worked out only where a savings line can follow: parcels with a retail
        // price that are not co-sacked.
        if (parcel && a.retailPerPiece != Money() && !a.coSackedPartE) {
            ExtrasRows retailRows;
            a.retailExtras = frontPageExtrascalc(s_, true, retailRows);
        }
        return a;
    }

    void partTotalLine(const FrontPageTotalLines& t, const FrontPageAmounts& a) {
        const std::string X = r_.statementPart.substr(0, 1);
        if (a.coSackedPartE)
            text(kTotalLabelX, "Part E Total");
        else if (a.extras > Money())
            text(kTotalLabelX, "Part " + X + " Total");
        else
            text(kTotalLabelX, "Part " + X + " Total - (Carry to front on Subtotal Postage line. Round to whole \u00a2.)");
        point(kAmountX, moneyText(t.partTotal, d_));
    }

    // The full-service discount, for information: the price lines took it off already.
    void displayOnlyLine() {
        const auto& mt = s_.settings.MailTypeSettings;
        const SizeCategory size = mt.sizeCategory();
        if (!mt.fullService() || mt.notBarcoded() || partsByBarcoding() || size == SizeCategory::MarketingParcels ||
            size == SizeCategory::OtherParcels ||
            (cls_ != MailClass::FirstClass && cls_ != MailClass::Standard))
            return;
        down(18);
        const int64_t n = static_cast<int64_t>(s_.counters.pieceCount) - s_.counters.rejectCount;
        const PriceBlock& b = cls_ == MailClass::FirstClass ? s_.priceTables.FirstClassPrices.lettersAutomation
                                                            : s_.priceTables.StandardLetterPrices.automation;
        const int row = cls_ == MailClass::FirstClass ? 6 : mt.commercialPrices() ? 4 : 14;
        text(kDetailLabelX, "Display Only - Number of Pieces that Comply  " + std::to_string(n) + " x" + priceText(b, row, 1));
        point(kAmountX, moneyText(priceMoney(b, row, 1).times(n), d_));
        down(14);
        rule();
        down(8);
    }

    void subtotalLines(const FrontPageTotalLines& t, const FrontPageAmounts& a) {
        // subtotal is set only when there are extras; otherwise the part total line already tells
        // the mailer to carry it.
        if (t.subtotal) {
            down(8);
            text(kSubtotalLabelX, "Subtotal Postage - Enter on front of form.");
            point(kAmountX, moneyText(*t.subtotal, 2) + "**");
        }
        if (a.incentive > Money()) {
            down(14);
            text(kDetailLabelX, "Less: Incentives");
            point(kAmountX, moneyText(a.incentive, 2));
        }
        if (a.fee > Money()) {
            down(14);
            text(kDetailLabelX, "Plus: Fees");
            point(kAmountX, moneyText(a.fee, 2));
        }
        // The total after incentives and fees is drawn only when one of them applies; otherwise it
        // would repeat the subtotal or part total.
        if (a.incentive > Money() || a.fee > Money()) {
            down(14);
            rule();
            down(8);
            text(kTotalLabelX, "Total Postage After Special Incentives and Fees:");
            point(kAmountX, moneyText(t.postage, 2));
        }
    }

    void savingsLine(const FrontPageTotalLines& t) {
        if (!t.savings) return;
        down(20);
        // The label and amount are drawn bold at the current size, and the size stays the same
        // afterwards.
        font(fontSize(), true);
        text(kSavingsLabelX, !s_.settings.MailTypeSettings.minimumWeight()
                                 ? "Your savings, compared to First Class retail metered postage:"
                                 : "Your savings, compared to First Class retail postage, at least:");
        point(kAmountX, moneyText(*t.savings, 2));
        font(fontSize(), false);
    }

    // Empty before a mailing type is chosen. cls_ and shape() are then empty too, and compare
    // unequal to every class and shape.
    const std::optional<MailType> type_;
    const std::optional<MailClass> cls_;
    const bool imprint_;
    const int d_;
    // Filled by perPiece or piecePound; lines() walks it once for each part.
    std::vector<FrontPageLine> priceLines_;
    // The running postage of the lines drawn so far. heads() zeroes it; rateLines and surcharge
    // add to it.
    Money linesTotal_;
    // Read first in run(), so a damaged statement amount stops the page before anything of it is
    // drawn.
    double incentive_ = 0, fee_ = 0;
    FrontPageTotals t_;
};

}  // namespace

FrontPageTotals frontPagePostage(ReportsLayer& s) {
    // Periodicals, or no type at all, give empty totals and draw nothing here.
    if (!s.presort.mailType || classOf(*s.presort.mailType) == MailClass::Periodicals) return {};
    // The permit imprint is recorded before the printer runs, and it stays recorded even when the
    // page is refused.
    s.prices.permitImprint = permitImprint(s);
    try {
        return FrontPagePrinter(s).run();
    } catch (const common::platform::UserError& e) {
        // A damaged setting or price table; the page is refused with its message.
        common::platform::showError(s.ui(), e.what());
        // The caller learns of the refusal from this flag; the returned totals are all zero.
        s.reports.reportRefused = true;
        return {};
    }
}

}  // namespace tallymark
