// The list writers on hand-made sort tables: the presort walk, every text kind, the Pave
// output file, dBase and workbook write-back, the sort-information file, the closing
// messages with their offers, and the hand-off files.

#include <algorithm>
#include <random>

#include "common/platform/files.h"
#include "common/text_records.h"
#include "tallymark/listio/handoffs.h"
#include "tallymark/listio/list_writers.h"
#include "tallymark/listio/presort_walk.h"
#include "tallymark/listio/tests/writer_fixture.h"

namespace tallymark::testing {
namespace {

using common::platform::Answer;
using common::platform::Buttons;
using common::platform::MsgKind;
using common::platform::readFile;
using V = std::vector<std::string>;

// ---- The walk ------------------------------------------------------------------------------

// The walk as a plain scan of the whole piece table for every ZIP group, restarting once
// the in-county pieces are written: the reference the indexed walk must match.
std::vector<Placement> scanWalk(const State& s) {
    const auto& P = s.pieces;
    const auto& T = s.sort;
    // The code is the mail-type code that selects the sorting rules.
    const std::string& code = s.presort.mailTypeCode();
    // Only these three codes split a ZIP's pieces between barcoded and nonbarcoded packages.
    const bool cosacked = code == "SCOF" || code == "PCOF" || code == "BCOF";
    // Periodical codes put in-county pieces first, unless item 4 of PeriodicalSettings is "f".
    const bool periodicals = code[0] == 'P' && s.settings.PeriodicalSettings.get(4) != "f";
    // Pieces are numbered from 1, so taken is sized to the key table and slot 0 stays unused;
    // taken stops a piece from being placed twice when one ZIP is split over several groups.
    std::vector<char> taken(P.pieceZipKey.size(), 0);
    std::vector<Placement> out;
    // Order of the walk: containers, then the packages of each container, then the groups of each
    // package, all from 1 up to the next free number.
    for (int j = 1; j < s.presort.nextContainer; ++j)
        for (int k = 1; k < s.presort.nextPackage; ++k) {
            if (T.packageContainer[k] != j) continue;
            for (int g = 1; g <= s.presort.zipGroupCount; ++g) {
                if (T.zipGroupPackage[g] != k) continue;
                int written = 0;
                for (int n = 1; n <= s.counters.pieceCount; ++n) {
                    const int key = P.pieceZipKey[n];
                    // A piece matches a group by the absolute ZIP key. Keys below -99999 are the
                    // rejected pieces, as the random test makes them, and are never placed.
                    if (std::abs(key) != std::abs(T.zipGroupZip[g]) || taken[n] || key < -99999) continue;
                    if (cosacked) {
                        const std::string& nb = T.packageNonbarcoded[k];
                        // A nonbarcoded flag of "1" takes only negative keys, "0" only keys of 1
                        // or more, and any other flag takes no piece at all.
                        if (nb == "1" ? key >= 0 : nb == "0" ? key < 1 : true) continue;
                    }
                    // Until the group's in-county count is written, out-of-county pieces are
                    // passed over.
                    if (periodicals && written < T.zipGroupInCountyPieces[g] && !P.pieceInCounty[n]) continue;
                    taken[n] = 1;
                    out.push_back({n, j, k, g});
                    ++written;
                    // The group is full once its piece count is written.
                    if (written == T.zipGroupPieces[g]) break;
                    // Reaching the in-county count restarts the scan, and ++n makes it begin again
                    // at piece 1, so pieces passed over can now be taken. With pieces 1 to 5,
                    // in-county 3 and 5, and counts 5 and 2, the order is 3, 5, then 1, 2, 4.
                    if (written == T.zipGroupInCountyPieces[g]) n = 0;
                }
            }
        }
    return out;
}

// Runs presortWalk with the rules built from s and gathers each placement in the order the walk
// calls back; placed is scratch space for the walk.
std::vector<Placement> indexedWalk(const State& s) {
    std::vector<Placement> out;
    std::vector<char> placed;
    presortWalk(s, WalkRules::from(s), placed, [&](const Placement& p) { out.push_back(p); });
    return out;
}

// Placements must match one for one, in order, on all four fields.
bool samePlacements(const std::vector<Placement>& a, const std::vector<Placement>& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](const Placement& x, const Placement& y) {
               return x.piece == y.piece && x.container == y.container && x.package == y.package && x.group == y.group;
           });
}

class Walk : public WriterFixture {};

TEST_F(Walk, IndexedWalkMatchesThePlainScanOnRandomTables) {
    // A fixed seed makes every failure repeat. There are five codes, two settings and 40 rounds,
    // so 400 random tables.
    std::mt19937 rng(12);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    for (const char* code : {"SAL", "SCOF", "PAF", "PCOF", "FNAF"}) {
        for (const char* inCountyPrices : {"t", "f"}) {
            s.settings.PeriodicalSettings.set(4, inCountyPrices);
            for (int round = 0; round < 40; ++round) {
                const int zips = pick(1, 5), pieces = pick(0, 60);
                s.pieces.reset(true);
                for (int n = 1; n <= pieces; ++n) {
                    // With at most five ZIPs, pieces and groups often share a ZIP, which is what
                    // tests splits over groups.
                    int key = 43200 + pick(1, zips);
                    const int kind = pick(0, 9);
                    // Kind 0, one time in ten, gives a key below -99999, so the piece is skipped.
                    // Kinds 1 to 3 make the key negative, and the rest stay positive.
                    if (kind == 0) key = -(600000 + key);  // rejected
                    else if (kind < 4) key = -key;          // co-sacked without +4
                    s.pieces.pieceZipKey.push_back(key);
                    s.pieces.pieceInCounty.push_back(pick(0, 2) == 0);
                }
                s.counters.pieceCount = pieces;
                std::vector<ContainerRow> cs(static_cast<std::size_t>(pick(1, 3)), container("5DG", "X", 0));
                std::vector<PackageRow> ps;
                for (int k = pick(1, 6); k > 0; --k)
                    ps.push_back(package(pick(1, static_cast<int>(cs.size())), "L", 0, "5DG", pick(0, 3) ? "0" : "1"));
                std::vector<GroupRow> gs;
                for (int g = pick(1, 10); g > 0; --g) {
                    const int want = pick(1, 8);
                    // A group takes a signed ZIP, wants 1 to 8 pieces with 0 to that many in
                    // county, and one time in three gets package -1; the scan walks packages from
                    // 1, so it never visits that group.
                    gs.push_back({(pick(0, 1) ? -1 : 1) * (43200 + pick(1, zips)), want, pick(0, want),
                                  pick(0, 2) == 0 ? -1 : pick(1, static_cast<int>(ps.size()))});
                }
                makeTables(s, code, cs, ps, gs);
                // The first mismatch stops the test and names the code and round.
                ASSERT_TRUE(samePlacements(indexedWalk(s), scanWalk(s))) << code << " round " << round;
            }
        }
    }
}

TEST_F(Walk, InCountyPiecesOfAGroupComeFirstAndCoSackedPiecesSplitBySign) {
    s.settings.PeriodicalSettings.set(4, "t");
    s.counters.pieceCount = 5;
    s.pieces.pieceZipKey = {0, 43201, 43201, 43201, 43201, 43201};
    s.pieces.pieceInCounty = {0, 0, 0, 1, 0, 1};
    // One group of five wanting two in-county pieces: pieces 3 and 5 come first, then the scan
    // restarts for 1, 2, 4.
    makeTables(s, "PAF", {container("5DG", "A", 5)}, {package(1, "P", 5)}, {{43201, 5, 2, 1}});
    std::vector<int> order;
    for (const auto& p : indexedWalk(s)) order.push_back(p.piece);
    EXPECT_EQ(order, (std::vector<int>{3, 5, 1, 2, 4}));

    s.pieces.pieceZipKey = {0, -43201, 43201, -43201, 43201, 43201};
    // Package 1 is flagged "1" and takes the negative keys, pieces 1 and 3. Package 2 is flagged
    // "0" and takes 2, 4 and 5 through the group of positive ZIP 43201.
    makeTables(s, "SCOF", {container("5DG", "A", 5)}, {package(1, "N", 2, "5DG", "1"), package(1, "B", 3, "5DG", "0")},
               {{-43201, 2, 0, 1}, {43201, 3, 0, 2}});
    order.clear();
    std::vector<int> packages;
    for (const auto& p : indexedWalk(s)) {
        order.push_back(p.piece);
        packages.push_back(p.package);
    }
    EXPECT_EQ(order, (std::vector<int>{1, 3, 2, 4, 5}));
    EXPECT_EQ(packages, (std::vector<int>{1, 1, 2, 2, 2}));
}

TEST(WriterValues, NumbersAndEndorsements) {
    // Tray numbers are zero-padded to five digits; group numbers longer than that are kept whole.
    EXPECT_EQ(trayNumberText(12), "00012");
    EXPECT_EQ(groupNumberText(123456), "123456");
    // Endorsements shorter than 25 characters are left-padded with '*' to 25; longer or empty ones
    // are unchanged.
    EXPECT_EQ(endorsementText("ABCDEFGHIJKLM"), "************ABCDEFGHIJKLM");
    EXPECT_EQ(endorsementText(std::string(25, 'L')), std::string(25, 'L'));
    EXPECT_EQ(endorsementText(std::string(30, 'L')), std::string(30, 'L'));
    EXPECT_EQ(endorsementText(""), "");
    // The two-byte UTF-8 É counts as one character: 24 characters take a single star.
    EXPECT_EQ(endorsementText("\xC3\x89" + std::string(23, 'L')), "*\xC3\x89" + std::string(23, 'L'));
    // The padding goes in front of the whole text, minus sign included, and a longer value is
    // never cut.
    EXPECT_EQ(zeroPad(-5, 5), "000-5");
    EXPECT_EQ(zeroPad(1234567, 5), "1234567");
    EXPECT_EQ(zeroPad(0, 0), "0");
}

// A writer keeps one buffer for each value over all records: what a longer value left
// there never shows through a shorter one.
TEST(WriterValues, ReusedBuffersHoldOnlyTheLatestValue) {
    std::string value;
    // The assign forms write into the caller's buffer, which the test reuses to show nothing of an
    // earlier, longer value remains.
    assignZeroPad(value, 1234567, 5);
    assignZeroPad(value, 12, 5);
    EXPECT_EQ(value, "00012");
    assignEndorsement(value, std::string(30, 'L'));
    assignEndorsement(value, "AB");
    EXPECT_EQ(value, std::string(23, '*') + "AB");
    assignEndorsement(value, "");
    EXPECT_EQ(value, "");
}

// ---- Text lists ----------------------------------------------------------------------------

// Three records: the first and third accepted (two packages of one container, the third
// record's first), the second rejected.
class TextWriter : public WriterFixture {
protected:
    // A trayColumn of -2 keeps the column the reader guessed. In the tables, the 01970 record
    // falls in group 1 and package 1, which has the label, and the 02134 record in group 2 and the
    // empty-label package; the 00501 record is rejected.
    std::string sortAndWrite(const std::string& name, const std::string& bytes, int trayColumn = -2) {
        const std::string p = write(name, bytes);
        startRun();
        EXPECT_EQ(readSkippingDialog(p), p);
        if (trayColumn != -2) s.list.columns.trayColumn = trayColumn;
        makeTables(s, "SNAF", {container("5DG", "C1", 2)},
                   {package(1, "ABCDEFGHIJKLM", 1), package(1, "", 1)}, {{1970, 1, 0, 1}, {2134, 1, 0, 2}});
        // Records are written in presort order, Cy then Ann, with the rejected Bob last and all
        // zeros.
        EXPECT_EQ(writeSortedText(s), WriteOutcome::Written);
        return readFile(p);
    }
};

TEST_F(TextWriter, EveryKindWithAndWithoutResultColumns) {
    const std::string stars = "************ABCDEFGHIJKLM";
    struct Case {
        const char* name;
        std::string in;
        int trayColumn;  // -2: as guessed
        std::string want;
    };
    // Each case's output order is the sort order, not the input order.
    const Case cases[] = {
        {"comma, no result columns: text kept, three quoted values",
         "Ann,1 Elm,02134\nBob \"B\",2 Oak,00501\nCy,3 Ash,01970\n", -2,
         "Cy,3 Ash,01970,\"00001\",\"00001\",\"" + stars + "\"\nAnn,1 Elm,02134,\"00001\",\"00002\",\"\"\n"
         "Bob \"B\",2 Oak,00501,\"00000\",\"00000\",\"\"\n"},
        {"merge with a tray column: all fields quoted, quotes doubled, surplus kept",
         "Name,Zip,Tray\nAnn,02134,x\n\"Bob \"\"B\"\"\",00501,\nCy,01970,,extra\n", -2,
         "Name,Zip,Tray,group,endorsement\n\"Cy\",\"01970\",\"00001\",\"extra\",\"00001\",\"" + stars +
             "\"\n\"Ann\",\"02134\",\"00001\",\"00002\",\"\"\n\"Bob \"\"B\"\"\",\"00501\",\"00000\",\"00000\",\"\"\n"},
        {"merge with all three columns: header as it was",
         "Name,Zip,Tray,Group,Endorsement\nAnn,02134,,,\nBob,00501,,,\nCy,01970,,,\n", -2,
         "Name,Zip,Tray,Group,Endorsement\n\"Cy\",\"01970\",\"00001\",\"00001\",\"" + stars +
             "\"\n\"Ann\",\"02134\",\"00001\",\"00002\",\"\"\n\"Bob\",\"00501\",\"00000\",\"00000\",\"\"\n"},
        {"tab, no result columns", "Ann|x\t02134\nBob\t00501\nCy\t01970\n", -2,
         "Cy\t01970\t00001\t00001\t" + stars + "\nAnn|x\t02134\t00001\t00002\t\nBob\t00501\t00000\t00000\t\n"},
        {"tab with a tray column: replaced in place, group and endorsement added",
         "Ann\t02134\tT\nBob\t00501\tT\nCy\t01970\tT\n", 2,
         "Cy\t01970\t00001\t00001\t" + stars + "\nAnn\t02134\t00001\t00002\t\nBob\t00501\t00000\t00000\t\n"},
        {"tab-merge, no result columns", "Name\tZIP\nAnn\t02134\nBob\t00501\nCy\t01970\n", -2,
         "Name\tZIP\ttray\tgroup\tendorsement\nCy\t01970\t00001\t00001\t" + stars +
             "\nAnn\t02134\t00001\t00002\t\nBob\t00501\t00000\t00000\t\n"},
        {"bar with trailing bars", "Name|Zip|\nAnn|02134|\nBob|00501|\nCy|01970|\n", -2,
         "Name|Zip|tray|group|endorsement|\nCy|01970|00001|00001|" + stars +
             "|\nAnn|02134|00001|00002||\nBob|00501|00000|00000||\n"},
        {"bar without trailing bars keeps the last field", "Name|Zip\nAnn|02134\nBob|00501\nCy|01970\n", -2,
         "Name|Zip|tray|group|endorsement|\nCy|01970|00001|00001|" + stars +
             "|\nAnn|02134|00001|00002||\nBob|00501|00000|00000||\n"},
        {"bar with an endorsement column", "Name|Zip|OEL|\nAnn|02134|e|\nBob|00501|e|\nCy|01970|e|\n", -2,
         "Name|Zip|OEL|tray|group|\nCy|01970|" + stars + "|00001|00001|\nAnn|02134||00001|00002|\n"
         "Bob|00501||00000|00000|\n"},
    };
    // Every case reuses l.txt; sortAndWrite writes it again and starts a new run each time.
    for (const Case& c : cases) EXPECT_EQ(sortAndWrite("l.txt", c.in, c.trayColumn), c.want) << c.name;
}

// A label's double quote is doubled inside the quoted value a comma list gets.
TEST_F(TextWriter, AQuoteInALabelIsDoubled) {
    const std::string p = write("q.txt", "Ann,1 Elm,02134\nBob,2 Oak,00501\nCy,3 Ash,01970\n");
    startRun();
    EXPECT_EQ(readSkippingDialog(p), p);
    // The first label is 11 characters, so 14 stars bring it to 25. The one-character label takes
    // 24.
    makeTables(s, "SNAF", {container("5DG", "C1", 2)}, {package(1, "5\"DIGIT \"A\"", 1), package(1, "\"", 1)},
               {{1970, 1, 0, 1}, {2134, 1, 0, 2}});
    EXPECT_EQ(writeSortedText(s), WriteOutcome::Written);
    EXPECT_EQ(readFile(p), "Cy,3 Ash,01970,\"00001\",\"00001\",\"" + std::string(14, '*') +
                               "5\"\"DIGIT \"\"A\"\"\"\nAnn,1 Elm,02134,\"00001\",\"00002\",\"" +
                               std::string(24, '*') + "\"\"\"\nBob,2 Oak,00501,\"00000\",\"00000\",\"\"\n");
}

TEST_F(TextWriter, LineEndsEncodingAndByteOrderMarkAreKept) {
    // CRLF input keeps CRLF on every written line.
    EXPECT_EQ(sortAndWrite("crlf.txt", "Ann\t02134\r\nBob\t00501\r\nCy\t01970\r\n"),
              "Cy\t01970\t00001\t00001\t************ABCDEFGHIJKLM\r\nAnn\t02134\t00001\t00002\t\r\n"
              "Bob\t00501\t00000\t00000\t\r\n");
    // An 8-bit list stays 8-bit: the é of the first record is the byte it was.
    const std::string ansi = sortAndWrite("ansi.txt", "Ren\xE9\t02134\nBob\t00501\nCy\t01970\n");
    // The byte 0xE9 must come back as that single byte, not as a two-byte sequence.
    EXPECT_NE(ansi.find("Ren\xE9\t02134\t00001"), std::string::npos) << ansi;
    const std::string bom = sortAndWrite("bom.txt", "\xEF\xBB\xBFName\tZIP\nAnn\t02134\nBob\t00501\nCy\t01970\n");
    // Sixteen bytes are the three-byte mark and "Name\tZIP\ttray", so the header gains its column
    // after the mark.
    EXPECT_EQ(bom.substr(0, 16), "\xEF\xBB\xBFName\tZIP\ttray");
}

// ---- Pave ----------------------------------------------------------------------------------

class PaveWriter : public WriterFixture {};

TEST_F(PaveWriter, EveryColumnInItsPlace) {
    // A 141-character header line: 17 H, then ABCD, then filler.
    std::string header = std::string(17, 'H') + "ABCD" + std::string(120, 'h');
    const std::string list = header + "\n" + paveRecord("IN COUNTY", "COLUMBUS", "OH", "43201", "1234", "049") +
                             "\n" + paveRecord("BAD ZIP", "X", "OH", "4320A", "", "") + "\n" +
                             paveRecord("OUT", "COLUMBUS", "OH", "43201", "1234", "") + "\n";
    const std::string p = write("route7.SET", list);
    s.settings.MailTypeSettings.set(1, "2");
    s.settings.PeriodicalSettings.set(2, "12.50");
    s.settings.PeriodicalSettings.set(4, "t");
    s.settings.PeriodicalSettings.set(5, "049");
    s.settings.MailerSettings.set(2, "OH");
    s.settings.MailerSettings.set(3, "43215");
    // A fixed clock makes the stamp in the written header repeatable.
    common::platform::FixedClock clock(QDateTime(QDate(2016, 7, 1), QTime(14, 5)));
    s.services.clock = &clock;
    readSkippingDialog(p);
    ASSERT_EQ(s.counters.pieceCount, 3);
    ASSERT_EQ(s.pieces.pieceInCounty[1], 1);
    // A monthly publication; the local chart puts prefix 432 in zone 2, no SCF/ADC rule.
    s.settings.PeriodicalSettings.set(1, "1");
    s.settings.MailerSettings.set(4, "0");
    s.settings.LocalZoneChart = common::LineList(V(1001, "0"));
    s.settings.LocalZoneChart.set(432, "2");
    auto pkg = package(1, "OH 43201", 2, "5DGS");
    pkg.rateLevel = "SD";
    pkg.destination = "43201";
    makeTables(s, "PAF", {container("5DG", "COLUMBUS OH 43201*SPECIAL", 2, "S")}, {pkg}, {{43201, 2, 1, 1}});
    EXPECT_EQ(writePaveOutput(s), WriteOutcome::Written);
    // The output goes to route7.tst beside the .SET input, and inputFilePath now points at it.
    EXPECT_EQ(s.list.inputFilePath, path("route7.tst"));

    const V lines = common::splitLines(readFile(path("route7.tst")));
    ASSERT_EQ(lines.size(), 4u);
    // Every line, header included, is written at exactly 498 characters.
    for (const auto& l : lines) EXPECT_EQ(l.size(), 498u) << l;
    EXPECT_EQ(lines[0].substr(0, 136), header.substr(0, 136));
    // The 40 characters after the kept header hold the clock's date, 20160701, and the ABCD taken
    // from the input header.
    EXPECT_EQ(lines[0].substr(136, 40), "20160701 1250 1000 ABCD    0850 06012015");
    EXPECT_EQ(lines[0].substr(491), "0000000");

    auto block = [&](std::size_t line, std::size_t from, std::size_t width) {
        // Block positions count from 1 at offset 271, that is 165 + 43 + 5 + 58. The widths below
        // sum to 227, ending at offset 497, the last of 498.
        return lines[line].substr(165 + 43 + 5 + 58 + from - 1, width);
    };
    EXPECT_EQ(lines[1].substr(0, 9), "IN COUNTY");
    // The mailer ZIP from item 3 of MailerSettings sits at offset 208.
    EXPECT_EQ(lines[1].substr(208, 5), "43215");
    // The in-county piece comes first.
    const V want1 = {"000001", "COLUMBUS OH 43201" + std::string(26, ' '), "S ", "5DG ", "43215", "37201",
                     "PER FLTS 5D BC SPECIAL ", "B", "000001", "5DGS", "43201    ", "43201", "BB     ", "IC ", " ", "AR",
                     "OH 43201" + std::string(22, ' '), std::string(64, ' '), "0000001"};
    const std::size_t widths[] = {6, 43, 2, 4, 5, 5, 23, 1, 6, 4, 9, 5, 7, 3, 1, 2, 30, 64, 7};
    std::size_t at = 1;
    // Each field is checked at its running start; the failure names the field index.
    for (std::size_t i = 0; i < want1.size(); ++i) {
        EXPECT_EQ(block(1, at, widths[i]), want1[i]) << "field " << i;
        at += widths[i];
    }
    EXPECT_EQ(lines[2].substr(0, 3), "OUT");
    // The out-of-county record comes second; the last seven block characters count records from
    // 0000000 on the header.
    EXPECT_EQ(block(2, 114, 10), "SB     1-2");
    EXPECT_EQ(block(2, 221, 7), "0000002");
    EXPECT_EQ(lines[3].substr(0, 7), "BAD ZIP");
    // The rejected record comes last, with the first 124 block characters blank and XX after them.
    EXPECT_EQ(block(3, 1, 124), std::string(124, ' '));
    EXPECT_EQ(block(3, 125, 2), "XX");
    EXPECT_EQ(block(3, 221, 7), "0000003");
}

TEST(PaveCategory, CodesAndCodesWithoutOne) {
    EXPECT_EQ(paveCategoryCode(MailType::SNML), "AH");
    EXPECT_EQ(paveCategoryCode(MailType::PCOF), "BG");
    // A mail type with no Pave category gives an empty code.
    EXPECT_EQ(paveCategoryCode(MailType::BMP), "");
}

// ---- dBase ---------------------------------------------------------------------------------

class DbaseWriter : public WriterFixture {};

TEST_F(DbaseWriter, FieldsInPlaceDeletedRecordsUntouchedValuesCut) {
    // Field indices are zero-based: SORTKEY is 2, TRAY 3, OEL 4, as set after reading.
    const std::vector<DbfField> fields = {{"NAME", 8}, {"ZIP", 5}, {"SORTKEY", 10}, {"TRAY", 5}, {"OEL", 12}};
    const std::string bytes = makeDbf(fields, {{false, {"ANN", "02134"}},
                                               {true, {"GONE", "01970", "keep", "keep", "keep"}},
                                               {false, {"BOB", "00501"}},
                                               {false, {"CY", "01970"}}});
    const std::string p = write("list.dbf", bytes);
    readSkippingDialog(p);
    ASSERT_EQ(s.counters.pieceCount, 3);
    s.list.columns.sortColumn = 2;
    s.list.columns.trayColumn = 3;
    s.list.columns.endorsementColumn = 4;
    makeTables(s, "SNAF", {container("5DG", "C1", 2)}, {package(1, "ABCDEFGHIJKLM", 2)},
               {{1970, 1, 0, 1}, {2134, 1, 0, 1}});
    std::string name;
    EXPECT_EQ(writeDbaseSortInfo(s, name), WriteOutcome::Written);
    EXPECT_EQ(name, "SORTKEY");
    const std::string out = readFile(p);
    ASSERT_EQ(out.size(), bytes.size());
    // The header is 32 bytes, 32 for each field and a terminator byte. A record is one
    // deletion-flag byte plus the widths, 41 in all.
    const std::size_t header = 32 + 32 * fields.size() + 1, length = 1 + 8 + 5 + 10 + 5 + 12;
    auto record = [&](int r) { return out.substr(header + length * static_cast<std::size_t>(r), length); };
    // The endorsement is cut to its 12 characters rather than run into the next record.
    EXPECT_EQ(record(0), " ANN     02134000002    00001************");
    // The deleted record is copied byte for byte, "keep" values included.
    EXPECT_EQ(record(1), bytes.substr(header + length, length));
    EXPECT_EQ(record(2), " BOB     00501000003    00000            ");
    EXPECT_EQ(record(3), " CY      01970000001    00001************");
    // The file keeps its size and its closing 0x1A byte.
    EXPECT_EQ(out.back(), '\x1A');

    // Automation letters get blanks for an endorsement.
    startRun();
    readSkippingDialog(p);
    s.list.columns.endorsementColumn = 4;
    makeTables(s, "SAL", {container("5DG", "C1", 2)}, {package(1, "ABCDEFGHIJKLM", 2)},
               {{1970, 1, 0, 1}, {2134, 1, 0, 1}});
    EXPECT_EQ(writeDbaseSortInfo(s, name), WriteOutcome::Written);
    // Offset 29 is the OEL field of the first record, after the flag and 8 + 5 + 10 + 5 bytes.
    EXPECT_EQ(readFile(p).substr(header + 29, 12), std::string(12, ' '));
}

// ---- Sort information file -----------------------------------------------------------------

class SortInfo : public WriterFixture {
protected:
    void threeRecords() {
        s.counters.pieceCount = 3;
        // Record 1 is out of county, record 2 rejected and record 3 in county, all in ZIP 43201.
        // Group 1 wants one in-county piece, so record 3 goes there and record 1 to group 2.
        s.pieces.pieceZipKey = {0, 43201, -600501, 43201};
        s.pieces.pieceInCounty = {0, 0, 0, 1};
        makeTables(s, "PAF", {container("5DG", "C1", 1), container("5DG", "C2", 1)},
                   {package(1, "ABCDEFGHIJKLM", 1), package(2, "", 1)}, {{43201, 1, 1, 1}, {43201, 1, 0, 2}});
    }
};

TEST_F(SortInfo, LinesInListOrderInBothFormats) {
    threeRecords();
    s.arguments.clear();
    // Item 4 of PrefsSettings at "0" gives quoted comma lines; "1" gives tab lines.
    s.settings.PrefsSettings.set(4, "0");
    EXPECT_EQ(writeSortInfoFile(s), WriteOutcome::Written);
    const std::string file = path("docs/TMSort1.txt");
    // The in-county third record takes the group counted for it, though it comes later.
    EXPECT_EQ(readFile(file), "\"00002\",\"00002\",\"00002\",\"\"\n\"00000\",\"00000\",\"00000\",\"\"\n"
                              "\"00001\",\"00001\",\"00001\",\"************ABCDEFGHIJKLM\"\n");
    EXPECT_EQ(ui.texts(), V{"Tallymark has saved sorting information in the file \"" + file + "\"."});
    EXPECT_TRUE(ui.saveRequests.empty());

    s.settings.PrefsSettings.set(4, "1");
    s.presort.mailType = MailType::SAL;
    s.arguments = {"list", "NOWARN"};
    EXPECT_EQ(writeSortInfoFile(s), WriteOutcome::Written);
    // Under SAL the endorsement is left blank, and with NOWARN no further message is added to the
    // one from the first write.
    EXPECT_EQ(readFile(file), "00002\t00002\t00002\t\n00000\t00000\t00000\t\n00001\t00001\t00001\t\n");
    EXPECT_EQ(ui.messages.size(), 1u);
}

TEST_F(SortInfo, AZipSplitOverGroupsFillsThemInTableOrder) {
    // Groups 1 and 2 fill up in turn; the in-county third record passes over the full
    // group 1 to the in-county place of group 2, and the last record reaches group 3.
    s.counters.pieceCount = 5;
    s.pieces.pieceZipKey = {0, 43201, 43201, 43201, 43201, 43201};
    s.pieces.pieceInCounty = {0, 0, 0, 1, 0, 0};
    makeTables(s, "PAF", {container("5DG", "C1", 5)}, {package(1, "", 2), package(1, "", 2), package(1, "", 1)},
               {{43201, 2, 0, 1}, {43201, 2, 1, 2}, {43201, 1, 0, 3}});
    s.settings.PrefsSettings.set(4, "1");
    s.arguments = {"list", "NOWARN"};
    EXPECT_EQ(writeSortInfoFile(s), WriteOutcome::Written);
    EXPECT_EQ(readFile(path("docs/TMSort1.txt")),
              "00001\t00001\t00001\t\n00001\t00001\t00001\t\n00001\t00002\t00002\t\n00001\t00002\t00002\t\n"
              "00001\t00003\t00003\t\n");
}

TEST_F(SortInfo, SaveDialogChosenNameOrPresetAfterCancelAndUncreatableFile) {
    threeRecords();
    s.arguments = {"list", "NOWARN"};
    // Item 3 of PrefsSettings at "1" asks for a file name on every write. The three queued answers
    // are used in turn: a chosen name, a cancel that falls back to docs/TMSort1.txt, and a path
    // that cannot be created.
    s.settings.PrefsSettings.set(3, "1");
    ui.saveWith(path("chosen.txt"));
    ui.saveWith(std::nullopt);
    ui.saveWith(path("no/such/folder/x.txt"));
    EXPECT_EQ(writeSortInfoFile(s), WriteOutcome::Written);
    EXPECT_TRUE(common::platform::fileExists(path("chosen.txt")));
    EXPECT_EQ(writeSortInfoFile(s), WriteOutcome::Written);
    EXPECT_TRUE(common::platform::fileExists(path("docs/TMSort1.txt")));
    // The uncreatable path fails with one message and no retry.
    EXPECT_EQ(writeSortInfoFile(s), WriteOutcome::Failed);
    EXPECT_EQ(ui.texts(), V{"Tallymark could not create this output file."});
    ASSERT_EQ(ui.saveRequests.size(), 3u);
    EXPECT_EQ(ui.saveRequests[0].title, "Choose or name a file for the sorting information");
    EXPECT_EQ(ui.saveRequests[0].filter, "text files|*.txt");
    EXPECT_EQ(ui.saveRequests[0].directory, path("docs/TMSort1.txt"));
    EXPECT_EQ(ui.saveRequests[0].defaultSuffix, "txt");
}

// ---- Closing messages and offers -----------------------------------------------------------

class Closing : public WriterFixture {
protected:
    // A two-record tab list sorted into one container.
    void sortedList(const std::string& code) {
        startRun();
        const std::string p = write("my list.txt", "Ann\t02134\nCy\t01970\n");
        readSkippingDialog(p);
        s.arguments = {p};
        // Both records fall in one package of one container.
        makeTables(s, code, {container("5DG", "C1", 2)}, {package(1, "L", 2)}, {{1970, 1, 0, 1}, {2134, 1, 0, 1}});
    }
};

TEST_F(Closing, MessagesAndOffersByMailType) {
    const std::string lead = "Tallymark has sorted the file named \"my list.txt\".";
    const std::string body =
        "\r\rYou can now use that file for a mail merge in Word to print your labels or cards or envelopes. They will "
        "be printed in the correct order for bulk mailing and will match the reports Tallymark just printed.";
    const std::string parcelOffer =
        lead +
        " If you have installed Harrowgate, you can create and print IMpB barcoded parcel labels.\r\rIf you plan to "
        "print IMpB barcoded labels, you should go ahead and create them now, even if you do not want to print them "
        "immediately. You will have the option to either print them now or hold them to print later.\r\rWould you "
        "like to create labels now?";
    struct Case {
        const char* code;
        const char* barcoding;
        Answer answer;
        std::string text;
        Buttons buttons;
        V started;
    };
    // Item 11 of MailTypeSettings varies across cases. An answer is queued only when the message
    // offers a choice; Ok on an offer starts the program listed, No starts nothing.
    const Case cases[] = {
        {"SAL", "0", Answer::Ok, lead + body + "\r\rBefore you do, would you like to add barcodes to the file?",
         Buttons::NoOk, {"ostrand"}},
        {"PCOF", "2", Answer::No, lead + body + "\r\rBefore you do, would you like to add barcodes to the file?",
         Buttons::NoOk, {}},
        {"SNML", "1", Answer::Ok, lead + body, Buttons::Ok, {}},
        {"PIP", "1", Answer::Ok, lead + body, Buttons::Ok, {}},
        {"SMP", "0", Answer::Ok, parcelOffer, Buttons::NoOk, {"harrowgate"}},
        {"LIP", "1", Answer::Ok, lead, Buttons::Ok, {}},
    };
    for (const Case& c : cases) {
        sortedList(c.code);
        s.settings.MailTypeSettings.set(11, c.barcoding);
        ui.messages.clear();
        launcher.started.clear();
        // Plain Ok messages get no queued answer, since none is asked.
        if (c.buttons != Buttons::Ok) ui.answer(c.answer);
        EXPECT_TRUE(OutFile(s, ReportsPrinted::Yes)) << c.code;
        ASSERT_EQ(ui.messages.size(), 1u) << c.code;
        EXPECT_EQ(ui.messages[0].text, c.text) << c.code;
        EXPECT_EQ(ui.messages[0].kind, MsgKind::Information) << c.code;
        EXPECT_EQ(ui.messages[0].buttons, c.buttons) << c.code;
        EXPECT_EQ(launcher.started, c.started) << c.code;
    }
}

TEST_F(Closing, SilentWithTwoArgumentsAndNothingForOtherChoices) {
    sortedList("SAL");
    // A second argument of NOWARN suppresses the message, but the sorted values are still written.
    s.arguments.push_back("NOWARN");
    EXPECT_TRUE(OutFile(s, ReportsPrinted::Yes));
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_NE(readFile(path("my list.txt")).find("00001"), std::string::npos);

    sortedList("SAL");
    // With item 2 of PrefsSettings at "2" the list is left exactly as it was read, and nothing is
    // shown.
    s.settings.PrefsSettings.set(2, "2");
    EXPECT_TRUE(OutFile(s, ReportsPrinted::Yes));
    EXPECT_EQ(readFile(path("my list.txt")), "Ann\t02134\nCy\t01970\n");
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(Closing, AMissingProgramIsReportedAndTheRunGoesOn) {
    sortedList("SMP");
    s.settings.MailTypeSettings.set(11, "0");
    // With the launcher reporting the program absent, accepting the offer gives a second, warning
    // message, and OutFile still returns true.
    launcher.present = false;
    // savetransaction writes the stamp line that the parcel hand-off extends; with two pieces the
    // file ends up with three lines.
    savetransaction(s);
    ui.answer(Answer::Ok);
    EXPECT_TRUE(OutFile(s, ReportsPrinted::Yes));
    ASSERT_EQ(ui.messages.size(), 2u);
    EXPECT_EQ(ui.messages[1].text,
              "Sorry, Tallymark could not find Harrowgate in your Applications folder. If you have Harrowgate on your "
              "computer, you can run it manually to add barcodes to your file.");
    EXPECT_EQ(ui.messages[1].kind, MsgKind::Warning);
    // The hand-off file is written all the same.
    EXPECT_EQ(common::splitLines(readFile(path("data/tmhrg"))).size(), 3u);
}

// ---- Hand-off files ------------------------------------------------------------------------

class Handoff : public WriterFixture {};

TEST_F(Handoff, BarcodeHandoffFields) {
    const std::string p = write("l.txt", "Name,Zip,OEL\nAnn,02134,\nCy,01970,\n");
    readSkippingDialog(p);
    s.settings.MailerSettings.set(7, "123456");
    s.settings.MailTypeSettings.set(12, "1");
    makeTables(s, "FAL", {container("5DG", "C1", 2)}, {package(1, "L", 2)}, {{1970, 1, 0, 1}, {2134, 1, 0, 1}});
    saveOstrandInfo(s);
    // The tab-separated line starts with an empty field and carries the mailer id, the code and
    // the list path, with a trailing tab.
    EXPECT_EQ(readFile(path("data/tmostr")), "\t123456\tFAL\t1\t0\t0\t1\t-1\t-1\t2\t" + p + "\t\n");
}

TEST(TrayLabelNumber, DestinationAndSerialRules) {
    EXPECT_EQ(trayLabelDestination("COLUMBUS OH 43201"), "43201");
    // Fewer than five digits are padded with zeros on the right.
    EXPECT_EQ(trayLabelDestination("COLUMBUS OH 123"), "12300");
    // Only the first run of digits counts, and text after '*' is ignored.
    EXPECT_EQ(trayLabelDestination("OMX 432! 433"), "43200");
    EXPECT_EQ(trayLabelDestination("COLUMBUS OH 43201*EXTRA"), "43201");
    // The serial text is 15 characters minus the given length: 9 for 6, 6 for 9.
    EXPECT_EQ(trayLabelSerial(100000000, 6), "000000011");
    EXPECT_EQ(trayLabelSerial(99999999, 6), "999999991");
    EXPECT_EQ(trayLabelSerial(100000, 9), "000018");
    // Serial 0 lies inside the range: all zeros, as Ostrand prints tray 0.
    EXPECT_EQ(trayLabelSerial(0, 6), "000000001");
    EXPECT_EQ(trayLabelSerial(0, 9), "000008");
    EXPECT_EQ(trayLabelSerial(99999, 9), "999998");
    // Wrapped every time, not reduced once.
    EXPECT_EQ(trayLabelSerial(200000000, 6), "000000021");
    EXPECT_EQ(trayLabelSerial(250000, 9), "500028");
}

class ParcelHandoff : public WriterFixture {
protected:
    void parcelSort(const std::string& name, const std::string& list, const std::string& code = "SMP") {
        startRun();
        const std::string p = write(name, list);
        readSkippingDialog(p);
        s.settings.MailerSettings.set(7, "123456");
        // Thirteen ExtrasSettings values; the header line below carries items 1 to 12 in order.
        s.settings.ExtrasSettings = common::LineList(V{"", "t", "f", "f", "f", "f", "f", "f", "f", "f", "f", "50", "0"});
        // StatementInfo gets 58 blank entries, so items 6, 7 and 30 can be set and shown in the
        // header.
        s.settings.StatementInfo = common::LineList(V(58));
        s.settings.StatementInfo.set(6, "imprint");
        s.settings.StatementInfo.set(7, "77");
        s.settings.StatementInfo.set(30, "999");
        // The two ZIPs go to different containers: 02134 under the 5-digit tray, 01970 under the
        // three-digit NDC tray.
        makeTables(s, code, {container("5DG", "COLUMBUS OH 43201", 2), container("NDC", "COLUMBUS OH 432", 1)},
                   {package(1, "A", 2), package(2, "B", 1, "3DG")}, {{2134, 2, 0, 1}, {1970, 1, 0, 2}});
        // The first tray number feeds the serials; each container's label gets its own.
        s.presort.firstTrayNumber = 100000000;
        // The file starts with the stamp line, which saveParcelInfo extends into the header.
        common::platform::writeFileAtomic(path("data/tmhrg"), "201607011405\n");
    }
    V pieceLines() {
        V lines = common::splitLines(readFile(path("data/tmhrg")));
        return V(lines.begin() + 1, lines.end());
    }
};

TEST_F(ParcelHandoff, HeaderAndPieceNumbersByListKind) {
    parcelSort("l.txt", "Cy,01970\nAnn,02134\nBo,02134\n");
    ASSERT_TRUE(saveParcelInfo(s));
    const V lines = common::splitLines(readFile(path("data/tmhrg")));
    ASSERT_EQ(lines.size(), 4u);
    auto memo = [&](std::size_t n) { return s.list.transferLines.get(n); };
    EXPECT_EQ(memo(4), "1");
    // Parcels: 5-digit 670, NDC 673, processing code "07" (its second digit is kept).
    const std::string dest1 = "43201", cin = "6707", cin2 = "6737", serial1 = "000000011", serial2 = "000000021";
    // Items 4 to 9 of transferLines are copied into the header between the statement values and
    // the extras.
    EXPECT_EQ(lines[0], "201607011405\t123456\tSMP\t0\t0\t0\t999\timprint\t77\t" + memo(4) + "\t" + memo(5) + "\t" +
                            memo(6) + "\t" + memo(7) + "\t" + memo(8) + "\t" + memo(9) + "\tt\tf\tf\tf\tf\tf\tf\tf\tf\tf\t50\t0\t" + path("l.txt") + "\t");
    // Text lists are numbered by line in the written, sorted file. The two 02134 pieces share the
    // first tray's destination and serial, and 01970 gets the padded 43200 and the second tray's.
    EXPECT_EQ(pieceLines(), (V{"1\t" + dest1 + cin + "123456" + serial1, "2\t" + dest1 + cin + "123456" + serial1,
                               "3\t43200" + cin2 + "123456" + serial2}));

    // A merge list numbers from 2, its header being line 1.
    parcelSort("m.txt", "Name,Zip\nCy,01970\nAnn,02134\nBo,02134\n");
    ASSERT_TRUE(saveParcelInfo(s));
    EXPECT_EQ(pieceLines()[0].substr(0, 2), "2\t");
    EXPECT_EQ(pieceLines()[2].substr(0, 2), "4\t");

    // A dBase list names its records as read, in presort order.
    parcelSort("d.dbf", makeDbf({{"NAME", 4}, {"ZIP", 5}}, {{false, {"CY", "01970"}}, {false, {"ANN", "02134"}},
                                                             {false, {"BO", "02134"}}}));
    ASSERT_TRUE(saveParcelInfo(s));
    V numbers;
    for (const auto& l : pieceLines()) numbers.push_back(l.substr(0, l.find('\t')));
    // Cy is record 1 but comes last in presort order.
    EXPECT_EQ(numbers, (V{"2", "3", "1"}));

    // Nonprofit marketing parcels carry an N after the code.
    parcelSort("l.txt", "Cy,01970\nAnn,02134\nBo,02134\n", "SMKP");
    s.settings.MailTypeSettings.set(2, "1");
    ASSERT_TRUE(saveParcelInfo(s));
    // With item 2 of MailTypeSettings at "1", the code is written with an N after it.
    EXPECT_NE(readFile(path("data/tmhrg")).find("\tSMKPN\t"), std::string::npos);
}

TEST_F(ParcelHandoff, AMailerIdOfAnotherLengthIsRefused) {
    parcelSort("l.txt", "Cy,01970\nAnn,02134\nBo,02134\n");
    // A five-digit mailer id is refused before any piece line is written.
    s.settings.MailerSettings.set(7, "12345");
    EXPECT_FALSE(saveParcelInfo(s));
    // The stamp line is left untouched, and a single warning is shown.
    EXPECT_EQ(readFile(path("data/tmhrg")), "201607011405\n");
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].kind, MsgKind::Warning);
}

TEST_F(ParcelHandoff, StampOfTheSort) {
    common::platform::FixedClock clock(QDateTime(QDate(2016, 7, 1), QTime(14, 5)));
    s.services.clock = &clock;
    savetransaction(s);
    // The stamp is the clock's date and time as twelve digits, and the whole file is that one
    // line.
    EXPECT_EQ(readFile(path("data/tmhrg")), "201607011405\n");
}

}  // namespace
}  // namespace tallymark::testing
