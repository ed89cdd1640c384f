#pragma once
// What the presort works on: the layer below, the sorting tables it reads, and the
// pieces, tables and values it fills.

#include "tallymark/presort/piece_table.h"
#include "tallymark/presort/presort_state.h"
#include "tallymark/presort/sort_tables.h"
#include "tallymark/presort/sorting_tables.h"
#include "tallymark/settings/program_layer.h"

namespace tallymark {

struct PresortLayer : ProgramLayer {
    SortingTables sortingTables;

    PieceTable pieces;
    PieceCounters counters;
    SortTables sort;

    PresortState presort;
};

}  // namespace tallymark
