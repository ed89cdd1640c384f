#pragma once
// The sort driver (read, check the minimum quantities, presort, print, write back, clear)
// and the verify driver (read, print the Verification Report, clear).

#include <functional>
#include <string>

#include "tallymark/listio/list_writers.h"
#include "tallymark/state.h"

namespace tallymark {

// The steps that belong to the reports and the list writer. An empty hook is skipped.
struct SortHooks {
    std::function<void(State&)> MasterPrint;             // the after-sort print batch
    std::function<void(State&, int kind)> PrintReport;  // 0: the Verification Report
    // Writes the results back, saying whether the batch printed any report; false when it could not.
    std::function<bool(State&, ReportsPrinted)> OutFile;
};

// Menu "Sort But Skip Mailing Setup Screens", the wizard's last step and the unattended
// modes "NOSTOP" and "NOWARN", after which it ends the program.
void SortOneFileClick(State& s, const SortHooks& hooks);
// Menu "Verify Without Sorting".
void VerifyWOSortingClick(State& s, const SortHooks& hooks);

// The warning for a list read without a single valid piece.
std::string noValidPiecesMessage(const State& s);
// The last line of an unattended run that did not do its whole job: what the last sort
// command did and what it could not do.
std::string closingLine(const State& s);
// The minimum-quantity question for the pieces read, with its notes; empty when the
// mailing meets its class's minimum.
std::string minimumQuantityMessage(const State& s);

}  // namespace tallymark
