// Reads the run settings from the environment once at start-up.
#include "common/platform/run_settings.h"

#include <cstdlib>

namespace common::platform {

RunSettings readRunSettings(const char* unattendedVariable) {
    RunSettings r;
    const char* flag = std::getenv(unattendedVariable);
    r.unattended = flag && *flag && std::string(flag) != "0";
    if (const char* folder = std::getenv("PDF_PRINTER_FOLDER")) r.pdfPrinterFolder = folder;
    return r;
}

}  // namespace common::platform
