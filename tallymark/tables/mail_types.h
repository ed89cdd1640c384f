#pragma once
// The 28 mail types a mailing can be sorted as, one row each: what every subsystem decides
// by the mailing's kind (class, shape, barcoding, containers, level pipeline, prices,
// statement form and sections) is a column here, so no code chains comparisons of codes.
// A code travels as a MailType; its text is only for files and pages.

#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "tallymark/settings/settings.h"

namespace tallymark {

// In the order of the codes' vocabulary; the enumerators spell the codes.
enum class MailType : uint8_t {
    SAL,
    SML,
    SNML,
    SAF,
    SNAF,
    SCOF,
    SMKP,
    SMP,
    SIP,
    FAL,
    FML,
    FAF,
    FNAF,
    FMP,
    FIP,
    PAL,
    PNAL,
    PAF,
    PNAF,
    PCOF,
    PIP,
    BAF,
    BNAF,
    BCOF,
    BMP,
    BIP,
    LMP,
    LIP,
};
inline constexpr std::size_t kMailTypeCount = 28;

// MailClass and Barcoding are the settings' own choices (tallymark/settings/choices.h).
enum class MailShape : uint8_t { Letters, Flats, Parcels };

// How the pieces travel; the 5-digit level's container kind.
enum class Preparation : uint8_t { BundlesInSacks, BundlesInTrays, LooseLetterTrays, LooseParcelSacks };

// The chain of level sorts a code runs.
enum class PresortPipeline : uint8_t {
    StandardNonmachinableLetters,
    StandardMachinableLetters,
    AutomationLetters,  // Standard
    SackedFlats,        // Standard and Bound Printed Matter
    MarketingParcels,
    IrregularParcels,   // Standard and Lightweight
    MachinableParcels,  // Standard and Lightweight
    BoundIrregularParcels,
    BoundMachinableParcels,
    FirstClassAutomationLetters,
    FirstClassMachinableLetters,
    FirstClassAutomationFlats,
    FirstClassNonautomationFlats,
    FirstClassParcels,
    PeriodicalAutomationLetters,
    PeriodicalNonautomationLetters,
    PeriodicalSacks,
};

// The scheme list the 5-digit level finds schemes in.
enum class FiveDigitSchemes : uint8_t { CityState, L606, L007 };

// Whether a package's price column comes from its own sort level.
enum class OwnLevelPricing : uint8_t { Never, Always, BarcodedPackagesOnly };

// When the 3-digit levels keep a tray or sack for the entry office's own area below the minimum.
enum class LocalThreeDigit : uint8_t { Never, Always, WhenPreferred };

// The First-Class price block of the code's pieces.
enum class FirstClassBlock : uint8_t {
    None,
    LettersMachinable,
    LettersAutomation,
    FlatsNonautomation,
    FlatsAutomation,
    Parcels
};

enum class StatementFormKind : uint8_t { Form3602, Form3600, Form3605, Form3541 };

// The section that computes and prints a statement's price lines.
enum class StatementSection : uint8_t {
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

// A statement's form pages and its part letter.
struct StatementPageNames {
    const char* front;
    const char* part;
    const char* extras;  // empty for codes without
    const char* partLetter;
};

// Standard Mail prints on the pages of its price category; the other classes have one set.
struct StatementPagesByCategory {
    StatementPageNames regular, nonprofit;
};

struct MailTypeRow {
    MailType type;
    const char* code;
    MailClass mailClass;
    MailShape shape;
    Barcoding barcoding;
    Preparation preparation;
    PresortPipeline pipeline;
    FiveDigitSchemes fiveDigitSchemes;
    bool strictPackageSplit;  // pkgSplit stops at the first ZIP group that does not fit
    OwnLevelPricing ownLevelPricing;
    LocalThreeDigit localThreeDigit;
    FirstClassBlock firstClassBlock;
    StatementFormKind statementForm;
    StatementPagesByCategory statementPages;
    StatementSection pieceSection;  // piece prices
    StatementSection poundSection;  // piece and pound prices
    // What the reports print.
    const char* description;          // on the class line
    const char* postcardDescription;  // the same for postcards; nullptr: as description
    const char* processingCategory;
    const char* frontPagePart;        // the statement part the instructions say to enter in
    const char* qualSortRule;         // the qualification report's "Sort:" line; nullptr: none
    const char* heavySortRule;        // from heavyFromMicroOunces on; nullptr: as qualSortRule
    const char* qualSummaryTotal;     // the Price Summary's TOTAL label
    const char* qualFootnoteSection;  // the guide section the 3-digit origin footnote names
    // The piece weight from which the type sorts as its heavy kind (marketing parcels as
    // machinable, irregular bound parcels without bundles); 0: none.
    long long heavyFromMicroOunces;
    const char* zoneSummaryTotal;  // the Zone Report's TOTAL label
    bool automationProcessing;     // the automation equipment takes the pieces (processing code 01)
    bool fullServiceDiscount;      // the barcoded prices take the full-service discount
};

const std::array<MailTypeRow, kMailTypeCount>& mailTypeTable();
const MailTypeRow& mailTypeRow(MailType t);

// The code as files and pages show it ("SAL" ...).
std::string_view codeText(MailType t);
// The type of a code text; nothing for a text outside the 28.
std::optional<MailType> mailTypeOf(std::string_view code);

// The letter files and pages use for a class (S, F, P, B, L) and for a shape (L, F, P).
char classLetter(MailClass c);
char shapeLetter(MailShape s);

MailClass classOf(MailType t);
MailShape shapeOf(MailType t);
inline bool codeIn(MailType t, std::initializer_list<MailType> types) {
    for (MailType x : types)
        if (t == x) return true;
    return false;
}
// Of the class, for a type that may not be chosen yet (then of none).
inline bool classIs(std::optional<MailType> t, MailClass c) { return t && classOf(*t) == c; }
inline bool shapeIs(std::optional<MailType> t, MailShape sh) { return t && shapeOf(*t) == sh; }
// The pieces travel in sacks (bundled or loose), in flat trays, or as loose parcels in sacks.
bool inSacks(MailType t);
bool inFlatTrays(MailType t);
bool inLooseParcelSacks(MailType t);
// Loose parcels whose sort cannot start without the weight of a piece.
bool needsPieceWeight(MailType t);
// Barcoded and nonbarcoded pieces in the same sacks.
bool isCoSacked(MailType t);
// A piece of the given weight sorts as the type's heavy kind.
bool isHeavy(MailType t, long long pieceMicroOunces);

// The mailing's type from MailTypeSettings lines 1 (class), 3 (size), 10 (machinability)
// and 11 (barcoding); nothing for a combination the Mailing Categories dialog never saves.
std::optional<MailType> mailTypeFor(const MailTypeFile& MailTypeSettings);

}  // namespace tallymark
