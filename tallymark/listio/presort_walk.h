#pragma once
// The order in which the sorted list is written: containers, their packages, the
// packages' ZIP groups, and for each group the pieces of its ZIP in list order (in-county
// pieces first where Periodicals prices ask for it, co-sacked flats split by +4). Every
// list writer walks the pieces in this order, then writes the pieces never placed.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "tallymark/listio/list_layer.h"

namespace tallymark {

struct WalkRules {
    bool coSackedFlats = false;      // barcoded and nonbarcoded flats in the same sacks
    bool inCountyFirst = false;      // Periodicals, in-county pricing not turned off
    static WalkRules from(const ListLayer& s);
};

// Where the walk placed a piece.
struct Placement {
    std::int32_t piece = 0, container = 0, package = 0, group = 0;
};

// Visits every placed piece in presort order; `placed` (rows 0..pieceCount) is set for
// each. `containerDone(j)` is called after container j, for the progress picture.
void presortWalk(const ListLayer& s, const WalkRules& rules, std::vector<char>& placed,
                 const std::function<void(const Placement&)>& visit,
                 const std::function<void(std::int32_t)>& containerDone = {});

// Each piece's place in presort order, for the writers that fill records where they
// stand: by piece (rows 0..pieceCount), its rank from 1 (0: never placed) and the
// container and package it was placed in.
struct PieceRanks {
    std::vector<std::int32_t> rank, container, package;
    std::int32_t ranked = 0;
};
// `skip`: a piece never ranked (a workbook's header row), 0 for none.
PieceRanks rankPieces(const ListLayer& s, std::int32_t skip = 0);

// The values written for a placed piece.
std::string zeroPad(long long n, std::size_t width);
std::string trayNumberText(std::int32_t container);   // 00012
std::string groupNumberText(std::int32_t package);    // 00003
std::string endorsementText(const std::string& label);  // stars in front up to 25 characters
// The same values into a buffer the caller keeps, for writers that make one a record.
void assignZeroPad(std::string& out, long long n, std::size_t width);
void assignEndorsement(std::string& out, std::string_view label);

// Steps the envelope picture from stage 5 to 0 as the work passes each fifth of n items;
// show(stage) draws it.
class WriterProgress {
public:
    WriterProgress(long long n, std::function<void(int)> show) : n_(n), show_(std::move(show)) {}
    void after(long long done);
    void finish() { after(n_); }

private:
    long long n_;
    int c_ = 1;
    std::function<void(int)> show_;
};

}  // namespace tallymark
