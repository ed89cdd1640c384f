#pragma once
// For dialog tests: what the closed choice boxes of a shown dialog draw, recorded from their
// painting as a user would read it, with the room their edit field gives the value.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QFontMetrics>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QWidget>
#include <string>
#include <vector>

namespace common::testing {

// A paint device that keeps the texts drawn on it and nothing else.
class DrawnTexts : public QPaintDevice {
public:
    QStringList texts;

    QPaintEngine* paintEngine() const override { return &engine_; }

protected:
    int metric(PaintDeviceMetric m) const override {
        switch (m) {
            case PdmWidth: return 4000;
            case PdmHeight: return 400;
            case PdmWidthMM: return 1000;
            case PdmHeightMM: return 100;
            case PdmNumColors: return 0x7fffffff;
            case PdmDepth: return 32;
            case PdmDpiX:
            case PdmDpiY:
            case PdmPhysicalDpiX:
            case PdmPhysicalDpiY: return 96;
            case PdmDevicePixelRatio: return 1;
            case PdmDevicePixelRatioScaled: return static_cast<int>(devicePixelRatioFScale());
            default: return 0;
        }
    }

private:
    class Engine : public QPaintEngine {
    public:
        explicit Engine(DrawnTexts& device) : QPaintEngine(AllFeatures), device_(device) {}
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState&) override {}
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        void drawPath(const QPainterPath&) override {}
        void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
        void drawTextItem(const QPointF&, const QTextItem& item) override { device_.texts << item.text(); }
        Type type() const override { return User; }

    private:
        DrawnTexts& device_;
    };
    mutable Engine engine_{*this};
};

// A closed choice box as it shows its value.
struct ClosedChoice {
    std::string box;  // its object name
    QString value;    // the entry chosen in it
    QString drawn;    // the text it draws
    QString tip;
    int valueWidth = 0;
    int drawnWidth = 0;
    int room = 0;  // its edit field, less the pixel the value is drawn inside it on either side

    bool whole() const { return drawn == value && valueWidth <= room; }
};

// Every visible choice box of `dialog` that shows a value, as it draws it now.
inline std::vector<ClosedChoice> closedChoices(const QWidget& dialog) {
    std::vector<ClosedChoice> out;
    for (QComboBox* box : dialog.findChildren<QComboBox*>()) {
        if (!box->isVisible() || box->currentText().isEmpty()) continue;
        QStyleOptionComboBox opt;
        opt.initFrom(box);
        opt.frame = box->hasFrame();
        opt.subControls = QStyle::SC_All;
        DrawnTexts drawn;
        box->render(&drawn);
        ClosedChoice c;
        c.box = box->objectName().toStdString();
        c.value = box->currentText();
        c.drawn = drawn.texts.join(QString());
        c.tip = box->toolTip();
        c.valueWidth = box->fontMetrics().horizontalAdvance(c.value);
        c.drawnWidth = box->fontMetrics().horizontalAdvance(c.drawn);
        c.room = box->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, box).width() - 2;
        out.push_back(c);
    }
    return out;
}

// The closed boxes of `dialog` that do not show their value whole, "name: value".
inline std::vector<std::string> cutValues(const QWidget& dialog) {
    std::vector<std::string> out;
    for (const ClosedChoice& c : closedChoices(dialog))
        if (!c.whole()) out.push_back(c.box + ": " + c.value.toStdString());
    return out;
}

// Steps the shown dialog to the next record, the one after it and back, with its `next` and
// `prev` buttons: on each view every closed box shows its value whole, without a tip.
inline void expectWholeWhileBrowsing(const QWidget& dialog, QAbstractButton& next, QAbstractButton& prev) {
    const auto expectWhole = [&dialog](const char* view) {
        EXPECT_EQ(cutValues(dialog), std::vector<std::string>{}) << view;
        for (const ClosedChoice& c : closedChoices(dialog)) EXPECT_TRUE(c.tip.isEmpty()) << view << ": " << c.box;
    };
    expectWhole("first view");
    next.click();
    expectWhole("after next");
    next.click();
    expectWhole("after next twice");
    prev.click();
    expectWhole("after prev");
}

// The closed box `box` of `dialog` shows the start of `whole` ending in an ellipsis within its
// room, and `whole` in its tip.
inline void expectEndsInEllipsis(const QWidget& dialog, const std::string& box, const QString& whole) {
    bool seen = false;
    for (const ClosedChoice& c : closedChoices(dialog)) {
        if (c.box != box) continue;
        seen = true;
        EXPECT_EQ(c.value, whole) << box;
        EXPECT_TRUE(c.drawn.endsWith(QString::fromUtf8("\u2026"))) << c.drawn.toStdString();
        EXPECT_GT(c.drawn.size(), 1) << box;
        EXPECT_TRUE(whole.startsWith(c.drawn.chopped(1))) << c.drawn.toStdString();
        EXPECT_LE(c.drawnWidth, c.room) << box;
        EXPECT_EQ(c.tip, whole) << box;
    }
    EXPECT_TRUE(seen) << box << " shows no value";
}

}  // namespace common::testing
