#pragma once
// Ostrand's program entry and the seam of an unattended run.

namespace ostrand {

// The environment variable that makes a run unattended: every dialog is confirmed as
// shown (Next, Finish), every question gets its go-ahead answer, and every message is
// written to the error output instead of a box. For batch runs and their tests.
inline constexpr const char* kUnattendedVariable = "OSTRAND_UNATTENDED";

int runOstrand(int argc, char** argv);

}  // namespace ostrand
