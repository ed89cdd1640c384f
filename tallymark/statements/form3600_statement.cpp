// The First-Class statement: PS Form 3600's front page and its parts A (automation), B
// (presorted) and C (parcels), priced per piece by weight row.

#include "tallymark/statements/form3600_statement.h"

#include <cmath>

#include "common/print_text.h"
#include "common/text.h"
#include "tallymark/prices/number_text.h"
#include "tallymark/prices/price_cells.h"
#include "tallymark/prices/price_lines.h"
#include "tallymark/statements/statements_layer.h"
#include "tallymark/statements/form3600_fields.h"
#include "tallymark/statements/form3600_layout.h"
#include "tallymark/statements/form3600_page.h"
#include "tallymark/statements/form3602_front.h"
#include "tallymark/statements/part_page.h"
#include "tallymark/statements/standard_sections.h"
#include "tallymark/statements/statement_fields.h"
#include "tallymark/tables/statement_rules.h"

namespace tallymark {

// Rounds a weight up to whole ounces: 4.0 gives row 4 and 4.1 gives row 5. A weight of 0 gives row
// 0, which is why statementWeightProblem only passes weights above 0.
int ounceRow(double w) {
    const double whole = std::floor(w);
    return static_cast<int>(whole == w ? whole : whole + 1);
}

// Cards always take row 5, whatever they weigh. Otherwise a minimum-weight mailing or a piece up
// to 1 oz takes row 1, and heavier pieces step up one row per ounce to 3 oz; everything above 3 oz
// shares row 4. So 1.5 oz gives row 2 and 3.2 oz gives row 4. An unentered weight reads as 0 and
// lands on row 1.
int firstClassLetterRow(const MailTypeFile& mt) {
    if (mt.postcards()) return 5;
    const double w = mt.pieceOuncesOr0();
    if (mt.minimumWeight() || w <= 1) return 1;
    if (w <= 2) return 2;
    if (w <= 3) return 3;
    return 4;
}

namespace {

// Letters and flats marked minimum weight price on row 1. Parcels always price by their rounded-up
// ounces, so a minimum-weight parcel of 2.3 oz still takes row 3.
int firstClassOunceRow(MailType type, const MailTypeFile& mt) {
    const bool parcels = shapeOf(type) == MailShape::Parcels;
    if (!parcels && mt.minimumWeight()) return 1;
    return ounceRow(mt.pieceOuncesOr0());
}

// Picks the price block named by the type's row of the mail-type table. Parcels, and types with no
// block, both fall through to the parcels block.
const PriceBlock& blockOf(const StatementsLayer& s, MailType type) {
    const auto& p = s.priceTables.FirstClassPrices;
    switch (mailTypeRow(type).firstClassBlock) {
        case FirstClassBlock::LettersMachinable: return p.lettersMachinable;
        case FirstClassBlock::LettersAutomation: return p.lettersAutomation;
        case FirstClassBlock::FlatsNonautomation: return p.flatsNonautomation;
        case FirstClassBlock::FlatsAutomation: return p.flatsAutomation;
        case FirstClassBlock::Parcels:
        case FirstClassBlock::None: break;
    }
    return p.parcels;
}

}  // namespace

// Builds one line per sort level, all on the same weight row. The columns count down as the form
// lines count up: with three levels the columns are 3, 2, 1 and the form lines are first, first+1,
// first+2. Cards start at their own first form row. When the rules give a surcharge row, one more
// line for the last level reads column 1 of that row and prints on the form line after the levels.
std::vector<FirstClassLine> firstClassLines(MailType type, const MailTypeFile& mt) {
    const FirstClassLineRules& r = statementRules(type).firstClass;
    const std::vector<std::string> levels = levelList(r.levels);
    const int row = r.weightRow == FirstClassWeightRow::Letter ? firstClassLetterRow(mt) : firstClassOunceRow(type, mt);
    const int first = mt.postcards() ? r.firstCardFormRow : r.firstFormRow;
    std::vector<FirstClassLine> out;
    const int n = static_cast<int>(levels.size());
    for (int i = 0; i < n; ++i) out.push_back({levels[static_cast<std::size_t>(i)], "None", row, n - i, first + i});
    if (r.surchargeRow > 0 && n > 0) out.push_back({levels.back(), "None", r.surchargeRow, 1, first + n});
    return out;
}

// Only three codes are checked: First-Class flats (13 ounce rows), and First-Class parcels and
// Parcel Select Lightweight (16 rows each). Minimum-weight flats and every other code pass. A flat
// of 13.5 oz rounds to row 14 and gets the message. So does a weight of 0, since a weight must be
// above 0.
std::optional<std::string> statementWeightProblem(MailType type, const MailTypeFile& mt) {
    int rows = 0;
    std::string what;
    const MailClass cls = classOf(type);
    const bool firstClass = cls == MailClass::FirstClass;
    if (firstClass && shapeOf(type) == MailShape::Flats) {
        if (mt.minimumWeight()) return std::nullopt;
        rows = 13;
        what = "First-Class flats";
    } else if (firstClass && shapeOf(type) == MailShape::Parcels) {
        rows = 16;
        what = "First-Class parcels";
    } else if (cls == MailClass::Lightweight) {
        rows = 16;
        what = "Parcel Select Lightweight";
    } else {
        return std::nullopt;
    }
    const double w = mt.pieceOuncesOr0();
    if (w > 0 && ounceRow(w) <= rows) return std::nullopt;
    return "The weight of one piece on the Mailing Categories screen (\"" + mt.pieceWeightText() + "\") has no " + what +
           " price. Those prices are for pieces over 0 and up to " + std::to_string(rows) +
           " ounces. Please correct the weight before printing the postage statement.";
}

// Searches statement field numbers 1 through 69 for the one whose edit matches and returns that
// field's text. An unmatched edit gets a static empty string, so the returned reference stays
// valid after the call.
const std::string& statementFieldAt(const StatementCopy& c, std::string_view edit) {
    static const std::string none;
    for (int n = 1; n < 70; ++n)
        if (statementFieldEdit(n) == edit) return c.s.statements.StatementFields[static_cast<std::size_t>(n)];
    return none;
}

// The edit is looked up among this form's own fields, so an edit that the form lacks is skipped
// without drawing.
void printFieldAt(StatementCopy& c, std::string_view edit, const std::string& text) {
    const EditField* e = findEdit(c.form.fields(), edit);
    if (e) drawAtEdit(c.canvas, c.g, *e, text);
}

namespace {

// field prints a statement field at its own edit. fieldAs prints the field of another edit there;
// the front page uses it to put the e-mail on its long line.
void field(StatementCopy& c, std::string_view edit) { printFieldAt(c, edit, statementFieldAt(c, edit)); }
void fieldAs(StatementCopy& c, std::string_view edit, std::string_view from) {
    printFieldAt(c, edit, statementFieldAt(c, from));
}

// Parcels decide Part C, the parcels-only fields and whether extras join the front subtotal and
// the back page.
bool parcels(const StatementCopy& c) { return shapeOf(c.type) == MailShape::Parcels; }
// Part A: the automation letters and flats.
bool automation(const StatementCopy& c) { return mailTypeRow(c.type).barcoding == Barcoding::Barcoded; }

// Part A's full-service discount goes on the line of the mailing's shape.
const FullServiceLine& fullServiceLine(const StatementCopy& c, const PartPlaces& places) {
    // Flats and cards have fixed full-service lines. Any other shape uses the part's own line, so
    // callers must check that the part has one before calling, as both callers do.
    if (shapeOf(c.type) == MailShape::Flats) return kFlatsFullService;
    if (c.s.settings.MailTypeSettings.postcards()) return kCardsFullService;
    return *places.fullService;
}

// Finds the back page of that name in the Form 3600 parts table by linear search. nullptr means
// the name is not a back page of this form.
const PartPlaces* backPage(const std::string& name) {
    for (const PartPlaces& p : form3600Parts())
        if (p.page == name) return &p;
    return nullptr;
}

// Pairs form line numbers with their captions for the part's page. Part B captions only some of
// its lines, and any other part falls back to the extra-services captions.
std::vector<std::pair<int, std::string>> captionsOf(std::string_view part) {
    if (part == "A")
        return {{1, "Cards 5-Digit"},  {2, "Cards 3-Digit"},   {3, "Cards AADC"},  {4, "Cards Mixed AADC"},
                {5, "Letters 5-Digit"}, {6, "Letters 3-Digit"}, {7, "Letters AADC"}, {8, "Letters Mixed AADC"},
                {9, "Flats 5-Digit"},  {10, "Flats 3-Digit"},   {11, "Flats ADC"},  {12, "Flats Mixed ADC"}};
    if (part == "B") return {{1, "Presorted Cards"}, {3, "Presorted Letters"}, {14, "Nonautomation Flats"}};
    if (part == "C") return {{1, "Parcels"}, {2, "Irregular-shape surcharge"}};
    return extrasLineCaptions();
}

// The front page is matched by its name; any other page counts only if it is in the parts table.
bool form3600DrawsPage(const std::string& name) { return name == "3600fcm_p1" || backPage(name); }

void form3600DrawPage(StatementCopy& c, const std::string& name) {
    if (name == "3600fcm_p1") {
        FormPageDrawing page = frontPageDrawing(c.canvas, c.g, c.dpi);
        drawForm3600Front(page);
        return;
    }
    const PartPlaces* page = backPage(name);
    if (!page) return;
    PartPageLayout l;
    l.formNumber = "PS Form 3600";
    l.title = page->title;
    l.part = page->part;
    l.classLetter = 'F';
    // The page number is the text after "_p": "3600fcm_p3" gives 3.
    l.pageNumber = std::stoi(name.substr(name.find("_p") + 2));
    l.captions = captionsOf(page->part);
    // The places are copied so the full-service line can be swapped for the one of this mailing's
    // shape without changing the shared table. A part with no full-service line keeps none.
    PartPlaces places = *page;
    if (places.fullService) places.fullService = fullServiceLine(c, *page);
    placePart(l, places);
    drawPartPage(c.canvas, c.g, c.dpi, l);
}

void form3600FrontPage(StatementCopy& c) {
    const StatementsLayer& s = c.s;
    const MailTypeFile& mt = s.settings.MailTypeSettings;
    for (const char* e : {"holder_name", "holder_address", "holder_citystzip"}) field(c, e);
    fieldAs(c, "holder_email_long", "holder_email");
    for (const char* e : {"holder_caps", "holder_crid", "holder_phone", "agent_name", "agent_address",
                          "agent_citystzip", "agent_crid", "agent_phone", "owner_name", "owner_address",
                          "owner_citystzip", "owner_crid", "postoffice", "mailing_date", "fedcode", "seq_no"})
        field(c, e);
    if (parcels(c)) field(c, "ssf");
    for (const char* e : {"postage_imprint", "postage_precancel", "postage_meter"}) field(c, e);

    // Exactly one category box is checked: letters, parcels, or flats for any other shape.
    printFieldAt(c, shapeOf(c.type) == MailShape::Letters ? "cat_letter" : parcels(c) ? "cat_parcel" : "cat_flat", " x");

    // Rejected pieces are left out of the piece count and the total weight on the front page.
    const int accepted = s.counters.pieceCount - s.counters.rejectCount;
    // Both weights print only when a piece weight was entered, so an unentered weight leaves both
    // boxes empty instead of printing zeros.
    if (mt.weightEntered()) {
        const double ounces = mt.pieceOuncesOr0();
        printFieldAt(c, "pc_wt", poundsPerPieceText(ounces));
        printFieldAt(c, "wt_total", totalWeightText(ounces, accepted));
    }
    printFieldAt(c, "pc_total", std::to_string(accepted));

    // nextContainer is the number the next container would get, so 1 means there are no
    // containers. Container types are indexed from 1, and slot 0 is never read.
    const int containers = s.presort.nextContainer - 1;
    const auto& types = s.sort.containerType;
    const std::string first = containers > 0 && types.size() > 1 ? types[1] : "";
    // The first container's type chooses the box: "T" counts flat trays and "S" counts sacks.
    // Otherwise, without mmTrays, all containers count as EMM trays.
    if (first == "T") {
        printFieldAt(c, "flat_trays", std::to_string(containers));
    } else if (first == "S") {
        printFieldAt(c, "sacks", std::to_string(containers));
    } else if (!mt.mmTrays()) {
        printFieldAt(c, "emm_trays", std::to_string(containers));
    } else {
        // Each container typed "1" counts as a one-foot tray and the rest as two-foot. For
        // example, five containers typed 1, 2, 1, 1, 2 print 3 and 2.
        int oneFoot = 0;
        for (int i = 1; i <= containers && i < static_cast<int>(types.size()); ++i)
            if (types[static_cast<std::size_t>(i)] == "1") ++oneFoot;
        printFieldAt(c, "one_foot_trays", std::to_string(oneFoot));
        printFieldAt(c, "two_foot_trays", std::to_string(containers - oneFoot));
    }
    field(c, "permit_no");
    // The CASS date prints only for automation codes and for barcoded parcels.
    if (automation(c) || (parcels(c) && !mt.notBarcoded()))
        for (const char* e : {"cass_month", "cass_day", "cass_year"}) field(c, e);
    for (const char* e : {"move_ancillary", "move_ncoa", "move_acs", "move_alternative", "move_multiple",
                          "move_onecode", "move_na"})
        field(c, e);
    // A part's box is checked when its letter is among the parts this statement's pages use.
    const std::pair<char, const char*> parts[] = {{'A', "part_a"}, {'B', "part_b"}, {'C', "part_c"}};
    for (auto [letter, edit] : parts)
        if (c.pages.partLetter.find(letter) != std::string::npos) printFieldAt(c, edit, " x");
    // Part S is checked only when the extra services cost more than nothing.
    if (c.extrasTotal > Money()) printFieldAt(c, "part_s", " x");
    for (const char* e : {"dvd", "political_yes", "political_no", "election_yes", "election_no", "incentive_type",
                          "fee_type", "signature_name", "signature_phone"})
        field(c, e);
    printFieldAt(c, "version", statementFooter(s.programVersion, s.releaseDate));
}

// Must run before firstClassBack, which reads the form rows and the running total built here. Each
// line's cell is priced through ratecalc for its level and entry, then added to the total. Its
// form line is pushed in the same order, so row r of the back page matches line r.
void firstClassCompute(StatementCopy& c) {
    StatementsLayer& s = c.s;
    c.runningTotal = Money();
    c.formRows.clear();
    const PriceBlock& block = blockOf(s, c.type);
    for (const FirstClassLine& l : firstClassLines(c.type, s.settings.MailTypeSettings)) {
        // The surcharge is added to pieces priced on the line before; it is no price of
        // its own, so it must not become the lowest price per piece.
        const int surchargeRow = statementRules(c.type).firstClass.surchargeRow;
        const bool surcharge = surchargeRow > 0 && l.row == surchargeRow;
        const double lowest = s.prices.lowestPrice;
        c.runningTotal += ratecalc(s, 0, l.level, l.entry, block.at(l.row, l.col));
        if (surcharge) s.prices.lowestPrice = lowest;
        c.formRows.push_back(l.formLine);
    }
    // First-Class keeps a single part total. Extras join the front subtotal only for parcels, the
    // one shape whose back page prints them.
    c.partTotals = {c.runningTotal};
    c.frontSubtotal = c.runningTotal + (parcels(c) ? c.extrasTotal : Money());
}

// The back page is Part A for automation codes, C for parcels and B otherwise. When the form has
// no place for that part, or the page does not begin, no rows print, but parcels still print their
// extras.
void firstClassBack(StatementCopy& c) {
    const std::string part = automation(c) ? "A" : parcels(c) ? "C" : "B";
    const PartPlaces* places = findPart(form3600Parts(), c.pages.part, part);
    if (places && c.beginPage(2, c.pages.part)) {
        c.partMark(places->mark);
        c.setFontSize(12);
        for (std::size_t r = 0; r < c.formRows.size(); ++r) c.backline(static_cast<int>(r), c.formRows[r], part);
        c.totalAt(*places->total, c.money(c.runningTotal));
        const MailTypeFile& mt = c.s.settings.MailTypeSettings;
        // The full-service line prints only when the part has one and the mailing claims full
        // service. Its amount is the accepted pieces times one block cell: column 1 of row 6 of
        // the automation letters block for letters, or of row 14 of the automation flats block
        // otherwise. For example, 1,000 pieces at a cell of 0.003 come to 3.00.
        if (places->fullService && mt.fullService()) {
            const int n = c.s.counters.pieceCount - c.s.counters.rejectCount;
            const auto& p = c.s.priceTables.FirstClassPrices;
            const Money perPiece = shapeOf(c.type) == MailShape::Letters ? priceMoney(p.lettersAutomation, 6, 1)
                                                                         : priceMoney(p.flatsAutomation, 14, 1);
            const FullServiceLine& line = fullServiceLine(c, *places);
            c.textAt(line.count, std::to_string(n));
            c.totalAt(line.amount, c.money(perPiece.times(n)));
        }
        c.footer(parcels(c) ? 5 : 0);
    }
    if (parcels(c)) extrasprint(c);
}

}  // namespace

// kForm3600 gives the statement printer this form's letter, its fields, its parts table, the page
// test and drawer, and the front-page filler. kFirstClass pairs the price pass with the back page
// that reads its results.
const StatementForm kForm3600{'F', form3600Fields, form3600Parts, form3600DrawsPage, form3600DrawPage, form3600FrontPage};
const StatementSectionRun kFirstClass{firstClassCompute, firstClassBack};

}  // namespace tallymark
