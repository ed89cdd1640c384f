#pragma once
// Our own PDF output for the PDF printer. A document's canvas calls are kept as drawn;
// at its end they are written as a PDF file: each line of text one text object of the
// glyphs Qt's shaping gives, with the fonts embedded as subsets, lines and boxes as PDF
// paths, pictures as images. A document whose text needs a font that cannot be embedded
// that way (no TrueType outlines, or a style Qt makes up) is handed whole to Qt's own
// PDF output instead, so no file is made of both.

#include <QColor>
#include <QImage>
#include <QRectF>
#include <functional>
#include <string>
#include <vector>

#include "common/platform/canvas.h"

namespace common::platform {

class PainterCanvas;

class PdfRecording : public Canvas {
public:
    // Text is measured on the printer's own canvas (its device and fonts).
    explicit PdfRecording(PainterCanvas& measure) : measure_(measure) {}

    // While not recording, every call goes straight to the measuring canvas (a printer
    // that is not a PDF file draws there itself).
    bool recording() const { return recording_; }
    // Starts a document: nothing kept yet, one page, the measuring canvas's font.
    void start();
    void stop() { recording_ = false; }
    void newPage();
    int pages() const { return pages_; }

    void setFont(const FontStyle& f) override;
    FontStyle font() const override { return font_; }
    void setFillColor(const QColor& c) override;
    void setStroke(const QColor& c, double thickness) override;
    void setDashed(bool dashed) override;
    double textWidth(const std::string& text) override;
    double textHeight(const std::string& text) override;
    void drawText(double x, double y, const std::string& text) override;
    void drawLine(double x1, double y1, double x2, double y2) override;
    void drawRect(const QRectF& r) override;
    void fillRect(const QRectF& r) override;
    void drawImage(const QRectF& target, const QImage& image) override;

    enum class Kind { Page, Font, Fill, Stroke, Dashed, Text, Line, Rect, FillRect, Image };
    struct Op {
        Op(Kind k, double a_ = 0, double b_ = 0, double c_ = 0, double d_ = 0, std::size_t i = 0, QColor colour = {})
            : kind(k), a(a_), b(b_), c(c_), d(d_), index(i), color(colour) {}
        Kind kind;
        double a, b, c, d;
        std::size_t index;  // into fonts, texts or images
        QColor color;
    };
    std::vector<Op> ops;
    std::vector<FontStyle> fonts;
    std::vector<std::string> texts;
    std::vector<QImage> images;

    // Draws the document again on another canvas, calling newPage between its pages.
    void replay(Canvas& to, const std::function<void()>& newPage) const;

private:
    PainterCanvas& measure_;
    FontStyle font_;
    int pages_ = 1;
    bool recording_ = false;
};

struct PdfPageFormat {
    QRectF paperPoints, pagePoints;  // the paper, and the printable area on it
    int dpi = 300;
};

// What became of a recorded document.
struct PdfFile {
    enum class Outcome {
        Written,  // `bytes` is the file
        ByQt,     // a font of its text cannot be embedded: the caller prints it through Qt
        NoFont,   // the system has no font for the document's own text: nothing can print it
    };
    Outcome outcome = Outcome::Written;
    std::string bytes;
};

// The PDF file of a recorded document, laid out with the measuring canvas. Characters
// that no font of the system has leave the document to Qt, which draws them as empty
// boxes. The pages' contents are deflated on that many worker threads (-1: as the
// machine allows); the file is the same whatever the number.
PdfFile writePdf(const PdfRecording& doc, PainterCanvas& measure, const PdfPageFormat& format,
                 const std::string& title, int threads = -1);

}  // namespace common::platform
