#pragma once
// The statement dialog of Bound Printed Matter and Parcel Select Lightweight: the
// payment marks by class, the delivery and signature confirmation marks, its order of
// checks and the lines it writes back.

#include "tallymark/statements/statement_dialog_model.h"

namespace tallymark {

class Statement3605Model : public StatementDialogModel {
public:
    explicit Statement3605Model(StatementsLayer& state);

    std::optional<std::string> runChecks() override;
    void refillInfoList() override;

protected:
    void dataload() override;
};

}  // namespace tallymark
