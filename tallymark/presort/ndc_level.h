#pragma once
// The parcel levels after the 5-digit (and SCF) level: the entry level of a mailer who
// enters at an NDC (one sack for its own ASF or NDC), the origin NDC level (one sack for
// the mailer's own NDC, however few), and the NDC level of machinable Bound Printed
// Matter parcels.

#include "tallymark/state.h"

namespace tallymark {

void asfndcEntrySort(State& s);
void originNDCSort(State& s);
void ndcSort(State& s);

}  // namespace tallymark
