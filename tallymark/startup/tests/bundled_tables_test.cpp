// The sorting tables, zone files and sample lists that come with the application: both
// editions loaded by the program's own loader and checked for the rules the presort,
// the zone lookups and the sorting lists rely on.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "common/line_list.h"
#include "common/text.h"
#include "startup_fixture.h"
#include "tallymark/presort/sorting_tables.h"
#include "tallymark/presort/zone_chart.h"

using tallymark::SortingTables;
using tallymark::installLocalZoneChart;
using tallymark::zoneFileStamp;

namespace {

// Tables are read from the resources folder of the source tree, and each edition is a subfolder of
// it.
const std::string kResources = std::string(TM_SOURCE_DIR) + "/resources/";
// Index 0 is the first edition and 1 the second, and the test parameter, edition() and the suite
// names all follow this order.
const char* const kEditions[] = {"firsttables/", "secondtables/"};

// Several charts can share one label list; adclist.dat, for instance, backs three ADC charts.
struct ChartOf {
    const char* chart;
    const char* list;
};
// Every prefix chart with the label list its values point into.
constexpr ChartOf kCharts[] = {
    {"tdchrt.dat", "tdlist.dat"},     {"scfchrt.dat", "scflist.dat"},     {"tdscchrt.dat", "tdsclist.dat"},
    {"tdbndlchrt.dat", "tdbndllist.dat"}, {"adcschrt.dat", "adclist.dat"}, {"adcfchrt.dat", "adclist.dat"},
    {"adcpchrt.dat", "adclist.dat"},  {"aadschrt.dat", "aadclist.dat"},   {"aadfchrt.dat", "aadclist.dat"},
    {"ndcachrt.dat", "ndcalist.dat"}, {"nndschrt.dat", "nndclist.dat"},   {"nndpchrt.dat", "nndclist.dat"},
    {"madschrt.dat", "madclist.dat"}, {"madpchrt.dat", "madclist.dat"},   {"omxechrt.dat", "omxelist.dat"},
    {"ndcchrt.dat", "ndclist.dat"},   {"asfchrt.dat", "asflist.dat"},
};
// Charts in which an existing prefix may have no destination.
const std::set<std::string> kPartialCharts = {"tdscchrt.dat", "tdbndlchrt.dat", "asfchrt.dat"};

// Lines of these files have the form "ZIP blank ... blank key". They must each hold more than 100
// lines.
const char* const kSchemeFiles[] = {"schemeCS.dat", "schemeL606.dat", "schemeL007.dat", "fsssch.dat", "fssfac.dat"};

// Each edition is loaded at most once per run and kept in function statics, so every test shares
// the same tables. e indexes the two-element arrays directly, so only 0 and 1 are valid.
const SortingTables& edition(int e) {
    static SortingTables tables[2];
    static bool loaded[2] = {false, false};
    if (!loaded[e]) {
        tables[e].load(kResources + kEditions[e]);
        loaded[e] = true;
    }
    return tables[e];
}

// Used for files read outside SortingTables, such as zonefile.dat, zonechrt.dat and the sample
// list.
common::LineList loadFile(const std::string& path) {
    common::LineList l;
    l.load(path);
    return l;
}

// An empty string counts as not all digits. The character goes to isdigit as unsigned char so
// bytes above 127 are not passed as negative values.
bool allDigits(const std::string& s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isdigit(c); });
}

// Chart line p holds the value for prefix p. A value of 0 means no destination, and -1 marks a
// line that does not parse as a number; the tests treat it as malformed.
long long valueAt(const common::LineList& chart, int p) {
    const auto v = common::parseInt(chart.at(static_cast<std::size_t>(p)));
    return v ? *v : -1;
}

// The destination a label ends in (the part before a "*"): the last three characters when
// the fourth from the end is a blank, else the last five; empty when the label does not
// end in a blank and 3 or 5 digits.
std::string destinationOf(const std::string& label) {
    // Without a "*", find returns npos and the whole label is kept.
    const std::string s = label.substr(0, label.find('*'));
    const std::size_t n = s.size();
    // The 3-digit form is tried first: "NAME ST 12345" has '2' four from the end, so it falls
    // through to the 5-digit test, which finds the blank and returns "12345".
    if (n >= 4 && s[n - 4] == ' ') return allDigits(s.substr(n - 3)) ? s.substr(n - 3) : "";
    if (n >= 6 && s[n - 6] == ' ') return allDigits(s.substr(n - 5)) ? s.substr(n - 5) : "";
    return "";
}

// Takes the leading three digits of a 3- or 5-digit destination, so "12345" gives 123. The caller
// must pass at least three digits.
int prefixOfDestination(const std::string& destination) { return std::stoi(destination.substr(0, 3)); }

// The prefixes of a range text "005-009,010,012"; false when an item is malformed.
bool parseRanges(const std::string& text, std::set<int>& out) {
    // Items are split on commas. Empty text yields no item, so the function returns false.
    std::stringstream items(text);
    std::string item;
    while (std::getline(items, item, ',')) {
        const std::size_t dash = item.find('-');
        const std::string a = item.substr(0, dash);
        // A single item sets both ends to the same value, so "010" inserts just 10.
        const std::string b = dash == std::string::npos ? a : item.substr(dash + 1);
        if (a.size() != 3 || b.size() != 3 || !allDigits(a) || !allDigits(b)) return false;
        const int lo = std::stoi(a), hi = std::stoi(b);
        // A reversed range such as "009-005" or a prefix of 000 makes the whole text invalid.
        if (lo < 1 || hi > 999 || lo > hi) return false;
        for (int p = lo; p <= hi; ++p) out.insert(p);
    }
    return !out.empty();
}

// A prefix counts as existing when its tdchrt.dat line is anything but 0, which includes an
// unparsable line (-1).
std::set<int> existingPrefixes(const SortingTables& t) {
    std::set<int> out;
    for (int p = 1; p <= 999; ++p)
        if (valueAt(t.byName("tdchrt.dat"), p) != 0) out.insert(p);
    return out;
}

// The parameter picks the edition, and t() and folder() resolve its loaded tables and its raw
// folder.
class BundledTables : public ::testing::TestWithParam<int> {
protected:
    const SortingTables& t() const { return edition(GetParam()); }
    std::string folder() const { return kResources + kEditions[GetParam()]; }
};

}  // namespace

// The name generator appends "First" or "Second" to each test name instead of the raw 0 or 1.
INSTANTIATE_TEST_SUITE_P(Editions, BundledTables, ::testing::Values(0, 1),
                         [](const auto& info) { return info.param == 0 ? "First" : "Second"; });

TEST_P(BundledTables, ChartsHaveALineForEveryPrefixAndListsAnEditionLine) {
    const std::string editionText = t().byName("tdlist.dat").at(0);
    EXPECT_FALSE(editionText.empty());
    for (const auto& c : kCharts) {
        SCOPED_TRACE(c.chart);
        EXPECT_EQ(t().byName(c.chart).count(), 1000u);
        EXPECT_EQ(t().byName(c.list).at(0), editionText) << c.list;
    }
    EXPECT_EQ(t().byName("zonelist.dat").at(0), editionText);
    for (const char* f : kSchemeFiles) EXPECT_GT(t().byName(f).count(), 100u) << f;
}

TEST_P(BundledTables, EveryChartValuePointsAtAnExistingLabelAndEveryLabelIsUsed) {
    const std::set<int> prefixes = existingPrefixes(t());
    // At least 900 of the 999 possible prefixes must have a post office.
    EXPECT_GT(prefixes.size(), 900u);
    std::map<std::string, std::set<long long>> used;
    for (const auto& c : kCharts) {
        SCOPED_TRACE(c.chart);
        const auto& chart = t().byName(c.chart);
        const auto& list = t().byName(c.list);
        for (int p = 1; p <= 999; ++p) {
            const long long v = valueAt(chart, p);
            // ASSERT ends the test at the first unparsable chart line.
            ASSERT_GE(v, 0) << "line " << p << " \"" << chart.at(p) << "\"";
            // A 0 is allowed for prefixes that do not exist, and for existing prefixes only in the
            // charts named in kPartialCharts.
            if (v == 0) {
                if (prefixes.count(p) && !kPartialCharts.count(c.chart)) ADD_FAILURE() << "no destination for " << p;
                continue;
            }
            EXPECT_TRUE(prefixes.count(p)) << "destination for a prefix without a post office: " << p;
            ASSERT_LT(static_cast<std::size_t>(v), list.count()) << "line " << p;
            EXPECT_FALSE(list.at(static_cast<std::size_t>(v)).empty());
            used[c.list].insert(v);
        }
    }
    for (const auto& [list, lines] : used)
        EXPECT_EQ(lines.size(), t().byName(list).count() - 1) << list << " has a label no chart uses";
}

TEST_P(BundledTables, LabelLinesHaveTheLayoutShape) {
    const std::set<int> prefixes = existingPrefixes(t());
    const std::map<std::string, std::string> leadingWord = {
        {"adclist.dat", "ADC "}, {"aadclist.dat", "AADC "}, {"ndclist.dat", "NDC "},
        {"asflist.dat", "ASF "}, {"omxelist.dat", "OMX "}};
    std::set<std::string> lists;
    for (const auto& c : kCharts) lists.insert(c.list);
    // tdlist.dat names carry no destination and are checked on their own below.
    lists.erase("tdlist.dat");
    for (const auto& name : lists) {
        SCOPED_TRACE(name);
        const auto& list = t().byName(name);
        std::set<std::string> destinations;
        for (std::size_t n = 1; n < list.count(); ++n) {
            const std::string& label = list.at(n);
            const std::string dest = destinationOf(label);
            ASSERT_FALSE(dest.empty()) << label;
            EXPECT_TRUE(prefixes.count(prefixOfDestination(dest))) << label;
            // The facility name ends in a state code: "NAME ST 12345".
            const std::string head = label.substr(0, label.find('*'));
            // For head "NAME ST 12345" (size 13) and dest "12345", 13-5-3 = 5 picks "ST", and
            // 13-5-4 = 4 must be the blank before it.
            const std::string st = head.substr(head.size() - dest.size() - 3, 2);
            EXPECT_TRUE(std::isupper(static_cast<unsigned char>(st[0])) && std::isupper(static_cast<unsigned char>(st[1])) &&
                        head[head.size() - dest.size() - 4] == ' ')
                << label;
            EXPECT_EQ(label.find('!'), std::string::npos) << label;
            // Only the two three-digit scheme lists may carry a "*" followed by member ranges.
            EXPECT_EQ(label.find('*') != std::string::npos, name == "tdsclist.dat" || name == "tdbndllist.dat") << label;
            // Lists outside leadingWord, such as scflist.dat, are not checked for a leading word.
            if (leadingWord.count(name)) {
                EXPECT_TRUE(common::startsWith(label, leadingWord.at(name))) << label;
            }
            // Levels find a label again by its last number, so each is unique in its list.
            EXPECT_TRUE(destinations.insert(dest).second) << "destination used twice: " << label;
        }
    }
    const auto& names = t().byName("tdlist.dat");
    for (std::size_t n = 1; n < names.count(); ++n) {
        // 3-digit area names carry no prefix: the tag adds it.
        EXPECT_TRUE(destinationOf(names.at(n)).empty()) << names.at(n);
        EXPECT_EQ(names.at(n).find('*'), std::string::npos);
    }
    const auto& zones = t().byName("zonelist.dat");
    ASSERT_EQ(zones.count(), 9u);
    for (std::size_t z = 1; z <= 8; ++z) EXPECT_TRUE(common::startsWith(zones.at(z), "ZONE " + std::to_string(z) + "*"));
}

TEST_P(BundledTables, FacilityLabelsEndInAPrefixTheyServe) {
    // A label's destination is itself served by that label in one of its charts, so the
    // entry levels that read a prefix back from a label find the same facility.
    std::map<std::string, std::vector<std::string>> chartsOf;
    // A list maps to each chart that points into it. The label passes if any of those charts sends
    // the label's own prefix back to its line n.
    for (const auto& c : kCharts) chartsOf[c.list].push_back(c.chart);
    for (const char* name : {"scflist.dat", "adclist.dat", "aadclist.dat", "ndclist.dat", "asflist.dat", "tdsclist.dat",
                             "tdbndllist.dat"}) {
        SCOPED_TRACE(name);
        const auto& list = t().byName(name);
        for (std::size_t n = 1; n < list.count(); ++n) {
            const int p = prefixOfDestination(destinationOf(list.at(n)));
            bool served = false;
            // Once served is true, the || skips reading the remaining charts.
            for (const auto& chart : chartsOf[name]) served = served || valueAt(t().byName(chart), p) == static_cast<long long>(n);
            EXPECT_TRUE(served) << list.at(n);
        }
    }
}

TEST_P(BundledTables, ThreeDigitSchemeLinesListTheirMembers) {
    // Both three-digit scheme charts are checked against their lists.
    for (const auto& [chartName, listName] : {std::pair{"tdscchrt.dat", "tdsclist.dat"}, std::pair{"tdbndlchrt.dat", "tdbndllist.dat"}}) {
        SCOPED_TRACE(listName);
        const auto& chart = t().byName(chartName);
        const auto& list = t().byName(listName);
        EXPECT_GT(list.count(), 50u);
        for (std::size_t n = 1; n < list.count(); ++n) {
            const std::string& label = list.at(n);
            const std::size_t star = label.find('*');
            ASSERT_NE(star, std::string::npos) << label;
            // The key is the three characters in front of the "*".
            ASSERT_GE(star, 3u);
            // Take a label ending "X 005*005-009,010". Its key "005" must map to line n in the
            // chart, and its members are 5 to 9 and 10.
            const std::string key = label.substr(star - 3, 3);
            ASSERT_TRUE(allDigits(key)) << label;
            EXPECT_EQ(valueAt(chart, std::stoi(key)), static_cast<long long>(n)) << label;
            std::set<int> members;
            ASSERT_TRUE(parseRanges(label.substr(star + 1), members)) << label;
            // A scheme groups at least two prefixes.
            EXPECT_GE(members.size(), 2u) << label;
            // This checks both directions: every member maps to n, and no prefix outside the
            // ranges maps to n.
            for (int p = 1; p <= 999; ++p)
                EXPECT_EQ(members.count(p) == 1, valueAt(chart, p) == static_cast<long long>(n)) << label << " " << p;
        }
    }
}

TEST_P(BundledTables, GroupingsNestSCFsInADCsAndADCsInAADCs) {
    // Prefixes that share the inner grouping share the outer one.
    const std::vector<std::pair<const char*, const char*>> nests = {
        {"scfchrt.dat", "adcschrt.dat"}, {"scfchrt.dat", "adcfchrt.dat"}, {"scfchrt.dat", "adcpchrt.dat"},
        {"scfchrt.dat", "ndcchrt.dat"},  {"scfchrt.dat", "asfchrt.dat"},  {"adcschrt.dat", "aadschrt.dat"},
        {"adcfchrt.dat", "aadfchrt.dat"}, {"scfchrt.dat", "omxechrt.dat"}};
    for (const auto& [inner, outer] : nests) {
        std::map<long long, long long> outerOf;
        for (int p = 1; p <= 999; ++p) {
            const long long i = valueAt(t().byName(inner), p);
            if (i == 0) continue;
            const long long o = valueAt(t().byName(outer), p);
            const auto [it, fresh] = outerOf.emplace(i, o);
            EXPECT_TRUE(fresh || it->second == o) << inner << " line " << i << " splits over " << outer << " at " << p;
        }
    }
    // Minimum sizes expected of the NDC and ASF lists in every edition.
    EXPECT_GT(t().byName("ndclist.dat").count(), 15u);
    EXPECT_GT(t().byName("asflist.dat").count(), 3u);
}

TEST_P(BundledTables, OriginMixedADCsListDestinationRangesThatHoldTheirOrigins) {
    const auto& dest = t().byName("omxdchrt.dat");
    const auto& labels = t().byName("omxelist.dat");
    // omxdchrt.dat line n holds the destination ranges for label n of omxelist.dat, so the two
    // files must have the same line count.
    ASSERT_EQ(dest.count(), labels.count());
    std::vector<std::set<int>> sets(dest.count());
    for (std::size_t n = 1; n < dest.count(); ++n) EXPECT_TRUE(parseRanges(dest.at(n), sets[n])) << dest.at(n);
    // Every existing prefix needs an OMX label, and its own prefix must lie in that label's
    // ranges.
    for (int p : existingPrefixes(t())) {
        const long long n = valueAt(t().byName("omxechrt.dat"), p);
        ASSERT_GT(n, 0);
        EXPECT_TRUE(sets[static_cast<std::size_t>(n)].count(p)) << "origin " << p << " not among its own destinations";
    }
}

TEST_P(BundledTables, SchemeFilesHoldRealZipsKeyedByAMemberZip) {
    const std::set<int> prefixes = existingPrefixes(t());
    std::map<std::string, std::set<std::string>> zipsOf;
    for (const char* name : kSchemeFiles) {
        SCOPED_TRACE(name);
        const bool facility = std::string(name) == "fssfac.dat";
        const auto& file = t().byName(name);
        std::map<std::string, std::string> keyOf;
        std::string previous;
        for (const auto& line : file.lines()) {
            // A line needs room for a 5-digit ZIP, a blank, other text, a blank and a key.
            ASSERT_GT(line.size(), 12u) << line;
            const std::string zip = line.substr(0, 5);
            ASSERT_TRUE(allDigits(zip)) << line;
            EXPECT_EQ(line[5], ' ') << line;
            EXPECT_TRUE(prefixes.count(prefixOfDestination(zip))) << line;
            // For 5-digit strings, text order equals numeric order. previous starts empty, so it
            // is less than any ZIP. Strict order also rules out repeats.
            EXPECT_LT(previous, zip) << "ZIPs out of order or repeated: " << line;
            previous = zip;
            // Facility lines end in a 3-digit SCF prefix, and scheme lines end in a 5-digit ZIP
            // key.
            const std::string key = line.substr(line.size() - (facility ? 3 : 5));
            ASSERT_TRUE(allDigits(key)) << line;
            ASSERT_EQ(line[line.size() - key.size() - 1], ' ') << line;
            if (facility) {
                EXPECT_NE(valueAt(t().byName("scfchrt.dat"), std::stoi(key)), 0) << "facility is no SCF prefix: " << line;
            }
            keyOf[zip] = key;
        }
        if (!facility) {
            // A scheme key is one of the scheme's own ZIPs, so looking it up finds the scheme.
            for (const auto& [zip, key] : keyOf) {
                ASSERT_TRUE(keyOf.count(key)) << zip << " keyed by " << key << ", which is no line of its own";
                EXPECT_EQ(keyOf.at(key), key);
            }
        }
        for (const auto& kv : keyOf) zipsOf[name].insert(kv.first);
    }
    // Every FSS scheme ZIP has its facility.
    EXPECT_EQ(zipsOf["fsssch.dat"], zipsOf["fssfac.dat"]);
}

TEST_P(BundledTables, ZoneFileHasADistanceZoneRowForEveryPrefix) {
    const std::set<int> prefixes = existingPrefixes(t());
    const common::LineList master = loadFile(folder() + "zonefile.dat");
    const std::string stamp = zoneFileStamp(folder());
    // The stamp must be exactly 8 characters long.
    EXPECT_EQ(stamp.size(), 8u);
    std::map<int, std::string> rows;
    for (std::size_t r = 1; r < master.count(); ++r) {
        const std::string& row = master.at(r);
        // The largest index read is 2*999+1 = 1999, so a row needs at least 2000 characters.
        ASSERT_GE(row.size(), 2000u) << "row " << r;
        ASSERT_TRUE(allDigits(row.substr(0, 3))) << "row " << r;
        EXPECT_TRUE(rows.emplace(std::stoi(row.substr(0, 3)), row).second) << "second row for " << row.substr(0, 3);
    }
    // There is one row per existing prefix, and with the check below the row origins equal the
    // existing prefixes.
    ASSERT_EQ(rows.size(), prefixes.size());
    for (const auto& [origin, row] : rows) {
        ASSERT_TRUE(prefixes.count(origin)) << origin;
        for (int d = 1; d <= 999; ++d) {
            const char z = row[static_cast<std::size_t>(2 * d + 1)];  // 1-based position 2d + 2
            if (!prefixes.count(d)) {
                // A destination prefix with no post office must have zone '0'.
                ASSERT_EQ(z, '0') << origin << " to " << d;
                continue;
            }
            ASSERT_TRUE(z >= '1' && z <= '8') << origin << " to " << d << ": '" << z << "'";
            // Distance zones are the same both ways.
            ASSERT_EQ(z, rows.at(d)[static_cast<std::size_t>(2 * origin + 1)]) << origin << " to " << d;
        }
        // An origin's zone to its own prefix is always 1.
        EXPECT_EQ(row[static_cast<std::size_t>(2 * origin + 1)], '1') << "own area of " << origin;
    }
}

TEST_P(BundledTables, DefaultZoneChartIsWhatTheProgramBuildsForTheSampleMailer) {
    tallymark::testing::StartupFixture f;
    f.state.folders.TableFolder = folder();
    f.state.folders.SettingsFolder = f.settingsFolder();
    common::platform::makeFolders(f.settingsFolder());
    // The sample mailer's ZIP is 43215, so the chart built must equal the bundled zonechrt.dat for
    // that mailer.
    f.state.settings.MailerSettings = common::LineList({"", "COLUMBUS", "OH", "43215", "0", "", "", ""});
    // The chart is seeded with 1001 lines of "x", none of them a valid zone, so the checks below
    // can pass only on a chart installLocalZoneChart wrote.
    f.state.settings.LocalZoneChart = common::LineList(std::vector<std::string>(1001, "x"));
    installLocalZoneChart(f.state);
    // Building the chart must show no message to the user.
    EXPECT_TRUE(f.ui.messages.empty());
    const common::LineList& built = f.state.settings.LocalZoneChart;
    EXPECT_EQ(built, loadFile(folder() + "zonechrt.dat"));
    EXPECT_EQ(built.at(1000), zoneFileStamp(folder()));
    // Columbus to itself, to Chicago (about 280 miles), to New York (about 480) and to
    // Los Angeles (about 1990).
    EXPECT_EQ(built.at(432), "1");
    EXPECT_EQ(built.at(606), "3");
    EXPECT_EQ(built.at(100), "4");
    EXPECT_EQ(built.at(900), "8");
}

// This test is not parameterized, because it compares the two editions with each other.
TEST(BundledEditions, DifferAsDatedEditionsWould) {
    const SortingTables& first = edition(0);
    const SortingTables& second = edition(1);
    EXPECT_NE(first.byName("scflist.dat").at(0), second.byName("scflist.dat").at(0));
    EXPECT_NE(zoneFileStamp(kResources + kEditions[0]), zoneFileStamp(kResources + kEditions[1]));
    // The same post offices, grouped differently: the later edition has fewer SCFs.
    EXPECT_EQ(first.byName("tdchrt.dat"), second.byName("tdchrt.dat"));
    EXPECT_GT(first.byName("scflist.dat").count(), second.byName("scflist.dat").count());
    int regrouped = 0;
    // For each prefix, the SCF label texts are compared, not their line numbers, since line
    // numbering changes between editions.
    for (int p = 1; p <= 999; ++p)
        if (first.byName("scflist.dat").get(valueAt(first.byName("scfchrt.dat"), p)) !=
            second.byName("scflist.dat").get(valueAt(second.byName("scfchrt.dat"), p)))
            ++regrouped;
    // More than 10 prefixes must have moved to a different SCF.
    EXPECT_GT(regrouped, 10);
    // The FSS scheme files must differ between the editions.
    EXPECT_NE(first.byName("fsssch.dat"), second.byName("fsssch.dat"));
}

// ---------------------------------------------------------------------------------------
// Sample lists

namespace {

// How the ZIP check would take a sample ZIP: well formed (5 digits, or 5 digits, "-" and
// 4 digits) and known to the 3-digit chart of both editions.
bool acceptedZip(const std::string& zip) {
    // "43215-1234" is well formed, while "4321" and "43215 1234" are not.
    const bool formed = (zip.size() == 5 && allDigits(zip)) ||
                        (zip.size() == 10 && allDigits(zip.substr(0, 5)) && zip[5] == '-' && allDigits(zip.substr(6)));
    if (!formed) return false;
    const int z = std::stoi(zip.substr(0, 5));
    // For 43215, prefix 432 must exist in both editions. A ZIP below 100, such as "00099", would
    // give prefix 0 and is rejected.
    return z >= 100 && valueAt(edition(0).byName("tdchrt.dat"), z / 100) != 0 &&
           valueAt(edition(1).byName("tdchrt.dat"), z / 100) != 0;
}

// Reads in binary so no newline translation alters the bytes. A missing file yields an empty
// string.
std::string readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

TEST(BundledSamples, CommaListHasRecognisedHeadersAndRealZipsButAFewMalformed) {
    const common::LineList list = loadFile(kResources + "Tallymark Sample.txt");
    ASSERT_GT(list.count(), 100u);
    // getline drops a trailing empty field, so "a,b," would give only "a","b"; the extra push
    // restores "". An empty line gives no fields.
    auto split = [](const std::string& line) {
        std::vector<std::string> f;
        std::stringstream s(line);
        std::string field;
        while (std::getline(s, field, ',')) f.push_back(field);
        if (!line.empty() && line.back() == ',') f.push_back("");
        return f;
    };
    const std::vector<std::string> header = split(list.at(0));
    // Header names are matched case-insensitively. The lambda returns -1 when a name is absent.
    const auto column = [&](const std::string& name) {
        for (std::size_t i = 0; i < header.size(); ++i)
            if (common::upper(header[i]) == name) return static_cast<int>(i);
        return -1;
    };
    const int zip = column("ZIP");
    ASSERT_GE(zip, 0);
    for (const char* name : {"CITY", "STATE", "TRAY", "GROUP", "ENDORSEMENT"}) EXPECT_GE(column(name), 0) << name;
    int rejected = 0;
    for (std::size_t r = 1; r < list.count(); ++r) {
        const auto fields = split(list.at(r));
        // A quoted field containing a comma would split into extra fields, so equal counts show
        // that no record needs quoting.
        ASSERT_EQ(fields.size(), header.size()) << "record " << r << " needs quoting: " << list.at(r);
        if (!acceptedZip(fields[static_cast<std::size_t>(zip)])) ++rejected;
    }
    // Between 3 and 10 records must fail the ZIP check.
    EXPECT_GE(rejected, 3);
    EXPECT_LE(rejected, 10);
}

TEST(BundledSamples, DbaseListHasTheResultFieldsTheWriteBackNeeds) {
    const std::string dbf = readBytes(kResources + "Tallymark Sample.dbf");
    ASSERT_GT(dbf.size(), 32u);
    // Reads a little-endian 16-bit value, as the dBase header stores them.
    auto u16 = [&](std::size_t at) { return static_cast<unsigned char>(dbf[at]) | static_cast<unsigned char>(dbf[at + 1]) << 8; };
    const std::uint32_t records = static_cast<unsigned char>(dbf[4]) | static_cast<unsigned char>(dbf[5]) << 8 |
                                  static_cast<unsigned char>(dbf[6]) << 16 | static_cast<std::uint32_t>(static_cast<unsigned char>(dbf[7])) << 24;
    const std::size_t headerLength = static_cast<std::size_t>(u16(8)), recordLength = static_cast<std::size_t>(u16(10));
    // The header is 32 bytes, plus 32 per field, plus one terminator byte. For 3 fields that is
    // 129, and (129-1)/32-1 = 3.
    const std::size_t fields = (headerLength - 1) / 32 - 1;
    // The file must be the header, all records, and one trailing byte.
    ASSERT_EQ(dbf.size(), headerLength + recordLength * records + 1);
    std::map<std::string, std::pair<std::size_t, std::size_t>> at;  // name -> offset in record, length
    // Offset 0 of each record is the deletion flag, so field data starts at 1.
    std::size_t offset = 1;
    for (std::size_t i = 0; i < fields; ++i) {
        // A field name takes 10 bytes and ends at the first NUL. Its length is byte 16 of the
        // descriptor.
        std::string name = dbf.substr(32 + 32 * i, 10);
        name = name.substr(0, name.find('\0'));
        const std::size_t length = static_cast<unsigned char>(dbf[32 + 32 * i + 16]);
        at[name] = {offset, length};
        offset += length;
    }
    // The field lengths plus the flag byte must add up to the record length.
    ASSERT_EQ(offset, recordLength);
    ASSERT_TRUE(at.count("ZIP") && at.count("CITY") && at.count("STATE"));
    // operator[] adds a zero-length entry for a missing field, so a missing field fails these
    // checks as too short.
    EXPECT_GE(at["SORT"].second, 6u);
    EXPECT_GE(at["TRAY"].second, 5u);
    EXPECT_GE(at["GROUP"].second, 5u);
    EXPECT_GE(at["OEL"].second, 25u);
    int rejected = 0, deleted = 0;
    for (std::size_t r = 0; r < records; ++r) {
        const std::string record = dbf.substr(headerLength + r * recordLength, recordLength);
        // A blank flag marks a live record; any other flag is counted as deleted and skipped.
        if (record[0] != ' ') {
            ++deleted;
            continue;
        }
        if (!acceptedZip(common::trim(record.substr(at["ZIP"].first, at["ZIP"].second)))) ++rejected;
    }
    // Exactly one record in the sample is deleted.
    EXPECT_EQ(deleted, 1);
    EXPECT_GE(rejected, 3);
    EXPECT_LE(rejected, 10);
}

// Both sample workbooks must start with the compound-document signature and be larger than 10000
// bytes.
TEST(BundledSamples, WorkbooksAreExcel97Files) {
    for (const char* name : {"Tallymark Sample.xls", "Harrowgate Sample.xls"}) {
        const std::string bytes = readBytes(kResources + name);
        // The compound-document signature that every Excel 97 workbook starts with.
        EXPECT_EQ(bytes.substr(0, 8), std::string("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8)) << name;
        EXPECT_GT(bytes.size(), 10000u) << name;
    }
}
