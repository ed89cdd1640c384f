#pragma once
// The Extra Services for Parcels dialog's widgets over its model.
#include "tallymark/startup/extras_model.h"
#include "tallymark/startup/setup_dlog_view.h"

namespace tallymark {

// "Extra Services for Parcels"
class TExtrasDlog : public SetupDlogView {
    Q_OBJECT
public:
    TExtrasDlog(ExtrasModel& model, QWidget* parent);
};

}  // namespace tallymark
