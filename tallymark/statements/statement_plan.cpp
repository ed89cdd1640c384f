#include "tallymark/statements/statement_plan.h"

#include "tallymark/tables/statement_rules.h"

namespace tallymark {

StatementPages statementPagesFor(MailType type, PriceCategory category) {
    const StatementPagesByCategory& pages = mailTypeRow(type).statementPages;
    const StatementPageNames& p = category == PriceCategory::Commercial ? pages.regular : pages.nonprofit;
    return {p.front, p.part, p.extras, p.partLetter};
}

std::string secondPartPage(MailType type, PriceCategory category) {
    const SecondPartPages& p = statementRules(type).secondPart;
    const char* name = category == PriceCategory::Commercial ? p.regular : p.nonprofit;
    return name ? name : "";
}

bool piecePoundRegime(MailType type, const MailTypeFile& mt) {
    const MailClass cls = classOf(type);
    if (cls == MailClass::BoundPrintedMatter) return true;
    return cls == MailClass::Standard && mt.weightEntered() && mt.pieceMicroOuncesOr0() > 3 * kMillion + 300'000;
}

StatementSection statementSectionFor(MailType type, bool pp) {
    const MailTypeRow& row = mailTypeRow(type);
    return pp ? row.poundSection : row.pieceSection;
}

std::string noSectionMessage(MailType type, bool pp) {
    if (statementSectionFor(type, pp) != StatementSection::None) return "";
    return "Tallymark cannot print a postage statement for this kind of mailing (" + std::string(codeText(type)) + ").";
}

std::string statementFooter(const std::string& version, const std::string& releaseDate) {
    return "Tallymark Mac Version " + version + " - Released " + releaseDate + " Facsimile";
}

}  // namespace tallymark
