#pragma once
// What a running program takes from its environment. Read once at start-up and handed to
// what needs it, so nothing deeper reads the environment and tests set the values directly.

#include <string>

namespace common::platform {

struct RunSettings {
    // No box waits for anyone (the program's unattended variable is set, not empty, not "0").
    bool unattended = false;
    // PDF_PRINTER_FOLDER: every print job becomes a PDF file in this folder; empty, the
    // system's default printer.
    std::string pdfPrinterFolder;
};

// Reads the settings from the environment; `unattendedVariable` is the program's own
// (TALLYMARK_UNATTENDED, OSTRAND_UNATTENDED).
RunSettings readRunSettings(const char* unattendedVariable);

}  // namespace common::platform
