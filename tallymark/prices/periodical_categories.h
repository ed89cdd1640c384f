#pragma once
// The Periodicals price categories of a package or container, the in-county counts, and
// whether a bundle or container pays its charge.

#include <cstdint>
#include <string>

namespace tallymark {

struct PricesLayer;

std::string bundlerate(const PricesLayer& s, int32_t pkgI);
std::string containerrate(const PricesLayer& s, int32_t bagI);
std::string icrate(const PricesLayer& s, int32_t bagI, int32_t pkgI);
// countI less the package's in-county pieces; adds them to InCountyTotals.
int32_t incountyPackage(PricesLayer& s, int32_t pkgI, int32_t countI, const std::string& presortS);
int32_t incountyddu(PricesLayer& s);
int32_t pseudobundle(const PricesLayer& s, int32_t bagI);
// "X" charged, "" exempt, "F" letters in a full tray.
std::string bundlecharge(PricesLayer& s, int32_t pkgI);
std::string containercharge(PricesLayer& s, int32_t bagI);

}  // namespace tallymark
