// Tests of where the programs find their resources and the user's folders, fresh home included.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QFile>
#include <filesystem>

#include "common/platform/files.h"
#include "common/platform/fresh_home.h"
#include "common/platform/user_paths.h"

using common::platform::resourcesFolderFor;

// Only a last component spelled MacOS in any letter case, with or without a trailing slash, is
// replaced by Resources. The earlier "macos apps" component stays as it is.
TEST(UserPaths, BundleResourcesReplaceOnlyTheBundlesMacOsFolder) {
    EXPECT_EQ(resourcesFolderFor("/Applications/Tallymark.app/Contents/MacOS", "tallymark"),
              "/Applications/Tallymark.app/Contents/Resources/");
    EXPECT_EQ(resourcesFolderFor("/Users/a/macos apps/Tallymark.app/Contents/macOS/", "tallymark"),
              "/Users/a/macos apps/Tallymark.app/Contents/Resources/");
}

// A "resources" folder beside the executable's folder is taken as is. From a "bin" folder the
// result is the unnormalised relative path into share/<name>/resources. The process id keeps
// concurrent runs in separate trees.
TEST(UserPaths, ResourcesBesideTheExecutableOrInTheInstallTree) {
    namespace fs = std::filesystem;
    fs::path root = fs::temp_directory_path() / ("tm_paths_test_" + std::to_string(::getpid()));
    // This removes any tree left by an earlier run that ended before its own clean-up.
    fs::remove_all(root);
    fs::create_directories(root / "build" / "resources");
    fs::create_directories(root / "prefix" / "bin");
    fs::create_directories(root / "prefix" / "share" / "tallymark" / "resources");
    EXPECT_EQ(resourcesFolderFor((root / "build").string(), "tallymark"), (root / "build").string() + "/resources/");
    EXPECT_EQ(resourcesFolderFor((root / "prefix" / "bin").string(), "tallymark"),
              (root / "prefix" / "bin").string() + "/../share/tallymark/resources/");
    fs::remove_all(root);
}

// A program started in a fresh home finds the very folders the tests hand to the start-up.
TEST(FreshHome, TheProgramsFindTheFreshHomesFolders) {
    // The fresh home creates its folders, the documents folder included, and its environment hands
    // the same home and the offscreen platform to a started program.
    const common::platform::testing::FreshHome fresh;
    EXPECT_TRUE(common::platform::folderExists(fresh.paths.documents));
    const QProcessEnvironment env = fresh.environment();
    EXPECT_EQ(env.value("HOME").toStdString(), fresh.paths.home);
    EXPECT_EQ(env.value("QT_QPA_PLATFORM"), "offscreen");
    // Qt refuses a runtime folder that others may enter.
    const QFileDevice::Permissions runtime = QFile::permissions(env.value("XDG_RUNTIME_DIR"));
    EXPECT_TRUE(runtime.testFlags(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    EXPECT_FALSE(runtime & (QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
                            QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther));

    // enter() applies the fresh home to this process, so systemUserPaths reads its folders rather
    // than the real user's.
    fresh.enter();
    const common::platform::UserPaths found = common::platform::systemUserPaths();
    EXPECT_EQ(found.home, fresh.paths.home);
    EXPECT_EQ(found.documents, fresh.paths.documents);
#ifndef Q_OS_MACOS
    EXPECT_EQ(found.appDataRoot, fresh.paths.appDataRoot);
#endif
}
