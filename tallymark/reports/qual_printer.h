#pragma once
// One copy of the Price Qualification Report being laid out, with the Bundle, Container
// and Zone Reports that follow it: what the report and its sub-reports share (position,
// page steps, totals). Used by qual_report.cpp and qual_subreports.cpp only.

#include <cstdlib>
#include <set>

#include "common/print_frame.h"
#include "common/text.h"
#include "tallymark/presort/presort_common.h"
#include "tallymark/prices/periodical_categories.h"
#include "tallymark/prices/zones.h"
#include "tallymark/reports/print_frame.h"
#include "tallymark/reports/qual_columns.h"

namespace tallymark {

using common::platform::Canvas;
using common::platform::FontStyle;

// One copy of the report being laid out.
class QualPrinter {
public:
    explicit QualPrinter(ReportsLayer& s)
        : s_(s), r_(s.reports), u_(s.reports.Qual), printer_(*s.services.printer), c_(printer_.canvas()),
          code_(s.presort.mailTypeCode()) {
        w_ = s.settings.MailTypeSettings.pieceOuncesOr0();
    }

    void layout() {
        if (s_.freshSortFlag == 0) r_.pageNumber = 0;
        r_.reportPage = 0;
        u_.printThisPage = r_.pageNumber + 1 >= u_.fromPage;
        y_ = qualheader(true);
        totals_.fill(0);
        running_ = 0;
        if (periodical() || boundPrinted()) {
            auto& z = s_.prices.zoneTotals;
            z.zonePieces.fill(0);
            z.zoneInCountyPieces = z.zoneScfPieces = z.zoneAdcPieces = 0;
        }
        body();
        if (r_.stopPrinting) return;
        totalsRow();
        if (r_.stopPrinting) return;
        priceSummary();
        footnote();
        if (periodical()) {
            containerTotals(summaryY_);
            bundleTotals(summaryY_);
        }
        zoneWarning.clear();
        if (periodical()) {
            if (startSubreport(Sheet::Bundle)) bundlesummary();
            if (startSubreport(Sheet::Container)) containersummary();
        }
        if ((periodical() || boundPrinted()) && startSubreport(Sheet::Zone)) zonesummary(qualCount(running_));
        sheet_ = Sheet::Qual;
    }

    bool asterisk = false;  // kept over the copies
    // The zone-chart warning of the last Zone Summary; empty when the totals agreed.
    std::string zoneWarning;

private:
    static std::string zipText(int32_t zip) {
        std::string t = std::to_string(zip < 0 ? -static_cast<int64_t>(zip) : zip);
        while (t.size() < 5) t.insert(t.begin(), '0');
        return t;
    }

    // Which report the pages belong to: the qualification report or one of its sub-reports.
    enum class Sheet { Qual, Bundle, Container, Zone };
    Sheet sheet_ = Sheet::Qual;
    int subreportBasePage_ = 0;

    // Sub-reports (qual_subreports.cpp).
    double pageStep(bool first);
    double subheader();
    bool startSubreport(Sheet sheet);
    void bundlesummary();
    void containersummary();
    void zonesummary(const std::string& reportTotal);
    void zoneTotals(const std::string& reportTotal);
    void containerTotals(double y0);
    void bundleTotals(double y0);
    std::string typeWord(const std::string& type) const;
    std::string prefixedDestination(const std::string& level, const std::string& destination, bool fss) const;
    void summaryColumn(double xLabel, double xCount, double y0, const char* title,
                       const std::vector<std::pair<std::string, int64_t>>& lines, int64_t unlisted);
    // Periodicals flats whose summaries list FSS lines.
    bool fssLines() const {
        return codeIn(code_, {"PAF", "PCOF"}) || (code_ == "PNAF" && s_.settings.MailTypeSettings.machinable());
    }

    bool periodical() const { return !code_.empty() && code_[0] == 'P'; }
    bool boundPrinted() const { return !code_.empty() && code_[0] == 'B'; }
    bool drawing() const { return u_.printThisPage && !r_.stopPrinting; }
    double runningX() const { return code_ == "PCOF" ? 555 : 540; }

    void setStyle(bool bold) {
        FontStyle f = c_.font();
        f.bold = bold;
        f.pointSize = 13;
        c_.setFont(f);
    }
    // The room below the totals row's line that the totals row and the Price Summary take:
    // the row, the heading, the summary's lines, its TOTAL and the rule under it.
    double summaryRoom() const {
        const double lines = static_cast<double>(qualSummaryLines(code_, w_, s_.settings.MailTypeSettings.machinability()).size());
        const double need = 28 + 14 * (lines + 2) + 14;
        return need > 108 ? need : 108;
    }
    // Left-aligned at x, or further left when the text would run past the printable width.
    void textWithin(double x, double y, const std::string& t) {
        if (!drawing()) return;
        int left = u_.dotsX(x);
        const int width = common::RndTextWidth(c_, t);
        if (left + width > printer_.pageWidth()) left = printer_.pageWidth() - width;
        common::textOut(c_, left < 0 ? 0 : left, u_.dotsY(y), t);
    }
    void text(double x, double y, const std::string& t) {
        if (drawing()) common::textOut(c_, u_.dotsX(x), u_.dotsY(y), t);
    }
    void right(double x, double y, const std::string& t) {
        if (!r_.stopPrinting) common::rightprint(c_, u_, x, y, t);
    }
    // Right-aligned with a line under the text's width.
    void rightUnderlined(double x, double y, const std::string& t) {
        right(x, y, t);
        if (!drawing()) return;
        const int right = u_.dotsX(x);
        const int under = u_.dotsY(y) + common::RndTextHeight(c_, t);
        c_.drawLine(right - common::RndTextWidth(c_, t), under, right, under);
    }
    void rule(double y) {
        if (drawing()) c_.drawLine(u_.dotsX(36), u_.dotsY(y), u_.dotsX(545), u_.dotsY(y));
    }
    bool overflows(double bottom) const { return u_.dotsY(bottom) > printer_.pageHeight(); }
    void pageCheck(double margin) {
        if (!overflows(y_ + margin)) return;
        if (r_.pageNumber < u_.toPage)
            y_ = sheet_ == Sheet::Qual ? qualheader(false) : subheader();
        else
            r_.stopPrinting = true;
    }

    double qualheader(bool first) {
        pageStep(first);
        double y = 72;
        if (r_.stopPrinting) return y;
        const auto& mts = s_.settings.MailTypeSettings;
        const int64_t accepted = s_.counters.pieceCount - s_.counters.rejectCount;
        if (qualTooFewPieces(code_, accepted, s_.counters.nonbarcodedCount, mts.weightMode(), w_)) {
            setStyle(true);
            text(18, y, "THIS REPORT FOR DEMONSTRATION PURPOSES ONLY. - TOO FEW PIECES FOR PRESORT PRICES.");
            y += 28;
        }
        setStyle(false);
        const std::string version = versionLine(periodical() || boundPrinted());
        textWithin(version.find("ZAP") != std::string::npos ? 270 : 350, y, version);
        y += 14;
        text(36, y, "Report: USPS Qualification Report");
        text(250, y,
             periodical() ? "Title: " + s_.settings.StatementInfo.publicationTitle() : "Mailer: " + s_.settings.MailerSettings.company());
        text(500, y, "Page " + std::to_string(r_.reportPage));
        y += 14;
        text(36, y, "Entry: " + entrypoint(s_));
        text(250, y,
             periodical() ? "Pub. #: " + s_.settings.StatementInfo.publicationNumber() : "Mail ID: " + s_.settings.MailerSettings.jobId());
        y += 14;
        text(36, y, qualSortLine(code_, w_));
        text(250, y, "Date: " + shortDate(s_));
        y += 14;
        rule(y);
        y += 14;
        setStyle(true);
        for (const QualText& t : qualHeadingRow1(code_, w_, mts.trayType())) heading(t, y);
        for (const QualText& t : qualHeadingRow2(code_, w_, mts.trayType(), mts.machinability())) heading(t, y + 14);
        setStyle(false);
        return y + 14 + 20;
    }
    // The version line, with the zone chart's stamp when asked for and the chart has one.
    std::string versionLine(bool stamp) const {
        std::string version = "Tallymark Mac v" + s_.programVersion + " released " + s_.releaseDate;
        const auto& zc = s_.settings.LocalZoneChart;
        if (stamp && zc.count() > 1000 && !zc.get(1000).empty()) {
            const std::string e = zc.get(1000);
            version += " ZAP ZC" + (e.size() > 4 ? e.substr(4, 8) : std::string()) + e.substr(0, 4);
        }
        return version;
    }
    void heading(const QualText& t, double y) {
        if (!t.centred) return right(t.x, y, t.text);
        if (drawing()) common::textOut(c_, u_.dotsX(t.x) - common::RndTextWidth(c_, t.text) / 2, u_.dotsY(y), t.text);
    }

    void body() {
        const SortTables& t = s_.sort;
        for (int32_t c = 1; c <= t.containerRows(); ++c) {
            pageCheck(44);
            if (r_.pageNumber <= u_.toPage && !r_.stopPrinting) qualSack(c);
            for (int32_t p = 1; p <= t.packageRows(); ++p) {
                if (t.packageContainer[static_cast<std::size_t>(p)] != c) continue;
                pageCheck(44);
                package(c, p);
                y_ += 14;
            }
            if (r_.stopPrinting) return;
        }
    }

    void qualSack(int32_t c) {
        const auto i = static_cast<std::size_t>(c);
        const SortTables& t = s_.sort;
        right(54, y_, std::to_string(c));
        const std::string& type = t.containerType[i];
        if (type == "1" || type == "2") right(108, y_, type);
        const QualGroup g = qualGroup(code_);
        const double xl = g == QualGroup::CoSacked ? 91 : g == QualGroup::Flat ? 108 : 162;
        const double xd = g == QualGroup::CoSacked ? 130 : g == QualGroup::Flat ? 162 : 216;
        right(xl, y_, t.containerLevel[i]);
        right(xd, y_, t.containerDestination[i]);
    }

    // The destination and zone columns; the package's zone text.
    std::string qualPkg(int32_t c, int32_t p) {
        const SortTables& t = s_.sort;
        const auto i = static_cast<std::size_t>(p);
        const std::string& level = t.packageLevel[i];
        std::string D = t.packageDestination[i];
        if (codeIn(level, {"MADC", "OMX"})) D = "M" + D;
        if (codeIn(level, {"ADC", "AADC"})) D = "A" + D;
        if (codeIn(level, {"3DGS", "5DGS", "FSS"})) D = "S" + D;
        const std::string& cLevel = t.containerLevel[static_cast<std::size_t>(c)];
        if (codeIn(code_, {"SML", "SAL", "FAL", "BMP"}) || (code_ == "BIP" && w_ >= 160) ||
            (codeIn(code_, {"FML", "PAL"}) && level == "3DG" && cLevel == "3DG") || (code_ == "PAL" && level == "5DG"))
            D.clear();
        const QualGroup g = qualGroup(code_);
        const double xD = g == QualGroup::CoSacked ? 179 : g == QualGroup::Flat ? 216 : 270;
        if (!D.empty()) right(xD, y_, D);
        if (!periodical() && !boundPrinted()) return "";
        const std::string Z = zonepkg(s_, p, "", "");
        const double xZ = code_ == "PCOF" ? 216 : codeIn(code_, {"PNAL", "PAL"}) ? 306 : 270;
        const bool mixed = (code_ == "PCOF" || boundPrinted()) && Z.find('/') != std::string::npos;
        right(xZ, y_, mixed ? "M" : Z);
        return Z;
    }

    void package(int32_t c, int32_t p) {
        if (r_.stopPrinting) return;
        const SortTables& t = s_.sort;
        const auto i = static_cast<std::size_t>(p);
        std::string Z;
        const int32_t icBefore = s_.prices.zoneTotals.zoneInCountyPieces;
        if (!isParcelCode(code_)) Z = qualPkg(c, p);
        const int32_t icGrowth = s_.prices.zoneTotals.zoneInCountyPieces - icBefore;

        std::string R = t.packageRateLevel[i], I;
        int64_t nR = t.packagePieces[i], nI = 0;
        if (periodical() && Z.find("IC") != std::string::npos) {
            I = icrate(s_, c, p);
            if (I == R) {
                I.clear();
            } else if (Z == "IC") {
                R.clear();
                nR = 0;
                nI = t.packagePieces[i];
            } else {
                nI = icGrowth;
                nR = t.packagePieces[i] - nI;
            }
        }
        const QualColumns cols = qualPriceColumns(code_, R, I);
        if (cols.totalR >= 0) totals_[static_cast<std::size_t>(cols.totalR)] += nR;
        if (cols.totalI >= 0) totals_[static_cast<std::size_t>(cols.totalI)] += nI;

        const bool star = codeIn(t.containerLevel[static_cast<std::size_t>(c)], {"3DG", "3DGS"}) &&
                          codeIn(t.packageRateLevel[i], {"AB", "AD"});
        const std::string& level = t.packageLevel[i];
        if (!codeIn(level, {"5DGS", "FSS", "3DGS"})) return counts(cols, nR, nI, star);

        // Listed by ZIP: one line per ZIP, or per 3-digit prefix of a 3-digit scheme package.
        const bool firstOnRow = codeIn(code_, {"SAL", "FAL", "SML", "FML"});
        const bool dash = !codeIn(code_, {"SAL", "FAL", "SML", "FML", "FNAF"});
        const QualGroup g = qualGroup(code_);
        const double xZip = g == QualGroup::CoSacked                                   ? 189
                            : codeIn(code_, {"BMP"}) || (code_ == "BIP" && w_ >= 160)      ? 170
                            : g == QualGroup::Flat                                     ? 226
                                                                                       : 270;
        std::set<int32_t> donePrefixes;
        bool first = true;
        for (int32_t gi = 1; gi <= t.zipGroupRows(); ++gi) {
            const auto gix = static_cast<std::size_t>(gi);
            if (t.zipGroupPackage[gix] != p) continue;
            const int32_t absZip = t.zipGroupZip[gix] < 0 ? -t.zipGroupZip[gix] : t.zipGroupZip[gix];
            if (level == "3DGS" && donePrefixes.count(absZip / 100)) continue;
            if (!first || !firstOnRow) {
                y_ += 14;
                pageCheck(44);
                if (r_.stopPrinting) return;
            }
            first = false;
            int64_t pieces = 0, inCounty = 0;
            std::string zip = zipText(t.zipGroupZip[gix]);
            if (level == "3DGS") {
                zip = zip.substr(0, 3);
                donePrefixes.insert(absZip / 100);
                for (int32_t k = gi; k <= t.zipGroupRows(); ++k) {
                    const auto kx = static_cast<std::size_t>(k);
                    const int32_t z = t.zipGroupZip[kx] < 0 ? -t.zipGroupZip[kx] : t.zipGroupZip[kx];
                    if (t.zipGroupPackage[kx] != p || z / 100 != absZip / 100) continue;
                    pieces += t.zipGroupPieces[kx];
                    inCounty += t.zipGroupInCountyPieces[kx];
                }
            } else {
                pieces = t.zipGroupPieces[gix];
                inCounty = t.zipGroupInCountyPieces[gix];
            }
            right(xZip, y_, dash ? "- " + zip : zip);
            if (!I.empty())
                counts(cols, pieces - inCounty, inCounty, star);
            else
                counts(cols, pieces, 0, star);
        }
    }

    void counts(const QualColumns& cols, int64_t nR, int64_t nI, bool star) {
        if (cols.xR > 0 && nR > 0) {
            const std::string n = qualCount(nR);
            right(cols.xR, y_, n);
            if (star) {
                // The asterisk stands just past the column.
                if (drawing()) common::textOut(c_, u_.dotsX(cols.xR), u_.dotsY(y_), "*");
                asterisk = true;
            }
        }
        if (cols.xI > 0 && nI > 0) right(cols.xI, y_, qualCount(nI));
        running_ += nR + nI;
        right(runningX(), y_, qualCount(running_));
    }

    int64_t total(QualCat c) const { return totals_[static_cast<std::size_t>(c)]; }

    void totalsRow() {
        rule(y_);
        y_ += 14;
        if (overflows(y_ + summaryRoom()) || (overflows(y_ + 320) && (code_ == "SCOF" || periodical()))) {
            if (r_.pageNumber >= u_.toPage) {
                r_.stopPrinting = true;
                return;
            }
            y_ = qualheader(false);
        }
        setStyle(true);
        text(36, y_, "TOTALS");
        setStyle(false);
        const auto& mts = s_.settings.MailTypeSettings;
        for (const QualTotalCell& cell : qualTotalsRow(code_, w_, mts.machinability()))
            right(cell.x, y_, qualCount(total(cell.cat)));
        right(runningX(), y_, qualCount(running_));
        y_ += 28;
    }

    void summaryLine(const std::string& label, int64_t n, bool underlined) {
        text(36, y_, label);
        if (underlined)
            rightUnderlined(216, y_, qualCount(n));
        else
            right(216, y_, qualCount(n));
        y_ += 14;
    }

    void priceSummary() {
        summaryY_ = y_;
        setStyle(true);
        text(36, y_, "Price Summary");
        right(216, y_, "Pieces");
        setStyle(false);
        y_ += 14;
        using C = QualCat;
        if (code_ == "SCOF" || code_ == "PCOF") {
            y_ += 14;
            setStyle(true);
            summaryLine("Auto/Nonauto FSS (SB)", total(C::SB), false);
            setStyle(false);
            y_ += 14;  // 28 after the line in all
            if (code_ == "PCOF") summaryLine("In-County Auto Basic (BB)", total(C::BB), false);
            summaryLine("Automation 5-Digit (5B)", total(C::B5), false);
            summaryLine("Automation 3-Digit (3B)", total(C::B3), false);
            summaryLine("Automation ADC (AB)", total(C::AB), false);
            summaryLine("Automation Mixed ADC (MB)", total(C::MB), true);
            setStyle(true);
            summaryLine("TOTAL Automation", total(C::B5) + total(C::B3) + total(C::AB) + total(C::MB) + total(C::BB),
                        false);
            setStyle(false);
            y_ += 14;
            if (code_ == "PCOF") summaryLine("In-County Basic (BS)", total(C::BS), false);
            summaryLine("Nonauto 5-Digit (5D)", total(C::D5), false);
            summaryLine("Nonauto 3-Digit (3D)", total(C::D3), false);
            summaryLine("Nonauto ADC (AD)", total(C::AD), false);
            summaryLine("Nonauto Mixed ADC (MD)", total(C::MD), true);
            setStyle(true);
            summaryLine("TOTAL Nonauto", total(C::D5) + total(C::D3) + total(C::AD) + total(C::MD) + total(C::BS),
                        true);
            y_ += 14;
            summaryLine("TOTAL Co-Sacked", running_, true);
            setStyle(false);
        } else {
            const auto lines = qualSummaryLines(code_, w_, s_.settings.MailTypeSettings.machinability());
            for (std::size_t k = 0; k < lines.size(); ++k)
                summaryLine(lines[k].label, total(lines[k].cat), k + 1 == lines.size());
            setStyle(true);
            summaryLine(qualSummaryTotalLabel(code_), running_, false);
            setStyle(false);
        }
        if (codeIn(code_, {"PNAF", "PIP", "PAF", "PCOF"})) y_ += 28;
        rule(y_);
    }

    void footnote() {
        if (!asterisk || codeIn(code_, {"FML", "FNAF"})) return;
        pageCheck(38);
        if (r_.stopPrinting) return;
        setStyle(false);
        y_ += 14;
        text(36, y_,
             "* Containers marked with an asterisk are 3-digit origin containers, priced at ADC/AADC price level "
             "with no minimum.");
        y_ += 12;
        text(36, y_,
             "USPS personnel: For questions about pricing these 3-digit origin containers at the ADC/AADC price "
             "level, please");
        y_ += 12;
        text(36, y_,
             "see the section on 3-Digit traying or sacking in Quick Service Guide " + qualFootnoteSection(code_) +
                 ".");
    }

    ReportsLayer& s_;
    ReportsState& r_;
    common::PrintUnit& u_;
    common::platform::Printer& printer_;
    Canvas& c_;
    std::string code_;
    double w_ = 0;
    double y_ = 0, summaryY_ = 0;
    QualTotals totals_{};
    int64_t running_ = 0;
};


}  // namespace tallymark
