#pragma once
// What the reports print for each of the 28 mail types: the mail-type table's columns of
// report texts, kept beside it in the same row order.

#include "tallymark/tables/mail_types.h"

namespace tallymark {

struct MailTypeReportRow {
    MailType type;
    const char* description;          // on the class line
    const char* postcardDescription;  // the same for postcards; nullptr: as description
    const char* processingCategory;
    const char* frontPagePart;        // the statement part the instructions say to enter in
    const char* qualSortRule;         // the qualification report's "Sort:" line; nullptr: none
    const char* heavySortRule;        // from heavyFromMicroOunces on; nullptr: as qualSortRule
    const char* qualSummaryTotal;     // the Price Summary's TOTAL label
    const char* qualFootnoteSection;  // the guide section the 3-digit origin footnote names
    // The piece weight from which the type sorts as its heavy kind (marketing parcels as
    // machinable, irregular bound parcels without bundles); 0: none.
    long long heavyFromMicroOunces;
};

const MailTypeReportRow& mailTypeReportRow(MailType t);

// A piece of the given weight sorts as the type's heavy kind.
bool isHeavy(MailType t, long long pieceMicroOunces);

}  // namespace tallymark
