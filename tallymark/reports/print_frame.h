#pragma once
// Tallymark's side of the print frame: the resolution choice with its messages, the page
// step with its running header, the entry facility, and the skeleton every job runs.

#include <functional>
#include <string>

#include "common/print_frame.h"
#include "tallymark/reports/reports_layer.h"

namespace tallymark {

using common::kNoDefaultPrinter;
inline constexpr const char* kCannotPrint =
    "Sorry, Tallymark cannot print the report you asked for. Please check to make sure you have a default printer "
    "selected in your system preferences.";

// The Qual unit's message also names what failed.
enum class DpiVariant { Printout, Qual, Statement };
// Chooses the resolution and sets the unit's dots per point; false when nothing may
// print (warned about when no printer is there).
bool GetPrinterDPI(ReportsLayer& s, common::PrintUnit& unit, DpiVariant variant);

// Today's date in the system's short date format.
std::string shortDate(const ReportsLayer& s);

// The page step of the Printout reports. title: "sort", "sacks" or a list's own title.
void header(ReportsLayer& s, const std::string& title, bool first);
// A block does not fit: the next page while pages remain in range, else stop.
void pageBreak(ReportsLayer& s, const std::string& title);

// The entry facility's name for report headers and tags.
std::string entrypoint(const ReportsLayer& s);

// Busy cursor on the main window while a report prints.
void setBusyCursor(ReportsLayer& s, bool busy);

// Titles and begins a document; when the printer cannot take it, says so, marks the
// printing failed and returns false, and the caller prints no more.
bool beginPrintout(ReportsLayer& s, const std::string& title);
// Ends the document; when it was not written whole (its cut PDF file removed), says so,
// marks the printing failed and returns false.
bool endPrintout(ReportsLayer& s, const std::string& title);

// The skeleton of every job once its pages and copies are set: resolution, busy cursor,
// then per copy a document titled jobTitle() laid out by layout(); a Cancel ends the
// copies. fontSize is the canvas's starting size.
void printJob(ReportsLayer& s, common::PrintUnit& unit, DpiVariant variant, const std::function<std::string()>& jobTitle,
              const std::function<void()>& layout, double fontSize = 16);

}  // namespace tallymark
