// Prints the postage statement: checks first, then each copy's pages, totals and price lines.
#include "tallymark/statements/statement_print.h"

#include "common/print_frame.h"
#include "common/print_text.h"
#include "common/text.h"
#include "tallymark/presort/print_file.h"
#include "tallymark/prices/number_text.h"
#include "tallymark/prices/price_cells.h"
#include "tallymark/reports/print_frame.h"
#include "tallymark/reports/zoneless_notice.h"
#include "tallymark/prices/zones.h"
#include "tallymark/statements/statements_layer.h"
#include "tallymark/statements/form3600_statement.h"
#include "tallymark/statements/statement_fields.h"
#include "tallymark/statements/statement_info.h"

namespace tallymark {

using common::platform::FontStyle;

bool StatementCopy::drawing() const { return s.reports.statement.printThisPage && !s.reports.stopPrinting; }

bool StatementCopy::beginPage(int n, const std::string& pageName) {
    auto& r = s.reports;
    auto& u = r.statement;
    // The stop test uses the number of the page just finished, so with toPage 3, beginning page 4
    // stops printing; the flag stays set until pstate clears it for the next copy.
    if (r.pageNumber >= u.toPage) r.stopPrinting = true;
    // No printer page follows a page that was not drawn, so a range that starts after
    // page 1 starts the document with its first page.
    if (!r.stopPrinting && u.printThisPage) printer.newPage();
    r.pageNumber = n;
    // With a range of 2 to 3, page 1 is not drawn, so page 2 opens no printer page and is drawn on
    // the document's first page.
    u.printThisPage = u.fromPage <= n;
    // Once stopped, the progress window is closed; otherwise it shows page n and can set
    // printCancelled.
    if (r.stopPrinting)
        s.ui().closePrinting();
    else
        s.ui().showPrinting(n, &r.printCancelled);
    if (!drawing()) return false;
    drawFormPage(pageName);
    return true;
}

void StatementCopy::drawFormPage(const std::string& pageName) {
    // The picture's bold headings and thin rules stay in the picture: the values printed
    // on it are in the plain font of the size before.
    const double size = canvas.font().pointSize;
    form.drawPage(*this, pageName);
    // Restores the plain font at the size saved before the picture was drawn.
    common::resetCanvas(canvas, size);
}

void StatementCopy::setFontSize(double points) {
    FontStyle f = canvas.font();
    f.pointSize = points;
    canvas.setFont(f);
}

void StatementCopy::textAt(double x, double y, const std::string& text) {
    const auto [px, py] = g.fixed(x, y);
    common::textOut(canvas, px, py, text);
}

void StatementCopy::partMark(double x, double y, const std::string& mark) {
    setFontSize(16);
    textAt(x, y, mark);
}

void StatementCopy::rightAt(double x, double y, const std::string& text) {
    const auto [px, py] = g.fixed(x, y);
    // Subtracting the rounded text width makes the text end at x.
    common::textOut(canvas, px - common::RndTextWidth(canvas, text), py, text);
}

void StatementCopy::footer(double k) {
    setFontSize(11);
    // Nothing is printed when the form has no edit named "version".
    if (const EditField* e = findEdit(form.fields(), "version"))
        drawAtEdit(canvas, g, *e, statementFooter(s.programVersion, s.releaseDate), k);
}

void StatementCopy::zonelessLines(double y) {
    const std::string warning = zonelessWarning(s);
    if (warning.empty()) return;
    setFontSize(10);
    const auto [left, top] = g.fixed(54, y);
    // The notice spans 54 to 540 points across, with a line height of 14 points converted to dots
    // and rounded by roundEven.
    drawNotice(canvas, left, top, g.fixed(540, y).first - left, roundEven(14 * g.dotsPerPointY), warning);
}

// Rounds to the copy's decimals (4 with a permit imprint, else 3) before formatting.
std::string StatementCopy::money(Money v) const { return currencyText(v.rounded(priceDecimals), priceDecimals); }

BackLineContext StatementCopy::lineContext() {
    BackLineContext c{canvas, g, classLetter, false, false, {}};
    c.classLetter = classLetter;
    const MailTypeFile& mt = s.settings.MailTypeSettings;
    // Counts as over 3.3 ounces only when a weight was entered and reads above it.
    c.weightOver3_3 = mt.weightEntered() && mt.pieceOuncesOr0() > 3.3;
    c.permitImprint = permitImprint;
    c.allSubscribers = s.settings.PeriodicalSettings.allSubscribers();
    return c;
}

void StatementCopy::backline(int row, int line, const std::string& part) {
    auto& L = s.prices.statementLines;
    // Passes the five column arrays of the statement lines, which the section has filled before
    // the back pages print.
    backlines({&L.lineCount, &L.lineAmount, &L.lineDiscount, &L.linePostage, &L.linePrice}, row, line, part,
              lineContext());
}

namespace {

std::string amountMessage(const std::string& what, const std::string& text) {
    return "The " + what + " on the Statement Information screen (\"" + text +
           "\") is not an amount such as 12.50. Please correct it before printing the postage statement.";
}

// The statement's page names in the order they print.
std::vector<std::string> neededPages(const StatementsLayer& s) {
    const MailType type = s.presort.type();
    const StatementPages p = statementPagesFor(type, s.settings.MailTypeSettings.priceCategory());
    // Front and part pages always come first, then the optional second part and extras; a 3541
    // front adds four fixed pages after them.
    std::vector<std::string> names = {p.front, p.part};
    if (std::string second = secondPartPage(type, s.settings.MailTypeSettings.priceCategory()); !second.empty())
        names.push_back(second);
    if (!p.extras.empty()) names.push_back(p.extras);
    if (p.front == "3541_p1")
        for (const char* n : {"3541_p3", "3541_p4", "3541_p5", "3541_p6"}) names.push_back(n);
    return names;
}

}  // namespace

// Checks run in order and the first failure's message is returned; the last check's message,
// possibly empty, is returned when every earlier check passes.
std::string statementPrecheck(const StatementsLayer& s) {
    const std::string code = s.presort.mailTypeCode();
    const MailTypeFile& mt = s.settings.MailTypeSettings;
    const StatementFile& info = s.settings.StatementInfo;
    if (!s.presort.mailType)
        return "Tallymark cannot print a postage statement for this kind of mailing (" + code + ").";
    const MailType type = *s.presort.mailType;
    const StatementForm& form = statementFormFor(type);
    const bool pp = piecePoundRegime(type, mt);
    if (std::string m = noSectionMessage(type, pp); !m.empty()) return m;
    // The section exists in the type table but has no registered functions.
    if (!statementSectionRun(statementSectionFor(type, pp)))
        return "Tallymark cannot print a postage statement for this kind of mailing (" + code + ") yet.";
    // A weight was entered but cannot be read as a number.
    if (mt.weightEntered() && !mt.pieceWeightGiven())
        return "The weight of one piece on the Mailing Categories screen (\"" + mt.pieceWeightText() +
               "\") is not a number. Please correct it before printing the postage statement.";
    if (std::optional<std::string> m = statementWeightProblem(type, mt)) return *m;
    try {
        // An amount that counts as none (empty, zero or negative) is neither printed nor checked.
        if (info.incentive() > 0 && !amountRuleOk(info.incentiveText()))
            return amountMessage("incentive amount", info.incentiveText());
        if (info.fee() > 0 && !amountRuleOk(info.feeText())) return amountMessage("fee amount", info.feeText());
    } catch (const common::SettingsDamaged& e) {
        return e.what();
    }
    // The per-piece affixed amount is checked only without a permit imprint and when the affixed
    // price is neither of the two fixed choices.
    if (!info.permitImprint() && info.affixedPrice() == AffixedPrice::Neither && !amountRuleOk(info.affixedAmount()))
        return amountMessage("postage affixed per piece", info.affixedAmount());
    // Every page the statement will print must be drawable, so no copy fails partway through its
    // document.
    for (const std::string& name : neededPages(s))
        if (!form.drawsPage(name))
            return "Tallymark has no picture of the form page " + name + " to print the statement on.";
    return unpricedCategoryMessage(s);
}

StatementCopy statementCopy(StatementsLayer& s, common::platform::Printer& printer, const StatementForm& form, double dotsPerPointX,
                            double dotsPerPointY) {
    const MailType type = s.presort.type();
    const MailTypeFile& mt = s.settings.MailTypeSettings;
    StatementCopy c{s, printer, printer.canvas(), form, type, statementGeometry(dotsPerPointX, dotsPerPointY)};
    // Dots per point times 72 gives dots per inch.
    c.dpi = dotsPerPointY * 72.0;
    c.classLetter = classLetter(classOf(type));
    c.pages = statementPagesFor(type, mt.priceCategory());
    c.permitImprint = s.settings.StatementInfo.permitImprint();
    c.priceDecimals = c.permitImprint ? 4 : 3;
    // Parcels whose form has an extra services page.
    c.takesExtras = shapeOf(type) == MailShape::Parcels && !c.pages.extras.empty();
    c.piecePoundRegime = piecePoundRegime(type, mt);
    return c;
}

namespace {

// Whether the statement is to print, with its pages and copies: after the sort as its box
// says, else as the print dialog answers.
bool statementRequested(StatementsLayer& s) {
    auto& r = s.reports;
    auto& u = r.statement;
    // After a sort, every page and one copy are printed, and the select dialog's statement box
    // decides.
    if (s.freshSortFlag == 1) {
        u.fromPage = 1;
        u.toPage = 999;
        u.copies = 1;
        return r.PrintSelectDlog.statement;
    }
    common::platform::PrintRequest request;
    request.toPage = 999;
    request.jobTitle = kStatementJobTitle;
    // A cancelled print dialog returns false, and the busy cursor is turned off while the dialog
    // is shown.
    if (!common::confirmPrintJob(s.ui(), s.services.printer, request, [&] { setBusyCursor(s, false); })) return false;
    u.fromPage = request.fromPage;
    u.toPage = request.toPage;
    u.copies = request.copies;
    return true;
}

}  // namespace

void pstate(StatementsLayer& s) {
    auto& r = s.reports;
    auto& u = r.statement;
    // Starts at 50.0 so that a value below 50 later shows that some price line set a lowest price.
    s.prices.lowestPrice = 50.0;
    s.prices.permitImprint = s.settings.StatementInfo.permitImprint();
    loadData(s);
    if (!statementRequested(s)) return;

    // Everything a copy needs is checked before a document begins.
    if (const std::string m = statementPrecheck(s); !m.empty()) {
        r.reportRefused = true;
        common::platform::showWarning(s.ui(), m);
        return;
    }
    // A false return ends printing without a message.
    if (!GetPrinterDPI(s, u, DpiVariant::Statement)) return;

    const MailType type = s.presort.type();
    const MailTypeFile& mt = s.settings.MailTypeSettings;
    const StatementForm& form = statementFormFor(type);
    const bool pp = piecePoundRegime(type, mt);
    const StatementSectionRun& section = *statementSectionRun(statementSectionFor(type, pp));
    auto& printer = *s.services.printer;

    setBusyCursor(s, true);
    r.printCancelled = false;
    bool noLowestPrice = false;
    // Each copy is rebuilt and its lines recomputed from cleared statement lines; a NoPrice is
    // caught before that copy's document begins, though earlier copies have already printed.
    for (int copy = 1; copy <= u.copies; ++copy) {
        StatementCopy c = statementCopy(s, printer, form, u.dotsPerPointX, u.dotsPerPointY);
        s.prices.statementLines.clear();
        try {
            // The extras total is worked out before the section's lines, so compute can use it.
            if (c.takesExtras) c.extrasTotal = statementExtrascalc(s, c.priceDecimals, c.statementExtrasRows);
            section.compute(c);
        } catch (const NoPrice& e) {
            r.reportRefused = true;
            setBusyCursor(s, false);
            common::platform::showWarning(s.ui(), e.what());
            return;
        }
        // The shared totals are computed only when the section does not print its own front money;
        // a missing lowest price from any copy is remembered for one warning after the loop.
        if (!section.frontMoney) {
            const FrontTotalsInputs totalsIn{s.statements.StatementFields, s.settings.StatementInfo,
                                             s.prices.lowestPrice, s.prices.lowestPrice < 50.0,
                                             s.counters.pieceCount - s.counters.rejectCount};
            c.frontTotals = frontTotals(c.frontSubtotal, totalsIn);
            noLowestPrice = noLowestPrice || c.frontTotals.noLowestPrice;
        }

        // Cleared per copy, since beginPage's stop is sticky within a copy.
        r.stopPrinting = false;
        if (!beginPrintout(s, kStatementJobTitle)) {
            s.prices.statementLines.clear();
            return;
        }
        common::resetCanvas(c.canvas, 13);
        // Page 1 is begun here rather than through beginPage, so no new printer page precedes it.
        r.pageNumber = 1;
        u.printThisPage = u.fromPage <= 1;
        s.ui().showPrinting(1, &r.printCancelled);
        if (u.printThisPage) {
            c.drawFormPage(c.pages.front);
            c.setFontSize(11);
            form.frontPage(c);
            c.setFontSize(13);
            if (section.frontMoney)
                section.frontMoney(c);
            else
                printFrontTotals(c.canvas, c.g, form.fields(), c.frontTotals);
        }
        // Back pages start at size 13 whether or not the front page was drawn.
        c.setFontSize(13);
        section.backPages(c);
        const bool whole = endPrintout(s, kStatementJobTitle);
        s.ui().closePrinting();
        s.prices.statementLines.clear();
        // An incomplete document or a cancel ends the remaining copies.
        if (!whole || r.printCancelled) break;
    }
    setBusyCursor(s, false);
    // The section's own reason is used when it gives one.
    if (noLowestPrice)
        common::platform::showWarning(
            s.ui(), section.noLowestPrice
                        ? section.noLowestPrice
                        : "No price line of this mailing holds pieces, so the statement shows no lowest price per "
                          "piece for the postage affixed at the lowest price.");
}

void PrintPostageStatement1Click(StatementsLayer& s) {
    if (!readTables(s, "complete")) return;
    // Flag 0 makes statementRequested ask through the print dialog.
    s.freshSortFlag = 0;
    // The after-sort batch shows this before all its reports; from the menu it comes here.
    zonelessPrintWarning(s);
    pstate(s);
    // After printing, the sort tables are emptied and package and container numbering restart at
    // 1.
    s.sort = SortTables{};
    s.presort.nextPackage = 1;
    s.presort.nextContainer = 1;
}

}  // namespace tallymark
