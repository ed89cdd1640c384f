// Tests of the ZIP check while reading: keys, reject reasons, city and state, in-county thresholds.
#include "tallymark/listio/tests/list_fixture.h"

namespace tallymark::testing {
namespace {

// startRun is called for each case so counters and RejectedZips start fresh.
class ZipCheck : public ListFixture {
protected:
    // The setting line numbers are the ones the Case comments below refer to.
    void setBarcoding(const std::string& barcoding, const std::string& size = "0", const std::string& zip4 = "0") {
        s.settings.MailTypeSettings.set(11, barcoding);
        s.settings.MailTypeSettings.set(3, size);
        s.settings.PrefsSettings.set(5, zip4);
    }
};

TEST_F(ZipCheck, KeysAndReasons) {
    struct Case {
        std::string zip;
        std::string barcoding;  // MailTypeSettings line 11
        std::string size;       // line 3
        std::string waive;      // PrefsSettings line 5
        std::int32_t key;
        bool listed;
        std::string trimmed;
    };
    // The expected key is the ZIP itself when it is good, and its negative when it is kept but
    // nonbarcoded. It is below -99999 for a reject, with the reason in the hundred-thousands
    // digit. For example, -712345 is reason 7 on 12345, and -201234 is reason 2 on 1234 read as
    // 01234.
    const Case cases[] = {
        {"12345", "0", "0", "0", -712345, true, "12345"},  // barcoded letters need ZIP+4
        {"12345", "0", "0", "1", 12345, false, "12345"},   // unless waived
        {"12345", "0", "3", "0", 12345, false, "12345"},   // parcels never need it
        {"12345-6789", "0", "0", "0", 12345, false, "12345-6789"},
        {"123456789", "0", "0", "0", 12345, false, "123456789"},
        {"12345-", "1", "0", "0", 12345, false, "12345-"},
        {"12345-678", "1", "0", "0", -212345, true, "12345-678"},
        {"12345-678", "0", "0", "0", -212345, true, "12345-678"},
        {"1234", "1", "0", "0", -201234, true, "1234"},
        {"1234", "0", "0", "0", -701234, true, "1234"},  // the ZIP+4 test replaces the format test
        {"00501", "1", "0", "0", -600501, true, "00501"},  // prefix 5 has no post office
        {"00099", "1", "0", "0", -600099, true, "00099"},
        {"1A345", "1", "0", "0", -201345, true, "1A345"},
        {"99912", "0", "0", "0", -699912, true, "99912"},  // reason 6 outranks 7
        {"00000", "0", "0", "0", -200000, true, "00000"},  // reason 2 outranks 7
        {"", "1", "0", "0", -200000, true, ""},
        {"  12345 ", "1", "0", "0", 12345, false, "12345"},
        {"12345", "2", "2", "0", -12345, false, "12345"},  // co-sacked without +4
        {"12345-", "2", "2", "0", -12345, false, "12345-"},
        {"123456789", "2", "2", "0", 12345, false, "123456789"},
        {"ZIP", "1", "0", "0", -200000, true, "ZIP"},  // not a workbook: a plain reject
    };
    for (const Case& c : cases) {
        startRun();
        setBarcoding(c.barcoding, c.size, c.waive);
        std::string zip = c.zip;
        // The ZIP is passed by reference and comes back trimmed, as "  12345 " shows.
        EXPECT_EQ(badZipFinder(s, zip, 1), c.key) << c.zip;
        EXPECT_EQ(zip, c.trimmed);
        // After startRun the list holds one row, so a listed ZIP leaves two.
        EXPECT_EQ(s.pieces.RejectedZips.size(), c.listed ? 2u : 1u) << c.zip;
        // A key below -99999 counts as a reject; a key from -99999 to -1 counts as nonbarcoded; a
        // good ZIP counts in neither.
        EXPECT_EQ(s.counters.rejectCount, c.key < -99999 ? 1 : 0) << c.zip;
        EXPECT_EQ(s.counters.nonbarcodedCount, c.key < 0 && c.key >= -99999 ? 1 : 0) << c.zip;
    }
}

// In an Excel list, record 1 may be a header. "ZIP" and "Zip Code" give -300000 unlisted, and
// "ZIP5" is listed as reason 3 on its digit. The same "ZIP" at record 2 is a plain reason 2
// reject, and every case still counts one reject.
TEST_F(ZipCheck, WorkbookHeaderRow) {
    s.list.inputKind = "Excel";
    setBarcoding("1");
    struct Case {
        std::string zip;
        int record;
        std::int32_t key;
        bool listed;
    };
    const Case cases[] = {
        {"ZIP", 1, -300000, false},
        {"Zip Code", 1, -300000, false},
        {"ZIP5", 1, -300005, true},
        {"ZIP", 2, -200000, true},
    };
    for (const Case& c : cases) {
        startRun();
        std::string zip = c.zip;
        EXPECT_EQ(badZipFinder(s, zip, c.record), c.key) << c.zip;
        EXPECT_EQ(s.pieces.RejectedZips.size(), c.listed ? 2u : 1u) << c.zip;
        EXPECT_EQ(s.counters.rejectCount, 1);
    }
}

TEST_F(ZipCheck, CityAndState) {
    ListColumns combined;
    combined.cityStateColumn = 0;
    ListColumns apart;
    apart.cityColumn = 0;
    apart.stateColumn = 1;
    ListColumns none;
    struct Case {
        const ListColumns* columns;
        std::vector<std::string> fields;
        std::string cityState;
    };
    const Case cases[] = {
        {&combined, {"NEW YORK, NY"}, "NEW YORK NY"},
        {&combined, {"new york, ny   "}, "NEW YORK NY"},
        {&combined, {"NY"}, "NY NY"},
        {&combined, {"Boston;, MA"}, "BOSTON MA"},
        {&apart, {"Boston", "ma"}, "BOSTON MA"},
        {&apart, {"Llanfairpwllgwyngyll Village", "WA"}, "LLANFAIRPWLLGWYNGY WA"},
        {&apart, {"Boston", ""}, "BOSTON   "},
        {&apart, {"", "Mass"}, "   MA"},
        {&none, {"Boston", "MA"}, ""},
    };
    // The cases show the text uppercased and joined by a space, with the city cut to 18 characters
    // and the state to two. Punctuation is dropped from a combined column, a lone value serves as
    // both city and state, and the result is empty when no column is set.
    for (const Case& c : cases) EXPECT_EQ(pieceCityStateOf(*c.columns, c.fields, nullptr), c.cityState);
}

TEST_F(ZipCheck, InCountyQuestionThresholds) {
    s.settings.MailTypeSettings.set(1, "2");
    s.settings.PeriodicalSettings.set(4, "t");
    struct Case {
        int pieces, rejects, inCounty;
        bool asked;
    };
    // The question comes only when pieces less rejects reach 10000 and in-county pieces are not
    // more than half. 12000 with 6001 passes, and so does 9999. 10100 less 101 rejects is 9999,
    // which also passes. 10000 with 5000 is asked, since exactly half is not more than half.
    const Case cases[] = {
        {12000, 0, 5000, true}, {12000, 0, 6001, false}, {9999, 0, 0, false}, {10100, 101, 4000, false},
        {10000, 0, 5000, true},
    };
    for (const Case& c : cases) {
        ui.messages.clear();
        s.counters.pieceCount = c.pieces;
        s.counters.rejectCount = c.rejects;
        s.counters.inCountyCount = c.inCounty;
        // One entry per piece plus row 0, all marked in-county, so clearing can be checked after a
        // No.
        s.pieces.pieceInCounty.assign(static_cast<std::size_t>(c.pieces) + 1, 1);
        if (c.asked) ui.answer(common::platform::Answer::Ok);
        inCountyQuestion(s);
        ASSERT_EQ(ui.messages.size(), c.asked ? 1u : 0u) << c.pieces << " " << c.inCounty;
    }
    // The message left from the last asked case, the one with 10000 pieces.
    EXPECT_EQ(ui.messages[0].text,
              "For in-county prices, you must have fewer than 10000 total pcs, or, more than half of the pcs must be "
              "incounty. This mailing appears not to qualify. Do you want to use incounty prices anyway?");
    EXPECT_EQ(ui.messages[0].buttons, common::platform::Buttons::NoOk);
    EXPECT_EQ(ui.messages[0].kind, common::platform::MsgKind::Information);

    // No drops in-county prices for this run, in memory only.
    ui.answer(common::platform::Answer::No);
    inCountyQuestion(s);
    EXPECT_EQ(s.settings.PeriodicalSettings.get(4), "n");
    EXPECT_EQ(s.counters.inCountyCount, 0);
    EXPECT_EQ(s.pieces.pieceInCounty[0], 1);  // row 0 is not a piece
    EXPECT_EQ(s.pieces.pieceInCounty[1], 0);
    EXPECT_EQ(s.pieces.pieceInCounty[10000], 0);
}

TEST_F(ZipCheck, ReadSetUpResetsTheRun) {
    // Every counter starts nonzero, so each check below sees it cleared.
    s.counters = {5, 4, 3, 2, 1};
    progress.TopLabel.text = "Building";
    progress.Stckr.text = "5";
    readSetUp(s);
    EXPECT_EQ(s.counters.pieceCount, 0);
    EXPECT_EQ(s.counters.rejectCount, 0);
    EXPECT_EQ(s.counters.inCountyCount, 0);
    EXPECT_EQ(s.counters.nonbarcodedCount, 0);
    EXPECT_EQ(progress.TopLabel.text, "");
    EXPECT_EQ(progress.Stckr.text, "");
}

}  // namespace
}  // namespace tallymark::testing
