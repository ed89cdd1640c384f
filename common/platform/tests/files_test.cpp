#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "common/platform/files.h"

namespace fs = std::filesystem;
using namespace common::platform;

TEST(Files, AtomicWriteReplacesAndLeavesNoTemporary) {
    fs::path dir = fs::temp_directory_path() / ("tm_files_test_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    ASSERT_TRUE(makeFolders((dir / "a" / "b").string()));
    const std::string path = (dir / "a" / "b" / "f.txt").string();
    writeFileAtomic(path, "one");
    writeFileAtomic(path, "two");
    EXPECT_EQ(readFile(path), "two");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir / "a" / "b"), {}), 1);
    EXPECT_TRUE(fileExists(path));
    EXPECT_FALSE(fileExists((dir / "a").string()));
    EXPECT_TRUE(folderExists((dir / "a").string()));
    EXPECT_TRUE(modificationTime(path).has_value());
    EXPECT_FALSE(modificationTime(path + "x").has_value());
    fs::remove_all(dir);
}

TEST(Files, RewriteKeepsModeAndFollowsLinks) {
    fs::path dir = fs::temp_directory_path() / ("tm_files_mode_test_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    ASSERT_TRUE(makeFolders((dir / "lists").string()));
    const fs::path list = dir / "lists" / "private.txt";
    writeFileAtomic(list.string(), "one\n");
    for (auto mode : {fs::perms::owner_read | fs::perms::owner_write,
                      fs::perms::owner_all | fs::perms::group_read,
                      fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read}) {
        fs::permissions(list, mode);
        writeFileAtomic(list.string(), "two\n");
        EXPECT_EQ(fs::status(list).permissions() & fs::perms::mask, mode);
    }

    // Relative link, then a link to that link: both stay links, the list gets the bytes.
    const fs::path link = dir / "link.txt", link2 = dir / "link2.txt";
    fs::create_symlink("lists/private.txt", link);
    fs::create_symlink("link.txt", link2);
    fs::permissions(list, fs::perms::owner_read | fs::perms::owner_write);
    writeFileAtomic(link2.string(), "three\n");
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_TRUE(fs::is_symlink(link2));
    EXPECT_EQ(readFile(list.string()), "three\n");
    EXPECT_EQ(fs::status(list).permissions() & fs::perms::mask, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir / "lists"), {}), 1);
    fs::remove_all(dir);
}

TEST(Files, FileName) {
    EXPECT_EQ(fileName("/a/b/list.txt"), "list.txt");
    EXPECT_EQ(fileName("list.txt"), "list.txt");
}
