// The field dialogs' fitting rules: the list's caption cut at a folder, and the widths of
// the choice boxes and their drop-down lists with the entries they cut.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/choice_fit.h"
#include "common/list_caption.h"

namespace common {
namespace {

// Every cut caption in the table below starts with this prefix, and its byte size counts against
// room because fits measures caption.size().
const std::string kCut = "\xE2\x80\xA6/";  // "…/"

// The cases show the caption drops leading folders as whole units. With room five bytes over the
// one-folder caption, "office/" (7 bytes) still does not fit, so only one folder shows. The name
// is never cut even when it alone is over room. A path whose only folder is the root, or that has
// no folder, comes back unchanged.
TEST(ListCaption, CutsAtAFolderAndKeepsTheNameWhole) {
    const std::string sample = "/home/office/Documents/Tallymark Sample.xls";
    // At 177 bytes the name alone is far over the room of 100 in "a long name", yet it is expected
    // whole after the prefix.
    const std::string name(177, 'n');
    struct Case {
        const char* what;
        std::string path;
        std::size_t room;  // in bytes, the measure of this table
        std::string caption;
    } cases[] = {
        {"fits whole", sample, sample.size(), sample},
        {"one folder fits", sample, (kCut + "Documents/Tallymark Sample.xls").size(),
         kCut + "Documents/Tallymark Sample.xls"},
        {"part of a folder is never shown", sample, (kCut + "Documents/Tallymark Sample.xls").size() + 5,
         kCut + "Documents/Tallymark Sample.xls"},
        {"two folders fit", sample, sample.size() - 1, kCut + "office/Documents/Tallymark Sample.xls"},
        {"no folder fits", sample, 10, kCut + "Tallymark Sample.xls"},
        {"a long name", "/home/office/" + name, 100, kCut + name},
        {"a file at the root", "/" + name, 10, "/" + name},
        {"a name without a folder", "list.csv", 3, "list.csv"},
    };
    for (const Case& c : cases) {
        // The predicate is listCaption's only measure of fitting: a caption fits when its byte
        // size is at most room.
        const auto fits = [&c](const std::string& caption) { return caption.size() <= c.room; };
        EXPECT_EQ(listCaption(c.path, fits), c.caption) << c.what;
    }
}

// Traced through the cases, the width is the larger of kMark and the chosen entry, plus kChrome,
// capped at the screen. A nonzero before is never shrunk: 60 + 30 gives 400 when before is 400,
// while 600 + 30 = 630 beats it. With chosen at -1, or pointing at a short entry, the 900-wide
// entry is ignored.
TEST(ChoiceFit, ClosedBoxAsksRoomForTheEntryItShows) {
    constexpr int kMark = 90, kChrome = 30, kScreen = 1366;
    struct Case {
        const char* what;
        std::vector<int> entries;
        int chosen;
        int screen;
        // Zero in every case not "on view"; otherwise the result never falls below it.
        int before;
        int width;
    } cases[] = {
        {"an entry shorter than the mark", {20, 60}, 1, kScreen, 0, kMark + kChrome},
        {"no entries", {}, -1, kScreen, 0, kMark + kChrome},
        {"a longer entry", {20, 150, 60}, 1, kScreen, 0, 150 + kChrome},
        {"a longer entry not chosen", {20, 900}, 0, kScreen, 0, kMark + kChrome},
        {"nothing chosen", {20, 900}, -1, kScreen, 0, kMark + kChrome},
        {"an entry wider than the screen", {20, 2000}, 1, kScreen, 0, kScreen},
        {"on view, a shorter entry than before", {20, 60}, 1, kScreen, 400, 400},
        {"on view, a longer entry than before", {20, 600}, 1, kScreen, 400, 600 + kChrome},
    };
    // The braces fill the room in the order mark, chrome, screen, before.
    for (const Case& c : cases)
        EXPECT_EQ(closedBoxWidth(c.entries, c.chosen, {kMark, kChrome, c.screen, c.before}), c.width) << c.what;
}

// Read from the cases, 120 is the least list width, 96 the text room of the closed box, 30 the
// chrome and 500 the cap. A 97-wide chosen entry opens the list to 127 and sets boxCut. A 600
// entry caps the list at 500 and is cut, while 470 + 30 = 500 just fits. With nothing chosen,
// boxCut stays false even for a 300 entry.
TEST(ChoiceFit, ListOpensToItsLongestEntryUpToTheDialogAndCutEntriesGetTips) {
    const ChoiceRoom room{120, 96, 30, 500};
    struct Case {
        const char* what;
        std::vector<int> entries;
        int chosen;
        int listWidth;
        std::vector<bool> entryCut;
        bool boxCut;
    } cases[] = {
        {"all within the box", {40, 90}, 1, 120, {false, false}, false},
        {"the chosen entry wider than the box", {40, 97}, 1, 127, {false, false}, true},
        {"nothing chosen", {40, 300}, -1, 330, {false, false}, false},
        {"an entry wider than the dialog", {40, 600, 470}, 0, 500, {false, true, false}, false},
        {"the chosen entry wider than the dialog", {600}, 0, 500, {true}, true},
        {"no entries", {}, -1, 120, {}, false},
    };
    for (const Case& c : cases) {
        // One call yields the list width and both kinds of cut flag, so they are checked together.
        const ChoiceFit fit = fitChoice(c.entries, c.chosen, room);
        EXPECT_EQ(fit.listWidth, c.listWidth) << c.what;
        EXPECT_EQ(fit.entryCut, c.entryCut) << c.what;
        EXPECT_EQ(fit.boxCut, c.boxCut) << c.what;
    }
}

}  // namespace
}  // namespace common
