#pragma once
// Where a run shows its windows, chosen before Qt starts. Qt ends a process that has no
// screen with an abort; a run with none either runs unattended on the offscreen platform
// or says in one sentence why it cannot start and what to do.

#include <string>

namespace common::platform {

// What the start of a run knows of its surroundings.
struct ScreenFacts {
    // The platform the user named (QT_QPA_PLATFORM, or -platform on the command line), its
    // options included ("minimal:enable_fonts"); "" for none.
    std::string namedPlatform;
    // The index in argv of the platform named on the command line; 0 when it was not.
    int platformArgument = 0;
    // The display server's address (DISPLAY, else WAYLAND_DISPLAY); "" for none.
    std::string display;
    // The system always gives windows a screen (macOS, Windows).
    bool screenAlways = false;
    // The run was started unattended (the program's unattended variable).
    bool unattended = false;
};

struct ScreenChoice {
    // The platform Qt starts on; "" leaves Qt's own choice.
    std::string platform;
    // Not empty: the run cannot start here; the sentence says why and what to do.
    std::string refusal;
};

// `program` names the program ("Tallymark"), `unattendedVariable` its variable.
// - No platform named and no display: an unattended run starts offscreen, any other is
//   refused.
// - The minimal platform is asked for its fonts, which it leaves out unless told: without
//   them nothing printed would have its text.
ScreenChoice chooseScreen(const ScreenFacts& facts, const std::string& program, const std::string& unattendedVariable);

// The facts of this process: its environment and the command line Qt will read.
ScreenFacts readScreenFacts(int argc, char** argv, bool unattended);

// The sentence of a run whose platform Qt could not start.
std::string platformFailure(const ScreenFacts& facts, const std::string& program,
                            const std::string& unattendedVariable);

// The sentence of a run on a platform that offers no fonts (or a system that has none).
std::string noFontsRefusal(const std::string& program, const std::string& platform);

}  // namespace common::platform
