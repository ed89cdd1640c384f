#pragma once
#include "tallymark/state.h"

namespace tallymark {

// Recomputes the nine piece counts from MailTypeSettings as held in memory. Empty or
// damaged numbers count as 0, which gives capacities of 0, never a fault.
void setuptraysizes(State& s);
TrayCapacities computeTrayCapacities(const common::LineList& mailType);

}  // namespace tallymark
