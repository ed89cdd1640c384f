/*
 * Shows the Standard Mail statement dialog for class "0" once it has been made, after setting the
 * model's tag that formShow reads to lay out the wizard or menu buttons.
 */
#include "tallymark/statements/statement_caller.h"

#include "tallymark/statements/statement_dialog_model.h"

namespace tallymark {

int StatementInformationCaller(State& s, StatementDialogs& dialogs, uint8_t wizardStep) {
    const std::string cls = s.settings.MailTypeSettings.get(1);
    if (cls != "0" || !dialogs.model3602 || !dialogs.dialog3602) return 0;
    dialogs.model3602->tag = wizardStep == 1 ? 2 : 1;
    return statementDialogResult(s.ui().showModal(*dialogs.dialog3602));
}

}  // namespace tallymark
