#pragma once
// What the statement printer keeps for the program's lifetime.

#include <array>
#include <string>

namespace tallymark {

// The 69 printable texts made from the statement information, numbered from 1.
using StatementFieldTexts = std::array<std::string, 70>;

struct StatementState {
    StatementFieldTexts StatementFields;
};

}  // namespace tallymark
