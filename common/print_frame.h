#pragma once
// What every printed output shares besides its text helpers: the choice of printer
// resolution, points to printer dots, alignment on a column, the canvas a job starts from.

#include <functional>
#include <string>
#include <utility>

#include "common/platform/printer.h"
#include "common/platform/ui.h"
#include "common/print_text.h"

namespace common {

// What a print command says when no printer is set as the default.
inline constexpr const char* kNoDefaultPrinter =
    "Sorry, no printer is selected as default. Please set a default printer in your system preferences and try "
    "again.";

// The system print dialog for one job on the program's printer, preset from `request` and
// read back into it; true when the user confirmed it. With no printer the warning above is
// shown, after `beforeWarning` (where a busy cursor goes back), and nothing prints.
bool confirmPrintJob(platform::Ui& ui, platform::Printer* printer, platform::PrintRequest& request,
                     const std::function<void()>& beforeWarning = {});

// What each printing unit keeps for itself.
struct PrintUnit {
    float dotsPerPointX = 0, dotsPerPointY = 0;  // 0: no usable printer, nothing prints
    int fromPage = 1, toPage = 9999, copies = 1;
    bool printThisPage = false;

    // Each length is converted by itself, the product taken in double from the float pair.
    int dotsX(double points) const { return pointsToDots(points, dotsPerPointX); }
    int dotsY(double points) const { return pointsToDots(points, dotsPerPointY); }
};

// Among the printer's resolutions the smallest that covers a letter-wide page at the
// current printable width, when it is 300 dpi or more; else the one nearest 300 x 300.
// Selects it and returns the dots per point it gives (0, 0 when none is offered).
std::pair<float, float> choosePrinterDPI(platform::Printer& printer);

// The left edge that makes the text end at column x (dots).
int rightAlignedLeft(platform::Canvas& c, int x, const std::string& text);
// The left edge that makes the text up to and including its first "." end at column x;
// a text without a point ends at x as a whole.
int decimalAlignedLeft(platform::Canvas& c, int x, const std::string& text);
// Draws the text ending at x points, top at y points, when the unit draws this page.
void rightprint(platform::Canvas& c, const PrintUnit& unit, double x, double y, const std::string& text);

// Every print job starts from Arial, opaque black fill and solid stroke 1, at this size.
void resetCanvas(platform::Canvas& c, double fontSize);

}  // namespace common
