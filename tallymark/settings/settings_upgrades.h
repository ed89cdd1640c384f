#pragma once
// Older layouts of the settings files brought to today's, in memory; start-up saves them.

#include <cstddef>

#include "common/line_list.h"
#include "tallymark/settings/settings.h"

namespace tallymark {

// Machinability and barcoding lines that older versions left empty, then the old layout
// of one combined code 0-9 in line 1 (which also kept the price category in per.dat line
// 3 and the publication number in mailer.dat line 7), then the basic barcode type.
void upgradeMailTypeLayout(MailTypeFile& mt, PeriodicalFile& per, const MailerFile& mailer);
// An older layout kept the tray count in line 6 and pieces per tray in line 7: true when
// it was turned into one column of so many pieces a stack. A damaged line 7 is left as
// it is for the settings check to report.
bool upgradeTrayLines(MailTypeFile& mt);

// per.dat: the sack minimum line.
void upgradePeriodicalLayout(PeriodicalFile& per);
// prefs.dat: a layout of fewer than 12 lines starts from the defaults; the two newest
// lines are "t".
void upgradePrefsLayout(PrefsFile& prefs);
// fonts.dat: tag style, first serial and cutting box, one after the other.
void upgradeTagFontLayout(TagFontFile& fonts);

// statement.dat of an older, shorter layout gets its 58 lines: the old number codes of
// the payment, affixed-price and move-update lines become their words and an old affixed
// amount in cents gets its decimal point. A list of the full layout is left as it is.
void upgradeStatementLayout(common::LineList& info);
// A statement.dat of the 51-line layout: the publication lines that per.dat kept move
// into it, and leave per.dat empty. True when per.dat changed.
bool movePublicationLines(StatementFile& st, PeriodicalFile& per, std::size_t statementLinesLoaded);

// A table file is of the same edition as another: their first lines (the edition
// stamp) agree. An empty list is of no edition.
bool sameEdition(const common::LineList& table, const common::LineList& other);

}  // namespace tallymark
