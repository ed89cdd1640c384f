#pragma once
// Ostrand's program entry and the parts of it that are not the logic's own: the printer
// service of a running program and the seam of an unattended run.

#include <optional>
#include <string>

#include "common/platform/qt_ui.h"
#include "common/platform/run_settings.h"
#include "ostrand/state.h"

namespace ostrand {

// The environment variable that makes a run unattended: every dialog is confirmed as
// shown (Next, Finish), every question gets its go-ahead answer, and every message is
// written to the error output instead of a box. For batch runs and their tests.
inline constexpr const char* kUnattendedVariable = "OSTRAND_UNATTENDED";

// The system's printer with a print dialog that asks for the number of copies.
class QtPrintService : public PrintService {
public:
    // An unattended run confirms the print dialog as it opens: pages 1 to 1, one copy. The
    // run's PDF printer folder, when it has one, takes every job.
    QtPrintService(common::platform::RunSettings run, bool unattended);
    bool printerAvailable() override;
    std::optional<int> printDialog() override;
    common::platform::Printer* printer() override;

private:
    common::platform::RunSettings run_;
    bool unattended_;
    std::unique_ptr<common::platform::Printer> printer_;
};

int runOstrand(int argc, char** argv);

}  // namespace ostrand
