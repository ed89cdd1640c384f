#pragma once
// The Periodicals price categories of a package or container, the in-county counts, and
// whether a bundle or container pays its charge.

#include <cstdint>
#include <string>

namespace tallymark {

struct State;

std::string bundlerate(const State& s, int32_t pkgI);
std::string containerrate(const State& s, int32_t bagI);
std::string icrate(const State& s, int32_t bagI, int32_t pkgI);
// countI less the package's in-county pieces; adds them to InCountyTotals.
int32_t incountyPackage(State& s, int32_t pkgI, int32_t countI, const std::string& presortS);
int32_t incountyddu(State& s);
int32_t pseudobundle(const State& s, int32_t bagI);
// "X" charged, "" exempt, "F" letters in a full tray.
std::string bundlecharge(State& s, int32_t pkgI);
std::string containercharge(State& s, int32_t bagI);

}  // namespace tallymark
