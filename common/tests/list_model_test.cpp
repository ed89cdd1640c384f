// The list model both programs read into: column maps, header words, the sample vote,
// text records, measuring a text list and the choice boxes of the field dialogs.
#include <gtest/gtest.h>

#include "common/field_choices.h"
#include "common/list_records.h"
#include "common/list_state.h"
#include "common/platform/scripted_ui.h"

namespace {

using namespace common;

// Index 0, 1 and 2 map to a, b and c in their declared order, and -1 marks a column not yet found.
struct ThreeColumns : ColumnMap<ThreeColumns, 3> {
    int a = -1;
    int b = -1;
    int c = -1;
};

TEST(ColumnMap, IndexesTheColumnsInTheirOrder) {
    ThreeColumns cols;
    // With every column at -1 the highest is -1. After b = 7 and c = 4 it is 7, the largest column
    // index held.
    EXPECT_EQ(cols.highest(), -1);
    cols[1] = 7;
    cols.c = 4;
    EXPECT_EQ(cols.b, 7);
    EXPECT_EQ(cols[2], 4);
    EXPECT_EQ(cols.highest(), 7);
}

// ZIP appears at fields 2 and 3, and 2 is expected, so the first matching field wins. Of several
// words, the one found last in the list decides: {"ZIP", "ZIPCODE"} gives 1, and the reverse order
// gives 2.
TEST(HeaderWords, TheLastWordFoundWinsAndItsFirstField) {
    const std::vector<std::string> names = {"NAME", "ZIPCODE", "ZIP", "ZIP"};
    struct Case {
        std::vector<const char*> words;
        int column;
        bool found;
    } cases[] = {
        {{"ZIP"}, 2, true},
        {{"ZIP", "ZIPCODE"}, 1, true},
        {{"ZIPCODE", "ZIP"}, 2, true},
        {{"ZIP5"}, 9, false},  // nothing found leaves the column as it was
    };
    for (const Case& c : cases) {
        // Starting at 9 lets a miss be seen to leave the column unchanged.
        int column = 9;
        EXPECT_EQ(columnByHeaderWords(names, column, c.words), c.found);
        EXPECT_EQ(column, c.column) << c.words.front();
    }
}

// Only columns still at -1 are filled, each from the value most samples give. b takes 2 (two of
// three samples), and c takes 3. a was set to 0 and keeps it, though two samples say 1.
TEST(SampleVote, OnlyUnknownColumnsTakeTheMajority) {
    struct Candidates {
        int a, b, c;
    };
    const std::array<Candidates, 3> samples = {{{1, 2, 3}, {1, 5, 3}, {4, 2, 6}}};
    ThreeColumns cols;
    cols.a = 0;
    // Each pair ties a column member to the Candidates member whose values are voted on for it.
    voteColumns(cols, samples,
                {{&ThreeColumns::a, &Candidates::a}, {&ThreeColumns::b, &Candidates::b},
                 {&ThreeColumns::c, &Candidates::c}});
    EXPECT_EQ(cols.a, 0);
    EXPECT_EQ(cols.b, 2);
    EXPECT_EQ(cols.c, 3);
}

// Builds a UTF-8 list whose lines and field count are set directly, without measuring.
ListState textList(const char* kind, TextLines lines, int fieldCount) {
    ListState list(TextEncoding::Utf8);
    list.inputKind = kind;
    list.textLines = std::move(lines);
    list.fieldCount = fieldCount;
    return list;
}

TEST(TextRecords, RecordsCountFromTheLineAfterAnyHeader) {
    const ListState plain = textList(kKindComma, {"a,1", "b,2"}, 2);
    const ListState merge = textList(kKindMerge, {"NAME,ZIP", "a,1", "b,2"}, 2);
    for (const ListState* list : {&plain, &merge}) {
        std::vector<std::string> fields;
        ASSERT_TRUE(textRecord(*list, 2, fields)) << list->inputKind;
        EXPECT_EQ(fields[0], "b");
        EXPECT_FALSE(textRecordLine(*list, 0));
        EXPECT_FALSE(textRecordLine(*list, 3));
    }
    std::vector<std::string> names;
    ASSERT_TRUE(headerFieldNames(merge, names));
    EXPECT_EQ(names, (std::vector<std::string>{"NAME", "ZIP"}));
    // A merge list with no lines has no header to name its fields.
    EXPECT_FALSE(headerFieldNames(textList(kKindMerge, {}, 2), names));
}

// The merge header is not counted as a record, so a header alone gives 0 records. In the last case
// the field counts of its lines disagree, and both counts come out 0. The line end and every line
// are kept in the list either way.
TEST(TextRecords, MeasuringCountsFieldsAndRecords) {
    struct Case {
        const char* kind;
        std::vector<std::string> lines;
        int fields, records;
    } cases[] = {
        {kKindComma, {"a,1", "b,2", "c,3"}, 2, 3},
        {kKindMerge, {"NAME,ZIP", "a,1"}, 2, 1},
        {kKindMerge, {"NAME,ZIP"}, 2, 0},
        {kKindComma, {"a,1", "b,2,x"}, 0, 0},  // records that disagree: a warning, no records
    };
    for (const Case& c : cases) {
        // The scripted interface stands in for the dialog where the disagreeing case reports its
        // warning.
        platform::ScriptedUi ui;
        ListState list(TextEncoding::Utf8);
        list.inputKind = c.kind;
        TextFile file;
        file.lines = TextLines(c.lines);
        file.lineEnd = "\r\n";
        measureTextList(ui, "Tallymark", list, file);
        EXPECT_EQ(list.fieldCount, c.fields) << c.lines.back();
        EXPECT_EQ(list.recordCount, c.records) << c.lines.back();
        EXPECT_EQ(list.inputLineEnd, "\r\n");
        EXPECT_EQ(list.textLines.size(), c.lines.size());
    }
}

// An unmarked box lists the texts and selects the given index, or -1 when the index is out of
// range. The marked box given no texts here offers only kNotNeeded, selected at 0.
TEST(FieldChoices, AMarkedBoxOffersNotNeededAndOthersTheirColumn) {
    const std::vector<std::string> texts = {"Ann", "12345"};
    FieldChoice box;
    fillChoice(box, texts, 1);
    EXPECT_EQ(box.items, texts);
    EXPECT_EQ(box.selected, 1);
    fillChoice(box, texts, 2);
    EXPECT_EQ(box.selected, -1);
    box.marked = true;
    fillChoice(box, {}, 1);
    EXPECT_EQ(box.items, (std::vector<std::string>{kNotNeeded}));
    EXPECT_EQ(box.selected, 0);
}

// The kind, caption, record count and field count come from the first four lines, and the label
// combines count and kind. Of the column lines, "3" reads as column 3, while "x" (not a number)
// and "1000000" both read as -1.
TEST(FieldChoices, TheTransferLinesNameTheList) {
    LineList t;
    for (const char* line : {"Excel", "/lists/a.xlsx", "12", "5", "3", "x", "1000000"}) t.append(line);
    const TransferredList list = TransferredList::read(t);
    EXPECT_EQ(list.kind, "Excel");
    EXPECT_EQ(list.recordCount, 12);
    EXPECT_EQ(list.fieldCount, 5);
    EXPECT_EQ(list.caption, "/lists/a.xlsx");
    EXPECT_EQ(list.fileTypeLabel, "12 Records - Format: Excel");
    EXPECT_EQ(transferColumn(t.get(kTransferFirstColumn)), 3);
    EXPECT_EQ(transferColumn(t.get(kTransferFirstColumn + 1)), -1);
    EXPECT_EQ(transferColumn(t.get(kTransferFirstColumn + 2)), -1);
    EXPECT_TRUE(startsOnRecord(kKindExcel));
    EXPECT_FALSE(startsOnRecord(kKindDbase));
    // Index 0 names the field list, and any other index names that record.
    EXPECT_EQ(recordViewLabel(0), "Field List");
    EXPECT_EQ(recordViewLabel(4), "Record 4");
}

}  // namespace
