// Implements the Qt printer for the system queue and PDF files, the image canvas, the recording printer.
#include "common/platform/printer.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <sstream>
#include <string_view>
#include <utility>

#include "common/platform/files.h"
#include "common/platform/glyph_table.h"
#include "common/platform/painter_canvas.h"
#include "common/platform/pdf_writer.h"
#include "common/platform/ui.h"

#include <cups/cups.h>

namespace common::platform {

// No dialog is shown and the request is left untouched: the answer depends only on whether the
// printer reports itself available.
PrintDialogResult Ui::printDialog(Printer& printer, PrintRequest& request) {
    (void)request;
    return printer.available() ? PrintDialogResult::Ok : PrintDialogResult::NoPrinter;
}

// Nearness is the sum of the horizontal and vertical differences, and only a strictly smaller
// distance replaces the best, so ties keep the earlier entry: wanting 500 x 500 from 300 x 300 and
// 600 x 600 gives distances 400 and 200, so 600 x 600 is chosen.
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

// Draws through one QPainter on the QPrinter via a painter canvas, wrapped by a PDF recording. For
// a PDF file the recording keeps every call and writes the file at endDocument; for a system queue
// the painter is begun on the printer and the recording, not recording, passes each call straight
// through.
class QtPrinter : public Printer {
public:
    // The canvas is built on the painter and the recording on the canvas, so these members must
    // stay declared in that order.
    explicit QtPrinter(std::string pdfFolder)
        : pdfFolder_(std::move(pdfFolder)), canvas_(painter_, nullptr, true), recording_(canvas_) {}
    // Closes a PDF file that beginDocument opened when no endDocument came to write it.
    ~QtPrinter() override {
        if (pdfFile_) std::fclose(pdfFile_);
    }
    QtPrinter(const QtPrinter&) = delete;
    QtPrinter& operator=(const QtPrinter&) = delete;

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
    // Only x is used, and a zero x (the 0 x 0 chosen when nothing is offered) leaves the
    // resolution as it was.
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
    // Each failure text is set before the step it describes, so beginFailure names whichever step
    // returns false afterwards.
    bool beginDocument() override {
        if (!pdfFolder_.empty() && !makeFolders(pdfFolder_)) {
            failure_ = "the folder \"" + pdfFolder_ + "\" for its PDF file cannot be made";
            return false;
        }
        // The file name chosen in the dialog is replaced by a fresh one named after the title in
        // the same folder.
        if (const std::string folder = fileFolder(); !folder.empty()) {
            const std::string path = jobFilePath(folder, title_);
            qp().setOutputFileName(QString::fromStdString(path));
            failure_ = "the PDF file \"" + path + "\" cannot be written";
        } else {
            failure_ = "the printer \"" + qp().printerName().toStdString() + "\" did not accept it";
        }
        // The file is opened now so that an unwritable path fails at the start; the painter is not
        // begun, because the recording keeps the drawing until the end.
        if (qp().outputFormat() == QPrinter::PdfFormat) {
            // A PDF file is written by our own writer when the document ends.
            pdfPath_ = qp().outputFileName().toStdString();
            if (pdfPath_.empty() || !(pdfFile_ = std::fopen(pdfPath_.c_str(), "wb"))) return false;
            recording_.start();
            return true;
        }
        // Printing to a queue draws live: the painter takes the printer and the canvas's font is
        // put on it.
        if (!painter_.begin(&qp())) return false;
        canvas_.applyFont();
        return true;
    }
    std::string beginFailure() const override { return failure_; }
    void newPage() override {
        if (recording_.recording())
            recording_.newPage();
        else
            qp().newPage();
    }
    // The failure is cleared first so a previous document's failure is not reported again.
    // finishPdf can begin the painter (a document handed to Qt), so the active-painter branch
    // below covers both the queue and Qt's PDF output.
    void endDocument() override {
        endFailure_.clear();
        if (recording_.recording()) finishPdf();
        if (painter_.isActive()) {
            // Read before the painter ends, while the printer still has the job's output format.
            const bool toQueue = qp().outputFormat() == QPrinter::NativeFormat;
            painter_.end();
            // Qt's own PDF output says nothing of a failed write: a file it wrote whole
            // ends with the PDF trailer.
            if (!pdfPath_.empty() && !endsWithTrailer(pdfPath_)) cutPdf("");
            // Nor does it of a job the print system refused: Qt hands the job over with the
            // print system's library on this thread as the painter ends, so its last answer
            // is the job's.
            if (toQueue) {
                const ipp_status_t status = cupsLastError();
                endFailure_ = jobRefusal(qp().printerName().toStdString(), status, ippErrorString(status),
                                         cupsLastErrorString() ? cupsLastErrorString() : "");
            }
        }
        // Cleared so a later document to a queue does not check or remove this file.
        pdfPath_.clear();
    }
    std::string endFailure() const override { return endFailure_; }
    Canvas& canvas() override {
        // Makes sure the QPrinter exists and the canvas has its device before anything is measured
        // or drawn.
        qp();
        return recording_;
    }
    QPrinter* qtPrinter() override { return &qp(); }
    bool printsToFolder() const override { return !pdfFolder_.empty(); }

private:
    // The folder a job's PDF file goes into: the run's PDF folder, else the folder of the
    // file the print dialog chose to print to, so that every job of that dialog (each
    // report of a batch, each copy) gets a file of its own; empty for a printer.
    std::string fileFolder() const {
        if (!pdfFolder_.empty()) return pdfFolder_;
        if (qp().outputFormat() != QPrinter::PdfFormat) return {};
        // A file named without a folder is the current folder's, as Qt would write it.
        const std::string folder = folderOf(qp().outputFileName().toStdString());
        // A bare file name yields an empty folder, so "./" keeps jobFilePath writing in the
        // current folder.
        return folder.empty() ? "./" : folder;
    }

    // The system's printer is looked up when a run first prints, not at start-up.
    QPrinter& qp() const {
        // Built on first use from const methods, which is why the printer and canvas are mutable.
        if (!printer_) {
            printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
            if (!pdfFolder_.empty()) printer_->setOutputFormat(QPrinter::PdfFormat);
            // Every report and tag sheet is laid out on Letter, whatever the queue's default
            // paper; the print dialog still lets the user pick another.
            printer_->setPageSize(QPageSize(QPageSize::Letter));
            printer_->setPageOrientation(QPageLayout::Portrait);
            if (!pdfFolder_.empty()) {
                // A PDF folder's pages use the whole paper at 300 dpi.
                printer_->setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Point);
                printer_->setResolution(300);
            }
            canvas_.setDevice(printer_.get());
        }
        return *printer_;
    }

    // Writes the recorded document; a document our writer does not take goes through Qt's
    // own PDF output whole. A file that could not be written whole is removed.
    void finishPdf() {
        // Recording stops first, so any canvas call after this point goes straight to the
        // measuring canvas instead of being kept.
        recording_.stop();
        const PdfPageFormat format{qp().pageLayout().fullRect(QPageLayout::Point),
                                   qp().pageLayout().paintRect(QPageLayout::Point), qp().resolution()};
        const PdfFile pdf = writePdf(recording_, canvas_, format, title_);
        // The file pointer is taken out so the destructor cannot close it a second time.
        std::FILE* file = std::exchange(pdfFile_, nullptr);
        if (pdf.outcome == PdfFile::Outcome::Written) {
            const std::string& bytes = pdf.bytes;
            std::string why;
            // A failed write or flush records errno at once; a failing close is reported only when
            // nothing failed before it.
            if (std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size() || std::fflush(file) != 0)
                why = std::strerror(errno);
            if (std::fclose(file) != 0 && why.empty()) why = std::strerror(errno);
            if (!why.empty()) cutPdf(why);
            return;
        }
        // The file is closed unwritten for both remaining outcomes; for a document handed to Qt,
        // Qt writes the same path itself.
        std::fclose(file);
        // Qt would write the text as empty boxes, or not at all.
        if (pdf.outcome == PdfFile::Outcome::NoFont) {
            removeFile(pdfPath_);
            endFailure_ = "no font on this system can print its text, so the PDF file \"" + pdfPath_ +
                          "\" was not written";
            return;
        }
        // The printer still has the PDF format and this output file, so replaying onto the
        // painter's canvas makes Qt write the file, with a Qt page break between the recorded
        // pages; endDocument then ends the painter and checks the trailer.
        if (!painter_.begin(&qp())) {
            cutPdf("");
            return;
        }
        canvas_.applyFont();
        recording_.replay(canvas_, [this] { qp().newPage(); });
    }

    // Removes the file at pdfPath_, so it must be called before pdfPath_ is cleared.
    void cutPdf(const std::string& why) {
        removeFile(pdfPath_);
        endFailure_ = "the PDF file \"" + pdfPath_ + "\" could not be written whole" + (why.empty() ? "" : " (" + why + ")") +
                      " and was removed";
    }

    // Reads only the last 16 bytes; a file shorter than that fails the seek, reads nothing and so
    // counts as cut.
    static bool endsWithTrailer(const std::string& path) {
        std::FILE* f = std::fopen(path.c_str(), "rb");
        if (!f) return false;
        char tail[16] = {};
        std::size_t n = 0;
        if (std::fseek(f, -static_cast<long>(sizeof tail), SEEK_END) == 0) n = std::fread(tail, 1, sizeof tail, f);
        std::fclose(f);
        return std::string_view(tail, n).find("%%EOF") != std::string_view::npos;
    }

    std::string pdfFolder_;
    std::string title_;
    std::string failure_;
    // Failure of the current document's end, shown by endFailure; "" when it was written whole.
    std::string endFailure_;
    mutable std::unique_ptr<QPrinter> printer_;
    QPainter painter_;
    mutable PainterCanvas canvas_;
    PdfRecording recording_;
    // Set only while a document goes to a PDF file, from beginDocument until endDocument.
    std::string pdfPath_;
    // Open between beginDocument and finishPdf of a document our writer handles.
    std::FILE* pdfFile_ = nullptr;
};

// Default stream formatting with six significant digits: 12.5 gives "12.5", 1234567 gives
// "1.23457e+06", so logged numbers follow these rules.
std::string fmt(double v) {
    std::ostringstream s;
    s << v;
    return s.str();
}

// The colour as #AARRGGBB, alpha first.
std::string colorText(const QColor& c) { return c.name(QColor::HexArgb).toStdString(); }

}  // namespace

// The painter is declared before the canvas that is built on it, so it exists first.
struct ImageCanvas::Impl {
    Impl(QImage& image) : painter(&image), canvas(painter, &image, false) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        canvas.applyFont();
    }
    QPainter painter;
    PainterCanvas canvas;
};

// Dots per inch become dots per metre (96 dpi is 3779.5, rounded to 3780) and are set before the
// painter and canvas are made, because Qt sizes point fonts on an image by its dots per metre.
ImageCanvas::ImageCanvas(QImage& image, double dpi) {
    const int dpm = static_cast<int>(std::lround(dpi / 0.0254));
    image.setDotsPerMeterX(dpm);
    image.setDotsPerMeterY(dpm);
    impl_ = std::make_unique<Impl>(image);
}
ImageCanvas::~ImageCanvas() = default;
Canvas& ImageCanvas::canvas() { return impl_->canvas; }

std::unique_ptr<Printer> pdfFolderPrinter(const std::string& folder) { return std::make_unique<QtPrinter>(folder); }

// Slashes, backslashes and colons become dashes and an empty title becomes "print": "Sales:
// May/June" in "out" gives "out/Sales- May-June.pdf", or "out/Sales- May-June 2.pdf" when that
// exists. The loop stops at the first name not already there.
std::string jobFilePath(const std::string& folder, const std::string& title) {
    std::string name = title.empty() ? "print" : title;
    for (char& c : name)
        if (c == '/' || c == '\\' || c == ':') c = '-';
    const std::string base = folder.empty() || folder.back() == '/' ? folder : folder + "/";
    for (int n = 1;; ++n) {
        const std::string path = base + name + (n > 1 ? " " + std::to_string(n) : "") + ".pdf";
        if (!fileExists(path)) return path;
    }
}

// With offered {A4} and no pick the dialog's paper stands; with no papers named, Letter is used.
QPageSize::PageSizeId paperForJob(const std::vector<QPageSize::PageSizeId>& offered, QPageSize::PageSizeId dialogPaper,
                                  bool userPicked) {
    if (userPicked) return dialogPaper;
    const bool letter = offered.empty() || std::find(offered.begin(), offered.end(), QPageSize::Letter) != offered.end();
    return letter ? QPageSize::Letter : dialogPaper;
}

// Trailing dots and spaces are cut from the message; an empty message, or one equal to the status
// name, gives just the name, else "message (name)".
std::string jobRefusal(const std::string& printerName, int ippStatus, const std::string& statusName,
                       const std::string& message) {
    // Statuses below the redirections are the successful ones.
    if (ippStatus < IPP_STATUS_REDIRECTION_OTHER_SITE) return "";
    std::string why = message;
    while (!why.empty() && (why.back() == '.' || why.back() == ' ')) why.pop_back();
    if (why.empty() || why == statusName) why = statusName;
    else if (!statusName.empty()) why += " (" + statusName + ")";
    return "the printer \"" + printerName + "\" refused the job: " + why;
}

std::vector<std::string> installedPrinters() {
    std::vector<std::string> out;
    for (const QString& n : QPrinterInfo::availablePrinterNames()) out.push_back(n.toStdString());
    return out;
}

std::string defaultPrinterName() { return QPrinterInfo::defaultPrinterName().toStdString(); }

// An empty PDF folder in the run settings makes this the system's default printer.
std::unique_ptr<Printer> defaultPrinter(const RunSettings& run) {
    return std::make_unique<QtPrinter>(run.pdfPrinterFolder);
}

std::string startDocument(Printer& printer, const std::string& title) {
    // The title is set first because beginDocument names the job's PDF file after it.
    printer.setTitle(title);
    if (printer.beginDocument()) return "";
    return "\"" + title + "\" could not be printed: " + printer.beginFailure() + ".";
}

std::string finishDocument(Printer& printer, const std::string& title) {
    // endFailure is read only after endDocument, which sets it.
    printer.endDocument();
    const std::string why = printer.endFailure();
    return why.empty() ? "" : "\"" + title + "\" could not be printed whole: " + why + ".";
}

RecordingPrinter::RecordingPrinter(std::vector<Resolution> offered, double pageWidthInches, double pageHeightInches)
    : offered_(std::move(offered)), widthIn_(pageWidthInches), heightIn_(pageHeightInches) {
    // Starts at the last offered entry: 600 x 600 with the defaults.
    current_ = offered_.empty() ? Resolution{0, 0} : offered_.back();
}

// Any resolution is taken and logged, offered or not.
void RecordingPrinter::selectResolution(Resolution r) {
    current_ = r;
    log.push_back("resolution " + std::to_string(r.x) + "x" + std::to_string(r.y));
}
// Inches times dots per inch, rounded: 8.0 x 300 gives 2400, and 10.5 x 300 gives 3150 for the
// height.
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
// Logs only; the refusal in jobRefused reaches callers through endFailure.
void RecordingPrinter::endDocument() { log.push_back("end"); }

void RecordingPrinter::setFont(const FontStyle& f) {
    font_ = f;
    log.push_back("font " + f.family + " " + fmt(f.pointSize) + (f.bold ? " bold" : "") + (f.italic ? " italic" : ""));
}
void RecordingPrinter::setFillColor(const QColor& c) { log.push_back("fill " + colorText(c)); }
void RecordingPrinter::setStroke(const QColor& c, double t) { log.push_back("stroke " + colorText(c) + " " + fmt(t)); }
void RecordingPrinter::setDashed(bool dashed) { log.push_back(dashed ? "dashed" : "solid"); }
// A 10 point font at 300 dpi is 41.667 dots.
double RecordingPrinter::sizeInDots() const { return fontSizeInDots(font_.pointSize, current_.y); }
double RecordingPrinter::textWidth(const std::string& text) {
    // Counts bytes, not characters: "abc" at 10 points and 300 dpi is 0.5 x 41.667 x 3 = 62.5.
    return 0.5 * sizeInDots() * static_cast<double>(text.size());
}
// The same for every text: 1.2 x 41.667 = 50 dots at 10 points and 300 dpi.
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
