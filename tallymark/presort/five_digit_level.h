#pragma once
// The first level of every sort: ZIP groups from the piece table, then (for the codes that
// have them) FSS scheme bundles, 5-digit scheme and 5-digit packages, their 5-digit trays or
// sacks, and their price levels.

#include <cstdint>
#include <string>

#include "tallymark/presort/presort_layer.h"

namespace tallymark {

// The container kind a code is prepared in: "Bundles and Sacks", "Bundles and Trays",
// "Trays" or "Sacks".
std::string containerKindOf(MailType type);
// The container type letter of a kind: "S" for sacks, "T" for FNAF and FAF, else a letter
// tray, "E" (EMM) or "2".
std::string containerTypeLetter(const PresortLayer& s, const std::string& kind);

struct FiveDigitParameters {
    std::string kind;
    std::string typeLetter;
    int32_t containerMinimum = 0;
    // SNML: a tray for the same destination as the package before it needs only this.
    int32_t containerMinimumRepeat = 0;
    int32_t packageMinimum = 0;
    int32_t fssMinimum = 0;
    int32_t trayCapacity = 0;  // SNML and FNAF packages are cut to tray size
    bool fss = false;          // FSS scheme bundles are made
    bool fiveScheme = false;   // 5-digit scheme packages are made
};

FiveDigitParameters fiveDigitParameters(const PresortLayer& s);

void dSort(PresortLayer& s);

}  // namespace tallymark
