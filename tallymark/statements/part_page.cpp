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
    struct Line {
        int number;
        double y;
        GridLine columns;
    };
    // Blocks of lines (a gap in the line heights starts one), each headed by every column
    // its lines print at.
    std::vector<std::vector<Line>> blocks;
    double previous = -1;
    for (int line = std::max(1, s.firstLine); line <= (s.lastLine > 0 ? s.lastLine : 110); ++line) {
        const double y = backLineY(s.part, s.classLetter, line);
        if (y <= 0) continue;
        if (blocks.empty() || y - previous > 30) blocks.emplace_back();
        const bool pp = s.piecePound && piecePoundLine(s.part, s.classLetter, line);
        blocks.back().push_back({line, y, gridColumns(s.part, s.classLetter, line, pp, s.poundColumns)});
        previous = y;
    }
    if (blocks.empty()) return;
    auto headsOf = [](const std::vector<Line>& block) {
        std::map<double, std::string_view> heads;
        for (const Line& l : block)
            for (const GridColumn& c : l.columns) heads.emplace(c.right, c.head);
        return heads;
    };
    auto drawHeads = [&](const std::map<double, std::string_view>& heads, double y) {
        for (const auto& [x, t] : heads) p.text(px(x - kRuleAfterValue), px(y), 5, std::string(t), false, Align::Right);
    };

    const double top = blocks.front().front().y - 14;
    p.shade(px(left), px(top - 12), px(rightEdge - left), px(12), QColor(0xd8, 0xd8, 0xd8));
    p.box(px(left), px(top - 12), px(rightEdge - left), px(12), 0.8);
    p.text(px(left + 3), px(top - 10), 7, "Part " + s.letter, true);
    std::map<double, std::string_view> heads = headsOf(blocks.front());
    drawHeads(heads, top - 8);

    for (const std::vector<Line>& block : blocks) {
        const double y0 = block.front().y;
        if (&block != &blocks.front()) {
            p.line(px(left), px(y0 - 8), px(rightEdge), px(y0 - 8), 1.2);
            // Heads of their own for a block whose columns differ from the block above.
            const std::map<double, std::string_view> before = heads;
            heads = headsOf(block);
            if (heads != before) drawHeads(heads, y0 - 7);
        }
        for (const Line& l : block) {
            p.box(px(left), px(l.y - 1.5), px(rightEdge - left), px(13), 0.4);
            p.text(px(left + 3), px(l.y + 1), 6.5, std::to_string(l.number), true);
            if (auto it = captions.find(l.number); it != captions.end()) p.text(px(left + 18), px(l.y + 1.5), 5.5, it->second);
            for (const double x : gridRules(l.columns)) p.line(px(x), px(l.y - 1.5), px(x), px(l.y + 11.5), 0.3);
        }
    }
}

}  // namespace tallymark
