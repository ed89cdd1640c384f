// The Standard Mail sections of the statement: letters (Parts A and B), flats (D and
// E), co-sacked flats (D then E) and parcels (G, I and J), and the extra services page.

#include "tallymark/statements/standard_sections.h"

#include "common/text.h"
#include "tallymark/prices/number_text.h"
#include "tallymark/prices/price_cells.h"
#include "tallymark/statements/form3602_layout.h"
#include "tallymark/statements/statements_layer.h"
#include "tallymark/statements/standard_lines.h"
#include "tallymark/statements/statement_print.h"
#include "tallymark/statements/statement_plan.h"
#include "tallymark/tables/statement_rules.h"

namespace tallymark {

namespace {

bool fullService(const StatementCopy& c) { return c.s.settings.MailTypeSettings.fullService(); }
// Piece/pound under permit imprint, where each price line writes three statement rows.
bool threeRows(const StatementCopy& c) { return c.piecePoundRegime && c.permitImprint; }

// Prices the lines and notes each new row's form row.
void priceLines(StatementCopy& c, const std::vector<StandardLine>& lines) {
    for (const StandardLine& l : lines) {
        priceStandardLine(c, l);
        // Growing formRows to the row count gives the rows this line just appended its form row:
        // with 10 rows before and 3 appended, entries 10 to 12 get l.formRow.
        c.formRows.resize(c.s.prices.statementLines.lineCount.size(), l.formRow);
    }
}

// Rows past formRows are not printed, nor rows whose form row is 0, like the parcel surcharge's
// middle row.
void printRows(StatementCopy& c, int first, int last, const std::string& part) {
    for (int r = first; r < last && r < static_cast<int>(c.formRows.size()); ++r)
        if (const int line = c.formRows[static_cast<std::size_t>(r)]; line > 0) c.backline(r, line, part);
}

void printFullServiceLine(StatementCopy& c, int first, int last, const FullServiceLine& line) {
    const auto [pieces, amount] = fullServiceDiscount(c.s, first, last);
    c.textAt(line.count, std::to_string(pieces));
    c.totalAt(line.amount, c.money(amount));
}

const PartPlaces& partOf(const std::string& page, std::string_view part) {
    return *findPart(form3602Parts(), page, part);
}

void start(StatementCopy& c) {
    // Clears the copy's totals and row map before a section prices; the price row offset comes
    // from standardRowOffset.
    c.priceRowOffset = standardRowOffset(c.s);
    c.runningTotal = c.previousTotal = Money();
    c.formRows.clear();
    c.partTotals.clear();
}

// Letters (SAL on Part A, SML and SNML on Part B) and flats alone (SAF on Part D, SNAF
// on Part E).
void onePartCompute(StatementCopy& c) {
    start(c);
    priceLines(c, standardLines(c.s, c.type, c.piecePoundRegime));
    c.partTotals = {c.runningTotal};
    c.frontSubtotal = c.runningTotal;
}

// Letters and flats alone: one back page.
void onePartBack(StatementCopy& c) {
    // Nothing prints when the type has no mark, its part is not on the page, or page 2 does not
    // begin.
    const OnePartMark* m = onePartMark(c.type);
    const PartPlaces* p = m ? findPart(form3602Parts(), c.pages.part, m->part) : nullptr;
    if (!p || !c.beginPage(2, c.pages.part)) return;
    // The mark goes at the part's point moved by the type's own shift.
    c.partMark(p->mark.x + m->shift.x, p->mark.y + m->shift.y);
    c.setFontSize(c.piecePoundRegime ? 11 : 12);
    const int rows = static_cast<int>(c.formRows.size());
    printRows(c, 0, rows, std::string(m->part));
    c.totalAt(*p->total, c.money(c.runningTotal));
    if (p->fullService && fullService(c)) printFullServiceLine(c, 0, rows, *p->fullService);
    c.footer();
}

// Co-sacked flats: the barcoded set on Part D, then the nonbarcoded set on Part E.
void coSackedCompute(StatementCopy& c) {
    start(c);
    priceLines(c, standardLines(c.s, c.type, c.piecePoundRegime, true));
    const Money TB = c.runningTotal;
    Money TN;
    if (threeRows(c)) {
        // One running total through both sets, so the combined rows keep working.
        priceLines(c, standardLines(c.s, c.type, c.piecePoundRegime, false));
        TN = c.runningTotal - TB;
    } else {
        // Otherwise the nonbarcoded set is totalled from zero and the two totals added back, so
        // runningTotal ends at TB + TN either way: 120.50 and 80.25 give 200.75.
        c.runningTotal = Money();
        priceLines(c, standardLines(c.s, c.type, c.piecePoundRegime, false));
        TN = c.runningTotal;
        c.runningTotal = TB + TN;
    }
    c.partTotals = {TB, TN};
    c.frontSubtotal = TB + TN;
}

void coSackedBack(StatementCopy& c) {
    // Rows before split go on Part D: 14 rows, or 42 (14 × 3) when each line writes three.
    const int split = threeRows(c) ? 42 : 14;
    const int rows = static_cast<int>(c.formRows.size());
    auto page = [&](int n, const std::string& name, const std::string& part, int first, int last) {
        const PartPlaces& p = partOf(name, part);
        if (!c.beginPage(n, name)) return;
        c.partMark(p.mark);
        c.setFontSize(c.piecePoundRegime ? 11 : 12);
        printRows(c, first, last, part);
        // Part D shows the barcoded total, Part E the nonbarcoded one.
        c.totalAt(*p.total, c.money(c.partTotals[part == "D" ? 0 : 1]));
        if (p.fullService && fullService(c)) printFullServiceLine(c, first, last, *p.fullService);
        c.footer();
    };
    page(2, c.pages.part, "D", 0, split);
    // Part E's page is chosen by type and price category and numbered 3.
    page(3, secondPartPage(c.type, c.s.settings.MailTypeSettings.priceCategory()), "E", split, rows);
}

// Parcels: SMKP on Part G, SMP on Part I, SIP on Part J, then the extra services.
int surchargeFormRow(const StatementCopy& c) {
    const StandardParcelPart& part = statementRules(c.type).parcelPart;
    return c.piecePoundRegime ? part.piecePoundSurchargeRow : part.perPieceSurchargeRow;
}

void parcelsCompute(StatementCopy& c) {
    start(c);
    StatementsLayer& s = c.s;
    priceLines(c, standardLines(s, c.type, c.piecePoundRegime));
    // The surcharge price is column 1 of the piece/pound table, row 8 for commercial prices and 18
    // otherwise, with no row offset.
    const Money price = priceMoney(s.priceTables.StandardPiecePoundPrices,
                                   s.settings.MailTypeSettings.commercialPrices() ? 8 : 18, 1);
    const int N = surchargepc(s);
    c.runningTotal += price.times(N);
    // The middle and last rows count the pieces in per-piece but 0 in piece/pound, where only the
    // first row counts them.
    const std::string n = std::to_string(N), middle = c.piecePoundRegime ? "0" : n;
    // A is the surcharge rounded to three decimals: price 0.150 and 20 pieces give 3.000.
    const std::string A = numberText(price.times(N).rounded(3).toDouble(), 9, 3);
    auto& L = s.prices.statementLines;
    auto row = [&](const std::string& count, const std::string& amount, int formRow) {
        L.lineCount.push_back(count);
        L.lineAmount.push_back(amount);
        L.lineDiscount.push_back("");
        L.linePostage.push_back(amount);
        c.formRows.push_back(formRow);
    };
    // The first and last rows print on the surcharge's form row; the middle has form row 0 and
    // never prints.
    row(n, "", surchargeFormRow(c));
    row(middle, "", 0);
    row(middle, A, surchargeFormRow(c));
    c.partTotals = {c.runningTotal};
    // The part total leaves out the extra services; the front subtotal adds them.
    c.frontSubtotal = c.runningTotal + c.extrasTotal;
}

void parcelsBack(StatementCopy& c) {
    const StandardParcelPart& own = statementRules(c.type).parcelPart;
    const std::string& page = c.pages.part;
    if (c.beginPage(2, page)) {
        // Machinable and irregular parcels share a page: only the part holding the lines is used.
        c.partMark(partOf(page, own.part).mark);
        c.setFontSize(c.piecePoundRegime ? 11 : 12);
        printRows(c, 0, static_cast<int>(c.formRows.size()), own.part);
        PartTotal total = *partOf(page, own.part).total;
        // Only the per-piece total of types marked shifted moves right.
        if (!c.piecePoundRegime && own.perPieceTotalShifted) total.right += kIrregularPerPieceTotalShift;
        if (c.piecePoundRegime) {
            c.footer();
            c.totalAt(total, c.money(c.runningTotal));
        } else {
            c.totalAt(total, c.money(c.runningTotal));
            c.footer();
        }
    }
    // The extra services page follows even when page 2 did not begin.
    extrasprint(c);
}

}  // namespace

// Letters and flats share one pair; onePartMark tells their parts apart by type.
const StatementSectionRun kStandardLetters{onePartCompute, onePartBack};
const StatementSectionRun kStandardFlats{onePartCompute, onePartBack};
const StatementSectionRun kStandardCoSackedFlats{coSackedCompute, coSackedBack};
const StatementSectionRun kStandardParcels{parcelsCompute, parcelsBack};

std::vector<std::pair<int, int>> extrasLines(const ExtrasRows& rows) {
    // Indexes up to 11 are read, so rows must hold at least 12 entries.
    auto has = [&](int i) { return !rows[static_cast<std::size_t>(i)].amount.empty(); };
    std::vector<std::pair<int, int>> out;
    if (has(1)) out.emplace_back(1, 4);
    // Rows 2, 5 and 7 with amounts give (2,5), (7,31) and (7,10): row 7 prints beside insurance
    // and certified, and row 5 itself not at all.
    if (has(2)) {
        out.emplace_back(2, 5);
        if (has(7) && !has(4)) out.emplace_back(7, 31);
    }
    if (has(4)) {
        if (!has(7) || has(6)) out.emplace_back(4, 11);
        else out.emplace_back(7, 7);
    }
    if (has(5)) {
        if (has(7)) out.emplace_back(7, 10);
        else out.emplace_back(5, 2);
    }
    if (has(6)) {
        out.emplace_back(6, 6);
        if (has(7)) out.emplace_back(7, 30);
    }
    // The remaining services map to one fixed line each.
    for (auto [i, line] : {std::pair{8, 34}, std::pair{9, 9}, std::pair{10, 8}, std::pair{11, 23}})
        if (has(i)) out.emplace_back(i, line);
    return out;
}

std::vector<std::pair<int, std::string>> extrasLineCaptions() {
    return {{2, "Certified"},
            {4, "USPS Tracking"},
            {5, "Insurance"},
            {6, "Registered"},
            {7, "Signature Conf. Restricted"},
            {8, "Rtn. Rcpt. Electronic"},
            {9, "Return Receipt"},
            {10, "Certified Restricted Delivery"},
            {11, "Signature Confirmation"},
            {23, "IMB Non-compliance Fee"},
            {30, "Registered Restricted Delivery"},
            {31, "Insurance Restricted Delivery"},
            {34, "Rtn. Rcpt. for Merchandise"}};
}

void extrasprint(StatementCopy& c) {
    const ExtrasRows& rows = c.statementExtrasRows;
    const std::vector<std::pair<int, int>> lines = extrasLines(rows);
    // Nothing, not even the page, when no row has an amount or page 3 does not begin.
    if (lines.empty() || !c.beginPage(3, c.pages.extras)) return;

    const char cls = c.classLetter;
    const bool F = cls == 'F';
    // Part S is looked up on the copy's own form, not the 3602 table.
    const PartPlaces& places = *findPart(c.form.parts(), c.pages.extras, "S");
    c.partMark(places.mark);

    c.setFontSize(12);
    const BackLineContext ctx = c.lineContext();
    for (const auto& [i, line] : lines) {
        const ExtrasRow& r = rows[static_cast<std::size_t>(i)];
        backlineExtras({r.fee, r.pieces, r.amount}, line, ctx);
    }

    const std::string total = c.money(c.extrasTotal);
    c.totalAt(*places.total, total);
    // The footer's offset is 5 for class F and -8 for every other class.
    c.footer(F ? 5 : -8);
}

}  // namespace tallymark
