#pragma once
// What the four statement information dialogs share, without widgets: the edits and
// their looks, the Tag protocol of showing, the check-edit groups, the affixed-postage
// layout, the shared checks and the writing back into StatementInfo.

#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "common/platform/ui.h"
#include "tallymark/statements/statements_layer.h"
#include "tallymark/statements/edit_field.h"

namespace tallymark {

struct EditState {
    std::string text;
    bool visible = true;
    EditStyle style = EditStyle::SkyBlue;
    bool hiddenText = false;  // text drawn in the box colour ("lowest" amount)
    bool focusable = true;
};

// Characters an edit accepts besides the control codes of copy, paste, cut and undo,
// and its greatest length (0: no limit).
struct EditFilter {
    std::string allowed;  // empty: any character
    int maxLength = 0;
};

class MailerSetupChooser;

enum class DialogButton { None, SaveInfo, RetrieveInfo, Help, Cancel, Back, Next, OK };

class StatementDialogModel {
public:
    StatementDialogModel(StatementsLayer& state, std::span<const EditField> fields);
    virtual ~StatementDialogModel() = default;

    // The title of every statement dialog's window.
    static constexpr const char* kWindowTitle = "Postage Statement Information";

    std::span<const EditField> fields() const { return fields_; }
    EditState& edit(std::string_view name);
    const EditState& edit(std::string_view name) const;
    bool has(std::string_view name) const;
    const EditFilter& filter(std::string_view name) const;

    // Set by the caller before every showing: 1 from the menu, 2 as a wizard step.
    int tag = 0;
    bool okVisible = true, nextVisible = false, backVisible = false;
    bool retrieveEnabled = true;
    std::string focusEdit;

    void formShow();
    // The dialog of this showing is on screen: the notice about the demo company, when the
    // showing loaded it, is given now, over the dialog.
    void shownOnScreen();
    // A click on a check edit; other edits ignore it.
    void click(std::string_view name);
    // Typing into an edit (the view calls it for every change).
    void setText(std::string_view name, const std::string& text);
    // Next, OK (modal result 1) and Back (4): the checks, then write-back and save.
    // Returns the modal result, or mrNone when the dialog stays open.
    int confirm(int modalResult);
    void help();
    // Save Info and Retrieve Info through the mailer-setup chooser.
    void saveInfo();
    void retrieveInfo();
    MailerSetupChooser* chooser = nullptr;
    // The focus moved to a button (None: away from the buttons). A button that takes
    // part makes itself or, for Save Info and Retrieve Info, Help the default button,
    // which Return presses; once the focus leaves the buttons, OK or Next is again.
    void focusButton(DialogButton focused);
    DialogButton defaultButton = DialogButton::OK;
    // The default while the focus is off the buttons: OK from the menu, Next in the wizard.
    DialogButton standingDefault() const;

    // Edits to StatementInfo without checks.
    virtual void refillInfoList() = 0;

    // First failing check's message; nothing when all pass.
    virtual std::optional<std::string> runChecks() = 0;

protected:
    virtual void showRules() {}
    virtual void dataload();
    virtual void setUp();
    // The edit that has the focus when the dialog shows.
    virtual std::string firstEdit() const { return "holder_name"; }
    // Whether a retrieved setup reruns SetUp (every dialog but the Periodicals one).
    virtual bool setUpAfterRetrieve() const { return true; }
    virtual void textChanged(std::string_view) {}
    // Whether Back, Cancel, Help, Save Info and Retrieve Info take part in the default
    // button rule, or only Next and OK.
    virtual bool everyButtonTakesDefault() const { return true; }

    // Shared checks by name; nothing when it passes.
    std::optional<std::string> check(std::string_view name);
    bool marked(std::string_view name) const;
    bool empty(std::string_view name) const { return edit(name).text.empty(); }
    bool requiredLook(std::string_view name) const;
    // Writes a text edit, a mark group or a single mark back to its line.
    void writeBack(std::string_view name);
    void writeDate(std::string_view month, std::string_view day, std::string_view year);
    // Every edit with a line, the address-matching date always (padded, even while
    // hidden) and the affixed amount only while it is asked for.
    void writeBackAll();
    // Line 15 while its edit has the required look.
    void writeAffixedAmount();
    // The checks of what is typed into the amount and percentage edits this dialog has,
    // which Save Info runs too: a saved setup must read back.
    std::optional<std::string> formChecks();
    // Lines writeBackAll leaves to its own steps: the address-matching date and the
    // affixed amount.
    static bool writtenApart(StatementLine line);
    // The dates written padded by writeDate.
    static bool cassDateLine(StatementLine line);
    static bool statsDateLine(StatementLine line);

    StatementsLayer& state_;
    StatementFile& info_;

private:
    std::span<const EditField> fields_;
    bool demoNoticeDue_ = false;
    std::map<std::string, EditState, std::less<>> edits_;
    std::map<std::string, EditFilter, std::less<>> filters_;
};

}  // namespace tallymark
