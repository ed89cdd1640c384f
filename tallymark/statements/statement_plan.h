#pragma once
// What a statement of a mail-type code is made of: its form pages, its part letter, its
// pricing regime and the section that computes and prints its price lines.

#include <string>

#include "common/line_list.h"
#include "tallymark/settings/settings.h"

namespace tallymark {

struct StatementPages {
    std::string front, part, extras;  // page names; extras empty for codes without
    std::string partLetter;           // statementPartLetter
};

// Nothing (empty front) for a code no statement is made for.
StatementPages statementPagesFor(const std::string& mailTypeCode, const std::string& priceCategory);

// Piece and pound prices: Bound Printed Matter, or Standard Mail with a piece weight
// entered above 3.3 ounces.
bool piecePoundRegime(const std::string& mailTypeCode, const MailTypeFile& mailType);

enum class StatementSection {
    None,
    FrontOnly,  // the front page alone, without totals
    StandardLetters,
    StandardFlats,
    StandardCoSackedFlats,
    StandardParcels,
    FirstClass,
    BoundPrintedMatter,
    Lightweight,
    Periodicals,
};

StatementSection statementSectionFor(const std::string& mailTypeCode, bool piecePound);

// Why a code and regime have no section, for the mailer; empty when they have one.
std::string noSectionMessage(const std::string& mailTypeCode, bool piecePound);

std::string statementFooter(const std::string& programVersion, const std::string& releaseDate);

}  // namespace tallymark
