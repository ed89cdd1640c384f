// Holds where the Bound Printed Matter and Lightweight statement's back pages put marks and totals.
#include "tallymark/statements/form3605_layout.h"

namespace tallymark {

namespace {

constexpr PartPlaces kParts[] = {
    {"3605_p3", "BA", "A", "Part A: Bound Printed Matter Flats", {31, 50}, PartTotal{559, 548, "Total Flats Postage"}},
    {"3605_p4", "BA", "A", "Part A: Bound Printed Matter Parcels", {31, 56}, PartTotal{559, 656, "Total Parcels Postage"},
     PartTotal{559, 675, "Total Part A Postage"}, FullServiceLine{{380, 709}, {556, 710, "Full-Service Discount"}}},
    {"3605_p8", "E", "E", "Part E: Parcel Select Lightweight", {34, 55}, PartTotal{558, 374, "Total Part E Postage"}},
    {"3605_p9", "S", "S", "Part S: Extra Services", {31, 59}, PartTotal{558, 453, "Total Part S"}},
};

}  // namespace

std::span<const PartPlaces> form3605Parts() { return kParts; }

}  // namespace tallymark
