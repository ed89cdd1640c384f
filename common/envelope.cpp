// Draws the envelope stack and the level sticker of the progress display, stage by stage.
#include "common/envelope.h"

#include <QPainter>
#include <QPen>
#include <QPolygon>

namespace common {

namespace {

// The palette of the envelope pictures; kTeal, the background, comes from the header.
const QColor kBlack(0, 0, 0);
const QColor kWhite(255, 255, 255);
const QColor kYellow(255, 255, 0);
const QColor kSilver(192, 192, 192);

// Aliased 1-pixel drawing, so every shape lands on exact pixels.
void preparePainter(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing, false);
    QPen pen(kBlack);
    pen.setWidth(1);
    pen.setCapStyle(Qt::SquareCap);
    pen.setJoinStyle(Qt::MiterJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
}

// An aliased 1-pixel drawRect covers one pixel more to the right and below its QRect.
void outlineRect(QPainter& p, int l, int t, int r, int b) { p.drawRect(QRect(QPoint(l, t), QPoint(r - 1, b - 1))); }

// A QRect from two points includes both corners, so this fills l..r and t..b inclusive, matching
// outlineRect's outline; in fronts the fill 80..165 lies just inside the outline 79..166.
void fillRect(QPainter& p, int l, int t, int r, int b, const QColor& c) {
    p.fillRect(QRect(QPoint(l, t), QPoint(r, b)), c);
}

void line(QPainter& p, int x1, int y1, int x2, int y2) { p.drawLine(QPoint(x1, y1), QPoint(x2, y2)); }

// Draws 5 - stage backs (stage 0 gives five, stage 5 none), each 9 pixels right of and 9 above the
// last. The white polygon is one pixel inside the outline and drawn with no pen, so the black edge
// stays; the three lines then draw the flap.
void backs(QPainter& p, int stage) {
    for (int c = 0; c <= 4 - stage; ++c) {
        const int dx = 9 * c, dy = -9 * c;
        p.setPen(QPen(kBlack, 1));
        p.setBrush(Qt::NoBrush);
        p.drawPolygon(QPolygon({QPoint(54 + dx, 77 + dy), QPoint(129 + dx, 120 + dy), QPoint(112 + dx, 151 + dy),
                                QPoint(37 + dx, 107 + dy)}));
        p.setPen(Qt::NoPen);
        p.setBrush(kWhite);
        p.drawPolygon(QPolygon({QPoint(54 + dx, 78 + dy), QPoint(128 + dx, 120 + dy), QPoint(112 + dx, 150 + dy),
                                QPoint(38 + dx, 107 + dy)}));
        p.setPen(QPen(kBlack, 1));
        p.setBrush(Qt::NoBrush);
        line(p, 37 + dx, 107 + dy, 47 + dx, 102 + dy);
        line(p, 47 + dx, 102 + dy, 112 + dx, 141 + dy);
        line(p, 112 + dx, 141 + dy, 112 + dx, 151 + dy);
    }
}

// Draws `stage` fronts, each 9 pixels left of and 8 below the last. Only the top one gets a second
// address line; every front has a yellow stamp and a silver block.
void fronts(QPainter& p, int stage) {
    for (int i = 0; i < stage; ++i) {
        const int dx = -9 * i, dy = 8 * i;
        p.setPen(QPen(kBlack, 1));
        p.setBrush(Qt::NoBrush);
        outlineRect(p, 79 + dx, 22 + dy, 166 + dx, 57 + dy);
        fillRect(p, 80 + dx, 23 + dy, 165 + dx, 56 + dy, kWhite);
        line(p, 85 + dx, 27 + dy, 98 + dx, 27 + dy);
        if (i == stage - 1) line(p, 85 + dx, 31 + dy, 98 + dx, 31 + dy);
        outlineRect(p, 153 + dx, 27 + dy, 159 + dx, 33 + dy);
        fillRect(p, 154 + dx, 28 + dy, 158 + dx, 32 + dy, kYellow);
        fillRect(p, 123 + dx, 39 + dy, 149 + dx, 48 + dy, kSilver);
    }
}

// Keeps the stage in 0..5.
int clampStage(int stage) { return stage < 0 ? 0 : (stage > 5 ? 5 : stage); }

}  // namespace

void EnvelopeBack(ProgressDisplay& d, int stage) {
    // Draws onto Image1 as it is, without clearing it first.
    QPainter p(&d.Image1);
    preparePainter(p);
    backs(p, clampStage(stage));
}

void EnvelopeFront(ProgressDisplay& d, int stage) {
    QPainter p(&d.Image1);
    preparePainter(p);
    fronts(p, clampStage(stage));
}

void Envelope(ProgressDisplay* d, platform::Ui& ui, int stage) {
    if (!d) return;
    if (d->drawsPictures) {
        // Clears the last stage before drawing; the backs come first so the fronts cover them.
        d->Image1.fill(kTeal);
        QPainter p(&d->Image1);
        preparePainter(p);
        backs(p, clampStage(stage));
        fronts(p, clampStage(stage));
    }
    d->refresh();
    // The pause is for a person watching; where no one can see the picture it is skipped.
    if (ui.watched())
        ui.waitForTick(500);
    else
        ui.processEvents();
}

// The sticker's text and visibility are set even when no picture is drawn.
void drawSticker(ProgressDisplay* d, const std::string& text, const QColor& colour) {
    if (!d) return;
    if (d->drawsPictures) {
        d->Image2.fill(kTeal);
        QPainter p(&d->Image2);
        preparePainter(p);
        // A coloured block at 10..90 by 25..75 with seven vertical lines one pixel inside its top
        // and bottom.
        fillRect(p, 10, 25, 90, 75, colour);
        for (int x : {46, 50, 54, 60, 66, 72, 78}) line(p, x, 26, x, 74);
    }
    d->Stckr.text = text;
    d->Stckr.visible = true;
    d->refresh();
}

}  // namespace common

namespace common {

void drawDocumentIcon(QImage& image) {
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, false);
    // The folded corner.
    p.setPen(QPen(QColor(0, 0, 0), 1, Qt::SolidLine));
    p.setBrush(QColor(255, 255, 255));
    p.drawPolygon(QPolygon({QPoint(60, 10), QPoint(60, 30), QPoint(80, 30), QPoint(60, 10)}));
    // The page.
    p.setPen(QPen(QColor(0, 0, 0), 2, Qt::SolidLine));
    p.setBrush(QColor(255, 255, 128));
    // The page's outline steps around the corner square 60..80 by 10..30, so its pale yellow fill
    // leaves the fold drawn before it.
    p.drawPolygon(QPolygon({QPoint(20, 10), QPoint(60, 10), QPoint(60, 30), QPoint(80, 30), QPoint(80, 90),
                            QPoint(20, 90), QPoint(20, 10)}));
}

// `passed` carries across calls and counts the thresholds crossed. With n = 100, the stages come
// out as 5, 4, 3, 2, 1 and 0 when i reaches 0, 20, 40, 60, 80 and 100; a jump of several
// thresholds returns them all at once. n <= 0 returns nothing and leaves `passed` as it was.
std::vector<int> envelopeStagesDue(long long i, long long n, int& passed) {
    std::vector<int> due;
    if (n <= 0) return due;
    while (passed < 6 && static_cast<double>(i) * 5.0 / static_cast<double>(n) >= passed) {
        ++passed;
        due.push_back(6 - passed);
    }
    return due;
}

}  // namespace common
