#pragma once
// What a canvas draws, as values: drawn on a painter at once, or queued for a painter
// that draws a whole document on a thread of its own while the program lays out the next
// pages (and the next documents).

#include <QColor>
#include <QFont>
#include <QImage>
#include <QLineF>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <variant>
#include <vector>

#include "common/platform/printer.h"

class QPainter;
class QPrinter;

namespace common::platform {

struct FontOp {
    FontStyle style;
};
struct TextOp {
    QPointF baseline;
    QString text;
    QColor color;
};
struct LineOp {
    QLineF line;
    QColor color;
    double thickness;
    bool dashed;
};
struct OutlineOp {
    QRectF rect;
    QColor color;
    double thickness;
    bool dashed;
};
struct FillOp {
    QRectF rect;
    QColor color;
};
struct ImageOp {
    QRectF target;
    QImage image;
};
struct NewPageOp {};
using PaintOp = std::variant<FontOp, TextOp, LineOp, OutlineOp, FillOp, ImageOp, NewPageOp>;

QFont qtFont(const FontStyle& f);

// Draws one call. Fonts are made from their style on the painting thread, so no font
// object is shared between threads.
void paint(QPainter& painter, QPrinter* printer, const PaintOp& op);

// One document drawn on a thread of its own: the begun painter and its printer are left
// to it until it is written (only their measures may be read meanwhile), calls are
// passed in batches, and the painter is ended there. Every call made before finish() is
// drawn in order.
class DocumentPainter {
public:
    DocumentPainter(QPrinter& printer, QPainter& painter);
    ~DocumentPainter();
    DocumentPainter(const DocumentPainter&) = delete;
    DocumentPainter& operator=(const DocumentPainter&) = delete;

    void add(PaintOp op);
    // No more calls; the document is ended on its thread.
    void finish();
    // Until the document is written.
    void wait();

private:
    void pass();
    void run();

    QPrinter& printer_;
    QPainter& painter_;
    std::vector<PaintOp> batch_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<std::vector<PaintOp>> queue_;
    bool finished_ = false;
    std::thread thread_;
};

}  // namespace common::platform
