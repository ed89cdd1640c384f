#pragma once
// The one choice of what a run may show. Every box and dialog of a run goes through the
// seam chosen here, so none can wait where no one will answer it.

#include <iosfwd>

#include "common/platform/run_settings.h"
#include "common/platform/unattended_ui.h"

namespace common::platform {

// The screen's own seam while someone can answer it; the unattended one, which answers
// every box as its default button would and logs its text, in a run started unattended or
// where no one can see the windows (a box there would wait forever).
class RunSeam {
public:
    RunSeam(const RunSettings& run, Ui& screen, std::ostream& log)
        : screen_(screen), unattended_(screen, log), attended_(!run.unattended && screen.watched()) {}
    RunSeam(const RunSeam&) = delete;
    RunSeam& operator=(const RunSeam&) = delete;

    Ui& ui() { return attended_ ? screen_ : unattended_; }
    bool unattended() const { return !attended_; }

private:
    Ui& screen_;
    UnattendedUi unattended_;
    bool attended_;
};

}  // namespace common::platform
