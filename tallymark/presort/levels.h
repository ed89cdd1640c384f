#pragma once
// The steps a level pipeline is made of, and the routine behind each.

#include <cstdint>

#include "tallymark/presort/presort_layer.h"

namespace tallymark {

enum class Step : uint8_t {
    dSort,
    fsfSort,
    threeSort,
    threeSchemeSortTray,
    scfSort,
    adcSort,
    aadcSort,
    aadcGroups,
    asfndcEntrySort,
    originNDCSort,
    ndcSort,
    omxSort,
    lastBagSort,
    emptyPackages,
    trayShuffle,
    bagShuffle,
    flattray5DGlimit,
    columnsplit,
};

using StepRoutine = void (*)(PresortLayer&);

const char* stepName(Step step);
StepRoutine stepRoutine(Step step);

}  // namespace tallymark
