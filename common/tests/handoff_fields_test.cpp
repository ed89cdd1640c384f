// Tests that hand-off fields holding tabs and line breaks survive the line.
#include "common/handoff_fields.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace common;

// Fields are joined with one tab between each and otherwise left as they are, including pipes,
// percent signs, backslashes, spaces and multibyte bytes. An empty first field makes the line
// start with a tab.
TEST(HandoffFields, OrdinaryFieldsAreWrittenAsTheyAre) {
    const std::vector<std::string> fields = {"", "123456", "SAL", "/Users/me/My Lists/a|b%20\\c \xC3\xA9.xlsx", "Sheet 1"};
    EXPECT_EQ(joinHandoffFields(fields), "\t123456\tSAL\t/Users/me/My Lists/a|b%20\\c \xC3\xA9.xlsx\tSheet 1");
    EXPECT_EQ(splitHandoffFields(joinHandoffFields(fields), 5), fields);
}

// After joining, no raw CR or LF remains, and exactly six tabs separate the seven fields, so tabs
// inside fields must be escaped. The NUL field is built with an explicit length of 7 so that its
// tail survives into the round trip.
TEST(HandoffFields, NamesWithLineBreaksAndTabsSurviveTheLine) {
    const std::vector<std::string> fields = {"", "/lists/new\nlist.txt", "tab\there", "cr\rlf\n", "esc\x1B", "del\x7F",
                                             std::string("nul\0end", 7)};
    const std::string line = joinHandoffFields(fields);
    EXPECT_EQ(line.find_first_of("\n\r"), std::string::npos) << line;
    EXPECT_EQ(std::count(line.begin(), line.end(), '\t'), 6) << line;
    EXPECT_EQ(splitHandoffFields(line, fields.size()), fields);
}

// Splitting pads up to the requested count with empty fields and drops any beyond it.
TEST(HandoffFields, SplitFillsMissingFieldsAndDropsExtraOnes) {
    EXPECT_EQ(splitHandoffFields("a\tb", 4), (std::vector<std::string>{"a", "b", "", ""}));
    EXPECT_EQ(splitHandoffFields("a\tb\tc\td", 2), (std::vector<std::string>{"a", "b"}));
    // An escape at the end of a field stands for nothing.
    EXPECT_EQ(splitHandoffFields("a\x1B\tb", 2), (std::vector<std::string>{"a", "b"}));
}
