// Tests of tray and sack capacities from the mail type settings, and of out-of-range numbers.
#include <gtest/gtest.h>

#include "tallymark/startup/tray_capacities.h"

using tallymark::TrayCapacities;
using tallymark::computeTrayCapacities;

namespace {
// mailtype.dat from class, size, weight mode, weight, columns, stack, machinability.
common::LineList mailType(const char* cls, const char* size, const char* mode, const char* weight, const char* cols,
                          const char* stack, const char* mach = "0") {
    return common::LineList({"", cls, "0", size, mode, weight, cols, stack, "0", "70", mach, "0", "0"});
}
}  // namespace

// The weighted cases sit on the limits the names give: with W=40, flatCap 28 × 40 = 1120 oz and
// package 8 × 40 = 320 oz; with W=35, 32 × 35 = 1120; with W=20, package 16 × 20 = 320; and 250 ×
// 4.48 = 1120.
TEST(TrayCapacities, WorkedExamplesAndLimits) {
    struct Case {
        const char* name;
        // Built by mailType, so the list's indexes are the settings' line numbers.
        common::LineList mt;
        // Compared whole with EXPECT_EQ, so all nine counts must match at once.
        TrayCapacities expected;
    } cases[] = {
        // flatMin, flatCap, letter, letterFull, short, shortFull, emm, emmFull, package
        {"S=50 C=1 no weight", mailType("0", "0", "0", "", "1", "50"), {82, 112, 210, 180, 102, 87, 217, 187, 60}},
        {"S=10 C=2 W=16 Standard flats", mailType("0", "2", "1", "16", "2", "10"), {18, 44, 42, 37, 20, 18, 43, 39, 12}},
        {"S=10 C=2 W=40 Standard flats", mailType("0", "2", "1", "40", "2", "10"), {18, 28, 42, 37, 20, 18, 43, 39, 8}},
        {"First-Class flats keep the package count", mailType("1", "2", "1", "40", "2", "10"),
         {18, 28, 42, 37, 20, 18, 43, 39, 12}},
        {"Periodicals other parcels are limited", mailType("2", "4", "1", "40", "1", "10"),
         {18, 22, 42, 37, 20, 18, 43, 39, 8}},
        {"nonmachinable BPM parcels under 160 oz are limited", mailType("3", "4", "1", "40", "1", "10", "1"),
         {18, 22, 42, 37, 20, 18, 43, 39, 8}},
        {"machinable BPM parcels are not", mailType("3", "4", "1", "40", "1", "10", "0"),
         {18, 22, 42, 37, 20, 18, 43, 39, 12}},
        {"Standard letters are not", mailType("0", "0", "1", "40", "1", "10"), {18, 22, 42, 37, 20, 18, 43, 39, 12}},
        {"weight mode 0 ignores the weight", mailType("0", "2", "0", "40", "2", "10"),
         {18, 44, 42, 37, 20, 18, 43, 39, 12}},
        {"a tray of exactly 1120 oz keeps its count", mailType("0", "2", "1", "35", "1", "14.3"),
         {24, 32, 60, 53, 29, 25, 62, 54, 9}},
        {"a package of exactly 320 oz keeps its count", mailType("0", "2", "1", "20", "1", "13.4"),
         {23, 30, 56, 49, 27, 23, 58, 51, 16}},
        // 1120 / 4.48 is 250 exactly; in floating point it came out as 249.
        {"70 pounds of 4.48-ounce pieces is 250", mailType("0", "2", "1", "4.48", "1", "200"),
         {250, 250, 840, 716, 410, 349, 870, 742, 71}},
    };
    // EXPECT_EQ, not ASSERT_EQ, lets every case run after a failure, and the streamed name tells
    // which case failed.
    for (const auto& c : cases) EXPECT_EQ(computeTrayCapacities(c.mt), c.expected) << c.name;
}

// Each case must throw SettingsDamaged naming mailtype.dat and the line of the bad field;
// 2147483648 is one past the largest signed 32-bit value, so it tests overflow rather than plain
// size.
TEST(TrayCapacities, NumbersOutsideTheirRangeAreReportedWithFileAndLine) {
    struct Case {
        const char* name;
        common::LineList mt;
        // The list index of the bad field, which equals its line number in the file.
        std::size_t line;
    } cases[] = {
        {"a billion pieces in a stack", mailType("0", "0", "0", "", "1", "1000000000"), 7},
        {"2147483648 pieces", mailType("0", "0", "0", "", "1", "2147483648"), 7},
        {"a negative stack", mailType("0", "0", "0", "", "1", "-5"), 7},
        {"an empty stack", mailType("0", "0", "0", "", "1", ""), 7},
        {"no columns", mailType("0", "2", "0", "", "", "50"), 6},
        {"columns past 32 bits", mailType("0", "2", "0", "", "99999999999", "50"), 6},
        {"columns not a number", mailType("0", "2", "0", "", "x", "50"), 6},
        {"a weight of 1e300", mailType("0", "2", "1", "1e300", "1", "50"), 5},
        {"a weight over 70 pounds", mailType("0", "2", "1", "1121", "1", "50"), 5},
    };
    for (const auto& c : cases) {
        try {
            computeTrayCapacities(c.mt);
            // Reached only when no exception was thrown; any other exception type escapes the
            // catch and gtest reports it as an error.
            ADD_FAILURE() << c.name << ": accepted";
        } catch (const common::SettingsDamaged& e) {
            EXPECT_EQ(e.file, "mailtype.dat") << c.name;
            EXPECT_EQ(e.line, c.line) << c.name;
        }
    }
}
