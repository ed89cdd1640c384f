#pragma once
// The sample list sorted or a mailing built by hand, priced, on a recording printer at
// 300 dpi on an 8 x 10.5 inch printable page, for the instructions' first pages; and
// the words of a printed PDF's lines as pdftotext lays them out.

#include <gtest/gtest.h>

#include <QProcess>
#include <sstream>
#include <string>
#include <vector>

#include "common/platform/printer.h"
#include "common/text.h"
#include "tallymark/prices/tests/prices_fixture.h"

namespace tallymark::testing {

struct FrontFixture : PricesFixture {
    common::platform::RecordingPrinter printer;

    explicit FrontFixture(double pageHeightInches = 10.5) : printer({{300, 300}, {600, 600}}, 8.0, pageHeightInches) {
        s.services.printer = &printer;
        printer.selectResolution({300, 300});
        s.reports.Printout.dotsPerPointX = s.reports.Printout.dotsPerPointY = 300.0f / 72;
        s.reports.Printout.printThisPage = true;
        s.reports.statementPart = "A.";
    }

    void sortSample(const std::string& code, const char* ounces, const char* category = "0") {
        PricesFixture::sortSample(code, ounces, category);
    }

    struct Text {
        int x, y;
        std::string text;
    };
    std::vector<Text> texts() const {
        std::vector<Text> out;
        for (const auto& l : printer.log) {
            if (l.rfind("text ", 0) != 0) continue;
            const auto comma = l.find(',', 5), space = l.find(' ', comma);
            out.push_back({std::stoi(l.substr(5, comma - 5)), std::stoi(l.substr(comma + 1, space - comma - 1)),
                           l.substr(space + 1)});
        }
        return out;
    }
    // Amount text as a number: "$1,234.567" 1234.567.
    static double amountOf(std::string t) {
        std::string digits;
        for (char c : t)
            if (c != '$' && c != ',' && c != '*') digits += c;
        return common::parseDecimal(digits).value_or(0);
    }
    // The rightmost text on the line of y; empty when none.
    std::string rightmost(int y) const {
        std::string best;
        int bx = -1;
        for (const Text& t : texts())
            if (t.y == y && t.x > bx) bx = t.x, best = t.text;
        return best;
    }
};

inline std::vector<std::vector<std::string>> pdfRows(const QString& path, int lastPage) {
    QProcess p;
    p.start("pdftotext", {"-layout", "-l", QString::number(lastPage), path, "-"});
    EXPECT_TRUE(p.waitForFinished(60000));
    std::vector<std::vector<std::string>> rows;
    std::istringstream in(p.readAllStandardOutput().toStdString());
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        std::vector<std::string> w;
        for (std::string x; words >> x;) w.push_back(x);
        rows.push_back(w);
    }
    return rows;
}

}  // namespace tallymark::testing
