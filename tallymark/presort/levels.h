#pragma once
// The steps a level pipeline is made of, and the routine behind each. A step whose
// routine is not part of this build has none; the driver names it in
// PresortState::unbuiltSteps when a pipeline reaches it.

#include <cstdint>

#include "tallymark/state.h"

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

using StepRoutine = void (*)(State&);

const char* stepName(Step step);
// The routine of a step; nullptr while it is not built.
StepRoutine stepRoutine(Step step);

}  // namespace tallymark
