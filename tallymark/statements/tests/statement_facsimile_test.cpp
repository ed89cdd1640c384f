// The statement forms drawn whole: with every mark set and the longest values, no rule or
// box edge crosses or touches a mark, a digit or a caption on any page of any form, each
// back page is captioned with its own part of the form, and no value is cut short.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <regex>
#include <set>

#include "common/fit_text.h"
#include "tallymark/statements/form3541_fields.h"
#include "tallymark/statements/statement_geometry.h"
#include "tallymark/statements/tests/ink_printer.h"
#include "tallymark/statements/tests/sample_statement.h"

namespace tallymark::testing {
namespace {

std::string withoutSpaces(std::string s) {
    s.erase(std::remove(s.begin(), s.end(), ' '), s.end());
    return s;
}

std::string shortText(const std::string& s) { return s.size() > 40 ? s.substr(0, 40) + "~" : s; }

bool isMark(const std::string& s) { return s == " X" || s == " x" || s == "X"; }

// Every text clear of every rule, and of every other text: no rule touches a mark or a
// caption, and none crosses a value's digit or letter (a hairline's worth of their ink,
// a quarter point, may lie on a box's edge).
constexpr double kHairline = 1;
// The form's own captions and labels are smaller than any value it prints on one line.
constexpr double kValueSize = 7;
void expectClear(const InkPage& page, const std::string& where) {
    for (const InkItem& t : page.texts) {
        for (const InkItem& r : page.rules)
            if (gapBetween(t.box, r.box) <= (isMark(t.text) || t.size < kValueSize ? 0 : -kHairline))
                ADD_FAILURE() << where << ": a rule at (" << r.box.left() << ", " << r.box.top() << ")-("
                              << r.box.right() << ", " << r.box.bottom() << ") touches \"" << shortText(t.text)
                              << "\" (" << t.box.left() << ", " << t.box.top() << ")-(" << t.box.right() << ", "
                              << t.box.bottom() << ")";
        EXPECT_EQ(t.text.find("..."), std::string::npos) << where << ": \"" << t.text << "\" is cut";
    }
    for (std::size_t i = 0; i < page.texts.size(); ++i)
        for (std::size_t j = i + 1; j < page.texts.size(); ++j)
            if (gapBetween(page.texts[i].box, page.texts[j].box) < 0)
                ADD_FAILURE() << where << ": \"" << shortText(page.texts[i].text) << "\" overprints \""
                              << shortText(page.texts[j].text) << "\"";
}

// The mailings that between them print every page of the five forms, with every
// payment, every affixed-postage choice, every extra service and amounts in the
// thousands and in the millions.
struct Mailing {
    const char* code;
    const char* ounces;
    const char* category;
    const char* payment;
    const char* affixed = "correct";
    bool inCounty = false;
    int scale = 10;  // the sample's pieces multiplied: amounts in the thousands
};

const Mailing kMailings[] = {
    {"SAL", "4.1", "0", "imprint"},          {"SML", "3", "0", "meter", "lowest"},
    {"SAF", "9.9", "0", "precancel", "neither"}, {"SNAF", "4.1", "0", "imprint"},
    {"SMP", "9.9", "0", "meter"},            {"SAL", "4.1", "1", "meter", "neither"},
    {"SML", "3", "1", "imprint"},            {"SAF", "9.9", "1", "imprint"},
    {"SNAF", "4.1", "1", "precancel", "lowest"}, {"SIP", "9.9", "1", "imprint"},
    {"SMP", "9.9", "1", "meter"},            {"FAL", nullptr, "0", "imprint"},
    {"FNAF", "4", "0", "meter", "neither"},  {"FIP", "10.5", "0", "precancel", "lowest"},
    {"BNAF", "12", "0", "imprint"},          {"BIP", "40", "0", "meter", "neither"},
    {"LIP", "3", "0", "imprint"},            {"PAF", "12", "0", "imprint", "correct", true},
    {"PNAF", "4", "1", "imprint", "correct", true},
    // Amounts in the millions on every form.
    {"SAL", "4.1", "1", "imprint", "correct", false, 20000}, {"SIP", "9.9", "1", "meter", "lowest", false, 20000},
    {"FNAF", "4", "0", "imprint", "neither", false, 20000}, {"BIP", "40", "0", "imprint", "correct", false, 20000},
    {"PAF", "4", "0", "meter", "correct", false, 20000},
};

void prepare(SampleStatement& f, const Mailing& m) {
    longEntries(f.s.settings.StatementInfo);
    f.s.settings.StatementInfo.set(6, m.payment);
    f.s.settings.StatementInfo.set(8, m.affixed);
    f.s.settings.StatementInfo.set(15, "1234.567");
    f.s.settings.StatementInfo.set(51, "9998");
    for (int line : {1, 2, 4, 5, 6, 7, 8, 9, 10}) f.s.settings.ExtrasSettings.set(static_cast<std::size_t>(line), "t");
    f.s.settings.ExtrasSettings.set(11, "250");
    f.s.settings.ExtrasSettings.set(12, "300");
    for (auto& n : f.s.sort.packagePieces) n *= m.scale;
    f.s.counters.pieceCount = (f.s.counters.pieceCount - f.s.counters.rejectCount) * m.scale + f.s.counters.rejectCount;
    if (m.inCounty) {
        f.inCountyCopies();
        // Every other ZIP group in the county too: in-county copies and pounds in the hundreds.
        for (std::size_t g = 3; g < f.s.sort.zipGroupInCountyPieces.size(); g += 2)
            f.s.sort.zipGroupInCountyPieces[g] = f.s.sort.zipGroupPieces[g];
    }
}

// Every page of the statement, drawn on the ink printer.
std::vector<InkPage> inkPages(SampleStatement& f) {
    InkPrinter ink;
    f.s.services.printer = &ink;
    f.ui.onPrintDialog(PrintDialogResult::Ok, PrintRequest{1, 999, 1});
    f.s.freshSortFlag = 0;
    pstate(f.s);
    f.s.services.printer = &f.printer;
    return ink.pages;
}

TEST(StatementFacsimile, NoRuleTouchesAMarkADigitOrACaptionOnAnyPage) {
    std::set<std::string> pagesSeen;
    for (const Mailing& m : kMailings) {
        const std::string name = std::string(m.code) + " " + m.category + " " + m.payment + " " + m.affixed;
        SCOPED_TRACE(name);
        SampleStatement f(m.code, m.ounces, m.category, m.payment);
        prepare(f, m);
        const std::vector<InkPage> pages = inkPages(f);
        ASSERT_TRUE(f.ui.messages.empty()) << f.ui.messages.back().text;
        ASSERT_GT(pages.size(), 1u);
        for (std::size_t p = 0; p < pages.size(); ++p) {
            expectClear(pages[p], "page " + std::to_string(p + 1));
            for (const InkItem& t : pages[p].texts)
                if (t.text.rfind("PS Form ", 0) == 0) pagesSeen.insert(t.text + " page " + std::to_string(p + 1));
        }
    }
    EXPECT_GE(pagesSeen.size(), 20u);
}

// A row of a back page's grid: a box across the page, a line high.
bool isGridRow(const QRectF& r) {
    return r.width() > 500 * kDpp && r.height() > 10 * kDpp && r.height() < 16 * kDpp;
}

// Where a value of a grid row stands: between which rules of the row, and under what head.
struct GridCell {
    double left = 0, right = 0;
    bool description = false;  // the cell of the line's number and caption
    bool valueInside = false;  // the value lies wholly between the rules
    const InkItem* head = nullptr;
};

// The cell of a value on a row, and the head over it: of the nearest row of heads above
// the value (the form's smallest type), the one that ends just left of the value's end,
// inside its cell.
GridCell cellOf(const InkPage& page, const QRectF& row, const InkItem& value) {
    const double middle = value.box.center().x(), height = value.box.center().y();
    std::vector<QRectF> rules;
    for (const InkItem& r : page.rules)
        if (r.box.height() > r.box.width() && r.box.top() <= height && r.box.bottom() >= height &&
            r.box.right() >= row.left() - kDpp && r.box.left() <= row.right() + kDpp)
            rules.push_back(r.box);
    std::sort(rules.begin(), rules.end(), [](const QRectF& a, const QRectF& b) { return a.center().x() < b.center().x(); });
    GridCell cell;
    for (std::size_t i = 0; i + 1 < rules.size(); ++i) {
        if (rules[i].center().x() > middle || rules[i + 1].center().x() < middle) continue;
        cell.left = rules[i].right();
        cell.right = rules[i + 1].left();
        cell.description = i == 0;
    }
    cell.valueInside = value.box.left() >= cell.left - kHairline && value.box.right() <= cell.right + kHairline;
    double headRow = -1;
    for (const InkItem& t : page.texts)
        if (t.size == 5 && t.box.bottom() <= value.box.top()) headRow = std::max(headRow, t.box.bottom());
    for (const InkItem& t : page.texts)
        if (t.size == 5 && std::abs(t.box.bottom() - headRow) < kDpp && t.box.left() >= cell.left &&
            t.box.right() <= value.box.right() && t.box.right() >= value.box.right() - 4 * kDpp)
            cell.head = &t;
    return cell;
}

// Every value on a line of a back page's grid, the In-County page among them, stands in a
// cell of its own between the line's rules, right of the line's number and caption and
// under the head of its column.
TEST(StatementFacsimile, GridValuesStandInTheirOwnCellsUnderTheirHeads) {
    int checked = 0, inCounty = 0;
    for (const Mailing& m : kMailings) {
        SampleStatement f(m.code, m.ounces, m.category, m.payment);
        prepare(f, m);
        const std::vector<InkPage> pages = inkPages(f);
        ASSERT_TRUE(f.ui.messages.empty()) << f.ui.messages.back().text;
        for (std::size_t p = 1; p < pages.size(); ++p) {
            const InkPage& page = pages[p];
            bool inCountyPage = false;
            for (const InkItem& t : page.texts) inCountyPage = inCountyPage || t.text == "Part A: In-County Prices";
            for (const InkBox& row : page.boxes) {
                if (!isGridRow(row.rect)) continue;
                std::vector<std::pair<double, double>> taken;
                for (const InkItem& v : page.texts) {
                    // The band titles ("Part A") are in the form's largest small type.
                    if (v.size <= kValueSize || !row.rect.contains(v.box.center())) continue;
                    const std::string where = std::string(m.code) + " " + m.category + " page " + std::to_string(p + 1) +
                                              ": \"" + v.text + "\" at (" + std::to_string(v.box.left()) + ", " +
                                              std::to_string(v.box.top()) + ")";
                    const GridCell cell = cellOf(page, row.rect, v);
                    EXPECT_FALSE(cell.description) << where << " is in the line's description";
                    EXPECT_TRUE(cell.valueInside) << where << " crosses a rule of its cell " << cell.left << "-" << cell.right;
                    EXPECT_NE(cell.head, nullptr) << where << " has no head over its cell " << cell.left << "-" << cell.right;
                    EXPECT_EQ(std::count(taken.begin(), taken.end(), std::pair{cell.left, cell.right}), 0)
                        << where << " shares its cell";
                    taken.emplace_back(cell.left, cell.right);
                    ++checked;
                    inCounty += inCountyPage;
                }
            }
        }
    }
    EXPECT_GT(checked, 500);
    EXPECT_GT(inCounty, 10);
}

// The check marks are drawn alike: each of a page kind (the front page's, the back pages'
// part marks) as tall as the others, none squashed by its box or set in another size,
// the Periodicals front page's in-county mark, printed after the amounts, among them.
TEST(StatementFacsimile, EveryMarkIsAsTallAsTheOthers) {
    struct Drawn {
        double height;
        std::string where;
    };
    // By front or back page and by the mark's letter, a capital or a small x.
    std::map<std::pair<bool, char>, std::vector<Drawn>> marks;
    const StatementGeometry g = statementGeometry(kDpp, kDpp);
    const auto [partAx, partAy] = g.at(*findEdit(form3541Fields(), "part_a"));
    int partA = 0;
    for (const Mailing& m : kMailings) {
        SampleStatement f(m.code, m.ounces, m.category, m.payment);
        prepare(f, m);
        const std::vector<InkPage> pages = inkPages(f);
        ASSERT_TRUE(f.ui.messages.empty()) << f.ui.messages.back().text;
        for (std::size_t p = 0; p < pages.size(); ++p)
            for (const InkItem& t : pages[p].texts) {
                // The front page's own "x" is the form's multiplication sign.
                if (!isMark(t.text) && (p == 0 || t.text != "x")) continue;
                const std::string where = std::string(m.code) + " " + m.category + " page " + std::to_string(p + 1) +
                                          " \"" + t.text + "\" at (" + std::to_string(t.box.left()) + ", " +
                                          std::to_string(t.box.top()) + ")";
                marks[{p == 0, t.text.back()}].push_back({t.box.height(), where});
                partA += m.code[0] == 'P' && p == 0 && t.box.left() >= partAx && t.box.top() >= partAy &&
                         t.box.right() <= partAx + 14 * g.fieldScaleX && t.box.bottom() <= partAy + 14 * g.fieldScaleY;
            }
    }
    EXPECT_EQ(partA, 2) << "the in-county mailings mark Part A";
    EXPECT_EQ(marks.size(), 4u);
    for (const auto& [kind, drawn] : marks) {
        double tallest = 0;
        for (const Drawn& d : drawn) tallest = std::max(tallest, d.height);
        for (const Drawn& d : drawn)
            EXPECT_GE(d.height, tallest - 1) << d.where << " is " << d.height << " dots high, others " << tallest;
    }
}

// A text of n characters in the mix of a name or an address.
std::string valueOf(std::size_t n) {
    const std::string words = "Buckeye Mailing Services 4321 Central Ohio Parkway ";
    std::string s;
    while (s.size() < n) s += words[s.size() % words.size()];
    while (!s.empty() && s.back() == ' ') s.back() = 'x';
    return s;
}

// The smallest size a value of an edit may print at: where the form leaves its box room
// for two lines, the readable floor; elsewhere that of the form's own captions.
double floorOf(const StatementGeometry& g, const EditField& e) {
    return e.roomAbove > 0 ? common::kReadableFontFloor : twoLineFloor(g);
}

// The longest value of that mix the edit takes whole at its floor.
std::string longestValue(common::platform::Canvas& canvas, const StatementGeometry& g, const EditField& e) {
    std::size_t n = 1;
    while (n < 400 && fitAtEdit(canvas, g, e, valueOf(n + 1)).size >= floorOf(g, e)) ++n;
    return valueOf(n);
}

// Each form's front page with every edit filled: check edits marked, the others with the
// longest value they take, each printed whole inside its box and clear of every rule.
TEST(StatementFacsimile, FrontPagesWithEveryEditFilledKeepTheirValuesWhole) {
    for (const char* code : {"SAL", "FAL", "BNAF", "PAF"}) {
        for (const char* category : {"0", "1"}) {
            if (category[0] == '1' && code[0] != 'S') continue;
            SCOPED_TRACE(std::string(code) + " " + category);
            SampleStatement f(code, code[0] == 'B' ? "12" : "4", category);
            InkPrinter ink;
            const StatementForm& form = statementFormFor(f.s.presort.type());
            StatementCopy c = statementCopy(f.s, ink, form, kDpp, kDpp);
            std::string front;
            for (const char* name : {"3602r_p1", "3602n_p1", "3600fcm_p1", "3605_p1", "3541_p1"})
                if (form.drawsPage(name) && (std::string(name) != "3602r_p1" || category[0] == '0') &&
                    (std::string(name) != "3602n_p1" || category[0] == '1'))
                    front = name;
            ASSERT_FALSE(front.empty());
            form.drawPage(c, front);
            common::platform::FontStyle font;
            font.pointSize = 11;
            ink.setFont(font);
            for (const EditField& e : form.fields()) {
                if (e.name == "version" || e.name == (category[0] == '1' ? "holder_email_long" : "holder_email_short"))
                    continue;
                if (category[0] == '0' && (e.name == "holder_nonprofit" || e.name == "owner_nonprofit")) continue;
                // The Periodicals amounts print at fixed points of their own, not at these edits.
                if (front == "3541_p1" && e.y > 400 && e.y < 700) continue;
                // The processing categories take a small mark, the other check boxes a capital.
                const std::string value = e.w <= 12 ? (e.h <= 8 ? " x" : " X") : longestValue(ink, c.g, e);
                const std::size_t before = ink.pages.back().texts.size();
                drawAtEdit(ink, c.g, e, value);
                std::string whole;
                for (std::size_t i = before; i < ink.pages.back().texts.size(); ++i) {
                    whole += ink.pages.back().texts[i].text;
                    EXPECT_GE(ink.pages.back().texts[i].size, floorOf(c.g, e)) << e.name;
                }
                EXPECT_EQ(withoutSpaces(whole), withoutSpaces(value)) << e.name;
                // A box with room for two lines holds them at the readable floor.
                if (e.roomAbove > 0) EXPECT_EQ(ink.pages.back().texts.size() - before, 2u) << e.name;
            }
            expectClear(ink.pages.back(), front);
        }
    }
}

// The four edges of a drawn rectangle, as wide as its outline.
std::vector<QRectF> edgesOf(const InkBox& b) {
    const QRectF r = b.rect;
    const double h = b.stroke / 2;
    return {QRectF(r.left() - h, r.top() - h, r.width() + b.stroke, b.stroke),
            QRectF(r.left() - h, r.bottom() - h, r.width() + b.stroke, b.stroke),
            QRectF(r.left() - h, r.top() - h, b.stroke, r.height() + b.stroke),
            QRectF(r.right() - h, r.top() - h, b.stroke, r.height() + b.stroke)};
}

// Two boxes that share a side, as the rows of a stacked block do: they overlap along at
// least half the shorter side and meet on the other axis no further than their outlines.
bool shareASide(const InkBox& a, const InkBox& b) {
    const double overlapX = std::min(a.rect.right(), b.rect.right()) - std::max(a.rect.left(), b.rect.left());
    const double overlapY = std::min(a.rect.bottom(), b.rect.bottom()) - std::max(a.rect.top(), b.rect.top());
    const double outline = std::max(a.stroke, b.stroke);
    return (std::abs(overlapY) <= 2 * outline && overlapX >= std::min(a.rect.width(), b.rect.width()) / 2) ||
           (std::abs(overlapX) <= 2 * outline && overlapY >= std::min(a.rect.height(), b.rect.height()) / 2);
}

// Each front page's boxes (the edits' outlines, the amounts' and the check boxes) keep
// white between them and the frame's lines and between each other's corners and edges;
// only the rows of a stacked block share their sides.
TEST(StatementFacsimile, FrontPageBoxesKeepOffTheFrameAndEachOther) {
    const std::pair<const char*, const char*> fronts[] = {
        {"SAL", "0"}, {"SAL", "1"}, {"FAL", "0"}, {"BNAF", "0"}, {"PAF", "0"}};
    for (const auto& [code, category] : fronts) {
        SCOPED_TRACE(std::string(code) + " " + category);
        SampleStatement f(code, code[0] == 'B' ? "12" : "4", category);
        InkPrinter ink;
        const StatementForm& form = statementFormFor(f.s.presort.type());
        StatementCopy c = statementCopy(f.s, ink, form, kDpp, kDpp);
        form.drawPage(c, statementPagesFor(f.s.presort.type(), f.s.settings.MailTypeSettings.priceCategory()).front);
        const InkPage& page = ink.pages.back();
        // The frame's own rules are drawn thicker than the boxes' outlines (0.6 of a dialog pixel at most).
        const double pixel = (c.g.formPageRect.bottom() - c.g.formPageRect.top()) / 990.0;
        // White a reader sees between two inks: about a third of a point.
        const double white = 0.45 * pixel;
        std::vector<InkBox> boxes;
        std::vector<QRectF> frame = page.lines;
        for (const InkBox& b : page.boxes) {
            if (b.stroke <= 0.65 * pixel) {
                boxes.push_back(b);
                continue;
            }
            for (const QRectF& e : edgesOf(b)) frame.push_back(e);
        }
        ASSERT_GT(boxes.size(), 40u);
        auto where = [](const InkBox& b) {
            return "(" + std::to_string(b.rect.left()) + ", " + std::to_string(b.rect.top()) + ")-(" +
                   std::to_string(b.rect.right()) + ", " + std::to_string(b.rect.bottom()) + ")";
        };
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            for (const QRectF& edge : edgesOf(boxes[i]))
                for (const QRectF& rule : frame)
                    if (gapBetween(edge, rule) < white)
                        ADD_FAILURE() << "the box " << where(boxes[i]) << " touches the frame's rule ("
                                      << rule.left() << ", " << rule.top() << ")-(" << rule.right() << ", "
                                      << rule.bottom() << ")";
            for (std::size_t j = i + 1; j < boxes.size(); ++j) {
                const double h = (boxes[i].stroke + boxes[j].stroke) / 2;
                if (gapBetween(boxes[i].rect.adjusted(-h, -h, h, h), boxes[j].rect) < white &&
                    !shareASide(boxes[i], boxes[j]))
                    ADD_FAILURE() << "the boxes " << where(boxes[i]) << " and " << where(boxes[j]) << " touch";
            }
        }
    }
}

// A publisher's name and a holder's e-mail longer than their boxes print whole, on two
// lines where one does not take them; where the form leaves a box room above, its two
// lines print at a readable size.
TEST(StatementFacsimile, LongNamesAndAddressesPrintWhole) {
    struct Case {
        const char* code;
        const char* category;
        int line;
        const char* value;
        bool roomForTwoLines = false;
    };
    const char* longName = "Metropolitan Direct Mail Services Incorporated of Greater Saint Louis";
    const char* longPhone = "(727) 555-0123 ext. 4567 or 555-0199";
    const Case cases[] = {
        {"PAF", "0", 1, "Buckeye Mailing Services Incorporated of Central Ohio Region"},
        {"SAL", "1", 18, "mailroom@buckeye-mailing-services-of-central-ohio.com"},
        {"SAL", "0", 18, "mailroom.department.of.accounts@buckeye-mailing-services-of-central-ohio.com"},
        {"FAL", "0", 2, "12345 North Westmoreland Boulevard, Building C, Suite 1200, Mail Stop 4"},
        {"BNAF", "0", 21, longName, true},
        {"LIP", "0", 26, longName, true},
        {"BNAF", "0", 4, longPhone, true},
        {"LIP", "0", 25, longPhone, true},
        {"FAL", "0", 21, longName, true},
        {"FAL", "0", 26, longName, true},
        {"FAL", "0", 4, longPhone, true},
        {"FAL", "0", 25, longPhone, true},
        {"SAL", "0", 26, longName, true},
        {"SAL", "1", 25, longPhone, true},
        {"SAL", "0", 4, longPhone, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.code) + " line " + std::to_string(c.line));
        SampleStatement f(c.code, c.code[0] == 'B' ? "12" : c.code[0] == 'L' ? "3" : "4", c.category);
        f.s.settings.StatementInfo.set(static_cast<std::size_t>(c.line), c.value);
        f.s.settings.PeriodicalSettings.set(7, "weekly");
        const std::vector<InkPage> pages = inkPages(f);
        ASSERT_TRUE(f.ui.messages.empty()) << f.ui.messages.back().text;
        // Its words in order on the front page, on one line or two.
        std::string joined;
        double smallest = 99;
        for (const InkItem& t : pages.front().texts) {
            const std::string v = c.value;
            if (v.find(t.text) == std::string::npos || t.text.size() < 8) continue;
            joined += t.text;
            smallest = std::min(smallest, t.size);
        }
        EXPECT_EQ(withoutSpaces(joined), withoutSpaces(c.value));
        EXPECT_GE(smallest, c.roomForTwoLines ? common::kReadableFontFloor : twoLineFloor(statementGeometry(kDpp, kDpp)))
            << joined;
        expectClear(pages.front(), "front page");
    }
}

// Each back page heads and captions its check box with the part of the form it is, the
// letter of its title, which the front page and the instructions use too.
TEST(StatementFacsimile, BackPagesNameTheirPartsOfTheForm) {
    struct Case {
        const char* code;
        const char* category;
        bool inCounty;
        std::vector<std::string> parts;  // the back pages' parts in order
    };
    const Case cases[] = {
        {"PAF", "0", true, {"A", "B", "C", "D", "E"}},
        {"PNAF", "0", false, {"B", "C", "D", "E"}},
        {"BNAF", "0", false, {"A"}},
        {"BIP", "0", false, {"A", "S"}},
        {"LIP", "0", false, {"E", "S"}},
        {"SAL", "0", false, {"A"}},
        {"SMP", "1", false, {"I", "J", "S"}},
        {"FIP", "0", false, {"C", "S"}},
    };
    const std::regex title("Part ([A-Z]): [^:]*");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        SampleStatement f(c.code, c.code[0] == 'B' ? "12" : c.code[0] == 'P' || c.code[0] == 'L' ? "4" : "9.9",
                          c.category, "imprint");
        f.s.settings.PeriodicalSettings.set(7, "weekly");
        for (int line : {1, 2}) f.s.settings.ExtrasSettings.set(static_cast<std::size_t>(line), "t");
        f.s.settings.ExtrasSettings.set(11, "250");  // insurance up to $500 is chosen: its value
        if (c.inCounty) f.inCountyCopies();
        const std::vector<InkPage> pages = inkPages(f);
        ASSERT_TRUE(f.ui.messages.empty()) << f.ui.messages.back().text;
        std::vector<std::string> parts;
        for (std::size_t p = 1; p < pages.size(); ++p) {
            std::set<std::string> heads, checks, titles;
            for (const InkItem& t : pages[p].texts) {
                std::smatch m;
                if (std::regex_match(t.text, m, title)) titles.insert(m[1]);
                if (t.text.rfind("Check if Part ", 0) == 0) checks.insert(t.text.substr(14, t.text.size() - 14 - 8));
                if (t.text.size() == 6 && t.text.rfind("Part ", 0) == 0) heads.insert(t.text.substr(5));
            }
            // A page's parts: its title's and its line blocks' heads, each with its check box.
            std::set<std::string> named = titles;
            named.insert(heads.begin(), heads.end());
            EXPECT_EQ(checks, named) << "page " << p + 1;
            parts.insert(parts.end(), named.begin(), named.end());
        }
        const auto end = std::unique(parts.begin(), parts.end());
        parts.erase(end, parts.end());
        EXPECT_EQ(parts, c.parts);
        // The front page names each of them beside its parts' marks, alone or in a range.
        std::set<char> front;
        for (const InkItem& t : pages.front().texts) {
            const bool letter = std::isupper(static_cast<unsigned char>(t.text[0])) != 0;
            if (letter && (t.text.size() == 1 || t.text[1] == ' ')) front.insert(t.text[0]);  // "A", "S Comm."
            if (t.text.size() == 5 && t.text.substr(1, 3) == "\xE2\x80\x93")
                for (char l = t.text[0]; l <= t.text[4]; ++l) front.insert(l);
        }
        for (const std::string& p : parts) EXPECT_TRUE(front.count(p[0])) << "the front page has no part " << p;
    }
}

// The five forms' front pages: the front page of each, the one mailing that prints it.
struct FrontOf {
    const char* code;
    const char* ounces;
    const char* category;
};
const FrontOf kFronts[] = {{"SAL", "4", "0"}, {"SAL", "4", "1"}, {"FAL", "4", "0"}, {"BNAF", "12", "0"}, {"PAF", "4", "0"}};

// Numbers and identifiers as long as a mailer's: each prints as one value on one line,
// whatever its box, and an e-mail address breaks only after its "@" or before a ".".
TEST(StatementFacsimile, IdentifiersPrintWholeOnOneLine) {
    const std::pair<int, const char*> identifiers[] = {
        {7, "PERMIT-1234567890"},  {16, "NP-123456789012345"}, {19, "CAPS-123456789012"}, {20, "246813579024680"},
        {24, "135792468013579"},   {29, "NP-987654321098765"}, {30, "112233445566778"},   {31, "FAC-1234-5678-9012"},
        {32, "SEQ-000123456789"},  {44, "PERMIT-9876543210"},  {46, "PUB-0001234-5678"},  {50, "PERMIT-1357924680"},
    };
    const std::string email = "mailroom@buckeye-mailing-services-of-central-ohio.example.com";
    for (const FrontOf& m : kFronts) {
        SCOPED_TRACE(std::string(m.code) + " " + m.category);
        SampleStatement f(m.code, m.ounces, m.category, "meter");
        longEntries(f.s.settings.StatementInfo);
        for (const auto& [line, value] : identifiers) f.s.settings.StatementInfo.set(static_cast<std::size_t>(line), value);
        for (int line : {18, 45}) f.s.settings.StatementInfo.set(static_cast<std::size_t>(line), email);
        f.s.settings.StatementInfo.set(8, "neither");  // postage due from the permit: its number
        f.s.settings.StatementInfo.set(15, "0.015");
        f.s.settings.PeriodicalSettings.set(7, "weekly");
        const std::vector<InkPage> pages = inkPages(f);
        ASSERT_TRUE(f.ui.messages.empty()) << f.ui.messages.back().text;
        int whole = 0;
        std::vector<std::string> emailParts;
        for (const InkItem& t : pages.front().texts) {
            for (const auto& [line, value] : identifiers) {
                const std::string v = value;
                whole += t.text == v;
                if (t.text != v && t.text.size() > 2 && v.find(t.text) != std::string::npos)
                    ADD_FAILURE() << "\"" << v << "\" is broken: \"" << t.text << "\"";
            }
            if (t.text.size() > 2 && email.find(t.text) != std::string::npos) emailParts.push_back(t.text);
        }
        EXPECT_GE(whole, 6);
        // Each address whole, or in parts that end after its "@" or start with a ".".
        std::string joined;
        for (const std::string& part : emailParts) {
            if (!joined.empty() && joined != email && joined.back() != '@' && part.front() != '.')
                ADD_FAILURE() << "the e-mail address is broken before \"" << part << "\"";
            joined = joined == email ? part : joined + part;
        }
        EXPECT_EQ(joined, email);
        expectClear(pages.front(), "front page");
    }
}

// Names and addresses with descenders (and accented capitals) too long for one line in
// every box of the five front pages that takes them: the ink of each line, descenders and
// accents included, stays clear of its box's edges and of every other rule.
TEST(StatementFacsimile, TwoLineValuesKeepTheirInkInsideTheirBoxes) {
    // Clear by more than a hairline: a third of a point.
    constexpr double kClear = 1.4;
    const std::string name = "Gregory Kingsbury Agency of Youngstown Synergy Quay Pygmy Jiggly Group";
    const std::string address = "\xC3\x89mile \xC3\x85ngstr\xC3\xB6m Way, Kingsbury Gypsy Quay Building G, Jiggly Bay";
    for (const FrontOf& m : kFronts) {
        SCOPED_TRACE(std::string(m.code) + " " + m.category);
        SampleStatement f(m.code, m.ounces, m.category, "meter");
        for (int line : {1, 5, 12, 21, 26, 42, 43, 49, 54}) f.s.settings.StatementInfo.set(static_cast<std::size_t>(line), name);
        for (int line : {2, 3, 22, 23, 27, 28}) f.s.settings.StatementInfo.set(static_cast<std::size_t>(line), address);
        f.s.settings.PeriodicalSettings.set(7, "weekly");
        const std::vector<InkPage> pages = inkPages(f);
        ASSERT_TRUE(f.ui.messages.empty()) << f.ui.messages.back().text;
        int lines = 0;
        for (const InkItem& t : pages.front().texts) {
            if (t.text.size() < 8 || (name.find(t.text) == std::string::npos && address.find(t.text) == std::string::npos))
                continue;
            ++lines;
            for (const InkItem& r : pages.front().rules)
                if (gapBetween(t.box, r.box) < kClear)
                    ADD_FAILURE() << "\"" << shortText(t.text) << "\" (" << t.box.top() << "-" << t.box.bottom()
                                  << ") within " << gapBetween(t.box, r.box) << " dots of a rule at ("
                                  << r.box.left() << ", " << r.box.top() << ")-(" << r.box.right() << ", "
                                  << r.box.bottom() << ")";
        }
        EXPECT_GE(lines, 12);
    }
}

}  // namespace
}  // namespace tallymark::testing
