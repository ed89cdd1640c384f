// Tests of points to dots, resolution choice, text alignment and canvas reset.
#include <gtest/gtest.h>

#include "common/print_frame.h"

using namespace common;
using common::platform::RecordingPrinter;
using common::platform::Resolution;

TEST(PrintFrame, PointsToDotsRoundsEachLengthHalvesToEven) {
    struct Case {
        double points;
        float dpp;
        int dots;
    } cases[] = {
        {36, 300.0f / 72, 150},   // 149.999994 with the single-precision pair
        {30, 300.0f / 72, 125},
        {8.5, 300.0f, 2550},
        {2.5, 1.0f, 2},           // halves go to the even neighbour
        {3.5, 1.0f, 4},
        {-2.5, 1.0f, -2},
        {0.9, 600.0f / 72, 7},    // 7.4999997: the float pair, not 600/72 exactly
        {72, 600.0f / 72, 600},
    };
    for (const auto& c : cases) EXPECT_EQ(pointsToDots(c.points, c.dpp), c.dots) << c.points << " x " << c.dpp;
}

TEST(PrintFrame, ResolutionChoice) {
    struct Case {
        std::vector<Resolution> offered;
        Resolution activeFirst;
        Resolution chosen;
    } cases[] = {
        // W = 2400 at 300 dpi: 2550 and 5100 both cover it; the smaller wins.
        {{{300, 300}, {600, 600}}, {300, 300}, {300, 300}},
        // At 600 dpi W = 4800: only the 600 entry covers it.
        {{{300, 300}, {600, 600}}, {600, 600}, {600, 600}},
        // Nothing at 300 dpi or more: the nearest to 300 x 300.
        {{{150, 150}, {200, 200}}, {150, 150}, {200, 200}},
        // The smallest covering entry is below 300 dpi: the nearest to 300 x 300 instead.
        {{{250, 250}, {320, 320}}, {250, 250}, {320, 320}},
    };
    for (const auto& c : cases) {
        RecordingPrinter p(c.offered);
        p.selectResolution(c.activeFirst);
        const auto [x, y] = choosePrinterDPI(p);
        EXPECT_EQ(p.resolution(), c.chosen);
        EXPECT_EQ(x, static_cast<float>(c.chosen.x) / 72.0f);
        EXPECT_EQ(y, static_cast<float>(c.chosen.y) / 72.0f);
    }
    RecordingPrinter p({{300, 300}, {600, 600}});
    p.selectResolution({300, 300});
    EXPECT_FLOAT_EQ(choosePrinterDPI(p).first, 4.1666665f);

    RecordingPrinter none(std::vector<Resolution>{});
    EXPECT_EQ(choosePrinterDPI(none), (std::pair<float, float>{0, 0}));
}

TEST(PrintFrame, TextMeasuringAndAlignment) {
    RecordingPrinter p;
    p.selectResolution({300, 300});
    auto& c = p.canvas();
    c.setFont({"Arial", 12, false, false});  // 50 dots: 25 per character, 60 high
    EXPECT_EQ(rightAlignedLeft(c, 1000, "abcd"), 900);
    // "12." ends at the column; the decimals run past it.
    EXPECT_EQ(decimalAlignedLeft(c, 1000, "12.345"), 925);
    EXPECT_EQ(decimalAlignedLeft(c, 1000, "1,234"), 875);

    PrintUnit qual;
    qual.dotsPerPointX = qual.dotsPerPointY = 300.0f / 72;
    p.log.clear();
    rightprint(c, qual, 100, 50, "ab");
    EXPECT_TRUE(p.log.empty());
    qual.printThisPage = true;
    rightprint(c, qual, 100, 50, "ab");
    EXPECT_EQ(p.log, std::vector<std::string>{"text 367,208 ab"});  // [416.67] - 50, [208.33]
}

TEST(PrintFrame, CanvasReset) {
    RecordingPrinter p;
    p.log.clear();
    resetCanvas(p.canvas(), 13);
    EXPECT_EQ(p.log, (std::vector<std::string>{"font Arial 13", "fill #ff000000", "stroke #ff000000 1"}));
}
