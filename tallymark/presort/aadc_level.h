#pragma once
// The AADC levels of the letter codes (SML, SAL, FML, FAL, PAL): aadcGroups gathers the
// free ZIP groups into one "AADC" package per AADC, aadcSort puts the free packages into
// AADC letter trays.

#include "tallymark/presort/presort_layer.h"

namespace tallymark {

void aadcGroups(PresortLayer& s);
void aadcSort(PresortLayer& s);

}  // namespace tallymark
