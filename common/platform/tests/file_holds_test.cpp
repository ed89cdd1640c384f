// Tests of list and folder holds: a second run is refused and a list changed elsewhere is kept.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <QTemporaryDir>

#include "common/platform/file_holds.h"
#include "common/platform/files.h"

using namespace common::platform;

namespace {

void put(const std::string& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

// The cause a second run is given, or "" when it holds the list.
std::string heldBySomeoneElse(const std::string& path) {
    try {
        ListHold second(path);
        return "";
    } catch (const FileError& e) {
        return e.cause();
    }
}

}  // namespace

// A list held by one run cannot be held by another (through a link neither), which is told
// which list is in use; once the first lets it go, or replaces it, the next run holds it.
TEST(ListHold, ASecondRunFindsTheListInUse) {
    QTemporaryDir dir;
    const std::string list = dir.path().toStdString() + "/list.csv";
    const std::string link = dir.path().toStdString() + "/link.csv";
    put(list, "one\n");
    std::filesystem::create_symlink(list, link);
    const std::string inUse = "The list \"" + list +
                              "\" is in use by another program, which may be changing it. Please wait until that "
                              "program has finished with it, then try again.";
    {
        ListHold first(list);
        EXPECT_EQ(heldBySomeoneElse(list), inUse);
        EXPECT_EQ(heldBySomeoneElse(link), inUse);
        // The new file a rewrite gives is held as the old one was.
        writeFileAtomic(link, "two\n", &first);
        EXPECT_EQ(readFile(list), "two\n");
        EXPECT_EQ(heldBySomeoneElse(list), inUse);
    }
    EXPECT_EQ(heldBySomeoneElse(list), "");
    // Nothing to hold: the reader says what is wrong.
    EXPECT_EQ(ListHold(list + ".missing").file(), "");
    EXPECT_EQ(ListHold(dir.path().toStdString()).file(), "");
}

// A list another program changed since it was read, in place or by replacing it, is not
// replaced: its contents stay as that program left them. A hold of another file is no
// part of a write.
TEST(ListHold, AListChangedSinceItWasReadIsKept) {
    QTemporaryDir dir;
    const std::string list = dir.path().toStdString() + "/list.csv";
    const std::string changed =
        "It was changed by another program since it was read, so it is kept as that program left it.";
    struct Case {
        const char* name;
        void (*change)(const std::string&);
    } cases[] = {
        {"written in place", [](const std::string& p) { put(p, "theirs, longer\n"); }},
        {"replaced", [](const std::string& p) { writeFileAtomic(p, "theirs, longer\n"); }},
    };
    for (const Case& c : cases) {
        put(list, "ours\n");
        ListHold hold(list);
        c.change(list);
        try {
            writeFileAtomic(list, "sorted\n", &hold);
            ADD_FAILURE() << c.name << ": replaced";
        } catch (const FileError& e) {
            EXPECT_EQ(e.cause(), changed) << c.name;
        }
        EXPECT_EQ(readFile(list), "theirs, longer\n") << c.name;
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path().toStdString()), {}), 1) << c.name;
        const std::string other = dir.path().toStdString() + "/other.txt";
        writeFileAtomic(other, "separate\n", &hold);
        EXPECT_EQ(readFile(other), "separate\n");
        std::filesystem::remove(other);
    }
}

// A data folder is held by one run at a time; the hold ends with the run's.
TEST(FolderHold, OneRunAtATime) {
    QTemporaryDir dir;
    const std::string folder = dir.path().toStdString() + "/";
    {
        FolderHold first(folder);
        EXPECT_TRUE(first.held());
        EXPECT_FALSE(FolderHold::tryTake(folder).held());
    }
    EXPECT_TRUE(FolderHold::tryTake(folder).held());
    EXPECT_FALSE(FolderHold::tryTake(folder + "missing/").held());
}
