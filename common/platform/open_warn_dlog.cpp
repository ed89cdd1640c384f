// Builds the non-modal notice shown beside the open dialog where it may list no files.
#include "common/platform/open_warn_dlog.h"

#include <QLabel>
#include <QVBoxLayout>

namespace common::platform {

TOpenWarnDlog::TOpenWarnDlog(const QString& caption, QWidget* parent) : FormDialog(parent) {
    setObjectName("OpenWarnDlog");
    setWindowTitle(caption);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowDoesNotAcceptFocus);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setModal(false);
    auto* layout = new QVBoxLayout(this);
    auto* text = new QLabel(
        "If your file list is blank, and you know files should be showing, click to another file view as shown "
        "below, and your files should appear. This problem is due to a bug in Mavericks which we are working to get "
        "around.",
        this);
    text->setObjectName("Label1");
    text->setWordWrap(true);
    text->setStyleSheet("color: navy;");
    // The form's width, so the text wraps into a few lines rather than a tall column.
    text->setMinimumWidth(text->fontMetrics().averageCharWidth() * 60);
    layout->addWidget(text);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

}  // namespace common::platform
