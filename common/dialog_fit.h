#pragma once
// Sizing a dialog to its text: a window's own minimum size leaves out the extra lines of
// word-wrapped labels, so the height is taken from the layout at the window's width.

#include <QDialog>
#include <QLayout>
#include <algorithm>

namespace common {

// minWidth: the narrowest the window may be, for one whose text would otherwise make it
// a tall, thin column.
inline void fitToText(QDialog& d, int minWidth = 0) {
    QLayout* layout = d.layout();
    if (!layout) return;
    layout->activate();
    const int width = std::max({d.sizeHint().width(), d.minimumSizeHint().width(), minWidth});
    int height = std::max(d.sizeHint().height(), d.minimumSizeHint().height());
    if (layout->hasHeightForWidth()) height = std::max(height, layout->totalHeightForWidth(width));
    d.setMinimumSize(width, height);
    d.resize(width, height);
}

}  // namespace common
