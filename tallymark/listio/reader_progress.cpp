#include "tallymark/listio/reader_progress.h"

#include <QPainter>
#include <QPolygon>

#include "common/envelope.h"


namespace tallymark {

void showDocumentIcon(common::ProgressDisplay& display) {
    QPainter p(&display.Image2);
    p.setRenderHint(QPainter::Antialiasing, false);
    // The folded corner.
    p.setPen(QPen(QColor(0, 0, 0), 1, Qt::SolidLine));
    p.setBrush(QColor(255, 255, 255));
    p.drawPolygon(QPolygon({QPoint(60, 10), QPoint(60, 30), QPoint(80, 30), QPoint(60, 10)}));
    // The page.
    p.setPen(QPen(QColor(0, 0, 0), 2, Qt::SolidLine));
    p.setBrush(QColor(255, 255, 128));
    p.drawPolygon(QPolygon({QPoint(20, 10), QPoint(60, 10), QPoint(60, 30), QPoint(80, 30), QPoint(80, 90),
                            QPoint(20, 90), QPoint(20, 10)}));
}

void readerEnvelope(ListLayer& s, int stage) { common::Envelope(s.services.progress, s.ui(), stage); }

std::vector<int> envelopeStagesDue(long long i, long long n, int& passed) {
    std::vector<int> due;
    if (n <= 0) return due;
    while (passed < 6 && static_cast<double>(i) * 5.0 / static_cast<double>(n) >= passed) {
        ++passed;
        due.push_back(6 - passed);
    }
    return due;
}

void clearProgressPictures(common::ProgressDisplay& display) {
    display.Image1.fill(common::kTeal);
    display.Image2.fill(common::kTeal);
    display.refresh();
}

}  // namespace tallymark
