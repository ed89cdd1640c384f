// Runs one input through the text, dBase and Pave list readers and checks the tables they leave.
#include "tallymark/listio/tests/fuzz_entry.h"

#include <fstream>

#include "common/platform/quiet_ui.h"
#include "tallymark/listio/file_reader.h"
#include "tallymark/listio/piece_reader.h"
#include "tallymark/state.h"

namespace tallymark::testing {

namespace {

using common::platform::QuietUi;

// Applies the same rules as ListFixture::expectConsistentTable but returns the first broken rule
// as text, so the fuzz target can abort on it. Every per-piece list has pieceCount + 1 rows, no
// key is 0 or outside -799999..99999, keys below -99999 are rejects, rejects other than -300000
// must be listed in RejectedZips, and keys from -99999 to -1 count as nonbarcoded.
std::string check(const State& s) {
    const auto& P = s.pieces;
    const auto& n = s.counters;
    const std::size_t rows = static_cast<std::size_t>(n.pieceCount) + 1;
    if (n.pieceCount < 0) return "negative piece count";
    if (P.pieceZipKey.size() != rows || P.pieceCityState.size() != rows || P.pieceInCounty.size() != rows)
        return "lists of different lengths";
    int rejects = 0, listed = 0, nonbarcoded = 0, inCounty = 0;
    // Row 0 is skipped, because pieces start at row 1.
    for (std::size_t i = 1; i < rows; ++i) {
        const auto k = P.pieceZipKey[i];
        if (k == 0) return "a key of 0";
        if (k < -799999 || k > 99999) return "a key out of range";
        if (k < -99999) ++rejects;
        if (k < -99999 && k != -300000) ++listed;
        if (k < 0 && k >= -99999) ++nonbarcoded;
        if (P.pieceInCounty[i]) ++inCounty;
    }
    if (rejects != n.rejectCount) return "reject count";
    // RejectedZips has its own row 0, hence the + 1.
    if (static_cast<std::size_t>(listed) + 1 != P.RejectedZips.size()) return "RejectedZips out of step";
    if (nonbarcoded != n.nonbarcodedCount) return "nonbarcoded count";
    if (inCounty != n.inCountyCount) return "in-county count";
    return {};
}

}  // namespace

std::string runListReaders(const std::uint8_t* data, std::size_t size, const std::string& folder) {
    static QuietUi ui;
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    // The same bytes are read three times, and the extension alone decides which reader takes
    // them.
    for (const char* name : {"fuzz.txt", "fuzz.dbf", "fuzz.SET"}) {
        const std::string path = folder + "/" + name;
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
        // Each reading starts from a new State, so one reader's table cannot leak into the next
        // check.
        State s;
        s.services.ui = &ui;
        s.settings.MailTypeSettings = common::LineList({"", "2", "0", "2", "0", "", "1", "12", "0", "70", "1", "2", "0"});
        s.settings.PrefsSettings = common::LineList({"", "0", "0", "0", "1", "0", "t", "t", "t", "t", "", "t", "t", "t"});
        s.settings.PeriodicalSettings = common::LineList({"", "", "", "", "t", "025", "", "", "", "", "", "", ""});
        s.settings.MailerSettings = common::LineList({"", "BOSTON", "MA", "02134", "0", "", "", ""});
        common::LineList& chart = s.sortingTables.byName("tdchrt.dat");
        // Every seventh 3-digit prefix (0, 7, 14 and so on) is marked "0", and all the others "1".
        for (int p = 0; p < 1000; ++p) chart.append(p % 7 ? "1" : "0");
        // NOWARN after the path skips the Field Identification dialog, as readSkippingDialog does
        // in the tests.
        s.arguments = {path, "NOWARN"};
        // The same set-up the fixture's startRun does before each read.
        s.pieces.reset(true);
        readSetUp(s);
        const std::string result = fileReader(s, "sort");
        if (const std::string problem = check(s); !problem.empty()) return std::string(name) + ": " + problem;
        // A reader that returns no path must leave no pieces either.
        if (result.empty() && s.counters.pieceCount != 0) return std::string(name) + ": pieces without a path";
    }
    return {};
}

}  // namespace tallymark::testing
