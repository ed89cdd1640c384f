// Tests of statement geometry, front-page fields and marks, and the filled Standard Mail front page.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <algorithm>

#include "common/platform/printer.h"
#include "tallymark/statements/form3602_fields.h"
#include "tallymark/statements/form3602_front.h"
#include "tallymark/statements/statement_fields.h"
#include "tallymark/statements/statement_geometry.h"
#include "tallymark/statements/statement_info.h"

namespace tallymark::testing {
namespace {

TEST(StatementGeometry, ThreeHundredDotsPerInch) {
    // Scale is dots per point: 300 dots per inch over 72 points per inch, about 4.1667 on each
    // axis.
    const StatementGeometry g = statementGeometry(300.0 / 72, 300.0 / 72);
    EXPECT_EQ(g.lineOffsetX, 35);
    EXPECT_EQ(g.lineOffsetY, 35);
    EXPECT_EQ(g.formPageRect.left(), 4);
    EXPECT_EQ(g.formPageRect.top(), 4);
    EXPECT_EQ(g.formPageRect.right(), 2404);
    EXPECT_EQ(g.formPageRect.bottom(), 3129);
    EXPECT_EQ(g.at(*findEdit(form3602Fields(), "holder_name")), std::make_pair(176, 319));
    // fixed takes a position in points: 300 and 233 scale to 1250 and about 970.8, and the
    // expected 1215 and 936 are each 35 dots, the line offset, less than those.
    EXPECT_EQ(g.fixed(300, 233), std::make_pair(1215, 936));
    // roundEven rounds halves to the even neighbour, so 2.5 goes down and 3.5 goes up.
    EXPECT_EQ(roundEven(2.5), 2);
    EXPECT_EQ(roundEven(3.5), 4);
}

TEST(Form3602Fields, EveryEditOnThePageAndNamedOnce) {
    const auto fields = form3602Fields();
    // Every edit must lie inside a 765 by 990 area, and count_if over the whole list returns 1
    // only when the edit's own name occurs once.
    EXPECT_EQ(fields.size(), 85u);
    for (const EditField& f : fields) {
        EXPECT_EQ(std::count_if(fields.begin(), fields.end(), [&](const EditField& g) { return g.name == f.name; }), 1);
        EXPECT_TRUE(f.x >= 0 && f.x + f.w <= 765 && f.y >= 0 && f.y + f.h <= 990) << f.name;
    }
    // No two focusable edits share a place in the tab order.
    std::vector<int> tabs;
    // Edits with a negative tab take no part in the tab order and are skipped.
    for (const EditField& f : fields)
        if (f.tab >= 0) tabs.push_back(f.tab);
    std::sort(tabs.begin(), tabs.end());
    // After sorting, a duplicate tab value sits next to its twin, so adjacent_find returns end
    // only when all values are distinct.
    EXPECT_EQ(std::adjacent_find(tabs.begin(), tabs.end()), tabs.end());
}

common::LineList sampleInfo() {
    common::LineList info;
    // Padding first lets set reach any line number up to kStatementInfoLines; the pairs below are
    // in no particular order.
    info.padTo(kStatementInfoLines);
    const std::pair<int, const char*> lines[] = {{1, "Acme"},     {6, "meter"},  {8, "lowest"}, {17, ""},
                                                 {18, "a@b.test"}, {33, "X"},    {38, ""},      {52, ""},
                                                 {53, "y"},       {16, "NP-1"},  {29, "NP-2"},  {9, "06"}};
    for (auto [n, v] : lines) info.set(n, v);
    return info;
}

TEST(StatementFields, MarksByFamilyOfBoxes) {
    StatementFieldTexts f;
    loadStatementFields(f, sampleInfo(), MailType::SAL, std::nullopt);
    // Marked boxes of some families hold " X" with a leading space and others a bare "X", while a
    // box whose choice was not picked holds empty text.
    EXPECT_EQ(f[1], "Acme");
    EXPECT_EQ(f[6], "");
    EXPECT_EQ(f[7], "");
    EXPECT_EQ(f[8], " X");
    EXPECT_EQ(f[11], " X");
    for (int n = 21; n <= 27; ++n) EXPECT_EQ(f[n], "") << n;  // none chosen yet marks none
    EXPECT_EQ(f[43], " X");
    EXPECT_EQ(f[48], "");
    EXPECT_EQ(f[50], "");
    EXPECT_EQ(f[51], "X");
    EXPECT_EQ(f[52], "X");
    EXPECT_EQ(f[53], "");
}

// A choice line holding a word not in its list marks no box: it is damaged and says so.
TEST(StatementFields, AWordOutsideAChoiceIsDamaged) {
    for (auto [line, word] : {std::pair{6, "0"}, {8, "Lowest"}, {17, "bogus"}}) {
        common::LineList info = sampleInfo();
        info.set(line, word);
        StatementFieldTexts f;
        try {
            loadStatementFields(f, info, MailType::SAL, std::nullopt);
            ADD_FAILURE() << "line " << line << " \"" << word << "\" read";
        } catch (const common::SettingsDamaged& e) {
            // The exception names the file and the same line number that was passed to set, so the
            // error points at the line that was changed.
            EXPECT_EQ(e.file, "statement.dat");
            EXPECT_EQ(e.line, static_cast<std::size_t>(line));
        }
    }
}

TEST(StatementFields, HandoffStampOnlyForParcelCodes) {
    StatementFieldTexts f;
    // For a parcel code, the text before the first tab of the handoff value becomes field 49.
    loadStatementFields(f, sampleInfo(), MailType::SMKP, std::string("20160715093000\tx\ty"));
    EXPECT_EQ(f[49], "20160715093000");
    // Loading a non-parcel code leaves field 49 as it was, even with a stamp given, so reusing one
    // StatementFieldTexts carries the old stamp forward.
    loadStatementFields(f, sampleInfo(), MailType::SAL, std::string("other\tz"));
    EXPECT_EQ(f[49], "20160715093000");  // kept from the last parcel statement
    // With no handoff value, field 49 is cleared here.
    loadStatementFields(f, sampleInfo(), MailType::SIP, std::nullopt);
    EXPECT_EQ(f[49], "");
    // handoffStamp cuts at the first tab or bar, and returns the whole text when neither occurs.
    EXPECT_EQ(handoffStamp("a|b\tc"), "a");
    EXPECT_EQ(handoffStamp("whole"), "whole");
}

TEST(FrontWeights, FourDecimalsHalvesUp) {
    // Ounces go to pounds by dividing by 16: 4 oz is .25 lb, written as four digits without the
    // point.
    EXPECT_EQ(pieceWeightDigits(4), "2500");
    EXPECT_EQ(totalWeightText(4, 1000), "250.0000");
    // 4.1 oz is .25625 lb: .2563, and the total from the weight as printed.
    EXPECT_EQ(pieceWeightDigits(4.1), "2563");
    EXPECT_EQ(poundsPerPieceText(4.1), "0.2563");
    // The total multiplies the rounded .2563 by 206 to get 52.7978; the unrounded .25625 would
    // give 52.7875.
    EXPECT_EQ(totalWeightText(4.1, 206), "52.7978");
}

// One front-page scenario: the mail code, category text, container types, the emm setting, the
// part letters text and an extras amount, all passed into the front-page inputs.
struct FrontCase {
    const char* code;
    const char* category;
    std::vector<std::string> types;  // container types 1..
    const char* emm;
    const char* partLetter;
    double extras;
};

// Returns "edit=text" for every text drawn, matched to the edit whose position it has.
std::vector<std::string> printFront(const FrontCase& c, const common::LineList& info) {
    common::platform::RecordingPrinter printer;
    printer.selectResolution({300, 300});
    const StatementGeometry g = statementGeometry(300.0 / 72, 300.0 / 72);
    StatementFieldTexts fields;
    // Every case gets the handoff value "STAMP\t1", so ssf=STAMP appears only where the code takes
    // a stamp.
    loadStatementFields(fields, info, mailTypeOf(c.code), std::string("STAMP\t1"));
    common::LineList mt;
    mt.padTo(13);
    mt.set(2, c.category);
    mt.set(4, "1");
    mt.set(5, "4");
    mt.set(8, c.emm);
    mt.set(11, "0");
    SortTables sort;
    // Index 0 holds an empty type so the case's types sit at 1 and up, matching the count passed
    // below as size plus one.
    sort.containerType = {""};
    for (const std::string& t : c.types) sort.containerType.push_back(t);
    // The 1000 here appears in the output as pc_total=1000.
    Front3602Inputs in{fields, mt, sort, static_cast<int>(c.types.size()) + 1, 1000, *mailTypeOf(c.code), c.partLetter, c.extras,
                       "FOOTER"};
    printForm3602Front(printer.canvas(), g, in);
    std::vector<std::string> out;
    for (const std::string& l : printer.log) {
        // Only drawing commands of the form "text x,y string" are kept; rfind at position 0 tests
        // the prefix.
        if (l.rfind("text ", 0) != 0) continue;
        const auto comma = l.find(','), space = l.find(' ', comma);
        // x starts after the five characters of "text " and ends at the comma, and y runs to the
        // first space after the comma; the rest, spaces included, is the text.
        const int x = std::stoi(l.substr(5, comma - 5)), y = std::stoi(l.substr(comma + 1, space - comma - 1));
        const std::string text = l.substr(space + 1);
        std::string name = "?";
        for (const EditField& e : form3602Fields())
            if (g.at(e) == std::make_pair(x, y)) name = std::string(e.name);
        // Empty texts are dropped, so a blank box never appears in the result.
        if (!text.empty()) out.push_back(name + "=" + text);
    }
    return out;
}

bool has(const std::vector<std::string>& v, const std::string& s) { return std::find(v.begin(), v.end(), s) != v.end(); }

TEST(Form3602Front, ValuesAtTheirEdits) {
    // Three containers of types 1, 2, 1 are expected to count as two one-foot trays and one
    // two-foot tray.
    const auto out = printFront({"SAL", "0", {"1", "2", "1"}, "0", "A.", 0}, sampleInfo());
    for (const char* s : {"holder_name=Acme", "holder_email_long=a@b.test", "postage_meter= X", "cat_letter= x",
                          "pc_wt=2500", "wt_total=250.0000", "pc_total=1000", "one_foot_trays=2",
                          "two_foot_trays=1", "cass_month=06", "part_a= x", "political_no=X", "election_yes=X",
                          "sample_check= X", "version=FOOTER"})
        EXPECT_TRUE(has(out, s)) << s;
    // Commercial: no nonprofit numbers; money marks wait for the totals.
    for (const char* s : {"holder_nonprofit=NP-1", "owner_nonprofit=NP-2", "affixed_lowest= X", "ssf=STAMP"})
        EXPECT_FALSE(has(out, s)) << s;
    // Every text drawn must land on a known edit position.
    for (const std::string& s : out) EXPECT_NE(s.substr(0, 1), "?") << s;
}

TEST(Form3602Front, CasesByCodeCategoryAndContainers) {
    struct Expect {
        FrontCase c;
        std::vector<std::string> present, absent;
    } cases[] = {
        {{"SMKP", "1", {"S", "S"}, "0", "G.", 5.0},
         {"cat_market= x", "sacks=2", "ssf=STAMP", "holder_nonprofit=NP-1", "owner_nonprofit=NP-2",
          "holder_email_short=a@b.test", "part_g= x", "part_s_non= x", "cass_month=06"},
         {"cat_letter= x", "part_s_comm= x"}},
        {{"SNML", "0", {"E", "E", "E"}, "1", "B.", 0}, {"emm_trays=3", "part_b= x"}, {"cass_month=06"}},
        {{"SCOF", "0", {"S"}, "0", "D and E.", 0}, {"cat_flat= x", "part_d= x", "part_e= x", "sacks=1"}, {}},
        {{"SMKP", "2", {}, "0", "G.", 5.0},
         {"holder_email_short=a@b.test", "cat_letter= x", "one_foot_trays=0", "two_foot_trays=0"},
         {"holder_nonprofit=NP-1", "part_s_non= x", "part_s_comm= x"}},
    };
    for (const Expect& e : cases) {
        const auto out = printFront(e.c, sampleInfo());
        for (const std::string& s : e.present) EXPECT_TRUE(has(out, s)) << e.c.code << " " << s;
        for (const std::string& s : e.absent) EXPECT_FALSE(has(out, s)) << e.c.code << " " << s;
    }
}

}  // namespace
}  // namespace tallymark::testing
