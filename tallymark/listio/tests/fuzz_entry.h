#pragma once
// One input run through the list readers as a text list, a dBase table and a Pave list;
// shared by the fuzz target and the test that runs it over mutated inputs.

#include <cstddef>
#include <cstdint>
#include <string>

namespace tallymark::testing {

// Writes the bytes as folder/fuzz.txt, fuzz.dbf and fuzz.SET and reads each with the
// Field Identification dialog skipped. Returns "" when every read left a consistent
// piece table, else what was wrong.
std::string runListReaders(const std::uint8_t* data, std::size_t size, const std::string& folder);

}  // namespace tallymark::testing
