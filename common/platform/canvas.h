#pragma once
// The canvas the print routines draw on: fonts, text and its extent, lines, boxes and
// pictures, in printer dots. Below the printers and the PDF writer, which all draw on one.

#include <QColor>
#include <QImage>
#include <QRectF>
#include <string>

namespace common::platform {

// Font sizes are in 1/96 inch everywhere, the unit the page layouts are written in: a
// size of 16 prints at 12 points.
inline double fontSizeInPoints(double size) { return size * 72.0 / 96.0; }

struct FontStyle {
    std::string family = "Arial";
    double pointSize = 12;  // in 1/96 inch, see fontSizeInPoints
    bool bold = false;
    bool italic = false;
    bool operator==(const FontStyle&) const = default;
};

class Canvas {
public:
    virtual ~Canvas() = default;
    virtual void setFont(const FontStyle& f) = 0;
    virtual FontStyle font() const = 0;
    virtual void setFillColor(const QColor& c) = 0;
    virtual void setStroke(const QColor& c, double thickness) = 0;
    // Dashed or solid lines and outlines; solid until set.
    virtual void setDashed(bool dashed) = 0;
    // Extent of a text in dots in the current font (unrounded).
    virtual double textWidth(const std::string& text) = 0;
    virtual double textHeight(const std::string& text) = 0;
    // Draws the text with its top-left corner at (x, y), in the fill colour.
    virtual void drawText(double x, double y, const std::string& text) = 0;
    virtual void drawLine(double x1, double y1, double x2, double y2) = 0;
    virtual void drawRect(const QRectF& r) = 0;  // outline in the stroke colour
    virtual void fillRect(const QRectF& r) = 0;  // fill colour
    virtual void drawImage(const QRectF& target, const QImage& image) = 0;
};

}  // namespace common::platform
