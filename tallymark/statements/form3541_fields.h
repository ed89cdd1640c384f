#pragma once
// The edits of the Periodicals statement dialog (PS Form 3541), in order down the front
// page. The money boxes of the outside-county and total fields are shown only: the
// statement prints those amounts at positions of its own.

#include <span>

#include "tallymark/statements/edit_field.h"

namespace tallymark {

std::span<const EditField> form3541Fields();

}  // namespace tallymark
