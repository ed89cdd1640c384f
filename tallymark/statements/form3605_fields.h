#pragma once
// The edits of the PS Form 3605 statement dialog, in order down the front page.

#include <span>

#include "tallymark/statements/edit_field.h"

namespace tallymark {

std::span<const EditField> form3605Fields();

}  // namespace tallymark
