#pragma once
// One copy of the Price Qualification Report being laid out, with the Bundle, Container
// and Zone Reports that follow it: what the report and its sub-reports share (position,
// page steps, totals). Used by qual_report.cpp and qual_subreports.cpp only.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "common/print_frame.h"
#include "tallymark/reports/qual_columns.h"
#include "tallymark/reports/report_pen.h"
#include "tallymark/reports/reports_layer.h"

namespace tallymark {

// One copy of the report being laid out.
class QualPrinter {
public:
    explicit QualPrinter(ReportsLayer& s);

    void layout();

    bool asterisk = false;  // kept over the copies
    // The zone-chart warning of the last Zone Summary; empty when the totals agreed.
    std::string zoneWarning;

private:
    // Which report the pages belong to: the qualification report or one of its sub-reports.
    enum class Sheet { Qual, Bundle, Container, Zone };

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
    std::string zoneSummaryTotalLabel() const;
    bool fssLines() const;

    bool periodical() const;
    bool boundPrinted() const;
    bool drawing() const;
    double runningX() const;

    // Drawing at columns in points on a line at y points.
    void setStyle(bool bold);
    void textWithin(double x, double y, const std::string& t);
    void text(double x, double y, const std::string& t);
    void textBefore(double x, double end, double y, const std::string& t);
    void right(double x, double y, const std::string& t);
    void rightUnderlined(double x, double y, const std::string& t);
    void rule(double y);

    // Page steps.
    double summaryRoom() const;
    bool overflows(double bottom) const;
    void pageCheck(double margin);
    double qualheader(bool first);
    void headingLines(double y, const std::string& report, int page);
    std::string versionLine(bool stamp) const;
    void heading(const QualText& t, double y);

    // The rows: containers, their packages, the ZIPs of packages listed by ZIP.
    void body();
    void qualSack(int32_t c);
    std::string qualPkg(int32_t c, int32_t p);
    void package(int32_t c, int32_t p);
    void zipLines(int32_t p, const QualColumns& cols, bool inCountyColumn, bool star);
    void counts(const QualColumns& cols, int64_t nR, int64_t nI, bool star);

    // Totals and Price Summary.
    int64_t total(QualCat c) const;
    void totalsRow();
    void summaryLine(const std::string& label, int64_t n, bool underlined);
    void priceSummary();
    void coSackedSummary();
    void footnote();

    ReportsLayer& s_;
    ReportsState& r_;
    common::PrintUnit& u_;
    common::platform::Printer& printer_;
    common::platform::Canvas& c_;
    ReportPen pen_;
    MailType type_;
    long long w_ = 0;  // the piece weight in millionths of an ounce
    Sheet sheet_ = Sheet::Qual;
    int subreportBasePage_ = 0;
    double y_ = 0, summaryY_ = 0;
    QualTotals totals_{};
    int64_t running_ = 0;
};

}  // namespace tallymark
