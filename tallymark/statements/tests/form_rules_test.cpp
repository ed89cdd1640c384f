// The form facsimiles against their rules and boxes, with text measured in the real
// font: no text (caption or value) is crossed by a rule or a box's edge, no two texts
// overprint, and a value printed in a box sits inside it with a margin.

#include <gtest/gtest.h>

#include <QImage>
#include <QLineF>
#include <algorithm>
#include <set>
#include <sstream>
#include <optional>
#include <tuple>

#include "common/platform/painter_canvas.h"
#include "tallymark/statements/tests/sample_statement.h"

namespace tallymark::testing {
namespace {

using common::platform::FontStyle;

// A recording printer whose texts have the widths of the real font, keeping each page's
// texts (by their ink), rules (with their half width) and boxes.
struct MeasuredPrinter : common::platform::RecordingPrinter {
    // One printed text: its page, the ink rectangle in dots placed at the drawing point with
    // leading blanks skipped, and the string as it was drawn, blanks included.
    struct Text {
        int page;
        QRectF box;
        std::string text;
    };
    // A straight stroke, either a drawn line or one edge of a rectangle, with half the stroke
    // thickness in force when it was drawn; crosses() adds that half width to its clearance.
    struct Rule {
        int page;
        QLineF line;
        double halfWidth;
    };
    std::vector<Text> texts;
    std::vector<Rule> rules;
    // Every rectangle with its page; the value check looks among these for the box that a value
    // starts in.
    std::vector<std::pair<int, QRectF>> boxes;
    // Starts at 1 and goes up on each newPage, so every record carries the page number counted
    // from the first page.
    int page = 1;

    // The small image only gives the measuring canvas and the font metrics a device with 300 as
    // its resolution; no recorded drawing goes into it.
    MeasuredPrinter() : image_(8, 8, QImage::Format_ARGB32), measure_(image_, 300) {}

    // Keeps the recording, the measuring canvas and the metrics on one font, so the ink boxes
    // agree with the widths the layout code measured.
    void setFont(const FontStyle& f) override {
        RecordingPrinter::setFont(f);
        measure_.canvas().setFont(f);
        metrics_.emplace(common::platform::qfont(f), &image_);
    }
    // Half the new thickness applies to the rules drawn after this call; before any stroke is set,
    // the value is 0.5.
    void setStroke(const QColor& c, double thickness) override {
        RecordingPrinter::setStroke(c, thickness);
        halfWidth_ = thickness / 2;
    }
    // Widths and heights come from the real font, so the code under test places its text as it
    // would on paper.
    double textWidth(const std::string& t) override { return measure_.canvas().textWidth(t); }
    double textHeight(const std::string& t) override { return measure_.canvas().textHeight(t); }
    void drawText(double x, double y, const std::string& t) override {
        RecordingPrinter::drawText(x, y, t);
        // A text of blanks only, or an empty one, has no ink: it stays in the log but is not
        // checked. Without this return, first would be npos below and substr would throw.
        if (t.find_first_not_of(' ') == std::string::npos) return;
        // Metrics exist only after a setFont; a text drawn before any font was set measures with
        // the printer's current font.
        if (!metrics_) setFont(font());
        // Leading blanks take room but have no ink.
        const std::size_t first = t.find_first_not_of(' ');
        // For "  12", first is 2, so the ink starts two blank widths to the right of x.
        const double skip = first > 0 ? textWidth(t.substr(0, first)) : 0;
        const QRectF ink = metrics_->tightBoundingRect(QString::fromStdString(t.substr(first)));
        // The tight box is relative to the baseline, so adding the ascent to y turns the text's
        // top into its baseline before the box is placed.
        texts.push_back({page, ink.translated(x + skip, y + metrics_->ascent()), t});
    }
    void drawLine(double x1, double y1, double x2, double y2) override {
        RecordingPrinter::drawLine(x1, y1, x2, y2);
        rules.push_back({page, QLineF(x1, y1, x2, y2), halfWidth_});
    }
    void drawRect(const QRectF& r) override {
        RecordingPrinter::drawRect(r);
        // Each rectangle is kept whole for the margin check and also as its four edges among the
        // rules, so box edges are tested against texts like any other rule.
        boxes.emplace_back(page, r);
        for (const QLineF& l : {QLineF(r.topLeft(), r.topRight()), QLineF(r.topRight(), r.bottomRight()),
                                QLineF(r.bottomLeft(), r.bottomRight()), QLineF(r.topLeft(), r.bottomLeft())})
            rules.push_back({page, l, halfWidth_});
    }
    void newPage() override {
        // The base class runs first, then the count goes up, so everything recorded later carries
        // the new page.
        RecordingPrinter::newPage();
        ++page;
    }

private:
    QImage image_;
    common::platform::ImageCanvas measure_;
    std::optional<QFontMetricsF> metrics_;
    double halfWidth_ = 0.5;
};

// A horizontal or vertical rule runs through a text's ink or touches it.
bool crosses(const MeasuredPrinter::Rule& r, const QRectF& ink) {
    // With the default half width of 0.5, a rule must stay more than 1.5 dots from the ink on
    // every side.
    const double clear = r.halfWidth + 1;  // dots
    const QRectF t = ink.adjusted(-clear, -clear, clear, clear);
    const QLineF& l = r.line;
    const double x0 = std::min(l.x1(), l.x2()), x1 = std::max(l.x1(), l.x2());
    const double y0 = std::min(l.y1(), l.y2()), y1 = std::max(l.y1(), l.y2());
    // A rule less than half a dot tall counts as horizontal. Its y must lie strictly inside the
    // widened ink, and its span must overlap it across. For ink from 100 to 130, widened to
    // 98.5–131.5, a rule at 131 crosses and one at 132 does not.
    if (y1 - y0 < 0.5) return y0 > t.top() && y0 < t.bottom() && x0 < t.right() && x1 > t.left();
    // A rule less than half a dot wide is the vertical case, with x and y swapped.
    if (x1 - x0 < 0.5) return x0 > t.left() && x0 < t.right() && y0 < t.bottom() && y1 > t.top();
    // A slanted line never counts as crossing.
    return false;
}

// Two inks overprint when they overlap by more than half a dot across and by more than 30% of the
// shorter height. For heights 30 and 40, that means more than 9 dots of vertical overlap.
bool overprint(const QRectF& a, const QRectF& b) {
    const QRectF i = a.intersected(b);
    return i.width() > 0.5 && i.height() > 0.3 * std::min(a.height(), b.height());
}

using TextKey = std::tuple<int, int, std::string>;
// Rounding left and top to whole dots lets the same caption from two separate prints give one key.
// The key holds no page, so a caption matches at its position on any page.
TextKey keyOf(const MeasuredPrinter::Text& t) {
    return {static_cast<int>(std::lround(t.box.left())), static_cast<int>(std::lround(t.box.top())), t.text};
}

// The texts of the form's pictures alone (captions, headings), page by page as printed.
std::set<TextKey> pictureTexts(SampleStatement& f) {
    // A second printer draws only the pictures, so its texts are the captions and headings without
    // any values.
    MeasuredPrinter pictures;
    drawPagePictures(f, pictures);
    std::set<TextKey> out;
    for (const auto& t : pictures.texts) out.insert(keyOf(t));
    return out;
}

// Entries as long as the statement dialogs take them, or short ones with a short e-mail address.
void entries(common::LineList& info, bool longOnes) {
    // Statement information line numbers with sample texts; lines not named keep what they already
    // held.
    const std::vector<std::pair<int, const char*>> shortOnes = {
        {1, "Acme Mailers"}, {2, "12 Main St"}, {3, "Springfield, IL 62701-1234"}, {4, "(217) 555-0100"},
        {5, "Springfield"},  {7, "123"},       {12, "Pat Smith"},                 {13, "(217) 555-0101"},
        {16, "123456"},      {18, "info@example.com"}, {19, "1234567"},          {20, "7654321"},
        {26, "Acme Mailers"}, {27, "12 Main St"}, {28, "Springfield, IL 62701"}, {29, "654321"},
        {46, "1234-5678"},   {47, "Spring"},   {48, "04/15/2016"},              {49, "Farm News"},
        {50, "123"},         {54, "Pat Smith"},
    };
    if (longOnes)
        longEntries(info);
    else
        for (const auto& [line, text] : shortOnes) info.set(static_cast<std::size_t>(line), text);
    info.set(17, "ncoa");
    info.set(52, "n");
    info.set(53, "y");
}

TEST(FormRules, NoRuleCrossesATextAndValuesSitInTheirBoxes) {
    struct Case {
        const char* code;
        const char* ounces;
        const char* category;
        const char* payment;
        const char* affixed;
        int scale;  // pieces of every package multiplied, for amounts in the thousands
        bool longEntries;
    };
    // The mix covers the three affixed choices, both payments, long and short entries, both
    // categories, and scale 10 for four-digit amounts.
    const Case cases[] = {
        {"SAL", "6", "0", "meter", "correct", 1, false},     {"SAL", "4.1", "1", "imprint", "lowest", 10, true},
        {"SNML", "3.4", "1", "meter", "neither", 1, false},  {"SAF", "9.9", "0", "imprint", "correct", 10, true},
        {"SNAF", "3", "0", "meter", "lowest", 10, false},    {"SCOF", "5", "1", "meter", "correct", 10, true},
        {"SIP", "9.9", "1", "imprint", "correct", 10, true}, {"SMKP", "9.9", "0", "meter", "lowest", 10, false},
        {"SMP", "9.9", "1", "meter", "correct", 1, false},   {"FAL", nullptr, "0", "meter", "lowest", 10, true},
        {"FAF", "4", "0", "imprint", "correct", 10, false},  {"FNAF", "4", "1", "meter", "neither", 10, true},
        {"FIP", "10.5", "0", "meter", "correct", 10, true},  {"BNAF", "12", "0", "imprint", "correct", 10, true},
        {"BMP", "20", "0", "meter", "correct", 10, false},    {"LIP", "3", "0", "meter", "correct", 10, true},
        {"PAF", "4", "0", "imprint", "correct", 10, true},   {"PNAL", "2", "1", "meter", "correct", 1, false},
    };
    constexpr double margin = 2;  // dots at 300 dpi between a value's ink and its box
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.code) + " " + (c.ounces ? c.ounces : "-") + " " + c.payment +
                     (c.longEntries ? " long" : " short"));
        SampleStatement f(c.code, c.ounces, c.category, c.payment);
        entries(f.s.settings.StatementInfo, c.longEntries);
        f.s.settings.StatementInfo.set(8, c.affixed);
        f.s.settings.StatementInfo.set(15, "0.25");
        for (int line : {1, 2, 4, 5, 6, 7, 8, 9, 10}) f.s.settings.ExtrasSettings.set(static_cast<std::size_t>(line), "t");
        f.s.settings.ExtrasSettings.set(11, "250");
        f.s.settings.ExtrasSettings.set(12, "300");
        for (auto& n : f.s.sort.packagePieces) n *= c.scale;
        // Only accepted pieces are scaled and rejects stay as they were: 500 pieces with 20
        // rejects at scale 10 become 480 × 10 + 20 = 4820.
        f.s.counters.pieceCount = (f.s.counters.pieceCount - f.s.counters.rejectCount) * c.scale + f.s.counters.rejectCount;

        MeasuredPrinter printer;
        printer.selectResolution({300, 300});
        // The measuring printer serves only this print. The sample's own printer is put back after
        // pstate so that later steps draw into it.
        f.s.services.printer = &printer;
        f.ui.onPrintDialog(PrintDialogResult::Ok, PrintRequest{1, 999, 1});
        f.s.freshSortFlag = 0;
        pstate(f.s);
        f.s.services.printer = &f.printer;
        ASSERT_TRUE(f.ui.messages.empty()) << f.ui.messages.back().text;
        // At least two pages means more than the front page was printed and checked.
        ASSERT_GE(printer.page, 2);
        const std::set<TextKey> picture = pictureTexts(f);

        int values = 0;
        // Each text is tested against every rule on its page, then against each later text once (j
        // starts at i + 1), and, unless it is a picture text, against the boxes.
        for (std::size_t i = 0; i < printer.texts.size(); ++i) {
            const auto& t = printer.texts[i];
            for (const auto& r : printer.rules)
                if (r.page == t.page && crosses(r, t.box))
                    ADD_FAILURE() << "page " << t.page << ": a rule (" << r.line.x1() << "," << r.line.y1() << ")-("
                                  << r.line.x2() << "," << r.line.y2() << ") crosses \"" << t.text << "\" at "
                                  << t.box.left() << "," << t.box.top() << " " << t.box.width() << "x"
                                  << t.box.height();
            for (std::size_t j = i + 1; j < printer.texts.size(); ++j) {
                const auto& u = printer.texts[j];
                if (u.page == t.page && overprint(t.box, u.box))
                    ADD_FAILURE() << "page " << t.page << ": \"" << t.text << "\" at " << t.box.left() << ","
                                  << t.box.top() << " overprints \"" << u.text << "\" at " << u.box.left() << ","
                                  << u.box.top();
            }
            // A text whose position and string match a picture text is a caption: it skips the box
            // check and is not counted.
            if (picture.count(keyOf(t))) continue;
            // A value in a box keeps clear of its edges.
            ++values;
            // A value's box is the one holding the point one dot right of the ink's left edge at
            // mid height. That box, shrunk by the margin, must hold all the ink, so a box from 100
            // to 200 needs the ink within 102 to 198.
            const QPointF start(t.box.left() + 1, t.box.center().y());
            for (const auto& [page, box] : printer.boxes)
                if (page == t.page && box.contains(start) &&
                    !box.adjusted(margin, margin, -margin, -margin).contains(t.box))
                    ADD_FAILURE() << "page " << t.page << ": \"" << t.text << "\" at " << t.box.left() << ","
                                  << t.box.top() << " " << t.box.width() << "x" << t.box.height()
                                  << " is not inside its box " << box.left() << "," << box.top() << " "
                                  << box.width() << "x" << box.height() << " with a margin";
        }
        // More than 20 values shows the print filled the form and did not pass with nothing to
        // check.
        EXPECT_GT(values, 20);
    }
}

}  // namespace
}  // namespace tallymark::testing
