// Names each pipeline step and maps it to the level routine that runs it.
#include "tallymark/presort/levels.h"

#include "tallymark/presort/aadc_level.h"
#include "tallymark/presort/capacity.h"
#include "tallymark/presort/five_digit_level.h"
#include "tallymark/presort/fss_facility_level.h"
#include "tallymark/presort/ndc_level.h"
#include "tallymark/presort/residual_level.h"
#include "tallymark/presort/scf_adc_level.h"
#include "tallymark/presort/table_editing.h"
#include "tallymark/presort/three_digit_level.h"

namespace tallymark {

namespace {

// Pairs a step's printed name with its routine. kSteps is indexed by the Step value itself, so its
// rows must stay in the same order as the enum.
struct Entry {
    const char* name;
    StepRoutine routine;
};

// In the order of Step.
constexpr Entry kSteps[] = {
    {"dSort", dSort},
    {"fsfSort", fsfSort},
    {"threeSort", threeSort},
    {"threeSchemeSortTray", threeSchemeSortTray},
    {"scfSort", scfSort},
    {"adcSort", adcSort},
    {"aadcSort", aadcSort},
    {"aadcGroups", aadcGroups},
    {"asfndcEntrySort", asfndcEntrySort},
    {"originNDCSort", originNDCSort},
    {"ndcSort", ndcSort},
    {"omxSort", omxSort},
    {"lastBagSort", lastBagSort},
    {"emptyPackages", emptyPackages},
    {"trayShuffle", trayShuffle},
    {"bagShuffle", bagShuffle},
    {"flattray5DGlimit", flattray5DGlimit},
    {"columnsplit", columnsplit},
};

// Fails the build when the table and Step differ in length, as when a step is added to the enum
// without a row. It cannot catch rows that are listed in the wrong order.
static_assert(sizeof(kSteps) / sizeof(kSteps[0]) == static_cast<std::size_t>(Step::columnsplit) + 1);

}  // namespace

// Both lookups index the table by the enum's underlying value without a bounds check, so they rely
// on step being one of the declared values.
const char* stepName(Step step) { return kSteps[static_cast<std::size_t>(step)].name; }
StepRoutine stepRoutine(Step step) { return kSteps[static_cast<std::size_t>(step)].routine; }

}  // namespace tallymark
