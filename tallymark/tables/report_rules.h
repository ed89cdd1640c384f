#pragma once
// What the reports and the written lists do by the mailing's type, one row a type: the
// paragraphs and headings the instructions print, the qualification report's grouping,
// the tags' marks and the codes the written files carry.

#include "tallymark/tables/mail_types.h"

namespace tallymark {

struct ReportRules {
    MailType type;
    bool bundledBelowHeavyWeight;   // loose parcels that travel in bundles below the heavy weight
    bool postageCategoryParagraph;  // the container page names the postage categories of its pieces
    bool traysOfGroups;             // letter trays below the 3-digit level hold groups, not ZIP codes
    bool groupsBandedAsBundles;     // those groups are banded and counted as bundles
    bool fssNonbarcodedAsBarcoded;  // the qualification report shows an SD price as SB
    bool intelligentMailTagsOnly;   // tags carry Intelligent Mail barcodes even for nonbarcoded pieces
    bool autoTagCorner;             // Intelligent Mail tags say AUTO in their corner
    bool nonprofitHandoffCode;      // the hand-off's code ends in N at nonprofit prices
    bool parcelContainerCode;       // the pave file types the containers R
    bool blankEndorsement;          // written lists leave the endorsement empty
    const char* paveCategory;       // the pave file's category code; empty: none
};

const ReportRules& reportRules(MailType t);

}  // namespace tallymark
