// Draws Code 128 subset C and Interleaved 2 of 5 symbols as filled bars on the printer canvas.
#include "common/tag_barcodes.h"

#include <array>

namespace common {

namespace {

// Code 128 symbol characters 0 to 106 as module widths, bar first; 103 and 104 (Start A
// and Start B) are never drawn here.
constexpr std::array<const char*, 107> kCode128 = {
    "212222", "222122", "222221", "121223", "121322", "131222", "122213", "122312", "132212", "221213",
    "221312", "231212", "112232", "122132", "122231", "113222", "123122", "123221", "223211", "221132",
    "221231", "213212", "223112", "312131", "311222", "321122", "321221", "312212", "322112", "322211",
    "212123", "212321", "232121", "111323", "131123", "131321", "112313", "132113", "132311", "211313",
    "231113", "231311", "112133", "112331", "132131", "113123", "113321", "133121", "313121", "211331",
    "231131", "213113", "213311", "213131", "311123", "311321", "331121", "312113", "312311", "332111",
    "314111", "221411", "431111", "111224", "111422", "121124", "121421", "141122", "141221", "112214",
    "112412", "122114", "122411", "142112", "142211", "241211", "221114", "413111", "241112", "134111",
    "111242", "121142", "121241", "114212", "124112", "124211", "411212", "421112", "421211", "212141",
    "214121", "412121", "111143", "111341", "131141", "114113", "114311", "411113", "411311", "113141",
    "114131", "311141", "411131", "", "", "211232", "2331112"};

// Five elements per digit, N narrow and W wide, used by interleave either as five bars or as five
// spaces of a pair.
constexpr std::array<const char*, 10> kInterleaved = {"NNWWN", "WNNNW", "NWNNW", "WWNNN", "NNWNW",
                                                      "WNWNN", "NWWNN", "NNNWW", "WNNWN", "NWNWN"};

// Height of every bar in points, converted with the vertical resolution in drawBar.
constexpr double kBarHeightPoints = 52;

bool isDigit(char c) { return c >= '0' && c <= '9'; }

bool allDigits(const std::string& s) {
    for (char c : s)
        if (!isDigit(c)) return false;
    return true;
}

// Spells a value the way charset128C reads it: 0 to 99 as two digits ("07"), and 100 to 102 as "H"
// and the last digit (102 gives "H2").
std::string symbolText(int value) {
    if (value >= 100) return "H" + std::to_string(value - 100);
    return std::string(1, static_cast<char>('0' + value / 10)) + static_cast<char>('0' + value % 10);
}

// Advances the pen without drawing, which is how a space element is made.
void space(BarcodePen& pen, double points) { pen.penX += pointsToDots(points, pen.dotsPerPointX); }

}  // namespace

std::string charset128C(const std::string& symbol) {
    // Anything other than two characters ending in a digit is not a symbol text.
    if (symbol.size() != 2 || !isDigit(symbol[1])) return "";
    int value = 0;
    if (symbol[0] == 'H')
        value = 100 + (symbol[1] - '0');
    else if (isDigit(symbol[0]))
        value = (symbol[0] - '0') * 10 + (symbol[1] - '0');
    else
        return "";
    // "H7" to "H9" give 107 to 109, past the table's end, so they read as empty, as 103 and 104
    // do.
    return value < static_cast<int>(kCode128.size()) ? kCode128[static_cast<std::size_t>(value)] : "";
}

std::string barcode(const std::string& digit) {
    if (digit.size() != 1 || !isDigit(digit[0])) return "";
    return kInterleaved[static_cast<std::size_t>(digit[0] - '0')];
}

void drawBar(BarcodePen& pen, const std::string& widthClass) {
    struct Class {
        const char* name;
        double drawn, advance;
    };
    // Drawn width and advance in points for each class; "1" and "2" are drawn thinner than they
    // advance, which leaves slightly more white after them.
    static constexpr Class kClasses[] = {{"narrow", 1, 1}, {"wide", 3, 3}, {"1", 0.8, 1},
                                         {"2", 1.9, 2},    {"3", 3, 3},    {"4", 4, 4}};
    for (const Class& c : kClasses) {
        // An unknown class matches no entry, and the loop ends without drawing or moving the pen.
        if (widthClass != c.name) continue;
        const int width = pointsToDots(c.drawn, pen.dotsPerPointX);
        const int height = pointsToDots(kBarHeightPoints, pen.dotsPerPointY);
        pen.canvas.fillRect(QRectF(pen.penX, pen.penY, width, height));
        pen.penX += pointsToDots(c.advance, pen.dotsPerPointX);
        return;
    }
}

std::string code128CheckText(const std::string& digits) {
    // Start C's value 105 counts once with weight 1; each later digit pair is a value from 0 to
    // 99, weighted by its position from 1. For "1234": 105 + 1×12 + 2×34 = 185, and 185 % 103 = 82
    // gives "82".
    int sum = 105;
    int weight = 1;
    // An odd last digit is skipped here; code128 rejects odd lengths before it calls this.
    for (std::size_t i = 0; i + 1 < digits.size(); i += 2, ++weight)
        sum += weight * ((digits[i] - '0') * 10 + (digits[i + 1] - '0'));
    return symbolText(sum % 103);
}

bool code128(BarcodePen& pen, const std::string& digits, int x, int y) {
    // The check comes before any drawing, so a rejected input leaves the canvas colour and the pen
    // untouched.
    if (digits.size() % 2 != 0 || !allDigits(digits)) return false;
    pen.canvas.setFillColor(QColor(17, 17, 17));
    pen.penX = x;
    pen.penY = y;
    // "H5" is value 105 (Start C) and "H6" is 106 (Stop), so the loop only handles symbol texts;
    // "1234" becomes "H5123482H6", read two characters at a time.
    const std::string sequence = "H5" + digits + code128CheckText(digits) + "H6";
    for (std::size_t i = 0; i + 1 < sequence.size(); i += 2) {
        const std::string widths = charset128C(sequence.substr(i, 2));
        // Even positions are bars and odd positions are spaces; Stop has seven elements, so it
        // ends on a bar.
        for (std::size_t e = 0; e < widths.size(); ++e) {
            const char w = widths[e];
            if (e % 2 == 0) {
                drawBar(pen, std::string(1, w));
            } else if (w == '1') {
                // Narrow spaces are widened after a heavy bar, against ink spread.
                space(pen, widths[e - 1] >= '3' ? 1.2 : 1.1);
            } else {
                // Spaces of 2 to 4 modules advance exactly that many points.
                space(pen, w - '0');
            }
        }
    }
    // Sets the fill back to black for whatever the canvas draws next.
    pen.canvas.setFillColor(QColor(0, 0, 0));
    return true;
}

bool interleave(BarcodePen& pen, const std::string& digits, int x, int y) {
    if (!allDigits(digits)) return false;
    pen.canvas.setFillColor(QColor(0, 0, 0));
    pen.penX = x;
    pen.penY = y;
    // The start pattern is a narrow bar and a narrow space, twice.
    drawBar(pen, "narrow");
    space(pen, 1);
    drawBar(pen, "narrow");
    space(pen, 1);
    // Digits go in pairs: the first digit's pattern gives the five bars and the second's the five
    // spaces between them. For "12", bars "WNNNW" alternate with spaces "NWNNW". An odd last digit
    // is never drawn.
    for (std::size_t i = 0; i + 1 < digits.size(); i += 2) {
        const std::string bars = barcode(digits.substr(i, 1));
        const std::string spaces = barcode(digits.substr(i + 1, 1));
        for (int k = 0; k < 5; ++k) {
            drawBar(pen, bars[k] == 'N' ? "narrow" : "wide");
            space(pen, spaces[k] == 'N' ? 1 : 3);
        }
    }
    // The stop pattern is a wide bar, a narrow space and a narrow bar.
    drawBar(pen, "wide");
    space(pen, 1);
    drawBar(pen, "narrow");
    return true;
}

}  // namespace common
