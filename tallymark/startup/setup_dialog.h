#pragma once
// What every mailing-setup dialog shares, without widgets: the state of its controls,
// the Tag its caller sets, and the confirm protocol (check in order, warn about the
// first failure and stay open; otherwise write the settings and close).

#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "common/line_list.h"
#include "common/platform/ui.h"
#include "tallymark/state.h"

namespace tallymark {

// One control as a dialog shows it.
struct Control {
    Control() = default;
    Control(std::string c) : caption(std::move(c)) {}  // NOLINT: a caption makes a control
    std::string caption;
    std::string text;
    bool checked = false;
    bool enabled = true;
    bool visible = true;
};

// A group of radio buttons; a button's code is its index.
struct RadioGroup {
    std::vector<Control> buttons;
    int selected = -1;  // none
    bool enabled = true;

    explicit RadioGroup(std::vector<std::string> captions = {}) {
        for (auto& c : captions) buttons.push_back({std::move(c)});
    }
    // A code outside the group selects nothing new.
    void set(int code) {
        if (code >= 0 && code < static_cast<int>(buttons.size())) selected = code;
    }
    // The buttons stand in the order of the choice's enumerators.
    template <class E>
    void setChoice(E e) {
        set(static_cast<int>(e));
    }
    // The selected code, 0 when none is selected.
    int get() const { return selected < 0 ? 0 : selected; }
    template <class E>
    E choice() const {
        return static_cast<E>(get());
    }
    // The selected choice; nothing when none is selected.
    template <class E>
    std::optional<E> chosen() const {
        if (selected < 0) return std::nullopt;
        return static_cast<E>(selected);
    }
    bool is(int code) const { return selected == code; }
    Control& operator[](int code) { return buttons.at(static_cast<std::size_t>(code)); }
    const Control& operator[](int code) const { return buttons.at(static_cast<std::size_t>(code)); }
    // The same by the choice the button stands for.
    template <class E>
        requires std::is_enum_v<E>
    void set(E e) { set(static_cast<int>(e)); }
    template <class E>
        requires std::is_enum_v<E>
    bool is(E e) const { return is(static_cast<int>(e)); }
    template <class E>
        requires std::is_enum_v<E>
    Control& operator[](E e) { return (*this)[static_cast<int>(e)]; }
};

class SetupDialog : public common::platform::ModalDialog {
public:
    SetupDialog(State& s, std::string className, std::string caption, std::string helpPage)
        : state(s), className_(std::move(className)), caption_(std::move(caption)), helpPage_(std::move(helpPage)) {}

    // 1: opened from the Settings menu (OK); 2: a wizard step (Back and Next); set to
    // 0 once the controls are loaded, so a later showing keeps what they hold.
    int Tag = 0;
    // The buttons of the last loading: true for Back and Next, false for OK.
    bool wizardButtons = false;
    // The control that gets the focus when the dialog shows (its object name).
    std::string focusControl;

    std::string dialogName() const override { return className_; }
    // The window shows it as its title.
    std::string title() const override { return caption_; }
    // Shows the dialog through its view; a dialog without one is cancelled.
    int execModal() override { return view ? view() : common::platform::mrCancel; }
    // Set by the Qt dialog: shows it modally and gives its modal result.
    std::function<int()> view;

    // The showing: loads the controls when Tag is 1 or 2, then applies the rules.
    void FormShow();
    // OK, Next, Finish and Back: the modal result the dialog closes with, or mrNone
    // when a check failed and it stays open.
    int press(int modalResult);
    // Help opens the dialog's page and leaves it open.
    void HelpBtnClick();
    // Whether this dialog has a Back button in the wizard.
    virtual bool hasBack() const { return true; }
    // The caption of the button in the place of OK in the wizard.
    virtual std::string nextCaption() const { return "Next"; }

    State& state;

protected:
    // Loads every control from the settings list.
    virtual void load() = 0;
    // Runs at every showing, after loading.
    virtual void afterShow() {}
    // Checks in order; warns about the first failure and returns false. When all pass,
    // writes the settings and saves their file.
    virtual bool confirm() = 0;

    void warn(const std::string& text) const { common::platform::showWarning(state.ui(), text); }
    // Asks with No and OK; true for OK.
    bool askNoOk(const std::string& text) const;
    // Writes a copy of the settings list, padded to `lines`, saves it whole as
    // SettingsFolder + name and only then puts it in place; a failed save is reported,
    // leaves the list as it was and gives false.
    template <class File>
    bool commitSettings(File& list, std::size_t lines, const std::string& name,
                        const std::function<void(std::type_identity_t<File>&)>& write) const {
        File updated = list;
        updated.padTo(lines);
        write(updated);
        if (!saveSettings(updated, list, name)) return false;
        list = std::move(updated);
        return true;
    }
    // Saves a settings file in SettingsFolder; false (and told) when it cannot. `before` is
    // the list as the dialog loaded it.
    bool saveSettings(const common::LineList& list, const common::LineList& before, const std::string& name) const;
    // fonts.dat, under the data folder's hold: a tray serial the dialog left as it showed it
    // is the one on disk now, which another run may have advanced since; one the user
    // changed is theirs.
    bool saveSettings(TagFontFile& fonts, const TagFontFile& before, const std::string& name) const;

private:
    std::string className_, caption_, helpPage_;
};

// A whole text of digits, at least one.
bool allDigits(const std::string& s);

}  // namespace tallymark
