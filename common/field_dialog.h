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

// A choice box of a field dialog. Closed, it asks room for the entry it shows (see
// closedBoxWidth) and draws an entry wider than the room it got cut with an ellipsis; open,
// its list is as wide as its longest entry up to the dialog's width. An entry cut in the box
// or in the list shows whole in its tip.
class ChoiceBox : public QComboBox {
    Q_OBJECT
public:
    explicit ChoiceBox(QWidget* parent = nullptr);

    // Fits the box, its list and their tips to the entries and widths as they are now. While
    // on view the box only ever asks for more room, so that it stands still as the user steps
    // back through the records.
    void fitEntries();
    // The widest the box asks to be, whatever its entry, so that its dialog fits the screen.
    void setWidthCap(int cap);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    void showPopup() override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The room for the chosen entry in a box `width` wide, and a box's width beside it.
    int textRoom(int width) const;
    int chrome() const;

    int askedWidth_ = 0;
    int widthCap_ = QWIDGETSIZE_MAX;
};

// Sizes a field dialog to its texts and to the entries its boxes show, as it is shown and
// each time what it shows changes: as wide as they ask, up to the screen's width, where the
// widest boxes give way first. On view it never narrows, and it stays on the screen.
void fitFieldDialog(QDialog& dialog);

// Keeps a dialog's caption naming its list, cut again to the dialog's width whenever that
// changes; the dialog's width comes from its contents, never from the caption.
class ListCaption : public QObject {
    Q_OBJECT
public:
    explicit ListCaption(platform::FormDialog& dialog);
    void show(const std::string& path);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fit();

    platform::FormDialog& dialog_;
    std::string path_;
};

// A push button with its object name; a focused button is the default button while it
// has the focus.
QPushButton* namedButton(QWidget* parent, const char* name, const char* text);

// A word-wrapped label with its object name.
QLabel* namedLabel(QWidget* parent, const char* name, const char* text);

// Shows the list at `path` in the dialog's caption: its name whole, and its folder as far
// as whole folders fit the dialog's width, so a deep folder or a long name never widens it.
void showListCaption(platform::FormDialog& dialog, const std::string& path);

// Refills a choice box with the model's items and selection; no signal reaches the model.
void showChoiceBox(ChoiceBox& combo, const std::vector<std::string>& items, int selected, bool enabled);

// The caption and the choice box of model box `box`, named: the user's choice of an item
// goes to model.choose, a double-click on the caption to model.clearBox; `refresh` then
// shows the model again and the dialog is fitted to it.
template <class Model>
std::pair<ClearLabel*, ChoiceBox*> fieldChoiceBox(QDialog& dialog, Model& model, int box, QWidget* parent,
                                                  const char* name, const char* labelName, const char* caption,
                                                  std::function<void()> refresh) {
    auto* label = new ClearLabel(QString::fromUtf8(caption), parent);
    label->setObjectName(labelName);
    auto* combo = new ChoiceBox(parent);
    combo->setObjectName(name);
    combo->setMaxVisibleItems(20);
    // activated fires only for the user's own choices.
    QObject::connect(combo, &QComboBox::activated, &dialog, [&dialog, &model, box, refresh](int item) {
        model.choose(box, item);
        refresh();
        fitFieldDialog(dialog);
    });
    QObject::connect(label, &ClearLabel::doubleClicked, &dialog, [&dialog, &model, box, refresh] {
        model.clearBox(box);
        refresh();
        fitFieldDialog(dialog);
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
    std::array<ChoiceBox*, N> boxes{};
    std::array<ClearLabel*, N> labels{};

protected:
    // Makes the box of `def` and its caption in `parent` and keeps them; the caller
    // places them.
    template <class Model>
    std::pair<ClearLabel*, ChoiceBox*> makeBox(QDialog& dialog, Model& model, const FieldBoxDef& def,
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

// prev, next and Clear Selections step the model, show it again and fit the dialog to the
// entries now on view; Help opens its page;
// Finish closes with OK when the model's checks pass; Cancel (and Escape) cancels and
// closes. Each button is the default button only while it has the focus.
template <class Model>
void connectFieldButtons(platform::FormDialog& dialog, Model& model, const FieldDialogButtons& b,
                         std::function<void()> refresh) {
    for (QPushButton* button : {b.prev, b.next, b.help, b.clear, b.cancel, b.finish}) dialog.defaultWhileFocused(button);
    dialog.setCancelButton(b.cancel);
    const auto step = [&dialog, refresh](auto&& change) {
        return [&dialog, refresh, change] {
            change();
            refresh();
            fitFieldDialog(dialog);
        };
    };
    QObject::connect(b.prev, &QPushButton::clicked, &dialog, step([&model] { model.prev(); }));
    QObject::connect(b.next, &QPushButton::clicked, &dialog, step([&model] { model.next(); }));
    QObject::connect(b.clear, &QPushButton::clicked, &dialog, step([&model] { model.clearSelections(); }));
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
