#pragma once
// The front page of the Standard Mail postage statement, commercial (3602-R) or
// nonprofit (3602-N), drawn as a facsimile of the form.

#include "tallymark/statements/form_page_drawing.h"

namespace tallymark {

void drawForm3602Front(FormPageDrawing& page, bool nonprofit);

}  // namespace tallymark
