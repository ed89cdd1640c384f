#pragma once
// The qualification report's columns by mail type, one row a type: which column set its
// headings, totals and Price Summary take, where its zone, in-county and running columns
// print, and the small rules of its package lines.

#include "tallymark/tables/mail_types.h"

namespace tallymark {

// The report's layout family: co-sacked flats, flats in sacks, everything else.
enum class QualGroup { CoSacked, Flat, Letter };

// The four price columns right of the in-county and FSS ones, with their totals and
// Price Summary lines.
enum class QualHeads : uint8_t {
    None,
    CoSacked,          // the automation and nonautomation prices side by side
    AutomationAadc,    // 5B 3B AB MB, summarised as AADC levels
    AutomationAdc,     // 5B 3B AB MB, summarised as ADC levels
    Nonautomation,     // 5D 3D AD MD
    MachinableAadc,    // AB MB only, counted as the nonautomation AADC prices
    Presort,           // one Presort column
    IrregularParcels,  // 5D SCF NDC MNDC
    MachinableParcels  // 5D NDC MNDC
};

// Whether a package line has bundle and destination columns.
enum class QualBundles : uint8_t { Shown, BelowHeavyWeight, None };

// The in-county price a type's packages may take, and the column it prints in.
enum class QualInCounty : uint8_t { None, Basic, AutoBasic };

// When the FSS (SB) price has a line.
enum class QualFss : uint8_t { Never, WhenMachinable, Always };

struct QualRules {
    MailType type;
    QualGroup group;
    bool parcels;                     // sacks, no package destination, the parcel price columns
    bool traySizeColumn;              // with MM trays, a tray size column
    QualBundles bundles;
    QualHeads heads;                  // below the heavy weight
    QualHeads headsHeavy;             // at or over the heavy weight
    const char* destinationHeading;   // over the package destination column; empty: none
    const char* destinationHeading2;  // its second heading row; empty: none
    double pricesX;                   // the "Prices" heading; 0: none
    double runningX;                  // the running count and the Total heading
    double zoneX;                     // the zone column; 0: none
    QualInCounty inCounty;
    double autoBasicX;                // where BB prices print
    double basicX;                    // where BS prices print
    bool fssHeading;                  // an SB heading when the pieces are machinable
    QualFss fssTotal;                 // an SB total, and FSS lines in the Periodicals summaries
    QualFss fssSummary;               // an FSS line in the Price Summary
    bool packageDestination;          // packages print their destination
    bool groupDestinationInGroupTray; // a 3-digit group package in a 3-digit group tray prints it
    bool fiveDigitGroupDestination;   // a 5-digit group package prints it
    bool mixedZoneAsM;                // a package of several zones shows M
    bool zipOnPackageRow;             // a ZIP-listed package's first ZIP shares its row
    bool zipDash;                     // ZIP lines are marked with a dash
    bool tallSummary;                 // the totals row needs room for the longer summaries
    bool asteriskFootnote;            // the 3-digit origin container footnote
    bool barcodedMeetMinimum;         // the barcoded pieces alone must also reach the minimum
};

const QualRules& qualRules(MailType t);

// The column set of a type at a piece weight (millionths of an ounce).
QualHeads qualHeads(MailType t, long long pieceMicroOunces);
// Whether an FSS rule gives a line for pieces of this machinability.
bool qualFssApplies(QualFss rule, Machinability machinability);
// No bundle or destination columns at this weight.
bool qualNoBundles(MailType t, long long pieceMicroOunces);

}  // namespace tallymark
