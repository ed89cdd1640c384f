// Builds the mailer's local zone chart from the master zone file, reads that file's stamp and checks the zones.
#include "tallymark/presort/zone_chart.h"

#include <algorithm>
#include <vector>

#include "common/platform/files.h"
#include "common/settings_number.h"
#include "common/text.h"
#include "tallymark/presort/table_shape.h"

namespace tallymark {

namespace {
// The leading ZIP prefix of a text as an integer, as the master file's rows are read.
std::optional<long long> prefixNumber(const std::string& text) { return common::parseInt(text.substr(0, 3)); }

bool isZone(const std::string& text) { return text.size() == 1 && text[0] >= '0' && text[0] <= '9'; }

// Destination i's zone is at 1-based position 2i + 2 of a master row.
constexpr std::size_t zonePosition(std::size_t i) { return 2 * i + 1; }

// Every zone of master row r is a digit; throws DamagedTable naming the file and line.
void checkMasterRow(const common::LineList& master, std::size_t r, const std::string& path) {
    const std::string& row = master[r];
    for (std::size_t i = 1; i <= 999; ++i) {
        const std::size_t pos = zonePosition(i);
        const std::string zone = pos < row.size() ? row.substr(pos, 1) : std::string();
        if (isZone(zone)) continue;
        const std::string where = "The master zone file " + path + " is damaged: line " + std::to_string(r + 1) +
                                  " (the row of prefix " + row.substr(0, 3) + ") ";
        throw DamagedTable(kZoneMasterFile,
                           where + (zone.empty() ? "ends before character " + std::to_string(pos + 1) +
                                                       ", the zone of destination prefix " + std::to_string(i)
                                                 : "holds \"" + zone + "\" at character " + std::to_string(pos + 1) +
                                                       ", where the zone of destination prefix " +
                                                       std::to_string(i) + " is a digit") +
                                       ".");
    }
}
}  // namespace

std::string zoneFileStamp(const std::string& tableFolder) {
    // The stamp lies in the first line: the rest of the 2 MB file is not read.
    constexpr std::size_t kStampLength = 8;
    std::string head = common::platform::readFileStart(tableFolder + kZoneMasterFile, kStampLength);
    head.resize(std::min(head.size(), head.find_first_of("\r\n")));
    return head;
}

void installLocalZoneChart(PresortLayer& s) {
    const std::string path = s.folders.TableFolder + kZoneMasterFile;
    common::LineList master;
    master.load(path);
    ZoneChartFile& chart = s.settings.LocalZoneChart;
    chart.padTo(kZoneChartLines);

    const std::string p = s.settings.MailerSettings.zip().substr(0, 3);
    chart.setMailerPrefix(p);
    chart.setEditionStamp(master.get(0).substr(0, 8));

    // A ZIP that does not begin with digits matches no row. The rows are checked before
    // any is taken, so a damaged one leaves the zones as they were.
    const auto mine = prefixNumber(p);
    std::vector<std::size_t> rows;
    for (std::size_t r = 1; mine && r < master.count(); ++r)
        if (prefixNumber(master[r]) == mine) rows.push_back(r);
    for (std::size_t r : rows) checkMasterRow(master, r, path);
    // A later matching row overwrites an earlier one.
    for (std::size_t r : rows)
        for (std::size_t i = 1; i <= 999; ++i) chart.setZone(i, master[r].substr(zonePosition(i), 1));
    if (!rows.empty())
        chart.save(s.folders.SettingsFolder + kZoneChartFile);
    else
        common::platform::showWarning(s.ui(),
                                  "Sorry, your zone chart could not be installed. Please make sure your mailing zip "
                                  "code on the mailer information screen is correct.");
}

std::size_t firstLineWithoutZone(const common::LineList& chart) {
    for (std::size_t i = 1; i <= 999; ++i)
        if (!isZone(chart.get(i))) return i;
    return 0;
}

void checkLocalZoneChart(const common::LineList& chart) {
    if (const std::size_t line = firstLineWithoutZone(chart))
        throw common::SettingsDamaged::choice(kZoneChartFile, line, "the zones 1 to 9, or 0 for none");
}

}  // namespace tallymark
