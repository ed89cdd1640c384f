#pragma once
// The 36 labeling lists, charts and scheme files of the current table folder, each read
// whole into its own line list.

#include <array>
#include <string>

#include "common/line_list.h"

namespace tallymark {

inline constexpr std::array<const char*, 36> kSortingTableFiles = {
    "tdchrt.dat",   "tdlist.dat",    "scfchrt.dat",    "scflist.dat",    "tdscchrt.dat",  "tdsclist.dat",
    "tdbndlchrt.dat", "tdbndllist.dat", "adcschrt.dat", "adcfchrt.dat",   "adcpchrt.dat",  "adclist.dat",
    "aadschrt.dat", "aadclist.dat",  "aadfchrt.dat",   "ndcachrt.dat",   "ndcalist.dat",  "nndschrt.dat",
    "nndpchrt.dat", "nndclist.dat",  "madclist.dat",   "madschrt.dat",   "madpchrt.dat",  "omxelist.dat",
    "omxechrt.dat", "omxdchrt.dat",  "ndclist.dat",    "ndcchrt.dat",    "asflist.dat",   "asfchrt.dat",
    "schemeCS.dat", "schemeL606.dat", "schemeL007.dat", "fsssch.dat",    "fssfac.dat",    "zonelist.dat"};

struct SortingTables {
    std::array<common::LineList, 36> lists;

    // The list of a file by its name ("tdchrt.dat"); throws std::out_of_range for a name
    // that is not one of the 36.
    common::LineList& byName(const std::string& file);
    const common::LineList& byName(const std::string& file) const;

    // Reads all 36 from folder (ending in "/") in load order; throws FileError.
    void load(const std::string& folder);
    void clear();
};

}  // namespace tallymark
