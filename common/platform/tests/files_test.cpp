#include <gtest/gtest.h>

#include <filesystem>

#include "common/platform/files.h"

namespace fs = std::filesystem;
using namespace common::platform;

TEST(Files, AtomicWriteReplacesAndLeavesNoTemporary) {
    fs::path dir = fs::temp_directory_path() / "tm_files_test";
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

TEST(Files, FileName) {
    EXPECT_EQ(fileName("/a/b/list.txt"), "list.txt");
    EXPECT_EQ(fileName("list.txt"), "list.txt");
}
