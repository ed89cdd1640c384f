#pragma once
// The SCF and ADC levels. scfSort makes, for parcels (SMKP, SIP, LIP), SCF packages of
// the free ZIP groups each in a sack of its own, and for the other codes that run it puts
// the free packages into SCF sacks. adcSort groups the free ZIP groups by ADC into "ADC"
// packages and puts every free package into ADC trays or sacks.

#include <cstdint>
#include <string>

#include "tallymark/presort/presort_layer.h"

namespace tallymark {

struct AdcParameters {
    std::string typeLetter;
    int32_t containerMinimum = 0;  // SNML: set per ADC while the trays are made
    int32_t packageMinimum = 0;
};
AdcParameters adcParameters(const PresortLayer& s);

void scfSort(PresortLayer& s);
void adcSort(PresortLayer& s);

}  // namespace tallymark
