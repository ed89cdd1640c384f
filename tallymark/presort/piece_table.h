#pragma once
// One row per record of the mailing list; row 0 is a placeholder so records count from 1.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tallymark {

struct PieceTable {
    // ZIP5 of an accepted piece; its negative for a piece without +4 in a co-sacked
    // mailing; -(reason * 100000 + ZIP5) for a rejected one.
    std::vector<int32_t> pieceZipKey;
    // Each record's text as read, for the write-back: a view into pieceTextSource, not a
    // copy per record.
    std::vector<std::string_view> pieceText;
    std::shared_ptr<const std::string> pieceTextSource;
    std::vector<std::string> pieceCityState;
    std::vector<int32_t> pieceInCounty;
    std::vector<std::string> RejectedZips;

    // Clears every column and gives each its row-0 seed; pieceText stays empty when
    // withText is false (the drivers seed it before they read a list).
    void reset(bool withText);
};

struct PieceCounters {
    int32_t pieceCount = 0;
    int32_t rejectCount = 0;
    int32_t inCountyCount = 0;
    int32_t nonbarcodedCount = 0;
    // dBase records skipped because their deletion flag was set; counted by every read.
    int32_t deletedRecordCount = 0;
};

inline void PieceTable::reset(bool withText) {
    pieceZipKey.assign(1, 0);
    pieceText.clear();
    pieceTextSource.reset();
    if (withText) pieceText.emplace_back();
    pieceCityState.assign(1, "0");
    pieceInCounty.assign(1, 0);
    RejectedZips.assign(1, std::string());
}

}  // namespace tallymark
