#pragma once
// What a statement of a mail-type code is made of: its form pages, its part letter, its
// pricing regime and the section that computes and prints its price lines.

#include <string>

#include "common/line_list.h"
#include "tallymark/settings/settings.h"
#include "tallymark/tables/mail_types.h"

namespace tallymark {

struct StatementPages {
    std::string front, part, extras;  // page names; extras empty for codes without
    std::string partLetter;           // statementPartLetter
};

// The pages of a type in a price category ("0" regular).
StatementPages statementPagesFor(MailType type, PriceCategory priceCategory);
// The back page of a type's second part (co-sacked flats' nonbarcoded set); empty for none.
std::string secondPartPage(MailType type, PriceCategory priceCategory);

// Piece and pound prices: Bound Printed Matter, or Standard Mail with a piece weight
// entered above 3.3 ounces.
bool piecePoundRegime(MailType type, const MailTypeFile& mailType);

StatementSection statementSectionFor(MailType type, bool piecePound);

// Why a code and regime have no section, for the mailer; empty when they have one.
std::string noSectionMessage(MailType type, bool piecePound);

std::string statementFooter(const std::string& programVersion, const std::string& releaseDate);

}  // namespace tallymark
