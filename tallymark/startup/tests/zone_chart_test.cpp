// Tests of building the local zone chart from the master file's rows and reading its stamp.
#include <gtest/gtest.h>

#include "startup_fixture.h"
#include "tallymark/presort/table_shape.h"
#include "tallymark/presort/zone_chart.h"

using namespace tallymark;
using tallymark::testing::StartupFixture;
using tallymark::testing::zoneRow;

namespace {

// The exact warning the tests expect when no row of the master file matches the mailer's prefix.
const char* kNoChart =
    "Sorry, your zone chart could not be installed. Please make sure your mailing zip code on the mailer "
    "information screen is correct.";

// Each test gets its own fixture: the master file is written into the resources' "secondtables/"
// folder, and the saved chart goes to a fresh settings folder.
struct ZoneChart : StartupFixture {
    ZoneChart() {
        state.folders.TableFolder = resources() + "secondtables/";
        state.folders.SettingsFolder = settingsFolder();
        common::platform::makeFolders(settingsFolder());
        state.settings.MailerSettings = common::LineList({"", "C", "ST", "01234", "0", "CO", "", ""});
        // The stale chart has 1001 lines: prefix "999" at 0, stamp "OLDSTAMP" at 1000 and "x" in
        // every zone line, so a test can tell which lines installing changed.
        std::vector<std::string> old(1001, "x");
        old[0] = "999";
        old[1000] = "OLDSTAMP";
        state.settings.LocalZoneChart = common::LineList(old);
    }
    // A row whose destination i has zone character zones[i % zones.size()].
    static std::string patternRow(const std::string& origin, const std::string& zones) {
        std::string row = origin;
        // The origin takes 3 characters and each destination takes 2, a zone character and "|". So
        // destination i's zone sits at index 2i+1, which is character 2i+2. For example, i=1 is
        // index 3, holding zones[1]='2', and i=999 is index 1999, holding zones[7]='8'.
        for (int i = 1; i <= 999; ++i) row += std::string(1, zones[i % zones.size()]) + "|";
        return row;
    }
};

}  // namespace

// The row "12" also matches prefix 012, because a leading zero may be dropped, but the pattern row
// comes after it and wins. So c[7] takes zones[7]='8' and c[8] wraps to zones[0]='1'; the saved
// zonechrt.dat equals the chart in memory.
TEST(ZoneChart, DestinationIAtPosition2iPlus2AndTheLastMatchingRowWins) {
    ZoneChart f;
    const std::string row = ZoneChart::patternRow("012", "12345678");
    ASSERT_EQ(row[3], '2');     // destination 1 at position 4
    ASSERT_EQ(row[1999], '8');  // destination 999 (999 % 8 = 7) at position 2000
    f.writeZoneFile(f.state.folders.TableFolder, "ED201607",
                    {zoneRow("011", '7'), zoneRow("12", '4'), row, zoneRow("013", '7')});
    installLocalZoneChart(f.state);
    const common::LineList& c = f.state.settings.LocalZoneChart;
    EXPECT_EQ(c[0], "012");
    EXPECT_EQ(c[1000], "ED201607");
    EXPECT_EQ(c[1], "2");
    EXPECT_EQ(c[7], "8");
    EXPECT_EQ(c[8], "1");
    EXPECT_EQ(c[999], "8");
    EXPECT_EQ(StartupFixture::read(f.settingsFolder() + "zonechrt.dat"), c);
    EXPECT_TRUE(f.ui.messages.empty());
}

// "12 ", with a trailing space and no leading zero, is still taken as the row of prefix 012, so a
// middle destination such as 500 gets its '6'.
TEST(ZoneChart, APrefixWrittenWithoutItsLeadingZeroMatches) {
    ZoneChart f;
    f.writeZoneFile(f.state.folders.TableFolder, "ED201607", {zoneRow("12 ", '6')});
    installLocalZoneChart(f.state);
    EXPECT_EQ(f.state.settings.LocalZoneChart[500], "6");
}

TEST(ZoneChart, NoRowWarnsAndSavesNothing) {
    struct Case {
        const char* name;
        std::string zip;
    } cases[] = {{"no such prefix", "55501"}, {"not digits", "AB123"}, {"empty", ""}};
    for (const auto& c : cases) {
        ZoneChart f;
        f.state.settings.MailerSettings.set(3, c.zip);
        f.writeZoneFile(f.state.folders.TableFolder, "ED201607", {zoneRow("012", '3')});
        installLocalZoneChart(f.state);
        EXPECT_EQ(f.ui.texts(), std::vector<std::string>{kNoChart}) << c.name;
        EXPECT_FALSE(common::platform::fileExists(f.settingsFolder() + "zonechrt.dat")) << c.name;
        // Lines 0 and 1000 take the new values; the zones stay.
        EXPECT_EQ(f.state.settings.LocalZoneChart[0], c.zip.substr(0, 3));
        EXPECT_EQ(f.state.settings.LocalZoneChart[1000], "ED201607");
        EXPECT_EQ(f.state.settings.LocalZoneChart[1], "x");
    }
}

// A master row without a zone digit for every destination is refused, naming the file and
// line, before a zone of the chart changes; a short chart is padded to its 1001 lines.
TEST(ZoneChart, AMasterRowWithoutAZoneDigitIsRefusedNamingTheLine) {
    struct Case {
        const char* name;
        std::string row;
        const char* said;
    } cases[] = {
        {"short row", "0121 2 3", "line 3 (the row of prefix 012) ends before character 10, the zone of destination "
                                  "prefix 4."},
        {"negative zone", [] { std::string r = zoneRow("012", '4'); r[867] = '-'; return r; }(),
         "line 3 (the row of prefix 012) holds \"-\" at character 868, where the zone of destination prefix 433 is a "
         "digit."},
        {"letter", [] { std::string r = zoneRow("012", '4'); r[1999] = 'x'; return r; }(),
         "line 3 (the row of prefix 012) holds \"x\" at character 2000"},
    };
    for (const Case& c : cases) {
        ZoneChart f;
        // Starting from a one-line chart shows both the padding to 1001 lines and that the first,
        // sound row's 7 was not written before the refusal.
        f.state.settings.LocalZoneChart = common::LineList({"012"});
        f.writeZoneFile(f.state.folders.TableFolder, "ED201699", {zoneRow("012", '7'), c.row});
        try {
            installLocalZoneChart(f.state);
            // Reached only when installing did not throw.
            ADD_FAILURE() << c.name << ": taken";
        } catch (const DamagedTable& e) {
            const std::string said = e.what();
            const std::string file = f.state.folders.TableFolder + "zonefile.dat";
            // The message must begin with the file's full path, not merely contain it.
            EXPECT_EQ(said.find("The master zone file " + file + " is damaged: "), 0u) << said;
            EXPECT_NE(said.find(c.said), std::string::npos) << c.name << ": " << said;
        }
        const common::LineList& chart = f.state.settings.LocalZoneChart;
        ASSERT_EQ(chart.count(), 1001u) << c.name;
        EXPECT_EQ(chart[1], "") << c.name;  // not the 7 of the sound row before it
        EXPECT_FALSE(common::platform::fileExists(f.settingsFolder() + "zonechrt.dat")) << c.name;
    }
}

TEST(ZoneChart, EveryZoneLineHoldsADigit) {
    std::vector<std::string> lines(1001, "4");
    lines[0] = "432";
    lines[1000] = "ED201601";
    EXPECT_EQ(firstLineWithoutZone(common::LineList(lines)), 0u);
    // Sign, two digits, letter, empty, trailing space and a plus sign are each refused.
    for (const char* bad : {"-1", "10", "x", "", "4 ", "+4"}) {
        auto damaged = lines;
        damaged[433] = bad;
        EXPECT_EQ(firstLineWithoutZone(common::LineList(damaged)), 433u) << bad;
    }
    lines.resize(500);
    EXPECT_EQ(firstLineWithoutZone(common::LineList(lines)), 500u);
}

// The stamp is the first line's first 8 characters, however that line ends; the file's
// rest is not needed for it.
TEST(ZoneChart, TheStampIsTheFirstLinesFirstEightCharacters) {
    struct Case {
        const char* bytes;
        const char* stamp;
    } cases[] = {
        {"ED201607 demo edition\n012 1|2|\n", "ED201607"},
        {"ED2016\r\n012 1|2|\n", "ED2016"},
        {"ED20\rED201607\n", "ED20"},
        {"ED201607", "ED201607"},
        {"\nED201607\n", ""},
        {"", ""},
    };
    ZoneChart f;
    const std::string folder = f.settingsFolder();
    for (const Case& c : cases) {
        common::platform::writeFileAtomic(folder + "zonefile.dat", c.bytes);
        EXPECT_EQ(zoneFileStamp(folder), c.stamp) << c.bytes;
        common::LineList whole;
        whole.load(folder + "zonefile.dat");
        // zoneFileStamp must agree with the whole file's first line cut to 8, case by case.
        EXPECT_EQ(zoneFileStamp(folder), whole.get(0).substr(0, 8)) << c.bytes;
    }
    common::platform::removeFile(folder + "zonefile.dat");
    // Without the file, the stamp cannot be read and FileError propagates.
    EXPECT_THROW(zoneFileStamp(folder), common::platform::FileError);
}
