// Shows the print dialog, page setup and the cancellable printing notice on Qt.
#include <QCoreApplication>
#include <QLabel>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/platform/cancel_print.h"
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

PrintDialogResult QtUi::printDialog(Printer& printer, PrintRequest& request) {
    QPrinter* qp = printer.qtPrinter();
    if (!qp || printer.printsToFolder()) return Ui::printDialog(printer, request);
    if (!printer.available()) return PrintDialogResult::NoPrinter;
    QPrintDialog dlg(qp, parent_);
    dlg.setOption(QAbstractPrintDialog::PrintPageRange, true);
    dlg.setOption(QAbstractPrintDialog::PrintCollateCopies, false);
    dlg.setMinMax(1, 9999);
    dlg.setFromTo(request.fromPage, request.toPage);
    qp->setCopyCount(request.copies);
    qp->setPrintRange(QPrinter::AllPages);
    if (dlg.exec() != QDialog::Accepted) return PrintDialogResult::Cancelled;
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
    QPrinter page(QPrinter::HighResolution);
    page.setPageSize(QPageSize(QPageSize::Letter));
    page.setPageOrientation(QPageLayout::Portrait);
    page.setPageMargins(QMarginsF(1, 1, 1, 1), QPageLayout::Inch);
    QPageSetupDialog dlg(&page, parent_);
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
