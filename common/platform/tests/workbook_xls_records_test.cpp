// Tests of reading .xls records: every kind of record, strings cut across records, damaged records.
#include <freexl.h>
#include <gsf/gsf-infile-msole.h>
#include <gsf/gsf-infile.h>
#include <gsf/gsf-input-stdio.h>
#include <gsf/gsf-outfile-msole.h>
#include <gsf/gsf-outfile.h>
#include <gsf/gsf-output-stdio.h>
#include <gsf/gsf-utils.h>
#include <gtest/gtest.h>
#include <unistd.h>
#include <zip.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "common/platform/files.h"
#include "common/platform/tests/workbook_fuzz_entry.h"
#include "common/platform/workbook.h"
#include "common/platform/workbook_format.h"
#include "common/platform/workbook_internal.h"
#include "common/platform/tests/workbook_biff_pieces.h"
#include "common/platform/tests/workbook_test_support.h"

using namespace workbook_testing;

// ---- reading .xls records

TEST(Workbook, XlsEmptyTextsOfAnotherWriterReadAndSurviveASave) {
    // LibreOffice stores a text cell that holds an empty text as an empty shared string.
    // Such cells hold a value: the last row and the last column hold nothing else.
    const Grid donors = {
        {"Name", "Title", "ZIP", "Note", ""},
        {"Ann", "", "02134", "", ""},
        {"", "Dr", "75201", "ok", ""},
        {"", "", "", "", ""},
        {"Cy", "", "", "", ""},
        {"", "", "", "", ""},
    };
    TempDir dir;
    // The test saves over this copy, so the fixture itself stays untouched.
    std::string path = dir.copy("empty-texts.xls");
    // Pass 0 reads the other writer's file and pass 1 reads our save of it; the same expectations
    // on both show that the save keeps the empty texts.
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass == 0 ? "as LibreOffice wrote it" : "as we saved it");
        auto wb = Workbook::open(path);
        EXPECT_EQ(wb->format(), WorkbookFormat::Xls97);
        ASSERT_EQ(wb->sheetCount(), 2);
        EXPECT_EQ(wb->activeSheetName(), "Donors");
        // Six rows and five columns although the last row and column E hold only empty texts: an
        // empty shared string counts as a value.
        EXPECT_EQ(wb->rowCount(), 6);
        EXPECT_EQ(wb->colCount(), 5);
        EXPECT_EQ(grid(*wb), donors);
        // Sheet numbers are 1-based.
        wb->setActiveSheet(2);
        EXPECT_EQ(wb->activeSheetName(), "More");
        EXPECT_EQ(wb->rowCount(), 2);
        EXPECT_EQ(wb->colCount(), 2);
        wb->setActiveSheet(1);
        wb->save(path);
    }
    // An empty text written by the layer clears the cell: column E goes.
    auto wb = Workbook::open(path);
    wb->setCellText(2, 5, "");
    wb->save(path);
    // Reopened from disk, so the count comes from the saved file.
    EXPECT_EQ(Workbook::open(path)->colCount(), 4);
}

TEST(Workbook, XlsLongTextsRunOnInContinueRecords) {
    // LibreOffice cut this string table into three records, in the middle of a 16-bit
    // and of an 8-bit string; every fourth text has a bold first word.
    auto text = [](int i) {
        // For i = 4 the text is "row 4 " followed by 6 + 5·4 = 26 blocks of ten letters (260),
        // then the Greek suffix because 4 % 3 == 1.
        std::string t = "row " + std::to_string(i) + " ";
        for (int k = 0; k < 6 + 5 * (i % 6); ++k) t += "abcdefghij";
        if (i % 3 == 1) t += " \u03a9\u03bc\u03ad\u03b3\u03b1";
        if (i % 3 == 2) t += " caf\u00e9";
        return t;
    };
    // The 9000 one-byte letters are more than a BIFF8 record's 8224-byte body can hold, so that
    // string has to run on into a following record.
    std::string omegas, ls(9000, 'L');
    for (int i = 0; i < 2000; ++i) omegas += "\u03a9";
    auto wb = Workbook::open(fixture("long-texts.xls"));
    // 30 generated rows plus the two long ones.
    ASSERT_EQ(wb->rowCount(), 32);
    EXPECT_EQ(wb->colCount(), 1);
    for (int i = 0; i < 30; ++i) EXPECT_EQ(wb->cellText(i + 1, 1), text(i)) << i;
    EXPECT_EQ(wb->cellText(31, 1), omegas + " end");
    EXPECT_EQ(wb->cellText(32, 1), ls + " end");
}


TEST(Workbook, XlsEveryKindOfRecordAndStringCut) {
    TempDir dir;
    // everyKindOfRecord returns the stream together with the texts expected in column A.
    auto [stream, texts] = everyKindOfRecord();
    auto wb = Workbook::open(writeXls(dir, "kinds.xls", stream));
    EXPECT_EQ(wb->format(), WorkbookFormat::Xls97);
    ASSERT_EQ(wb->sheetCount(), 2);  // the chart sheet is not one of them
    EXPECT_EQ(wb->activeSheetName(), "Kinds");
    EXPECT_EQ(wb->rowCount(), int(texts.size()));
    EXPECT_EQ(wb->colCount(), 4);
    for (size_t i = 0; i < texts.size(); ++i) EXPECT_EQ(wb->cellText(int(i) + 1, 1), texts[i]) << i;
    // Index 9 is row 10, the empty text of a formula; "#N/A" is an error value read as its text.
    const std::vector<std::string> second = {"02134", "12.34", "1/1/1904", "1", "TRUE", "7.5", "from formula",
                                             "FALSE", "#N/A", "", "\u03a9label", "rich label"};
    for (size_t i = 0; i < second.size(); ++i) EXPECT_EQ(wb->cellText(int(i) + 1, 2), second[i]) << i;
    EXPECT_EQ(wb->cellText(4, 3), "2");
    EXPECT_EQ(wb->cellText(4, 4), "-3");
    EXPECT_EQ(wb->cellText(5, 3), "#DIV/0!");
    // Column 6 lies beyond colCount of 4, so the chart's text must not show up as a cell.
    EXPECT_EQ(wb->cellText(1, 6), "");  // the embedded chart's text
    wb->setActiveSheet(2);
    EXPECT_EQ(wb->activeSheetName(), "Zweite \u03a9");
    EXPECT_EQ(grid(*wb), (Grid{{"", ""}, {"", ""}}));

    // Our writer keeps all of it, the empty text of a formula (B10) included.
    wb->save(dir.file("saved.xls"));
    auto back = Workbook::open(dir.file("saved.xls"));
    // The saved copy must match the same expectations as the hand-made stream.
    EXPECT_EQ(back->rowCount(), int(texts.size()));
    EXPECT_EQ(back->colCount(), 4);
    for (size_t i = 0; i < texts.size(); ++i) EXPECT_EQ(back->cellText(int(i) + 1, 1), texts[i]) << i;
    for (size_t i = 0; i < second.size(); ++i) EXPECT_EQ(back->cellText(int(i) + 1, 2), second[i]) << i;
    back->setActiveSheet(2);
    EXPECT_EQ(back->rowCount(), 2);
}

// 8-bit texts in one record: the bytes above ASCII anywhere in them, alone or in a row.
TEST(Workbook, XlsEightBitTextsBecomeUtf8) {
    TempDir dir;
    // Each byte above ASCII is read as the Latin-1 code point of the same value and written out in
    // UTF-8.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"plain", "plain"},
        {"caf\xE9", "caf\u00e9"},
        {"\xC0 la", "\u00c0 la"},
        {"\xFC\xDF\xE9", "\u00fc\u00df\u00e9"},
        {"a\xA0" "b\xFF" "c", "a\u00a0b\u00ffc"},
    };
    SstParts sst;
    std::string cells;
    for (unsigned i = 0; i < cases.size(); ++i) {
        const std::string& bytes = cases[i].first;
        // A BIFF8 string: a 16-bit character count, an option byte of 0 (one byte per character),
        // then the bytes. For 8-bit text the count equals the byte count.
        sst.add(le16(unsigned(bytes.size())) + '\0' + bytes);
        // Column A takes string i from the table.
        cells += labelSst(i, 0, i);
        // Column B holds the same bytes inline, so the shared string path and the inline path are
        // checked against the same expected text.
        cells += rec(0x0204, at(i, 1, 0) + le16(unsigned(bytes.size())) + '\0' + bytes);  // LABEL
    }
    const std::string stream = handStream("", {{"S", false, cells}}, sst.stream(uint32_t(cases.size())));
    auto wb = Workbook::open(writeXls(dir, "latin.xls", stream));
    for (size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(wb->cellText(int(i) + 1, 1), cases[i].second) << i;
        EXPECT_EQ(wb->cellText(int(i) + 1, 2), cases[i].second) << i;
    }
}

TEST(Workbook, XlsDamagedRecordsGiveAClearError) {
    TempDir dir;
    const std::string good = everyKindOfRecord().first;
    auto withSheet = [&](const std::string& before, const std::string& records) {
        return handStream(before, {{"S", false, records}}, SstParts().add(le16(1) + '\0' + "x").stream(1));
    };
    struct Case {
        const char* name;
        std::string stream;
        const char* says;
    };
    const std::vector<Case> cases = {
        {"cut.xls", good.substr(0, good.size() - 7), "damaged: its records are cut short"},
        {"nobof.xls", good.substr(20), "damaged: bad record structure"},
        {"missing.xls", withSheet("", labelSst(0, 0, 1)), "names a text missing from its string table"},
        {"column.xls", withSheet("", labelSst(0, 256, 0)), "lies beyond its last column"},
        {"offset.xls", bof(0x0005) + rec(0x0085, le32(5000) + std::string("\0\0\x01\0S", 5)) + eof(),
         "the sheet \"S\" cannot be found"},
        {"globals.xls", bof(0x0005) + rec(0x0085, le32(0) + std::string("\0\0\x01\0S", 5)) + eof(),
         "the sheet \"S\" cannot be found"},  // its start is the workbook's own
        {"secret.xls", withSheet(rec(0x002F, le16(0) + std::string(52, '\0')), ""), "protected by a password"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            // open must throw; if it returns instead, ADD_FAILURE marks the case as failed.
            Workbook::open(writeXls(dir, c.name, c.stream));
            ADD_FAILURE() << "no error";
        } catch (const WorkbookError& e) {
            // Each message must name the file and give the expected reason.
            EXPECT_NE(std::string(e.what()).find(c.name), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
        }
    }
}
