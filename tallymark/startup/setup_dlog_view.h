#pragma once
// The Qt side shared by the mailing-setup dialogs: a window that shows a SetupDialog
// model, forwards the user's clicks and typing to it, and redraws every control from it.

#include "common/platform/form_dialog.h"
#include <QSize>
#include <functional>
#include <vector>

#include "tallymark/startup/setup_dialog.h"

class QBoxLayout;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

namespace tallymark {

class SetupDlogView : public common::platform::FormDialog {
    Q_OBJECT
public:
    // The window's title is the model's.
    SetupDlogView(SetupDialog& model, const char* objectName, const char* title, const char* subtitle,
                  QWidget* parent);
    ~SetupDlogView() override;

    QPushButton *HelpBtn = nullptr, *CancelBtn = nullptr, *backBtn = nullptr, *nextBtn = nullptr, *okBtn = nullptr;

    // Redraws every control from the model.
    void sync();

protected:
    // The showing as the caller's seam asks for it: load, redraw, run modally.
    int run();

    QVBoxLayout* body() const { return body_; }
    QGroupBox* group(QBoxLayout* into, const char* name, const char* caption);
    // The group's buttons, one under another (or side by side), bound to a radio group.
    void radios(QBoxLayout* into, RadioGroup& g, std::vector<const char*> names, std::function<void(int)> onClick,
                bool sideBySide = false);
    QCheckBox* check(QBoxLayout* into, Control& c, const char* name, std::function<void(bool)> onClick);
    // An edit; pattern limits what can be typed (empty: anything).
    QLineEdit* edit(QBoxLayout* into, Control& c, const char* name, const char* pattern, int maxLength,
                    std::function<void()> onEdit = nullptr);
    QLabel* label(QBoxLayout* into, const char* name, const char* text);
    QLabel* boundLabel(QBoxLayout* into, Control& c, const char* name);
    void addSync(std::function<void()> f) { syncs_.push_back(std::move(f)); }
    // Puts the model through each state whose captions and rows the dialog must have room
    // for, calling `measure` in each; the dialog is first sized to the largest, so it keeps
    // its size and its buttons their places while its contents change. The model is
    // loaded afresh afterwards.
    virtual void visitStates(const std::function<void()>& measure) { (void)measure; }
    // A model change made by the user: the model runs its rules, the window redraws.
    void changed() { sync(); }

private:
    void press(int modalResult);
    void fitToEveryState();
    SetupDialog& model_;
    QVBoxLayout* body_ = nullptr;
    std::vector<std::function<void()>> syncs_;
    bool sized_ = false;
    QSize fitted_;
};

}  // namespace tallymark
