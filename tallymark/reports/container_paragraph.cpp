#include "tallymark/reports/container_paragraph.h"

#include <cctype>

#include "common/print_frame.h"
#include "common/settings_number.h"
#include "tallymark/reports/print_frame.h"

namespace tallymark {

using common::platform::Canvas;
using common::platform::FontStyle;

namespace {

std::string at(const std::vector<std::string>& v, int j) {
    return j >= 0 && j < static_cast<int>(v.size()) ? v[static_cast<std::size_t>(j)] : std::string();
}

bool in(const std::string& x, std::initializer_list<const char*> set) {
    for (const char* e : set)
        if (x == e) return true;
    return false;
}

std::string containerWord(const std::string& type) { return type == "S" ? " sack" : " tray"; }

bool heavyParcels(const State& s) {
    bool ok = false;
    const double oz = QString::fromStdString(s.settings.MailTypeSettings.get(5)).trimmed().toDouble(&ok);
    return ok && oz >= 160;
}

bool trayFull(const State& s, int j) {
    const std::string type = at(s.sort.containerType, j);
    const int pieces = j < static_cast<int>(s.sort.containerPieces.size()) ? s.sort.containerPieces[static_cast<std::size_t>(j)] : 0;
    const auto& t = s.trayCapacities;
    return (type == "2" && pieces >= t.letterTrayFullCount) || (type == "1" && pieces >= t.shortTrayFullCount) ||
           (type == "E" && pieces >= t.emmTrayFullCount);
}

// The sentence after "This tray"/"This sack" and the word it sets.
std::pair<std::string, std::string> instruction(const State& s, int j) {
    const std::string& code = s.presort.mailTypeCode;
    const std::string level = at(s.sort.containerLevel, j);
    const bool full = trayFull(s, j);
    if (in(code, {"SML", "SAL", "FML", "FAL", "PAL"})) {
        const bool fiveOrThree = in(level, {"5DG", "3DG", "5DGS", "3DGS"});
        if (full) {
            if (!fiveOrThree && (code == "FML" || code == "PAL"))
                return {" should contain the following groups, which should not be banded:", "group"};
            return {" should contain the following zip codes, which should not be banded:", "none"};
        }
        if (fiveOrThree || code != "PAL")
            return {" should contain the following zip codes, which should be banded as needed to prevent shifting:",
                    !fiveOrThree && code == "FML" ? "group" : "none"};
        return {" should contain the following groups, which should be banded into 1 bundle:", "group"};
    }
    if (in(code, {"SMKP", "SIP", "SMP", "LIP", "LMP", "BMP"}) || (code == "BIP" && heavyParcels(s)))
        return {" should contain the following zip codes, which should not be bundled:", "none"};
    return {" should contain the following bundles. Each bundle must be rubber-banded separately:", "bundle"};
}

}  // namespace

std::string packageWord(const State& s, int j) { return instruction(s, j).second; }

std::string containerHeading(const State& s, int j) {
    const std::string type = at(s.sort.containerType, j);
    const std::string level = at(s.sort.containerLevel, j);
    const std::string dest = at(s.sort.containerDestination, j);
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
    if (article == " a" && in(word, {"ASF", "ADC", "AADC", "SCF", "OMX", "NDC", "FSS facility", "FSS scheme"}))
        article = " an";
    const int pieces =
        j < static_cast<int>(s.sort.containerPieces.size()) ? s.sort.containerPieces[static_cast<std::size_t>(j)] : 0;
    return "Make" + article + " " + word + containerWord(type) + " totaling " + std::to_string(pieces) + " piece" +
           (pieces >= 2 ? "s" : "") + " in " + where + ":";
}

void sackheader(State& s, int j, std::string& word) {
    auto& r = s.reports;
    auto& u = r.Printout;
    auto& printer = *s.services.printer;
    Canvas& c = printer.canvas();
    const std::string type = at(s.sort.containerType, j);
    int p = r.penY;
    const bool tall = containerWord(type) == " tray" || s.settings.TagFontSettings.get(7) == "1";
    if (p + u.dotsY(126) > printer.pageHeight() || (tall && p + u.dotsY(210) > printer.pageHeight())) {
        if (r.pageNumber >= u.toPage) {
            r.stopPrinting = true;
            return;
        }
        header(s, "sort", false);
        p = r.penY;
    }
    FontStyle f = c.font();
    f.pointSize = 16;
    f.bold = true;
    c.setFont(f);
    r.penY = p + u.dotsY(6);
    if (u.printThisPage) common::textOut(c, u.dotsX(36), r.penY, containerHeading(s, j));
    const auto [sentence, w] = instruction(s, j);
    f.pointSize = 13;
    c.setFont(f);
    std::string lead = "this" + containerWord(type);
    lead[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(lead[0])));
    const int q = r.penY + u.dotsY(20);
    if (u.printThisPage) common::textOut(c, u.dotsX(45), q, lead + sentence);
    f.bold = false;
    c.setFont(f);
    word = w;
    r.penX = u.dotsX(36);
    r.penY = q + u.dotsY(20);
}

}  // namespace tallymark
