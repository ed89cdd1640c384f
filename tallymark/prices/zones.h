#pragma once
// Postal zones of destinations and packages, counted into ZoneTotals.

#include <cstdint>
#include <string>

namespace tallymark {

struct PricesLayer;

// "SCF", "ADC", "1-2", "3" ... "9", or empty when the destination has no zone.
std::string zoneFinder(const PricesLayer& s, int32_t zipI);

// Zones of package pkgI (0: every package) among the groups that pass the price-level
// and entry filters (empty: any), as "IC/SCF/4"; empty when nothing matched or a
// destination had no zone. Adds the groups' pieces to ZoneTotals and notes every
// destination without a zone in zonelessZips.
std::string zonepkg(PricesLayer& s, int32_t pkgI, const std::string& pkgrateS, const std::string& bagentryS);

// Destinations (3-digit prefixes, ascending) of a Bound Printed Matter or Periodicals
// sort that have no zone, so their pieces are not in the postage by zone; the text that
// warns about them, empty when there are none or the class does not pay by zone.
std::string zonelessWarning(PricesLayer& s);

}  // namespace tallymark
