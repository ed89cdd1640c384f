// The Price Qualification Report: its heading, a row per container and package (per ZIP
// of the packages listed by ZIP), the totals row, the Price Summary and the footnote.

#include "tallymark/reports/qual_printer.h"

#include <set>

#include "common/text.h"
#include "tallymark/presort/presort_common.h"
#include "tallymark/prices/periodical_categories.h"
#include "tallymark/prices/zones.h"
#include "tallymark/reports/print_frame.h"
#include "tallymark/tables/mail_types.h"
#include "tallymark/tables/qual_rules.h"

namespace tallymark {

using common::platform::FontStyle;

namespace {

// This strips the sign that marks a ZIP group, so ZIPs and their 3-digit prefixes compare by
// value.
int32_t absolute(int32_t zip) { return zip < 0 ? -zip : zip; }

}  // namespace

QualPrinter::QualPrinter(ReportsLayer& s)
    : s_(s),
      r_(s.reports),
      u_(s.reports.Qual),
      printer_(*s.services.printer),
      c_(printer_.canvas()),
      pen_(c_, u_, &r_.stopPrinting),
      type_(s.presort.type()),
      w_(s.settings.MailTypeSettings.pieceMicroOuncesOr0()) {}

void QualPrinter::layout() {
    // Page numbers restart only when freshSortFlag is 0; otherwise they continue from the earlier
    // reports. reportPage always restarts.
    if (s_.freshSortFlag == 0) r_.pageNumber = 0;
    r_.reportPage = 0;
    // A page prints once its number reaches fromPage. With fromPage 3 and pageNumber 1, 2 >= 3
    // fails, so the first page is not drawn.
    u_.printThisPage = r_.pageNumber + 1 >= u_.fromPage;
    y_ = qualheader(true);
    totals_.fill(0);
    running_ = 0;
    // Only Periodicals and Bound Printed Matter use the zone totals. Zone lookups in qualPkg add
    // to these counts, and package reads the growth in zoneInCountyPieces, so they must start at
    // zero.
    if (periodical() || boundPrinted()) {
        auto& z = s_.prices.zoneTotals;
        z.zonePieces.fill(0);
        z.zoneInCountyPieces = z.zoneScfPieces = z.zoneAdcPieces = 0;
    }
    body();
    // Page checks set stopPrinting once toPage has been passed. All later sections are then
    // skipped.
    if (r_.stopPrinting) return;
    totalsRow();
    if (r_.stopPrinting) return;
    priceSummary();
    footnote();
    if (periodical()) {
        // These totals print from the Price Summary's top line, beside it. For Periodicals flats,
        // priceSummary leaves 28 extra points for them.
        containerTotals(summaryY_);
        bundleTotals(summaryY_);
    }
    zoneWarning.clear();
    if (periodical()) {
        if (startSubreport(Sheet::Bundle)) bundlesummary();
        if (startSubreport(Sheet::Container)) containersummary();
    }
    if ((periodical() || boundPrinted()) && startSubreport(Sheet::Zone)) zonesummary(qualCount(running_));
    // Subreports switch sheet_, so sheet_ is put back here. This way a later pageCheck starts new
    // pages with the qualification header.
    sheet_ = Sheet::Qual;
}

// Periodicals flats whose summaries list FSS lines.
bool QualPrinter::fssLines() const {
    return periodical() && qualFssApplies(qualRules(type_).fssTotal, s_.settings.MailTypeSettings.machinability());
}

bool QualPrinter::periodical() const { return classOf(type_) == MailClass::Periodicals; }
bool QualPrinter::boundPrinted() const { return classOf(type_) == MailClass::BoundPrintedMatter; }
bool QualPrinter::drawing() const { return pen_.draws(); }
double QualPrinter::runningX() const { return qualRules(type_).runningX; }

void QualPrinter::setStyle(bool bold) {
    FontStyle f = c_.font();
    f.bold = bold;
    // Every style is 13 point; only boldness changes.
    f.pointSize = 13;
    c_.setFont(f);
}

// The room below the totals row's line that the totals row and the Price Summary take:
// the row, the heading, the summary's lines, its TOTAL and the rule under it.
double QualPrinter::summaryRoom() const {
    const double lines =
        static_cast<double>(qualSummaryLines(type_, w_, s_.settings.MailTypeSettings.machinability()).size());
    // The room is 28 for the totals row, 14 per summary line plus two more for the heading and
    // TOTAL, and 14 for the rule. Four lines give 28 + 84 + 14 = 126. One line gives 84, so the
    // floor of 108 applies.
    const double need = 28 + 14 * (lines + 2) + 14;
    return need > 108 ? need : 108;
}

// Left-aligned at x, or further left when the text would run past the printable width.
void QualPrinter::textWithin(double x, double y, const std::string& t) {
    if (!drawing()) return;
    int left = u_.dotsX(x);
    const int width = common::RndTextWidth(c_, t);
    // The text is shifted so its right edge meets the page width. It is clamped at 0 when it is
    // wider than the page.
    if (left + width > printer_.pageWidth()) left = printer_.pageWidth() - width;
    common::textOut(c_, left < 0 ? 0 : left, u_.dotsY(y), t);
}

void QualPrinter::text(double x, double y, const std::string& t) { pen_.text(x, u_.dotsY(y), t); }
void QualPrinter::textBefore(double x, double end, double y, const std::string& t) {
    pen_.textBefore(x, end, u_.dotsY(y), t);
}
void QualPrinter::right(double x, double y, const std::string& t) { pen_.right(x, u_.dotsY(y), t); }
void QualPrinter::rightUnderlined(double x, double y, const std::string& t) {
    pen_.rightUnderlined(x, u_.dotsY(y), t);
}
void QualPrinter::rule(double y) { pen_.rule(u_.dotsY(y), 36, 545); }

// bottom is in report units, and it is converted to device dots before being compared with the
// page height.
bool QualPrinter::overflows(double bottom) const { return u_.dotsY(bottom) > printer_.pageHeight(); }

void QualPrinter::pageCheck(double margin) {
    // When y_ + margin still fits, nothing changes. Otherwise the current sheet's header starts a
    // new page, or, once toPage is reached, printing stops.
    if (!overflows(y_ + margin)) return;
    if (r_.pageNumber < u_.toPage)
        y_ = sheet_ == Sheet::Qual ? qualheader(false) : subheader();
    else
        r_.stopPrinting = true;
}

double QualPrinter::qualheader(bool first) {
    pageStep(first);
    double y = 72;
    if (r_.stopPrinting) return y;
    const auto& mts = s_.settings.MailTypeSettings;
    const int64_t accepted = s_.counters.pieceCount - s_.counters.rejectCount;
    // The notice takes 28 points, which pushes the rest of the header down.
    if (qualTooFewPieces(type_, accepted, s_.counters.nonbarcodedCount, mts.weightMode(), w_)) {
        setStyle(true);
        text(18, y, "THIS REPORT FOR DEMONSTRATION PURPOSES ONLY. - TOO FEW PIECES FOR PRESORT PRICES.");
        y += 28;
    }
    setStyle(false);
    const std::string version = versionLine(periodical() || boundPrinted());
    // A version line that carries the zone stamp is longer, so it starts further left.
    textWithin(version.find("ZAP") != std::string::npos ? 270 : 350, y, version);
    y += 14;
    headingLines(y, "Report: USPS Qualification Report", r_.reportPage);
    // The three heading lines take 42 points, 14 each.
    y += 42;
    rule(y);
    y += 14;
    setStyle(true);
    for (const QualText& t : qualHeadingRow1(type_, w_, mts.trayType())) heading(t, y);
    for (const QualText& t : qualHeadingRow2(type_, w_, mts.trayType(), mts.machinability())) heading(t, y + 14);
    setStyle(false);
    // The body starts 20 points below heading row 2.
    return y + 14 + 20;
}

// The three lines under the version line of the report and its sub-reports, from line y.
// The user's texts (company, job, publication, entry facility) may be of any length: each
// is fitted to end before the column after it.
void QualPrinter::headingLines(double y, const std::string& report, int page) {
    constexpr double kGap = 6;
    constexpr double kMiddle = 250, kPage = 500, kRight = 545;
    const auto& st = s_.settings;
    // Each text ends 6 points before the next column: the middle column starts at 250 and the page
    // number at 500.
    textBefore(36, kMiddle - kGap, y, report);
    textBefore(kMiddle, kPage - kGap, y,
               periodical() ? "Title: " + st.StatementInfo.publicationTitle() : "Mailer: " + st.MailerSettings.company());
    text(kPage, y, "Page " + std::to_string(page));
    textBefore(36, kMiddle - kGap, y + 14, "Entry: " + entrypoint(s_));
    textBefore(kMiddle, kRight, y + 14,
               periodical() ? "Pub. #: " + st.StatementInfo.publicationNumber() : "Mail ID: " + st.MailerSettings.jobId());
    textBefore(36, kMiddle - kGap, y + 28, qualSortLine(type_, w_));
    textBefore(kMiddle, kRight, y + 28, "Date: " + shortDate(s_));
}

// The version line, with the zone chart's stamp when asked for and the chart has one.
std::string QualPrinter::versionLine(bool stamp) const {
    std::string version = "Tallymark Mac v" + s_.programVersion + " released " + s_.releaseDate;
    const auto& zc = s_.settings.LocalZoneChart;
    if (stamp && !zc.editionStamp().empty()) {
        const std::string e = zc.editionStamp();
        // The stamp is rearranged as characters 4 to 11 followed by the first four, so "abcdwxyz"
        // becomes "ZCwxyzabcd". A stamp of four or fewer characters is used unchanged.
        version += " ZAP ZC" + (e.size() > 4 ? e.substr(4, 8) : std::string()) + e.substr(0, 4);
    }
    return version;
}

void QualPrinter::heading(const QualText& t, double y) {
    // Centred headings such as "Prices" are centred on x. All others are right-aligned to end at
    // x.
    if (t.centred)
        pen_.centred(t.x, u_.dotsY(y), t.text);
    else
        right(t.x, y, t.text);
}

void QualPrinter::body() {
    const SortTables& t = s_.sort;
    // The index is refreshed before listing, so packagesOf and groupsOf follow the current sort.
    s_.prices.index.refresh(s_);
    for (int32_t c = 1; c <= t.containerRows(); ++c) {
        pageCheck(44);
        // A container row prints only while the page is within toPage and printing has not
        // stopped.
        if (r_.pageNumber <= u_.toPage && !r_.stopPrinting) qualSack(c);
        for (int32_t p : s_.prices.index.packagesOf(c)) {
            pageCheck(44);
            package(c, p);
            // Each package takes one row here; zipLines advances y_ itself for any further ZIP
            // rows.
            y_ += 14;
        }
        if (r_.stopPrinting) return;
    }
}

void QualPrinter::qualSack(int32_t c) {
    const auto i = static_cast<std::size_t>(c);
    const SortTables& t = s_.sort;
    right(54, y_, std::to_string(c));
    const std::string& type = t.containerType[i];
    // The container type prints only when it is "1" or "2".
    if (type == "1" || type == "2") right(108, y_, type);
    const QualGroup g = qualGroup(type_);
    // The level and destination columns depend on the group: co-sacked 91 and 130, flats 108 and
    // 162, letters 162 and 216. These positions match heading row 2's "Lvl" and "Zip".
    const double xl = g == QualGroup::CoSacked ? 91 : g == QualGroup::Flat ? 108 : 162;
    const double xd = g == QualGroup::CoSacked ? 130 : g == QualGroup::Flat ? 162 : 216;
    right(xl, y_, t.containerLevel[i]);
    right(xd, y_, t.containerDestination[i]);
}

// The destination and zone columns; the package's zone text.
std::string QualPrinter::qualPkg(int32_t c, int32_t p) {
    const SortTables& t = s_.sort;
    const auto i = static_cast<std::size_t>(p);
    const std::string& level = t.packageLevel[i];
    std::string D = t.packageDestination[i];
    // The package level adds a prefix: "M" for MADC or OMX, "A" for ADC or AADC, and "S" for
    // scheme levels. Level "AADC" with destination "123" prints "A123".
    if (codeIn(level, {"MADC", "OMX"})) D = "M" + D;
    if (codeIn(level, {"ADC", "AADC"})) D = "A" + D;
    if (codeIn(level, {"3DGS", "5DGS", "FSS"})) D = "S" + D;
    const std::string& cLevel = t.containerLevel[static_cast<std::size_t>(c)];
    // Types without a destination column, and group packages that their tray already names.
    const QualRules& r = qualRules(type_);
    if (!r.packageDestination || qualNoBundles(type_, w_) ||
        (!r.groupDestinationInGroupTray && level == "3DG" && cLevel == "3DG") ||
        (!r.fiveDigitGroupDestination && level == "5DG"))
        D.clear();
    const QualGroup g = qualGroup(type_);
    const double xD = g == QualGroup::CoSacked ? 179 : g == QualGroup::Flat ? 216 : 270;
    if (!D.empty()) right(xD, y_, D);
    if (!periodical() && !boundPrinted()) return "";
    const std::string Z = zonepkg(s_, p, "", "");
    // Types with mixedZoneAsM print "M" for a zone that contains '/'. The full zone text is still
    // returned for the in-county test in package.
    const bool mixed = r.mixedZoneAsM && Z.find('/') != std::string::npos;
    right(r.zoneX, y_, mixed ? "M" : Z);
    return Z;
}

void QualPrinter::package(int32_t c, int32_t p) {
    if (r_.stopPrinting) return;
    const SortTables& t = s_.sort;
    const auto i = static_cast<std::size_t>(p);
    std::string Z;
    // The difference before and after qualPkg is the number of in-county pieces that this
    // package's zone lookup added.
    const int32_t icBefore = s_.prices.zoneTotals.zoneInCountyPieces;
    // Parcel codes skip the destination and zone columns. Z stays empty, so the in-county split
    // never applies to them.
    if (!isParcelCode(type_)) Z = qualPkg(c, p);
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
    const QualColumns cols = qualPriceColumns(type_, R, I);
    // A total index of -1 means the count joins no total.
    if (cols.totalR >= 0) totals_[static_cast<std::size_t>(cols.totalR)] += nR;
    if (cols.totalI >= 0) totals_[static_cast<std::size_t>(cols.totalI)] += nI;

    // The asterisk marks AB or AD packages in 3-digit origin containers.
    const bool star = codeIn(t.containerLevel[static_cast<std::size_t>(c)], {"3DG", "3DGS"}) &&
                      codeIn(t.packageRateLevel[i], {"AB", "AD"});
    // Non-scheme packages print their counts on the package row. Scheme packages are listed by ZIP
    // instead.
    if (!codeIn(t.packageLevel[i], {"5DGS", "FSS", "3DGS"})) return counts(cols, nR, nI, star);
    zipLines(p, cols, !I.empty(), star);
}

// A package listed by ZIP: one line per ZIP, or per 3-digit prefix of a 3-digit scheme package.
void QualPrinter::zipLines(int32_t p, const QualColumns& cols, bool inCountyColumn, bool star) {
    const SortTables& t = s_.sort;
    const bool byPrefix = t.packageLevel[static_cast<std::size_t>(p)] == "3DGS";
    const QualRules& r = qualRules(type_);
    const bool firstOnRow = r.zipOnPackageRow;
    const bool dash = r.zipDash;
    const QualGroup g = r.group;
    const double xZip = g == QualGroup::CoSacked    ? 189
                        : qualNoBundles(type_, w_) ? 170
                        : g == QualGroup::Flat      ? 226
                                                    : 270;
    const std::vector<int32_t>& groups = s_.prices.index.groupsOf(p);
    std::set<int32_t> donePrefixes;
    bool first = true;
    for (auto it = groups.begin(); it != groups.end(); ++it) {
        const auto gix = static_cast<std::size_t>(*it);
        const int32_t absZip = absolute(t.zipGroupZip[gix]);
        // absZip / 100 is the 3-digit prefix, so 12345 gives 123. The first group with a prefix
        // sums all later groups that share it, and those later groups are then skipped.
        if (byPrefix && donePrefixes.count(absZip / 100)) continue;
        // When zipOnPackageRow is set, the first ZIP shares the package row. Every other ZIP gets
        // a new line and a page check.
        if (!first || !firstOnRow) {
            y_ += 14;
            pageCheck(44);
            if (r_.stopPrinting) return;
        }
        first = false;
        int64_t pieces = 0, inCounty = 0;
        std::string zip = qualZip(t.zipGroupZip[gix]);
        if (byPrefix) {
            // qualZip always gives five digits, so its first three are the prefix.
            zip = zip.substr(0, 3);
            donePrefixes.insert(absZip / 100);
            for (auto k = it; k != groups.end(); ++k) {
                const auto kx = static_cast<std::size_t>(*k);
                if (absolute(t.zipGroupZip[kx]) / 100 != absZip / 100) continue;
                pieces += t.zipGroupPieces[kx];
                inCounty += t.zipGroupInCountyPieces[kx];
            }
        } else {
            pieces = t.zipGroupPieces[gix];
            inCounty = t.zipGroupInCountyPieces[gix];
        }
        right(xZip, y_, dash ? "- " + zip : zip);
        // In-county pieces are split out only when the package has an in-county code that differs
        // from its price category.
        if (inCountyColumn)
            counts(cols, pieces - inCounty, inCounty, star);
        else
            counts(cols, pieces, 0, star);
    }
}

void QualPrinter::counts(const QualColumns& cols, int64_t nR, int64_t nI, bool star) {
    // A zero count prints nothing, but the running total still advances and prints on every line.
    if (cols.xR > 0 && nR > 0) {
        const std::string n = qualCount(nR);
        right(cols.xR, y_, n);
        if (star) {
            // The asterisk stands just past the column.
            text(cols.xR, y_, "*");
            asterisk = true;
        }
    }
    if (cols.xI > 0 && nI > 0) right(cols.xI, y_, qualCount(nI));
    // running_ counts pieces even when neither column is printed, so it can exceed the sum of the
    // printed columns.
    running_ += nR + nI;
    right(runningX(), y_, qualCount(running_));
}

int64_t QualPrinter::total(QualCat c) const { return totals_[static_cast<std::size_t>(c)]; }

void QualPrinter::totalsRow() {
    rule(y_);
    y_ += 14;
    // A new page starts when the totals row and summary would not fit, or, for tall-summary types,
    // when 320 points would not fit. At toPage, printing stops instead.
    if (overflows(y_ + summaryRoom()) || (overflows(y_ + 320) && qualRules(type_).tallSummary)) {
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
    for (const QualTotalCell& cell : qualTotalsRow(type_, w_, mts.machinability()))
        right(cell.x, y_, qualCount(total(cell.cat)));
    right(runningX(), y_, qualCount(running_));
    y_ += 28;
}

void QualPrinter::summaryLine(const std::string& label, int64_t n, bool underlined) {
    text(36, y_, label);
    if (underlined)
        rightUnderlined(216, y_, qualCount(n));
    else
        right(216, y_, qualCount(n));
    y_ += 14;
}

void QualPrinter::priceSummary() {
    // This keeps the summary's top line for the Container and Bundle totals that print beside it.
    summaryY_ = y_;
    setStyle(true);
    text(36, y_, "Price Summary");
    right(216, y_, "Pieces");
    setStyle(false);
    y_ += 14;
    if (qualGroup(type_) == QualGroup::CoSacked) {
        coSackedSummary();
    } else {
        const auto lines = qualSummaryLines(type_, w_, s_.settings.MailTypeSettings.machinability());
        for (std::size_t k = 0; k < lines.size(); ++k)
            summaryLine(lines[k].label, total(lines[k].cat), k + 1 == lines.size());
        setStyle(true);
        // TOTAL shows running_ rather than a sum of the lines above.
        summaryLine(qualSummaryTotalLabel(type_), running_, false);
        setStyle(false);
    }
    // Periodicals flats leave room for the Container and Bundle Summaries beside.
    if (periodical() && shapeOf(type_) != MailShape::Letters) y_ += 28;
    rule(y_);
}

// Co-sacked flats: the FSS line, then the automation and the nonautomation blocks.
void QualPrinter::coSackedSummary() {
    using C = QualCat;
    // In-county co-sacked types add the BB and BS lines to the two blocks.
    const bool inCounty = qualRules(type_).inCounty != QualInCounty::None;
    y_ += 14;
    setStyle(true);
    summaryLine("Auto/Nonauto FSS (SB)", total(C::SB), false);
    setStyle(false);
    y_ += 14;  // 28 after the line in all
    if (inCounty) summaryLine("In-County Auto Basic (BB)", total(C::BB), false);
    summaryLine("Automation 5-Digit (5B)", total(C::B5), false);
    summaryLine("Automation 3-Digit (3B)", total(C::B3), false);
    summaryLine("Automation ADC (AB)", total(C::AB), false);
    summaryLine("Automation Mixed ADC (MB)", total(C::MB), true);
    setStyle(true);
    // The automation total includes the in-county Auto Basic pieces. TOTAL Nonauto likewise adds
    // BS.
    summaryLine("TOTAL Automation", total(C::B5) + total(C::B3) + total(C::AB) + total(C::MB) + total(C::BB), false);
    setStyle(false);
    y_ += 14;
    if (inCounty) summaryLine("In-County Basic (BS)", total(C::BS), false);
    summaryLine("Nonauto 5-Digit (5D)", total(C::D5), false);
    summaryLine("Nonauto 3-Digit (3D)", total(C::D3), false);
    summaryLine("Nonauto ADC (AD)", total(C::AD), false);
    summaryLine("Nonauto Mixed ADC (MD)", total(C::MD), true);
    setStyle(true);
    summaryLine("TOTAL Nonauto", total(C::D5) + total(C::D3) + total(C::AD) + total(C::MD) + total(C::BS), true);
    y_ += 14;
    // The co-sacked total is the running count of all pieces, not the sum of the two block totals.
    summaryLine("TOTAL Co-Sacked", running_, true);
    setStyle(false);
}

void QualPrinter::footnote() {
    // The footnote prints only when some count carried an asterisk and the type has an asterisk
    // footnote.
    if (!asterisk || !qualRules(type_).asteriskFootnote) return;
    // The 38 points are the 14-point gap plus two 12-point line steps.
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
         "see the section on 3-Digit traying or sacking in Quick Service Guide " + qualFootnoteSection(type_) + ".");
}

}  // namespace tallymark
