// Builds the mailer's local zone chart from the master zone file and reads that file's stamp.
#include "tallymark/presort/zone_chart.h"

#include <algorithm>

#include "common/platform/files.h"
#include "common/text.h"

namespace tallymark {

namespace {
// The leading ZIP prefix of a text as an integer, as the master file's rows are read.
std::optional<long long> prefixNumber(const std::string& text) { return common::parseInt(text.substr(0, 3)); }
}  // namespace

std::string zoneFileStamp(const std::string& tableFolder) {
    // The stamp lies in the first line: the rest of the 2 MB file is not read.
    constexpr std::size_t kStampLength = 8;
    std::string head = common::platform::readFileStart(tableFolder + kZoneMasterFile, kStampLength);
    head.resize(std::min(head.size(), head.find_first_of("\r\n")));
    return head;
}

void installLocalZoneChart(PresortLayer& s) {
    common::LineList master;
    master.load(s.folders.TableFolder + kZoneMasterFile);
    ZoneChartFile& chart = s.settings.LocalZoneChart;
    chart.padTo(kZoneChartLines);

    const std::string p = s.settings.MailerSettings.zip().substr(0, 3);
    chart.setMailerPrefix(p);
    chart.setEditionStamp(master.get(0).substr(0, 8));

    // A ZIP that does not begin with digits matches no row.
    const auto mine = prefixNumber(p);
    bool found = false;
    for (std::size_t r = 1; mine && r < master.count(); ++r) {
        const std::string& row = master[r];
        if (prefixNumber(row) != mine) continue;
        found = true;
        // Destination i is at 1-based position 2i + 2; a short row leaves blanks.
        for (std::size_t i = 1; i <= 999; ++i) {
            const std::size_t pos = 2 * i + 1;
            chart.setZone(i, pos < row.size() ? std::string(1, row[pos]) : std::string());
        }
    }
    if (found)
        chart.save(s.folders.SettingsFolder + kZoneChartFile);
    else
        common::platform::showWarning(s.ui(),
                                  "Sorry, your zone chart could not be installed. Please make sure your mailing zip "
                                  "code on the mailer information screen is correct.");
}

}  // namespace tallymark
