#pragma once
// The piece counts of trays and sacks, worked out from the mail type settings.
#include "tallymark/state.h"

namespace tallymark {

// Recomputes the nine piece counts from MailTypeSettings as held in memory. Empty numbers
// count as 0; a damaged one is reported and leaves every capacity at 0.
void setuptraysizes(State& s);
// Throws common::SettingsDamaged when a number lies outside the range it can take.
TrayCapacities computeTrayCapacities(const MailTypeFile& mailType);

}  // namespace tallymark
