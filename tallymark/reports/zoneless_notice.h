#pragma once
// The warning that some destinations of a mailing priced by zone have no zone: as a box
// before the reports print, and as lines on the pages that show the postage.

#include <string>
#include <vector>

#include "common/print_frame.h"
#include "tallymark/reports/reports_layer.h"

namespace tallymark {

// The text broken at blanks into lines no wider than width dots in the canvas's font; a
// word wider than that stands on a line of its own.
std::vector<std::string> wrapToWidth(common::platform::Canvas& c, const std::string& text, int width);

// Draws text as lines from (x, y) dots, each step dots below the last, no wider than
// width dots; returns the y below the last line (y itself for an empty text).
int drawNotice(common::platform::Canvas& c, int x, int y, int width, int step, const std::string& text);

// As drawNotice when drawn is set; else only the y below the lines it would draw.
int layNotice(common::platform::Canvas& c, bool drawn, int x, int y, int width, int step, const std::string& text);

// On the instructions' front page at Printout's pen: 20 pt down, then the warning at
// 54 to 540 pt, 14 pt a line, drawn when the page is; the pen ends below it. Nothing
// when every destination has its zone.
void zonelessNotice(ReportsLayer& s);

// The same warning in a box before printing; nothing when every destination has its
// zone.
void zonelessPrintWarning(ReportsLayer& s);

}  // namespace tallymark
