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
#include "tallymark/prices/price_cells.h"
#include "tallymark/prices/price_lines.h"
#include "tallymark/reports/front_page_lines.h"
#include "tallymark/reports/front_page_pen.h"
#include "tallymark/reports/zone_rates_table.h"
#include "tallymark/tables/front_page_rules.h"
#include "tallymark/tables/price_rules.h"

namespace tallymark {

namespace {


double number(const std::string& text, const std::string& what) { return frontPageNumber(text, what, "pages"); }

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
static_assert(std::size(kBundleLevels) == kPeriodicalBundleRows.size());

// The container level of container row k (1 to 41).
const char* containerLevelOfRow(int k) {
    if (k <= 4) return "Mixed ADC";
    if (k <= 10) return "ADC";
    if (k <= 17) return "3-Digit/SCF";
    if (k <= 25) return "FSS Facility";
    if (k <= 33) return "FSS Scheme";
    return "5-Digit";
}

class PeriodicalFrontPage : FrontPagePen {
public:
    explicit PeriodicalFrontPage(ReportsLayer& s) : FrontPagePen(s), type_(s.presort.mailType) {}

    PeriodicalFrontTotals run() {
        partB();
        // Pages 2 and 3 start whole; each ends the computation when the range has ended.
        u_.printThisPage = false;
        r_.stopPrinting = false;
        pageBreak(s_, "sort");
        if (r_.stopPrinting) return t_;
        partC();
        partCSubtotals();
        inCountyPounds();
        inCountyPieces();
        inCountySubtotals();
        r_.stopPrinting = false;
        pageBreak(s_, "sort");
        if (r_.stopPrinting) return t_;
        bundles();
        containers();
        totals();
        t_.complete = !r_.stopPrinting;
        return t_;
    }

private:
    bool partsByBarcoding() const { return type_ && frontPageRules(*type_).partsByBarcoding; }
    const PriceBlock& pieces() const { return s_.priceTables.PeriodicalPiecePrices; }
    const PriceBlock& pounds() const { return s_.priceTables.PeriodicalPoundPrices; }
    bool fullService() const {
        const auto& mt = s_.settings.MailTypeSettings;
        return mt.fullService() && !mt.notBarcoded();
    }
    static std::string money4(double v) { return moneyText(v, 4); }
    void heads(std::initializer_list<Heading> h) {
        for (const Heading& x : h) text(x.x, x.text);
    }
    // A label at 72 and an amount on its point at 513.
    void amountLine(const char* label, double amount) {
        text(72, label);
        point(513, money4(amount));
    }

    void partB() {
        const std::string summary = zoneRates(s_);
        const auto slash = summary.find('/');
        t_.nonadPounds = number(summary.substr(0, slash), "pound postage");
        t_.partB = t_.nonadPounds + (slash == std::string::npos ? 0 : number(summary.substr(slash + 1), "pound postage"));
    }

    void partC() {
        if (!partsByBarcoding()) down(14);
        font(16);
        text(54, "Outside-County Piece Prices (Part C):");
        down(20);
        const bool machinable = s_.settings.MailTypeSettings.machinable();
        const std::optional<MailShape> shape = type_ ? std::optional(shapeOf(*type_)) : std::nullopt;
        text(72, shape == MailShape::Letters   ? "Letters"
                 : shape == MailShape::Parcels ? "Parcels"
                 : machinable                  ? "Machinable Flats"
                                               : "Nonmachinable Flats");
        down(20);
        heads({{72, "Level"}, {170, "Price Level"}, {306, "Total Copies"}, {406, "Price"}, {490, "Postage"}});
        down(16);
        rule();
        total_ = 0;
        font(13);
        down(partsByBarcoding() ? 6 : 12);
        r_.penX = u_.dotsX(54);
        for (const PeriodicalPieceRow& row : periodicalPieceRows(s_)) total_ += pieceLine(row);
        font(16);
        // The rule that closes the price lines of every class.
        down(2);
        rule();
        down(6);
    }

    // Counts (less the in-county copies when those prices are claimed), prices and prints
    // one line; returns its postage.
    double pieceLine(const PeriodicalPieceRow& row) {
        const std::string& cell = priceText(pieces(), row.row, row.col);
        const int32_t count = countPieces(s_, row.priceCode, "");
        const double amount = count * number(cell, "price of " + row.priceCode);
        text(72, row.level);
        text(170, row.priceLevel);
        right(360, std::to_string(count));
        text(405, cell);
        point(513, money4(amount + 0.000001));
        down(11);
        return amount;
    }

    int64_t outsideCopies() const {
        return static_cast<int64_t>(s_.counters.pieceCount) - s_.counters.rejectCount -
               s_.prices.zoneTotals.zoneInCountyPieces;
    }

    void partCSubtotals() {
        const int64_t outside = outsideCopies();
        text(72, "Subtotal (Line C35)");
        right(360, std::to_string(outside));
        point(513, money4(total_));
        down(16);
        rule();
        down(6);

        text(72, "Nonadvertising Percentage (Line C36)");
        const double percent = nonadvertisingPercentage(s_);
        right(360, numberText(percent, 9, 2));
        text(405, priceText(pieces(), 8, 1));
        const double adjustment = roundedAmount(percent * priceValue(pieces(), 8, 1) * static_cast<double>(outside), 4);
        point(513, money4(adjustment));
        total_ -= adjustment;
        down(16);
        rule();
        down(6);

        amountLine("Subtotal Outside County Piece Prices (Line C37)", total_);
        down(16);

        if (fullService()) {
            rule();
            down(6);
            int64_t count = outside;
            if (periodicalRules(type_).barcodingApart()) {
                count = 0;
                for (int32_t p = 1; p < s_.presort.nextPackage; ++p) {
                    const std::string& level = s_.sort.packageRateLevel[static_cast<std::size_t>(p)];
                    if (level.size() >= 2 && level[1] == 'B') count += s_.sort.packagePieces[static_cast<std::size_t>(p)];
                }
                const InCountyTotals& ic = s_.prices.inCountyTotals;
                count -= ic.inCountyBasicPieces + ic.inCounty3DigitPieces + ic.inCounty5DigitPieces;
            }
            const double discount = roundedAmount(static_cast<double>(count) * priceValue(pounds(), 4, 2), 4);
            amountLine("Full Service Intelligent Mail Option (Line C38)", discount);
            total_ -= discount;
            down(16);
        }
        rule();
        down(6);
        amountLine("Part C Total", total_);
        t_.partC = total_;
        down(16);
        rule();
    }

    void inCountyPounds() {
        down(16);
        text(54, "In-County Pound Price (Part A):");
        down(20);
        heads({{72, "Entry"}, {133, "Total Copies"}, {229, "Total Pounds"}, {406, "Price"}, {490, "Postage"}});
        down(16);
        rule();
        down(4);
        const int32_t copies = s_.prices.zoneTotals.zoneInCountyPieces;
        const int32_t whole = chargedPounds(static_cast<double>(copies) * poundsPerCopy(s_));
        text(72, "None");
        right(180, std::to_string(copies));
        right(274, std::to_string(whole));
        text(405, priceText(pounds(), 4, 1));
        const double amount = whole * priceValue(pounds(), 4, 1);
        std::string amountText = money4(amount);
        point(513, amountText);
        partA_ = amount;
        down(16);
        rule();
        down(8);
        text(72, "Total Pound Price Postage (Line A3)");
        if (const auto comma = amountText.find(','); comma != std::string::npos) amountText.erase(comma, 1);
        point(513, amountText);
    }

    void inCountyPieces() {
        down(28);
        text(54, "Piece Price (Presort):");
        down(16);
        heads({{72, "Entry"}, {162, "Presort Discount"}, {306, "Addressed Pcs."}, {406, "Price"}, {490, "Postage"}});
        down(16);
        rule();
        font(13);
        down(partsByBarcoding() ? 6 : 14);
        const InCountyTotals& ic = s_.prices.inCountyTotals;
        struct Row {
            const char *first, *second;
            int32_t count;
            int row, col;
        };
        std::vector<Row> rows;
        if (periodicalRules(type_).barcodingApart()) {
            rows = {{"Basic", "Nonautomation", ic.inCountyBasicNonbarcodedPieces, 7, 2},
                    {"Basic", "Automation Flats", ic.inCountyBasicPieces, 7, 3},
                    {"3-Digit", "Nonautomation", ic.inCounty3DigitNonbarcodedPieces, 6, 2},
                    {"3-Digit", "Automation Flats", ic.inCounty3DigitPieces, 6, 3},
                    {"5-Digit", "Nonautomation", ic.inCounty5DigitNonbarcodedPieces, 5, 2},
                    {"5-Digit", "Automation Flats", ic.inCounty5DigitPieces, 5, 3}};
        } else {
            const char* kind = type_ ? frontPageRules(*type_).inCountyPriceLevel : "";
            const int col = periodicalRules(type_).inCountyColumn;
            rows = {{"Basic", kind, ic.inCountyBasicPieces, 7, col},
                    {"3-Digit", kind, ic.inCounty3DigitPieces, 6, col},
                    {"5-Digit", kind, ic.inCounty5DigitPieces, 5, col}};
        }
        icPieces_ = 0;
        for (const Row& row : rows) {
            text(72, row.first);
            text(162, row.second);
            right(360, std::to_string(row.count));
            text(405, priceText(pieces(), row.row, row.col));
            const double amount = roundedAmount(row.count * priceValue(pieces(), row.row, row.col), 4);
            point(513, money4(amount));
            icPieces_ += amount;
            down(12);
        }
        font(16);
    }

    void inCountySubtotals() {
        bool first = true;
        auto next = [&] {
            down(first ? 12 : 16);
            first = false;
            rule();
            down(8);
        };
        const int32_t copies = s_.prices.zoneTotals.zoneInCountyPieces;
        next();
        text(72, "Presort Subtotal (Line A16)");
        right(360, std::to_string(copies));
        point(513, money4(icPieces_));

        next();
        text(72, "Num. of Addr. Pcs. at DDU Prices (Line A17)");
        const int32_t ddu = incountyddu(s_);
        right(360, std::to_string(ddu));
        text(405, priceText(pieces(), 8, 2));
        const double dduDiscount = roundedAmount(ddu * priceValue(pieces(), 8, 2), 4);
        point(513, money4(dduDiscount));
        icPieces_ -= dduDiscount;

        next();
        amountLine("Piece Price Subtotal (Line A18)", icPieces_);

        if (fullService()) {
            next();
            const InCountyTotals& ic = s_.prices.inCountyTotals;
            const int32_t count = periodicalRules(type_).barcodingApart()
                                      ? ic.inCountyBasicPieces + ic.inCounty3DigitPieces + ic.inCounty5DigitPieces
                                      : copies;
            const double discount = roundedAmount(count * priceValue(pounds(), 4, 2), 4);
            amountLine("Full Service Intelligent Mail Option (Line A19)", discount);
            icPieces_ -= discount;
        }

        next();
        amountLine("Periodicals In-County Subtotal (Line A20)", icPieces_);
        next();
        partA_ += icPieces_;
        amountLine("Part A Total", partA_);
    }

    void chargeHeads(const char* heading, const char* third, const char* fourth, double fourthX) {
        text(54, heading);
        down(20);
        heads({{72, "Line"}, {120, "Container Level"}, {220, third}, {fourthX, fourth}, {406, "Price"}, {490, "Postage"}});
        down(20);
        rule();
        down(5);
    }
    // A charge line; returns its amount.
    double chargeLine(const std::string& label, const char* level, const char* third, int32_t count,
                      const std::string& price) {
        text(72, label);
        text(120, level);
        text(220, third);
        right(360, std::to_string(count));
        text(406, price);
        const double amount = count * number(price, "price of line " + label);
        right(540, moneyText(amount, 3));
        down(12);
        return amount;
    }
    void chargeTotal(int64_t n, const char* none, const char* label, double amount) {
        if (n == 0) {
            r_.penX = u_.dotsX(54);
            text(72, none);
            down(28);
        }
        rule();
        down(8);
        text(72, label);
        right(540, moneyText(amount, 3));
    }

    void bundles() {
        font(16);
        chargeHeads("Outside-County Bundle Prices (Part D):", "Bundle Level", "Bundles", 326);
        const std::vector<int32_t> counts = periodicalBundleCounts(s_);
        font(13);
        int64_t n = 0;
        for (std::size_t k = 0; k < counts.size(); ++k) {
            if (counts[k] < 1) continue;
            const PeriodicalChargeRow& row = kPeriodicalBundleRows[k];
            t_.partD += chargeLine(bundleLineLabel(static_cast<int>(k) + 1), kBundleLevels[k].first,
                                   kBundleLevels[k].second, counts[k],
                                   priceText(s_.priceTables.PeriodicalBundlePrices, row.row, row.col));
            n += counts[k];
        }
        font(16);
        chargeTotal(n, "All bundles include in-county pieces. No bundle charges for this mailing.", "Part D Total",
                    t_.partD);
    }

    void containers() {
        down(30);
        chargeHeads("Outside-County Sack, Tray and Pallet Prices (Part E):", "Entry", "Sacks/Trays", 306);
        const std::vector<int32_t> counts = periodicalContainerCounts(s_);
        font(13);
        int64_t n = 0;
        for (std::size_t k = 0; k < counts.size(); ++k) {
            if (counts[k] < 1) continue;
            const PeriodicalChargeRow& row = kPeriodicalContainerRows[k];
            // Containers entered at the destination FSS facility go free.
            const std::string price =
                row.row == 0 ? "0.000" : priceText(s_.priceTables.PeriodicalContainerPrices, row.row, row.col);
            const int line = static_cast<int>(k) + 1;
            t_.partE += chargeLine("E" + std::to_string(line), containerLevelOfRow(line),
                                   containerEntryColumn(row.code).c_str(), counts[k], price);
            n += counts[k];
        }
        font(16);
        chargeTotal(n, "All containers include in-county pieces. No container charges for this mailing.",
                    "Part E Sack and Tray Total (Line E42)", t_.partE);
    }

    void totals() {
        down(30);
        text(54, "Postage Totals for Front Page of Postage Statement:");
        auto line = [&](const char* label, double amount, int decimals, double x) {
            down(15);
            rule();
            down(8);
            text(72, label);
            right(x, moneyText(amount, decimals));
        };
        t_.partA = roundedAmount(partA_ + 0.000001, 2);
        const double outside = t_.partB + t_.partC + t_.partD + t_.partE;
        t_.preferredDiscount = preferredPriceDiscount(s_.settings.MailTypeSettings.priceCategory(), t_.partA, outsideCopies(),
                                                      t_.nonadPounds + t_.partC + t_.partD + t_.partE);
        t_.outsideCents = roundedAmount(outside + 0.000001 - t_.preferredDiscount, 2);
        t_.total = t_.outsideCents + t_.partA;
        line("Part A - In-County Prices", t_.partA, 2, 540);
        line("Part B - Outside County Pound Prices", t_.partB, 4, 440);
        line("Part C - Outside County Piece Prices", t_.partC, 4, 440);
        line("Part D - Outside County Bundle Prices", t_.partD, 3, 440);
        line("Part E - Outside County Sack/Tray/Pallet Prices", t_.partE, 3, 440);
        line("Oustide County Postage", outside, 4, 440);
        line("Preferred Price Discount", t_.preferredDiscount, 4, 440);
        line("Subtract the Preferred Price Discount from ...", outside - t_.preferredDiscount, 4, 440);
        line("Part F - Outside County Ride-Along ...", 0, 4, 440);
        line("Total Outside County Postage", t_.outsideCents, 2, 540);
        line("Total Postage", t_.total, 2, 540);
    }

    const std::optional<MailType> type_;
    double total_ = 0;     // the outside-county piece postage of Part C
    double partA_ = 0;     // in-county pound postage, then all of Part A
    double icPieces_ = 0;  // in-county piece postage
    PeriodicalFrontTotals t_;
};

}  // namespace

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

double nonadvertisingPercentage(const ReportsLayer& s) { return noAdvertising(s) ? 100.0 : 100.0 - advertisingPercent(s); }

double preferredPriceDiscount(PriceCategory priceCategory, double partACents, int64_t outsideCopies, double base) {
    const bool commercial =
        priceCategory == PriceCategory::Commercial || priceCategory == PriceCategory::ScienceOfAgriculture;
    const bool earns = !commercial || (partACents != 0 && outsideCopies < 5000);
    return earns ? roundedAmount(0.05 * base + 0.000001, 4) : 0;
}

std::string bundleLineLabel(int k) {
    const int line = k <= 5 ? k : k <= 9 ? k + 2 : k <= 12 ? k + 4 : k + 6;
    return "D" + std::to_string(line);
}

std::string containerEntryColumn(const std::string& code) {
    const std::pair<const char*, const char*> entries[] = {
        {"ONDC", "Origin NDC"},      {"OADC", "Origin ADC"},           {"OSCF", "Origin SCF"},
        {"OPO", "Origin Post Office"}, {"DNDC", "Destination NDC"},    {"DADC", "Destination ADC"},
        {"DFSS", "Destination FSS"}, {"DSCF", "Destination SCF"},      {"DDU", "DDU"}};
    for (const auto& [suffix, text] : entries) {
        const std::string x = suffix;
        if (code.size() > x.size() && code.compare(code.size() - x.size(), x.size(), x) == 0) return text;
    }
    return "";
}

PeriodicalFrontTotals frontPagePeriodicals(ReportsLayer& s) {
    try {
        return PeriodicalFrontPage(s).run();
    } catch (const common::platform::UserError& e) {
        // A damaged setting or price table; the pages are left out with its message.
        common::platform::showError(s.ui(), e.what());
        return {};
    }
}

}  // namespace tallymark
