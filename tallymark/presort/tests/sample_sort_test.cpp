// The sample comma list that comes with the program, read as a command-line run reads it
// (path and a mode that skips the Field Identification dialog) and sorted against the
// bundled second-edition tables.

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "presort_fixture.h"
#include "tallymark/listio/file_reader.h"
#include "tallymark/presort/presort_driver.h"

using namespace tallymark;
using namespace tallymark::testing;

namespace {

struct SampleSort : PresortFixture {
    explicit SampleSort(const std::string& code) {
        s.folders.ResourcesFolder = std::string(TM_SOURCE_DIR) + "/resources/";
        s.folders.TableFolder = s.folders.ResourcesFolder + "secondtables/";
        s.folders.DocumentsFolder = root;
        clock.set(QDateTime(QDate(2016, 7, 15), QTime(10, 0)));  // the second edition's time
        s.sortingTables.load(s.folders.TableFolder);
        setCode(code);
        // The categories without a minimum weight have one entered, as their screen does.
        if (s.settings.MailTypeSettings.pieceWeightNeeded()) setWeight("1");
        setEntry("43215", "0");  // the sample mailer in Columbus, Ohio
    }

    // Reads the list; the containers' levels after the sort.
    std::set<std::string> sort() {
        s.pieces.reset(true);
        // A copy of its own: a run holds the list it reads, and other tests read the sample too.
        const std::string list = root + "Tallymark Sample.txt";
        std::filesystem::copy_file(s.folders.ResourcesFolder + "Tallymark Sample.txt", list,
                                   std::filesystem::copy_options::overwrite_existing);
        s.arguments = {list, "NOWARN"};
        const std::string read = fileReader(s, "sort");
        EXPECT_EQ(read, s.arguments[0]);
        EXPECT_GT(s.counters.pieceCount, 500);
        EXPECT_TRUE(SortSequence(s)) << (ui.messages.empty() ? "" : ui.messages.back().text);
        expectSound(s, {true, true});
        EXPECT_EQ(s.presort.containerizedPieces, accepted());
        return {s.sort.containerLevel.begin() + 1, s.sort.containerLevel.end()};
    }
};

}  // namespace

// What the sample reaches. It is a local mailer's list: three Columbus ZIPs hold 40% of
// it (each well over 150 pieces), the rest of the Columbus area a fifth, other Ohio towns
// and the country the remainder. So every letters and flats code fills 5-digit containers
// with those ZIPs and 3-digit containers with Columbus and busier Ohio prefixes. Of these
// pipelines only the Periodicals flats have an SCF level; their Toledo and Cleveland
// packages, each below a 3-digit sack, fill SCF sacks together.
namespace {

struct Reach {
    const char* code;
    int fiveDigitMinimum;  // 0: the flat tray minimum
    std::set<std::string> required, allowed;
};

const Reach kReaches[] = {
    {"SAL", 150, {"5DG", "3DGS", "MAAD"}, {"5DG", "3DG", "3DGS", "AADC", "MAAD"}},
    {"SAF", 125, {"5DG", "3DG", "ADC"}, {"5DG", "5DGS", "FSF", "3DG", "ADC", "MADC"}},
    {"FAF", 0, {"5DG", "3DG", "ADC"}, {"5DG", "5DGS", "3DG", "ADC", "MADC"}},
    {"PNAF", 24, {"5DG", "3DG", "SCF", "ADC", "OMX"}, {"5DG", "5DGS", "FSF", "3DG", "SCF", "ADC", "MADC", "OMX"}},
};

}  // namespace

TEST(SampleSort, LettersAndFlatsReachTheirLevels) {
    for (const Reach& r : kReaches) {
        SCOPED_TRACE(r.code);
        SampleSort f(r.code);
        const auto levels = f.sort();
        for (const std::string& l : r.required) EXPECT_TRUE(levels.count(l)) << l;
        for (const std::string& l : levels) EXPECT_TRUE(r.allowed.count(l)) << l;
        // A ZIP's 5-digit containers (a full one and its overflow) hold its minimum between them.
        const int minimum = r.fiveDigitMinimum ? r.fiveDigitMinimum : f.s.trayCapacities.flatTrayMinimum;
        std::map<std::string, int> fiveDigit;
        for (int c = 1; c < f.s.presort.nextContainer; ++c) {
            if (f.s.sort.containerLevel[c] == "5DG") fiveDigit[f.s.sort.containerDestination[c]] += f.s.sort.containerPieces[c];
            EXPECT_EQ(f.s.sort.containerDestination[c].find('!'), std::string::npos);
        }
        EXPECT_GE(fiveDigit.size(), 3u);
        for (const auto& [zip, pieces] : fiveDigit) EXPECT_GE(pieces, minimum) << zip;
    }
}

// Bound Printed Matter irregular parcels of 8 ounces: a 5-digit sack takes 10 pieces.
TEST(SampleSort, ParcelsReachFiveDigitAndThreeDigitSacks) {
    SampleSort f("BIP");
    f.setWeight("8");
    const auto levels = f.sort();
    EXPECT_TRUE(levels.count("5DG"));
    EXPECT_TRUE(levels.count("3DG"));
}

// Standard irregular parcels entered at the mailer's SCF: the SCF level's package and sack.
TEST(SampleSort, ParcelsEnteredAtTheScfReachTheScfLevel) {
    SampleSort f("SIP");
    f.setWeight("8");
    f.setEntry("43215", "1");
    const auto levels = f.sort();
    EXPECT_TRUE(levels.count("SCF"));
    for (int c = 1; c < f.s.presort.nextContainer; ++c)
        if (f.s.sort.containerLevel[c] == "SCF") {
            EXPECT_EQ(f.s.sort.containerLabel[c], "COLUMBUS OH 432");
            EXPECT_EQ(f.s.sort.containerEntryLevel[c], "DSCF");
        }
}
