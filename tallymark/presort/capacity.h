#pragma once
// The capacity passes that follow the levels: packages cut to the most a package may hold,
// letter trays, sacks and flat trays cut to what they may hold, and flat-tray packages cut
// to the columns of their tray. Every split keeps both parts at one piece or more, and a
// tray or sack never ends empty: when the first package of a tray can be neither placed
// nor split, it stays in the tray whole.

#include "tallymark/presort/presort_layer.h"

namespace tallymark {

class TableEdit;

// Cuts every package above packageMaxPieces (the codes that bind packages by count).
void packageCap(PresortLayer& s);
// Whether packageCap applies to the mailing's code and weight.
bool packageCapApplies(const PresortLayer& s);
// The package minimum packageCap keeps for package p of the tables.
int32_t packageCapMinimum(const PresortLayer& s, const std::string& packageLevel);

// Letter trays of the letter codes, after their last level.
void trayShuffle(PresortLayer& s);
// Sacks (and mixed-ADC flat trays) after the last level.
void bagShuffle(PresortLayer& s);
// The 5-digit flat trays of automation First-Class flats, right after the 5-digit level.
void flattray5DGlimit(PresortLayer& s);
// Packages that overflow a column of their flat tray (MailTypeSettings line 6 columns).
void columnsplit(PresortLayer& s);

// The three cutting rules of the cap, applied to one package of a batch: while the part
// looked at holds more than max, a part of max, split or the rest is cut off behind it,
// in container box.
void capPackage(TableEdit& edit, int32_t pkg, int32_t max, int32_t split, int32_t box);

}  // namespace tallymark
