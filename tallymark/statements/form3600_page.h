#pragma once
// The front page of the First-Class postage statement (PS Form 3600), drawn as a
// facsimile of the form.

#include "tallymark/statements/form_page_drawing.h"

namespace tallymark {

void drawForm3600Front(FormPageDrawing& page);

}  // namespace tallymark
