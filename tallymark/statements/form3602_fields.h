#pragma once
// The edits of the Standard Mail statement dialog, in order down the front page.

#include <span>

#include "tallymark/statements/edit_spec.h"

namespace tallymark {

std::span<const EditSpec> form3602Fields();

}  // namespace tallymark
