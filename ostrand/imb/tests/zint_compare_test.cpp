// Compares the encoder with an independent encoder, the zint command-line tool, on
// random valid inputs. zint is part of the test tools; without it the test fails.
#include <gtest/gtest.h>

#include <QProcess>
#include <QStandardPaths>
#include <cctype>
#include <random>
#include <sstream>

#include "ostrand/imb/encoder.h"

namespace {

struct Input {
    std::string tracking;
    std::string routing;
};

std::vector<Input> randomInputs(std::size_t count) {
    // The fixed seed gives the same 3000 inputs on every run, so a mismatch reported once can be
    // reproduced.
    std::mt19937 rng(20160701);
    std::uniform_int_distribution<int> digit(0, 9);
    std::uniform_int_distribution<int> lowDigit(0, 4);
    // Each input gets no routing code or one of 5, 9 or 11 digits, and the four lengths are
    // equally likely.
    const std::size_t routingLengths[] = {0, 5, 9, 11};
    std::uniform_int_distribution<int> pickLength(0, 3);
    std::vector<Input> inputs;
    for (std::size_t n = 0; n < count; ++n) {
        Input in;
        in.tracking += char('0' + digit(rng));
        // The second digit is drawn only from 0 to 4, as a barcode identifier allows, so every
        // tracking code is valid.
        in.tracking += char('0' + lowDigit(rng));
        while (in.tracking.size() < 20) in.tracking += char('0' + digit(rng));
        const std::size_t length = routingLengths[pickLength(rng)];
        while (in.routing.size() < length) in.routing += char('0' + digit(rng));
        inputs.push_back(in);
    }
    return inputs;
}

// One row of a zint dump: hex digits, one bit per module, bars on the even modules.
std::vector<bool> barRow(const std::string& line) {
    std::vector<bool> modules;
    for (char c : line) {
        if (c == ' ') continue;
        // Turns one hex character into its value: '7' gives 7, and 'b' is upper-cased to 'B' and
        // gives 11.
        const int v = std::isdigit(static_cast<unsigned char>(c)) ? c - '0' : std::toupper(c) - 'A' + 10;
        // Bits are pushed most significant first, so 'A' (10) adds the modules 1, 0, 1, 0.
        for (int bit = 3; bit >= 0; --bit) modules.push_back((v >> bit) & 1);
    }
    std::vector<bool> bars;
    // Only modules 0, 2, 4 and so on are kept, and the loop stops at kImbBarCount. A short row
    // yields fewer bars, which lettersFromRows reports as "bad dump".
    for (std::size_t m = 0; m < modules.size() && bars.size() < ostrand::kImbBarCount; m += 2)
        bars.push_back(modules[m]);
    return bars;
}

// Builds the four-state letters from the ascender and descender rows: both rows give F, the
// ascender alone gives A, the descender alone gives D, and neither gives T. The tracker row is not
// read.
std::string lettersFromRows(const std::string& ascenders, const std::string& descenders) {
    const auto up = barRow(ascenders);
    const auto down = barRow(descenders);
    // "bad dump" is not a string of bar letters, so it counts as a mismatch instead of stopping
    // the test.
    if (up.size() != ostrand::kImbBarCount || down.size() != ostrand::kImbBarCount) return "bad dump";
    std::string letters;
    for (std::size_t i = 0; i < ostrand::kImbBarCount; ++i) letters += up[i] ? (down[i] ? 'F' : 'A') : (down[i] ? 'D' : 'T');
    return letters;
}

TEST(ImbEncoderAgainstZint, ThreeThousandRandomCodesAgreeBarForBar) {
    const QString zint = QStandardPaths::findExecutable("zint");
    // A missing tool fails the test instead of skipping it.
    ASSERT_FALSE(zint.isEmpty()) << "the zint tool is needed for this test (scripts/install-deps.sh installs it)";

    const std::vector<Input> inputs = randomInputs(3000);
    std::string batch;
    // One input per line, written as the tracking code alone or as tracking-routing.
    for (const Input& in : inputs) batch += in.tracking + (in.routing.empty() ? "" : "-" + in.routing) + "\n";

    QProcess process;
    // --dump prints each symbol as hex rows, --batch makes one symbol per input line, and "-i -"
    // reads those lines from standard input.
    process.start(zint, {"-b", "85", "--dump", "--batch", "-i", "-"});
    ASSERT_TRUE(process.waitForStarted(10000));
    process.write(batch.data(), qint64(batch.size()));
    // Closing the write channel ends zint's input. Without it, zint keeps waiting for more lines
    // and waitForFinished times out.
    process.closeWriteChannel();
    ASSERT_TRUE(process.waitForFinished(60000));
    ASSERT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();

    std::istringstream dump(process.readAllStandardOutput().toStdString());
    std::vector<std::string> rows;
    for (std::string line; std::getline(dump, line);)
        if (!line.empty()) rows.push_back(line);
    // Three rows per symbol, so row 3n is the first row of input n.
    ASSERT_EQ(rows.size(), inputs.size() * 3);

    int mismatches = 0;
    for (std::size_t n = 0; n < inputs.size(); ++n) {
        // Rows per symbol: ascenders, tracker, descenders.
        const std::string expected = lettersFromRows(rows[3 * n], rows[3 * n + 2]);
        const auto bars = ostrand::encodeImb(inputs[n].tracking, inputs[n].routing);
        ASSERT_TRUE(bars) << inputs[n].tracking << "-" << inputs[n].routing;
        // The count only goes up when the bars differ. Only the first five differences are
        // reported in detail, and the total is checked after the loop.
        if (*bars != expected && ++mismatches <= 5)
            ADD_FAILURE() << inputs[n].tracking << "-" << inputs[n].routing << "\n ours " << *bars << "\n zint "
                          << expected;
    }
    EXPECT_EQ(mismatches, 0);
}

}  // namespace
