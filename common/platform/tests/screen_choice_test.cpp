// Tests of choosing where a run shows its windows before Qt starts.
#include <gtest/gtest.h>

#include <QByteArray>
#include <optional>
#include <string>
#include <vector>

#include "common/platform/fresh_home.h"
#include "common/platform/screen_choice.h"

using namespace common::platform;
using common::platform::testing::ScopedEnvironmentVariable;

// A display, whether X or Wayland, or a system that always has a screen leaves the platform alone.
// With none, an unattended run gets "offscreen" and an attended one gets the refusal. A named
// minimal platform, in any letter case or at the end of a list, gets ":enable_fonts" appended
// after its other options unless it already has it. Minimalegl counts as a different platform, and
// named offscreen or xcb are left as they are.
TEST(ScreenChoice, NoScreenRunsUnattendedOffscreenOrSaysWhy) {
    const std::string refused =
        "Tallymark cannot start: it needs a screen to show its windows, and none was found (neither DISPLAY nor "
        "WAYLAND_DISPLAY is set); start it from a desktop session, or set TALLYMARK_UNATTENDED=1 to run it "
        "unattended with no screen.";
    // The ScreenFacts fields, in order, are: the named platform, the index of its command-line
    // argument, the display, the flag the "always has a screen" case sets, and unattended.
    struct Case {
        const char* name;
        ScreenFacts facts;
        // An empty platform means Qt's own choice stands, and an empty refusal means the run may
        // start.
        std::string platform, refusal;
    } cases[] = {
        {"desktop", {"", 0, ":0", false, false}, "", ""},
        {"desktop, unattended", {"", 0, ":0", false, true}, "", ""},
        {"wayland", {"", 0, "wayland-0", false, false}, "", ""},
        {"no display, unattended", {"", 0, "", false, true}, "offscreen", ""},
        {"no display", {"", 0, "", false, false}, "", refused},
        {"a system that always has a screen", {"", 0, "", true, false}, "", ""},
        {"offscreen named", {"offscreen", 0, "", false, false}, "", ""},
        {"xcb named without a display", {"xcb", 0, "", false, false}, "", ""},
        {"minimal named", {"minimal", 0, "", false, true}, "minimal:enable_fonts", ""},
        {"minimal in capitals", {"MINIMAL", 0, "", false, false}, "MINIMAL:enable_fonts", ""},
        {"minimal with its fonts", {"minimal:enable_fonts", 0, "", false, false}, "", ""},
        {"minimal with other options", {"minimal:freetype", 0, "", false, false}, "minimal:freetype:enable_fonts", ""},
        {"a list of platforms", {"xcb;minimal", 0, "", false, false}, "xcb;minimal:enable_fonts", ""},
        {"minimalegl is another platform", {"minimalegl", 0, "", false, false}, "", ""},
    };
    for (const Case& c : cases) {
        const ScreenChoice choice = chooseScreen(c.facts, "Tallymark", "TALLYMARK_UNATTENDED");
        EXPECT_EQ(choice.platform, c.platform) << c.name;
        EXPECT_EQ(choice.refusal, c.refusal) << c.name;
    }
}

// Qt takes the command line's platform before the environment's, and so does the choice.
TEST(ScreenChoice, FactsComeFromTheEnvironmentAndTheCommandLine) {
    // The environment names minimal and a Wayland display with DISPLAY unset, while the command
    // line names offscreen through "-platform" at index 2.
    const ScopedEnvironmentVariable platform("QT_QPA_PLATFORM", QByteArray("minimal"));
    const ScopedEnvironmentVariable display("DISPLAY", std::nullopt);
    const ScopedEnvironmentVariable wayland("WAYLAND_DISPLAY", QByteArray("wayland-1"));
    std::vector<std::string> words = {"tallymark", "list.csv", "-platform", "offscreen", "NOWARN"};
    std::vector<char*> argv;
    for (std::string& w : words) argv.push_back(w.data());
    // Here platformArgument is 3, the index of "offscreen" in argv, so the command line wins over
    // QT_QPA_PLATFORM. The display falls back to WAYLAND_DISPLAY, and the last argument comes back
    // as the unattended flag.
    ScreenFacts f = readScreenFacts(static_cast<int>(argv.size()), argv.data(), true);
    EXPECT_EQ(f.namedPlatform, "offscreen");
    EXPECT_EQ(f.platformArgument, 3);
    EXPECT_EQ(f.display, "wayland-1");
    EXPECT_TRUE(f.unattended);

    // With argc 2 the "-platform" pair lies past the count, so only the environment's "minimal" is
    // seen and the argument index stays 0.
    f = readScreenFacts(2, argv.data(), false);
    EXPECT_EQ(f.namedPlatform, "minimal");
    EXPECT_EQ(f.platformArgument, 0);
    EXPECT_FALSE(f.unattended);
}

// When a display is set, the text names that display and says to unset both display variables for
// an unattended run. When a platform was named, it quotes the name and suggests offscreen.
TEST(ScreenChoice, APlatformQtCannotStartIsNamed) {
    EXPECT_EQ(platformFailure({"", 0, ":5", false, true}, "Ostrand", "OSTRAND_UNATTENDED"),
              "Ostrand cannot start: the screen \":5\" could not be opened to show its windows; start it from a "
              "desktop session, or set OSTRAND_UNATTENDED=1 with DISPLAY and WAYLAND_DISPLAY unset to run it "
              "unattended with no screen.");
    EXPECT_EQ(platformFailure({"ofscreen", 0, "", false, true}, "Ostrand", "OSTRAND_UNATTENDED"),
              "Ostrand cannot start: Qt could not start the platform \"ofscreen\" that QT_QPA_PLATFORM or -platform "
              "names; name one this system has (offscreen runs it with no screen), or none to show its windows on "
              "the desktop.");
}

// For the offscreen platform itself the text drops the advice to name another platform.
TEST(ScreenChoice, APlatformWithoutFontsIsNamed) {
    EXPECT_EQ(noFontsRefusal("Tallymark", "vnc"),
              "Tallymark cannot start: no font was found on the platform \"vnc\", so nothing it prints or shows "
              "would have its text; install fonts, or name another platform in QT_QPA_PLATFORM.");
    EXPECT_EQ(noFontsRefusal("Tallymark", "offscreen"),
              "Tallymark cannot start: no font was found on the platform \"offscreen\", so nothing it prints or "
              "shows would have its text; install fonts.");
}
