// Runs the fuzz target's entry over random and mutated inputs, so that the workbook readers
// meet damaged files in every build; and reads back the inputs the fuzzer once broke them with.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "common/platform/files.h"
#include "common/platform/tests/workbook_fuzz_entry.h"

namespace common::platform::testing {
namespace {

// Passes the string's bytes unchanged, embedded nul bytes included, since size comes from the
// string and not from a terminator.
std::string run(const std::string& input) {
    return runWorkbookReaders(reinterpret_cast<const std::uint8_t*>(input.data()), input.size());
}

// The bare sheet part uses a namespace prefix, a shared formula, rich and phonetic runs, an empty
// str value, a boolean and a d-typed date. The bare shared strings part uses escapes, CDATA and
// character references. The fuzz entry tries each seed as a sheet and as a shared strings part.
std::vector<std::string> seeds() {
    const std::string data = TM_TEST_DATA_DIR;
    return {
        readFile(data + "/mailing.xlsx"),
        readFile(data + "/mailing.xls"),
        readFile(data + "/inline.xlsx"),
        "<x:worksheet xmlns:x=\"s\"><x:dimension ref=\"A1:C3\"/><x:sheetData><x:row r=\"1\" spans=\"1:3\">"
        "<x:c r=\"A1\" t=\"s\"><x:v>1</x:v></x:c><x:c r=\"B1\" s=\"1\"><x:f>A1</x:f><x:v>2134</x:v></x:c></x:row>"
        "<x:row r=\"3\"><x:c r=\"C3\" t=\"inlineStr\"><x:is><x:r><x:t xml:space=\"preserve\"> a&amp;b </x:t></x:r>"
        "<x:rPh><x:t>k</x:t></x:rPh></x:is></x:c><x:c r=\"D3\" t=\"str\"><x:v></x:v></x:c>"
        "<x:c r=\"E3\" t=\"b\"><x:v>1</x:v></x:c><x:c r=\"F3\" t=\"d\"><x:v>2024-01-05T10:00:00</x:v></x:c>"
        "</x:row></x:sheetData></x:worksheet>",
        "<?xml version=\"1.0\"?>\r\n<sst count=\"3\"><si><t>_x000D_ZIP</t></si><si><t><![CDATA[a<b]]></t></si>"
        "<si><r><rPr/><t>&#x41;&#66;</t></r></si></sst>",
    };
}

// Fragments that mutate splices in: the sheet's last cell, row 0, character references that are
// nul or beyond the largest Unicode code point, unclosed CDATA and comment openers, an escaped
// character and stray quotes and brackets.
const char* const kTokens[] = {"<", ">", "/>", "</c>", "</row>", "<row>", "<c r=\"XFD1048576\">", "<v>",
                               "</v>", "&amp;", "&#0;", "&#x110000;", "<![CDATA[", "]]>", "<!--", "-->",
                               "t=\"s\"", "t=\"inlineStr\"", "r=\"0\"", "\"", "_x0041_", "\xFF\xFE"};

// Applies one to six edits to a copy of s. Each edit picks a position at (0 when s is empty) and
// one of five kinds; every kind stays within the string's bounds.
std::string mutate(std::string s, std::mt19937& rng) {
    const int edits = 1 + static_cast<int>(rng() % 6);
    for (int e = 0; e < edits; ++e) {
        const std::size_t at = s.empty() ? 0 : rng() % s.size();
        switch (rng() % 5) {
            case 0:
                if (!s.empty()) s[at] = static_cast<char>(rng());
                break;
            case 1:
                // Keeps everything before at and half of what follows: size 100 with at 40 leaves
                // 70.
                s.resize(at + (s.size() - at) / 2);
                break;
            case 2:
                s.insert(at, kTokens[rng() % (sizeof kTokens / sizeof *kTokens)]);
                break;
            case 3:
                // erase stops at the end, so near the end fewer than the drawn 1 to 16 bytes go.
                if (!s.empty()) s.erase(at, 1 + rng() % 16);
                break;
            default:
                // Duplicates up to 64 bytes taken from a random place; substr stops at the end of
                // the string.
                if (!s.empty()) s.insert(at, s.substr(rng() % s.size(), 1 + rng() % 64));
                break;
        }
    }
    return s;
}

TEST(WorkbookReadersFuzz, DamagedInputsAreRefusedOrReadConsistently) {
    // A fixed seed makes the 3000 inputs the same on every run, so a failing index names one exact
    // input.
    std::mt19937 rng(20261214);
    const auto base = seeds();
    // The seeds are checked unmutated first, since a failure there is not caused by damage.
    for (const auto& seed : base) EXPECT_EQ(run(seed), "");
    for (int i = 0; i < 3000; ++i) {
        std::string input;
        // Every tenth input is 0 to 699 random bytes; the rest mutate the seeds in turn.
        if (i % 10 == 0) {
            input.resize(rng() % 700);
            for (char& c : input) c = static_cast<char>(rng());
        } else {
            input = mutate(base[static_cast<std::size_t>(i) % base.size()], rng);
        }
        // ASSERT stops at the first failure, so the index in the message is the one to reproduce.
        ASSERT_EQ(run(input), "") << "input " << i;
    }
}

// Inputs that once broke a reader, kept as they were found.
TEST(WorkbookReadersFuzz, FoundCrashersStayMended) {
    const auto folder = std::filesystem::path(TM_TEST_DATA_DIR) / "fuzz";
    // With no folder of kept inputs the test is skipped rather than failed.
    if (!std::filesystem::exists(folder)) GTEST_SKIP() << "no crashers kept";
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        SCOPED_TRACE(entry.path().filename().string());
        EXPECT_EQ(run(readFile(entry.path().string())), "");
    }
}

}  // namespace
}  // namespace common::platform::testing
