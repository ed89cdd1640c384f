// Draws a Periodicals mailing's postage computation over the instructions' first pages, with totals.
#include "tallymark/reports/front_page_periodicals.h"

#include <iterator>
#include <optional>

#include "common/platform/ui.h"
#include "common/text.h"
#include "tallymark/prices/number_text.h"
#include "tallymark/prices/periodical_categories.h"
#include "tallymark/prices/periodical_charges.h"
#include "tallymark/prices/periodical_pounds.h"
#include "tallymark/prices/periodical_statement.h"
#include "tallymark/prices/price_cells.h"
#include "tallymark/prices/price_lines.h"
#include "tallymark/reports/front_page_lines.h"
#include "tallymark/reports/front_page_pen.h"
#include "tallymark/reports/zone_rates_table.h"
#include "tallymark/tables/front_page_rules.h"
#include "tallymark/tables/price_rules.h"

namespace tallymark {

namespace {


// Parses a price or setting cell through frontPageNumber with "pages", so a cell that is not a
// number throws NotANumber; frontPagePeriodicals catches it as a UserError.
double number(const std::string& text, const std::string& what) { return frontPageNumber(text, what, "pages"); }

// A column heading that heads() draws: its text starts at x points on the current line.
struct Heading {
    double x;
    const char* text;
};

// Container and bundle levels of the bundle rows, in kPeriodicalBundleRows' order.
const std::pair<const char*, const char*> kBundleLevels[] = {
    {"Mixed ADC", "Mixed ADC"},   {"Mixed ADC", "ADC"},         {"Mixed ADC", "3-Digit/SCF"},
    {"Mixed ADC", "FSS Scheme"},  {"Mixed ADC", "5-Digit"},     {"ADC", "ADC"},
    {"ADC", "3-Digit/SCF"},       {"ADC", "FSS Scheme"},        {"ADC", "5-Digit"},
    {"SCF/3-Digit", "3-Digit/SCF"}, {"SCF/3-Digit", "FSS Scheme"}, {"SCF/3-Digit", "5-Digit"},
    {"FSS Facility", "FSS Scheme"}, {"FSS Scheme", "FSS Scheme"}, {"5-Digit", "5-Digit"},
};
// Keeps both tables the same length, so the index k that picks a bundle row in chargeLines also
// picks its container and bundle levels here.
static_assert(std::size(kBundleLevels) == kPeriodicalBundleRows.size());

// The container level of container row k (1 to 41).
const char* containerLevelOfRow(int k) {
    // Rows fall into fixed ranges: 1–4, 5–10, 11–17, 18–25, 26–33, and 34 and above. For example,
    // row 12 gives "3-Digit/SCF" and row 34 gives "5-Digit"; a row below 1 gives "Mixed ADC".
    if (k <= 4) return "Mixed ADC";
    if (k <= 10) return "ADC";
    if (k <= 17) return "3-Digit/SCF";
    if (k <= 25) return "FSS Facility";
    if (k <= 33) return "FSS Scheme";
    return "5-Digit";
}

// A priced line of Part C, A, D or E as the page shows it.
struct PricedLine {
    // Parts C and A fill the first two columns and leave third empty. Parts D and E put the line
    // label in first, the container level in second, and the bundle level or entry in third.
    std::string first, second, third;  // the text columns
    int32_t count = 0;
    std::string price;  // the cell as stored
    // The price times count. It is exact in Parts C, D and E, and rounded to four decimals in Part
    // A.
    Money amount;
};

// Everything pages 2 and 3 show, worked out in Money before any of it is drawn.
struct PeriodicalFrontAmounts {
    std::vector<PricedLine> pieceLines;  // Part C: level, price level
    Money pieceTotal;                    // line C35
    // Pieces less rejects less in-county copies.
    int64_t outside = 0;                 // outside-county copies
    // Scaled by kMillion. The page prints it divided by kMillion, and line C36 multiplies its
    // price cell by it times the outside copies.
    int64_t percentMicros = 0;           // line C36's percentage
    Money adjustment;                    // line C36
    Money lessAdjustment;                // line C37
    std::optional<Money> fullService;    // line C38
    int32_t inCountyCopies = 0, wholePounds = 0;
    std::string poundPrice;
    Money poundAmount;                   // line A3
    std::vector<PricedLine> inCountyLines;
    Money presort;                       // line A16
    int32_t ddu = 0;
    Money dduDiscount;                   // line A17
    Money lessDdu;                       // line A18
    std::optional<Money> inCountyFullService;  // line A19
    Money inCountyPieces;                // line A20
    Money partA;                         // "Part A Total", before it is rounded to cents
    std::vector<PricedLine> bundles, containers;  // Parts D and E: line, level, bundle level or entry
    int64_t bundleCount = 0, containerCount = 0;
    // The totals that run() returns and frontPagePeriodicals passes on.
    PeriodicalFrontTotals t;
};

// Works out every amount first, then draws page 2 (Parts C and A) and page 3 (Parts D and E and
// the totals). It draws through FrontPagePen's pen and down(), which breaks pages as they fill.
class PeriodicalFrontPage : FrontPagePen {
public:
    // The mail type may be absent. Then partsByBarcoding() is false, the in-county price level is
    // empty, and Part C's shape label falls back to flats.
    explicit PeriodicalFrontPage(ReportsLayer& s) : FrontPagePen(s), type_(s.presort.mailType) {}

    PeriodicalFrontTotals run() {
        // Part B's pounds come before any page break, so the early return below can still report
        // them.
        const PeriodicalPounds pounds = zoneRates(s_);
        // Pages 2 and 3 start whole; each ends the computation when the range has ended.
        u_.printThisPage = false;
        // stopPrinting is cleared before each pageBreak, so its value afterwards tells whether
        // that page lies outside the range being printed.
        r_.stopPrinting = false;
        pageBreak(s_, "sort");
        if (r_.stopPrinting) {
            // Only the nonadvertising pounds and Part B come back here; Parts A, C, D and E keep
            // their defaults.
            PeriodicalFrontTotals t;
            t.nonadPounds = pounds.nonadTotal;
            t.partB = pounds.total();
            return t;
        }
        // Everything is computed before drawing, so the pages and the returned totals come from
        // the same amounts.
        const PeriodicalFrontAmounts a = amounts(pounds);
        partC(a);
        partCSubtotals(a);
        inCountyPounds(a);
        inCountyPieces(a);
        inCountySubtotals(a);
        r_.stopPrinting = false;
        pageBreak(s_, "sort");
        // Page 3 is out of range. The full totals still return, but complete is never set.
        if (r_.stopPrinting) return a.t;
        charges(a.bundles, a.bundleCount, a.t.partD, false);
        // Leaves room between Part D's total and Part E's heading.
        down(30);
        charges(a.containers, a.containerCount, a.t.partE, true);
        totals(a);
        PeriodicalFrontTotals t = a.t;
        // Set only when printing was not stopped while page 3 was drawn.
        t.complete = !r_.stopPrinting;
        return t;
    }

private:
    bool partsByBarcoding() const { return type_ && frontPageRules(*type_).partsByBarcoding; }
    const PriceBlock& pieces() const { return s_.priceTables.PeriodicalPiecePrices; }
    const PriceBlock& pounds() const { return s_.priceTables.PeriodicalPoundPrices; }
    // True only when the settings choose full service and the mail is not marked nonbarcoded. It
    // decides whether lines C38 and A19 exist.
    bool fullService() const {
        const auto& mt = s_.settings.MailTypeSettings;
        return mt.fullService() && !mt.notBarcoded();
    }
    static std::string money4(Money v) { return moneyText(v, 4); }
    void heads(std::initializer_list<Heading> h) {
        for (const Heading& x : h) text(x.x, x.text);
    }
    // Lines of Parts C and A: two texts, copies, the price as stored and the postage.
    void pricedLines(const std::vector<PricedLine>& lines, double secondX, double step) {
        for (const PricedLine& l : lines) {
            text(72, l.first);
            text(secondX, l.second);
            right(360, std::to_string(l.count));
            text(405, l.price);
            point(513, money4(l.amount));
            down(step);
        }
    }
    // A label at 72 and an amount on its point at 513.
    void amountLine(const char* label, Money amount) {
        text(72, label);
        point(513, money4(amount));
    }

    // The computation, in the order the pages show it: Part C's lines count the in-county
    // copies that Part A prices.
    PeriodicalFrontAmounts amounts(const PeriodicalPounds& pounds) {
        PeriodicalFrontAmounts a;
        a.t.nonadPounds = pounds.nonadTotal;
        a.t.partB = pounds.total();
        outsidePieces(a);
        inCounty(a);
        chargeLines(a);
        const Money outside = a.t.partB + a.t.partC + a.t.partD + a.t.partE;
        a.t.partA = a.partA.rounded(2);
        a.t.preferredDiscount = preferredPriceDiscount(s_.settings.MailTypeSettings.priceCategory(), a.t.partA, a.outside,
                                                       a.t.nonadPounds + a.t.partC + a.t.partD + a.t.partE);
        a.t.outside = outside;
        a.t.outsideCents = (outside - a.t.preferredDiscount).rounded(2);
        a.t.total = a.t.outsideCents + a.t.partA;
        return a;
    }

    void outsidePieces(PeriodicalFrontAmounts& a) {
        for (const PeriodicalPieceRow& row : periodicalPieceRows(s_)) {
            // priceText returns the cell as stored; number() throws NotANumber naming "price of"
            // and the row's code.
            const std::string& cell = priceText(pieces(), row.row, row.col);
            // Counts less the in-county copies when those prices are claimed.
            const int32_t count = countPieces(s_, row.priceCode, "");
            // The exact price times the count, left unrounded.
            const Money amount = Money::exact(number(cell, "price of " + row.priceCode)).times(count);
            a.pieceLines.push_back({row.level, row.priceLevel, "", count, cell, amount});
            a.pieceTotal += amount;
        }
        // Widened to int64_t before subtracting. For example, 1000 pieces, 10 rejects and 90
        // in-county copies give 900.
        a.outside = static_cast<int64_t>(s_.counters.pieceCount) - s_.counters.rejectCount -
                    s_.prices.zoneTotals.zoneInCountyPieces;
        a.percentMicros = nonadvertisingPercentMicros(s_);
        // Line C36 takes the price cell that the page shows there. The percentage's millionths
        // times the outside copies go to timesMicros with 4 decimals.
        a.adjustment = priceMoney(pieces(), 8, 1).timesMicros(a.percentMicros * a.outside, 4);
        a.lessAdjustment = a.pieceTotal - a.adjustment;
        a.t.partC = a.lessAdjustment;
        // Without full service, Part C is line C37.
        if (!fullService()) return;
        int64_t count = a.outside;
        // When barcoding is counted apart, only packages whose rate level has 'B' as its second
        // character, such as "5B", count. Packages run from 1 to nextPackage−1. The barcoded
        // in-county pieces of the three levels are then taken off.
        if (periodicalRules(type_).barcodingApart()) {
            count = 0;
            for (int32_t p = 1; p < s_.presort.nextPackage; ++p) {
                const std::string& level = s_.sort.packageRateLevel[static_cast<std::size_t>(p)];
                if (level.size() >= 2 && level[1] == 'B') count += s_.sort.packagePieces[static_cast<std::size_t>(p)];
            }
            const InCountyTotals& ic = s_.prices.inCountyTotals;
            count -= ic.inCountyBasicPieces + ic.inCounty3DigitPieces + ic.inCounty5DigitPieces;
        }
        // The full-service amount, rounded to four decimals, is subtracted from Part C.
        a.fullService = priceMoney(pounds(), 4, 2).times(count).rounded(4);
        a.t.partC -= *a.fullService;
    }

    void inCounty(PeriodicalFrontAmounts& a) {
        // Line A3 charges whole pounds for the in-county copies at the pound cell; its amount is
        // not rounded.
        a.inCountyCopies = s_.prices.zoneTotals.zoneInCountyPieces;
        a.wholePounds = chargedPoundsOfCopies(s_, a.inCountyCopies);
        a.poundPrice = priceText(pounds(), 4, 1);
        a.poundAmount = priceMoney(pounds(), 4, 1).times(a.wholePounds);
        const InCountyTotals& ic = s_.prices.inCountyTotals;
        struct Row {
            const char *first, *second;
            int32_t count;
            int row, col;
        };
        std::vector<Row> rows;
        // With barcoding counted apart, each level gets two lines: nonbarcoded pieces at column 2
        // and automation flats at column 3. Otherwise each level gets one line at the type's
        // column. Basic, 3-Digit and 5-Digit use rows 7, 6 and 5.
        if (periodicalRules(type_).barcodingApart()) {
            rows = {{"Basic", "Nonautomation", ic.inCountyBasicNonbarcodedPieces, 7, 2},
                    {"Basic", "Automation Flats", ic.inCountyBasicPieces, 7, 3},
                    {"3-Digit", "Nonautomation", ic.inCounty3DigitNonbarcodedPieces, 6, 2},
                    {"3-Digit", "Automation Flats", ic.inCounty3DigitPieces, 6, 3},
                    {"5-Digit", "Nonautomation", ic.inCounty5DigitNonbarcodedPieces, 5, 2},
                    {"5-Digit", "Automation Flats", ic.inCounty5DigitPieces, 5, 3}};
        } else {
            // An absent type leaves the price-level column blank.
            const char* kind = type_ ? frontPageRules(*type_).inCountyPriceLevel : "";
            const int col = periodicalRules(type_).inCountyColumn;
            rows = {{"Basic", kind, ic.inCountyBasicPieces, 7, col},
                    {"3-Digit", kind, ic.inCounty3DigitPieces, 6, col},
                    {"5-Digit", kind, ic.inCounty5DigitPieces, 5, col}};
        }
        for (const Row& row : rows) {
            // Unlike Part C, these cells go through priceMoney, and each line is rounded to four
            // decimals before it is added to line A16.
            const Money amount = priceMoney(pieces(), row.row, row.col).times(row.count).rounded(4);
            a.inCountyLines.push_back({row.first, row.second, "", row.count, priceText(pieces(), row.row, row.col), amount});
            a.presort += amount;
        }
        a.ddu = incountyddu(s_);
        // The DDU pieces are priced at their own cell and subtracted from the presort subtotal.
        a.dduDiscount = priceMoney(pieces(), 8, 2).times(a.ddu).rounded(4);
        a.lessDdu = a.presort - a.dduDiscount;
        a.inCountyPieces = a.lessDdu;
        if (fullService()) {
            // With barcoding counted apart, only barcoded in-county pieces take the full-service
            // amount; otherwise every in-county copy does.
            const int32_t count = periodicalRules(type_).barcodingApart()
                                      ? ic.inCountyBasicPieces + ic.inCounty3DigitPieces + ic.inCounty5DigitPieces
                                      : a.inCountyCopies;
            a.inCountyFullService = priceMoney(pounds(), 4, 2).times(count).rounded(4);
            a.inCountyPieces -= *a.inCountyFullService;
        }
        // Stays unrounded here; amounts() rounds it to cents into t.partA.
        a.partA = a.poundAmount + a.inCountyPieces;
    }

    // A charge line at its price as stored; adds its amount to the part's total.
    PricedLine chargeLine(std::string label, const char* level, std::string third, int32_t count, std::string price,
                          Money& total) {
        // The label goes into the NotANumber text before it is moved into the line. The exact
        // amount is added to the part's total through the reference.
        const Money amount = Money::exact(number(price, "price of line " + label)).times(count);
        total += amount;
        return {std::move(label), level, std::move(third), count, std::move(price), amount};
    }

    void chargeLines(PeriodicalFrontAmounts& a) {
        const std::vector<int32_t> bundles = periodicalBundleCounts(s_);
        for (std::size_t k = 0; k < bundles.size(); ++k) {
            // Rows with no bundles are skipped, so Part D lists only rows with a count of one or
            // more.
            if (bundles[k] < 1) continue;
            const PeriodicalChargeRow& row = kPeriodicalBundleRows[k];
            a.bundles.push_back(chargeLine(bundleLineLabel(static_cast<int>(k) + 1), kBundleLevels[k].first,
                                           kBundleLevels[k].second, bundles[k],
                                           priceText(s_.priceTables.PeriodicalBundlePrices, row.row, row.col), a.t.partD));
            a.bundleCount += bundles[k];
        }
        const std::vector<int32_t> containers = periodicalContainerCounts(s_);
        for (std::size_t k = 0; k < containers.size(); ++k) {
            if (containers[k] < 1) continue;
            const PeriodicalChargeRow& row = kPeriodicalContainerRows[k];
            // Containers entered at the destination FSS facility go free.
            const std::string price =
                row.row == 0 ? "0.000" : priceText(s_.priceTables.PeriodicalContainerPrices, row.row, row.col);
            // Lines count from 1 by row. For example, k = 0 gives "E1" at Mixed ADC.
            const int line = static_cast<int>(k) + 1;
            a.containers.push_back(chargeLine("E" + std::to_string(line), containerLevelOfRow(line),
                                              containerEntryColumn(row.code), containers[k], price, a.t.partE));
            a.containerCount += containers[k];
        }
    }

    void partC(const PeriodicalFrontAmounts& a) {
        // Extra space above the heading unless the type's parts are split by barcoding.
        if (!partsByBarcoding()) down(14);
        font(16);
        text(54, "Outside-County Piece Prices (Part C):");
        down(20);
        const bool machinable = s_.settings.MailTypeSettings.machinable();
        const std::optional<MailShape> shape = type_ ? std::optional(shapeOf(*type_)) : std::nullopt;
        // Letters and parcels come from the shape. Any other shape, or none, is labeled flats,
        // machinable or not by the setting.
        text(72, shape == MailShape::Letters   ? "Letters"
                 : shape == MailShape::Parcels ? "Parcels"
                 : machinable                  ? "Machinable Flats"
                                               : "Nonmachinable Flats");
        down(20);
        heads({{72, "Level"}, {170, "Price Level"}, {306, "Total Copies"}, {406, "Price"}, {490, "Postage"}});
        down(16);
        rule();
        font(13);
        down(partsByBarcoding() ? 6 : 12);
        // Sets the pen's x in dots to 54 points before the price lines.
        r_.penX = u_.dotsX(54);
        pricedLines(a.pieceLines, 170, 11);
        font(16);
        // The rule that closes the price lines of every class.
        down(2);
        rule();
        down(6);
    }

    void partCSubtotals(const PeriodicalFrontAmounts& a) {
        text(72, "Subtotal (Line C35)");
        // Line C35 pairs the outside-copy count with the sum of the exact line amounts.
        right(360, std::to_string(a.outside));
        point(513, money4(a.pieceTotal));
        down(16);
        rule();
        down(6);

        text(72, "Nonadvertising Percentage (Line C36)");
        right(360, numberText(static_cast<double>(a.percentMicros) / kMillion, 9, 2));
        text(405, priceText(pieces(), 8, 1));
        point(513, money4(a.adjustment));
        down(16);
        rule();
        down(6);

        amountLine("Subtotal Outside County Piece Prices (Line C37)", a.lessAdjustment);
        down(16);

        // Drawn only when outsidePieces set the full-service amount.
        if (a.fullService) {
            rule();
            down(6);
            amountLine("Full Service Intelligent Mail Option (Line C38)", *a.fullService);
            down(16);
        }
        rule();
        down(6);
        amountLine("Part C Total", a.t.partC);
        down(16);
        rule();
    }

    void inCountyPounds(const PeriodicalFrontAmounts& a) {
        down(16);
        text(54, "In-County Pound Price (Part A):");
        down(20);
        heads({{72, "Entry"}, {133, "Total Copies"}, {229, "Total Pounds"}, {406, "Price"}, {490, "Postage"}});
        down(16);
        rule();
        down(4);
        // Part A has a single pound line, under the entry "None".
        text(72, "None");
        right(180, std::to_string(a.inCountyCopies));
        right(274, std::to_string(a.wholePounds));
        text(405, a.poundPrice);
        std::string amountText = money4(a.poundAmount);
        point(513, amountText);
        down(16);
        rule();
        down(8);
        text(72, "Total Pound Price Postage (Line A3)");
        // Line A3 repeats the same amount with its comma taken out; for example, "1,234.5678"
        // becomes "1234.5678". Only the first comma is erased.
        if (const auto comma = amountText.find(','); comma != std::string::npos) amountText.erase(comma, 1);
        point(513, amountText);
    }

    void inCountyPieces(const PeriodicalFrontAmounts& a) {
        down(28);
        text(54, "Piece Price (Presort):");
        down(16);
        heads({{72, "Entry"}, {162, "Presort Discount"}, {306, "Addressed Pcs."}, {406, "Price"}, {490, "Postage"}});
        down(16);
        rule();
        font(13);
        down(partsByBarcoding() ? 6 : 14);
        pricedLines(a.inCountyLines, 162, 12);
        font(16);
    }

    void inCountySubtotals(const PeriodicalFrontAmounts& a) {
        bool first = true;
        // The first subtotal drops 12 points and the later ones 16. Each then draws a rule and
        // moves 8 points down to its text.
        auto next = [&] {
            down(first ? 12 : 16);
            first = false;
            rule();
            down(8);
        };
        next();
        text(72, "Presort Subtotal (Line A16)");
        right(360, std::to_string(a.inCountyCopies));
        point(513, money4(a.presort));

        next();
        text(72, "Num. of Addr. Pcs. at DDU Prices (Line A17)");
        right(360, std::to_string(a.ddu));
        text(405, priceText(pieces(), 8, 2));
        point(513, money4(a.dduDiscount));

        next();
        amountLine("Piece Price Subtotal (Line A18)", a.lessDdu);

        if (a.inCountyFullService) {
            next();
            amountLine("Full Service Intelligent Mail Option (Line A19)", *a.inCountyFullService);
        }

        next();
        amountLine("Periodicals In-County Subtotal (Line A20)", a.inCountyPieces);
        next();
        amountLine("Part A Total", a.partA);
    }

    // Part D's bundle lines or Part E's container lines with their total.
    void charges(const std::vector<PricedLine>& lines, int64_t count, Money total, bool containers) {
        font(16);
        text(54, containers ? "Outside-County Sack, Tray and Pallet Prices (Part E):" : "Outside-County Bundle Prices (Part D):");
        down(20);
        heads({{72, "Line"},
               {120, "Container Level"},
               {220, containers ? "Entry" : "Bundle Level"},
               {containers ? 306.0 : 326.0, containers ? "Sacks/Trays" : "Bundles"},
               {406, "Price"},
               {490, "Postage"}});
        down(20);
        rule();
        down(5);
        font(13);
        for (const PricedLine& l : lines) {
            text(72, l.first);
            text(120, l.second);
            text(220, l.third);
            right(360, std::to_string(l.count));
            text(406, l.price);
            right(540, moneyText(l.amount, 3));
            down(12);
        }
        font(16);
        // A zero count means every row was skipped, so no lines were drawn and the note takes
        // their place.
        if (count == 0) {
            r_.penX = u_.dotsX(54);
            text(72, containers ? "All containers include in-county pieces. No container charges for this mailing."
                                : "All bundles include in-county pieces. No bundle charges for this mailing.");
            down(28);
        }
        rule();
        down(8);
        text(72, containers ? "Part E Sack and Tray Total (Line E42)" : "Part D Total");
        right(540, moneyText(total, 3));
    }

    void totals(const PeriodicalFrontAmounts& a) {
        down(30);
        text(54, "Postage Totals for Front Page of Postage Statement:");
        // Cent amounts are right-aligned at 540; the four- and three-decimal amounts are
        // right-aligned at 440.
        auto line = [&](const char* label, Money amount, int decimals, double x) {
            down(15);
            rule();
            down(8);
            text(72, label);
            right(x, moneyText(amount, decimals));
        };
        const PeriodicalFrontTotals& t = a.t;
        line("Part A - In-County Prices", t.partA, 2, 540);
        line("Part B - Outside County Pound Prices", t.partB, 4, 440);
        line("Part C - Outside County Piece Prices", t.partC, 4, 440);
        line("Part D - Outside County Bundle Prices", t.partD, 3, 440);
        line("Part E - Outside County Sack/Tray/Pallet Prices", t.partE, 3, 440);
        line("Oustide County Postage", t.outside, 4, 440);
        line("Preferred Price Discount", t.preferredDiscount, 4, 440);
        // Shown unrounded; the next cents line is the same value rounded to two decimals.
        line("Subtract the Preferred Price Discount from ...", t.outside - t.preferredDiscount, 4, 440);
        // Part F is always shown as a zero amount.
        line("Part F - Outside County Ride-Along ...", Money(), 4, 440);
        line("Total Outside County Postage", t.outsideCents, 2, 540);
        line("Total Postage", t.total, 2, 540);
    }

    const std::optional<MailType> type_;
};

}  // namespace

// Lines without a code are skipped. The code's first character gives the level, with any character
// other than M, A, 3 or 5 meaning FSS. Its second character gives the price level, 'B' meaning
// barcoded, so each code needs at least two characters. For example, "3N" gives 3-Digit and
// Nonbarcoded.
std::vector<PeriodicalPieceRow> periodicalPieceRows(const ReportsLayer& s) {
    const bool machinable = s.settings.MailTypeSettings.machinable();
    std::vector<PeriodicalPieceRow> rows;
    for (const PeriodicalPieceLine& l : periodicalPieceLines(s.presort.mailType, machinable)) {
        if (!l.code) continue;
        const std::string priceCode = l.code;
        const char level = priceCode[0];
        PeriodicalPieceRow r;
        r.level = level == 'M' ? "Mixed ADC" : level == 'A' ? "ADC" : level == '3' ? "3-Digit" : level == '5' ? "5-Digit" : "FSS";
        r.priceLevel = priceCode[1] == 'B' ? "Barcoded" : "Nonbarcoded";
        // Nonmachinable barcoded 5-digit flats are priced as machinable ones.
        if (priceCode == "5B" && l.row == 1 && l.col == 3 && !machinable) r.priceLevel = "Barcoded (Use Mach Price)";
        r.priceCode = priceCode;
        r.row = l.row;
        r.col = l.col;
        rows.push_back(r);
    }
    return rows;
}

std::string bundleLineLabel(int k) {
    // Line numbers skip two after 5, two more after 9 and two more after 12. So k = 1–5 gives
    // D1–D5, k = 6–9 gives D8–D11, k = 10–12 gives D14–D16, and k = 15 gives D21.
    const int line = k <= 5 ? k : k <= 9 ? k + 2 : k <= 12 ? k + 4 : k + 6;
    return "D" + std::to_string(line);
}

std::string containerEntryColumn(const std::string& code) {
    const std::pair<const char*, const char*> entries[] = {
        {"ONDC", "Origin NDC"},      {"OADC", "Origin ADC"},           {"OSCF", "Origin SCF"},
        {"OPO", "Origin Post Office"}, {"DNDC", "Destination NDC"},    {"DADC", "Destination ADC"},
        {"DFSS", "Destination FSS"}, {"DSCF", "Destination SCF"},      {"DDU", "DDU"}};
    // The first entry whose code the given code ends with wins, and the code must be longer than
    // that code. For example, "xDADC" gives "Destination ADC"; no match gives an empty text.
    for (const auto& [suffix, text] : entries) {
        const std::string x = suffix;
        if (code.size() > x.size() && code.compare(code.size() - x.size(), x.size(), x) == 0) return text;
    }
    return "";
}

PeriodicalFrontTotals frontPagePeriodicals(ReportsLayer& s) {
    try {
        // Any UserError, including NotANumber from a cell, ends the computation. Its message is
        // shown and default totals are returned.
        return PeriodicalFrontPage(s).run();
    } catch (const common::platform::UserError& e) {
        // A damaged setting or price table; the pages are left out with its message.
        common::platform::showError(s.ui(), e.what());
        return {};
    }
}

}  // namespace tallymark
