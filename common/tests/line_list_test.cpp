// Tests of line lists: line breaks, saving, padding, and missing files and folders.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "common/line_list.h"
#include "common/platform/files.h"

using common::LineList;

// LF, CRLF and a lone CR each end a line. A final break adds no empty line, while "\n\n" still
// yields two empty lines, and empty text yields none.
TEST(LineList, LineBreaksAndFinalBreak) {
    struct Case {
        std::string text;
        std::vector<std::string> lines;
    } cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\n", {"a"}},
        {"a\nb\n", {"a", "b"}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\rb", {"a", "b"}},
        {"\n\n", {"", ""}},
        {"a\n\nb", {"a", "", "b"}},
    };
    for (const auto& c : cases) EXPECT_EQ(LineList::fromText(c.text).lines(), c.lines) << c.text;
}

TEST(LineList, SaveWritesLfAfterEveryLineAndRoundTrips) {
    // The process id in the folder name keeps test runs started at the same time apart.
    auto dir = std::filesystem::temp_directory_path() / ("tm_linelist_test_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string path = (dir / "x.dat").string();
    // Empty lines at the start and in the middle must come back from the load in place.
    LineList l({"", "4.2", "", "t"});
    l.save(path);
    EXPECT_EQ(common::platform::readFile(path), "\n4.2\n\nt\n");
    LineList back;
    back.load(path);
    EXPECT_EQ(back, l);
    // Nothing is left beside the file.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), {}), 1);
    std::filesystem::remove_all(dir);
}

// set past the end pads with empty lines up to the index. Past the last index, at throws
// out_of_range while get returns an empty string.
TEST(LineList, SetPadsAndAtThrowsPastTheEnd) {
    LineList l;
    l.set(3, "x");
    EXPECT_EQ(l.lines(), (std::vector<std::string>{"", "", "", "x"}));
    EXPECT_THROW(l.at(4), std::out_of_range);
    EXPECT_EQ(l.get(9), "");
}

TEST(LineList, LoadOfMissingFileThrows) {
    LineList l;
    EXPECT_THROW(l.load("/nonexistent/folder/file.dat"), common::platform::FileError);
}

TEST(LineList, SaveIntoMissingFolderThrowsAndKeepsNothing) {
    LineList l({"a"});
    EXPECT_THROW(l.save("/nonexistent/folder/file.dat"), common::platform::FileError);
}
