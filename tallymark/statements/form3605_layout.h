#pragma once
// Where the Bound Printed Matter and Lightweight statement (PS Form 3605) puts things on
// its back pages: each part's check box, totals and full-service line, and where the
// warning about destinations without a zone goes. The back pages are drawn from this
// table and the sections print their values at it.

#include <span>

#include "tallymark/statements/back_page_places.h"

namespace tallymark {

std::span<const PartPlaces> form3605Parts();

// Part A runs over two pages: the flats lines end the first, the parcels lines begin the second.
inline constexpr int kLastFlatsLine = 62, kFirstParcelsLine = 91;

// The top of the zoneless warning: below the flats lines, above the parcels lines.
inline constexpr double kFlatsZonelessTop = 445, kParcelsZonelessTop = 90;

}  // namespace tallymark
