#pragma once
// The First-Class statement dialog's own rules: the address-matching date by barcoding
// and size, the hand-off stamp for parcels, its order of checks and the lines it writes
// back.

#include "tallymark/statements/statement_dialog_model.h"

namespace tallymark {

class Statement3600Model : public StatementDialogModel {
public:
    explicit Statement3600Model(StatementsLayer& state);

    std::optional<std::string> runChecks() override;
    void refillInfoList() override;

protected:
    void showRules() override;
};

}  // namespace tallymark
