// Draws the stamp picture for the top of the first page.
#include "tallymark/reports/stamp_picture.h"

#include <QFont>
#include <QPainter>
#include <QPen>

namespace tallymark {

QImage stampPicture() {
    QImage img(375, 105, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(Qt::black, 4));
    p.drawRect(4, 4, 367, 97);
    p.setPen(QPen(Qt::black, 2));
    p.drawRect(12, 12, 351, 81);
    // Tally marks: four strokes and the one across them.
    p.setPen(QPen(Qt::black, 5));
    for (int i = 0; i < 4; ++i) p.drawLine(30 + 14 * i, 28, 30 + 14 * i, 78);
    p.drawLine(22, 72, 84, 34);
    QFont f("Arial");
    f.setPixelSize(40);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::black);
    p.drawText(QRect(96, 12, 262, 81), Qt::AlignCenter, "Tallymark");
    return img;
}

}  // namespace tallymark
