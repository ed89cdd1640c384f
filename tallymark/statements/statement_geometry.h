#pragma once
// Where a statement copy puts things, in printer dots: the form page's box, the offset
// of fixed points and the scale of positions taken from the dialogs' edits.

#include <QRect>
#include <string>
#include <utility>

#include "common/fit_text.h"
#include "common/platform/printer.h"
#include "tallymark/statements/edit_field.h"

namespace tallymark {

struct StatementGeometry {
    double dotsPerPointX = 0, dotsPerPointY = 0;
    int lineOffsetX = 0, lineOffsetY = 0;
    float fieldScaleX = 0, fieldScaleY = 0;
    // (1, 1) to (577, 751) points in whole dots.
    QRect formPageRect;

    // Top-left of a value at an edit, shifted down by k dialog pixels.
    std::pair<int, int> at(const EditField& e, double k = 0) const;
    // A fixed point given in points.
    std::pair<int, int> fixed(double x, double y) const;
    // Where a front page's picture puts a height of its dialog units, in dots: the
    // picture fills the page box, a little apart from the values placed at the edits.
    double pictureY(double y) const {
        return formPageRect.top() + y * (formPageRect.bottom() - formPageRect.top()) / 990.0;
    }
};

StatementGeometry statementGeometry(double dotsPerPointX, double dotsPerPointY);

// Rounding to the nearest whole number, halves to even.
int roundEven(double v);

using common::drawFittedOnLine;

// The box drawn round a text edit on a form page, in dialog pixels: from editBoxTop below
// the edit's top (above it: a negative), editBoxHeight high (money a little higher for its
// larger type), with the room the form leaves it above.
inline double editBoxTop(const EditField& e) { return -0.5 - e.roomAbove; }
inline double editBoxHeight(const EditField& e, bool money = false) { return e.h + e.roomAbove + (money ? 4.5 : 2.5); }

// The size of the front pages' values, and of every check mark on them.
inline constexpr double kFrontMarkSize = 11;

// A value at an edit (k dialog pixels lower). A value wider than the edit is drawn
// smaller, then on two lines in the edit's box, so it is printed whole and never runs
// over the next field; check marks, whose edits are smaller than the mark, print as they
// are, in kFrontMarkSize.
void drawAtEdit(common::platform::Canvas& canvas, const StatementGeometry& g, const EditField& e,
                const std::string& text, double k = 0);
// How drawAtEdit sets a text edit's value: on one line, or on two in the edit's box.
common::FittedLines fitAtEdit(common::platform::Canvas& canvas, const StatementGeometry& g, const EditField& e,
                              const std::string& text);
// The smallest size a value set on two lines stays readable at: that of the form's own
// captions on the page, which the clerk reads too.
double twoLineFloor(const StatementGeometry& g);

}  // namespace tallymark
