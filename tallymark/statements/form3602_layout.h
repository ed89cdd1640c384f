#pragma once
// Where the Standard Mail statement (PS Form 3602-R and 3602-N) puts things on its back
// pages: each part's check box, total and full-service line. The back pages are drawn
// from this table and the sections print their values at it.

#include <span>
#include <string_view>

#include "tallymark/statements/back_page_places.h"
#include "tallymark/tables/statement_rules.h"

namespace tallymark {

std::span<const PartPlaces> form3602Parts();

// How a type that fills one part alone (letters, flats) marks it; nullptr for a type that
// is not printed on one part alone.
const OnePartMark* onePartMark(MailType type);

// The per-piece total of irregular parcels (Part J) ends a point left of its box.
inline constexpr double kIrregularPerPieceTotalShift = -1;

}  // namespace tallymark
