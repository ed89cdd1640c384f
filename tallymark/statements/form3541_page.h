#pragma once
// The pages of the Periodicals postage statement (PS Form 3541), drawn as a facsimile of
// the form: the front page in the dialog's units, the back pages at the statement's
// fixed points.

#include <string>

#include "common/platform/printer.h"
#include "tallymark/statements/form3541_layout.h"
#include "tallymark/statements/form_page_drawing.h"
#include "tallymark/statements/statement_geometry.h"

namespace tallymark {

void drawForm3541Front(FormPageDrawing& page);

// The back pages "3541_p2" (in-county) to "3541_p6" (containers).
const PartPlaces* form3541BackPage(const std::string& name);
void drawForm3541Back(common::platform::Canvas& canvas, const StatementGeometry& g, double dpi,
                      const std::string& name);

// The bundle and container price codes in the order of their lines.
inline constexpr const char* kBundleCodes[15] = {"MMADC", "MADC", "M3D", "MFS", "M5D", "AADC", "A3D", "AFS",
                                                 "A5D",   "33D",  "3FS", "35D", "FFS", "SFS", "55D"};
inline constexpr const char* kContainerCodes[41] = {
    "MONDC",  "MOADC",  "MOSCF",  "MOPO",   "AONDC",  "AOADC",  "AOSCF",  "AOPO",  "ADNDC",  "ADADC", "3ONDC",
    "3OADC",  "3OSCF",  "3OPO",   "3DNDC",  "3DADC",  "3DSCF",  "FFONDC", "FFOADC", "FFOSCF", "FFOPO", "FFDNDC",
    "FFDADC", "FFDFSS", "FFDSCF", "FSONDC", "FSOADC", "FSOSCF", "FSOPO",  "FSDNDC", "FSDADC", "FSDFSS", "FSDSCF",
    "5ONDC",  "5OADC",  "5OSCF",  "5OPO",   "5DNDC",  "5DADC",  "5DSCF",  "5DDU"};

}  // namespace tallymark
