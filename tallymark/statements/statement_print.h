#pragma once
// The postage statement printer: the frame every form shares (print decision, pages and
// copies, page range, the copy's geometry and totals) and the seams where a form plugs in
// its pages and a mailing its price-line section.
//
// A form (one per class letter) gives its field table, draws its pages by name and fills
// its front page; a section (one per statement section) computes the price lines before
// the copy's document begins and prints its back pages afterwards. Forms are listed in
// statement_forms.cpp, sections in statement_sections.cpp.

#include <span>
#include <string>
#include <vector>

#include "common/platform/printer.h"
#include "tallymark/prices/extra_services.h"
#include "tallymark/prices/periodical_statement.h"
#include "tallymark/statements/back_lines.h"
#include "tallymark/statements/back_page_places.h"
#include "tallymark/statements/edit_field.h"
#include "tallymark/statements/front_totals.h"
#include "tallymark/statements/statement_geometry.h"
#include "tallymark/statements/statement_plan.h"

namespace tallymark {

struct StatementsLayer;
struct StatementForm;
struct StatementSectionRun;

inline constexpr const char* kStatementJobTitle = "Tallymark Postage Statement";

// One copy of the statement as its pages and section see it.
struct StatementCopy {
    StatementsLayer& s;
    common::platform::Printer& printer;
    common::platform::Canvas& canvas;
    const StatementForm& form;
    MailType type;
    StatementGeometry g{};
    double dpi = 300;  // vertical dots per inch of the canvas
    StatementPages pages{};
    char classLetter = 'S';
    int priceDecimals = 3;
    bool permitImprint = false;
    bool takesExtras = false;
    Money extrasTotal;
    ExtrasRows statementExtrasRows{};
    bool piecePoundRegime = false;
    Money runningTotal, previousTotal;
    int priceRowOffset = 0;
    // Per row of StatementLines the form row it prints on (0: not printed), and the
    // postage of each back page's part; filled by the section.
    std::vector<int> formRows{};
    std::vector<Money> partTotals{};
    // What the section hands to the front page's money block.
    Money frontSubtotal;
    FrontTotals frontTotals{};
    // The Periodicals amounts, which that section prints on the front page itself.
    PeriodicalTotals periodicalTotals{};

    // The page being begun is drawn (inside the range and printing not stopped).
    bool drawing() const;
    // Closes the current page and opens page n; true when page n is drawn, and then its
    // form page (by name) is already drawn.
    bool beginPage(int n, const std::string& pageName);
    void drawFormPage(const std::string& pageName);

    void setFontSize(double points);
    // Text at a fixed point given in points, left-aligned or ending at x.
    void textAt(double x, double y, const std::string& text);
    void rightAt(double x, double y, const std::string& text);
    void textAt(PagePoint at, const std::string& text) { textAt(at.x, at.y, text); }
    // A back page's part mark: every part's check box takes the same mark, in size 16
    // (the size the box is centred for), which stays the font afterwards.
    void partMark(double x, double y, const std::string& mark = "x");
    void partMark(PagePoint at, const std::string& mark = "x") { partMark(at.x, at.y, mark); }
    // A total ending at the right edge of its box.
    void totalAt(const PartTotal& box, const std::string& text) { rightAt(box.right, box.top, text); }
    // The footer line at the form's `version` edit, k dialog pixels lower, in size 11.
    void footer(double k = 0);
    // The warning about destinations without a zone, from y points down between 54 and
    // 540 points, in size 10; nothing when every destination has its zone.
    void zonelessLines(double y);
    // A money total with the statement's decimals ("$1,234.500").
    std::string money(Money v) const;
    // backlines with this copy's canvas, layout and the statement lines.
    void backline(int row, int line, const std::string& part);
    BackLineContext lineContext();
};

// A form of the statement, by the class letter of the mailing's code.
struct StatementForm {
    char classLetter;
    // The statement dialog's edits, where the front page's values and every footer go.
    std::span<const EditField> (*fields)();
    // Where its back pages' marks and totals go.
    std::span<const PartPlaces> (*parts)();
    // Whether the form draws the named page, and drawing it into the page's box.
    bool (*drawsPage)(const std::string& pageName);
    void (*drawPage)(StatementCopy& c, const std::string& pageName);
    // The values of the front page (its picture is drawn, the font is Arial 11).
    void (*frontPage)(StatementCopy& c);
};

// The section of a statement: lines computed before the copy's document begins (they
// may throw NoPrice), then the back pages, begun from page 2.
struct StatementSectionRun {
    void (*compute)(StatementCopy& c);
    void (*backPages)(StatementCopy& c);
    // A section that prints the front page's money itself (in size 13, while the front
    // page is drawn) in place of the shared money block; nullptr for the shared block.
    void (*frontMoney)(StatementCopy& c) = nullptr;
    // Why the section's lines never set a lowest price per piece, said when the postage is
    // affixed at the lowest price; nullptr where its lines price pieces.
    const char* noLowestPrice = nullptr;
};

// A copy of the statement of the sort in the tables, before its price lines.
StatementCopy statementCopy(StatementsLayer& s, common::platform::Printer& printer, const StatementForm& form, double dotsPerPointX,
                            double dotsPerPointY);

// The form a mail type's statement is printed on.
const StatementForm& statementFormFor(MailType type);
// The section's functions; nullptr when the section is not built.
const StatementSectionRun* statementSectionRun(StatementSection section);

// What must hold before a statement can print: the message to show when it cannot,
// empty when it can. Checks the section, the amounts the front page reads, the piece
// weight, the price cells and every page the statement needs.
std::string statementPrecheck(const StatementsLayer& s);

// The statement of the sort in the tables: after the sort (freshSortFlag 1) when its
// box was checked, else through the print dialog.
void pstate(StatementsLayer& s);

// The File menu's reprint from the print file.
void PrintPostageStatement1Click(StatementsLayer& s);

}  // namespace tallymark
