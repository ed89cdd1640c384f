// Runs the settings fuzz target's entry over the kept inputs and a few thousand random and
// mutated ones, so that damaged settings and print files are met in every build.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "tallymark/startup/tests/settings_fuzz_entry.h"

namespace tallymark::testing {
namespace {

std::string run(const std::string& input, const std::string& folder) {
    return runSettingsFuzzInput(reinterpret_cast<const std::uint8_t*>(input.data()), input.size(), folder);
}

std::vector<std::string> seeds() {
    const std::string mailType = "\n0\n0\n2\n1\n4.48\n1\n50\n0\n70\n1\n1\n0\n";
    const std::string mailer = "\nCOLUMBUS\nOH\n43215\n0\nMy Company\n\n123456\n";
    const std::string fonts = "\nArial\n14\n14\n12\n12\n12\n0\n41\nf\n";
    const std::string z(1, '\0');
    return {
        "\x01" + mailType + z + mailer + z + z + z + z + fonts,
        "\x01\n7\n0\n2\n0\n\n12\n100\n0\n70\n",  // the old layout with a tray count
        z + "First tray 7\n2\n0\nSAF\n1\n2\n2\nADC\n12288\nADC ALBANY NY 12288\nS\n2\nNone\n3DG\n122\n2\n1\n3-DIGIT "
        "122\nAD\n0\n12201\n2\n0\n1\n0\n1\n",
    };
}

std::string mutate(std::string s, std::mt19937& rng) {
    static const char* const kValues[] = {"2147483648", "-1", "1000000000", "99999999999999999999", "",
                                          "1e9",        ".",  "0",          "4.48",                 "\n"};
    const int edits = 1 + static_cast<int>(rng() % 6);
    for (int e = 0; e < edits; ++e) {
        const std::size_t at = s.size() <= 1 ? s.size() : 1 + rng() % (s.size() - 1);
        switch (rng() % 5) {
            case 0:  // a number some line cannot take
                s.insert(at, kValues[rng() % 10]);
                break;
            case 1:  // cut short
                s.resize(std::max<std::size_t>(at, 1));
                break;
            case 2:  // flip a byte
                if (at < s.size()) s[at] = static_cast<char>(rng());
                break;
            case 3:  // drop a line break
                if (auto nl = s.find('\n', at); nl != std::string::npos) s.erase(nl, 1);
                break;
            default:  // duplicate a stretch
                if (s.size() > 1) s.insert(at, s.substr(1 + rng() % (s.size() - 1), 1 + rng() % 40));
                break;
        }
    }
    return s;
}

TEST(SettingsFuzz, KeptInputsAndMutationsEndSoundly) {
    const auto folder = std::filesystem::temp_directory_path() / ("tm_settings_fuzz_test_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    // Inputs the fuzzer once broke the programs with.
    for (const auto& e : std::filesystem::directory_iterator(std::string(TM_SOURCE_DIR) +
                                                             "/tallymark/startup/tests/data/settings_fuzz")) {
        std::ifstream in(e.path(), std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        EXPECT_EQ(run(bytes.str(), folder.string()), "") << e.path();
    }
    std::mt19937 rng(20261214);
    const auto base = seeds();
    for (const auto& seed : base) ASSERT_EQ(run(seed, folder.string()), "");
    for (int i = 0; i < 2000; ++i) {
        std::string input;
        if (i % 10 == 0) {
            input.resize(1 + rng() % 300);
            for (char& c : input) c = static_cast<char>(rng() % 4 ? "0123456789\n.-"[rng() % 13] : rng());
        } else {
            input = mutate(base[static_cast<std::size_t>(i) % base.size()], rng);
        }
        ASSERT_EQ(run(input, folder.string()), "") << "input " << i;
    }
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace tallymark::testing
