// The Standard Mail statement form (PS Form 3602-R and 3602-N) as the statement printer
// uses it: its pages by name and its front page's values.

#include "tallymark/statements/form3602_statement.h"

#include <map>

#include "tallymark/statements/statements_layer.h"
#include "tallymark/statements/back_lines.h"
#include "tallymark/statements/form3602_fields.h"
#include "tallymark/statements/form3602_front.h"
#include "tallymark/statements/part_page.h"
#include "tallymark/statements/standard_lines.h"
#include "tallymark/statements/standard_sections.h"

namespace tallymark {

namespace {

struct BackPage {
    std::string title;
    std::vector<std::string> parts;
};

// The back pages by their number within the form; the nonprofit form's page 14 holds
// Parts I and J, its page 15 the extra services that the commercial form has on 14.
const BackPage* backPage(const std::string& name) {
    static const std::map<std::string, BackPage> pages = [] {
        std::map<std::string, BackPage> m;
        for (const char* k : {"3602r_", "3602n_"}) {
            const std::string f = k;
            m[f + "p2"] = {"Part A: Automation Letters", {"A"}};
            m[f + "p3"] = {"Part B: Nonautomation Letters", {"B"}};
            m[f + "p7"] = {"Part D: Automation Flats", {"D"}};
            m[f + "p8"] = {"Part E: Nonautomation Flats", {"E"}};
            m[f + "p12"] = {"Part G: Marketing Parcels", {"G"}};
        }
        m["3602n_p14"] = {"Part I: Machinable Parcels and Part J: Irregular Parcels", {"I", "J"}};
        m["3602r_p14"] = {"Part S: Extra Services", {"S"}};
        m["3602n_p15"] = {"Part S: Extra Services", {"S"}};
        return m;
    }();
    auto it = pages.find(name);
    return it == pages.end() ? nullptr : &it->second;
}

bool isFront(const std::string& name) { return name == "3602r_p1" || name == "3602n_p1"; }

std::vector<std::pair<int, std::string>> captionsOf(const std::string& part) {
    if (part != "S") return standardPartCaptions(part);
    return extrasLineCaptions();
}

// Where the statement marks a part and prints its totals.
void addMarksAndTotals(PartPageLayout& l, const std::string& page, const std::string& part) {
    using T = PartPageLayout::Total;
    if (part == "A") {
        l.marks = {{31, 55}};
        l.totals = {T{532, 539, "Total Part A Postage"}, T{532, 590, "Full-Service Discount", 358}};
    } else if (part == "B") {
        l.marks = {{30, 58}};
        l.totals = {T{540, 633, "Total Part B Postage"}};
    } else if (part == "D") {
        l.marks = {{31, 57}};
        l.totals = {T{556, 670, "Total Part D Postage"}, T{556, 701, "Full-Service Discount", 376}};
    } else if (part == "E") {
        l.marks = {{31, 57}};
        l.totals = {T{559, 706, "Total Part E Postage"}};
    } else if (part == "G") {
        l.marks = {{32, 56}};
        l.totals = {T{559, 497, "Total Part G Postage"}};
    } else if (part == "I") {
        l.marks = {{33, 75}};
        l.totals = {T{559, 287, "Total Part I Postage"}};
    } else if (part == "J") {
        l.marks = {{35, 313}};
        l.totals = {T{559, 710, "Total Part J Postage"}};
    } else if (part == "S") {
        l.marks = {{31, 330}};
        l.totals = {T{561, page == "3602n_p15" ? 540.0 : 516.0, "Total Part S"}};
    }
}

}  // namespace

bool form3602DrawsPage(const std::string& name) { return isFront(name) || backPage(name); }

void form3602DrawPage(StatementCopy& c, const std::string& name) {
    if (isFront(name)) {
        drawForm3602FrontImage(c.canvas, c.g, name == "3602n_p1", c.dpi);
        return;
    }
    const BackPage* page = backPage(name);
    if (!page) return;
    bool first = true;
    for (const std::string& part : page->parts) {
        PartPageLayout l;
        l.formNumber = name[4] == 'r' ? "PS Form 3602-R" : "PS Form 3602-N";
        l.title = first ? page->title : "";
        l.part = part;
        l.classLetter = 'S';
        l.piecePound = piecePoundLayout(part, c.lineContext());
        l.poundColumns = c.permitImprint;
        l.pageNumber = std::stoi(name.substr(name.find("_p") + 2));
        l.captions = captionsOf(part);
        addMarksAndTotals(l, name, part);
        drawPartPage(c.canvas, c.g, c.dpi, l);
        first = false;
    }
}

void form3602FrontPage(StatementCopy& c) {
    const StatementsLayer& s = c.s;
    const Front3602Inputs in{s.statements.StatementFields,
                             s.settings.MailTypeSettings,
                             s.sort,
                             s.presort.nextContainer,
                             s.counters.pieceCount - s.counters.rejectCount,
                             c.type,
                             c.pages.partLetter,
                             c.extrasTotal,
                             statementFooter(s.programVersion, s.releaseDate)};
    printForm3602Front(c.canvas, c.g, in);
}

const StatementForm kForm3602{'S', form3602Fields, form3602DrawsPage, form3602DrawPage, form3602FrontPage};

}  // namespace tallymark
