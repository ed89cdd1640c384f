#include "common/platform/printer.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <cmath>
#include <cstdlib>
#include <sstream>

#include "common/platform/files.h"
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

// Draws on a QPainter; point sizes follow the painter's device.
class PainterCanvas : public Canvas {
public:
    PainterCanvas(QPainter& painter, QPaintDevice* device) : painter_(painter), device_(device) {}

    void setFont(const FontStyle& f) override {
        font_ = f;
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
        return QFontMetricsF(qfont(font_), device_).horizontalAdvance(QString::fromStdString(text));
    }
    double textHeight(const std::string& text) override {
        (void)text;
        return QFontMetricsF(qfont(font_), device_).height();
    }
    void drawText(double x, double y, const std::string& text) override {
        painter_.setPen(fill_);
        const double ascent = QFontMetricsF(qfont(font_), device_).ascent();
        painter_.drawText(QPointF(x, y + ascent), QString::fromStdString(text));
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
        if (painter_.isActive()) painter_.setFont(qfont(font_));
    }

private:
    QPainter& painter_;
    QPaintDevice* device_;
    FontStyle font_;
    QColor fill_ = Qt::black, stroke_ = Qt::black;
    double thickness_ = 1;
    Qt::PenStyle style_ = Qt::SolidLine;
};

class QtPrinter : public Printer {
public:
    explicit QtPrinter(std::string pdfFolder)
        : pdfFolder_(std::move(pdfFolder)), printer_(QPrinter::HighResolution), canvas_(painter_, &printer_) {
        if (!pdfFolder_.empty()) {
            printer_.setOutputFormat(QPrinter::PdfFormat);
            printer_.setPageSize(QPageSize(QPageSize::Letter));
            printer_.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Point);
            printer_.setResolution(300);
        }
    }

    bool available() const override {
        return !pdfFolder_.empty() || !QPrinterInfo::defaultPrinter().isNull();
    }
    std::vector<Resolution> resolutions() const override {
        if (!pdfFolder_.empty()) return {{300, 300}, {600, 600}};
        std::vector<Resolution> out;
        for (int r : QPrinterInfo::printerInfo(printer_.printerName()).supportedResolutions()) out.push_back({r, r});
        return out;
    }
    Resolution resolution() const override { return {printer_.resolution(), printer_.resolution()}; }
    void selectResolution(Resolution r) override {
        if (r.x > 0) printer_.setResolution(r.x);
    }
    int pageWidth() const override { return printer_.pageLayout().paintRectPixels(printer_.resolution()).width(); }
    int pageHeight() const override { return printer_.pageLayout().paintRectPixels(printer_.resolution()).height(); }
    QRectF pageRectPoints() const override { return printer_.pageLayout().paintRect(QPageLayout::Point); }
    QRectF paperRectPoints() const override { return printer_.pageLayout().fullRect(QPageLayout::Point); }

    void setTitle(const std::string& title) override {
        title_ = title;
        printer_.setDocName(QString::fromStdString(title));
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
            printer_.setOutputFileName(QString::fromStdString(path));
            failure_ = "the PDF file \"" + path + "\" cannot be written";
        } else {
            failure_ = "the printer \"" + printer_.printerName().toStdString() + "\" did not accept it";
        }
        if (!painter_.begin(&printer_)) return false;
        canvas_.applyFont();
        return true;
    }
    std::string beginFailure() const override { return failure_; }
    void newPage() override { printer_.newPage(); }
    void endDocument() override {
        if (painter_.isActive()) painter_.end();
    }
    Canvas& canvas() override { return canvas_; }
    QPrinter* qtPrinter() override { return &printer_; }
    bool printsToFolder() const override { return !pdfFolder_.empty(); }

private:
    std::string pdfFolder_;
    std::string title_;
    std::string failure_;
    QPrinter printer_;
    QPainter painter_;
    PainterCanvas canvas_;
};

std::string fmt(double v) {
    std::ostringstream s;
    s << v;
    return s.str();
}

std::string colorText(const QColor& c) { return c.name(QColor::HexArgb).toStdString(); }

}  // namespace

struct ImageCanvas::Impl {
    Impl(QImage& image) : painter(&image), canvas(painter, &image) {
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
