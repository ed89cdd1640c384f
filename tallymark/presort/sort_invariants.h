#pragma once
// What every routine that writes the sort tables must leave true; tests check it after
// each level and editing routine.

#include <string>
#include <vector>

#include "tallymark/presort/presort_layer.h"

namespace tallymark {

struct InvariantScope {
    // The ZIP groups hold exactly the accepted pieces of the piece table, ZIP by ZIP.
    bool pieces = true;
    // The sort is finished: every ZIP group in a package, every package in a container.
    bool complete = false;
};

// Every broken rule, one text each; empty when the tables are sound:
// column lengths agree with the counters and row 0 keeps its seed; links point at live
// rows; a package holds the pieces of its ZIP groups and a container those of its
// packages; no ZIP group, package or container is empty; containerizedPieces counts the
// pieces in containers; codes are of their vocabularies.
std::vector<std::string> sortInvariantViolations(const PresortLayer& s, InvariantScope scope = {});

}  // namespace tallymark
