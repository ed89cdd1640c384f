#pragma once
// Opening the statement information dialog of the mailing's class, from the Sort
// Wizard or from the menu.

#include <cstdint>

#include "common/platform/ui.h"
#include "tallymark/state.h"

namespace tallymark {

class StatementDialogModel;

// The statement dialogs, made once and kept for the program's lifetime: they remember
// what was typed between showings. Only the Standard Mail one exists so far.
struct StatementDialogs {
    StatementDialogModel* model3602 = nullptr;
    common::platform::ModalDialog* dialog3602 = nullptr;
};

// Shows the dialog of MailTypeSettings line 1 with Tag 2 for a wizard step (wizardStep
// 1) and Tag 1 for the menu; 1 after Next or OK, -1 after Back, 0 otherwise or when the
// class has no dialog.
int StatementInformationCaller(State& s, StatementDialogs& dialogs, uint8_t wizardStep);

}  // namespace tallymark
