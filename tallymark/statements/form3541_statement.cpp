// The PS Form 3541 statement: the front page of the publication and the mailing, and the
// Periodicals section, whose lines and front-page amounts perbackcalc computes: the
// in-county page (only with in-county copies), then the pound, piece, bundle and
// container pages.

#include "tallymark/statements/form3541_statement.h"

#include <iomanip>
#include <sstream>

#include "common/print_text.h"
#include "common/text.h"
#include "tallymark/prices/periodical_pounds.h"
#include "tallymark/statements/statements_layer.h"
#include "tallymark/statements/form3541_fields.h"
#include "tallymark/statements/form3541_layout.h"
#include "tallymark/statements/form3541_page.h"
#include "tallymark/statements/form3602_front.h"
#include "tallymark/statements/form3600_statement.h"
#include "tallymark/statements/periodical_totals_print.h"
#include "tallymark/statements/statement_plan.h"
#include "tallymark/tables/statement_rules.h"

namespace tallymark {

namespace {

// Periodicals flats: the barcoded set (barcoded and co-sacked) and the nonbarcoded set
// (nonbarcoded and co-sacked).
bool barcodedFlatsSet(MailType type) {
    // The test excludes only plain nonbarcoded types, so a co-sacked Periodicals flats type passes
    // both this test and nonbarcodedFlatsSet, and its pieces fill both sets of lines.
    const MailTypeRow& row = mailTypeRow(type);
    return row.mailClass == MailClass::Periodicals && row.shape == MailShape::Flats &&
           row.barcoding != Barcoding::Nonbarcoded;
}
// This mirrors barcodedFlatsSet: it excludes only plain barcoded types.
bool nonbarcodedFlatsSet(MailType type) {
    const MailTypeRow& row = mailTypeRow(type);
    return row.mailClass == MailClass::Periodicals && row.shape == MailShape::Flats &&
           row.barcoding != Barcoding::Barcoded;
}

}  // namespace

std::vector<std::pair<int, int>> outsideCountyPieceRows(MailType type, bool machinable) {
    std::vector<std::pair<int, int>> out;
    // Pairs each form line with consecutive rows, starting at firstRow.
    auto lines = [&](int firstRow, std::initializer_list<int> formLines) {
        int row = firstRow;
        for (int l : formLines) out.emplace_back(row++, l);
    };
    int row = 29;
    // Entries of 0 or less are skipped without using up a row.
    for (int l : statementRules(type).outsideCountyLines)
        if (l > 0) out.emplace_back(row++, l);
    const bool barcoded = barcodedFlatsSet(type), nonbarcoded = nonbarcodedFlatsSet(type);
    // Machinable barcoded flats take five rows (29-33). Nonmachinable barcoded flats take four
    // rows (29-32). That is why the nonbarcoded set starts at 34 or 33.
    if (barcoded) machinable ? lines(29, {1, 3, 5, 7, 9}) : lines(29, {11, 13, 15, 17});
    if (nonbarcoded) {
        const int first = barcoded ? (machinable ? 34 : 33) : 29;
        machinable ? lines(first, {2, 4, 6, 8, 10}) : lines(first, {12, 14, 16, 18});
    }
    if (!out.empty()) lines(39, {35, 36, 37, 38, 39});
    return out;
}

std::vector<std::pair<int, int>> inCountyRows(MailType type, bool fullService) {
    // The basic, 3-digit and 5-digit lines come in threes: nonautomation, automation
    // letters, automation flats.
    const int kind = statementRules(type).inCountyColumn;
    std::vector<std::pair<int, int>> out = {{44, 2}, {45, 2}, {45, 3}, {46, 4 + kind}, {47, 7 + kind}, {48, 10 + kind}};
    if (barcodedFlatsSet(type) && nonbarcodedFlatsSet(type)) out.insert(out.end(), {{49, 4}, {50, 7}, {51, 10}});
    out.insert(out.end(), {{52, 16}, {53, 17}, {54, 18}});
    if (fullService) out.emplace_back(55, 19);
    out.insert(out.end(), {{56, 20}, {57, 24}});
    return out;
}

// The pound page is split unless the advertising percent is 0 or noAdvertising holds; either one
// is enough to give the whole layout.
bool splitPoundLayout(const StatementsLayer& s) { return !(advertisingPercent(s) == 0 || noAdvertising(s)); }

std::string form3541Footer(const std::string& version, const std::string& releaseDate, const ZoneChartFile& chart) {
    const std::string stamp = chart.editionStamp();
    if (stamp.empty()) return statementFooter(version, releaseDate);
    // The first four characters move to the end, behind at most eight characters taken from
    // position 4. A 12-character stamp "ABCDEFGHIJKL" becomes "EFGHIJKLABCD". Any characters after
    // the twelfth are dropped, and a stamp of four or fewer characters stays as it is.
    const std::string rotated = (stamp.size() > 4 ? stamp.substr(4, 8) : "") + stamp.substr(0, 4);
    return "Tallymark Mac Vers. " + version + " - Rel. " + releaseDate + " Facsimile ZAP ZC" + rotated;
}

std::string paddedPoundsPerPiece(double ounces) {
    std::string t = poundsPerPieceText(ounces);
    // Text of 7 or more characters is left as it is. A 6-character "0.1250" becomes " 0.1250".
    if (t.size() < 7) t.insert(0, 7 - t.size(), ' ');
    return t;
}

namespace {

// Prints the value that statementFieldAt returns for the edit at that edit's place.
void field(StatementCopy& c, std::string_view edit) { printFieldAt(c, edit, statementFieldAt(c, edit)); }
bool firstContainerIsSack(const StatementsLayer& s) {
    // Needs at least one container to have been used (nextContainer counts from 1, as the count
    // printed on the front page shows). It reads entry 1 of containerType, and only the exact code
    // "S" counts as a sack.
    return s.presort.nextContainer > 1 && s.sort.containerType.size() > 1 && s.sort.containerType[1] == "S";
}

// Accepts the front page plus every name in form3541BackPage's table; form3541DrawPage relies on
// getting only these names.
bool form3541DrawsPage(const std::string& name) { return name == "3541_p1" || form3541BackPage(name) != nullptr; }

void form3541DrawPage(StatementCopy& c, const std::string& name) {
    if (name != "3541_p1") {
        drawForm3541Back(c.canvas, c.g, c.dpi, name);
        return;
    }
    // The front page is drawn through FormPageDrawing in the dialog's units; the back pages are
    // drawn straight onto the canvas at the statement's geometry.
    FormPageDrawing page = frontPageDrawing(c.canvas, c.g, c.dpi);
    drawForm3541Front(page);
}

void form3541FrontPage(StatementCopy& c) {
    const StatementsLayer& s = c.s;
    const MailTypeFile& mt = s.settings.MailTypeSettings;
    const PeriodicalFile& ps = s.settings.PeriodicalSettings;
    const MailType k = c.type;
    for (const char* e : {"title", "holder_name", "holder_caps", "holder_crid", "agent_phone", "agent_name",
                          "agent_address", "agent_citystzip", "agent_email", "agent_permit", "agent_crid",
                          "postoffice"})
        field(c, e);
    printFieldAt(c, "postoffice_state", s.settings.MailerSettings.postOfficeState());
    // The ZIP is followed by " -" so that the plus-4 edit reads as the rest of the ZIP+4.
    printFieldAt(c, "postoffice_zip", s.settings.MailerSettings.zip() + " " + "-");
    field(c, "postoffice_plus4");

    // Part B is always marked; Part A is marked later, by periodicalFrontMoney, and only when
    // there are in-county copies.
    printFieldAt(c, "part_b", " X");
    const char* prices[] = {"price_regular", "price_nonprofit", "price_classroom", "price_agriculture"};
    // The enum's integer value indexes the array, so priceCategory must give 0 to 3 in the array's
    // order.
    printFieldAt(c, prices[static_cast<int>(mt.priceCategory())], " X");
    printFieldAt(c, "consolidated", " X");

    for (const char* e : {"pub_no", "edition", "mailing_date", "issue_date"}) field(c, e);
    printFieldAt(c, "frequency", ps.printedFrequency());
    field(c, "seq_no");

    const bool sacks = firstContainerIsSack(s);
    // Without sacks, the letter box is marked; with sacks, the parcel box is marked for parcels
    // and the flats box for any other shape.
    printFieldAt(c, !sacks ? "cat_letter" : shapeOf(k) == MailShape::Parcels ? "cat_parcel" : "cat_flat", " X");
    // Rejects are taken out: 1000 pieces with 12 rejects print "988".
    printFieldAt(c, "pc_total", std::to_string(s.counters.pieceCount - s.counters.rejectCount));
    if (mt.weightEntered()) printFieldAt(c, "pc_wt", paddedPoundsPerPiece(mt.pieceOuncesOr0()));
    printFieldAt(c, "advert_percent", ps.advertisingText());
    // The same sack test chooses between the sacks edit and the trays edit; a nextContainer of 7
    // prints "6".
    printFieldAt(c, sacks ? "sacks" : "trays", std::to_string(s.presort.nextContainer - 1));
    // The CASS date prints for barcoded and co-sacked types and is left blank for nonbarcoded
    // ones.
    if (mailTypeRow(k).barcoding != Barcoding::Nonbarcoded)
        for (const char* e : {"cass_month", "cass_day", "cass_year"}) field(c, e);
    for (const char* e : {"stats_month", "stats_day", "stats_year", "signature_name", "contact_name",
                          "signature_phone"})
        field(c, e);
    printFieldAt(c, "version", form3541Footer(s.programVersion, s.releaseDate, s.settings.LocalZoneChart));
}

// Both the in-county back page and the Part A mark depend on this count being above zero.
bool hasInCountyCopies(const StatementCopy& c) { return c.s.prices.zoneTotals.zoneInCountyPieces > 0; }

// periodicalFrontMoney and the back pages read c.periodicalTotals and the statement lines, so this
// must run first for each copy.
void periodicalCompute(StatementCopy& c) { c.periodicalTotals = perbackcalc(c.s); }

void periodicalFrontMoney(StatementCopy& c) {
    printPeriodicalTotals(c.canvas, c.g, c.periodicalTotals);
    if (hasInCountyCopies(c)) printFieldAt(c, "part_a", " X");
}

// at() throws std::out_of_range for a row past the end. Values are printed as stored, as text.
const std::string& countOf(const StatementCopy& c, int row) { return c.s.prices.statementLines.lineCount.at(row); }
const std::string& postageOf(const StatementCopy& c, int row) {
    return c.s.prices.statementLines.linePostage.at(row);
}

// The pointer is dereferenced without a check, so the name must be one of the back pages.
const PartPlaces& pageOf(const std::string& name) { return *form3541BackPage(name); }

void mark(StatementCopy& c, const std::string& page) {
    // The font goes back to 12 after the check box, for the values that follow.
    c.partMark(pageOf(page).mark, "X");
    c.setFontSize(12);
}

// The outside-county pounds, split into advertising and nonadvertising pounds or not.
void outcopoundprint(StatementCopy& c) {
    // With all copies going to subscribers, the subscriber column repeats the total and the
    // other-copies column gets "0".
    const bool subscribers = c.s.settings.PeriodicalSettings.allSubscribers();
    if (!splitPoundLayout(c.s)) {
        const WholePoundTable& w = kWholePounds;
        // The whole layout has three rows: copies from rows 0 and 2, then a sum. Pounds and
        // postage come from rows 23, 25 and 27, and the totals from row 28.
        for (int i = 0; i < 3; ++i) {
            const double y = w.top + kPoundRowHeight * i;
            std::string copies;
            if (i < 2) {
                copies = countOf(c, 2 * i);
            } else {
                long long sum = 0;
                // The third row sums the eight even rows from 4 to 18; text that does not parse
                // counts as 0.
                for (int row = 4; row <= 18; row += 2) sum += static_cast<long long>(common::decimalOr0(countOf(c, row)));
                copies = std::to_string(sum);
            }
            if (subscribers) {
                c.rightAt(w.subscriberCopies, y, copies);
                c.rightAt(w.otherCopies, y, "0");
            }
            c.rightAt(w.totalCopies, y, copies);
            c.rightAt(w.pounds, y, countOf(c, 23 + 2 * i));
            c.rightAt(w.postage, y, postageOf(c, 23 + 2 * i));
        }
        c.totalAt(w.nonadvertisingTotal, countOf(c, 28));
        c.totalAt(w.poundTotal, postageOf(c, 28));
        return;
    }
    const AdvertisingPoundTable& a = kAdvertisingPounds;
    // Eleven rows, where row i uses StatementLines rows 2i and 2i+1. Row 10 (rows 20 and 21)
    // leaves the subscriber columns blank.
    for (int i = 0; i <= 10; ++i) {
        const double y = a.top + kPoundRowHeight * i;
        if (subscribers && i != 10) {
            c.rightAt(a.subscriberCopies, y, countOf(c, 2 * i));
            c.rightAt(a.otherCopies, y, "0");
        }
        c.rightAt(a.totalCopies, y, countOf(c, 2 * i));
        c.rightAt(a.pounds, y, postageOf(c, 2 * i));
        c.rightAt(a.advertisingPounds, y, countOf(c, 2 * i + 1));
        c.rightAt(a.advertisingPostage, y, postageOf(c, 2 * i + 1));
    }
    const NonadvertisingPoundTable& n = kNonadvertisingPounds;
    // Row i reads rows 22+2i and 23+2i; for example, i = 2 reads rows 26 and 27.
    for (int i = 0; i < 3; ++i) {
        const double y = n.top + kPoundRowHeight * i;
        c.rightAt(n.pounds, y, countOf(c, 22 + 2 * i));
        c.rightAt(n.advertisingPounds, y, postageOf(c, 22 + 2 * i));
        c.rightAt(n.nonadvertisingPounds, y, countOf(c, 23 + 2 * i));
        c.rightAt(n.postage, y, postageOf(c, 23 + 2 * i));
    }
    c.totalAt(n.nonadvertisingTotal, countOf(c, 28));
    c.totalAt(n.poundTotal, postageOf(c, 28));
}

void periodicalBack(StatementCopy& c) {
    const StatementsLayer& s = c.s;
    const MailType k = c.type;
    const MailTypeFile& mt = s.settings.MailTypeSettings;
    // The front page is page 1. The pound page is page 2 or 3, depending on whether the in-county
    // page comes first.
    int n = 2;
    if (hasInCountyCopies(c)) {
        if (c.beginPage(n, "3541_p2")) {
            mark(c, "3541_p2");
            for (auto [row, line] : inCountyRows(k, mt.fullService())) c.backline(row, line, "PA");
            c.footer();
        }
        ++n;
    }
    // n advances whether or not beginPage lets the page print, so each page keeps its number.
    if (c.beginPage(n++, "3541_p3")) {
        mark(c, "3541_p3");
        outcopoundprint(c);
        c.zonelessLines(kPoundZonelessTop);
        c.footer();
    }
    if (c.beginPage(n++, "3541_p4")) {
        mark(c, "3541_p4");
        for (auto [row, line] : outsideCountyPieceRows(k, mt.machinable())) c.backline(row, line, "P");
        c.footer();
    }
    // The bundle and container lines: only those with a count other than "0".
    auto chargedLines = [&](int firstRow, int lines, double (*yOf)(int)) {
        // Line j (counted from 1) reads row firstRow+j-1. Only the exact text "0" is skipped, so a
        // blank line keeps its place at yOf(j).
        for (int j = 1; j <= lines; ++j) {
            if (countOf(c, firstRow + j - 1) == "0") continue;
            c.rightAt(kChargeColumns.count, yOf(j), countOf(c, firstRow + j - 1));
            c.rightAt(kChargeColumns.charge, yOf(j), postageOf(c, firstRow + j - 1));
        }
    };
    if (c.beginPage(n++, "3541_p5")) {
        mark(c, "3541_p5");
        // Bundle rows 58-72 match the 15 entries of kBundleCodes, and row 73 holds their total.
        chargedLines(58, 15, bundleLineY);
        c.totalAt(*pageOf("3541_p5").total, postageOf(c, 73));
        c.footer();
    }
    if (c.beginPage(n++, "3541_p6")) {
        // The containers box is checked only when the total count in row 115 is not "0". So the
        // font size is set here as well, because mark would otherwise be what sets it.
        if (countOf(c, 115) != "0") mark(c, "3541_p6");
        c.setFontSize(12);
        // Container rows 74-114 match the 41 entries of kContainerCodes.
        chargedLines(74, 41, containerLineY);
        c.totalAt(*pageOf("3541_p6").total, postageOf(c, 115));
        c.footer();
    }
}

}  // namespace

// Gathers the field list, the parts and the page-drawing and front-page functions that the
// statement printer calls for this form.
const StatementForm kForm3541{'P', form3541Fields, form3541Parts, form3541DrawsPage, form3541DrawPage, form3541FrontPage};
const StatementSectionRun kPeriodicals{periodicalCompute, periodicalBack, periodicalFrontMoney};

}  // namespace tallymark
