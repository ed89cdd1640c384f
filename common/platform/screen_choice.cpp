// Chooses the platform a run starts Qt on, or the sentence that says why it cannot start.
#include "common/platform/screen_choice.h"

#include <QtGlobal>
#include <cstdlib>
#include <cstring>

namespace common::platform {

namespace {

// Lowers ASCII letters only, whatever the locale, so "Minimal" and "MINIMAL" name the minimal
// platform; any other byte stays as it is.
std::string lower(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

// Each entry of a list of platforms ("minimal;offscreen") that is the minimal one without
// its fonts gets them.
std::string withFonts(const std::string& named) {
    std::string out;
    std::size_t start = 0;
    // Using <= rather than < lets an empty entry after a final ';' pass through once: "minimal;"
    // gives "minimal:enable_fonts;", with the separator kept.
    while (start <= named.size()) {
        std::size_t end = named.find(';', start);
        if (end == std::string::npos) end = named.size();
        std::string entry = named.substr(start, end - start);
        const std::string key = lower(entry.substr(0, entry.find(':')));
        // The ':' added to the end lets an option in last place match: "minimal:enable_fonts"
        // already has it and stays as it is, while "minimal:enable_fontsx" does not match and gets
        // ":enable_fonts" added.
        if (key == "minimal" && (entry + ":").find(":enable_fonts:") == std::string::npos) entry += ":enable_fonts";
        // A separator goes before every entry but the first. The start > 0 test keeps one that
        // follows an empty first entry, so ";minimal" becomes ";minimal:enable_fonts".
        if (!out.empty() || start > 0) out += ';';
        out += entry;
        start = end + 1;
    }
    return out;
}

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

}  // namespace

ScreenChoice chooseScreen(const ScreenFacts& facts, const std::string& program, const std::string& unattendedVariable) {
    ScreenChoice choice;
    if (!facts.namedPlatform.empty()) {
        const std::string fonts = withFonts(facts.namedPlatform);
        // The platform is set only when fonts were added. An empty platform leaves Qt to read the
        // same variable or argument itself.
        if (fonts != facts.namedPlatform) choice.platform = fonts;
        return choice;
    }
    // A named platform has already returned above, so a display, or a system that always has a
    // screen, needs no platform chosen.
    if (facts.screenAlways || !facts.display.empty()) return choice;
    if (facts.unattended) {
        choice.platform = "offscreen";
        return choice;
    }
    choice.refusal = program +
                     " cannot start: it needs a screen to show its windows, and none was found (neither DISPLAY nor "
                     "WAYLAND_DISPLAY is set); start it from a desktop session, or set " +
                     unattendedVariable + "=1 to run it unattended with no screen.";
    return choice;
}

// The -platform argument overrides QT_QPA_PLATFORM, and the first one found wins. The loop stops
// one short of argc because the name follows the flag, so platformArgument is the index of the
// name, not of the flag.
ScreenFacts readScreenFacts(int argc, char** argv, bool unattended) {
    ScreenFacts facts;
    facts.unattended = unattended;
    facts.namedPlatform = environment("QT_QPA_PLATFORM");
    // Qt reads "-platform NAME" (or "--platform NAME") before the environment.
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0) {
            facts.namedPlatform = argv[i + 1];
            facts.platformArgument = i + 1;
            break;
        }
    facts.display = environment("DISPLAY");
    // WAYLAND_DISPLAY is used only when DISPLAY is unset or empty.
    if (facts.display.empty()) facts.display = environment("WAYLAND_DISPLAY");
#if defined(Q_OS_DARWIN) || defined(Q_OS_WIN)
    // On these systems chooseScreen returns before it checks for a display or an unattended run.
    facts.screenAlways = true;
#endif
    return facts;
}

std::string platformFailure(const ScreenFacts& facts, const std::string& program,
                            const std::string& unattendedVariable) {
    // A named platform gets the sentence about that name, even when a display is also set. Only
    // without one does the sentence name the display.
    if (!facts.namedPlatform.empty())
        return program + " cannot start: Qt could not start the platform \"" + facts.namedPlatform +
               "\" that QT_QPA_PLATFORM or -platform names; name one this system has (offscreen runs it with no "
               "screen), or none to show its windows on the desktop.";
    return program + " cannot start: the screen \"" + facts.display +
           "\" could not be opened to show its windows; start it from a desktop session, or set " +
           unattendedVariable + "=1 with DISPLAY and WAYLAND_DISPLAY unset to run it unattended with no screen.";
}

std::string noFontsRefusal(const std::string& program, const std::string& platform) {
    // For "offscreen" the advice to name another platform is left out.
    return program + " cannot start: no font was found on the platform \"" + platform +
           "\", so nothing it prints or shows would have its text; install fonts" +
           (platform == "offscreen" ? "" : ", or name another platform in QT_QPA_PLATFORM") + ".";
}

}  // namespace common::platform
