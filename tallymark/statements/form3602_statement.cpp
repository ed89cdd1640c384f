// The Standard Mail statement form (PS Form 3602-R and 3602-N) as the statement printer
// uses it: its pages by name and its front page's values.

#include "tallymark/statements/form3602_statement.h"

#include "tallymark/statements/statements_layer.h"
#include "tallymark/statements/back_lines.h"
#include "tallymark/statements/form3602_fields.h"
#include "tallymark/statements/form3602_front.h"
#include "tallymark/statements/form3602_layout.h"
#include "tallymark/statements/part_page.h"
#include "tallymark/statements/standard_lines.h"
#include "tallymark/statements/standard_sections.h"

namespace tallymark {

namespace {

// The two front-page names are the commercial ("3602r_p1") and nonprofit ("3602n_p1") pages. Any
// other name is either a back page in form3602Parts or a page this form does not draw.
bool isFront(const std::string& name) { return name == "3602r_p1" || name == "3602n_p1"; }

// Scans form3602Parts in order and stops at the first part whose page matches the name.
bool isBackPage(const std::string& name) {
    for (const PartPlaces& p : form3602Parts())
        if (p.page == name) return true;
    return false;
}

// Part "S" takes the extra-services captions. Every other part letter gets the Standard Mail
// captions for that letter.
std::vector<std::pair<int, std::string>> captionsOf(std::string_view part) {
    if (part != "S") return standardPartCaptions(std::string(part));
    return extrasLineCaptions();
}

}  // namespace

bool form3602DrawsPage(const std::string& name) { return isFront(name) || isBackPage(name); }

// Any name that form3602DrawsPage accepts ends up here. The front pages are drawn as a picture,
// with the nonprofit variant only for "3602n_p1". Back pages are built from each matching parts
// row.
void form3602DrawPage(StatementCopy& c, const std::string& name) {
    if (isFront(name)) {
        drawForm3602FrontImage(c.canvas, c.g, name == "3602n_p1", c.dpi);
        return;
    }
    // There is no break after a match, so if several parts rows name this page, each one lays out
    // and draws its part onto the same canvas.
    for (const PartPlaces& places : form3602Parts()) {
        if (places.page != name) continue;
        PartPageLayout l;
        // The fifth character separates the variants: "3602r_p3"[4] is 'r', so it gets 3602-R. Any
        // other letter gets 3602-N.
        l.formNumber = name[4] == 'r' ? "PS Form 3602-R" : "PS Form 3602-N";
        l.title = places.title;
        l.part = places.part;
        l.classLetter = 'S';
        l.piecePound = piecePoundLayout(places.part, c.lineContext());
        // The pound columns are laid out only when the copy is paid by permit imprint.
        l.poundColumns = c.permitImprint;
        // The page number is the digits after "_p": "3602n_p3" gives "3", which is 3. std::stoi
        // throws if no digits follow.
        l.pageNumber = std::stoi(name.substr(name.find("_p") + 2));
        l.captions = captionsOf(places.part);
        placePart(l, places);
        drawPartPage(c.canvas, c.g, c.dpi, l);
    }
}

void form3602FrontPage(StatementCopy& c) {
    const StatementsLayer& s = c.s;
    // The piece count passed to the front page is the accepted pieces, the counted pieces less the
    // rejects.
    const Front3602Inputs in{s.statements.StatementFields,
                             s.settings.MailTypeSettings,
                             s.sort,
                             s.presort.nextContainer,
                             s.counters.pieceCount - s.counters.rejectCount,
                             c.type,
                             c.pages.partLetter,
                             c.extrasTotal.toDouble(),
                             statementFooter(s.programVersion, s.releaseDate)};
    printForm3602Front(c.canvas, c.g, in);
}

// The class letter is fixed at 'S', and this binds it to the edit list, the parts table and the
// three page callbacks.
const StatementForm kForm3602{'S', form3602Fields, form3602Parts, form3602DrawsPage, form3602DrawPage, form3602FrontPage};

}  // namespace tallymark
