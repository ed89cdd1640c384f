// Draws the Verification Report's rejected-ZIP notice and count of rejected pieces.
#include "tallymark/reports/verification_page.h"

#include "common/print_frame.h"

namespace tallymark {

using common::platform::FontStyle;

// rejectedPieces takes one off rejectCount only when a second key exists and holds -300000; for
// example, rejectCount 5 with that key gives 4, and with one key or fewer the count stands as it
// is.
int rejectedPieces(const ReportsLayer& s) {
    int n = s.counters.rejectCount;
    // A workbook's header row is read as a record without digits; it is no piece.
    if (s.pieces.pieceZipKey.size() > 1 && s.pieces.pieceZipKey[1] == -300000) --n;
    return n;
}

void verificationPage(ReportsLayer& s) {
    auto& r = s.reports;
    auto& u = r.Printout;
    auto& c = s.services.printer->canvas();
    // Changes size and weight on a copy of the canvas's current font, so the family and other
    // attributes carry over; italic is always turned off.
    auto font = [&](double size, bool bold) {
        FontStyle f = c.font();
        f.pointSize = size;
        f.bold = bold;
        f.italic = false;
        c.setFont(f);
    };
    // Positions are in points and Printout turns them into dots; when this page is not printed
    // nothing is drawn, but the layout runs the same way.
    auto text = [&](double x, double y, const std::string& t) {
        if (u.printThisPage) common::textOut(c, u.dotsX(x), u.dotsY(y), t);
    };
    font(19, true);
    text(36, 99, "Rejected Zip Codes Information:");
    font(13, false);
    text(54, 118,
         "Tallymark rejects any zip codes that do not have five digits, nine digits, or five digits followed by a "
         "dash");
    text(54, 130,
         "followed by four digits, or whose first three digits do not match a listing on the USPS list of three-digit "
         "zip code");
    text(54, 142,
         "areas. All rejected zip codes are included in a \"Rejected Zip Codes\" list at the end of this report.");
    font(16, false);
    text(54, 162, "Pieces rejected:  " + std::to_string(rejectedPieces(s)));
    // Leaves the pen 20 points below the count line so the rejects list drawn next starts there,
    // whether or not this page printed.
    r.penX = u.dotsX(54);
    r.penY = u.dotsY(182);
}

}  // namespace tallymark
