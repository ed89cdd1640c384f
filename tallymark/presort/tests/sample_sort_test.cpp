// The sample comma list that comes with the program, read as a command-line run reads it
// (path and a mode that skips the Field Identification dialog) and sorted against the
// bundled second-edition tables.

#include <gtest/gtest.h>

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
        setEntry("43215", "0");  // the sample mailer in Columbus, Ohio
    }

    // Reads the list; the containers' levels after the sort.
    std::set<std::string> sort() {
        s.pieces.reset(true);
        s.arguments = {s.folders.ResourcesFolder + "Tallymark Sample.txt", "NOWARN"};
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

// What the sample can reach: its busiest ZIP has 12 pieces and the Columbus prefixes
// 430-433 fill 3-digit trays or sacks whole, so Standard letters (150 pieces a 5-digit
// tray) and Periodicals flats (24 a 5-digit sack; the second edition has no FSS scheme for
// Columbus) stop at the 3-digit level, and letters and Standard or First-Class flats have no
// SCF level. The sample's 5-digit and SCF containers come from its parcel sorts.

TEST(SampleSort, StandardLettersFillThreeDigitTrays) {
    SampleSort f("SAL");
    const auto levels = f.sort();
    EXPECT_TRUE(levels.count("3DG") || levels.count("3DGS"));
    EXPECT_TRUE(levels.count("MAAD"));
    for (const std::string& l : levels) EXPECT_TRUE(l == "3DG" || l == "3DGS" || l == "AADC" || l == "MAAD") << l;
}

TEST(SampleSort, PeriodicalsFlatsFillThreeDigitSacks) {
    SampleSort f("PNAF");
    const auto levels = f.sort();
    EXPECT_TRUE(levels.count("3DG"));
    EXPECT_TRUE(levels.count("ADC"));
    EXPECT_TRUE(levels.count("OMX"));
    for (int c = 1; c < f.s.presort.nextContainer; ++c)
        EXPECT_EQ(f.s.sort.containerDestination[c].find('!'), std::string::npos);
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
