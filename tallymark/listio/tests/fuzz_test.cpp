// Runs the fuzz target's entry over a few thousand random and mutated inputs, so that the
// readers meet damaged lists in every build.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "tallymark/listio/tests/fuzz_entry.h"
#include "tallymark/listio/tests/list_fixture.h"

namespace tallymark::testing {
namespace {

// One valid input per list style: a comma list with a quoted field holding a comma and a ZIP+4, a
// tab list with a four-digit ZIP, a bar list with trailing bars, a dBase table with a deleted
// record and a nine-digit ZIP, and a Pave list with its 140-character header.
std::vector<std::string> seeds() {
    std::vector<std::string> out;
    out.push_back("Name,City,State,Zip,County\nAnn,Boston,MA,02134,025\n\"Lee, Bob\",Salem,MA,01970-1234,025\n");
    out.push_back("Name\tZip\nAnn\t02134\nBob\t1970\n");
    out.push_back("A|B|ZIP|\nx|y|12345|\n");
    out.push_back(makeDbf({{"NAME", 10}, {"CITY", 12}, {"ST", 2}, {"ZIP", 10}, {"COUNTY", 3}},
                          {{false, {"Ann", "Boston", "MA", "02134", "025"}},
                           {true, {"Bob", "Salem", "MA", "01970", "025"}},
                           {false, {"Cy", "Lynn", "MA", "019011234", "009"}}}));
    out.push_back(std::string(140, 'H') + "\n" + paveRecord("A", "BOSTON", "MA", "02134", "1234", "025") + "\n" +
                  paveRecord("B", "SALEM", "MA", "01970", "    ", "009") + "\n");
    return out;
}

std::string mutate(std::string s, std::mt19937& rng) {
    // Makes one to eight edits, each of six kinds picked at random.
    const int edits = 1 + static_cast<int>(rng() % 8);
    for (int e = 0; e < edits; ++e) {
        const unsigned what = rng() % 6;
        // On an empty string the position is 0, and the kinds that need an existing byte do
        // nothing.
        const std::size_t at = s.empty() ? 0 : rng() % s.size();
        switch (what) {
            case 0:  // flip a byte
                if (!s.empty()) s[at] = static_cast<char>(rng());
                break;
            case 1:  // cut the file short
                // at is below the size, so this always shortens a non-empty string; an empty one
                // stays empty.
                s.resize(at);
                break;
            case 2:  // insert bytes
                s.insert(at, std::string(1 + rng() % 16, static_cast<char>(rng())));
                break;
            case 3:  // an interesting value into the dBase header
                // Bytes 8-11 are the dBase header and record lengths. The size guard keeps the
                // index inside the string.
                if (s.size() > 12) s[8 + rng() % 4] = static_cast<char>("\x00\xFF\x20\x7F\x01"[rng() % 5]);
                break;
            case 4:  // a separator or quote
                if (!s.empty()) s[at] = ",\t|\"\r\n\xD2\xD3"[rng() % 8];
                break;
            default:  // duplicate a stretch
                // Copies up to 64 bytes from anywhere in the string, since substr clips at the
                // end.
                if (!s.empty()) s.insert(at, s.substr(rng() % s.size(), 1 + rng() % 64));
                break;
        }
    }
    return s;
}

TEST(ListReadersFuzz, DamagedInputsNeverBreakThePieceTable) {
    const auto folder = std::filesystem::temp_directory_path() / ("tm_listio_fuzz_test_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    // A fixed seed gives every run the same inputs, so a failing input index can be reproduced.
    std::mt19937 rng(20240601);
    const auto base = seeds();
    for (int i = 0; i < 3000; ++i) {
        std::string input;
        // Every tenth input is up to 599 random bytes; the rest mutate the seeds in turn.
        if (i % 10 == 0) {
            input.resize(rng() % 600);
            for (char& c : input) c = static_cast<char>(rng());
        } else {
            input = mutate(base[static_cast<std::size_t>(i) % base.size()], rng);
        }
        const std::string problem =
            runListReaders(reinterpret_cast<const std::uint8_t*>(input.data()), input.size(), folder.string());
        // ASSERT stops at the first bad input and reports its index.
        ASSERT_EQ(problem, "") << "input " << i;
    }
    // The seeds themselves read cleanly.
    for (const auto& seed : base)
        EXPECT_EQ(runListReaders(reinterpret_cast<const std::uint8_t*>(seed.data()), seed.size(), folder.string()), "");
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace tallymark::testing
