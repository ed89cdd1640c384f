// Tests of the Field Identification rules: boxes shown, browsing, clearing, warnings and Finish.
#include <gtest/gtest.h>

#include "common/platform/scripted_ui.h"
#include "common/text_records.h"
#include "tallymark/listio/tests/fake_records.h"
#include "tallymark/listio/tests/letter_settings.h"
#include "tallymark/listio/verify_model.h"

namespace tallymark::testing {
namespace {

using V = std::vector<std::string>;

// Seven field names. Their positions are the column numbers the tests use: NAME 0, CITY 1, STATE
// 2, ZIP 3, SORTKEY 4, TRAY 5, COUNTY 6. Their count is written into the transfer as the field
// count.
const V kNames = {"NAME", "CITY", "STATE", "ZIP", "SORTKEY", "TRAY", "COUNTY"};
// Two records with the SORTKEY and TRAY values left empty. These records are what the boxes list
// once a test browses past the field list.
const std::vector<V> kRows = {{"Ann", "Boston", "MA", "02134", "", "", "Suffolk"},
                              {"Bob", "Salem", "MA", "01970", "", "", "Essex"}};

// Letter settings with a help folder set, so Help can be checked against a known path.
VerifySettings defaults() {
    VerifySettings v = letterSettings();
    v.helpFolder = "/help/";
    return v;
}

// Each call to open builds a new transfer, record source and model. A reference returned by an
// earlier call is left dangling once open runs again, because model_ is replaced.
class VerifyModelTest : public ::testing::Test {
protected:
    // Columns in transfer order: zip, zip5, zip4, city, state, citystate, sort, tray, group, oel, county.
    VerifyModel& open(const std::string& kind, const std::string& mode = "sort", VerifySettings v = defaults(),
                      std::vector<int> columns = {3, -1, -1, 1, 2, -1, -1, -1, -1, -1, -1},
                      std::vector<int> lengths = {}, const std::string& path = "/lists/members.txt",
                      int records = 2) {
        // The transfer layout is: 0 kind, 1 path, 2 record count, 3 field count, 4 to 14 the
        // eleven columns, 15 mode. So get(4) is the ZIP column, get(7) the city column, get(10)
        // the sort column and get(11) the tray column.
        transfer = common::LineList();
        transfer.append(kind);
        transfer.append(path);
        transfer.append(std::to_string(records));
        transfer.append(std::to_string(kNames.size()));
        for (int c : columns) transfer.append(std::to_string(c));
        transfer.append(mode);
        // Comma, tab and Excel lists are given no field names. The records still carry all seven
        // values.
        const bool names = kind != common::kKindComma && kind != common::kKindTab && kind != common::kKindExcel;
        records_ = std::make_unique<FakeRecords>(names ? kNames : V{}, kRows);
        model_ = std::make_unique<VerifyModel>(ui, transfer, records_.get(), lengths, v);
        model_->formShow();
        return *model_;
    }
    // One selected index per box, in box order, so a whole expected vector can be compared at
    // once.
    std::vector<int> selections() const {
        std::vector<int> out;
        for (const auto& b : model_->boxes) out.push_back(b.selected);
        return out;
    }
    // Whether each box is marked "* not needed *", in box order.
    std::vector<bool> marks() const {
        std::vector<bool> out;
        for (const auto& b : model_->boxes) out.push_back(b.marked);
        return out;
    }

    // Records the messages shown and the URLs opened, so the tests can read them back.
    common::platform::ScriptedUi ui;
    common::LineList transfer;
    std::unique_ptr<FakeRecords> records_;
    std::unique_ptr<VerifyModel> model_;
};

// Kinds without field names open on Record 1 and list that record's values. The other kinds open
// on the Field List and list the names. In both cases the ZIP box holds 7 items and keeps the
// transfer's choices: ZIP 3, city 1.
TEST_F(VerifyModelTest, StartingView) {
    struct Case {
        const char* kind;
        std::string label;
        int viewed;
        std::string firstItem;
    };
    const Case cases[] = {
        {common::kKindComma, "Record 1", 1, "Ann"},    {common::kKindTab, "Record 1", 1, "Ann"},
        {common::kKindExcel, "Record 1", 1, "Ann"},    {common::kKindMerge, "Field List", 0, "NAME"},
        {common::kKindTabMerge, "Field List", 0, "NAME"}, {common::kKindBar, "Field List", 0, "NAME"},
        {common::kKindDbase, "Field List", 0, "NAME"},
    };
    // The cases share one fixture; each open replaces the model the previous case used.
    for (const Case& c : cases) {
        VerifyModel& m = open(c.kind);
        EXPECT_EQ(m.currentRecordLabel, c.label) << c.kind;
        EXPECT_EQ(m.viewedRecord, c.viewed);
        EXPECT_EQ(m.boxes[vbZip].items.at(0), c.firstItem);
        EXPECT_EQ(m.boxes[vbZip].items.size(), kNames.size());
        EXPECT_FALSE(m.prevEnabled);
        EXPECT_TRUE(m.nextEnabled);
        EXPECT_EQ(m.caption, "/lists/members.txt");
        // The label joins the record count from the transfer with the kind, for example "2 Records
        // - Format: " followed by the kind.
        EXPECT_EQ(m.fileTypeLabel, std::string("2 Records - Format: ") + c.kind);
        EXPECT_EQ(m.boxes[vbZip].selected, 3);
        EXPECT_EQ(m.boxes[vbCity].selected, 1);
    }
}

// Which boxes are marked depends on the kind, the mode and the settings. Examples: merge marks
// sort, OEL and county; dBase marks only OEL and county; in-county periodicals mark nothing;
// verify mode marks everything from city on.
TEST_F(VerifyModelTest, BoxesNotNeeded) {
    VerifySettings flats = defaults();
    flats.sizeCategory = SizeCategory::Flats;
    VerifySettings nonmachinable = defaults();
    nonmachinable.machinability = Machinability::Nonmachinable;
    VerifySettings periodicals = defaults();
    periodicals.mailClass = MailClass::Periodicals;
    periodicals.inCountyPrices = true;
    VerifySettings separate = defaults();
    separate.resultsGo = SortOutput::SortFile;
    struct Case {
        const char* kind;
        std::string mode;
        VerifySettings settings;
        // zip, zip5, zip4, city, state, citystate, sort, tray, bundle, oel, county
        std::vector<bool> marked;
    };
    // Each vector lines up with the eleven boxes in the order of the comment above the field.
    const Case cases[] = {
        {common::kKindMerge, "sort", defaults(), {0, 0, 0, 0, 0, 0, 1, 0, 0, 1, 1}},
        {common::kKindDbase, "sort", defaults(), {0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1}},
        {common::kKindExcel, "sort", flats, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}},
        {common::kKindExcel, "sort", nonmachinable, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}},
        {common::kKindExcel, "sort", periodicals, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {common::kKindExcel, "sort", separate, {0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1}},
        {common::kKindExcel, "verify", periodicals, {0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1}},
    };
    for (const Case& c : cases) {
        // The sort, tray and county columns are set to 4, 5 and 6, so a marked box is seen to drop
        // a column it was given.
        VerifyModel& m = open(c.kind, c.mode, c.settings, {3, -1, -1, 1, 2, -1, 4, 5, -1, -1, 6});
        EXPECT_EQ(marks(), c.marked) << c.kind << " " << c.mode;
        // Every marked box is disabled, shows only the mark, has index 0 selected and carries
        // column -1.
        for (int b = 0; b < kVerifyBoxCount; ++b) {
            if (!c.marked[b]) continue;
            EXPECT_FALSE(m.boxes[b].enabled);
            EXPECT_EQ(m.boxes[b].items.at(0), "* not needed *");
            EXPECT_EQ(m.boxes[b].selected, 0);
            EXPECT_EQ(m.columns[b], -1);
        }
    }
    // What Finish hands back for marked boxes is -1.
    VerifyModel& m = open(common::kKindExcel, "sort", separate, {3, -1, -1, 1, 2, -1, 4, 5, -1, -1, 6});
    // With separate sort-file output, Finish writes -1 over the sort (get(10)) and tray (get(11))
    // slots, which held 4 and 5. The ZIP slot keeps 3.
    ASSERT_TRUE(m.finish());
    EXPECT_EQ(transfer.get(10), "-1");
    EXPECT_EQ(transfer.get(11), "-1");
    EXPECT_EQ(transfer.get(4), "3");
}

// A merge list steps Field List, Record 1, Record 2. The chosen indexes and the marked boxes carry
// over from view to view.
TEST_F(VerifyModelTest, BrowsingAListWithAFieldList) {
    VerifyModel& m = open(common::kKindMerge);
    m.next();
    EXPECT_EQ(m.currentRecordLabel, "Record 1");
    EXPECT_EQ(m.boxes[vbZip].items[0], "Ann");
    EXPECT_EQ(m.boxes[vbZip].selected, 3);  // choices stay
    EXPECT_EQ(m.boxes[vbSort].items[0], "* not needed *");  // marked boxes keep their mark
    EXPECT_TRUE(m.prevEnabled);
    EXPECT_TRUE(m.nextEnabled);
    m.next();
    EXPECT_EQ(m.currentRecordLabel, "Record 2");
    EXPECT_EQ(m.boxes[vbZip].items[0], "Bob");
    EXPECT_FALSE(m.nextEnabled);
    // Next on the last record does nothing: viewedRecord stays 2.
    m.next();
    EXPECT_EQ(m.viewedRecord, 2);
    m.prev();
    EXPECT_EQ(m.currentRecordLabel, "Record 1");
    m.prev();
    // Returning to the Field List brings the names back and disables Prev.
    EXPECT_EQ(m.currentRecordLabel, "Field List");
    EXPECT_EQ(m.boxes[vbZip].items[0], "NAME");
    EXPECT_FALSE(m.prevEnabled);
    EXPECT_TRUE(m.nextEnabled);
}

// With a single record, Record 1 is both the first and the last view: Next does nothing and Prev
// stays disabled.
TEST_F(VerifyModelTest, BrowsingAListWithoutFieldList) {
    VerifyModel& m = open(common::kKindComma, "sort", defaults(), {3, -1, -1, 1, 2, -1, -1, -1, -1, -1, -1}, {},
                          "/lists/one.txt", 1);
    m.next();  // one record: nothing to go to
    EXPECT_EQ(m.currentRecordLabel, "Record 1");
    EXPECT_FALSE(m.prevEnabled);

    // Without a field list, Record 1 is the first view, so stepping back to it disables Prev.
    VerifyModel& x = open(common::kKindExcel);
    x.next();
    EXPECT_EQ(x.currentRecordLabel, "Record 2");
    x.prev();
    EXPECT_EQ(x.currentRecordLabel, "Record 1");
    EXPECT_EQ(x.boxes[vbZip].items[0], "Ann");
    EXPECT_FALSE(x.prevEnabled);
}

// The starting columns are ZIP 3, city 1, state 2 and tray 5. Each choose below shows which other
// boxes it clears.
TEST_F(VerifyModelTest, ClearingRules) {
    VerifyModel& m = open(common::kKindExcel, "sort", defaults(), {3, -1, -1, 1, 2, -1, -1, 5, -1, -1, -1});
    // The same field in city and tray: the earlier choice goes.
    m.choose(vbTray, 1);
    EXPECT_EQ(m.columns.cityColumn, -1);
    EXPECT_EQ(m.columns.trayColumn, 1);
    m.choose(vbCity, 1);
    EXPECT_EQ(m.columns.trayColumn, -1);
    // City and state exclude city-state, and the reverse.
    m.choose(vbCityState, 0);
    EXPECT_EQ(m.columns.cityColumn, -1);
    EXPECT_EQ(m.columns.stateColumn, -1);
    m.choose(vbState, 2);
    EXPECT_EQ(m.columns.cityStateColumn, -1);
    // ZIP excludes the pair and the reverse.
    m.choose(vbZip5, 3);
    EXPECT_EQ(m.columns.zipColumn, -1);
    m.choose(vbZip4, 4);
    m.choose(vbZip, 6);
    EXPECT_EQ(m.columns.zip5Column, -1);
    EXPECT_EQ(m.columns.zip4Column, -1);
    EXPECT_EQ(m.boxes[vbZip5].selected, -1);
    // A marked box never changes (the county box is marked here).
    m.choose(vbCounty, 2);
    EXPECT_EQ(m.columns.countyColumn, -1);
    EXPECT_EQ(m.boxes[vbCounty].selected, 0);
    // clearBox empties only the named box; state keeps column 2.
    m.clearBox(vbZip);
    EXPECT_EQ(m.columns.zipColumn, -1);
    EXPECT_EQ(m.columns.stateColumn, 2);
    m.clearSelections();
    // Every box is reset to -1 except the last two, which stay marked at index 0.
    EXPECT_EQ(selections(), (std::vector<int>{-1, -1, -1, -1, -1, -1, -1, -1, -1, 0, 0}));
    // None of these choices produces a warning.
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(VerifyModelTest, SortOrderWarnings) {
    const std::string dbase = " with dBase files or with Act! files, depending on which you are using.";
    // ZIP and city both name column 3 here, so choosing 3 for sort raises two warnings, ZIP first
    // and city second. ZIP is left at -1 and sort takes 3.
    VerifyModel& m = open(common::kKindDbase, "sort", defaults(), {3, -1, -1, 3, 2, -1, -1, -1, -1, -1, -1});
    m.choose(vbSort, 3);  // the field that holds the ZIP code and (wrongly) the city
    ASSERT_EQ(ui.messages.size(), 2u);
    EXPECT_EQ(ui.messages[0].text,
              "Be careful. You may have just told Tallymark to put its sorting information into your zip code "
              "field.\r\rThe sort order field is a special field you add to your data file, not the zip code "
              "field.\r\rSee the help file topic on Using Tallymark" +
                  dbase);
    EXPECT_EQ(ui.messages[1].text,
              "Be careful. You may have just told Tallymark to put its sorting information into your city "
              "field.\r\rThe sort order field is a special field you add to your data file, not the city "
              "field.\r\rSee the help file topic on Using Tallymark" +
                  dbase);
    EXPECT_EQ(m.columns.zipColumn, -1);
    EXPECT_EQ(m.columns.sortColumn, 3);

    struct Case {
        std::string item;
        bool warned;
    };
    // The warning depends on the chosen item's text. "SORTKEY" in either letter case and an empty
    // item pass silently; "SortOrder" and "Tray" warn. The item is overwritten in the box itself
    // before it is chosen.
    const Case cases[] = {{"SortOrder", true}, {"SORTKEY", false}, {"sortkey", false}, {"", false}, {"Tray", true}};
    for (const Case& c : cases) {
        ui.messages.clear();
        VerifyModel& x = open(common::kKindExcel);
        x.boxes[vbSort].items[5] = c.item;
        x.choose(vbSort, 5);
        ASSERT_EQ(ui.messages.size(), c.warned ? 1u : 0u) << c.item;
        if (c.warned) {
            EXPECT_EQ(ui.messages[0].text,
                      "Be careful. You have just told Tallymark to replace information that is in your mailing list "
                      "file. Make very sure you are selecting the correct field before proceeding.\r\rThe sort order "
                      "field is a special field you add to your data file, not a field that already has other "
                      "information.\r\rIf you are not sure what field to select, see the help file topic on Using "
                      "Tallymark with Excel files.");
        }
    }
}

// Each case expects Finish to show either no message or exactly one, and a message means Finish
// fails. A ZIP5 column alone fails; ZIP5 together with ZIP4 passes.
TEST_F(VerifyModelTest, FinishChecksInOrder) {
    VerifySettings periodicals = defaults();
    periodicals.mailClass = MailClass::Periodicals;
    periodicals.inCountyPrices = true;
    VerifySettings parcels = defaults();
    parcels.barcoding = Barcoding::Barcoded;
    parcels.sizeCategory = SizeCategory::MarketingParcels;
    VerifySettings flats = defaults();  // flats offer the endorsement box
    flats.sizeCategory = SizeCategory::Flats;
    // The width checks read as if column c has entry c+1. Examples: sort 2 reads 2 (below 6), sort
    // 4 reads 6, tray or group 5 reads 4 (below 5), OEL 3 reads 10 (below 25), and column 6 reads
    // 25, which passes all.
    const std::vector<int> dbfLengths = {0, 20, 20, 2, 10, 6, 4, 25};
    struct Case {
        const char* kind;
        std::string path;
        int records;
        VerifySettings settings;
        std::vector<int> columns;
        std::string message;
    };
    // In-county periodicals need both county and state. The old .xls format, in either letter
    // case, needs a sort column above 32,767 records, with exactly 32,767 passing. The parcel
    // settings pass without a sort column, both for dBase and for .xls.
    const Case cases[] = {
        {common::kKindExcel, "/a.xlsx", 2, defaults(), {-1, 3, -1, 1, 2, -1, -1, -1, -1, -1, -1},
         "Tallymark cannot proceed until you tell it which field(s) contains the zip codes."},
        {common::kKindExcel, "/a.xlsx", 2, defaults(), {-1, 3, 4, 1, 2, -1, -1, -1, -1, -1, -1}, ""},
        {common::kKindExcel, "/a.xlsx", 2, periodicals, {3, -1, -1, 1, 2, -1, -1, -1, -1, -1, -1},
         "Tallymark cannot proceed until you tell it which field contains the county information."},
        {common::kKindExcel, "/a.xlsx", 2, periodicals, {3, -1, -1, 1, -1, -1, -1, -1, -1, -1, 6},
         "Tallymark cannot proceed until you tell it which field contains the state."},
        {common::kKindDbase, "/a.dbf", 2, defaults(), {3, -1, -1, 1, 2, -1, -1, -1, -1, -1, -1},
         "Tallymark cannot sort until you identify the field to use to fill in the sort order. If you do not "
         "understand this, please cancel this sort, click Help, and see the topic on using Tallymark with dBase "
         "files or with Act! files, depending on which you are using."},
        {common::kKindDbase, "/a.dbf", 2, parcels, {3, -1, -1, 1, 2, -1, -1, -1, -1, -1, -1}, ""},
        {common::kKindExcel, "/a.XLS", 40000, defaults(), {3, -1, -1, 1, 2, -1, -1, -1, -1, -1, -1},
         "Files created in Excel formats prior to Excel 2007 require a Sort Order column if they have more than "
         "32,767 addresses. You must add a Sort Order field to your Excel worksheet and select it from the drop down "
         "menu indicating which field is the Sort Order field."},
        {common::kKindExcel, "/a.xls", 32767, defaults(), {3, -1, -1, 1, 2, -1, -1, -1, -1, -1, -1}, ""},
        {common::kKindExcel, "/a.xlsx", 40000, defaults(), {3, -1, -1, 1, 2, -1, -1, -1, -1, -1, -1}, ""},
        {common::kKindExcel, "/a.xls", 40000, parcels, {3, -1, -1, 1, 2, -1, -1, -1, -1, -1, -1}, ""},
        {common::kKindDbase, "/a.dbf", 2, defaults(), {3, -1, -1, 1, 2, -1, 2, -1, -1, -1, -1},
         "The field you chose for the sorting information is too short. It must be able to hold at least 6 "
         "characters."},
        {common::kKindDbase, "/a.dbf", 2, defaults(), {3, -1, -1, 1, 2, -1, 4, 5, -1, -1, -1},
         "The field you chose for the tray/sack number is too short. It must be able to hold at least 5 "
         "characters."},
        {common::kKindDbase, "/a.dbf", 2, defaults(), {3, -1, -1, 1, 2, -1, 4, -1, 5, -1, -1},
         "The field you chose for group number is too short. It must be able to hold at least 5 characters."},
        {common::kKindDbase, "/a.dbf", 2, flats, {3, -1, -1, 1, 2, -1, 4, 6, -1, 3, -1},
         "The field you chose for the endorsement line (OEL) is too short. It must be able to hold at least 25 "
         "characters."},
        {common::kKindDbase, "/a.dbf", 2, flats, {3, -1, -1, 1, 2, -1, 4, 6, 6, 6, -1}, ""},
        // Widths are checked only for the columns that are set.
        {common::kKindDbase, "/a.dbf", 2, defaults(), {3, -1, -1, 1, 2, -1, 4, -1, -1, -1, -1}, ""},
    };
    for (const Case& c : cases) {
        ui.messages.clear();
        VerifyModel& m = open(c.kind, "sort", c.settings, c.columns, dbfLengths, c.path, c.records);
        // This puts a marker in the ZIP slot, so a passing Finish is seen to write the slot again.
        // In the ZIP5+ZIP4 case that write is "-1".
        transfer.set(4, "x");
        const bool passed = m.finish();
        EXPECT_EQ(passed, c.message.empty()) << c.message;
        EXPECT_EQ(ui.texts(), c.message.empty() ? V{} : V{c.message});
        if (passed) {
            EXPECT_EQ(transfer.get(4), std::to_string(m.columns.zipColumn));
        }
    }
}

// In verify mode, in-county periodicals pass without a county column.
TEST_F(VerifyModelTest, VerifyNeedsOnlyTheZip) {
    VerifySettings periodicals = defaults();
    periodicals.mailClass = MailClass::Periodicals;
    periodicals.inCountyPrices = true;
    VerifyModel& m = open(common::kKindDbase, "verify", periodicals, {3, -1, -1, 1, 2, -1, -1, -1, -1, -1, -1});
    EXPECT_TRUE(m.finish());
    // The city slot held 1 but comes back -1, because verify mode marks city as not needed.
    EXPECT_EQ(transfer.get(7), "-1");  // city marked not needed
}

// Help opens the settings' help folder joined with "fields.html".
TEST_F(VerifyModelTest, Help) {
    open(common::kKindExcel).help();
    EXPECT_EQ(ui.openedUrls, (V{"/help/fields.html"}));
}

}  // namespace
}  // namespace tallymark::testing
