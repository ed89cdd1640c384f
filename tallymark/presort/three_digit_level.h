#pragma once
// The 3-digit levels: the ZIP groups still without a package gathered by 3-digit prefix
// (or 3-digit scheme) into packages, and the packages still without a container into
// 3-digit trays or sacks. threeSort serves the bundle, letter-tray and irregular-parcel
// codes, threeSchemeSortTray the automation letters (SAL, FAL, PAL).

#include <cstdint>
#include <string>

#include "tallymark/presort/presort_layer.h"

namespace tallymark {

// The 3-digit scheme key of a prefix (an integer written without leading zeros): the key
// of its scheme line in the bundle schemes (flats in bundles) or the tray schemes (the
// other codes), or the prefix text itself when the prefix has no scheme.
std::string threeSchemeFinder(const PresortLayer& s, const std::string& prefix);

struct ThreeDigitParameters {
    std::string typeLetter;
    bool scheme = false;       // 3-digit scheme bundles
    bool localRule = false;    // a tray or sack below the minimum for a prefix of the entry SCF
    int32_t containerMinimum = 0;
    int32_t containerMinimumRepeat = 0;  // SNML: a tray of the prefix of the tray made before it
    int32_t packageMinimum = 0;
    int32_t trayCapacity = 0;  // SNML, FNAF, FAF
};
ThreeDigitParameters threeDigitParameters(const PresortLayer& s);

void threeSort(PresortLayer& s);
void threeSchemeSortTray(PresortLayer& s);

}  // namespace tallymark
