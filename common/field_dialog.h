#pragma once
// What the field identification dialogs of both programs share: the label whose
// double-click clears its box, a choice box shown from its model, and the record selector
// and command buttons wired to the model. The model gives choose(box, item),
// clearBox(box), prev(), next(), clearSelections(), help(), finish() and cancel().

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "common/field_choices.h"
#include "common/platform/form_dialog.h"
#include "common/platform/ui.h"

namespace common {

// A label whose double-click clears the choice box beside it.
class ClearLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
signals:
    void doubleClicked();

protected:
    void mouseDoubleClickEvent(QMouseEvent* e) override;
};

// A push button with its object name; a focused button is the default button while it
// has the focus.
QPushButton* namedButton(QWidget* parent, const char* name, const char* text);

// A word-wrapped label with its object name.
QLabel* namedLabel(QWidget* parent, const char* name, const char* text);

// Shows the list at `path` in the dialog's caption: its name whole, and its folder as far
// as it fits the dialog's width, so a deep folder never widens the dialog.
void showListCaption(platform::FormDialog& dialog, const std::string& path);

// Refills a choice box with the model's items and selection; no signal reaches the model.
void showChoiceBox(QComboBox& combo, const std::vector<std::string>& items, int selected, bool enabled);

// The caption and the choice box of model box `box`, named: the user's choice of an item
// goes to model.choose, a double-click on the caption to model.clearBox; `refresh` then
// shows the model again.
template <class Model>
std::pair<ClearLabel*, QComboBox*> fieldChoiceBox(QDialog& dialog, Model& model, int box, QWidget* parent,
                                                  const char* name, const char* labelName, const char* caption,
                                                  std::function<void()> refresh) {
    auto* label = new ClearLabel(QString::fromUtf8(caption), parent);
    label->setObjectName(labelName);
    auto* combo = new QComboBox(parent);
    combo->setObjectName(name);
    combo->setMaxVisibleItems(20);
    // activated fires only for the user's own choices.
    QObject::connect(combo, &QComboBox::activated, &dialog, [&model, box, refresh](int item) {
        model.choose(box, item);
        refresh();
    });
    QObject::connect(label, &ClearLabel::doubleClicked, &dialog, [&model, box, refresh] {
        model.clearBox(box);
        refresh();
    });
    return {label, combo};
}

// One choice box of a dialog: the model's box number, the object names of the box and
// its caption, and the caption.
struct FieldBoxDef {
    int box;
    const char* name;
    const char* labelName;
    const char* caption;
};

// The choice boxes of a field identification dialog and their captions, by box number.
template <std::size_t N>
class FieldChoiceBoxes {
public:
    std::array<QComboBox*, N> boxes{};
    std::array<ClearLabel*, N> labels{};

protected:
    // Makes the box of `def` and its caption in `parent` and keeps them; the caller
    // places them.
    template <class Model>
    std::pair<ClearLabel*, QComboBox*> makeBox(QDialog& dialog, Model& model, const FieldBoxDef& def,
                                               QWidget* parent, std::function<void()> refresh) {
        auto made = fieldChoiceBox(dialog, model, def.box, parent, def.name, def.labelName, def.caption,
                                   std::move(refresh));
        labels[def.box] = made.first;
        boxes[def.box] = made.second;
        return made;
    }

    // Each box shows its choice's items, selection and enabling.
    void showBoxes(const std::array<FieldChoice, N>& choices) {
        for (std::size_t b = 0; b < N; ++b)
            showChoiceBox(*boxes[b], choices[b].items, choices[b].selected, choices[b].enabled);
    }
};

// The buttons of a field identification dialog.
struct FieldDialogButtons {
    QPushButton *prev, *next, *help, *clear, *cancel, *finish;
};

// prev, next and Clear Selections step the model and show it again; Help opens its page;
// Finish closes with OK when the model's checks pass; Cancel (and Escape) cancels and
// closes. Each button is the default button only while it has the focus.
template <class Model>
void connectFieldButtons(platform::FormDialog& dialog, Model& model, const FieldDialogButtons& b,
                         std::function<void()> refresh) {
    for (QPushButton* button : {b.prev, b.next, b.help, b.clear, b.cancel, b.finish}) dialog.defaultWhileFocused(button);
    dialog.setCancelButton(b.cancel);
    QObject::connect(b.prev, &QPushButton::clicked, &dialog, [&model, refresh] {
        model.prev();
        refresh();
    });
    QObject::connect(b.next, &QPushButton::clicked, &dialog, [&model, refresh] {
        model.next();
        refresh();
    });
    QObject::connect(b.clear, &QPushButton::clicked, &dialog, [&model, refresh] {
        model.clearSelections();
        refresh();
    });
    QObject::connect(b.help, &QPushButton::clicked, &dialog, [&model] { model.help(); });
    QObject::connect(b.finish, &QPushButton::clicked, &dialog, [&dialog, &model] {
        if (model.finish()) dialog.done(platform::mrOk);
    });
    QObject::connect(b.cancel, &QPushButton::clicked, &dialog, [&dialog, &model] {
        model.cancel();
        dialog.done(platform::mrCancel);
    });
}

// An unattended run takes the columns as they stand; when the checks refuse them, no one
// can correct them, so the dialog cancels.
template <class Model>
int confirmFieldsUnattended(Model& model) {
    if (model.finish()) return platform::mrOk;
    model.cancel();
    return platform::mrCancel;
}

}  // namespace common
