// Walks the sorted list in writing order and ranks the pieces, with tray, group and endorsement texts.
#include "tallymark/listio/presort_walk.h"

#include <algorithm>
#include <charconv>
#include <cstring>

#include <cstdlib>
#include <unordered_map>

namespace tallymark {

// With no mail type, coSackedFlats stays false, because isCoSacked is only asked when a type is
// present.
WalkRules WalkRules::from(const ListLayer& s) {
    WalkRules r;
    const std::optional<MailType> type = s.presort.mailType;
    r.coSackedFlats = type && isCoSacked(*type);
    r.inCountyFirst = classIs(type, MailClass::Periodicals) && !s.settings.PeriodicalSettings.inCountyDeclined();
    return r;
}

void presortWalk(const ListLayer& s, const WalkRules& rules, std::vector<char>& placed,
                 const std::function<void(const Placement&)>& visit,
                 const std::function<void(std::int32_t)>& containerDone) {
    const auto& P = s.pieces;
    const auto& T = s.sort;
    const std::int32_t pieces = s.counters.pieceCount;
    // The vector has pieceCount + 1 rows, so a piece number from 1 indexes it directly and row 0
    // stays unused. Every row is reset to 0, so a vector passed in from an earlier walk starts
    // clean.
    placed.assign(static_cast<std::size_t>(pieces) + 1, 0);

    // Accepted pieces by the ZIP of their key, in list order, with their in-county ones
    // apart; a cursor skips the taken ones at the front of each list. Co-sacked flats keep
    // the pieces without +4 (negative keys) apart from the others, as their packages do.
    struct Bucket {
        std::vector<std::int32_t> pieces, inCounty;
        std::size_t first = 0, firstInCounty = 0;
    };
    std::unordered_map<std::int32_t, Bucket> byZip;
    // The loop is also bounded by the size of pieceZipKey, so a key table shorter than pieceCount
    // ends the loop instead of reading past it.
    for (std::int32_t n = 1; n <= pieces && n < static_cast<std::int32_t>(P.pieceZipKey.size()); ++n) {
        const std::int32_t key = P.pieceZipKey[static_cast<std::size_t>(n)];
        // Keys below -99999 never enter a bucket, so the walk never places these pieces. Writers
        // then write them with the pieces never placed.
        if (key < -99999) continue;
        if (rules.coSackedFlats && key == 0) continue;  // neither without +4 nor with it
        // For co-sacked flats the sign is kept, so -12345 and 12345 are separate buckets.
        // Otherwise std::abs merges them into one bucket, 12345.
        Bucket& b = byZip[rules.coSackedFlats ? key : std::abs(key)];
        b.pieces.push_back(n);
        // An in-county piece is listed both here and in pieces. The shared placed flags stop it
        // from being written twice.
        if (rules.inCountyFirst && static_cast<std::size_t>(n) < P.pieceInCounty.size() &&
            P.pieceInCounty[static_cast<std::size_t>(n)])
            b.inCounty.push_back(n);
    }

    // Packages by container and ZIP groups by package, each in table order.
    const std::int32_t containers = s.presort.nextContainer - 1;
    const std::int32_t packages = s.presort.nextPackage - 1;
    std::vector<std::vector<std::int32_t>> packagesOf(static_cast<std::size_t>(std::max(containers, 0)) + 1);
    // A package whose container falls outside 1..containers is left out of every container, so its
    // pieces are not placed through it.
    for (std::int32_t k = 1; k <= packages && k < static_cast<std::int32_t>(T.packageContainer.size()); ++k) {
        const std::int32_t j = T.packageContainer[static_cast<std::size_t>(k)];
        if (j >= 1 && j <= containers) packagesOf[static_cast<std::size_t>(j)].push_back(k);
    }
    std::vector<std::vector<std::int32_t>> groupsOf(static_cast<std::size_t>(std::max(packages, 0)) + 1);
    // Groups pointing at a package outside 1..packages are dropped the same way.
    for (std::int32_t g = 1; g <= s.presort.zipGroupCount && g < static_cast<std::int32_t>(T.zipGroupPackage.size());
         ++g) {
        const std::int32_t k = T.zipGroupPackage[static_cast<std::size_t>(g)];
        if (k >= 1 && k <= packages) groupsOf[static_cast<std::size_t>(k)].push_back(g);
    }

    for (std::int32_t j = 1; j <= containers; ++j) {
        for (std::int32_t k : packagesOf[static_cast<std::size_t>(j)]) {
            // Co-sacked flats: the nonbarcoded package takes the pieces without +4 only.
            const std::string& nonbarcoded = T.packageNonbarcoded[static_cast<std::size_t>(k)];
            // With co-sacked flats, a package whose flag is neither "1" nor "0" is skipped
            // together with all its groups.
            if (rules.coSackedFlats && nonbarcoded != "1" && nonbarcoded != "0") continue;
            const int sign = rules.coSackedFlats && nonbarcoded == "1" ? -1 : 1;
            for (std::int32_t g : groupsOf[static_cast<std::size_t>(k)]) {
                const auto gi = static_cast<std::size_t>(g);
                // The group's stored ZIP loses its sign and takes the package's sign instead. For
                // example, group ZIP 12345 in a nonbarcoded co-sacked package looks up bucket
                // -12345.
                auto it = byZip.find(sign * std::abs(T.zipGroupZip[gi]));
                if (it == byZip.end()) continue;
                Bucket& b = it->second;
                const std::int32_t want = T.zipGroupPieces[gi];
                const std::int32_t inCounty = T.zipGroupInCountyPieces[gi];
                std::int32_t written = 0;
                // The lambda first moves the list's cursor past pieces already placed, so later
                // groups of the same ZIP skip them without rescanning. It then places up to upTo
                // more pieces. written is shared by reference, so a second call continues the
                // first call's count.
                auto take = [&](const std::vector<std::int32_t>& list, std::size_t& first, std::int32_t upTo) {
                    while (first < list.size() && placed[static_cast<std::size_t>(list[first])]) ++first;
                    for (std::size_t i = first; i < list.size() && written < upTo; ++i) {
                        const std::int32_t n = list[i];
                        if (placed[static_cast<std::size_t>(n)]) continue;
                        placed[static_cast<std::size_t>(n)] = 1;
                        ++written;
                        visit(Placement{n, j, k, g});
                    }
                };
                // In-county pieces first; a group whose in-county count is not met stays short.
                if (rules.inCountyFirst && inCounty > 0) {
                    // Example: want 10 and inCounty 4 take up to 4 in-county pieces. If only 3 are
                    // left, the group gets those 3 and no more. If all 4 are found, the next call
                    // starts with written at 4 and adds 6 from the full list, skipping the
                    // in-county pieces already placed.
                    take(b.inCounty, b.firstInCounty, std::min(inCounty, want));
                    if (written < std::min(inCounty, want)) continue;
                }
                take(b.pieces, b.first, want);
            }
        }
        // This is called after every container, including one with no pieces placed.
        if (containerDone) containerDone(j);
    }
}

PieceRanks rankPieces(const ListLayer& s, std::int32_t skip) {
    // A negative pieceCount is clamped, which leaves the single unused row 0.
    const auto rows = static_cast<std::size_t>(std::max(s.counters.pieceCount, 0)) + 1;
    PieceRanks r;
    r.rank.assign(rows, 0);
    r.container.assign(rows, 0);
    r.package.assign(rows, 0);
    std::vector<char> placed;
    presortWalk(s, WalkRules::from(s), placed, [&](const Placement& p) {
        // The skipped piece is still marked in placed by the walk, but its rank, container and
        // package stay 0, and it does not use up a rank.
        if (p.piece == skip) return;
        const auto n = static_cast<std::size_t>(p.piece);
        // ranked is incremented before it is stored, so ranks run from 1 and ranked ends up as the
        // count of ranked pieces.
        r.rank[n] = ++r.ranked;
        r.container[n] = p.container;
        r.package[n] = p.package;
    });
    return r;
}

void assignZeroPad(std::string& out, long long n, std::size_t width) {
    char digits[24];
    // Twenty-four bytes hold any long long in decimal, so to_chars cannot run out of room here.
    const auto end = std::to_chars(digits, digits + sizeof digits, n).ptr;
    const auto length = static_cast<std::size_t>(end - digits);
    // Zeros fill the number up to width, and a longer number is not cut. For example, 12 at width
    // 5 gives "00012", and 123456 gives "123456".
    const std::size_t total = std::max(width, length);
    out.resize(total);
    std::fill_n(out.data(), total - length, '0');
    std::memcpy(out.data() + (total - length), digits, length);
}

std::string zeroPad(long long n, std::size_t width) {
    std::string t;
    assignZeroPad(t, n, width);
    return t;
}

std::string trayNumberText(std::int32_t container) { return zeroPad(container, 5); }
std::string groupNumberText(std::int32_t package) { return zeroPad(package, 5); }

void assignEndorsement(std::string& out, std::string_view label) {
    std::size_t chars = 0;
    // Only bytes that are not UTF-8 continuation bytes (10xxxxxx) are counted, so the count is in
    // code points rather than bytes.
    for (char c : label)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++chars;
    // Example: a 13-character label gets 12 stars, making 25 characters. An empty label stays
    // empty, and a label of 25 or more characters gets no stars.
    out.assign(!label.empty() && chars < 25 ? 25 - chars : 0, '*');
    out += label;
}

std::string endorsementText(const std::string& label) {
    std::string t;
    assignEndorsement(t, label);
    return t;
}

void WriterProgress::after(long long done) {
    // c_ starts at 1 and moves up while it is no more than done/n_ × 5, showing stage 5 − c_ at
    // each step. Example: n_ 100 and done 40 give 2.0, so stages 4 and 3 are shown and c_ becomes
    // 3. finish reaches 5.0 and shows stage 0, after which c_ is 6 and nothing more is shown. With
    // n_ 0 or less, nothing is shown.
    while (c_ < 6 && n_ > 0 && static_cast<double>(c_) <= static_cast<double>(done) / static_cast<double>(n_) * 5.0) {
        if (show_) show_(5 - c_);
        ++c_;
    }
}

}  // namespace tallymark
