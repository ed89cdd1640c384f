#pragma once
// The SCF and ADC levels. scfSort makes, for parcels (SMKP, SIP, LIP), SCF packages of
// the free ZIP groups each in a sack of its own, and for the other codes that run it puts
// the free packages into SCF sacks. adcSort groups the free ZIP groups by ADC into "ADC"
// packages and puts every free package into ADC trays or sacks.

#include <cstdint>
#include <string>

#include "tallymark/state.h"

namespace tallymark {

struct AdcParameters {
    std::string typeLetter;
    int32_t containerMinimum = 0;  // SNML: set per ADC while the trays are made
    int32_t packageMinimum = 0;
};
AdcParameters adcParameters(const State& s);

void scfSort(State& s);
void adcSort(State& s);

}  // namespace tallymark
