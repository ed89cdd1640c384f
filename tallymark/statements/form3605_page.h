#pragma once
// The front page of the Bound Printed Matter and Parcel Select Lightweight postage
// statement (PS Form 3605), drawn as a facsimile of the form.

#include "tallymark/statements/form_page_drawing.h"

namespace tallymark {

void drawForm3605Front(FormPageDrawing& page);

}  // namespace tallymark
