#pragma once
// The printer as the print routines use it: resolutions, page sizes in printer dots,
// documents and pages, and the canvas it draws on. Backends: Qt (the system's default
// printer, or PDF files) and a recording one that writes every call as a line of text,
// for exact tests.

#include <QPageSize>
#include <QRectF>
#include <memory>
#include <string>
#include <vector>

#include "common/platform/canvas.h"
#include "common/platform/run_settings.h"

class QPrinter;

namespace common::platform {

// The recording printer's em in dots. Its text widths are a model for layout tests, not
// a real font's, so this keeps the scale the recorded positions were worked out in.
inline double fontSizeInDots(double size, int dpi) { return size * dpi / 72.0; }

struct Resolution {
    int x = 0, y = 0;
    bool operator==(const Resolution&) const = default;
};

class Printer {
public:
    virtual ~Printer() = default;
    // False when no printer is set as the default (the reports then warn).
    virtual bool available() const = 0;
    // The printer's resolution entries in its own order.
    virtual std::vector<Resolution> resolutions() const = 0;
    virtual Resolution resolution() const = 0;
    virtual void selectResolution(Resolution r) = 0;
    // Selects the offered resolution nearest to r; 0 x 0 when none is offered.
    virtual void selectNearestResolution(Resolution r);
    // Printable area in dots at the current resolution.
    virtual int pageWidth() const = 0;
    virtual int pageHeight() const = 0;
    // The printable (page) and paper rectangles of the page format, in points.
    virtual QRectF pageRectPoints() const = 0;
    virtual QRectF paperRectPoints() const = 0;

    virtual void setTitle(const std::string& title) = 0;
    // False when the printer cannot take the document (a PDF file that cannot be written,
    // a printer that refuses the job); nothing may be drawn then.
    [[nodiscard]] virtual bool beginDocument() = 0;
    // Why the last beginDocument failed, as the end of a sentence.
    virtual std::string beginFailure() const { return "the printer did not accept it"; }
    virtual void newPage() = 0;
    virtual void endDocument() = 0;
    // Why the last document was not written whole (a PDF file cut by a full disk or a
    // file-size limit, which is then removed; a job the print system refused), as the end
    // of a sentence; "" when it was.
    virtual std::string endFailure() const { return {}; }
    virtual Canvas& canvas() = 0;
    // The Qt printer behind this one, for the page-setup and print dialogs; none for
    // recordings.
    virtual QPrinter* qtPrinter() { return nullptr; }
    // True when every job goes into files without asking (the PDF folder).
    virtual bool printsToFolder() const { return false; }
};

// The printer of a running program: writes PDF files into the run's PDF printer folder
// when it has one, else uses the system's default printer.
std::unique_ptr<Printer> defaultPrinter(const RunSettings& run);

// Titles and begins a document. "" when it began, else the message that says it could
// not be printed and why; the caller shows it and stops printing.
std::string startDocument(Printer& printer, const std::string& title);
// Ends the document. "" when it was written whole, else the message that says it could
// not be printed whole and why; the caller shows it and stops printing.
std::string finishDocument(Printer& printer, const std::string& title);

// The paper a job for the system's printer goes out on after the print dialog, which opens
// on the printer's own default paper. Every report is laid out on Letter: a paper the user
// picked in the printer's properties stands; otherwise Letter wherever the printer offers it
// (or names no papers), else the paper the dialog left.
QPageSize::PageSizeId paperForJob(const std::vector<QPageSize::PageSizeId>& offered, QPageSize::PageSizeId dialogPaper,
                                  bool userPicked);

// Why the print system did not take a job, from its answer to the job's submission (an IPP
// status, its name and the server's message), as the end of a sentence; "" when it took it.
std::string jobRefusal(const std::string& printerName, int ippStatus, const std::string& statusName,
                       const std::string& message);

// Device names of the installed printers in the system's order, and the default one's.
std::vector<std::string> installedPrinters();
std::string defaultPrinterName();

// Writes each print job as a PDF file in a folder, one file per document, named after
// the job title.
std::unique_ptr<Printer> pdfFolderPrinter(const std::string& folder);

// The PDF file a job titled `title` is written to in `folder`: named after the title, and
// never one that is there already ("Title.pdf", else "Title 2.pdf" ...). A job the print
// dialog sent to a file goes the same way into the folder of the file chosen there.
std::string jobFilePath(const std::string& folder, const std::string& title);
// How this platform's print dialog captions its choice to print to a PDF file.
std::string printToFileChoice();

// A canvas on an image, with point sizes at the given dots per inch: how the dialogs
// show the pages the printers draw.
class ImageCanvas {
public:
    ImageCanvas(QImage& image, double dpi);
    ~ImageCanvas();
    ImageCanvas(const ImageCanvas&) = delete;
    ImageCanvas& operator=(const ImageCanvas&) = delete;
    Canvas& canvas();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// Records every call as a line; text extents are fixed (0.5 x size wide per character,
// 1.2 x size high, size in dots) so layouts can be checked exactly.
class RecordingPrinter : public Printer, public Canvas {
public:
    RecordingPrinter(std::vector<Resolution> offered = {{300, 300}, {600, 600}}, double pageWidthInches = 8.0,
                     double pageHeightInches = 10.5);
    std::vector<std::string> log;
    bool isAvailable = true;
    // When set, every beginDocument fails with this reason.
    std::string refusal;
    // When set, the print system refuses every document as it ends, with this reason.
    std::string jobRefused;
    QRectF pageRect{18, 18, 576, 756}, paperRect{0, 0, 612, 792};

    bool available() const override { return isAvailable; }
    std::vector<Resolution> resolutions() const override { return offered_; }
    Resolution resolution() const override { return current_; }
    void selectResolution(Resolution r) override;
    int pageWidth() const override;
    int pageHeight() const override;
    QRectF pageRectPoints() const override { return pageRect; }
    QRectF paperRectPoints() const override { return paperRect; }
    void setTitle(const std::string& title) override;
    bool beginDocument() override;
    std::string beginFailure() const override { return refusal; }
    void newPage() override;
    void endDocument() override;
    std::string endFailure() const override { return jobRefused; }
    Canvas& canvas() override { return *this; }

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

private:
    double sizeInDots() const;
    std::vector<Resolution> offered_;
    Resolution current_;
    double widthIn_, heightIn_;
    FontStyle font_;
};

}  // namespace common::platform
