#pragma once
// The mailing the field identification tests assume unless they say otherwise.

#include "tallymark/listio/verify_model.h"

namespace tallymark::testing {

// Letters, not barcoded, results into the list, no in-county prices.
inline VerifySettings letterSettings() {
    VerifySettings v;
    v.mailClass = MailClass::Standard;
    v.sizeCategory = SizeCategory::Letters;
    v.machinability = Machinability::Machinable;
    v.barcoding = Barcoding::Nonbarcoded;
    v.resultsGo = SortOutput::ListItself;
    v.inCountyPrices = false;
    return v;
}

}  // namespace tallymark::testing
