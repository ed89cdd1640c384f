#pragma once
// The front page of the Periodicals postage statement (PS Form 3541), drawn as a
// facsimile of the form.

#include "tallymark/statements/form_page_drawing.h"

namespace tallymark {

void drawForm3541Front(FormPageDrawing& page);

}  // namespace tallymark
