// Tests of the envelope stack at each stage and of the coloured level sticker.
#include "common/envelope.h"

#include <gtest/gtest.h>

#include "common/platform/scripted_ui.h"

using namespace common;

namespace {

const QColor kWhite(255, 255, 255), kBlack(0, 0, 0), kYellow(255, 255, 0), kSilver(192, 192, 192);

QColor at(const QImage& im, int x, int y) { return im.pixelColor(x, y); }

// Pixel of the stamp of front i that no later front covers.
QPoint stampPixel(int i) { return {156 - 9 * i, 29 + 8 * i}; }

bool hasColour(const QImage& im, const QColor& c) {
    for (int y = 0; y < im.height(); ++y)
        for (int x = 0; x < im.width(); ++x)
            if (im.pixelColor(x, y) == c) return true;
    return false;
}

}  // namespace

TEST(Envelope, StageFiveShowsFiveFrontsAndNoBacks) {
    ProgressDisplay d;
    platform::ScriptedUi ui;
    Envelope(&d, ui, 5);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(at(d.Image1, stampPixel(i).x(), stampPixel(i).y()), kYellow) << i;
    // Where the top back would lie, below every front: background.
    EXPECT_EQ(at(d.Image1, 100, 100), kTeal);
    EXPECT_EQ(at(d.Image1, 83, 114), kTeal);
    // Address block of the last front, and its second return-address line.
    EXPECT_EQ(at(d.Image1, 130 - 36, 44 + 32), kSilver);
    EXPECT_EQ(at(d.Image1, 90 - 36, 31 + 32), kBlack);
}

TEST(Envelope, StageZeroShowsOnlyBacks) {
    ProgressDisplay d;
    platform::ScriptedUi ui;
    Envelope(&d, ui, 0);
    EXPECT_FALSE(hasColour(d.Image1, kYellow));
    EXPECT_FALSE(hasColour(d.Image1, kSilver));
    EXPECT_EQ(at(d.Image1, 83, 114), kWhite);                 // first back
    EXPECT_EQ(at(d.Image1, 83 + 36, 114 - 36), kWhite);       // fifth back
    EXPECT_EQ(at(d.Image1, 112 + 36, 146 - 36), kBlack);      // flap edge of the fifth back
    EXPECT_EQ(at(d.Image1, 5, 5), kTeal);
}

TEST(Envelope, StageTwoLaysTwoFrontsOverThreeBacks) {
    ProgressDisplay d;
    platform::ScriptedUi ui;
    Envelope(&d, ui, 2);
    EXPECT_EQ(at(d.Image1, stampPixel(0).x(), stampPixel(0).y()), kYellow);
    EXPECT_EQ(at(d.Image1, stampPixel(1).x(), stampPixel(1).y()), kYellow);
    // The third front is not drawn: its stamp place is the paper of the second.
    EXPECT_EQ(at(d.Image1, stampPixel(2).x(), stampPixel(2).y()), kWhite);
    EXPECT_EQ(at(d.Image1, 70, 50), kBlack);    // left edge of the second front
    EXPECT_EQ(at(d.Image1, 120, 50), kSilver);  // its address block
    EXPECT_EQ(at(d.Image1, 80, 39), kBlack);    // its second return-address line (last front)
    EXPECT_EQ(at(d.Image1, 100, 100), kWhite);  // third back, outside the fronts
    EXPECT_EQ(at(d.Image1, 130, 128), kBlack);  // its flap's vertical edge
    // Only a fourth back reaches here.
    EXPECT_EQ(at(d.Image1, 140, 87), kTeal);
    Envelope(&d, ui, 1);
    EXPECT_EQ(at(d.Image1, 140, 87), kWhite);
}

TEST(Envelope, OnlyTheLastFrontHasTheSecondReturnLine) {
    ProgressDisplay d;
    platform::ScriptedUi ui;
    Envelope(&d, ui, 1);
    EXPECT_EQ(at(d.Image1, 90, 31), kBlack);
    EXPECT_EQ(at(d.Image1, 90, 27), kBlack);
    EXPECT_EQ(at(d.Image1, 90, 29), kWhite);
}

TEST(Envelope, EachCallRedrawsWholeAndWaitsForOneTick) {
    ProgressDisplay d;
    platform::ScriptedUi ui;
    Envelope(&d, ui, 5);
    Envelope(&d, ui, 0);
    EXPECT_FALSE(hasColour(d.Image1, kYellow));
    EXPECT_EQ(ui.ticks, (std::vector<int>{500, 500}));
}

TEST(Envelope, UnseenPictureIsDrawnWithoutPausing) {
    ProgressDisplay d;
    platform::ScriptedUi ui;
    ui.watchedScreen = false;
    Envelope(&d, ui, 5);
    EXPECT_TRUE(hasColour(d.Image1, kYellow));
    EXPECT_TRUE(ui.ticks.empty());
    EXPECT_EQ(ui.eventPumps, 1);  // the window still gets its events
}

// A display no one can see keeps its pictures as they are, but the run still paces and
// pumps events as before, and the sticker's text is still set.
TEST(Envelope, DisplayWithoutPicturesIsNotDrawnButFollowsTheRun) {
    ProgressDisplay d;
    d.drawsPictures = false;
    const QImage image1 = d.Image1, image2 = d.Image2;
    platform::ScriptedUi ui;
    Envelope(&d, ui, 5);
    drawSticker(&d, "3", kStickerGreen);
    EXPECT_EQ(d.Image1, image1);
    EXPECT_EQ(d.Image2, image2);
    EXPECT_EQ(ui.ticks, (std::vector<int>{500}));
    EXPECT_EQ(d.Stckr.text, "3");
    EXPECT_TRUE(d.Stckr.visible);
}

TEST(Envelope, WithoutDisplayNothingIsDrawnOrAwaited) {
    platform::ScriptedUi ui;
    Envelope(nullptr, ui, 3);
    drawSticker(nullptr, "5", kStickerRed);
    EXPECT_TRUE(ui.ticks.empty());
}

TEST(Envelope, FrontAndBackDrawOverWhatIsThere) {
    ProgressDisplay d;
    d.Image1.fill(kBlack);
    EnvelopeFront(d, 1);
    EXPECT_EQ(at(d.Image1, stampPixel(0).x(), stampPixel(0).y()), kYellow);
    EXPECT_EQ(at(d.Image1, 5, 5), kBlack);
    EnvelopeBack(d, 4);  // one back
    EXPECT_EQ(at(d.Image1, 83, 114), kWhite);
    EXPECT_EQ(at(d.Image1, 83 + 9, 114 - 9 - 30), kBlack);  // where a second back would be
}

TEST(Sticker, ColouredLabelWithBarsAndText) {
    ProgressDisplay d;
    drawSticker(&d, "A", kStickerCoral);
    EXPECT_EQ(at(d.Image2, 12, 27), kStickerCoral);
    EXPECT_EQ(at(d.Image2, 88, 73), kStickerCoral);
    for (int x : {46, 50, 54, 60, 66, 72, 78}) {
        EXPECT_EQ(at(d.Image2, x, 26), kBlack) << x;
        EXPECT_EQ(at(d.Image2, x, 74), kBlack) << x;
    }
    EXPECT_EQ(at(d.Image2, 48, 50), kStickerCoral);
    EXPECT_EQ(at(d.Image2, 46, 25), kStickerCoral);  // bars stop one pixel inside
    EXPECT_EQ(at(d.Image2, 5, 50), kTeal);
    EXPECT_EQ(at(d.Image2, 50, 80), kTeal);
    EXPECT_EQ(d.Stckr.text, "A");
    EXPECT_TRUE(d.Stckr.visible);

    drawSticker(&d, "5", kStickerRed);
    EXPECT_EQ(at(d.Image2, 12, 27), kStickerRed);
    EXPECT_EQ(d.Stckr.text, "5");
}
