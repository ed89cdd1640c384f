/*
 * Turns drawing calls into values and draws them, either straight onto a QPainter through paint()
 * or through a DocumentPainter. A DocumentPainter gathers calls into batches on the caller's
 * thread and hands them through a bounded queue to a thread of its own. The caller adds calls,
 * then finish() passes the last partial batch and marks the end. The painting thread drains every
 * queued batch in order, skips repeated fonts and ends the painter. The mutex guards only the
 * queue and the finished flag; the batch being filled belongs to the caller alone.
 */
#include "common/platform/page_painting.h"

#include <QPainter>
#include <QPrinter>
#include <optional>

namespace common::platform {

namespace {

// Calls cross to the painting thread in batches of this many; at most kQueuedBatches wait
// there, so a document far ahead of its painter holds little memory.
constexpr std::size_t kBatchSize = 512;
constexpr std::size_t kQueuedBatches = 16;

QPen pen(const QColor& color, double thickness, bool dashed) {
    return QPen(QBrush(color), thickness, dashed ? Qt::DashLine : Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

}  // namespace

QFont qtFont(const FontStyle& f) {
    QFont font(QString::fromStdString(f.family));
    // A size of zero or below becomes 1, so the font always gets a positive size.
    font.setPointSizeF(fontSizeInPoints(f.pointSize > 0 ? f.pointSize : 1));
    font.setBold(f.bold);
    font.setItalic(f.italic);
    return font;
}

void paint(QPainter& painter, QPrinter* printer, const PaintOp& op) {
    if (const auto* t = std::get_if<TextOp>(&op)) {
        painter.setPen(t->color);
        painter.drawText(t->baseline, t->text);
    } else if (const auto* f = std::get_if<FontOp>(&op)) {
        painter.setFont(qtFont(f->style));
    } else if (const auto* l = std::get_if<LineOp>(&op)) {
        painter.setPen(pen(l->color, l->thickness, l->dashed));
        painter.drawLine(l->line);
    } else if (const auto* r = std::get_if<OutlineOp>(&op)) {
        painter.setPen(pen(r->color, r->thickness, r->dashed));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(r->rect);
    } else if (const auto* fill = std::get_if<FillOp>(&op)) {
        painter.fillRect(fill->rect, fill->color);
    } else if (const auto* i = std::get_if<ImageOp>(&op)) {
        painter.drawImage(i->target, i->image);
    } else if (std::holds_alternative<NewPageOp>(op)) {
        // With no printer a page break is dropped; every other call draws the same either way.
        if (printer) printer->newPage();
    }
}

DocumentPainter::DocumentPainter(QPrinter& printer, QPainter& painter) : printer_(printer), painter_(painter) {
    batch_.reserve(kBatchSize);
    // The thread starts in the body, after every member is constructed, since run() locks the
    // mutex and reads the queue at once.
    thread_ = std::thread([this] { run(); });
}

DocumentPainter::~DocumentPainter() {
    // Finishing first lets the thread drain the queue, end the painter and return, so the join
    // cannot wait forever.
    finish();
    wait();
}

void DocumentPainter::add(PaintOp op) {
    batch_.push_back(std::move(op));
    if (batch_.size() >= kBatchSize) pass();
}

void DocumentPainter::pass() {
    std::unique_lock lock(mutex_);
    // Blocks while kQueuedBatches batches wait, so a producer far ahead stalls rather than growing
    // memory.
    changed_.wait(lock, [&] { return queue_.size() < kQueuedBatches; });
    queue_.push_back(std::move(batch_));
    changed_.notify_all();
    lock.unlock();
    // A moved-from vector's state is unspecified, so it is reset before it is reused.
    batch_ = {};
    batch_.reserve(kBatchSize);
}

void DocumentPainter::finish() {
    // Only the calling thread sets finished_, so a second call, such as the destructor's after an
    // explicit finish(), returns here.
    if (finished_) return;
    if (!batch_.empty()) pass();
    std::lock_guard lock(mutex_);
    finished_ = true;
    changed_.notify_all();
}

void DocumentPainter::wait() {
    if (thread_.joinable()) thread_.join();
}

void DocumentPainter::run() {
    // A report sets the same font again and again; only a change reaches the painter.
    std::optional<FontStyle> font;
    for (;;) {
        std::vector<PaintOp> batch;
        {
            std::unique_lock lock(mutex_);
            changed_.wait(lock, [&] { return !queue_.empty() || finished_; });
            // The wait ends with an empty queue only once finished_ is set, so every batch passed
            // before finish() is drawn before the loop stops.
            if (queue_.empty()) break;
            batch = std::move(queue_.front());
            queue_.pop_front();
            // Frees a slot for a pass() waiting on a full queue.
            changed_.notify_all();
        }
        for (const PaintOp& op : batch) {
            if (const auto* f = std::get_if<FontOp>(&op)) {
                if (font == f->style) continue;
                font = f->style;
            }
            paint(painter_, &printer_, op);
        }
    }
    painter_.end();
}

}  // namespace common::platform
