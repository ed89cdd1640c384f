#pragma once
// For tests: a stand-in for the system's opener of files and web pages, and the Qt seam with
// its boxes noted instead of shown, to see what a page the opener could not show brings.

#include <QTemporaryDir>
#include <string>
#include <vector>

#include "common/platform/qt_ui.h"

namespace common::platform::testing {

// A script that notes each page it is given, runs `meanwhile` (shell lines) and ends with
// `exitCode`: 0 as an opener that showed the page, non-zero as one that found nothing to
// show it ("no method available").
class FakeOpener {
public:
    explicit FakeOpener(int exitCode, const std::string& meanwhile = {});
    std::string program() const { return folder() + "opener"; }
    // This opener's own folder, ending in "/".
    std::string folder() const;
    // The pages given, sorted: openers started one after another may run side by side.
    std::vector<std::string> pagesGiven() const;

private:
    QTemporaryDir dir_;
};

// The Qt seam whose boxes are noted, answered as their default buttons would be.
class BoxNotingQtUi : public QtUi {
public:
    using QtUi::QtUi;
    Answer message(MsgKind kind, const std::string& text, Buttons buttons) override;

    std::vector<std::string> boxes;
};

// Waits until every opener started and not yet gone has ended and its end was handled.
void waitForOpeners(UrlOpener& opener);

}  // namespace common::platform::testing
