// Counts the pieces of a price category, prices them and appends the statement row.
#include "tallymark/prices/price_lines.h"

#include "common/text.h"
#include "tallymark/prices/number_text.h"
#include "tallymark/presort/presort_common.h"
#include "tallymark/prices/periodical_categories.h"
#include "tallymark/prices/price_cells.h"
#include "tallymark/prices/prices_layer.h"
#include "tallymark/tables/price_rules.h"

namespace tallymark {
namespace {

// Turns a cell's text into a number; text that parseDecimal rejects raises NoPrice naming
// priceCode, so a missing price never counts as 0.
double priceOf(const std::string& text, const std::string& priceCode) {
    const auto v = common::parseDecimal(text);
    if (!v)
        throw NoPrice("This mailing needs a price for the price category " + priceCode +
                      " that is not in Tallymark's price tables. The postage cannot be computed.");
    return *v;
}

}  // namespace

int32_t countPieces(PricesLayer& s, const std::string& priceCode, const std::string& entryCode) {
    const auto& t = s.sort;
    const bool periodical = classIs(s.presort.mailType, MailClass::Periodicals);
    const bool inCounty = periodical && s.settings.PeriodicalSettings.inCountyPrices();
    int32_t n = 0;
    // Package numbers run from 1 to nextPackage-1; index 0 of the sort vectors is never read here.
    for (int32_t p = 1; p < s.presort.nextPackage; ++p) {
        const auto pi = static_cast<size_t>(p);
        if (t.packageRateLevel[pi] != priceCode) continue;
        if (!periodical) {
            // Outside Periodicals, a package counts only if its container number is a valid index
            // above 0 and that container's entry level equals entryCode. Packages without such a
            // container are skipped.
            const int32_t c = t.packageContainer[pi];
            if (c < 1 || c >= static_cast<int32_t>(t.containerEntryLevel.size()) ||
                t.containerEntryLevel[static_cast<size_t>(c)] != entryCode)
                continue;
        }
        n += t.packagePieces[pi];
        // incountyPackage receives the running total, including this package, and returns the
        // total to carry on with.
        if (inCounty) n = incountyPackage(s, p, n, priceCode);
    }
    return n;
}

bool fullServiceLine(const PricesLayer& s, const std::string& priceCode) {
    const std::optional<MailType> code = s.presort.mailType;
    // Three things must all hold: the mail type's row allows the discount, the settings claim full
    // service, and the second character of the price code is 'B'. For example, "5B" qualifies and
    // "5D" does not.
    return code && mailTypeRow(*code).fullServiceDiscount &&
           s.settings.MailTypeSettings.fullService() && priceCode.size() >= 2 && priceCode[1] == 'B';
}

Money ratecalc(PricesLayer& s, uint8_t poundFlag, const std::string& priceCode, const std::string& entryCode,
               const std::string& priceText) {
    auto& L = s.prices.statementLines;
    const std::optional<MailType> type = s.presort.mailType;
    const bool periodical = classIs(type, MailClass::Periodicals);
    // Permit-imprint statements carry 4 decimals; other statements carry 3.
    const int decimals = s.prices.permitImprint ? 4 : 3;
    const double price = priceOf(priceText, priceCode);
    const int32_t n = countPieces(s, priceCode, entryCode);

    Money amount;
    std::string countText, amountText, discountText, postageText;
    if (poundFlag == 0) {
        countText = std::to_string(n);
        // The amount stays exact: a price of 0.234 for 1000 pieces gives 234, and rounding is
        // applied only to the texts.
        amount = Money::exact(price).times(n);
        if (!periodical) {
            amountText = fixedText(amount.rounded(decimals), decimals);
            discountText = discount(s, n, fullServiceLine(s, priceCode), s.prices.permitImprint);
            // The discount comes off as its text shows it, without reading the text back.
            if (!discountText.empty()) amount -= Money::exact(discountPerPiece(s)).times(n).rounded(decimals);
        }
        // lowestPrice is lowered only by lines that actually have pieces, so an empty category's
        // price is ignored.
        if (n != 0 && price < s.prices.lowestPrice) s.prices.lowestPrice = price;
        // For First-Class and Lightweight, the price text is also kept per line, in step with the
        // line's other columns.
        if (classIs(type, MailClass::FirstClass) || classIs(type, MailClass::Lightweight)) L.linePrice.push_back(priceText);
    } else {
        // A pound line counts weight, not pieces: the pounds per piece (in millionths) times the
        // pieces, shown with 4 decimals. The price is applied to that weight at 4 decimals.
        const int64_t pounds = poundsPerPieceMicros(pieceMicroWeight(s)) * n;
        amount = Money::exact(price).timesMicros(pounds, 4);
        countText = fixedText(Money::fromMicros(pounds).rounded(4, 8), 4);
    }
    postageText = periodical ? currencyText(amount.rounded(4), 4)
                             : fixedText(amount.rounded(poundFlag ? 4 : decimals), poundFlag ? 4 : decimals);
    // Count and postage are appended for every line, while amount and discount are appended only
    // outside Periodicals. Because of this, the Periodicals vectors stay shorter and must not be
    // indexed alongside the others.
    L.lineCount.push_back(countText);
    if (!periodical) {
        L.lineAmount.push_back(amountText);
        L.lineDiscount.push_back(discountText);
    }
    L.linePostage.push_back(postageText);
    return amount;
}

std::string pcrate(const PricesLayer& s, const std::string& piecePrice, const std::string& poundPrice, bool instructions) {
    // In trillionths of a dollar the combined price is exact; it goes up to the next tenth
    // of a cent unless it is one already.
    constexpr int64_t kTrillionthsPerTenthCent = 1'000'000'000;
    // Pounds per piece in millionths times the pound price in millionths of a dollar gives
    // trillionths; the piece price is then added in trillionths too.
    const Money::Trillionths g = static_cast<Money::Trillionths>(poundsPerPieceMicros(pieceMicroWeight(s))) *
                                     Money::exact(priceOf(poundPrice, "pound")).micros() +
                                 Money::exact(priceOf(piecePrice, "piece")).trillionths();
    Money::Trillionths tenths = g / kTrillionthsPerTenthCent;
    // For example, 0.3224 dollars is 322,400,000,000 trillionths. That is 322 tenths of a cent
    // with a remainder, so tenths becomes 323 and the price is 0.323.
    if (g % kTrillionthsPerTenthCent > 0) ++tenths;
    const double price = static_cast<double>(static_cast<int64_t>(tenths)) / 1000.0;
    // The instructions use fixed text 9 wide with 3 decimals; other callers use the shorter
    // general form.
    return instructions ? fixedText(price, 9, 3) : generalText(price);
}

double discountPerPiece(const PricesLayer& s) {
    const std::optional<MailType> code = s.presort.mailType;
    // The discount is 0 without a mail type or when the class's rules name no discount cell.
    // Otherwise it is read from column 1 of the mailing's category row, and priceValue raises
    // NoPrice if that cell holds no price.
    if (!code) return 0;
    const PriceCell& cell = priceRules(*code).fullServiceDiscount;
    if (cell.block == PriceBlockId::None) return 0;
    return priceValue(priceBlock(s.priceTables, cell.block), categoryRow(s, cell.row), 1);
}

std::string discount(const PricesLayer& s, int32_t pieces, bool fullService, bool fourDecimals) {
    if (!fullService) return {};
    // This text is computed in double. ratecalc takes its amount from Money separately, so the
    // text and the amount are rounded each on its own.
    return fixedText(pieces * discountPerPiece(s), 9, fourDecimals ? 4 : 3);
}

}  // namespace tallymark
