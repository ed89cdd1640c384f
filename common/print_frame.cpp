// Chooses the printer resolution, aligns text right or on the decimal point and resets the canvas.
#include "common/print_frame.h"

namespace common {

using platform::Canvas;
using platform::FontStyle;
using platform::Printer;

bool confirmPrintJob(platform::Ui& ui, Printer* printer, platform::PrintRequest& request,
                     const std::function<void()>& beforeWarning) {
    // With no printer the dialog never opens and the result counts as NoPrinter, so the warning
    // runs. A dialog that itself reports NoPrinter takes the same path. Only Ok returns true, so a
    // cancelled dialog prints nothing and shows no warning.
    const auto result = printer ? ui.printDialog(*printer, request) : platform::PrintDialogResult::NoPrinter;
    if (result == platform::PrintDialogResult::NoPrinter) {
        if (beforeWarning) beforeWarning();
        platform::showWarning(ui, kNoDefaultPrinter);
    }
    return result == platform::PrintDialogResult::Ok;
}

std::pair<float, float> choosePrinterDPI(Printer& printer) {
    const auto entries = printer.resolutions();
    const int W = printer.pageWidth();
    int chosen = -1, chosenW = 0;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // Dots across 8.5 inches at this entry's horizontal dpi. For example, with a width of 2400
        // and offers of 150, 300 and 600 dpi, w is 1275, 2550 and 5100. Only 2550 and 5100 cover
        // the width, and the smaller one, 300 dpi, is kept.
        const int w = pointsToDots(8.5, entries[i].x);
        if (w >= W && (chosen < 0 || w < chosenW)) {
            chosen = static_cast<int>(i);
            chosenW = w;
        }
    }
    platform::Resolution r;
    // If no entry covers the width, or the covering one is below 300 dpi, the printer picks its
    // nearest to 300 x 300. What it actually set is then read back.
    if (chosen >= 0 && entries[static_cast<std::size_t>(chosen)].x >= 300) {
        r = entries[static_cast<std::size_t>(chosen)];
        printer.selectResolution(r);
    } else {
        printer.selectNearestResolution({300, 300});
        r = printer.resolution();
    }
    // There are 72 points to the inch, so 300 dpi gives about 4.167 dots per point.
    return {static_cast<float>(r.x) / 72.0f, static_cast<float>(r.y) / 72.0f};
}

int rightAlignedLeft(Canvas& c, int x, const std::string& text) { return x - RndTextWidth(c, text); }

int decimalAlignedLeft(Canvas& c, int x, const std::string& text) {
    const auto dot = text.find('.');
    // Only the text through the first point is measured, so the points of a column line up at x.
    // For "12.50", "12." ends at x and "50" runs past it.
    return x - RndTextWidth(c, dot == std::string::npos ? text : text.substr(0, dot + 1));
}

void rightprint(Canvas& c, const PrintUnit& unit, double x, double y, const std::string& text) {
    if (!unit.printThisPage) return;
    textOut(c, rightAlignedLeft(c, unit.dotsX(x), text), unit.dotsY(y), text);
}

void resetCanvas(Canvas& c, double fontSize) {
    FontStyle f;
    f.family = "Arial";
    f.pointSize = fontSize;
    c.setFont(f);
    c.setFillColor(Qt::black);
    c.setStroke(Qt::black, 1);
}

}  // namespace common
