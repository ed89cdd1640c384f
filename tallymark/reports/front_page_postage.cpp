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
#include "tallymark/reports/print_frame.h"
#include "tallymark/reports/zoneless_notice.h"

namespace tallymark {


namespace {

const char* const kPlusPounds = "  plus pounds";

// The weight of one piece, which the pound lines need; the message quotes the line.
double pieceOunces(const MailTypeFile& mt) {
    if (!common::trim(mt.pieceWeightText()).empty()) {
        try {
            return static_cast<double>(mt.pieceMicroOunces()) / kMillion;
        } catch (const common::SettingsDamaged&) {
        }
    }
    throw NotANumber("The piece weight \"" + mt.pieceWeightText() +
                     "\" is not a number. The postage on the first page of the instructions is not computed.");
}

using T = MailType;

class FrontPagePrinter : FrontPagePen {
public:
    explicit FrontPagePrinter(ReportsLayer& s)
        : FrontPagePen(s),
          type_(s.presort.mailType),
          cls_(type_ ? std::optional(classOf(*type_)) : std::nullopt),
          imprint_(permitImprint(s)),
          d_(imprint_ ? 4 : 3) {}

    FrontPageTotals run() {
        // A damaged amount is reported before anything of the computation is drawn.
        incentive_ = statementIncentive(s_.settings.StatementInfo);
        fee_ = statementFee(s_.settings.StatementInfo);
        heads();
        if (piecePoundComputation(s_))
            piecePound();
        else
            perPiece();
        t_.linesTotal = total_;
        closingRule();
        totals();
        t_.postageTotal = total_;
        return t_;
    }

private:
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
        total_ = 0;
    }

    // Counts, prices and prints one line; returns its postage.
    double rateLines(const std::string& levelText, const std::string& priceCode, const std::string& entryCode,
                     const std::string& priceText, bool continued, double pieceAmount) {
        const bool fullService = fullServiceLine(s_, priceCode);
        const int32_t count = countPieces(s_, priceCode, entryCode);
        const bool plusPounds = levelText == kPlusPounds;
        double pounds = 0;
        if (plusPounds) pounds = roundedAmount(pieceOunces(s_.settings.MailTypeSettings) / 16, 4) * count;
        if (!continued) down(8);
        const auto price = common::parseDecimal(priceText);
        if (!price) throw NoPrice("The price \"" + priceText + "\" of the price category " + priceCode + " is not a number.");
        const double amount = plusPounds ? *price * pounds : count * *price;
        const std::string countText = plusPounds ? numberText(pounds, 9, 4) : std::to_string(count);
        const std::string amountText = moneyText(amount + 0.000001, d_);
        std::string discountText = discount(s_, count, fullService, imprint_);
        // The discount comes off as its text shows it.
        const double discountValue = discountText.empty() ? 0 : roundedAmount(count * discountPerPiece(s_), d_);
        double result = amount - discountValue;
        const bool poundLayout = weightEntered(s_) && pieceWeight(s_) > 3.3 && imprint_ && cls_ == MailClass::Standard;
        if (poundLayout)
            result = amount;
        else if (!discountText.empty())
            discountText = "$" + discountText;
        const std::string postageText = moneyText(result + 0.000001, d_);

        if (!continued) text(54, entryCode);
        text(108, levelText);
        if (poundLayout) {
            if (draw()) {
                const int left = priceText.empty() || priceText[0] == '.'
                                     ? u_.dotsX(188)
                                     : u_.dotsX(188) - common::RndTextWidth(c_, priceText.substr(0, 1));
                common::textOut(c_, left, r_.penY, priceText);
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
            const double combined = amount + pieceAmount + 0.000001;
            point(378, moneyText(combined, 4));
            const double net = discountText.empty() ? combined : combined - discountValue;
            if (!discountText.empty()) point(437, "$" + discountText);
            point(513, moneyText(net, 4));
            result = roundedAmount(net - pieceAmount, 4);
        }
        down(fontSize() == 13 ? 11 : 14);
        return result;
    }

    void lines(char part) {
        for (const FrontPageLine& l : lines_) {
            if (l.part != part) continue;
            down(l.stepBefore);
            if (l.poundPrice.empty()) {
                total_ += rateLines(l.levelText, l.priceCode, l.entryCode, l.piecePrice, l.continued, 0);
            } else if (!imprint_) {
                total_ += rateLines(l.levelText, l.priceCode, l.entryCode, pcrate(s_, l.piecePrice, l.poundPrice, true),
                                    l.continued, 0);
            } else {
                const double piece = rateLines(l.levelText, l.priceCode, l.entryCode, l.piecePrice, l.continued, 0);
                total_ += piece;
                total_ += rateLines(kPlusPounds, l.priceCode, l.entryCode, l.poundPrice, true, piece);
            }
        }
    }

    bool standardParcels() const { return cls_ == MailClass::Standard && shape() == MailShape::Parcels; }
    std::optional<MailShape> shape() const { return type_ ? std::optional(shapeOf(*type_)) : std::nullopt; }

    void perPiece() {
        lines_ = frontPageLines(s_);
        if (type_ == T::SCOF) return coSacked();
        lines(0);
        if (type_ == T::SMKP || type_ == T::SIP) surcharge();
    }

    void piecePound() {
        if (cls_ == MailClass::BoundPrintedMatter || (type_ == T::SCOF && imprint_)) {
            r_.statementPart = "OFF";
            return;
        }
        lines_ = frontPageLines(s_);
        if (imprint_) font(13);
        if (type_ == T::SCOF) return coSacked();
        lines(0);
        if (standardParcels()) {
            surcharge();
        } else if (imprint_) {
            font(16);
        }
    }

    void surcharge() {
        down(11);
        text(54, "Nonbarcoded Surcharge");
        const PriceBlock& b = s_.priceTables.StandardPiecePoundPrices;
        const int row = standardRowOffset(s_) + 8;
        const double price = priceValue(b, row, 1);
        const int32_t n = surchargepc(s_);
        const double amount = n * price;
        const bool pp = piecePoundComputation(s_);
        if (pp && imprint_) {
            text(188, priceText(b, row, 1));
            right(270, std::to_string(n));
            point(378, moneyText(amount, 4));
            point(513, moneyText(amount, 4));
        } else {
            text(226, pp ? fixedText(price, 5, 3) : priceText(b, row, 1));
            right(305, std::to_string(n));
            point(360, moneyText(amount, d_));
            point(513, moneyText(amount, d_));
        }
        total_ += amount;
        down(16);
    }

    void partLetter(const char* letter) {
        font(19, true);
        if (draw()) common::textOut(c_, u_.dotsX(36), r_.penY, letter);
        font(13);
    }

    void coSacked() {
        const bool pp = piecePoundComputation(s_);
        partLetter("D");
        lines('D');
        down(2);
        rule();
        down(2);
        text(72, "Part D Total");
        point(513, moneyText(total_, d_));
        const auto& mt = s_.settings.MailTypeSettings;
        const bool display = mt.fullService() && !mt.notBarcoded();
        if (display) {
            int64_t c = 0;
            for (int32_t p = 1; p < s_.presort.nextPackage; ++p) {
                const std::string& level = s_.sort.packageRateLevel[static_cast<std::size_t>(p)];
                if (level.size() >= 2 && level[1] == 'B') c += s_.sort.packagePieces[static_cast<std::size_t>(p)];
            }
            const PriceBlock& b = s_.priceTables.StandardLetterPrices.automation;
            const int row = standardRowOffset(s_) + 4;
            down(14);
            text(90, "Display Only - Number of Pieces that Comply  " + std::to_string(c) + " x" + priceText(b, row, 1));
            point(513, moneyText(static_cast<double>(c) * priceValue(b, row, 1), d_));
            down(14);
            rule();
            down(2);
        }
        t_.coSackedPartDPostage = total_;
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
        down(type_ == T::SCOF ? 2 : 6);
    }

    void totals() {
        if (r_.statementPart == "OFF") {
            text(72, "For postage computation, please print the postage statement.");
            // Bound Printed Matter is priced by zone: destinations without one are named here.
            if (cls_ == MailClass::BoundPrintedMatter) zonelessNotice(s_);
            return;
        }
        const auto& mt = s_.settings.MailTypeSettings;
        const bool parcel = shape() == MailShape::Parcels && type_ != T::PIP;
        const bool partE = type_ == T::SCOF && r_.statementPart == "E";
        ExtrasRows rows;
        t_.extrasTotal = parcel ? frontPageExtrascalc(s_, false, rows) : 0;
        const std::string X = r_.statementPart.substr(0, 1);
        if (partE)
            text(72, "Part E Total");
        else if (t_.extrasTotal > 0)
            text(72, "Part " + X + " Total");
        else
            text(72, "Part " + X + " Total - (Carry to front on Subtotal Postage line. Round to whole \u00a2.)");
        point(513, moneyText(partE ? total_ - t_.coSackedPartDPostage : total_, d_));
        if (parcel) {
            const bool drawn = draw();
            common::PrintUnit unit = u_;
            unit.printThisPage = drawn;
            r_.penY = tallymark::extraslines(c_, unit, rows, r_.penY, t_.extrasTotal, d_);
        }

        const SizeCategory size = mt.sizeCategory();
        if (mt.fullService() && !mt.notBarcoded() && type_ != T::SCOF && size != SizeCategory::MarketingParcels &&
            size != SizeCategory::OtherParcels &&
            (cls_ == MailClass::FirstClass || cls_ == MailClass::Standard)) {
            down(18);
            const int64_t n = static_cast<int64_t>(s_.counters.pieceCount) - s_.counters.rejectCount;
            const PriceBlock& b = cls_ == MailClass::FirstClass ? s_.priceTables.FirstClassPrices.lettersAutomation
                                              : s_.priceTables.StandardLetterPrices.automation;
            const int row = cls_ == MailClass::FirstClass ? 6 : mt.commercialPrices() ? 4 : 14;
            text(90, "Display Only - Number of Pieces that Comply  " + std::to_string(n) + " x" + priceText(b, row, 1));
            point(513, moneyText(static_cast<double>(n) * priceValue(b, row, 1), d_));
            down(14);
            rule();
            down(8);
        }

        if (partE) {
            font(16);
            down(14);
            text(54, "Subtotal Postage - Enter on front of form.");
            point(513, moneyText(total_ + 0.000001, 2) + "**");
            return;
        }
        if (t_.extrasTotal > 0) {
            down(8);
            text(54, "Subtotal Postage - Enter on front of form.");
            total_ += t_.extrasTotal;
            point(513, moneyText(total_, 2) + "**");
        }
        total_ = roundedAmount(roundedAmount(total_, d_), 2);
        // Read by the same rule as the statement: none when empty, zero or negative.
        const double incentive = incentive_, fee = fee_;
        if (incentive > 0) {
            down(14);
            text(90, "Less: Incentives");
            point(513, moneyText(incentive, 2));
            total_ -= incentive;
        }
        if (fee > 0) {
            down(14);
            text(90, "Plus: Fees");
            point(513, moneyText(fee, 2));
            total_ += fee;
        }
        if (incentive > 0 || fee > 0) {
            down(14);
            rule();
            down(8);
            text(72, "Total Postage After Special Incentives and Fees:");
            point(513, moneyText(total_, 2));
        }
        const double retail = retailprice(s_);
        if (retail != 0) {
            const int64_t n = static_cast<int64_t>(s_.counters.pieceCount) - s_.counters.rejectCount;
            double savings = retail * static_cast<double>(n) - total_;
            if (parcel) {
                ExtrasRows retailRows;
                savings += frontPageExtrascalc(s_, true, retailRows);
            }
            down(20);
            font(fontSize(), true);
            text(36, !mt.minimumWeight() ? "Your savings, compared to First Class retail metered postage:"
                                      : "Your savings, compared to First Class retail postage, at least:");
            point(513, moneyText(savings, 2));
            font(fontSize(), false);
            t_.savings = savings;
        }
    }

    const std::optional<MailType> type_;
    const std::optional<MailClass> cls_;
    const bool imprint_;
    const int d_;
    std::vector<FrontPageLine> lines_;
    double total_ = 0;
    double incentive_ = 0, fee_ = 0;
    FrontPageTotals t_;
};

}  // namespace

FrontPageTotals frontPagePostage(ReportsLayer& s) {
    if (!s.presort.mailType || classOf(*s.presort.mailType) == MailClass::Periodicals) return {};
    s.prices.permitImprint = permitImprint(s);
    try {
        return FrontPagePrinter(s).run();
    } catch (const common::platform::UserError& e) {
        // A damaged setting or price table; the page is refused with its message.
        common::platform::showError(s.ui(), e.what());
        s.reports.reportRefused = true;
        return {};
    }
}

}  // namespace tallymark
