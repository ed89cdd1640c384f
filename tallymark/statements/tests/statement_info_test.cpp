// Tests of statement amounts, dates, the address-matching date check and saving statement.dat.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "common/platform/ui.h"
#include "tallymark/statements/statement_info.h"

namespace tallymark::testing {
namespace {

TEST(AmountRule, AcceptsOnlyDigitsWithTwoOrMoreDecimals) {
    // An amount is digits with one point and at least two digits after it; digits before the point
    // may be absent, and any other character, a second point or a trailing space fails.
    const std::pair<const char*, bool> cases[] = {
        {".402", true}, {"1.40", true}, {"12.345", true}, {".40", true}, {"1.4", false}, {"140", false},
        {".4", false},  {"", false},    {"1.2.34", false}, {"..00", false}, {"1,40", false}, {"a.bc", false},
        {"1.40 ", false}};
    for (auto [text, ok] : cases) EXPECT_EQ(amountRuleOk(text), ok) << text;
}

TEST(StatementDates, PadsPartsAndYears) {
    // Date parts of one digit get a leading zero, and empty stays empty.
    EXPECT_EQ(padDatePart("3"), "03");
    EXPECT_EQ(padDatePart("12"), "12");
    EXPECT_EQ(padDatePart(""), "");
    // Years of one or two digits are read from 2000 on: 6 becomes 2006 and 16 becomes 2016, while
    // four digits pass through.
    EXPECT_EQ(padYear("6"), "2006");
    EXPECT_EQ(padYear("16"), "2016");
    EXPECT_EQ(padYear("2016"), "2016");
}

TEST(StatementDates, MailingDateShownIsTodayUnlessTodayOrLater) {
    const QDate today(2016, 7, 15);
    const std::string todayText = shortDateText(today);
    // A blank, earlier or unreadable mailing date is replaced by today's text; only today or later
    // is kept as typed.
    EXPECT_EQ(shownMailingDate("", today), todayText);
    EXPECT_EQ(shownMailingDate("07/14/2016", today), todayText);
    EXPECT_EQ(shownMailingDate("not a date", today), todayText);
    EXPECT_EQ(shownMailingDate("07/15/2016", today), "07/15/2016");
    // A month-first text reads through the fallback whatever the system's order.
    EXPECT_EQ(shownMailingDate("12/31/2099", today), "12/31/2099");
}

// The date edit holds ten digits, "/" and "-": a short format with month names or
// other separators would be cut there, so the dialogs write month/day/year instead.
TEST(StatementDates, DateFormFitsTheDateEdit) {
    // The left side is a system short format and the right the form the dialogs use: digits with
    // one separator, / or -, are kept, while dots, month names, mixed separators, a repeated day
    // or a three-letter year fall back to MM/dd/yyyy.
    const std::pair<const char*, const char*> cases[] = {
        {"d MMM yyyy", "MM/dd/yyyy"},   {"dd/MM/yyyy", "dd/MM/yyyy"}, {"M/d/yy", "M/d/yy"},
        {"yyyy-MM-dd", "yyyy-MM-dd"},   {"dd.MM.yy", "MM/dd/yyyy"},   {"dddd, MMMM d, yyyy", "MM/dd/yyyy"},
        {"dd/MM-yyyy", "MM/dd/yyyy"},   {"dd/dd/yyyy", "MM/dd/yyyy"}, {"yyy/MM/dd", "MM/dd/yyyy"},
    };
    for (const auto& [system, form] : cases) EXPECT_EQ(statementDateFormat(system).toStdString(), form) << system;
    // Whatever the machine's own format, today's date fits the edit in its characters.
    const std::string today = shortDateText(QDate(2026, 12, 14));
    EXPECT_LE(today.size(), 10u) << today;
    EXPECT_EQ(today.find_first_not_of("0123456789/-"), std::string::npos) << today;
    // The shown text must read back as the same date.
    EXPECT_EQ(parseStatementDate(today), QDate(2026, 12, 14));
}

TEST(StatementDates, FallbackReadsMonthFirstWithTwoOrFourDigitYears) {
    EXPECT_EQ(parseStatementDate("12/31/2099"), QDate(2099, 12, 31));
    // A two-digit year is read as 20xx, so 16 gives 2016.
    EXPECT_EQ(parseStatementDate("7/4/16"), QDate(2016, 7, 4));
    // An impossible month or day yields no date.
    EXPECT_FALSE(parseStatementDate("13/45/2016"));
    EXPECT_FALSE(parseStatementDate(""));
}

TEST(CassDate, BoundariesAgainstTheMailingDate) {
    const std::string mailing = "07/15/2016";
    // A nullopt result means the date is acceptable.
    EXPECT_FALSE(cassDateCheck("07", "15", "2016", mailing));             // same day
    // 2016 is a leap year: from January 17 to July 15 is 14 + 29 + 31 + 30 + 31 + 30 + 15 = 180
    // days, the longest gap allowed.
    EXPECT_FALSE(cassDateCheck("01", "17", "2016", mailing));             // 180 days before
    // Short parts are padded before comparing, so "1", "17", "16" reads as 01/17/2016.
    EXPECT_FALSE(cassDateCheck("1", "17", "16", mailing));                // typed short
    EXPECT_EQ(*cassDateCheck("07", "16", "2016", mailing),
              "The date of address matching (CASS certification) cannot be after the mailing date.");
    const auto late = cassDateCheck("01", "16", "2016", mailing);         // 181 days before
    ASSERT_TRUE(late);
    // The message quotes the date as month/day/year, and the check matches only its start; "\r\r"
    // separates paragraphs.
    EXPECT_EQ(late->rfind("For barcoded mailings, the address matching (CASS certification) date must be filled in, "
                          "and must be no more than 180 days earlier than the mailing date. Your form shows "
                          "01/16/2016.\r\r",
                          0),
              0u);
}

TEST(CassDate, BlankAndUnreadableDatesGiveTheLongMessage) {
    const std::string expected =
        "For barcoded mailings, the address matching (CASS certification) date must be filled in, and must be no "
        "more than 180 days earlier than the mailing date. It is blank on your form.\r\rThe CASS certification date "
        "is shown on the CASS report that you should have received from your list vendor or from the list "
        "processing company or CASS software you used to certify your zip+4 codes.\r\rIf you have not had your list "
        "CASS certified, you can still use non-barcoded bulk mail.  Please go back to the Mail Categories Screen and "
        "change your setting to \"not barcoded\".\r\rFor more information on this, please click Help, choose the "
        "Bulk Mail 101 section from the table of contents, then choose the topic on Barcoding and CASS "
        "Certification.";
    // All three parts blank give the full message with "It is blank on your form." in place of the
    // date.
    EXPECT_EQ(cassDateCheck("", "", "", "07/15/2016"), expected);
    const auto bad = cassDateCheck("13", "40", "2016", "07/15/2016");
    ASSERT_TRUE(bad);
    // An unreadable date is quoted back as typed rather than treated as blank.
    EXPECT_NE(bad->find(" Your form shows 13/40/2016.\r\r"), std::string::npos);
}

TEST(SaveStatementInfo, ReportsAFolderThatCannotBeWritten) {
    QTemporaryDir dir;
    common::LineList info;
    info.padTo(kStatementInfoLines);
    info.set(1, "Acme");
    // The folder path ends in a slash, and the file name is appended to it.
    const std::string folder = dir.path().toStdString() + "/";
    // A nullopt result, which tests false, means the save worked; the file read back must equal
    // what was written.
    EXPECT_FALSE(saveStatementInfo(info, folder));
    common::LineList back;
    back.load(folder + "statement.dat");
    EXPECT_EQ(back, info);
    // A subfolder that does not exist cannot be written, and the result then carries a message.
    const auto failure = saveStatementInfo(info, folder + "missing/");
    ASSERT_TRUE(failure);
    EXPECT_NE(failure->find("could not save the statement information"), std::string::npos);
}

}  // namespace
}  // namespace tallymark::testing
