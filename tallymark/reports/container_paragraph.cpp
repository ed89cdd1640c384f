// Draws the instructions' paragraph before each container: its heading and how its pieces go in.
#include "tallymark/reports/container_paragraph.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "common/print_frame.h"
#include "common/settings_number.h"
#include "tallymark/prices/periodical_categories.h"
#include "tallymark/reports/mailing_type.h"
#include "tallymark/reports/print_frame.h"
#include "tallymark/reports/tray_tags.h"
#include "tallymark/tables/mail_types.h"
#include "tallymark/tables/report_rules.h"

namespace tallymark {

using common::platform::Canvas;
using common::platform::FontStyle;

namespace {

// Returns the string at index j, or an empty string when j is negative or past the end, so a short
// or missing column reads as empty instead of failing.
std::string at(const std::vector<std::string>& v, int j) {
    return j >= 0 && j < static_cast<int>(v.size()) ? v[static_cast<std::size_t>(j)] : std::string();
}

// Exact, case-sensitive match of x against each literal in turn.
bool in(const std::string& x, std::initializer_list<const char*> set) {
    for (const char* e : set)
        if (x == e) return true;
    return false;
}

// Only type "S" is a sack; every other type, empty included, reads as a tray. The leading space
// lets callers append it straight after "this" or a count.
std::string containerWord(const std::string& type) { return type == "S" ? " sack" : " tray"; }

// Parcels without bundles: loose in sacks, but for irregular bound parcels below the heavy weight.
bool unbundledParcels(const ReportsLayer& s) {
    // False without a mail type, for any type outside loose parcel sacks, and for First-Class.
    const std::optional<MailType> t = s.presort.mailType;
    if (!t || !inLooseParcelSacks(*t) || classOf(*t) == MailClass::FirstClass) return false;
    // Otherwise true when the type's rules do not bundle below the heavy weight, or when the piece
    // is heavy; a missing piece weight counts as 0 micro-ounces, which lets isHeavy decide.
    return !reportRules(*t).bundledBelowHeavyWeight || isHeavy(*t, s.settings.MailTypeSettings.pieceMicroOuncesOr0());
}

// Pieces of container j, or 0 when j is outside the column.
int piecesOf(const ReportsLayer& s, int j) {
    const auto& v = s.sort.containerPieces;
    return j >= 0 && j < static_cast<int>(v.size()) ? v[static_cast<std::size_t>(j)] : 0;
}

// Types "2", "1" and "E" each have their own full count; any other type, such as "S" or "T", is
// never full, so its instruction never takes the unbanded sentence.
bool trayFull(const ReportsLayer& s, int j) {
    const std::string type = at(s.sort.containerType, j);
    const int pieces = piecesOf(s, j);
    const auto& t = s.trayCapacities;
    return (type == "2" && pieces >= t.letterTrayFullCount) || (type == "1" && pieces >= t.shortTrayFullCount) ||
           (type == "E" && pieces >= t.emmTrayFullCount);
}

// The sentence after "This tray"/"This sack" (one or two lines) and the word it sets.
struct Instruction {
    // first is the sentence's first line, second its optional second line (empty for one line),
    // and word is "bundle", "group" or "none".
    std::string first, second, word;
};

// Picks one of three sentences: loose letter trays (by level, fullness and banding rules),
// unbundled parcels, or bundles for everything else, including no mail type.
Instruction instruction(const ReportsLayer& s, int j) {
    const std::optional<MailType> type = s.presort.mailType;
    const std::string level = at(s.sort.containerLevel, j);
    if (type && mailTypeRow(*type).preparation == Preparation::LooseLetterTrays) {
        const bool full = trayFull(s, j);
        // 5-digit and 3-digit levels, scheme or not, always list ZIP Codes and set word "none".
        const bool fiveOrThree = in(level, {"5DG", "3DG", "5DGS", "3DGS"});
        const ReportRules& rules = reportRules(*type);
        const bool grouped = rules.traysOfGroups;
        // For example, level "ADC" with traysOfGroups lists "groups" with word "group"; level
        // "5DG", or any level when the rules do not group, lists "zip codes" with word "none".
        const std::string what = fiveOrThree || !grouped ? "zip codes" : "groups";
        const std::string word = fiveOrThree ? "none" : grouped ? "group" : "none";
        const std::string lead = " should contain the following " + what + ", which should ";
        // A full tray is not banded, and the sentence stops there.
        if (full) return {lead + "not be banded:", "", word};
        if (rules.groupsBandedAsBundles) {
            // The tray is split into n bundles. With 250 pieces and n = 3 the second line reads
            // "approximately 83 pieces each" (integer division); an n of 0 or 1 gives the
            // single-bundle line.
            const int n = pseudobundle(s, j);
            if (n <= 1) return {lead + "be banded into 1 bundle:", "", word};
            return {lead + "be banded into " + std::to_string(n) + " bundles",
                    " of approximately " + std::to_string(piecesOf(s, j) / n) + " pieces each:", word};
        }
        // Trays that do not band their groups as bundles get the shifting sentence; the word
        // follows the same rule as above.
        return {" should contain the following zip codes, which should be banded as needed to prevent shifting:", "",
                !fiveOrThree && grouped ? "group" : "none"};
    }
    if (unbundledParcels(s))
        return {" should contain the following zip codes, which should not be bundled:", "", "none"};
    // Every other preparation lists bundles, each banded separately.
    return {" should contain the following bundles. Each bundle must be rubber-banded separately:", "", "bundle"};
}

// The postage category of the container's packages, or "Various" when they are of none
// or of several.
std::string presortCategory(const ReportsLayer& s, int j) {
    // Several rate codes share one name, so a container holding both "5B" and "5D" packages still
    // reads "5-Digit" rather than "Various".
    static const std::pair<const char*, const char*> names[] = {
        {"SB", "FSS"},     {"SD", "FSS"},  {"5B", "5-Digit"}, {"5D", "5-Digit"}, {"3B", "3-Digit"},
        {"3D", "3-Digit"}, {"SCF", "SCF"}, {"AD", "ADC"},     {"AB", "AADC"},    {"NDC", "NDC"},
        {"MB", "Mixed"},   {"MNDC", "Mixed"}, {"MD", "Mixed"}, {"BB", "Mixed"},  {"BS", "Mixed"},
        {"PRESORT", "Presort"}};
    std::string found;
    bool several = false;
    const auto& t = s.sort;
    // Packages are numbered from 1; the loop stops at nextPackage or at the end of the column,
    // whichever comes first.
    for (int k = 1; k < s.presort.nextPackage && k < static_cast<int>(t.packageContainer.size()); ++k) {
        if (t.packageContainer[static_cast<std::size_t>(k)] != j) continue;
        // The keys are distinct, so each package matches at most one row. A rate code not in the
        // table adds nothing, so a container holding only such packages reads "Various".
        for (const auto& [rate, name] : names) {
            if (t.packageRateLevel[static_cast<std::size_t>(k)] != rate) continue;
            if (found.empty()) found = name;
            else if (found != name) several = true;
        }
    }
    return found.empty() || several ? "Various" : found;
}

// Builds a fresh style instead of starting from the canvas font, so the family is always Arial and
// every other attribute takes its default.
void setFont(Canvas& c, double size, bool bold) {
    FontStyle f;
    f.family = "Arial";
    f.pointSize = size;
    f.bold = bold;
    c.setFont(f);
}

// Where the parts of the paragraph go, in dots, for a paragraph that starts at p.
struct Geometry {
    // heading, label and picture are the tops of those parts; q is the top of the text beside the
    // tag picture; sentence is the instruction's first line; bottom is the lowest drawn dot; next
    // is where the following paragraph starts.
    int heading, label, picture, q, sentence, bottom, next;
};

// Sets the canvas font to 13-point bold as a side effect, since that font measures the sentence;
// the caller sets its own font afterwards.
Geometry geometry(ReportsLayer& s, int j, int p, const Instruction& say) {
    const auto& u = s.reports.Printout;
    Canvas& c = s.services.printer->canvas();
    Geometry g;
    // The heading sits 6 points below the paragraph top, and the label 20 points below the
    // heading; the tag picture starts on the label's line.
    g.heading = p + u.dotsY(6);
    g.label = g.heading + u.dotsY(20);
    g.picture = g.label;
    const TagLayout layout = tagLayout(s, j);
    // A one-inch sack tag ends at its own card bottom, and every other layout at the standard card
    // bottom.
    const int frameBottom = g.picture + u.dotsY(layout == TagLayout::OneInchSack ? common::kTagPositions.oneInchCardBottom
                                                                                  : common::kTagPositions.cardBottom);
    g.q = pictureTextTop(s, j, g.picture);
    // The sentence is 74 points below q, and a second line goes 88 below q; the next paragraph
    // starts 94 points below q, or 108 when there are two lines.
    g.sentence = g.q + u.dotsY(74);
    const bool twoLines = !say.second.empty();
    g.next = g.q + u.dotsY(twoLines ? 108 : 94);
    setFont(c, 13, true);
    const int lastLine = twoLines ? g.q + u.dotsY(88) : g.sentence;
    // bottom is the lower of the tag frame and the last line's bottom, measured with the whole
    // sentence's text height.
    g.bottom = std::max(frameBottom, lastLine + common::RndTextHeight(c, say.first + say.second));
    return g;
}

}  // namespace

// Recomputes the instruction without drawing, so the word always matches the one sackheader
// returns.
std::string packageWord(const ReportsLayer& s, int j) { return instruction(s, j).word; }

std::string containerHeading(const ReportsLayer& s, int j) {
    const std::string type = at(s.sort.containerType, j);
    const std::string level = at(s.sort.containerLevel, j);
    const std::string dest = at(s.sort.containerDestination, j);
    // An unknown container type gives an empty article.
    std::string article = type == "S" ? " a" : type == "E" ? " an emm-type" : type == "T" ? " a flat-type"
                        : type == "1" ? " a 1-ft mm-type" : type == "2" ? " a 2-ft mm-type" : "";
    std::string word, where;
    if (level == "MADC") word = "mixed adc", where = "the remaining zip codes";
    else if (level == "MAAD") word = "mixed aadc", where = "the remaining zip codes";
    else if (level == "MNDC") word = "mixed ndc", where = "the remaining zip codes";
    else if (in(level, {"NDC", "ASF", "AADC", "ADC", "OMX", "SCF"})) word = level, where = level + " " + dest;
    else if (level == "3DGS") word = "3-digit scheme", where = "scheme " + dest;
    else if (level == "3DG") word = "3-digit", where = dest;
    else if (level == "FSF") word = "FSS facility", where = "facility " + dest;
    else if (level == "FSS") word = "FSS scheme", where = "scheme " + dest;
    else if (level == "5DGS") word = "5-digit scheme", where = "scheme " + dest;
    else if (level == "5DG") word = "5-digit", where = dest;
    // Only the sack's " a" changes: words sounding with a vowel take " an", as in "Make an ADC
    // sack"; the other types' articles are fixed phrases.
    if (article == " a" && in(word, {"ASF", "ADC", "AADC", "SCF", "OMX", "NDC", "FSS facility", "FSS scheme"}))
        article = " an";
    // Pieces read as 0 when j is past the end of the column.
    const int pieces =
        j < static_cast<int>(s.sort.containerPieces.size()) ? s.sort.containerPieces[static_cast<std::size_t>(j)] : 0;
    // For example, type "S", level "3DG", destination "123" and 1 piece give "Make a 3-digit sack
    // totaling 1 piece in 123:"; the plural starts at 2 pieces.
    return "Make" + article + " " + word + containerWord(type) + " totaling " + std::to_string(pieces) + " piece" +
           (pieces >= 2 ? "s" : "") + " in " + where + ":";
}

// Must run with the pen at the paragraph's top. On return, word holds the package word and the pen
// sits at the left margin where the next line starts.
void sackheader(ReportsLayer& s, int j, std::string& word) {
    auto& r = s.reports;
    auto& u = r.Printout;
    auto& printer = *s.services.printer;
    Canvas& c = printer.canvas();
    const std::string type = at(s.sort.containerType, j);
    const std::string container = containerWord(type);
    const Instruction say = instruction(s, j);

    // The room is what the paragraph draws (its tag picture and sentence), and never less
    // than 126 points, or 210 for a tray or the traditional tag style.
    int p = r.penY;
    // The paragraph fits when its room, taken from top, ends on or above the page height. Trays
    // and traditional tags ask for at least 210 points, sacks for at least 126.
    auto fits = [&](int top) {
        const bool tall = container == " tray" || s.settings.TagFontSettings.traditionalTags();
        const int room = std::max(u.dotsY(tall ? 210 : 126), geometry(s, j, top, say).bottom - top);
        return top + room <= printer.pageHeight();
    };
    if (!fits(p)) {
        // At or past the last page asked for, printing stops, and the pen and word stay unchanged.
        if (r.pageNumber >= u.toPage) {
            r.stopPrinting = true;
            return;
        }
        // A new sort page is started, and the paragraph begins at the pen that header leaves.
        header(s, "sort", false);
        p = r.penY;
    }
    // Recomputed at the final top, which may have moved to the new page.
    const Geometry g = geometry(s, j, p, say);
    // On pages outside the asked range nothing is drawn, but the pen still advances by the same
    // layout, so later page breaks fall where they would if every page were printed.
    const bool draw = u.printThisPage;

    setFont(c, 16, true);
    if (draw) common::textOut(c, u.dotsX(36), g.heading, containerHeading(s, j));
    setFont(c, 13, false);
    if (draw) common::textOut(c, u.dotsX(54), g.label, "Label this" + container + " as:");
    if (draw) drawTag(s, j, u.dotsX(155.52), g.picture, true);

    setFont(c, 13, false);
    const std::optional<MailType> mailType = s.presort.mailType;
    // The postage category block is drawn when there is no mail type, or when the type's rules ask
    // for it.
    if (draw && (!mailType || reportRules(*mailType).postageCategoryParagraph)) {
        const int x = u.dotsX(414);
        // Standard Mail, Bound Printed Matter and Lightweight list their entry discount too.
        const bool many = classIs(mailType, MailClass::Standard) || classIs(mailType, MailClass::BoundPrintedMatter) ||
                          classIs(mailType, MailClass::Lightweight);
        // It sits 414 points across, to the right of the tag picture and level with q.
        common::textOut(c, x, g.q, "All pieces in this" + container + " are in the");
        common::textOut(c, x, g.q + u.dotsY(12),
                        many ? "following postage categories:" : "following postage category:");
        if (many) common::textOut(c, x, g.q + u.dotsY(32), "Entry Discount: " + at(s.sort.containerEntryLevel, j));
        common::textOut(c, x, g.q + u.dotsY(46), "Presort Discount: " + presortCategory(s, j));
    }

    setFont(c, 13, true);
    std::string lead = "this" + container;
    // Capitalises the first letter, so "this sack" becomes "This sack".
    lead[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(lead[0])));
    if (draw) {
        common::textOut(c, u.dotsX(45), g.sentence, lead + say.first);
        // The second line uses the same q + 88 that geometry measured for the paragraph's bottom.
        if (!say.second.empty()) common::textOut(c, u.dotsX(45), g.q + u.dotsY(88), say.second);
    }
    setFont(c, 13, false);
    word = say.word;
    r.penX = u.dotsX(36);
    // The next paragraph starts at g.next, which is below the text lines even when the tag frame
    // reaches lower.
    r.penY = g.next;
}

}  // namespace tallymark
