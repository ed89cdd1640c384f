#include "common/platform/printer.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <optional>
#include <sstream>

#include "common/platform/files.h"
#include "common/platform/glyph_table.h"
#include "common/platform/ui.h"

namespace common::platform {

PrintDialogResult Ui::printDialog(Printer& printer, PrintRequest& request) {
    (void)request;
    return printer.available() ? PrintDialogResult::Ok : PrintDialogResult::NoPrinter;
}

void Printer::selectNearestResolution(Resolution want) {
    const auto offered = resolutions();
    if (offered.empty()) {
        selectResolution({0, 0});
        return;
    }
    Resolution best = offered.front();
    auto distance = [&](Resolution r) { return std::abs(r.x - want.x) + std::abs(r.y - want.y); };
    for (const auto& r : offered)
        if (distance(r) < distance(best)) best = r;
    selectResolution(best);
}

namespace {

QFont qfont(const FontStyle& f) {
    QFont font(QString::fromStdString(f.family));
    font.setPointSizeF(fontSizeInPoints(f.pointSize > 0 ? f.pointSize : 1));
    font.setBold(f.bold);
    font.setItalic(f.italic);
    return font;
}

// Draws on a QPainter; point sizes follow the painter's device. The font, its metrics and
// its glyph table are made once per font, not once per text: a report page draws hundreds.
class PainterCanvas : public Canvas {
public:
    // glyphRuns: plain text is drawn from the glyph table rather than shaped by Qt again
    // (what a PDF page receives is the same); the on-screen canvas leaves it to Qt.
    PainterCanvas(QPainter& painter, QPaintDevice* device, bool glyphRuns)
        : painter_(painter), device_(device), glyphRuns_(glyphRuns) {}

    void setFont(const FontStyle& f) override {
        if (!(f == font_)) {
            font_ = f;
            qfont_ = qfont(f);
            metrics_.reset();
            table_ = nullptr;
        }
        applyFont();
    }
    FontStyle font() const override { return font_; }
    void setFillColor(const QColor& c) override { fill_ = c; }
    void setStroke(const QColor& c, double thickness) override {
        stroke_ = c;
        thickness_ = thickness;
    }
    void setDashed(bool dashed) override { style_ = dashed ? Qt::DashLine : Qt::SolidLine; }
    double textWidth(const std::string& text) override {
        if (const int64_t w = table().width(text); w >= 0) return static_cast<double>(w) / 64;
        return metrics().horizontalAdvance(QString::fromStdString(text));
    }
    double textHeight(const std::string& text) override {
        (void)text;
        return metrics().height();
    }
    void drawText(double x, double y, const std::string& text) override {
        painter_.setPen(fill_);
        const QPointF at(x, y + metrics().ascent());
        if (text.empty()) return;  // Qt draws nothing and writes nothing for it either
        if (glyphRuns_ && table().layout(text, run_))
            painter_.drawGlyphRun(at, run_);
        else
            painter_.drawText(at, QString::fromStdString(text));
    }
    void drawLine(double x1, double y1, double x2, double y2) override {
        painter_.setPen(QPen(QBrush(stroke_), thickness_, style_, Qt::SquareCap, Qt::BevelJoin));
        painter_.drawLine(QPointF(x1, y1), QPointF(x2, y2));
    }
    void drawRect(const QRectF& r) override {
        painter_.setPen(QPen(QBrush(stroke_), thickness_, style_, Qt::SquareCap, Qt::BevelJoin));
        painter_.setBrush(Qt::NoBrush);
        painter_.drawRect(r);
    }
    void fillRect(const QRectF& r) override { painter_.fillRect(r, fill_); }
    void drawImage(const QRectF& target, const QImage& image) override { painter_.drawImage(target, image); }
    void applyFont() {
        if (painter_.isActive()) painter_.setFont(qfont_);
    }
    void setDevice(QPaintDevice* device) {
        device_ = device;
        metrics_.reset();
        tables_.clear();
        table_ = nullptr;
    }

private:
    // The device's resolution may change between documents; metrics follow it.
    const QFontMetricsF& metrics() {
        const int dpi = device_->logicalDpiY();
        if (!metrics_ || metricsDpi_ != dpi) {
            metrics_.emplace(qfont_, device_);
            metricsDpi_ = dpi;
        }
        return *metrics_;
    }
    // The current font's glyph table at the device's resolution. A run uses a handful of
    // fonts; the sizes a shrunk value tries are many, so only the latest few are kept.
    GlyphTable& table() {
        const int dpi = device_->logicalDpiY();
        if (table_ && tablesDpi_ == dpi) return *table_;
        if (tablesDpi_ != dpi) tables_.clear();
        tablesDpi_ = dpi;
        for (auto& [style, t] : tables_)
            if (style == font_) return *(table_ = t.get());
        constexpr std::size_t kKept = 24;
        if (tables_.size() >= kKept) tables_.erase(tables_.begin());
        tables_.emplace_back(font_, std::make_unique<GlyphTable>(qfont_, device_));
        return *(table_ = tables_.back().second.get());
    }

    QPainter& painter_;
    QPaintDevice* device_;
    bool glyphRuns_;
    FontStyle font_;
    QFont qfont_ = qfont(FontStyle{});
    std::optional<QFontMetricsF> metrics_;
    int metricsDpi_ = 0;
    std::vector<std::pair<FontStyle, std::unique_ptr<GlyphTable>>> tables_;
    GlyphTable* table_ = nullptr;
    int tablesDpi_ = 0;
    QGlyphRun run_;
    QColor fill_ = Qt::black, stroke_ = Qt::black;
    double thickness_ = 1;
    Qt::PenStyle style_ = Qt::SolidLine;
};

class QtPrinter : public Printer {
public:
    explicit QtPrinter(std::string pdfFolder) : pdfFolder_(std::move(pdfFolder)), canvas_(painter_, nullptr, true) {}

    bool available() const override {
        return !pdfFolder_.empty() || !QPrinterInfo::defaultPrinter().isNull();
    }
    std::vector<Resolution> resolutions() const override {
        if (!pdfFolder_.empty()) return {{300, 300}, {600, 600}};
        std::vector<Resolution> out;
        for (int r : QPrinterInfo::printerInfo(qp().printerName()).supportedResolutions()) out.push_back({r, r});
        return out;
    }
    Resolution resolution() const override { return {qp().resolution(), qp().resolution()}; }
    void selectResolution(Resolution r) override {
        if (r.x > 0) qp().setResolution(r.x);
    }
    int pageWidth() const override { return qp().pageLayout().paintRectPixels(qp().resolution()).width(); }
    int pageHeight() const override { return qp().pageLayout().paintRectPixels(qp().resolution()).height(); }
    QRectF pageRectPoints() const override { return qp().pageLayout().paintRect(QPageLayout::Point); }
    QRectF paperRectPoints() const override { return qp().pageLayout().fullRect(QPageLayout::Point); }

    void setTitle(const std::string& title) override {
        title_ = title;
        qp().setDocName(QString::fromStdString(title));
    }
    bool beginDocument() override {
        if (!pdfFolder_.empty()) {
            if (!makeFolders(pdfFolder_)) {
                failure_ = "the folder \"" + pdfFolder_ + "\" for its PDF file cannot be made";
                return false;
            }
            std::string name = title_.empty() ? "print" : title_;
            for (char& c : name)
                if (c == '/' || c == '\\' || c == ':') c = '-';
            std::string path;
            for (int n = 1;; ++n) {
                path = pdfFolder_ + "/" + name + (n > 1 ? " " + std::to_string(n) : "") + ".pdf";
                if (!fileExists(path)) break;
            }
            qp().setOutputFileName(QString::fromStdString(path));
            failure_ = "the PDF file \"" + path + "\" cannot be written";
        } else {
            failure_ = "the printer \"" + qp().printerName().toStdString() + "\" did not accept it";
        }
        if (!painter_.begin(&qp())) return false;
        canvas_.applyFont();
        return true;
    }
    std::string beginFailure() const override { return failure_; }
    void newPage() override { qp().newPage(); }
    void endDocument() override {
        if (painter_.isActive()) painter_.end();
    }
    Canvas& canvas() override {
        qp();
        return canvas_;
    }
    QPrinter* qtPrinter() override { return &qp(); }
    bool printsToFolder() const override { return !pdfFolder_.empty(); }

private:
    // The system's printer is looked up when a run first prints, not at start-up.
    QPrinter& qp() const {
        if (!printer_) {
            printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
            if (!pdfFolder_.empty()) {
                printer_->setOutputFormat(QPrinter::PdfFormat);
                printer_->setPageSize(QPageSize(QPageSize::Letter));
                printer_->setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Point);
                printer_->setResolution(300);
            }
            canvas_.setDevice(printer_.get());
        }
        return *printer_;
    }

    std::string pdfFolder_;
    std::string title_;
    std::string failure_;
    mutable std::unique_ptr<QPrinter> printer_;
    QPainter painter_;
    mutable PainterCanvas canvas_;
};

std::string fmt(double v) {
    std::ostringstream s;
    s << v;
    return s.str();
}

std::string colorText(const QColor& c) { return c.name(QColor::HexArgb).toStdString(); }

}  // namespace

struct ImageCanvas::Impl {
    Impl(QImage& image) : painter(&image), canvas(painter, &image, false) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        canvas.applyFont();
    }
    QPainter painter;
    PainterCanvas canvas;
};

ImageCanvas::ImageCanvas(QImage& image, double dpi) {
    const int dpm = static_cast<int>(std::lround(dpi / 0.0254));
    image.setDotsPerMeterX(dpm);
    image.setDotsPerMeterY(dpm);
    impl_ = std::make_unique<Impl>(image);
}
ImageCanvas::~ImageCanvas() = default;
Canvas& ImageCanvas::canvas() { return impl_->canvas; }

std::unique_ptr<Printer> pdfFolderPrinter(const std::string& folder) { return std::make_unique<QtPrinter>(folder); }

std::vector<std::string> installedPrinters() {
    std::vector<std::string> out;
    for (const QString& n : QPrinterInfo::availablePrinterNames()) out.push_back(n.toStdString());
    return out;
}

std::string defaultPrinterName() { return QPrinterInfo::defaultPrinterName().toStdString(); }

std::unique_ptr<Printer> defaultPrinter(const RunSettings& run) {
    return std::make_unique<QtPrinter>(run.pdfPrinterFolder);
}

std::string startDocument(Printer& printer, const std::string& title) {
    printer.setTitle(title);
    if (printer.beginDocument()) return "";
    return "\"" + title + "\" could not be printed: " + printer.beginFailure() + ".";
}

RecordingPrinter::RecordingPrinter(std::vector<Resolution> offered, double pageWidthInches, double pageHeightInches)
    : offered_(std::move(offered)), widthIn_(pageWidthInches), heightIn_(pageHeightInches) {
    current_ = offered_.empty() ? Resolution{0, 0} : offered_.back();
}

void RecordingPrinter::selectResolution(Resolution r) {
    current_ = r;
    log.push_back("resolution " + std::to_string(r.x) + "x" + std::to_string(r.y));
}
int RecordingPrinter::pageWidth() const { return static_cast<int>(std::lround(widthIn_ * current_.x)); }
int RecordingPrinter::pageHeight() const { return static_cast<int>(std::lround(heightIn_ * current_.y)); }
void RecordingPrinter::setTitle(const std::string& title) { log.push_back("title " + title); }
bool RecordingPrinter::beginDocument() {
    if (!refusal.empty()) {
        log.push_back("begin refused");
        return false;
    }
    log.push_back("begin");
    return true;
}
void RecordingPrinter::newPage() { log.push_back("page"); }
void RecordingPrinter::endDocument() { log.push_back("end"); }

void RecordingPrinter::setFont(const FontStyle& f) {
    font_ = f;
    log.push_back("font " + f.family + " " + fmt(f.pointSize) + (f.bold ? " bold" : "") + (f.italic ? " italic" : ""));
}
void RecordingPrinter::setFillColor(const QColor& c) { log.push_back("fill " + colorText(c)); }
void RecordingPrinter::setStroke(const QColor& c, double t) { log.push_back("stroke " + colorText(c) + " " + fmt(t)); }
void RecordingPrinter::setDashed(bool dashed) { log.push_back(dashed ? "dashed" : "solid"); }
double RecordingPrinter::sizeInDots() const { return fontSizeInDots(font_.pointSize, current_.y); }
double RecordingPrinter::textWidth(const std::string& text) {
    return 0.5 * sizeInDots() * static_cast<double>(text.size());
}
double RecordingPrinter::textHeight(const std::string&) { return 1.2 * sizeInDots(); }
void RecordingPrinter::drawText(double x, double y, const std::string& text) {
    log.push_back("text " + fmt(x) + "," + fmt(y) + " " + text);
}
void RecordingPrinter::drawLine(double x1, double y1, double x2, double y2) {
    log.push_back("line " + fmt(x1) + "," + fmt(y1) + " " + fmt(x2) + "," + fmt(y2));
}
void RecordingPrinter::drawRect(const QRectF& r) {
    log.push_back("rect " + fmt(r.left()) + "," + fmt(r.top()) + " " + fmt(r.width()) + "x" + fmt(r.height()));
}
void RecordingPrinter::fillRect(const QRectF& r) {
    log.push_back("fillrect " + fmt(r.left()) + "," + fmt(r.top()) + " " + fmt(r.width()) + "x" + fmt(r.height()));
}
void RecordingPrinter::drawImage(const QRectF& t, const QImage& image) {
    log.push_back("image " + fmt(t.left()) + "," + fmt(t.top()) + " " + fmt(t.width()) + "x" + fmt(t.height()) + " " +
                  std::to_string(image.width()) + "x" + std::to_string(image.height()));
}

}  // namespace common::platform
