#pragma once
// The minimums, tray sizes and scheme choices of a level, worked out from its table row with
// the piece weight, the settings and the tray capacities.

#include <cstdint>

#include "tallymark/presort/presort_layer.h"
#include "tallymark/tables/level_rules.h"

namespace tallymark {

// A minimum no destination reaches: the trays come from the local rule alone.
inline constexpr int32_t kLocalRuleOnlyMinimum = 110000;

bool schemeUsed(SchemeUse use, bool nonmachinable);
// w: the piece weight in ounces.
int32_t containerMinimumOf(const PresortLayer& s, const MinimumColumn& m, double w);
int32_t packageMinimumOf(const PresortLayer& s, const MinimumColumn& m, double w, int32_t containerMinimum);
int32_t trayCapacityOf(const PresortLayer& s, TrayCut cut);

}  // namespace tallymark
