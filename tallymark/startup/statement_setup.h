#pragma once
// A statement information dialog as the Sort Wizard and the Settings menu open it: the
// callers set the Tag of a setup dialog and show it; this hands the Tag to the
// statement model and shows the statement dialog's window.

#include "tallymark/startup/setup_dialog.h"
#include "tallymark/statements/statement_dialog_model.h"

namespace tallymark {

class StatementSetup : public SetupDialog {
public:
    StatementSetup(State& s, std::string className, StatementDialogModel& model, common::platform::ModalDialog* window)
        : SetupDialog(s, std::move(className), StatementDialogModel::kWindowTitle, "stateinfo.html"), model_(model),
          window_(window) {}

    int execModal() override {
        model_.tag = Tag;
        Tag = 0;
        return window_ ? window_->execModal() : common::platform::mrCancel;
    }
    StatementDialogModel& model() { return model_; }

protected:
    // The statement model loads and checks its own edits.
    void load() override {}
    bool confirm() override { return true; }

private:
    StatementDialogModel& model_;
    common::platform::ModalDialog* window_;
};

}  // namespace tallymark
