// Tests that every mail type's report decisions stay as written out in the expected text.
#include <gtest/gtest.h>

#include <charconv>
#include <fstream>
#include <sstream>

#include "tallymark/reports/front_page_heading.h"
#include "tallymark/reports/front_page_lines.h"
#include "tallymark/reports/prep_instructions.h"
#include "tallymark/reports/qual_columns.h"
#include "tallymark/reports/tests/reports_fixture.h"

namespace tallymark {
namespace {

// What the reports decide by mail type, for every type and the settings and weights the
// decisions turn on, written out as text. The expected text was taken from the reports
// as they decided by comparing code texts, so a change to any decision shows here.

const char* const kWeights[] = {"0", "3.3", "5.99", "6", "159.99", "160"};
// Each pair of these codes, the empty one included, goes to qualPriceColumns as R and I, so every
// type writes 17 lines of 17 column sets.
const char* const kRates[] = {"", "BB", "SB", "SD", "5B", "3B", "AB", "MB", "BS", "5D",
                              "3D", "SCF", "AD", "NDC", "MD", "MNDC", "PRESORT"};

// Writes each cell as " x:text", with x cut to a whole number and "c" after it for a centred cell:
// a centred "TOTAL" at 72.5 gives " 72c:TOTAL".
std::string cellsText(const std::vector<QualText>& v) {
    std::string out;
    for (const QualText& t : v) out += " " + std::to_string(static_cast<int>(t.x)) + (t.centred ? "c" : "") + ":" + t.text;
    return out;
}

// Writes each total cell as " x:cat", with the category as its integer value.
std::string cellsText(const std::vector<QualTotalCell>& v) {
    std::string out;
    for (const QualTotalCell& t : v)
        out += " " + std::to_string(static_cast<int>(t.x)) + ":" + std::to_string(static_cast<int>(t.cat));
    return out;
}

// Writes each summary line as " [label]cat", so a label's spaces cannot be confused with the
// separators.
std::string cellsText(const std::vector<QualSummaryLine>& v) {
    std::string out;
    for (const QualSummaryLine& t : v) out += " [" + t.label + "]" + std::to_string(static_cast<int>(t.cat));
    return out;
}

// The weight text in millionths of an ounce, read the same in every locale.
long long microOunces(const std::string& w) {
    // If the text does not parse, v stays 0. std::from_chars ignores the locale, unlike strtod.
    double v = 0;
    std::from_chars(w.data(), w.data() + w.size(), v);
    // Adding 0.5 before truncating rounds to the nearest millionth, so "3.3" gives 3300000 even
    // when 3.3 * 1000000 comes out just below it.
    return static_cast<long long>(v * 1000000 + 0.5);
}

// The decisions are written in a fixed order, because the test compares them with the expected
// text line by line. Every line begins with a space, which marks it as belonging to the type above
// it.
void qualDecisions(std::ostream& o, MailType t) {
    o << " group " << static_cast<int>(qualGroup(t)) << " parcel " << isParcelCode(t) << " letter "
      << isLetterProper(t) << "\n";
    o << " total label " << qualSummaryTotalLabel(t) << " footnote " << qualFootnoteSection(t) << "\n";
    for (const char* w : kWeights) {
        const long long micro = microOunces(w);
        o << " w " << w << " sort " << qualSortLine(t, micro) << "\n";
        // Each choice printed by its code.
        for (const TrayType l8 : {TrayType::MM, TrayType::EMM}) {
            o << "  l8 " << int(l8) << " row1" << cellsText(qualHeadingRow1(t, micro, l8)) << "\n";
            for (const Machinability l10 : {Machinability::Machinable, Machinability::Nonmachinable})
                o << "   l10 " << int(l10) << " row2" << cellsText(qualHeadingRow2(t, micro, l8, l10)) << "\n";
        }
        for (const Machinability l10 : {Machinability::Machinable, Machinability::Nonmachinable}) {
            o << "  l10 " << int(l10) << " totals" << cellsText(qualTotalsRow(t, micro, l10)) << "\n";
            o << "  l10 " << int(l10) << " summary" << cellsText(qualSummaryLines(t, micro, l10)) << "\n";
        }
        o << "  body heading " << bodyHeading(t, micro) << "\n";
        // qualTooFewPieces is called twice for each count, once with 100 and once with n - 150 as
        // its third argument. For n 150 that second value is 0.
        for (const WeightMode l4 : {WeightMode::AtMinimum, WeightMode::Entered})
            for (int64_t n : {150, 199, 200, 299, 300, 499, 500})
                o << "  few l4 " << int(l4) << " n " << n << " " << qualTooFewPieces(t, n, 100, l4, micro)
                  << qualTooFewPieces(t, n, n - 150, l4, micro) << "\n";
    }
    for (const char* R : kRates) {
        o << " R " << R << ":";
        for (const char* I : kRates) {
            const QualColumns c = qualPriceColumns(t, R, I);
            o << " " << c.xR << "/" << c.totalR << "/" << c.xI << "/" << c.totalI;
        }
        o << "\n";
    }
}

void frontPageDecisions(std::ostream& o, MailType t) {
    o << " class " << classDescription(t, SizeCategory::Letters) << " | " << classDescription(t, SizeCategory::Postcards) << "\n";
    o << " category " << processingCategory(t) << " part " << statementPartOf(t) << "\n";
    for (const char* w : kWeights)
        for (const char* size : {"0", "1"})
            for (const char* l10 : {"0", "1"})
                for (const char* l4 : {"0", "1"}) {
                    testing::ReportsFixture f;
                    f.state.presort.mailType = t;
                    auto& mt = f.state.settings.MailTypeSettings;
                    // The whole list is replaced. Its indexes match the MailTypeSettings lines the
                    // other tests set: 3 size, 4 mode, 5 weight, 10 machinability.
                    mt = common::LineList({"", "S", "0", size, l4, w, "1", "20", "0", "", l10, "0"});
                    o << " w " << w << " size " << size << " l10 " << l10 << " l4 " << l4 << " retail "
                      << retailprice(f.state) << " piece/pound " << piecePoundStandard(f.state)
                      << piecePoundComputation(f.state) << "\n";
                    o << "  class line " << classLine(f.state) << "\n";
                }
}

// Each type's code is written on a line with no leading space, followed by its qualification and
// then its front-page decisions.
std::string decisionsText() {
    std::ostringstream o;
    for (const MailTypeRow& row : mailTypeTable()) {
        o << row.code << "\n";
        qualDecisions(o, row.type);
        frontPageDecisions(o, row.type);
    }
    return o.str();
}

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) out.push_back(l);
    return out;
}

// The line counts must match before the lines are compared, so a missing or extra line stops the
// test instead of shifting every later comparison.
TEST(MailTypeDecisions, EveryTypeDecidesAsBefore) {
    std::ifstream in(std::string(TM_SOURCE_DIR) + "/tallymark/reports/tests/data/mail_type_decisions.txt");
    ASSERT_TRUE(in) << "expected decisions missing";
    std::stringstream expected;
    expected << in.rdbuf();
    const std::vector<std::string> want = linesOf(expected.str()), got = linesOf(decisionsText());
    ASSERT_EQ(want.size(), got.size());
    std::string type;
    for (std::size_t i = 0; i < want.size(); ++i) {
        // A line that does not start with a space is a type code, so each failure names the type
        // it belongs to.
        if (!want[i].empty() && want[i][0] != ' ') type = want[i];
        EXPECT_EQ(want[i], got[i]) << type << ", line " << i + 1;
    }
}

}  // namespace
}  // namespace tallymark
