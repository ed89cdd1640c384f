#pragma once
// For dialog tests: the word-wrapped labels of a shown dialog that are too short for their
// text at the width they got, and the other texts and choice-box entries cut by their room.

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QLabel>
#include <QWidget>
#include <string>
#include <vector>

namespace common::testing {

inline std::vector<std::string> clippedLabels(const QWidget& dialog) {
    std::vector<std::string> out;
    for (const QLabel* l : dialog.findChildren<QLabel*>())
        if (l->isVisible() && l->wordWrap() && !l->text().isEmpty() && l->height() < l->heightForWidth(l->width()))
            out.push_back(l->text().toStdString());
    return out;
}

// Every visible text of a shown dialog cut by the room it got: wrapped labels too short for
// their lines, one-line labels, buttons and group titles narrower than their text.
inline std::vector<std::string> clippedTexts(const QWidget& dialog) {
    std::vector<std::string> out = clippedLabels(dialog);
    for (const QLabel* l : dialog.findChildren<QLabel*>())
        if (l->isVisible() && !l->wordWrap() && !l->text().isEmpty() && l->width() < l->sizeHint().width())
            out.push_back(l->text().toStdString());
    for (const QAbstractButton* b : dialog.findChildren<QAbstractButton*>())
        if (b->isVisible() && !b->text().isEmpty() && b->width() < b->sizeHint().width())
            out.push_back(b->text().toStdString());
    for (const QGroupBox* g : dialog.findChildren<QGroupBox*>())
        if (g->isVisible() && !g->title().isEmpty() && g->width() < g->minimumSizeHint().width())
            out.push_back(g->title().toStdString());
    return out;
}

// The entries of the visible choice boxes of a shown dialog that their box, closed, would
// cut: the box draws its chosen entry one pixel inside its edit field on either side.
inline std::vector<std::string> cutEntries(const QWidget& dialog) {
    std::vector<std::string> out;
    for (const QComboBox* box : dialog.findChildren<QComboBox*>()) {
        if (!box->isVisible()) continue;
        QStyleOptionComboBox opt;
        opt.initFrom(box);
        opt.frame = box->hasFrame();
        opt.subControls = QStyle::SC_All;
        const int room =
            box->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, box).width() - 2;
        for (int i = 0; i < box->count(); ++i)
            if (box->fontMetrics().horizontalAdvance(box->itemText(i)) > room)
                out.push_back(box->objectName().toStdString() + ": " + box->itemText(i).toStdString());
    }
    return out;
}

}  // namespace common::testing
