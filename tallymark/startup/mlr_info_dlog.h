#pragma once
// The Mailer Information dialog's widgets over its model.
#include "tallymark/startup/mailer_info_model.h"
#include "tallymark/startup/setup_dlog_view.h"

class QPlainTextEdit;

namespace tallymark {

// "Mailer Information"
class TMlrInfoDlog : public SetupDlogView {
    Q_OBJECT
public:
    TMlrInfoDlog(MailerInfoModel& model, QWidget* parent);
    QPlainTextEdit* Memo1 = nullptr;
};

}  // namespace tallymark
