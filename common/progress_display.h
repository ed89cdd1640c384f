#pragma once
// The main window's progress display as the long runs see it: three labels and two
// pictures on a teal background. The work writes here; the window shows it on refresh().

#include <QColor>
#include <QImage>
#include <string>

namespace common {

inline const QColor kTeal(0, 128, 128);

class ProgressDisplay {
public:
    struct Label {
        std::string text;
        bool visible = false;
    };

    ProgressDisplay() : Image1(200, 200, QImage::Format_ARGB32), Image2(100, 100, QImage::Format_ARGB32) {
        Image1.fill(kTeal);
        Image2.fill(kTeal);
    }
    virtual ~ProgressDisplay() = default;

    Label TopLabel, BottomLabel, Stckr;
    QImage Image1, Image2;
    bool image1Visible = false, image2Visible = false;
    bool windowVisible = false;
    bool busyCursor = false;
    // False where no one can ever see the pictures: the envelopes, the sticker and the
    // document are then not drawn (the labels and the rest still follow the run).
    bool drawsPictures = true;

    // Shows the current state (the window repaints); does nothing without a window.
    virtual void refresh() {}

    // Hides the five controls, restores the arrow cursor and hides the window.
    void hideAll() {
        TopLabel.visible = BottomLabel.visible = Stckr.visible = false;
        image1Visible = image2Visible = false;
        busyCursor = false;
        windowVisible = false;
        refresh();
    }
};

}  // namespace common
