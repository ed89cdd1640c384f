// Lists every way the sort tables break the rules that each level must leave true.
#include "tallymark/presort/sort_invariants.h"

#include <cstdlib>
#include <unordered_map>

namespace tallymark {

namespace {

// Gathers the violation texts in the order the checks run.
class Report {
public:
    void add(std::string text) {
        // Only the first 50 texts are kept and later ones are dropped, so a table broken on every
        // row still yields a short list.
        if (out_.size() < 50) out_.push_back(std::move(text));
    }
    std::vector<std::string> take() { return std::move(out_); }

private:
    std::vector<std::string> out_;
};

// Each column holds a seed row 0 plus rows 1..rows, so rows 3 needs size 4. Both sides are widened
// to 64 bits so that rows + 1 cannot overflow.
template <class V>
bool sized(const V& v, int32_t rows) {
    return static_cast<int64_t>(v.size()) == static_cast<int64_t>(rows) + 1;
}

}  // namespace

// Checks the tables in four passes and reports in that order: column sizes, the seed rows,
// row-by-row rules, then the optional cross-check against the piece table. Piece counts are summed
// up the hierarchy: ZIP groups into their packages, packages into their containers, and containers
// into containerizedPieces. Each level's total must equal the level above it. scope.complete also
// requires every ZIP group and package to be assigned, and scope.pieces turns on the piece-table
// pass.
std::vector<std::string> sortInvariantViolations(const PresortLayer& s, InvariantScope scope) {
    Report r;
    const SortTables& t = s.sort;
    const PresortState& ps = s.presort;
    // Row counts come from the next-free numbers. For example, nextPackage 5 means packages 1 to 4
    // exist, so P is 4.
    const int32_t Z = ps.zipGroupCount, P = ps.nextPackage - 1, C = ps.nextContainer - 1;

    const bool zipOk = sized(t.zipGroupZip, Z) && sized(t.zipGroupPieces, Z) && sized(t.zipGroupInCountyPieces, Z) &&
                       sized(t.zipGroupPackage, Z);
    const bool pkgOk = sized(t.packageLevel, P) && sized(t.packageDestination, P) && sized(t.packageLabel, P) &&
                       sized(t.packagePieces, P) && sized(t.packageContainer, P) && sized(t.packageRateLevel, P) &&
                       sized(t.packageNonbarcoded, P);
    const bool boxOk = sized(t.containerLevel, C) && sized(t.containerDestination, C) && sized(t.containerType, C) &&
                       sized(t.containerLabel, C) && sized(t.containerPieces, C) && sized(t.containerEntryLevel, C);
    if (!zipOk) r.add("ZIP-group columns do not hold zipGroupCount + 1 rows");
    if (!pkgOk) r.add("package columns do not hold nextPackage rows");
    if (!boxOk) r.add("container columns do not hold nextContainer rows");
    // Stops here because every loop below indexes the columns by Z, P and C and would read out of
    // range if a size were off.
    if (!zipOk || !pkgOk || !boxOk) return r.take();

    if (t.zipGroupZip[0] != 0 || t.zipGroupPieces[0] != 0 || t.zipGroupPackage[0] != 0)
        r.add("ZIP-group row 0 lost its seed");
    if (t.packagePieces[0] != 0 || t.packageContainer[0] != 0 || !t.packageLevel[0].empty())
        r.add("package row 0 lost its seed");
    if (t.containerPieces[0] != 0 || !t.containerLevel[0].empty()) r.add("container row 0 lost its seed");

    std::vector<int64_t> packageSum(static_cast<std::size_t>(P) + 1, 0), boxSum(static_cast<std::size_t>(C) + 1, 0);
    for (int32_t g = 1; g <= Z; ++g) {
        const std::string row = "ZIP group " + std::to_string(g);
        // Only the magnitude is checked, so negative ZIPs pass as long as they are nonzero and
        // have at most five digits.
        if (t.zipGroupZip[g] == 0 || std::abs(t.zipGroupZip[g]) > 99999) r.add(row + ": no 5-digit ZIP");
        if (t.zipGroupPieces[g] < 1) r.add(row + ": no pieces");
        if (t.zipGroupInCountyPieces[g] < 0 || t.zipGroupInCountyPieces[g] > t.zipGroupPieces[g])
            r.add(row + ": in-county pieces out of range");
        const int32_t p = t.zipGroupPackage[g];
        // Any value from -1 to P passes. Both 0 and -1 count as unpackaged, so only the complete
        // scope reports them.
        if (p > P || p < -1) r.add(row + ": package " + std::to_string(p) + " does not exist");
        if (p >= 1 && p <= P) packageSum[p] += t.zipGroupPieces[g];
        if (scope.complete && p < 1) r.add(row + ": in no package");
    }
    for (int32_t p = 1; p <= P; ++p) {
        const std::string row = "package " + std::to_string(p);
        if (t.packagePieces[p] < 1) r.add(row + ": no pieces");
        // A package recorded with 12 pieces whose ZIP groups sum to 10 is reported, and so is a
        // package that no ZIP group points to.
        if (packageSum[p] != t.packagePieces[p])
            r.add(row + ": holds " + std::to_string(t.packagePieces[p]) + " pieces, its ZIP groups " +
                  std::to_string(packageSum[p]));
        const int32_t c = t.packageContainer[p];
        if (c < 0 || c > C) r.add(row + ": container " + std::to_string(c) + " does not exist");
        if (c >= 1 && c <= C) boxSum[c] += t.packagePieces[p];
        if (scope.complete && c < 1) r.add(row + ": in no container");
        if (!isPackageLevel(t.packageLevel[p])) r.add(row + ": level \"" + t.packageLevel[p] + "\"");
        if (!isRateLevel(t.packageRateLevel[p])) r.add(row + ": price level \"" + t.packageRateLevel[p] + "\"");
        const std::string& nb = t.packageNonbarcoded[p];
        if (!nb.empty() && nb != "0" && nb != "1") r.add(row + ": nonbarcoded flag \"" + nb + "\"");
    }
    int64_t inBoxes = 0;
    for (int32_t c = 1; c <= C; ++c) {
        const std::string row = "container " + std::to_string(c);
        if (t.containerPieces[c] < 1) r.add(row + ": no pieces");
        if (boxSum[c] != t.containerPieces[c])
            r.add(row + ": holds " + std::to_string(t.containerPieces[c]) + " pieces, its packages " +
                  std::to_string(boxSum[c]));
        inBoxes += t.containerPieces[c];
        if (!isContainerLevel(t.containerLevel[c])) r.add(row + ": level \"" + t.containerLevel[c] + "\"");
        if (!isContainerType(t.containerType[c])) r.add(row + ": type \"" + t.containerType[c] + "\"");
        if (!isEntryLevel(t.containerEntryLevel[c])) r.add(row + ": entry \"" + t.containerEntryLevel[c] + "\"");
    }
    // Compares the counter with the container rows themselves, not with the packages, so a counter
    // that drifts from appended containers is caught.
    if (inBoxes != ps.containerizedPieces)
        r.add("containerizedPieces is " + std::to_string(ps.containerizedPieces) + ", the containers hold " +
              std::to_string(inBoxes));

    if (scope.pieces) {
        // Pieces by signed ZIP in the piece table against the ZIP groups.
        std::unordered_map<int32_t, std::pair<int64_t, int64_t>> want, have;  // pieces, in-county
        const auto& keys = s.pieces.pieceZipKey;
        // Clips the loop to the piece table's last index, so a pieceCount larger than the table
        // never reads past its end.
        const int32_t n = std::min<int32_t>(s.counters.pieceCount, static_cast<int32_t>(keys.size()) - 1);
        int64_t accepted = 0;
        for (int32_t i = 1; i <= n; ++i) {
            // A key outside ±99999 counts as a rejected piece; the accepted ones must equal
            // pieceCount minus rejectCount.
            if (keys[i] < -99999 || keys[i] > 99999) continue;
            ++accepted;
            auto& w = want[keys[i]];
            ++w.first;
            if (static_cast<std::size_t>(i) < s.pieces.pieceInCounty.size() && s.pieces.pieceInCounty[i] != 0)
                ++w.second;
        }
        if (accepted != s.counters.pieceCount - s.counters.rejectCount)
            r.add("rejectCount does not match the rejected pieces");
        for (int32_t g = 1; g <= Z; ++g) {
            // ZIP groups that share a signed ZIP are added together, so the comparison is per ZIP
            // rather than per group.
            auto& h = have[t.zipGroupZip[g]];
            h.first += t.zipGroupPieces[g];
            h.second += t.zipGroupInCountyPieces[g];
        }
        // Map equality fails when either the piece count or the in-county count differs for any
        // ZIP, or when a ZIP appears on only one side.
        if (want != have) r.add("the ZIP groups do not hold each accepted piece exactly once");
    }
    return r.take();
}

}  // namespace tallymark
