#pragma once
// The edits of the Standard Mail statement dialog, in order down the front page.

#include <span>

#include "tallymark/statements/edit_field.h"

namespace tallymark {

std::span<const EditField> form3602Fields();

}  // namespace tallymark
