#pragma once
// The edits of the PS Form 3600 statement dialog, in order down the front page.

#include <span>

#include "tallymark/statements/edit_field.h"

namespace tallymark {

std::span<const EditField> form3600Fields();

}  // namespace tallymark
