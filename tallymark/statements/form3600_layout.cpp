// Holds where the First-Class statement's back pages put each section's check box, total and line.
#include "tallymark/statements/form3600_layout.h"

namespace tallymark {

namespace {

constexpr PartPlaces kParts[] = {
    {"3600fcm_p2", "A", "A", "Part A: Automation Letters, Cards and Flats", {48, 70}, PartTotal{547, 442, "Total Part A Postage"},
     {}, FullServiceLine{{390, 518}, {547, 520, "Full-Service Discount"}}},
    {"3600fcm_p3", "B", "B", "Part B: Presorted Letters, Cards and Flats", {48, 70}, PartTotal{550, 702, "Total Part B Postage"}},
    {"3600fcm_p4", "C", "C", "Part C: Parcels", {48, 55}, PartTotal{549, 297, "Total Part C Postage"}},
    {"3600fcm_p6", "S", "S", "Part S: Extra Services", {48, 60}, PartTotal{544, 580, "Total Part S"}},
};

}  // namespace

std::span<const PartPlaces> form3600Parts() { return kParts; }

}  // namespace tallymark
