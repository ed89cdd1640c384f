#pragma once
// The Preferences dialog's widgets over its model.
#include "tallymark/startup/prefs_model.h"
#include "tallymark/startup/setup_dlog_view.h"

namespace tallymark {

// "Preferences"
class TPrefDlog : public SetupDlogView {
    Q_OBJECT
public:
    TPrefDlog(PrefsModel& model, QWidget* parent);
};

}  // namespace tallymark
