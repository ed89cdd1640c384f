#include "tallymark/statements/statement_plan.h"

#include "common/text.h"

namespace tallymark {

namespace {

bool in(const std::string& code, std::initializer_list<const char*> codes) {
    for (const char* c : codes)
        if (code == c) return true;
    return false;
}

}  // namespace

StatementPages statementPagesFor(const std::string& code, const std::string& category) {
    const bool r = category == "0";
    const std::string f = r ? "3602r_" : "3602n_";
    const std::string sExtras = r ? "3602r_p14" : "3602n_p15";
    if (in(code, {"FAL", "FAF"})) return {"3600fcm_p1", "3600fcm_p2", "3600fcm_p6", "A."};
    if (in(code, {"FML", "FNAF"})) return {"3600fcm_p1", "3600fcm_p3", "3600fcm_p6", "B."};
    if (in(code, {"FIP", "FMP"})) return {"3600fcm_p1", "3600fcm_p4", "3600fcm_p6", "C. "};
    if (code == "SAL") return {f + "p1", f + "p2", "", "A."};
    if (in(code, {"SML", "SNML"})) return {f + "p1", f + "p3", "", "B."};
    if (code == "SAF") return {f + "p1", f + "p7", "", "D."};
    if (code == "SCOF") return {f + "p1", f + "p7", "", "D and E."};
    if (code == "SNAF") return {f + "p1", f + "p8", "", "E."};
    if (code == "SMKP") return {f + "p1", f + "p12", sExtras, "G."};
    if (code == "SMP") return {f + "p1", "3602n_p14", sExtras, "I."};
    if (code == "SIP") return {f + "p1", "3602n_p14", sExtras, "J."};
    if (in(code, {"BNAF", "BAF", "BCOF"})) return {"3605_p1", "3605_p3", "", "A."};
    if (in(code, {"BMP", "BIP"})) return {"3605_p1", "3605_p4", "3605_p9", "A."};
    if (in(code, {"LMP", "LIP"})) return {"3605_p1", "3605_p8", "3605_p9", "E."};
    if (in(code, {"PAL", "PNAL", "PAF", "PNAF", "PCOF", "PIP"})) return {"3541_p1", "3541_p2", "", "B."};
    return {};
}

bool piecePoundRegime(const std::string& code, const MailTypeFile& mt) {
    const char cls = code.empty() ? '\0' : code.front();
    if (cls == 'B') return true;
    return cls == 'S' && mt.weightEntered() && mt.pieceMicroOuncesOr0() > 3 * kMillion + 300'000;
}

StatementSection statementSectionFor(const std::string& code, bool pp) {
    using S = StatementSection;
    // Machinable letters have no piece/pound lines and machinable parcels no per-piece
    // ones: their statement is the front page alone.
    if (code == (pp ? "SML" : "SMP")) return S::FrontOnly;
    if (pp) {
        if (in(code, {"SMKP", "SIP", "SMP"})) return S::StandardParcels;
        if (in(code, {"SAL", "SNML"})) return S::StandardLetters;
        if (in(code, {"SNAF", "SAF"})) return S::StandardFlats;
        if (code == "SCOF") return S::StandardCoSackedFlats;
        if (in(code, {"BNAF", "BAF", "BCOF", "BMP", "BIP"})) return S::BoundPrintedMatter;
        return S::None;
    }
    if (in(code, {"FML", "FAL", "FNAF", "FAF", "FIP", "FMP"})) return S::FirstClass;
    if (in(code, {"SNML", "SML", "SAL"})) return S::StandardLetters;
    if (in(code, {"SNAF", "SAF"})) return S::StandardFlats;
    if (code == "SCOF") return S::StandardCoSackedFlats;
    if (in(code, {"SMKP", "SIP"})) return S::StandardParcels;
    if (in(code, {"LMP", "LIP"})) return S::Lightweight;
    if (!code.empty() && code.front() == 'P') return S::Periodicals;
    return S::None;
}

std::string noSectionMessage(const std::string& code, bool pp) {
    if (statementSectionFor(code, pp) != StatementSection::None) return "";
    return "Tallymark cannot print a postage statement for this kind of mailing (" + code + ").";
}

std::string statementFooter(const std::string& version, const std::string& releaseDate) {
    return "Tallymark Mac Version " + version + " - Released " + releaseDate + " Facsimile";
}

}  // namespace tallymark
