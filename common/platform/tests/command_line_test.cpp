#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/platform/qt_program.h"

using common::platform::commandLine;

// The file argument is named from the folder the program was started in; the others, an
// absolute path and an empty argument stay as given.
TEST(CommandLine, TheFileArgumentIsTakenInTheStartingFolder) {
    struct Case {
        std::vector<std::string> args;
        int pathArgument;
        std::string startFolder;
        std::vector<std::string> expected;
    } cases[] = {
        {{"list.csv", "NOWARN"}, 1, "/home/ann/mail", {"/home/ann/mail/list.csv", "NOWARN"}},
        {{"lists/list.csv", "nowarn"}, 1, "/home/ann/", {"/home/ann/lists/list.csv", "nowarn"}},
        {{"../list.csv", "NOSTOP", "Sheet1"}, 1, "/home/ann/mail", {"/home/ann/mail/../list.csv", "NOSTOP", "Sheet1"}},
        {{"/srv/list.csv", "NOWARN"}, 1, "/home/ann", {"/srv/list.csv", "NOWARN"}},
        {{"", "NOWARN"}, 1, "/home/ann", {"", "NOWARN"}},
        {{}, 1, "/home/ann", {}},
        {{"list.csv", "NOSTOP"}, 0, "/home/ann", {"list.csv", "NOSTOP"}},
        {{"x", "NOSTOP"}, 2, "/home/ann", {"x", "/home/ann/NOSTOP"}},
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
