#pragma once
// Where the First-Class statement (PS Form 3600) puts things on its back pages: each
// part's check box, total and full-service line. The back pages are drawn from this
// table and the section prints its values at it.

#include <span>

#include "tallymark/statements/back_page_places.h"

namespace tallymark {

std::span<const PartPlaces> form3600Parts();

// Part A boxes the full-service line of letters. Cards and flats print theirs on the line
// of their own shape, a little above and below that box.
inline constexpr FullServiceLine kCardsFullService{{390, 504}, {547, 506, "Full-Service Discount"}};
inline constexpr FullServiceLine kFlatsFullService{{390, 533}, {547, 534, "Full-Service Discount"}};

}  // namespace tallymark
