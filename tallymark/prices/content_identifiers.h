#pragma once
// The content identifier number and processing code of a tray or sack, and its tag's
// content line, by mail type and container level.

#include <string>

namespace tallymark {

struct PricesLayer;

// "54201"; the processing code alone ("01", "07") when there is no number.
std::string cinCode(const PricesLayer& s, const std::string& bagLevelS);
// "STD LTR 5D BC"; empty when there is no line.
std::string cinVerbage(const PricesLayer& s, const std::string& bagLevelS);

}  // namespace tallymark
