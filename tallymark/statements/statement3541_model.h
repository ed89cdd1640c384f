#pragma once
// The Periodicals statement dialog's own rules: the publication's fields, the entry
// office, the address-matching date by barcoding, its checks and the lines it writes
// back. It has no payment or affixed-postage marks.

#include "tallymark/statements/statement_dialog_model.h"

namespace tallymark {

class Statement3541Model : public StatementDialogModel {
public:
    explicit Statement3541Model(StatementsLayer& state);

    std::optional<std::string> runChecks() override;
    void refillInfoList() override;

protected:
    void showRules() override;
    std::string firstEdit() const override { return "title"; }
    bool setUpAfterRetrieve() const override { return false; }
};

}  // namespace tallymark
