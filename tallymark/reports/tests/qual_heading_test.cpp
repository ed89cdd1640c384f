// The heading of the Price Qualification Report and of its sub-reports: the user's own
// texts (company, job, publication, entry post office) may be of any length and never run
// into the column after them.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <sstream>

#include "common/text.h"
#include "tallymark/reports/qual_report.h"
#include "tallymark/reports/tests/qual_fixture.h"

namespace tallymark {
namespace {

using testing::QualFixture;

struct Placed {
    double left = 0, right = 0;
    double size = 0;
    std::string text;
};

// The texts of the heading lines (those of "Report: ", "Entry: " and "Sort: ") on every
// page, each measured in the font it was drawn in, by page and line (its baseline).
std::map<std::pair<int, std::string>, std::vector<Placed>> headingLines(QualFixture& f) {
    std::map<std::pair<int, std::string>, std::vector<Placed>> lines;
    std::set<std::pair<int, std::string>> heading;
    common::platform::FontStyle font;
    int page = 0;
    const std::vector<std::string> log = f.printer.log;
    for (const std::string& entry : log) {
        std::istringstream in(entry);
        std::string word;
        in >> word;
        if (word == "begin" || word == "page") ++page;
        if (word == "font") in >> font.family >> font.pointSize;
        if (word != "text") continue;
        std::string at, text;
        in >> at;
        std::getline(in, text);
        text.erase(0, 1);
        const double x = common::parseDecimal(at.substr(0, at.find(','))).value();
        f.printer.setFont(font);
        // A text drawn smaller keeps its line's baseline: Arial's ascent is 0.81 of its line.
        const double baseline = common::parseDecimal(at.substr(at.find(',') + 1)).value() + 0.81 * f.printer.textHeight(text);
        const std::string y = std::to_string(std::lround(baseline));
        lines[{page, y}].push_back({x, x + f.printer.textWidth(text), font.pointSize, text});
        for (const char* start : {"Report: ", "Entry: ", "Sort: "})
            if (text.rfind(start, 0) == 0) heading.insert({page, y});
    }
    std::erase_if(lines, [&](const auto& line) { return !heading.count(line.first); });
    return lines;
}

TEST(QualHeading, LongUserTextsStayInTheirColumns) {
    const std::string company(52, 'W');  // no length limit on the company name
    const std::string longText = "A PUBLICATION WHOSE TITLE RUNS ON AND ON AND ON";
    struct Case {
        const char* code;
        std::function<void(QualFixture&)> sort;
    };
    const Case cases[] = {
        {"SNML",
         [](QualFixture& f) {
             const int c = f.addContainer("5DG", "1", 300, "43215");
             f.package(43215, 300, c, "5D");
             f.s.counters.pieceCount = 300;
         }},
        // Bound Printed Matter: the Zone Report's heading too.
        {"BNAF",
         [](QualFixture& f) {
             f.setWeight("20");
             f.zone(432, "1");
             const int c = f.addContainer("MADC", "S", 300);
             f.package(43215, 300, c, "MD");
             f.s.counters.pieceCount = 300;
         }},
        // Periodicals: the title and publication number, and the three sub-reports.
        {"PAL",
         [](QualFixture& f) {
             f.setWeight("1");
             f.zone(432, "1");
             const int c = f.addContainer("5DG", "2", 300, "43215");
             f.package(43215, 300, c, "5B");
             f.s.counters.pieceCount = 300;
         }},
    };
    for (const Case& c : cases) {
        QualFixture f;
        f.setCode(c.code);
        auto& mailer = f.s.settings.MailerSettings;
        mailer.setCompany(company);
        mailer.setJobId(longText);
        mailer.setEntry(Entry::LocalPostOffice);
        mailer.setCity("RANCHO SANTA MARGARITA HEIGHTS");
        mailer.setPostOfficeState("CA");
        mailer.setZip("92688");
        f.s.settings.StatementInfo.setText(StatementLine::PublicationTitle, longText);
        f.s.settings.StatementInfo.setText(StatementLine::PublicationNumber, longText);
        c.sort(f);
        qualification(f.s);

        const auto lines = headingLines(f);
        ASSERT_GE(lines.size(), 3u) << c.code;
        bool userTextShown = false;
        for (const auto& [where, line] : lines) {
            std::vector<Placed> sorted = line;
            std::sort(sorted.begin(), sorted.end(), [](const Placed& a, const Placed& b) { return a.left < b.left; });
            for (std::size_t i = 0; i + 1 < sorted.size(); ++i)
                EXPECT_LT(sorted[i].right, sorted[i + 1].left)
                    << c.code << " page " << where.first << ": \"" << sorted[i].text << "\" runs into \""
                    << sorted[i + 1].text << "\"";
            EXPECT_LE(sorted.back().right, f.printer.pageWidth()) << c.code << ": " << sorted.back().text;
            // Each value whole, never cut: smaller, below the readable floor where it must.
            for (const Placed& p : sorted)
                for (const std::string& whole : {"Mailer: " + company, "Title: " + longText, "Mail ID: " + longText,
                                                 "Pub. #: " + longText})
                    if (p.text == whole) userTextShown = true;
        }
        EXPECT_TRUE(userTextShown) << c.code;
    }
}

}  // namespace
}  // namespace tallymark
