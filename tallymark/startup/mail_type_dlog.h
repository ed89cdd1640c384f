#pragma once
// The Mailing Categories dialog's widgets over its model.
#include "tallymark/startup/mail_type_model.h"
#include "tallymark/startup/setup_dlog_view.h"

namespace tallymark {

// "Mailing Categories"
class TMailTypeDlog : public SetupDlogView {
    Q_OBJECT
public:
    TMailTypeDlog(MailTypeModel& model, QWidget* parent);

protected:
    // Every class with every size it allows: their captions and rows differ.
    void visitStates(const std::function<void()>& measure) override;

private:
    MailTypeModel& mailType_;
};

}  // namespace tallymark
