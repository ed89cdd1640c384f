// The PS Form 3605 statement: the front page shared by Bound Printed Matter and Parcel
// Select Lightweight, the Bound Printed Matter zone lines of part A and the Lightweight
// lines of part E.

#include "tallymark/statements/form3605_statement.h"

#include <map>

#include "common/text.h"
#include "tallymark/prices/bpm_zone_lines.h"
#include "tallymark/prices/number_text.h"
#include "tallymark/prices/price_cells.h"
#include "tallymark/prices/price_lines.h"
#include "tallymark/statements/statements_layer.h"
#include "tallymark/statements/form3600_statement.h"
#include "tallymark/statements/form3602_front.h"
#include "tallymark/statements/form3605_fields.h"
#include "tallymark/statements/form3605_layout.h"
#include "tallymark/statements/form3605_page.h"
#include "tallymark/statements/part_page.h"
#include "tallymark/statements/standard_sections.h"
#include "tallymark/statements/statement_fields.h"
#include "tallymark/tables/statement_rules.h"

namespace tallymark {

int bpmFlatsFormLine(int row) {
    if (row >= 0 && row <= 59) return row / 3 + 37;
    if (row >= 72 && row <= 83) return row / 3 + 33;
    if (row >= 96 && row <= 98) return 61;
    if (row >= 120 && row <= 122) return 62;
    return 0;
}

int bpmParcelsFormLine(int row) {
    if (row >= 0 && row <= 35) return row / 3 + 91;
    if (row >= 48 && row <= 50) return 103;
    return 0;
}

// A limit of zero or less means the type has no basis mark. For illustration, with limits of 10
// and 20 ounces, 10 gives the piece mark, 15 gives both and 21 gives the pound mark. If
// bothUpToOunces is not above piecesUpToOunces, "both" is never chosen.
std::string bpmBasisMark(MailType type, double w) {
    const PriceBasisMark& b = statementRules(type).priceBasis;
    if (b.piecesUpToOunces <= 0) return {};
    if (w <= b.piecesUpToOunces) return "pkg_based_pc";
    return w <= b.bothUpToOunces ? "pkg_based_both" : "pkg_based_wt";
}

// Each line takes its price column from its level and entry. A pair missing from the map makes
// columns.at throw std::out_of_range. Form lines are numbered in list order from the rules' first
// Lightweight row.
std::vector<LightweightLine> lightweightLines(MailType type) {
    // The column of a level and entry in the ounce rows of the Lightweight prices.
    static const std::map<std::pair<std::string, std::string>, int> columns = {
        {{"MNDC", "None"}, 1}, {{"NDC", "None"}, 2},  {{"NDC", "DNDC"}, 3}, {{"SCF", "DNDC"}, 4},
        {{"SCF", "DSCF"}, 5},  {{"5D", "DNDC"}, 6},  {{"5D", "DSCF"}, 7}};
    const StatementRules& r = statementRules(type);
    std::vector<LightweightLine> out;
    int formLine = r.lightweightFirstFormRow;
    for (const auto& line : parcelLineList(r.parcelLines))
        out.push_back({line.first, line.second, columns.at(line), formLine++});
    return out;
}

namespace {

bool flats(const StatementCopy& c) { return shapeOf(c.type) == MailShape::Flats; }
// Prints the statement's stored value for an edit at that same edit.
void field(StatementCopy& c, std::string_view edit) { printFieldAt(c, edit, statementFieldAt(c, edit)); }

// The first line combines zones 1 and 2, and each zone after that gets its own line. For example,
// (53, ..., 5) gives 53 Zones 1 & 2, 54 Zone 3, 55 Zone 4 and 56 Zone 5. A lastZone of 2 gives
// only the first line.
std::vector<std::pair<int, std::string>> zoneCaptions(int first, const char* what, int lastZone) {
    std::vector<std::pair<int, std::string>> out;
    out.emplace_back(first, std::string(what) + " Zones 1 & 2");
    for (int z = 3; z <= lastZone; ++z) out.emplace_back(first + z - 2, std::string(what) + " Zone " + std::to_string(z));
    return out;
}

std::vector<std::pair<int, std::string>> captionsOf(const std::string& page) {
    std::vector<std::pair<int, std::string>> out;
    auto add = [&](std::vector<std::pair<int, std::string>> more) { out.insert(out.end(), more.begin(), more.end()); };
    if (page == "3605_p3") {
        add(zoneCaptions(37, "Flats, Presorted,", 9));
        add(zoneCaptions(45, "Flats, Carrier Route,", 9));
        add(zoneCaptions(53, "Flats DNDC, Presorted,", 5));
        add(zoneCaptions(57, "Flats DNDC, Carrier Route,", 5));
        add(zoneCaptions(61, "Flats DSCF, Presorted,", 2));
        add(zoneCaptions(62, "Flats DSCF, Carrier Route,", 2));
    } else if (page == "3605_p4") {
        add(zoneCaptions(91, "Parcels,", 9));
        add(zoneCaptions(99, "Parcels DNDC,", 5));
        add(zoneCaptions(103, "Parcels DSCF,", 2));
    } else if (page == "3605_p8") {
        const char* machinable[] = {"Machinable NDC", "Machinable Mixed NDC", "Machinable 5-Digit DNDC",
                                    "Machinable NDC DNDC", "Machinable 5-Digit DSCF"};
        const char* irregular[] = {"Irregular NDC",      "Irregular Mixed NDC",     "Irregular 5-Digit DNDC",
                                   "Irregular SCF DNDC", "Irregular NDC DNDC",      "Irregular 5-Digit DSCF",
                                   "Irregular SCF DSCF"};
        for (int i = 0; i < 5; ++i) out.emplace_back(i + 1, machinable[i]);
        for (int i = 0; i < 7; ++i) out.emplace_back(i + 7, irregular[i]);
    } else {
        out = extrasLineCaptions();
    }
    return out;
}

// Returns a pointer into the static parts table, or nullptr when no part names that page.
const PartPlaces* backPage(const std::string& name) {
    for (const PartPlaces& p : form3605Parts())
        if (p.page == name) return &p;
    return nullptr;
}

bool form3605DrawsPage(const std::string& name) { return name == "3605_p1" || backPage(name); }

// Unlike 3602, the class letter comes from the copy. Names that are not the front page and have no
// back page draw nothing.
void form3605DrawPage(StatementCopy& c, const std::string& name) {
    if (name == "3605_p1") {
        FormPageDrawing page = frontPageDrawing(c.canvas, c.g, c.dpi);
        drawForm3605Front(page);
        return;
    }
    const PartPlaces* page = backPage(name);
    if (!page) return;
    PartPageLayout l;
    l.formNumber = "PS Form 3605";
    l.title = page->title;
    l.part = page->part;
    l.classLetter = c.classLetter;
    l.piecePound = piecePoundLayout(page->part, c.lineContext());
    l.pageNumber = std::stoi(name.substr(name.find("_p") + 2));
    l.captions = captionsOf(name);
    placePart(l, *page);
    if (name == "3605_p3") l.lastLine = kLastFlatsLine;
    if (name == "3605_p4") l.firstLine = kFirstParcelsLine;
    drawPartPage(c.canvas, c.g, c.dpi, l);
}

void form3605FrontPage(StatementCopy& c) {
    const StatementsLayer& s = c.s;
    const MailTypeFile& mt = s.settings.MailTypeSettings;
    const MailType k = c.type;
    for (const char* e : {"holder_name", "holder_address", "holder_citystzip"}) field(c, e);
    // The holder's email is printed into the shorter holder_email_short edit.
    printFieldAt(c, "holder_email_short", statementFieldAt(c, "holder_email"));
    for (const char* e : {"holder_caps", "holder_crid", "holder_phone", "agent_name", "agent_address",
                          "agent_citystzip", "agent_crid", "agent_phone", "owner_name", "owner_address",
                          "owner_citystzip", "owner_crid", "postoffice", "mailing_date", "fedcode", "seq_no"})
        field(c, e);
    // Only a sort that writes the parcel hand-off leaves this statement's stamp.
    if (handoffCode(k)) field(c, "ssf");
    for (const char* e : {"postage_imprint", "postage_precancel", "postage_meter"}) field(c, e);
    // The rules name the category edit to mark.
    printFieldAt(c, statementRules(k).categoryMark, " x");

    // The ounces are 0 when no weight is set, and the weight edits are then left blank. Accepted
    // pieces are the count less the rejects, for example 1000 − 12 = 988.
    const double ounces = mt.pieceOuncesOr0();
    const int accepted = s.counters.pieceCount - s.counters.rejectCount;
    if (mt.weightEntered()) {
        printFieldAt(c, "pc_wt", poundsPerPieceText(ounces));
        printFieldAt(c, "wt_total", totalWeightText(ounces, accepted));
    }
    printFieldAt(c, "pc_total", std::to_string(accepted));
    // Prints one less than nextContainer: a value of 5 prints 4 sacks.
    printFieldAt(c, "sacks", std::to_string(s.presort.nextContainer - 1));
    field(c, "permit_no");
    // The same ounces pick the basis mark, so with no weight entered (0 ounces) any positive piece
    // limit gives the piece mark.
    if (const std::string basis = bpmBasisMark(k, ounces); !basis.empty()) printFieldAt(c, basis, " x");
    if (statementRules(k).cassDate)
        for (const char* e : {"cass_month", "cass_day", "cass_year"}) field(c, e);
    // Class 'B' marks Part A, and any other class marks Part E. Part S is marked only when the
    // extras total is above zero.
    printFieldAt(c, c.classLetter == 'B' ? "part_a" : "part_e", " x");
    if (c.extrasTotal > Money()) printFieldAt(c, "part_s", " x");
    for (const char* e : {"del_con", "sig_con", "hpu", "incentive_type", "fee_type", "signature_name",
                          "signature_phone"})
        field(c, e);
    printFieldAt(c, "version", statementFooter(s.programVersion, s.releaseDate));
}

// Each line-postage row gets a form line from the flats or parcels mapping. Rows that map to 0
// stay in formRows so that each row keeps its index. Flats leave the extras out of the front
// subtotal, and bpmBack does not print the extras part for them.
void bpmCompute(StatementCopy& c) {
    c.formRows.clear();
    c.runningTotal = bpmZoneCalc(c.s);
    const int rows = static_cast<int>(c.s.prices.statementLines.linePostage.size());
    for (int r = 0; r < rows; ++r) c.formRows.push_back(flats(c) ? bpmFlatsFormLine(r) : bpmParcelsFormLine(r));
    c.partTotals = {c.runningTotal};
    c.frontSubtotal = c.runningTotal + (flats(c) ? Money() : c.extrasTotal);
}

// r stays the price-row index, so backline reads row r's postage even when earlier rows were
// skipped.
void printZoneRows(StatementCopy& c) {
    for (std::size_t r = 0; r < c.formRows.size(); ++r)
        if (c.formRows[r] > 0) c.backline(static_cast<int>(r), c.formRows[r], "BA");
}

// The last line-postage entry is the closing total. It is empty when there are no rows.
std::string closingTotal(const StatementCopy& c) {
    const auto& postage = c.s.prices.statementLines.linePostage;
    return postage.empty() ? std::string() : postage.back();
}

// This dereferences without a check, so every name passed in must be a page in form3605Parts.
const PartPlaces& partPage(const std::string& name) { return *backPage(name); }

// Flats span two pages. Page 2 carries the flats lines and their total, and page 3 ("3605_p4")
// carries the Part A total. If beginPage returns false, only that page is skipped.
void bpmBack(StatementCopy& c) {
    if (flats(c)) {
        // Both pages go through the page range like every other statement page.
        const PartPlaces& flatsPage = partPage(c.pages.part);
        if (c.beginPage(2, c.pages.part)) {
            c.partMark(flatsPage.mark);
            c.setFontSize(11);
            printZoneRows(c);
            c.totalAt(*flatsPage.total, closingTotal(c));
            c.zonelessLines(kFlatsZonelessTop);
            c.footer();
        }
        const PartPlaces& parcelsPage = partPage("3605_p4");
        if (c.beginPage(3, "3605_p4")) {
            c.setFontSize(11);
            c.totalAt(*parcelsPage.partTotal, closingTotal(c));
            // The full-service line appears only for barcoded types with full service set. Its
            // amount is the discount pieces times the flats per-piece price, rounded and shown to
            // three places.
            if (mailTypeRow(c.type).barcoding != Barcoding::Nonbarcoded && c.s.settings.MailTypeSettings.fullService()) {
                const int n = c.s.prices.bpmDiscountPieces;
                c.textAt(parcelsPage.fullService->count, std::to_string(n));
                const Money perPiece = priceMoney(c.s.priceTables.BoundPrintedMatterPrices.flatsPiece, 7);
                c.totalAt(parcelsPage.fullService->amount, currencyText(perPiece.times(n).rounded(3), 3));
            }
            c.footer();
        }
        return;
    }
    // Parcels fit on one page, so the same closing total prints as both the parcels total and the
    // Part A total.
    const PartPlaces& parcelsPage = partPage(c.pages.part);
    if (c.beginPage(2, c.pages.part)) {
        c.partMark(parcelsPage.mark);
        c.setFontSize(11);
        printZoneRows(c);
        c.totalAt(*parcelsPage.total, closingTotal(c));
        c.totalAt(*parcelsPage.partTotal, closingTotal(c));
        c.zonelessLines(kParcelsZonelessTop);
        c.footer();
    }
    extrasprint(c);
}

// Every Lightweight line is priced from the ounce row for the piece weight and that line's column.
// Unlike Bound Printed Matter, the extras always join the front subtotal.
void lightweightCompute(StatementCopy& c) {
    StatementsLayer& s = c.s;
    c.runningTotal = Money();
    c.formRows.clear();
    const int row = ounceRow(s.settings.MailTypeSettings.pieceOuncesOr0());
    for (const LightweightLine& l : lightweightLines(c.type)) {
        c.runningTotal += ratecalc(s, 0, l.level, l.entry, s.priceTables.ParcelSelectLightweightPrices.at(row, l.col));
        c.formRows.push_back(l.formLine);
    }
    c.partTotals = {c.runningTotal};
    c.frontSubtotal = c.runningTotal + c.extrasTotal;
}

void lightweightBack(StatementCopy& c) {
    const PartPlaces& page = partPage(c.pages.part);
    if (c.beginPage(2, c.pages.part)) {
        c.partMark(page.mark);
        c.setFontSize(12);
        // Every Lightweight line prints, each at its own form line, in part "E".
        for (std::size_t r = 0; r < c.formRows.size(); ++r) c.backline(static_cast<int>(r), c.formRows[r], "E");
        c.totalAt(*page.total, c.money(c.runningTotal));
        c.footer(5);
    }
    extrasprint(c);
}

}  // namespace

// Binds class letter 'B' to the 3605 edit list, the parts table and the page callbacks.
const StatementForm kForm3605{'B', form3605Fields, form3605Parts, form3605DrawsPage, form3605DrawPage, form3605FrontPage};
// Postage affixed comes only from statement settings not confirmed for this class: its
// statement dialog marks permit imprint alone.
const StatementSectionRun kBoundPrintedMatter{
    bpmCompute, bpmBack, nullptr,
    "Bound Printed Matter is priced by zone and pound, so this mailing has no single lowest price per piece, "
    "and the statement leaves the price per piece of the postage affixed empty.\r\r"
    "Tallymark prints Bound Printed Matter statements for postage paid by permit imprint: open Statement "
    "Information on the Settings menu, where Imprint is marked, click OK, and print the statement again with "
    "Print Postage Statement on the File menu."};
// Lightweight gives only its compute and back-page steps, with no third step or message.
const StatementSectionRun kLightweight{lightweightCompute, lightweightBack};

}  // namespace tallymark
