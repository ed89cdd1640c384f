// The printed statement read back from its PDF: on every page no word overprints another
// and none leaves the page, with long but valid entries, every form, both payments and
// amounts of thousands and millions of dollars with four decimals.

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cmath>
#include <set>
#include <algorithm>
#include <cctype>
#include <sstream>

#include "tallymark/statements/tests/sample_statement.h"
#include "common/tests/leading_number.h"

using common::testing::leadingNumber;

namespace tallymark::testing {
namespace {

// One word box read from pdftotext's `-bbox` markup: `x0`/`y0` come from `xMin`/`yMin` and
// `x1`/`y1` from `xMax`/`yMax`, so `x0 <= x1` and `y0 <= y1`.
struct Word {
    // `page` is the number of page tags matched before this word, so the first page is 1.
    int page;
    double x0, y0, x1, y1;
    std::string text;
};

struct Layout {
    std::vector<Word> words;
    // `pages` is indexed by a word's `page` minus one.
    std::vector<std::pair<double, double>> pages;  // width, height
};

// The statement through the print dialog as a PDF, its words with their boxes.
Layout printedWords(SampleStatement& f) {
    Layout out;
    // The `-bbox` output is markup, read into a `QString` so the Qt regular expression can walk
    // it.
    const QString html = QString::fromStdString(f.pdfText("-bbox"));
    // Each match is either a page tag (captures 1–2) or a word tag (captures 3–7). The word text
    // is whatever lies up to the next `<`.
    static const QRegularExpression tag(
        R"re(<page width="([0-9.]+)" height="([0-9.]+)">|<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)" yMax="([0-9.]+)">([^<]*)</word>)re");
    // `globalMatch` yields matches in document order, so each word comes after the tag of the page
    // it is on.
    for (auto it = tag.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        // A group that did not take part in the match captures an empty string. A non-empty
        // capture 1 therefore means a page tag.
        if (!m.captured(1).isEmpty()) {
            out.pages.emplace_back(m.captured(1).toDouble(), m.captured(2).toDouble());
            continue;
        }
        // The word's page is the count of pages read so far, taken after its own page tag was
        // pushed.
        out.words.push_back({static_cast<int>(out.pages.size()), m.captured(3).toDouble(), m.captured(4).toDouble(),
                             m.captured(5).toDouble(), m.captured(6).toDouble(), m.captured(7).toStdString()});
    }
    return out;
}

// Two words overprint when their boxes share more than a sliver both ways.
bool overprint(const Word& a, const Word& b) {
    // `w` is the horizontal overlap of the two boxes and is negative when they are apart. Only
    // overlaps over half a unit count, so words whose boxes merely touch pass. For example, 10–50
    // against 49.8–80 gives 0.2.
    const double w = std::min(a.x1, b.x1) - std::max(a.x0, b.x0);
    const double h = std::min(a.y1, b.y1) - std::max(a.y0, b.y0);
    // `h` is measured against the shorter word's height. With heights 10 and 8, the words
    // overprint only when `h` exceeds 2.4, so a small overlap between adjacent lines is allowed.
    const double lower = std::min(a.y1 - a.y0, b.y1 - b.y0);
    return w > 0.5 && h > 0.3 * lower;
}

// Fails for each word outside its page's `[0, width]` × `[0, height]` box and for each pair of
// words on one page that overprint. The pair check compares every later word with every earlier
// one, so each pair is reported once.
void expectClean(const Layout& l) {
    // `ASSERT_FALSE` returns only from this function, so with no pages nothing else is checked.
    ASSERT_FALSE(l.pages.empty());
    for (std::size_t i = 0; i < l.words.size(); ++i) {
        const Word& a = l.words[i];
        // Pages are 1-based, hence the `- 1` when indexing.
        const auto [width, height] = l.pages[static_cast<std::size_t>(a.page - 1)];
        EXPECT_TRUE(a.x0 >= 0 && a.y0 >= 0 && a.x1 <= width && a.y1 <= height)
            << "page " << a.page << ": \"" << a.text << "\" leaves the page at " << a.x1;
        for (std::size_t j = i + 1; j < l.words.size(); ++j) {
            const Word& b = l.words[j];
            // Boxes on different pages share coordinates, so only same-page pairs are compared.
            if (b.page == a.page && overprint(a, b))
                ADD_FAILURE() << "page " << a.page << ": \"" << a.text << "\" (" << a.x0 << "-" << a.x1 << ", " << a.y0
                              << ") overprints \"" << b.text << "\" (" << b.x0 << "-" << b.x1 << ", " << b.y0 << ")";
        }
    }
}

TEST(StatementLayout, NoWordOverprintsAnotherOrLeavesThePage) {
    // The text is read back from the PDF with pdftotext, so without it there is nothing to check.
    if (!havePdftotext()) GTEST_SKIP() << "no pdftotext";
    struct Case {
        const char* code;
        const char* ounces;
        const char* category;
        const char* payment;
        // `scale` also multiplies the accepted part of the piece count, so totals stay in step
        // with the packages.
        int scale;  // pieces of every package multiplied, for amounts in the thousands
        bool inCounty = false;
    };
    // The first group scales by 10 for amounts in the thousands. The second scales by 20000 for
    // amounts in the millions on a code of each form.
    const Case cases[] = {
        {"SAL", "4.1", "1", "imprint", 10}, {"SAL", nullptr, "0", "meter", 1},   {"SNAF", "4.1", "0", "imprint", 10},
        {"SAF", "9.9", "1", "meter", 10},   {"SCOF", "5", "0", "imprint", 10}, {"SIP", "9.9", "1", "imprint", 10},
        {"SMKP", "9.9", "0", "imprint", 10}, {"SMP", "9.9", "1", "meter", 10}, {"SML", "4", "0", "meter", 1},
        {"FAL", nullptr, "0", "imprint", 10}, {"FIP", "10.5", "0", "meter", 10}, {"FNAF", "4", "1", "imprint", 10},
        {"BNAF", "12", "0", "imprint", 10}, {"BIP", "40", "0", "imprint", 10}, {"LIP", "3", "0", "meter", 10},
        {"PAF", "4", "0", "imprint", 10}, {"PNAF", "4", "1", "imprint", 10, true},
        // Amounts in the millions on each form.
        {"SAL", "4.1", "1", "imprint", 20000}, {"SIP", "9.9", "1", "meter", 20000}, {"FNAF", "4", "0", "imprint", 20000},
        {"BIP", "40", "0", "imprint", 20000}, {"PAF", "4", "0", "meter", 20000},
        {"PNAF", "4", "1", "imprint", 20000, true},
    };
    for (const Case& c : cases) {
        // `-` stands for a case with no ounces, so the trace still names the case.
        SCOPED_TRACE(std::string(c.code) + " " + (c.ounces ? c.ounces : "-") + " " + c.payment);
        SampleStatement f(c.code, c.ounces, c.category, c.payment);
        if (c.inCounty) f.inCountyCopies();
        // Fills the statement entries with long values, so the widest text each field can hold is
        // laid out.
        longEntries(f.s.settings.StatementInfo);
        // Every extra service a parcel mailing may take.
        for (int line : {1, 2, 4, 5, 6, 7, 8, 9, 10}) f.s.settings.ExtrasSettings.set(static_cast<std::size_t>(line), "t");
        f.s.settings.ExtrasSettings.set(11, "250");
        f.s.settings.ExtrasSettings.set(12, "300");
        for (auto& n : f.s.sort.packagePieces) n *= c.scale;
        // Only the pieces that were not rejected grow. For example, a count of 120 with 20 rejects
        // at scale 10 becomes 100 × 10 + 20 = 1020.
        f.s.counters.pieceCount = (f.s.counters.pieceCount - f.s.counters.rejectCount) * c.scale + f.s.counters.rejectCount;
        const Layout l = printedWords(f);
        // gtest streams the message only when the expectation fails. `back()` is therefore read
        // only when there is a message.
        EXPECT_TRUE(f.ui.messages.empty()) << f.ui.messages.back().text;
        expectClean(l);
    }
}

// Every text of the form's page pictures, as the recording canvas logs it.
std::set<std::string> pictureTexts(SampleStatement& f) {
    common::platform::RecordingPrinter pictures;
    drawPagePictures(f, pictures);
    std::set<std::string> out;
    for (const std::string& l : pictures.log)
        if (l.rfind("text ", 0) == 0) out.insert(l);
    return out;
}

// The pages drawn on the recording canvas: no rule runs through a printed value (its
// width as the recording canvas measures it), on any block of lines of a back page or in
// the money block of a front page; and the values are in the plain font.
TEST(StatementLayout, ColumnRulesPassBetweenTheValues) {
    struct Case {
        const char* code;
        const char* ounces;
        const char* payment;
        bool inCounty = false;
    };
    const Case cases[] = {{"SAL", "4.1", "imprint"}, {"SAL", "4.1", "meter"}, {"SNAF", "4.1", "imprint"},
                          {"SAF", "6", "meter"},     {"SNML", "5", "imprint"}, {"SAL", nullptr, "meter"},
                          {"SIP", "9.9", "imprint"}, {"FAL", nullptr, "meter"}, {"FAF", "4", "imprint"},
                          {"BNAF", "12", "imprint"}, {"LIP", "3", "meter"},    {"SCOF", "5", "meter"},
                          {"PAF", "4", "imprint", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.code) + " " + (c.ounces ? c.ounces : "-") + " " + c.payment);
        // Every case uses price category 0.
        SampleStatement f(c.code, c.ounces, "0", c.payment);
        if (c.inCounty) f.inCountyCopies();
        for (auto& n : f.s.sort.packagePieces) n *= 10;
        f.printFromMenu();
        ASSERT_TRUE(f.ui.messages.empty()) << f.ui.messages.back().text;
        const std::set<std::string> picture = pictureTexts(f);
        // Coordinates are in the recording printer's dots, with the y span from the top of the
        // text downward.
        struct Box {
            double x0, x1, y0, y1;
            std::string text;
        };
        std::vector<Box> values;
        std::vector<Box> rules;  // vertical lines
        // 13 stands until the log's first font line sets a size.
        double size = 13;
        bool bold = false;
        // `checked` counts every value tested across pages. The closing check uses it to catch a
        // log that yielded nothing.
        int page = 1, checked = 0;
        // A rule cuts a value when it lies more than 1 dot inside the value's x span and their y
        // spans overlap. For a value spanning 100–250, a rule at 101 passes and one at 150 fails.
        // Each page's lists are cleared after its check.
        auto check = [&] {
            for (const Box& v : values)
                for (const Box& r : rules)
                    if (r.x0 > v.x0 + 1 && r.x0 < v.x1 - 1 && r.y0 < v.y1 && r.y1 > v.y0)
                        ADD_FAILURE() << "page " << page << ": a rule at " << r.x0 << " cuts \"" << v.text << "\" ("
                                      << v.x0 << "-" << v.x1 << ")";
            checked += static_cast<int>(values.size());
            values.clear();
            rules.clear();
        };
        for (const std::string& l : f.printer.log) {
            std::istringstream in(l);
            std::string kind;
            in >> kind;
            // A new page or the document's end closes the current page, so values are checked only
            // against rules drawn on the same page.
            if (kind == "page" || kind == "end") {
                check();
                ++page;
            } else if (kind == "font") {
                std::string family, style;
                in >> family >> size >> style;
                bold = style == "bold";
            } else if (kind == "text" && !picture.count(l)) {
                EXPECT_FALSE(bold) << l;
                double x = 0, y = 0;
                // The position is written `x,y`, and `comma` swallows the separator.
                char comma = 0;
                in >> x >> comma >> y;
                std::string text;
                std::getline(in, text);
                // Drops the single space between the position and the text.
                text = text.substr(1);
                // Points become 300-per-inch dots: size 12 gives 50 dots. The width estimate is
                // half that per character, so `12.34` is 125 dots wide; the height is 60 dots.
                const double dots = size * 300 / 72.0;
                values.push_back({x, x + 0.5 * dots * static_cast<double>(text.size()), y, y + 1.2 * dots, text});
            } else if (kind == "line") {
                double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
                char comma = 0;
                in >> x1 >> comma >> y1 >> x2 >> comma >> y2;
                // Only vertical lines (x ends within half a dot) are rules. Their y ends are
                // ordered so the overlap test holds for either drawing direction.
                if (std::abs(x1 - x2) < 0.5) rules.push_back({x1, x1, std::min(y1, y2), std::max(y1, y2), ""});
            }
        }
        // More than 10 values must have been checked, so an unparsed log cannot pass.
        EXPECT_GT(checked, 10);
    }
}

// Each extra service's amount prints on the row captioned with its name, the name the
// instructions give it.
TEST(StatementLayout, ExtraServicesOnTheirOwnRows) {
    struct Case {
        const char* code;
        // `services` are the extras lines switched on; `captions` are the captions expected beside
        // the amounts, in that order.
        std::vector<int> services;  // extras.dat lines switched on
        bool nonbarcoded;
        std::vector<std::string> captions;
    };
    const Case cases[] = {
        {"FIP", {9}, true, {"Return Receipt", "IMB Non-compliance Fee"}},
        {"FMP", {5, 7}, false, {"Certified Restricted Delivery"}},
        {"FMP", {6, 7}, false, {"Registered", "Registered Restricted Delivery"}},
        {"LIP", {4}, false, {"Signature Confirmation"}},
        {"LMP", {4, 7, 10}, false, {"Signature Conf. Restricted", "Rtn. Rcpt. Electronic"}},
        {"BMP", {2, 8}, false, {"Insurance", "Rtn. Rcpt. for Merchandise"}},
        {"SIP", {1, 2, 7}, false, {"USPS Tracking", "Insurance", "Insurance Restricted Delivery"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // Bound Printed Matter takes 20 ounces, Standard 9.9 and other codes 6. Standard codes
        // alone use category 1.
        const bool bpm = c.code[0] == 'B';
        SampleStatement f(c.code, bpm ? "20" : c.code[0] == 'S' ? "9.9" : "6", c.code[0] == 'S' ? "1" : "0",
                          "meter");
        for (int line : c.services) f.s.settings.ExtrasSettings.set(static_cast<std::size_t>(line), "t");
        f.s.settings.ExtrasSettings.set(11, "250");
        f.s.settings.ExtrasSettings.set(12, "300");
        f.s.settings.MailTypeSettings.set(11, c.nonbarcoded ? "1" : "0");
        f.printFromMenu();
        ASSERT_TRUE(f.ui.messages.empty()) << f.ui.messages.back().text;
        // Page 3: captions in the picture's small type, values in 12.
        struct Text {
            double y;
            std::string text;
        };
        std::vector<Text> captions, values;
        int page = 1;
        double size = 13;
        for (const std::string& l : f.printer.log) {
            // Page numbers start at 1 and each `page` line begins the next, so page 3 follows the
            // second `page` line.
            if (l == "page") ++page;
            // The size follows the space after the family. For example, `font Helvetica 7 plain`
            // yields 7.
            if (l.rfind("font ", 0) == 0) size = leadingNumber(l.substr(l.find(' ', 5) + 1));
            if (page != 3 || l.rfind("text ", 0) != 0) continue;
            // A text line reads `text x,y words`. The y lies between the comma and the next space,
            // and the text follows that space.
            const auto comma = l.find(','), space = l.find(' ', comma);
            const Text t{leadingNumber(l.substr(comma + 1, space - comma - 1)), l.substr(space + 1)};
            (size < 9 ? captions : values).push_back(t);
        }
        std::vector<std::string> beside;
        for (const Text& v : values) {
            if (v.text.find('.') == std::string::npos || v.text[0] == '$') continue;  // amounts, not the total
            // Captions within 12 dots of a value's y count once each, in the order found. Those
            // starting with a digit are passed over.
            for (const Text& cap : captions)
                if (std::abs(cap.y - v.y) < 12 &&
                    std::find(beside.begin(), beside.end(), cap.text) == beside.end() && !std::isdigit(cap.text[0]))
                    beside.push_back(cap.text);
        }
        // `EXPECT_EQ` on the vectors also checks the order of the captions.
        EXPECT_EQ(beside, c.captions);
    }
}

}  // namespace
}  // namespace tallymark::testing
