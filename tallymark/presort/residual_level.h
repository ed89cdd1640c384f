#pragma once
// The last levels: omxSort, the origin mixed ADC sack of the Periodicals flats and
// parcels, and lastBagSort, which puts whatever is left into one mixed container.

#include <string>

#include "tallymark/presort/presort_layer.h"

namespace tallymark {

// The warning shown when a line of the origin mixed ADC destinations holds an entry that
// is neither a prefix nor a range of prefixes.
std::string unreadableRangeMessage(std::size_t line, const std::string& entry);

void omxSort(PresortLayer& s);
void lastBagSort(PresortLayer& s);

}  // namespace tallymark
