// Tests of reading Pave lists: field positions, +4 rules, bad ZIPs and the in-county question.
#include "tallymark/listio/tests/list_fixture.h"

namespace tallymark::testing {
namespace {

using V = std::vector<std::string>;

// Builds Pave lists in memory: a 140-character header line, then one record per line, each ended
// by a newline.
class Pave : public ListFixture {
protected:
    std::string header() const { return std::string(140, 'H'); }
    std::string list(const V& records) const {
        std::string out = header() + "\n";
        for (const auto& r : records) out += r + "\n";
        return out;
    }
};

TEST_F(Pave, FieldsAndPositions) {
    // The record is 180 characters wide, longer than the 165 characters the reader keeps.
    const std::string rec = paveRecord("ANN LEE", "BOSTON", "MA", "00501", "1234", "025", 180);
    const std::string p = write("route7.SET", list({rec}));
    EXPECT_EQ(readSkippingDialog(p), p);
    EXPECT_EQ(s.list.inputKind, "Pave");
    EXPECT_EQ(s.list.inputFilePath, p);
    EXPECT_EQ(keys(), (std::vector<std::int32_t>{501}));  // not checked against the chart
    ASSERT_EQ(s.pieces.pieceText.size(), 2u);
    // Row 0 of pieceText holds the header line cut to 136 characters; each piece row holds its
    // record cut to 165.
    EXPECT_EQ(s.pieces.pieceText[0], std::string(136, 'H'));
    EXPECT_EQ(s.pieces.pieceText[1], rec.substr(0, 165));
    EXPECT_EQ(cityStates(), (V{"BOSTON MA"}));
    EXPECT_TRUE(ui.modalShown.empty());  // no Field Identification for Pave lists
    EXPECT_TRUE(ui.ticks.empty());
}

// Each case sets MailTypeSettings slots 11 and 3, as the comments beside the cases read them, and
// checks the single piece's key. A rejected piece gets -700000 minus its ZIP, so 02134 becomes
// -702134.
TEST_F(Pave, PlusFourRules) {
    struct Case {
        std::string barcoding, size, name;
        std::string plus4;
        std::int32_t key;
    };
    const Case cases[] = {
        {"0", "0", "list.SET", "    ", -702134},  // barcoded letters need +4
        {"0", "0", "list.SET", "1234", 2134},
        {"0", "3", "list.SET", "    ", 2134},  // parcels do not
        {"0", "4", "list.SET", "    ", 2134},
        {"1", "0", "list.SET", "1234", 2134},
        {"1", "0", "split.SET", "1234", -702134},  // not barcoded, a split file: +4 pieces go
        {"1", "0", "split.SET", "    ", 2134},
        {"2", "2", "list.SET", "    ", -2134},  // co-sacked: nonbarcoded piece
        {"2", "2", "list.SET", "1234", 2134},
    };
    for (const Case& c : cases) {
        // A fresh table for each case, so keys() holds just this case's one piece.
        startRun();
        s.settings.MailTypeSettings.set(11, c.barcoding);
        s.settings.MailTypeSettings.set(3, c.size);
        const std::string p = write(c.name, list({paveRecord("A", "BOSTON", "MA", "02134", c.plus4, "025")}));
        readSkippingDialog(p);
        EXPECT_EQ(keys(), (std::vector<std::int32_t>{c.key})) << c.barcoding << c.size << c.name << c.plus4;
        // RejectedZips lists the five digits followed by the +4 when there is one, e.g. 021341234;
        // a blank +4 lists just 02134.
        const std::string listed = c.plus4 == "    " ? "02134" : "02134" + c.plus4;
        // Only keys below -99999 are listed. -2134, the co-sacked nonbarcoded case, is not a
        // reject.
        EXPECT_EQ(rejected(), c.key < -99999 ? V{listed} : V{});
        // true: Pave lists keep a text row per piece.
        expectConsistentTable(true);
    }
}

TEST_F(Pave, MalformedZipFields) {
    // Each record has a ZIP the reader cannot use: a letter, all zeros, a line ending inside the
    // ZIP columns from 98, and an empty line.
    const V records = {
        paveRecord("A", "BOSTON", "MA", "02A34", "1234", "025"),
        paveRecord("B", "BOSTON", "MA", "00000", "1234", "025"),
        std::string(100, ' ') + "021",  // a record cut short inside the ZIP field
        "",
    };
    readSkippingDialog(write("bad.SET", list(records)));
    // All four become rejects with keys near -200000, each listed by the text its ZIP and +4
    // columns held, e.g. 02A341234.
    EXPECT_EQ(keys(), (std::vector<std::int32_t>{-200234, -200000, -200002, -200000}));
    EXPECT_EQ(rejected(), (V{"02A341234", "000001234", "021", ""}));
    EXPECT_EQ(s.counters.rejectCount, 4);
    EXPECT_EQ(cityStates()[3], " ");  // no city, no state
    expectConsistentTable(true);
}

TEST_F(Pave, InCountyCountsRejectedPiecesToo) {
    // MailTypeSettings slot 1 and Periodical slots 4 and 5 turn on in-county prices for county
    // 025. Slot 11 at "0" makes a blank +4 a reject, as in PlusFourRules.
    s.settings.MailTypeSettings.set(1, "2");
    s.settings.MailTypeSettings.set(11, "0");
    s.settings.PeriodicalSettings.set(4, "t");
    s.settings.PeriodicalSettings.set(5, "025");
    const V records = {
        paveRecord("A", "BOSTON", "MA", "02134", "1234", "025"),
        paveRecord("B", "BOSTON", "MA", "02134", "    ", "025"),  // rejected, and still in county
        paveRecord("C", "BOSTON", "NH", "02134", "1234", "025"),
        std::string(120, ' '),  // too short for a county
    };
    readSkippingDialog(write("ic.SET", list(records)));
    EXPECT_EQ(std::vector<std::int32_t>(s.pieces.pieceInCounty.begin() + 1, s.pieces.pieceInCounty.end()),
              (std::vector<std::int32_t>{1, 1, 0, 0}));
    // The rejects are B, for its blank +4, and the short record, which has no ZIP.
    EXPECT_EQ(s.counters.rejectCount, 2);
    // A and B are in county. C is not, though its county is 025, since it differs from A only in
    // state NH. The short record ends before column 126, where the county starts.
    EXPECT_EQ(s.counters.inCountyCount, 2);
    expectConsistentTable(true);
}

TEST_F(Pave, InCountyQuestion) {
    s.settings.MailTypeSettings.set(1, "2");
    s.settings.PeriodicalSettings.set(4, "t");
    s.settings.PeriodicalSettings.set(5, "025");
    std::string body = header() + "\n";
    const std::string in = paveRecord("A", "BOSTON", "MA", "02134", "1234", "025");
    const std::string out = paveRecord("A", "BOSTON", "MA", "02134", "1234", "026");
    // Exactly half of the 10000 pieces, 5000, are in county.
    for (int i = 0; i < 10000; ++i) body += (i < 5000 ? in : out) + "\n";
    const std::string p = write("big.SET", body);
    // The scripted answer to the one question is No, which drops in-county prices: the count is 0
    // and Periodical slot 4 becomes "n".
    ui.answer(common::platform::Answer::No);
    EXPECT_EQ(readSkippingDialog(p), p);
    EXPECT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(s.counters.inCountyCount, 0);
    EXPECT_EQ(s.settings.PeriodicalSettings.get(4), "n");

    // 5,001 in county: no question.
    startRun();
    ui.messages.clear();
    // The No above left "n", so in-county must be turned back on for the second run.
    s.settings.PeriodicalSettings.set(4, "t");
    body = header() + "\n";
    // 5001 of 10000, just over half, are taken as in county without asking.
    for (int i = 0; i < 10000; ++i) body += (i < 5001 ? in : out) + "\n";
    readSkippingDialog(write("big2.SET", body));
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(s.counters.inCountyCount, 5001);
}

TEST_F(Pave, EmptyAndMissingFiles) {
    EXPECT_EQ(readSkippingDialog(write("empty.SET", "")), "");
    // An empty file returns no path and says nothing.
    EXPECT_TRUE(ui.texts().empty());
    EXPECT_EQ(readSkippingDialog(write("headeronly.SET", header() + "\n")), "");
    // The header-only file added no message either, since this file's message must be the only one
    // in ui.texts() below.
    EXPECT_EQ(readSkippingDialog(path("missing.SET")), "");
    EXPECT_EQ(ui.texts(), (V{"Tallymark could not read missing.SET. It does not exist."}));
}

}  // namespace
}  // namespace tallymark::testing
