// Shows the print dialog, page setup and the cancellable printing notice on Qt.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QVBoxLayout>
#include <set>

#include "common/platform/cancel_print.h"
#include "common/platform/files.h"
#include "common/platform/printer.h"
#include "common/platform/qt_ui.h"

namespace common::platform {

TCancelPrint::TCancelPrint(QWidget* parent) : FormDialog(parent) {
    setObjectName("CancelPrint");
    setWindowTitle("Printing");
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(false);
    auto* layout = new QVBoxLayout(this);
    auto* caption = new QLabel("Printing Page:", this);
    caption->setAlignment(Qt::AlignCenter);
    caption->setStyleSheet("color: navy");
    Page = new QLabel(this);
    Page->setObjectName("Page");
    Page->setAlignment(Qt::AlignCenter);
    OKButton = new QPushButton("Cancel", this);
    OKButton->setObjectName("OKButton");
    OKButton->setDefault(true);
    layout->addWidget(caption);
    layout->addWidget(Page);
    layout->addWidget(OKButton, 0, Qt::AlignHCenter);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    connect(OKButton, &QPushButton::clicked, this, &TCancelPrint::OKButtonClick);
    setCancelButton(OKButton);
}

void TCancelPrint::showPage(int page, bool* cancelled) {
    cancelled_ = cancelled;
    Page->setText(QString::number(page));
    if (!isVisible()) {
        show();
        if (parentWidget()) move(parentWidget()->geometry().center() - rect().center());
    }
    OKButton->setFocus();
}

void TCancelPrint::OKButtonClick() {
    if (cancelled_) *cancelled_ = true;
    hide();
}

namespace {

// Qt's print dialog sets the printer's page to the queue's own default paper, in the
// printer's properties as they open and on the job when the dialog is confirmed without
// them. This shows the job's paper in the properties' paper list when they open, and
// notes whether the user confirmed a paper of their own there.
class PaperWatch : public QObject {
public:
    explicit PaperWatch(QPageSize::PageSizeId paper) : paper_(paper) { qApp->installEventFilter(this); }
    ~PaperWatch() override { qApp->removeEventFilter(this); }
    PaperWatch(const PaperWatch&) = delete;
    PaperWatch& operator=(const PaperWatch&) = delete;
    bool userPicked() const { return picked_; }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Show && o->objectName() == QLatin1String("pageSizeCombo")) {
            auto* combo = qobject_cast<QComboBox*>(o);
            if (combo && shown_.insert(combo).second) {
                properties_.insert(combo->window());
                for (int i = 0; i < combo->count(); ++i)
                    if (const QVariant d = combo->itemData(i); d.canConvert<QPageSize>() && d.value<QPageSize>().id() == paper_)
                        combo->setCurrentIndex(i);
            }
        } else if (e->type() == QEvent::Hide && properties_.count(qobject_cast<QWidget*>(o))) {
            if (auto* d = qobject_cast<QDialog*>(o); d && d->result() == QDialog::Accepted) picked_ = true;
        }
        return false;
    }

private:
    QPageSize::PageSizeId paper_;
    std::set<QObject*> shown_;
    std::set<QWidget*> properties_;
    bool picked_ = false;
};

// Printing to a file offers a file named after the job, in the folder the dialog would
// offer: the one printed to last, else its own choice; never the last job's file.
void offerJobFile(QPrintDialog& dlg, const std::string& title) {
    auto* file = dlg.findChild<QLineEdit*>("filename");
    if (!file) return;
    file->setText(QString::fromStdString(jobFilePath(folderOf(file->text().toStdString()), title)));
}

}  // namespace

std::string printToFileChoice() {
    return QCoreApplication::translate("QPrintDialog", "Print to File (PDF)").toStdString();
}

PrintDialogResult QtUi::printDialog(Printer& printer, PrintRequest& request) {
    QPrinter* qp = printer.qtPrinter();
    if (!qp || printer.printsToFolder()) return Ui::printDialog(printer, request);
    if (!printer.available()) return PrintDialogResult::NoPrinter;
    // The dialog names its file after the last job's title, in which a "/" ("Tray/Sack Tags")
    // would read as a folder that is not there; the job's own file is offered below.
    qp->setDocName(QString());
    QPrintDialog dlg(qp, boxParent());
    dlg.setOption(QAbstractPrintDialog::PrintPageRange, true);
    dlg.setOption(QAbstractPrintDialog::PrintCollateCopies, false);
    dlg.setMinMax(1, 9999);
    dlg.setFromTo(request.fromPage, request.toPage);
    qp->setCopyCount(request.copies);
    qp->setPrintRange(QPrinter::AllPages);
    offerJobFile(dlg, request.jobTitle);
    PaperWatch paper(qp->pageLayout().pageSize().id());
    if (dlg.exec() != QDialog::Accepted) return PrintDialogResult::Cancelled;
    std::vector<QPageSize::PageSizeId> offered;
    if (qp->outputFormat() == QPrinter::NativeFormat)
        for (const QPageSize& size : QPrinterInfo::printerInfo(qp->printerName()).supportedPageSizes())
            offered.push_back(size.id());
    const QPageSize::PageSizeId left = qp->pageLayout().pageSize().id();
    if (const auto chosen = paperForJob(offered, left, paper.userPicked()); chosen != left)
        qp->setPageSize(QPageSize(chosen));
    if (qp->printRange() == QPrinter::PageRange && qp->fromPage() > 0) {
        request.fromPage = qp->fromPage();
        request.toPage = qp->toPage();
    }
    request.copies = std::max(1, qp->copyCount());
    // The reports lay out the range and repeat the copies themselves.
    qp->setCopyCount(1);
    qp->setPrintRange(QPrinter::AllPages);
    return PrintDialogResult::Ok;
}

void QtUi::pageSetup() {
    // A page of its own: the dialog must not change the margins the reports print within.
    // Not a queue's page, which the dialog would open on the queue's own default paper and
    // its printable margins.
    QPrinter page(QPrinter::HighResolution);
    page.setOutputFormat(QPrinter::PdfFormat);
    page.setPageSize(QPageSize(QPageSize::Letter));
    page.setPageOrientation(QPageLayout::Portrait);
    page.setPageMargins(QMarginsF(1, 1, 1, 1), QPageLayout::Inch);
    QPageSetupDialog dlg(&page, boxParent());
    dlg.exec();
}

void QtUi::showPrinting(int page, bool* cancelled) {
    if (!printing_) printing_ = new TCancelPrint(parent_);
    printing_->showPage(page, cancelled);
    QCoreApplication::processEvents();
}

void QtUi::closePrinting() {
    if (printing_) printing_->hide();
}

}  // namespace common::platform
