#pragma once
// The Periodicals statement (PS Form 3541) for the statement printer: its pages, its
// front page and its section, whose price lines and front-page amounts come from
// perbackcalc.

#include <string>
#include <utility>
#include <vector>

#include "common/line_list.h"
#include "tallymark/settings/settings.h"
#include "tallymark/statements/statement_print.h"

namespace tallymark {

// (row of StatementLines, form line) of the outside-county piece page, in printing order;
// machinable is MailTypeSettings line 10 "0".
std::vector<std::pair<int, int>> outsideCountyPieceRows(MailType type, bool machinable);
// (row, form line) of the in-county page; fullService is MailTypeSettings line 12 "1".
std::vector<std::pair<int, int>> inCountyRows(MailType type, bool fullService);

// The pound page's layout: split into advertising and nonadvertising pounds, or not.
bool splitPoundLayout(const StatementsLayer& s);

// The front page's footer: the zone-chart edition stamp (its first four characters
// moved to its end) when the chart has one, else the footer of every page.
std::string form3541Footer(const std::string& programVersion, const std::string& releaseDate,
                           const ZoneChartFile& localZoneChart);

// `pc_wt`: pounds per piece with 4 decimals, blank-padded on the left to 7 characters.
std::string paddedPoundsPerPiece(double ounces);

extern const StatementForm kForm3541;
extern const StatementSectionRun kPeriodicals;

}  // namespace tallymark
