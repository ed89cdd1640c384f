#pragma once
// The Standard Mail statement dialog's own rules: the commercial or nonprofit page,
// the nonprofit numbers, the address-matching date by barcoding and size, its order of
// checks and the lines it writes back.

#include "tallymark/statements/statement_dialog_model.h"

namespace tallymark {

class Statement3602Model : public StatementDialogModel {
public:
    explicit Statement3602Model(StatementsLayer& state);

    // Which front page shows: the nonprofit one for every price category but commercial.
    bool nonprofitPage = false;

    std::optional<std::string> runChecks() override;
    void refillInfoList() override;

protected:
    void showRules() override;
    void dataload() override;
    void setUp() override;
    void textChanged(std::string_view name) override;
    bool everyButtonTakesDefault() const override { return false; }
};

}  // namespace tallymark
