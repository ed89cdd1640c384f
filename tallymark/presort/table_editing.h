#pragma once
// The four edits of the sort tables that keep their links and sums: splitting a ZIP
// group, splitting a package, inserting an empty container behind another, and dropping
// the packages that have no container. Each renumbers the links that point at rows it
// moved. The capacity routines (capacity.h) do the same edits in one pass over the tables.

#include <cstdint>

#include "common/line_list.h"
#include "tallymark/presort/presort_layer.h"

namespace tallymark {

// Splits the last ZIP group of package p (highest row): a new row directly behind it takes
// n of its pieces (in-county pieces stay in the old row as far as they fit) and belongs to
// package p + 1. False, and nothing changed, when p has no group or n would leave either
// row without pieces.
bool zipSplit(PresortLayer& s, int32_t p, int32_t n);

// Makes package p + 1, a copy of p holding n of its pieces, in container c; the pieces come
// from p's highest ZIP groups (split where needed). False, and nothing changed, when n is
// not between 1 and p's pieces - 1.
bool pkgSplit(PresortLayer& s, int32_t p, int32_t n, int32_t c);

// Makes container c + 1, an empty copy of c. Callers fill it before the step ends.
void InsertEmptyBag(PresortLayer& s, int32_t c);

// Removes every package without a container, frees its ZIP groups, and closes the gaps.
void emptyPackages(PresortLayer& s);

// The row (from 1) of the largest / smallest value of a list of decimal texts, empty rows
// skipped, the first of equals; 0 when every row is empty.
int32_t largest(const common::LineList& list);
int32_t smallest(const common::LineList& list);

// Whether pkgSplit moves whole ZIP groups only while they fit and then splits the first
// that does not (the loose-letter codes), rather than passing over the larger groups.
bool pkgSplitStopsAtFirstMisfit(MailType type);

}  // namespace tallymark
