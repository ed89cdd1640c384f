#pragma once
// The check with the version server for news at start-up, and where that server is.
#include <string>

#include "tallymark/state.h"

namespace tallymark {

// The query the version server reads, in its fixed key order.
std::string versionQuery(const State& s);
// Asks the version server for news; shows a reply that contains "USPS". Every failure
// is silent.
void versionCheck(State& s);

// Reads the version server's address, password and time-out from ResourcesFolder +
// "versioncheck.dat" (lines 0-2); a missing file leaves the check without a server.
void loadVersionServer(State& s);

}  // namespace tallymark
