// Tests of statement.dat's formed lines: each checked at load as its dialog checks it.
#include <gtest/gtest.h>

#include "tallymark/settings/settings_upgrades.h"
#include "tallymark/settings/statement_file.h"

using namespace tallymark;
using common::LineList;

namespace {

// The bundled statement.dat.
StatementFile bundled() {
    LineList l;
    l.load(std::string(TM_SOURCE_DIR) + "/resources/defaultsettings/statement.dat");
    return StatementFile(std::move(l));
}

// Empty where the dialogs have not been filled in yet; the payment line is a choice that
// has no such state.
StatementFile allEmpty() {
    StatementFile f(LineList(std::vector<std::string>(58)));
    f.setText(StatementLine::Payment, "imprint");
    return f;
}

std::string damagedMessage(const StatementFile& f) {
    try {
        f.checkLines();
    } catch (const common::SettingsDamaged& e) {
        EXPECT_EQ(e.file, "statement.dat");
        return e.what();
    }
    return "";
}

}  // namespace

TEST(StatementFileForms, BundledAndEmptyFilesLoad) {
    EXPECT_EQ(damagedMessage(bundled()), "");
    EXPECT_EQ(damagedMessage(allEmpty()), "");
    // An older layout, as start-up brings it to today's: its new lines are empty.
    StatementFile old(LineList(std::vector<std::string>(51)));
    old.set(6, "0");
    old.set(15, "40");
    upgradeStatementLayout(old);
    EXPECT_EQ(damagedMessage(old), "");
}

// Each of these went onto the printed statement as it stood; each now stops the load with
// the file and the line (counted from 1) named. Every formed line is in the table.
TEST(StatementFileForms, DamagedValuesAreRefusedNamingTheLine) {
    const char* kHostile[] = {"x", "-1", "99999999999999999999"};
    struct Case {
        StatementLine line;
        const char* good;  // a value its dialog stores
        std::vector<const char*> damaged;
    } cases[] = {
        {StatementLine::CassMonth, "07", {"07 ", "123", "7x"}},
        {StatementLine::CassDay, "3", {"15 ", " 15"}},
        {StatementLine::CassYear, "2016", {"2016 ", "20166", "16.0"}},
        {StatementLine::AffixedAmount, ".402", {".402 ", "1.4", "140", "1.2.34", "99999999999999999999.00"}},
        {StatementLine::SampleCheck, "X", {"X ", "x "}},
        {StatementLine::SamplePercent, "2.5", {"5 ", "100.01", "101", ".", "1.2.3"}},
        {StatementLine::StatsMonth, "12", {"12 ", "1/"}},
        {StatementLine::StatsDay, "31", {"31 "}},
        {StatementLine::StatsYear, "2017", {"2017 ", "+201"}},
        {StatementLine::Dvd, "X", {"X ", "yes"}},
        {StatementLine::IncentiveAmount, "9999999.99", {"5.00 ", "10000000.00", "5", "-5.00"}},
        {StatementLine::FeeAmount, "0.00", {"1.50 ", "1,50"}},
        {StatementLine::PostOfficePlus4, "9998", {"9998 ", "99981", "99-8"}},
        {StatementLine::Political, "y", {"y ", "Y", "yes"}},
        {StatementLine::ElectionMail, "n", {"n ", "N"}},
        {StatementLine::DelCon, "X", {"X "}},
        {StatementLine::SigCon, "X", {"X "}},
    };
    ASSERT_EQ(std::size(cases), infoLineForms().size());
    for (const Case& c : cases) {
        const auto n = static_cast<std::size_t>(c.line);
        StatementFile good = allEmpty();
        good.setText(c.line, c.good);
        EXPECT_EQ(damagedMessage(good), "") << "line " << n;
        std::vector<const char*> values(std::begin(kHostile), std::end(kHostile));
        values.insert(values.end(), c.damaged.begin(), c.damaged.end());
        for (const char* v : values) {
            SCOPED_TRACE("line " + std::to_string(n) + " \"" + v + "\"");
            StatementFile f = bundled();
            f.setText(c.line, v);
            EXPECT_EQ(infoLineOk(c.line, v), false);
            const std::string m = damagedMessage(f);
            EXPECT_EQ(m.rfind("The settings file statement.dat is damaged: its line " + std::to_string(n + 1) +
                                  " should hold ",
                              0),
                      0u)
                << m;
        }
    }
}

TEST(StatementFileForms, MessageSaysWhatTheLineHolds) {
    StatementFile f = bundled();
    f.setText(StatementLine::CassDay, "x");
    EXPECT_EQ(damagedMessage(f),
              "The settings file statement.dat is damaged: its line 11 should hold the day of the CASS date in digits, "
              "such as 15, or nothing. Please remove the file to go back to the default settings, or correct the line.");
    f = bundled();
    f.setText(StatementLine::FeeAmount, "99999999999999999999");
    EXPECT_EQ(damagedMessage(f),
              "The settings file statement.dat is damaged: its line 42 should hold the fee amount, with a decimal point "
              "and two or more decimals, such as .402 or 1.40, and no more than 9999999.99, or nothing. Please remove "
              "the file to go back to the default settings, or correct the line.");
}

// Lines of free text print as they are stored, whatever they hold; the payment line is the
// one formed line that may not be empty.
TEST(StatementFileForms, FreeTextLinesAndTheEmptyPayment) {
    StatementFile f = bundled();
    for (StatementLine line : {StatementLine::MailingDate, StatementLine::PermitDue, StatementLine::IssueDate,
                               StatementLine::Ssf, StatementLine::HolderPhone})
        f.setText(line, "99999999999999999999 x -1 ");
    EXPECT_EQ(damagedMessage(f), "");
    f.setText(StatementLine::Payment, "");
    EXPECT_NE(damagedMessage(f).find("its line 7 should hold one of"), std::string::npos);
}

TEST(StatementFileForms, AmountAndPercentageRules) {
    const std::pair<const char*, bool> amounts[] = {
        {".402", true},  {"1.40", true},  {"12.345", true}, {"9999999.99", true}, {"9999999.990", true},
        {"9999999.991", false}, {"10000000.00", false}, {"1.4", false}, {"", false}, {".", false}};
    for (auto [text, ok] : amounts) EXPECT_EQ(amountInRange(text), ok) << text;
    const std::pair<const char*, bool> percents[] = {{"0", true},     {"100", true}, {"100.0", true}, {".5", true},
                                                     {"100.01", false}, {"", false}, {"5%", false},   {"1e2", false}};
    for (auto [text, ok] : percents) EXPECT_EQ(percentOk(text), ok) << text;
}
