#pragma once
// For dialog tests: the word-wrapped labels of a shown dialog that are too short for their
// text at the width they got.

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

}  // namespace common::testing
