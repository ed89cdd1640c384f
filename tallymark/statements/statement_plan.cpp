// Finds a mail type's statement pages, pricing regime and price-line section, and the page footer.
#include "tallymark/statements/statement_plan.h"

#include "tallymark/tables/price_rules.h"
#include "tallymark/tables/statement_rules.h"

namespace tallymark {

// Commercial takes the regular page names; every other price category takes the nonprofit ones.
StatementPages statementPagesFor(MailType type, PriceCategory category) {
    const StatementPagesByCategory& pages = mailTypeRow(type).statementPages;
    const StatementPageNames& p = category == PriceCategory::Commercial ? pages.regular : pages.nonprofit;
    return {p.front, p.part, p.extras, p.partLetter};
}

std::string secondPartPage(MailType type, PriceCategory category) {
    const SecondPartPages& p = statementRules(type).secondPart;
    const char* name = category == PriceCategory::Commercial ? p.regular : p.nonprofit;
    // A null table entry becomes an empty string, which neededPages reads as no second-part page.
    return name ? name : "";
}

// The statement prices by piece and pound where the prices do.
bool piecePoundRegime(MailType type, const MailTypeFile& mt) { return pricedByPieceAndPound(type, mt); }

StatementSection statementSectionFor(MailType type, bool pp) {
    const MailTypeRow& row = mailTypeRow(type);
    return pp ? row.poundSection : row.pieceSection;
}

// The message names the type's code text; the empty string means a section exists for this regime.
std::string noSectionMessage(MailType type, bool pp) {
    if (statementSectionFor(type, pp) != StatementSection::None) return "";
    return "Tallymark cannot print a postage statement for this kind of mailing (" + std::string(codeText(type)) + ").";
}

std::string statementFooter(const std::string& version, const std::string& releaseDate) {
    return "Tallymark Mac Version " + version + " - Released " + releaseDate + " Facsimile";
}

}  // namespace tallymark
