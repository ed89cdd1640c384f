// Tests of how a file argument is made absolute against the starting folder.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/platform/qt_program.h"

using common::platform::commandLine;

// A file argument naming a file in the folder the program was started in is made absolute
// there; a name not found there, an absolute path, an empty argument and the other
// arguments stay as given.
TEST(CommandLine, AFileInTheStartingFolderIsTakenThere) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string here = dir.path().toStdString();
    std::filesystem::create_directories(here + "/mail/lists");
    for (const char* f : {"/mail/list.csv", "/mail/lists/list.csv", "/list.csv", "/mail/NOSTOP"})
        std::ofstream(here + f) << "Ann,02134\n";
    const std::string mail = here + "/mail";
    struct Case {
        std::vector<std::string> args;
        int pathArgument;
        std::string startFolder;
        std::vector<std::string> expected;
    } cases[] = {
        {{"list.csv", "NOWARN"}, 1, mail, {mail + "/list.csv", "NOWARN"}},
        {{"lists/list.csv", "nowarn"}, 1, mail + "/", {mail + "/lists/list.csv", "nowarn"}},
        {{"../list.csv", "NOSTOP", "Sheet1"}, 1, mail, {mail + "/../list.csv", "NOSTOP", "Sheet1"}},
        {{"other.csv", "NOWARN"}, 1, mail, {"other.csv", "NOWARN"}},  // left for the Documents folder
        {{"/srv/list.csv", "NOWARN"}, 1, mail, {"/srv/list.csv", "NOWARN"}},
        {{"", "NOWARN"}, 1, mail, {"", "NOWARN"}},
        {{}, 1, mail, {}},
        {{"list.csv", "NOSTOP"}, 0, mail, {"list.csv", "NOSTOP"}},
        {{"x", "NOSTOP"}, 2, mail, {"x", mail + "/NOSTOP"}},
        {{"list.csv"}, 1, "", {"list.csv"}},  // no starting folder known
    };
    for (const Case& c : cases) {
        std::vector<std::string> storage{"program"};
        storage.insert(storage.end(), c.args.begin(), c.args.end());
        std::vector<char*> argv;
        for (std::string& a : storage) argv.push_back(a.data());
        EXPECT_EQ(commandLine(static_cast<int>(argv.size()), argv.data(), c.pathArgument, c.startFolder), c.expected)
            << (c.args.empty() ? "(none)" : c.args[0]);
    }
}
