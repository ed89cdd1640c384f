#pragma once
// The choices Tallymark's settings files hold, one enum each. The enumerators are in the
// order of the codes the files store ("0" first), so a file's line reads and writes
// through its list of codes alone; nothing above the settings layer sees the codes.

#include <cstdint>

namespace tallymark {

// mailtype.dat
enum class MailClass : uint8_t { Standard, FirstClass, Periodicals, BoundPrintedMatter, Lightweight };
enum class PriceCategory : uint8_t { Commercial, Nonprofit, Classroom, ScienceOfAgriculture };
enum class SizeCategory : uint8_t { Letters, Postcards, Flats, MarketingParcels, OtherParcels };
// Every piece at or under the minimum-rate weight, or the weight of one piece entered.
enum class WeightMode : uint8_t { AtMinimum, Entered };
enum class TrayType : uint8_t { MM, EMM };
enum class Machinability : uint8_t { Machinable, Nonmachinable };
// CoSacked: barcoded and nonbarcoded pieces share the sacks, kept apart in packages.
enum class Barcoding : uint8_t { Barcoded, Nonbarcoded, CoSacked };
enum class BarcodeType : uint8_t { Basic, FullService };

// mailer.dat: where the mailing is entered.
enum class Entry : uint8_t { LocalPostOffice, Scf, Ndc };

// per.dat: the frequency of publication, in the order the Periodicals Settings dialog lists them.
enum class Frequency : uint8_t {
    Daily, SixDays, FiveDays, FourDays, ThreeDays, SemiWeekly, Weekly,
    Biweekly, SemiMonthly, Monthly, Bimonthly, Quarterly, OtherWeekly, OtherLessOften
};

// prefs.dat: what the sort saves.
enum class SortOutput : uint8_t { ListItself, SortFile, Nothing };
// prefs.dat lines 6-9: the reports the after-sort batch prints, in the order each copy prints them.
enum class BatchReportKind : uint8_t { Statement, Instructions, Qualification, Tags };
inline constexpr BatchReportKind kBatchReportKinds[] = {BatchReportKind::Statement, BatchReportKind::Instructions,
                                                         BatchReportKind::Qualification, BatchReportKind::Tags};

// fonts.dat: one-inch sack tags with two-inch tray tags, two-inch traditional tags, or
// two-inch Intelligent Mail tags.
enum class TagStyle : uint8_t { OneInchSackTags, Traditional, IntelligentMail };

// statement.dat: how the postage is paid, the price the affixed postage is at, and how
// addresses are kept up to date.
enum class Payment : uint8_t { Imprint, Meter, Precancel };
enum class AffixedPrice : uint8_t { Correct, Lowest, Neither };
enum class MoveUpdateMethod : uint8_t { Ancillary, Ncoa, Acs, Alternative, Multiple, OneCode, NotApplicable };

}  // namespace tallymark
