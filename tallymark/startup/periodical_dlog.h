#pragma once
// The Periodicals Settings dialog's widgets over its model.
#include "tallymark/startup/periodical_model.h"
#include "tallymark/startup/setup_dlog_view.h"

class QComboBox;

namespace tallymark {

// "Periodicals Settings"
class TPeriodicalDlog : public SetupDlogView {
    Q_OBJECT
public:
    TPeriodicalDlog(PeriodicalModel& model, QWidget* parent);
    QComboBox* frequency = nullptr;
};

}  // namespace tallymark
