#pragma once
// The FSS facility level: the FSS scheme bundles the 5-digit level left without a sack,
// gathered into one sack per FSS facility whose bundles reach the sack minimum.

#include <cstdint>

#include "tallymark/presort/presort_layer.h"

namespace tallymark {

int32_t fssFacilitySackMinimum(const PresortLayer& s);

void fsfSort(PresortLayer& s);

}  // namespace tallymark
