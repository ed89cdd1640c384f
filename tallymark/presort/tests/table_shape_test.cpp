// Tests that bundled sorting tables pass the shape check and damaged ones are refused by name.
#include "tallymark/presort/table_shape.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <filesystem>
#include <map>

#include "common/platform/files.h"

#include "tallymark/presort/sorting_tables.h"

using namespace tallymark;

namespace {

using Tables = std::array<common::LineList, 36>;

// TM_SOURCE_DIR is defined at build time; each bundled edition is a folder under resources.
const std::string kBundled = std::string(TM_SOURCE_DIR) + "/resources/";

// Loads the 36 tables of an edition once and keeps them in a static map by folder. Callers copy
// the result before damaging it, so later cases always start from unchanged tables.
const Tables& bundled(const std::string& edition = "firsttables/") {
    static std::map<std::string, Tables> cache;
    auto it = cache.find(edition);
    if (it == cache.end()) {
        Tables t;
        // Slot i gets the i-th name of kSortingTableFiles, the same order that the ST indexes used
        // by in() follow.
        for (std::size_t i = 0; i < t.size(); ++i) t[i].load(kBundled + edition + kSortingTableFiles[i]);
        it = cache.emplace(edition, std::move(t)).first;
    }
    return it->second;
}

common::LineList& in(Tables& t, ST which) { return t[static_cast<std::size_t>(which)]; }

// The message of the first damaged table, or "" when every table is of its shape.
std::string refusal(const Tables& t) {
    try {
        // "/tables/" is used only to name files in messages, which is why the expected texts read
        // "/tables/adclist.dat".
        checkTableShapes(t, "/tables/");
    } catch (const DamagedTable& e) {
        return e.what();
    }
    return "";
}

}  // namespace

// Both bundled editions pass as shipped. Then every listed variation is applied to one copy, and
// the variations must all be accepted together.
TEST(TableShapes, BundledEditionsAndHarmlessVariationsAreAccepted) {
    EXPECT_EQ(refusal(bundled("firsttables/")), "");
    EXPECT_EQ(refusal(bundled("secondtables/")), "");

    // A copy, so the cached edition stays intact.
    Tables t = bundled();
    in(t, ST::tdchrt).append("");                   // a final empty line after prefix 999
    in(t, ST::scflist).set(1, in(t, ST::scflist)[1] + "!");      // the SCF mark
    in(t, ST::adclist).append("");                  // a blank label no chart points to
    in(t, ST::fsssch).append("");                   // an empty line in a scheme file
    in(t, ST::omxdchrt).set(1, "000,1000," + in(t, ST::omxdchrt)[1]);  // numbers outside 1-999 count for nothing
    in(t, ST::asfchrt).set(432, " 0 ");             // read as the charts' readers read it
    in(t, ST::adcschrt).set(432, "-" + in(t, ST::adcschrt)[432]);  // the entry of its positive value
    in(t, ST::tdsclist).set(2, "SPRINGFIELD MA 011");  // a scheme without its prefixes
    EXPECT_EQ(refusal(t), "");
}

TEST(TableShapes, DamagedTablesAreRefusedNamingTheFile) {
    struct Case {
        const char* name;
        void (*damage)(Tables&);
        const char* said;
    };
    const Case cases[] = {
        {"half adclist.dat",
         [](Tables& t) { in(t, ST::adclist).lines().resize(in(t, ST::adclist).count() / 2); },
         "The sorting table /tables/adcschrt.dat or /tables/adclist.dat is damaged: line "},
        {"empty label list", [](Tables& t) { in(t, ST::aadclist).clear(); },
         "The sorting table /tables/aadclist.dat is damaged: it is empty."},
        {"empty chart", [](Tables& t) { in(t, ST::scfchrt).clear(); },
         "The sorting table /tables/scfchrt.dat is damaged: it is empty."},
        {"empty scheme file", [](Tables& t) { in(t, ST::fsssch).clear(); },
         "The sorting table /tables/fsssch.dat is damaged: it is empty."},
        {"scheme file of empty lines", [](Tables& t) { in(t, ST::schemeCS) = common::LineList({"", ""}); },
         "/tables/schemeCS.dat is damaged: it holds no ZIP code."},
        {"chart cut short", [](Tables& t) { in(t, ST::ndcchrt).lines().resize(500); },
         "/tables/ndcchrt.dat is damaged: it has 500 lines, where a chart has 1000"},
        {"chart line after prefix 999", [](Tables& t) { in(t, ST::tdchrt).append("7"); },
         "/tables/tdchrt.dat is damaged: line 1001 follows the line of prefix 999."},
        {"chart value not a number", [](Tables& t) { in(t, ST::tdchrt).set(432, "43x"); },
         "/tables/tdchrt.dat is damaged: line 433 (prefix 432) holds \"43x\", not a whole number."},
        {"chart value too big for any number", [](Tables& t) { in(t, ST::madschrt).set(7, "99999999999999999999"); },
         "/tables/madschrt.dat is damaged: line 8 (prefix 7) holds \"99999999999999999999\", not a whole number."},
        {"chart value past its list",
         [](Tables& t) { in(t, ST::adcschrt).set(432, "99999"); },
         "/tables/adcschrt.dat or /tables/adclist.dat is damaged: line 433 of adcschrt.dat (prefix 432) points to "
         "entry 99999 of adclist.dat, which has entries 1 to 205 only."},
        {"negative value past its list", [](Tables& t) { in(t, ST::aadfchrt).set(10, "-500"); },
         "/tables/aadfchrt.dat or /tables/aadclist.dat is damaged: line 11 of aadfchrt.dat (prefix 10) points to "
         "entry 500 of aadclist.dat"},
        {"label a chart points to is blank",
         [](Tables& t) { in(t, ST::scflist).set(static_cast<std::size_t>(chartLine(in(t, ST::scfchrt), 432)), ""); },
         "/tables/scflist.dat is damaged: line "},
        {"label line cut in the middle", [](Tables& t) { in(t, ST::adclist).set(205, "ADC CHRISTIA"); },
         "/tables/adclist.dat is damaged: line 206 \"ADC CHRISTIA\" does not end in a blank and a 5-digit ZIP "
         "code."},
        {"text after a label's ZIP", [](Tables& t) { in(t, ST::adclist).set(2, in(t, ST::adclist)[2] + " 123"); },
         "/tables/adclist.dat is damaged: line 3 \"ADC SAN JUAN PR 00901 123\" does not end in a blank and a "
         "5-digit ZIP code."},
        {"ZIP where an SCF label ends in a prefix", [](Tables& t) { in(t, ST::scflist).set(2, "SAN JUAN PR 00901"); },
         "/tables/scflist.dat is damaged: line 3 \"SAN JUAN PR 00901\" does not end in a blank and a 3-digit "
         "prefix."},
        {"label that is only its ZIP", [](Tables& t) { in(t, ST::ndclist).set(1, "15201"); },
         "/tables/ndclist.dat is damaged: line 2 \"15201\" does not end in a blank"},
        {"scheme list without its key", [](Tables& t) { in(t, ST::tdsclist).set(1, "SAN JUAN PR *007,009"); },
         "/tables/tdsclist.dat is damaged: line 2 \"SAN JUAN PR *007,009\" has no 3-digit scheme key"},
        {"text after a scheme's prefixes",
         [](Tables& t) { in(t, ST::tdsclist).set(3, "BOSTON MA 022*020-022,024 X1"); },
         "/tables/tdsclist.dat is damaged: line 4 \"BOSTON MA 022*020-022,024 X1\" lists \"024 X1\" after its "
         "\"*\", which is neither a 3-digit prefix nor a range of two."},
        {"scheme's prefixes cut short", [](Tables& t) { in(t, ST::tdbndllist).set(3, "BOSTON MA 022*019-022,02"); },
         "/tables/tdbndllist.dat is damaged: line 4 \"BOSTON MA 022*019-022,02\" lists \"02\" after its \"*\""},
        {"scheme without prefixes after its star", [](Tables& t) { in(t, ST::tdsclist).set(3, "BOSTON MA 022*"); },
         "/tables/tdsclist.dat is damaged: line 4 \"BOSTON MA 022*\" lists an empty entry after its \"*\"."},
        {"scheme line ending in a blank", [](Tables& t) { in(t, ST::tdsclist).set(3, "BOSTON MA 022*020-022,024 "); },
         "/tables/tdsclist.dat is damaged: line 4 \"BOSTON MA 022*020-022,024 \" ends in a blank."},
        {"scheme without its state", [](Tables& t) { in(t, ST::tdsclist).set(3, "BOSTON 022*020-022,024"); },
         "/tables/tdsclist.dat is damaged: line 4 \"BOSTON 022*020-022,024\" has no name ending in a blank and a "
         "two-letter state before its scheme key."},
        {"area name cut short", [](Tables& t) { in(t, ST::tdlist).set(1, "HOLTSVILLE N"); },
         "/tables/tdlist.dat is damaged: line 2 \"HOLTSVILLE N\" is not a name ending in a blank and a two-letter "
         "state."},
        {"area name ending in a blank", [](Tables& t) { in(t, ST::tdlist).set(1, "HOLTSVILLE NY "); },
         "/tables/tdlist.dat is damaged: line 2 \"HOLTSVILLE NY \" ends in a blank."},
        {"zone label ending in a blank", [](Tables& t) { in(t, ST::zonelist).set(8, in(t, ST::zonelist)[8] + " "); },
         "/tables/zonelist.dat is damaged: line 9 \"ZONE 8*OVER 1800 MILES \" ends in a blank."},
        {"facility label without its state", [](Tables& t) { in(t, ST::ndclist).set(1, "NDC PITTSBURGH P 15201"); },
         "/tables/ndclist.dat is damaged: line 2 \"NDC PITTSBURGH P 15201\" has no name ending in a blank and a "
         "two-letter state before its ZIP code."},
        {"facility line cut", [](Tables& t) { in(t, ST::fssfac).append("98516 FSS SEA"); },
         "/tables/fssfac.dat is damaged: line 8979 \"98516 FSS SEA\" is not a 5-digit ZIP code, a blank and a "
         "name ending in the 3-digit facility number."},
        {"scheme line with its ZIP run into the name", [](Tables& t) { in(t, ST::schemeCS).set(0, "005011HOLTSVILLE 00501"); },
         "/tables/schemeCS.dat is damaged: line 1 \"005011HOLTSVILLE 00501\" is not a 5-digit ZIP code, a blank"},
        {"scheme line without its ZIP", [](Tables& t) { in(t, ST::schemeL007).set(0, "HOLTSVILLE NY 00501"); },
         "/tables/schemeL007.dat is damaged: line 1 "},
        {"range that does not read", [](Tables& t) { in(t, ST::omxdchrt).set(5, "010,998-"); },
         "/tables/omxdchrt.dat is damaged: line 6 lists \"998-\""},
        {"range list shorter than its chart", [](Tables& t) { in(t, ST::omxdchrt).lines().resize(10); },
         "/tables/omxechrt.dat or /tables/omxdchrt.dat is damaged"},
    };
    // Copies the cached edition, so the cases do not damage one another.
    for (const auto& c : cases) {
        Tables t = bundled();
        c.damage(t);
        const std::string said = refusal(t);
        EXPECT_NE(said.find(c.said), std::string::npos) << c.name << ": " << said;
    }
}

// Through the load: a damaged edition is refused and the tables in use stay.
TEST(TableShapes, LoadRefusesAHalfListAndKeepsTheTablesInUse) {
    // Saves a bundled edition to a temporary folder and loads it, then cuts adclist.dat to half
    // its bytes and loads again. The load must throw DamagedTable naming "adclist.dat" with its
    // full path, and leave the loaded tables and their folder as they were.
    QTemporaryDir tmp;
    const std::string folder = tmp.path().toStdString() + "/tables/";
    std::filesystem::create_directories(folder);
    for (std::size_t i = 0; i < kSortingTableFiles.size(); ++i) bundled()[i].save(folder + kSortingTableFiles[i]);
    SortingTables t;
    t.load(folder);
    // A copy taken before the failed load, to compare against afterwards.
    const common::LineList adc = t[ST::adclist];

    std::string half = common::platform::readFile(folder + "adclist.dat");
    half.resize(half.size() / 2);  // cut in the middle of a line, as a broken copy leaves it
    common::platform::writeFileAtomic(folder + "adclist.dat", half);
    try {
        t.load(folder);
        // Reached only if the load took the cut file.
        ADD_FAILURE() << "a half adclist.dat was taken";
    } catch (const DamagedTable& e) {
        EXPECT_EQ(e.file, "adclist.dat");
        EXPECT_NE(std::string(e.what()).find(folder + "adclist.dat"), std::string::npos) << e.what();
    }
    // The folder is unchanged here, so loadedFrom shows that a refused load does not clear the
    // record of the last good one.
    EXPECT_EQ(t[ST::adclist], adc);
    EXPECT_EQ(t.loadedFrom(), folder);
}
