// Works out a statement copy's page box, fixed-point offset and edit scale in printer dots.
#include "tallymark/statements/statement_geometry.h"

#include <cfenv>
#include <cmath>

#include "common/fit_text.h"
#include "common/print_text.h"
#include "tallymark/statements/form_page_drawing.h"

namespace tallymark {

int roundEven(double v) { return static_cast<int>(std::nearbyint(v)); }

StatementGeometry statementGeometry(double dppX, double dppY) {
    StatementGeometry g;
    g.dotsPerPointX = dppX;
    g.dotsPerPointY = dppY;
    g.lineOffsetX = roundEven(dppX * 8.4);
    g.lineOffsetY = roundEven(dppY * 8.4);
    // Dialog pixels are 0.8 point; the form image fills 577 of 612 points across and
    // 751 of 792 down.
    g.fieldScaleX = static_cast<float>(dppX * 0.8 * 0.9428104575163399);
    g.fieldScaleY = static_cast<float>(dppY * 0.8 * 0.9482323232323232);
    const int left = roundEven(dppX), top = roundEven(dppY);
    g.formPageRect = QRect(QPoint(left, top), QPoint(roundEven(577 * dppX), roundEven(751 * dppY)));
    return g;
}

std::pair<int, int> StatementGeometry::at(const EditField& e, double k) const {
    return {roundEven(e.x * static_cast<double>(fieldScaleX)), roundEven((e.y + k) * static_cast<double>(fieldScaleY))};
}

void drawAtEdit(common::platform::Canvas& canvas, const StatementGeometry& g, const EditField& e,
                const std::string& text, double k) {
    const auto [x, y] = g.at(e, k);
    constexpr int kCheckEdit = 12;  // check edits are at most this wide
    if (e.w <= kCheckEdit) {
        // Every mark of a front page is drawn in the one size its box is centred for,
        // whatever was printed before it.
        const common::platform::FontStyle before = canvas.font();
        common::platform::FontStyle mark = before;
        mark.pointSize = kFrontMarkSize;
        canvas.setFont(mark);
        common::textOut(canvas, x, y, text);
        canvas.setFont(before);
        return;
    }
    const common::FittedLines fit = fitAtEdit(canvas, g, e, text);
    if (fit.lines.size() == 1 && fit.size == canvas.font().pointSize) {
        common::textOut(canvas, x, y, text);
    } else if (fit.lines.size() == 1) {
        drawFittedOnLine(canvas, x, y, common::FittedText{text, fit.size, 0}, common::FitAlign::Left);
    } else {
        // Two lines share the box the page draws round the edit, their ink centred in it.
        const double top = g.pictureY(e.y + editBoxTop(e) + k), bottom = g.pictureY(e.y + editBoxTop(e) + k + editBoxHeight(e));
        common::drawLines(canvas, x, (top + bottom - fit.height()) / 2, fit);
    }
}

common::FittedLines fitAtEdit(common::platform::Canvas& canvas, const StatementGeometry& g, const EditField& e,
                              const std::string& text) {
    // A pixel of the edit is kept clear, so the value never touches its box's right edge.
    const double room = (e.w - 1) * static_cast<double>(g.fieldScaleX);
    // Two lines keep their ink a pixel clear of the box's top and bottom edges, each of which
    // may stand half a pixel within the box where it abuts the row above or below.
    return common::fitLines(canvas, text, room, (editBoxHeight(e) - 3) * static_cast<double>(g.fieldScaleY));
}

double twoLineFloor(const StatementGeometry& g) {
    return kCaption * static_cast<double>(g.fieldScaleY) * 90.0 / (g.dotsPerPointY * 72.0);
}

std::pair<int, int> StatementGeometry::fixed(double x, double y) const {
    return {roundEven(x * dotsPerPointX) - lineOffsetX, roundEven(y * dotsPerPointY) - lineOffsetY};
}

}  // namespace tallymark
