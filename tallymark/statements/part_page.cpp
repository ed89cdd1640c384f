// Draws a statement back page from the section tables: title, heading, ruled rows and column heads.
#include "tallymark/statements/part_page.h"

#include <algorithm>
#include <map>

#include "tallymark/statements/back_lines.h"
#include "tallymark/statements/form_page_drawing.h"

namespace tallymark {

namespace {

using Align = FormPageDrawing::Align;

// The drawing works in dialog pixels (1.25 per point) placed like the fixed points.
double px(double points) { return points * 1.25; }

}  // namespace

void addTotal(PartPageLayout& l, const PartTotal& t, double captionRight) {
    l.totals.push_back({t.right, t.top, std::string(t.caption), captionRight});
}

void placePart(PartPageLayout& l, const PartPlaces& p) {
    l.letter = p.letter;
    l.marks.emplace_back(p.mark.x, p.mark.y);
    if (p.total) addTotal(l, *p.total);
    if (p.partTotal) addTotal(l, *p.partTotal);
    if (p.fullService) addTotal(l, p.fullService->amount, p.fullService->captionRight());
}

void drawPartPage(common::platform::Canvas& canvas, const StatementGeometry& g, double dpi, const PartPageLayout& s) {
    FormPageDrawing p(canvas, -g.lineOffsetX, -g.lineOffsetY, g.dotsPerPointX * 0.8, g.dotsPerPointY * 0.8, dpi);
    // Everything below is in points, shifted like the values printed on the page. The
    // part's check box is centred on the printed mark (drawn in 16), and the frame
    // reaches left far enough to hold it.
    const double side = 11;
    auto markBox = [&](std::pair<double, double> m) { return std::pair{m.first + s.markMiddle.first - side / 2, m.second + s.markMiddle.second - side / 2}; };
    double left = 40;
    for (const auto& m : s.marks) left = std::min(left, markBox(m).first - 4);
    const double rightEdge = 572;
    // A second part on the same page has no page heading of its own.
    if (!s.title.empty()) {
        p.text(px(left), px(30), 7, "UNITED STATES POSTAL SERVICE", true);
        p.text(px(rightEdge), px(30), 10, s.formNumber, true, Align::Right);
        p.text(px(rightEdge), px(42), 5.5, "Page " + std::to_string(s.pageNumber), false, Align::Right);
        p.text(px((left + rightEdge) / 2), px(50), 10, s.title, true, Align::Centre);
    }

    for (const auto& m : s.marks) {
        const auto [x, y] = markBox(m);
        p.box(px(x), px(y), px(side), px(side), 0.8);
        p.text(px(x + side + 3), px(y + 2.5), 6, "Check if Part " + s.letter + " is used", true);
    }
    for (const PartPageLayout::Total& t : s.totals) {
        p.box(px(t.right - 90), px(t.top - 2), px(92), px(14), 0.8);
        p.text(px(t.captionRight > 0 ? t.captionRight : t.right - 94), px(t.top + 1), 6, t.caption, true, Align::Right);
    }

    std::map<int, std::string> captions(s.captions.begin(), s.captions.end());
    std::vector<std::pair<int, double>> lines;
    for (int line = std::max(1, s.firstLine); line <= (s.lastLine > 0 ? s.lastLine : 110); ++line)
        if (const double y = backLineY(s.part, s.classLetter, line); y > 0) lines.emplace_back(line, y);
    if (lines.empty()) return;

    // Each block of lines (a gap in the line heights starts one) has its own columns: the
    // rules and heads of a block are those its lines print at.
    using Heads = std::vector<std::pair<double, std::string>>;
    auto headsOf = [&](int line, Heads& heads, Heads& rules) {
        heads.clear();
        rules.clear();
        if (!s.heads.empty()) {
            for (const PartPageLayout::Head& h : s.heads) {
                heads.emplace_back(h.right, h.text);
                if (h.rule) rules.emplace_back(h.right, h.text);
            }
            std::sort(heads.begin(), heads.end());
            return;
        }
        const bool pp = s.piecePound && piecePoundLine(s.part, s.classLetter, line);
        const BackColumns c = backColumns(s.part, s.classLetter, line, pp);
        auto head = [&](double x, const char* t) {
            if (x > 0) heads.emplace_back(x, t);
        };
        if (pp) {
            head(c.price, "Price");
            head(c.pieces, "Pieces");
            if (s.poundColumns) {
                head(c.pieceCharge, "Piece Chg.");
                head(c.pounds, "Pounds");
                head(c.poundCharge, "Pound Chg.");
            }
            head(c.piecePrice, "Pc. Price");
            head(c.poundPrice, "Lb. Price");
        } else {
            head(c.price, "Price");
            head(c.count, "Pieces");
        }
        head(c.amount, "Amount");
        head(c.discount, "Discount");
        head(c.postage, "Postage");
        std::sort(heads.begin(), heads.end());
        rules = heads;
    };

    Heads heads, rules;
    headsOf(lines.front().first, heads, rules);
    const double top = lines.front().second - 14;
    p.shade(px(left), px(top - 12), px(rightEdge - left), px(12), QColor(0xd8, 0xd8, 0xd8));
    p.box(px(left), px(top - 12), px(rightEdge - left), px(12), 0.8);
    p.text(px(left + 3), px(top - 10), 7, "Part " + s.letter, true);
    for (const auto& [x, t] : heads) p.text(px(x - 2), px(top - 8), 5, t, false, Align::Right);

    double previous = -1;
    for (const auto& [line, y] : lines) {
        if (previous > 0 && y - previous > 30) {
            p.line(px(left), px(y - 8), px(rightEdge), px(y - 8), 1.2);
            const Heads before = heads;
            headsOf(line, heads, rules);
            // Heads of their own for a block whose columns differ from the block above.
            if (heads != before)
                for (const auto& [x, t] : heads) p.text(px(x - 2), px(y - 7), 5, t, false, Align::Right);
        }
        p.box(px(left), px(y - 1.5), px(rightEdge - left), px(13), 0.4);
        p.text(px(left + 3), px(y + 1), 6.5, std::to_string(line), true);
        auto it = captions.find(line);
        if (it != captions.end()) p.text(px(left + 18), px(y + 1.5), 5.5, it->second);
        for (const auto& [x, t] : rules) p.line(px(x + 2), px(y - 1.5), px(x + 2), px(y + 11.5), 0.3);
        previous = y;
    }
}

}  // namespace tallymark
