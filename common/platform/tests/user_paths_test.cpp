#include <gtest/gtest.h>

#include <filesystem>

#include "common/platform/files.h"
#include "common/platform/user_paths.h"

using common::platform::resourcesFolderFor;

TEST(UserPaths, BundleResourcesReplaceOnlyTheBundlesMacOsFolder) {
    EXPECT_EQ(resourcesFolderFor("/Applications/Tallymark.app/Contents/MacOS", "tallymark"),
              "/Applications/Tallymark.app/Contents/Resources/");
    EXPECT_EQ(resourcesFolderFor("/Users/a/macos apps/Tallymark.app/Contents/macOS/", "tallymark"),
              "/Users/a/macos apps/Tallymark.app/Contents/Resources/");
}

TEST(UserPaths, ResourcesBesideTheExecutableOrInTheInstallTree) {
    namespace fs = std::filesystem;
    fs::path root = fs::temp_directory_path() / "tm_paths_test";
    fs::remove_all(root);
    fs::create_directories(root / "build" / "resources");
    fs::create_directories(root / "prefix" / "bin");
    fs::create_directories(root / "prefix" / "share" / "tallymark" / "resources");
    EXPECT_EQ(resourcesFolderFor((root / "build").string(), "tallymark"), (root / "build").string() + "/resources/");
    EXPECT_EQ(resourcesFolderFor((root / "prefix" / "bin").string(), "tallymark"),
              (root / "prefix" / "bin").string() + "/../share/tallymark/resources/");
    fs::remove_all(root);
}
