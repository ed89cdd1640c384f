#pragma once
// The parcel levels after the 5-digit (and SCF) level: the entry level of a mailer who
// enters at an NDC (one sack for its own ASF or NDC), the origin NDC level (one sack for
// the mailer's own NDC, however few), and the NDC level of machinable Bound Printed
// Matter parcels.

#include "tallymark/presort/presort_layer.h"

namespace tallymark {

void asfndcEntrySort(PresortLayer& s);
void originNDCSort(PresortLayer& s);
void ndcSort(PresortLayer& s);

}  // namespace tallymark
