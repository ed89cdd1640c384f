#pragma once
// The two linear symbologies of tray and sack tags, drawn as filled rectangles on the
// printer canvas with a 1-point module: Code 128 subset C (the 24-digit tray label) and
// Interleaved 2 of 5 (the 10- or 8-digit tray key).

#include <string>

#include "common/platform/printer.h"
#include "common/print_text.h"

namespace common {

// The drawing position and resolution of one printing unit, in printer dots.
struct BarcodePen {
    platform::Canvas& canvas;
    double dotsPerPointX = 0, dotsPerPointY = 0;
    int penX = 0, penY = 0;
};

// Element widths of one Code 128 symbol value in modules, bar first ("211232" for
// Start C, "2331112" for Stop). The value is written as its two decimal digits, or "H"
// and a digit for 100 + d. Empty for 103, 104 and anything not in the table.
std::string charset128C(const std::string& symbol);

// The Interleaved 2 of 5 pattern of one digit, five letters "N" or "W"; empty for
// anything but one digit.
std::string barcode(const std::string& digit);

// One bar of a width class ("narrow", "wide", "1" to "4") at the pen, 52 points high;
// the pen moves right by the class's advance. Other classes draw nothing.
void drawBar(BarcodePen& pen, const std::string& widthClass);

// The check character of an even number of digits in subset C, written as a symbol
// text ("02", "H1").
std::string code128CheckText(const std::string& digits);

// A complete Code 128 subset C symbol of the digits, its first bar's left edge at x and
// the bars' top at y. Draws nothing and returns false for an odd length or a
// non-digit, so that no wrong symbol is ever printed.
bool code128(BarcodePen& pen, const std::string& digits, int x, int y);

// A complete Interleaved 2 of 5 symbol of the digits' complete pairs, the start
// pattern's left edge at x and the bars' top at y. Draws nothing and returns false when
// a non-digit is given.
bool interleave(BarcodePen& pen, const std::string& digits, int x, int y);

}  // namespace common
