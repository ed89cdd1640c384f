#include "tallymark/presort/levels.h"

#include "tallymark/presort/capacity.h"
#include "tallymark/presort/five_digit_level.h"
#include "tallymark/presort/table_editing.h"

namespace tallymark {

namespace {

struct Entry {
    const char* name;
    StepRoutine routine;
};

// In the order of Step. The levels after the 5-digit level are not built yet.
constexpr Entry kSteps[] = {
    {"dSort", dSort},
    {"fsfSort", nullptr},
    {"threeSort", nullptr},
    {"threeSchemeSortTray", nullptr},
    {"scfSort", nullptr},
    {"adcSort", nullptr},
    {"aadcSort", nullptr},
    {"aadcGroups", nullptr},
    {"asfndcEntrySort", nullptr},
    {"originNDCSort", nullptr},
    {"ndcSort", nullptr},
    {"omxSort", nullptr},
    {"lastBagSort", nullptr},
    {"emptyPackages", emptyPackages},
    {"trayShuffle", trayShuffle},
    {"bagShuffle", bagShuffle},
    {"flattray5DGlimit", flattray5DGlimit},
    {"columnsplit", columnsplit},
};

static_assert(sizeof(kSteps) / sizeof(kSteps[0]) == static_cast<std::size_t>(Step::columnsplit) + 1);

}  // namespace

const char* stepName(Step step) { return kSteps[static_cast<std::size_t>(step)].name; }
StepRoutine stepRoutine(Step step) { return kSteps[static_cast<std::size_t>(step)].routine; }

}  // namespace tallymark
