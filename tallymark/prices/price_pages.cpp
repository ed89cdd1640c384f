// Builds every page of the read-only price dialogs for each class's price tables.
#include "tallymark/prices/price_pages.h"

namespace tallymark {
namespace {

using Fields = std::vector<std::optional<std::string>>;

// A field at a loaded cell only; no field stands at an empty or "0" cell.
std::optional<std::string> cell(const PriceBlock& b, int r, int c = 1) {
    // A cell outside the block gives no field, so a page can ask for rows or columns a block does
    // not have.
    if (!b.inBounds(r, c)) return std::nullopt;
    const std::string& t = b.at(r, c);
    if (t.empty() || t == "0") return std::nullopt;
    return t;
}

// Yields one entry per column from `from` to `to` inclusive, keeping nullopt entries so positions
// match the heads.
Fields rowOf(const PriceBlock& b, int r, int from, int to) {
    Fields f;
    for (int c = from; c <= to; ++c) f.push_back(cell(b, r, c));
    return f;
}

// Several pages of one class share the same dialog and form names, for example every First-Class
// page uses TrateDlogf.
PricePage page(const char* dialog, const char* form, std::string title, std::string ok) {
    PricePage p;
    p.dialogName = dialog;
    p.formName = form;
    p.groupTitle = std::move(title);
    p.okText = std::move(ok);
    return p;
}

// These row labels follow the block order: row r is None, r+1 DNDC, r+2 DSCF.
const char* kEntries[] = {"None", "DNDC", "DSCF"};

// Runs two passes, commercial then nonprofit, with four pages each, so the run has eight pages.
std::vector<PricePage> standard(const PriceTables& t) {
    std::vector<PricePage> out;
    for (int tag = 1; tag <= 2; ++tag) {
        // Nonprofit prices sit ten rows below commercial ones in every Standard block, so the
        // nonprofit pass starts at row 11.
        const int r = tag == 1 ? 1 : 11;
        const std::string kind = tag == 1 ? "Commercial" : "Nonprofit";

        PricePage p1 = page("TrateDlog1", "rateDlog1", "Standard " + kind + " Letter-Size Per Piece Prices", "Next");
        p1.rowTitle = "Entry Disc.";
        p1.heads = {{{"Machinable", 2}, {"Automation", 4}}, {{"Mixed"}, {"AADC"}, {"Mixed"}, {"AADC"}, {"3-dg"}, {"5-dg"}}};
        const auto& L = t.StandardLetterPrices;
        for (int e = 0; e < 3; ++e) {
            Fields f = rowOf(L.machinable, r + e, 1, 2);
            for (auto& x : rowOf(L.automation, r + e, 1, 4)) f.push_back(x);
            p1.rows.push_back({kEntries[e], f});
        }
        p1.rows.push_back({"Nonmachinable", {}, true});
        for (int e = 0; e < 3; ++e) {
            // The two empty slots leave columns 1–2 (Machinable) blank, so the nonmachinable
            // prices fall under the four Automation columns, 3–6.
            Fields f(2);
            for (auto& x : rowOf(L.nonmachinable, r + e, 1, 4)) f.push_back(x);
            p1.rows.push_back({kEntries[e], f});
        }
        // The discount is read from row r+3, just below the three entry rows, and goes through
        // at() rather than cell(). It is therefore shown even when the cell is "0".
        p1.extras.push_back({"Discount for Full Service IMBs:", L.automation.at(r + 3, 1)});
        out.push_back(p1);

        PricePage p2 = page("TrateDlog2", "rateDlog2", "Standard " + kind + " Nonletter-Size Per Piece Prices", "Next");
        p2.rowTitle = "Entry Disc.";
        const std::vector<PriceHead> five = {{"Mixed"}, {"AD/ND"}, {"3D/SC"}, {"5-dg"}, {"FSS-O"}};
        p2.heads = {{{"Nonbarcoded Flats", 5}, {"Barcoded Flats", 5}}, five};
        // The second head line repeats the five level names, once under each flats group, giving
        // ten columns.
        p2.heads[1].insert(p2.heads[1].end(), five.begin(), five.end());
        const auto& N = t.StandardNonletterPrices;
        for (int e = 0; e < 3; ++e) {
            Fields f = rowOf(N.nonbarcodedFlats, r + e, 1, 5);
            for (auto& x : rowOf(N.barcodedFlats, r + e, 1, 5)) f.push_back(x);
            p2.rows.push_back({kEntries[e], f});
        }
        // Parcels under the first four columns of each flats group; irregular parcels
        // exist at nonprofit prices only.
        Fields heads{std::string("Marketing Parcels"), {}, {}, {}, {}};
        if (tag == 2) heads.push_back(std::string("Irregular Parcels"));
        p2.rows.push_back({"", heads, true});
        for (int e = 0; e < 3; ++e) {
            Fields f = rowOf(N.marketingParcels, r + e, 1, 4);
            // Column 5 is left empty so irregular parcels start at column 6, under the first
            // Barcoded Flats column.
            f.emplace_back();
            if (tag == 2)
                for (auto& x : rowOf(N.irregularParcels, r + e, 1, 4)) f.push_back(x);
            p2.rows.push_back({kEntries[e], f});
        }
        out.push_back(p2);

        PricePage p3 = page("TrateDlog3", "rateDlog3", "Standard " + kind + " Piece/Pound Prices", "Next");
        p3.heads = {{{"--------------- Per Piece ----------------------", 4}, {"------- Per Pound -------------", 3}},
                    {{"Mxd"}, {"AD/ND"}, {"3D/SC"}, {"5-Digit"}, {"None"}, {"DNDC"}, {"DSCF"}}};
        const auto& P = t.StandardPiecePoundPrices;
        // Rows r, r+1, r+2 and r+4 of the block are shown; row r+3 is not on this page.
        p3.rows.push_back({"Nonaut Flts", rowOf(P, r, 1, 7)});
        p3.rows.push_back({"Auto Flats", rowOf(P, r + 1, 1, 7)});
        p3.rows.push_back({"Nonaut Ltrs", rowOf(P, r + 2, 1, 7)});
        p3.rows.push_back({"Mktg Parcls", rowOf(P, r + 4, 1, 7)});
        if (tag == 2) {
            // Rows 16 and 17 are fixed, not offset by r; with r = 11 they are r+5 and r+6 of the
            // nonprofit rows.
            p3.rows.push_back({"Irreg Parcls", rowOf(P, 16, 1, 7)});
            p3.rows.push_back({"Mach Parcls", rowOf(P, 17, 1, 7)});
        }
        // The surcharge is a single price, from row r+7, column 1, placed in the third column.
        p3.rows.push_back({"Parcel Nonbarcode Surcharge:", {std::nullopt, std::nullopt, cell(P, r + 7, 1)}});
        out.push_back(p3);

        PricePage p4 = page("TrateDlog4", "rateDlog4", "Standard " + kind + " Flats FSS Piece/Pound Prices",
                            tag == 1 ? "Next" : "Finish");
        p4.heads = {{{"-------- Per Piece -------------", 3}, {"------- Per Pound -------------", 3}},
                    {{"None"}, {"DNDC"}, {"DSCF"}, {"None"}, {"DNDC"}, {"DSCF"}}};
        const auto& F = t.StandardFssPiecePoundPrices;
        // Rows with captions set and no fields show only their label, as a section heading over
        // the FSS row that follows.
        p4.rows.push_back({"Nonautomation Flats:", {}, true});
        p4.rows.push_back({"FSS Other", rowOf(F, r, 1, 6)});
        p4.rows.push_back({"Automation Flats:", {}, true});
        p4.rows.push_back({"FSS Other", rowOf(F, r + 1, 1, 6)});
        out.push_back(p4);
    }
    return out;
}

// Six pages: letters, three pages of flats by weight, then two pages of parcels.
std::vector<PricePage> firstClass(const PriceTables& t) {
    const auto& F = t.FirstClassPrices;
    std::vector<PricePage> out;
    PricePage p1 = page("TrateDlogf", "rateDlogf", "First Class Mail Automation and Machinable Letter Prices", "Next");
    p1.rowTitle = "Weight/pc. not over:";
    p1.heads = {{{"Automation", 4}, {"Machinable", 1}}, {{"Mixed"}, {"AADC"}, {"3-dg"}, {"5-dg"}, {"All"}}};
    const char* letters[] = {"1 oz.", "2 oz.", "3 oz.", "3.5 oz.", "Postcards"};
    for (int j = 1; j <= 5; ++j) {
        Fields f = rowOf(F.lettersAutomation, j, 1, 4);
        // The machinable block has one column; cell reads it at the default column 1 and shows it
        // as the fifth column.
        f.push_back(cell(F.lettersMachinable, j));
        p1.rows.push_back({letters[j - 1], f});
    }
    // The letter discount sits in row 6, below the five weight rows.
    p1.extras.push_back({"Discount for Full Service IMBs", F.lettersAutomation.at(6, 1)});
    out.push_back(p1);
    for (int first : {1, 6, 11}) {
        PricePage p = page("TrateDlogf", "rateDlogf", "First Class Mail Automation and Nonautomation Flats Prices", "Next");
        p.rowTitle = "Weight/pc. not over:";
        p.heads = {{{"Automation", 4}, {"Nonauto", 1}}, {{"Mixed"}, {"ADC"}, {"3-dg"}, {"5-dg"}, {"All"}}};
        // Flats pages start at weights 1, 6 and 11 and stop at 13, giving rows 1–5, 6–10 and
        // 11–13.
        for (int j = first; j <= std::min(first + 4, 13); ++j) {
            Fields f = rowOf(F.flatsAutomation, j, 1, 4);
            f.push_back(cell(F.flatsNonautomation, j));
            p.rows.push_back({std::to_string(j) + " oz.", f});
        }
        // The flats discount, row 14, appears only on the last flats page.
        if (first == 11) p.extras.push_back({"Discount for Full Service IMBs", F.flatsAutomation.at(14, 1)});
        out.push_back(p);
    }
    PricePage p5 = page("TrateDlogf", "rateDlogf", "First Class Mail Package Services Prices", "Next");
    p5.rowTitle = "Weight/pc. not over:";
    p5.heads = {{{"Mixed"}}};
    // Every weight up to 8 oz costs the same: the "8 oz." row shows parcels[1].
    p5.rows.push_back({"8 oz.", {cell(F.parcels, 1)}});
    for (int j = 9; j <= 12; ++j) p5.rows.push_back({std::to_string(j) + " oz.", {cell(F.parcels, j)}});
    out.push_back(p5);
    PricePage p6 = page("TrateDlogf", "rateDlogf", "First Class Mail Package Services Prices", "Finish");
    p6.rowTitle = "Weight/pc. not over:";
    p6.heads = {{{"Mixed"}}};
    for (int j = 13; j <= 15; ++j) p6.rows.push_back({std::to_string(j) + " oz.", {cell(F.parcels, j)}});
    // Row 16 is labelled "15.999 oz." because it is the top of the weight range. Rows 17 and 18
    // hold the penalty and surcharge, which are shown as extras.
    p6.rows.push_back({"15.999 oz.", {cell(F.parcels, 16)}});
    p6.extras.push_back({"Penalty for Not Using IMpB", F.parcels.at(17)});
    p6.extras.push_back({"Irregular Shape Surcharge", F.parcels.at(18)});
    out.push_back(p6);
    return out;
}

// Four pages: pound, piece, bundle and container prices.
std::vector<PricePage> periodical(const PriceTables& t) {
    PricePage p1 = page("TrateDlogP1", "rateDlogP1", "Periodical Pound Prices", "Next");
    const auto& lb = t.PeriodicalPoundPrices;
    p1.heads = {{{"DSCF/FSS"}, {"DADC"}, {"1-2"}, {"3"}, {"4"}, {"5"}, {"6"}, {"7"}, {"8-9"}}};
    p1.rows.push_back({"Outside County Regular Rates", rowOf(lb, 1, 1, 9)});
    // The Science of Ag row has only three prices, under the first three heads.
    p1.rows.push_back({"Outside County Science of Ag", rowOf(lb, 2, 1, 3)});
    // This caption row relabels the first three columns for the nonadvertising row, since its
    // columns differ from the zone heads.
    p1.rows.push_back({"", {std::string("DSCF/FSS"), std::string("DADC"), std::string("Other")}, true});
    p1.rows.push_back({"Nonadvertising", rowOf(lb, 3, 1, 3)});
    p1.rows.push_back({"", {std::string(" None")}, true});
    p1.rows.push_back({"In-County", {cell(lb, 4, 1)}});
    // The in-county pound price and the full-service discount share block row 4, in columns 1 and
    // 2.
    p1.extras.push_back({"Discount for Full Service IMBs (per piece)", lb.at(4, 2)});

    PricePage p2 = page("TrateDlogP2", "rateDlogP2", "Periodical Piece Prices", "Next");
    const auto& pc = t.PeriodicalPiecePrices;
    p2.rowTitle = "Outside County";
    p2.heads = {{{"Letters", 2}, {"Machin. Flats", 2}, {"Nonmach. Flats/Parcels", 2}},
                {{"Barcode"}, {"Nonbar"}, {"Barcode"}, {"Nonbar"}, {"Barcode"}, {"Nonbar"}}};
    // The FSS row holds prices only for machinable flats: row 9, columns 3–4, placed under those
    // heads, with the letter columns left empty.
    p2.rows.push_back({"FSS", {std::nullopt, std::nullopt, cell(pc, 9, 3), cell(pc, 9, 4)}});
    const char* outside[] = {"5-digit", "3-digit / SCF", "ADC", "Mixed ADC"};
    for (int r = 1; r <= 4; ++r) p2.rows.push_back({outside[r - 1], rowOf(pc, r, 1, 6)});
    // The inside-county rows use three different columns, so a caption row gives them their own
    // heads.
    p2.rows.push_back({"Inside County", {std::string("Letters\nBarcoded"), std::string("All\nNon"),
                                         std::string("Flats\nBarcoded")}, true});
    const char* inside[] = {"5-digit", "3-digit", "Basic"};
    for (int r = 5; r <= 7; ++r) p2.rows.push_back({inside[r - 5], rowOf(pc, r, 1, 3)});
    p2.extras.push_back({"Nonadv. Adj.:", pc.at(8, 1)});
    p2.extras.push_back({"DDU Disc.:", pc.at(8, 2)});

    PricePage p3 = page("TrateDlogP3", "rateDlogP3", "Periodical Bundle Prices", "Next");
    const auto& bu = t.PeriodicalBundlePrices;
    p3.rowTitle = "Bundle Level:";
    p3.heads = {{{"Container Level", 6}}, {{"MXD"}, {"ADC"}, {"3D/SCF"}, {"5-dg"}, {"FSS Fac"}, {"FSS Sch"}}};
    // Pages list bundle levels from MXD down to 5-dg, which are block rows 4 down to 1, followed
    // by FSS in row 5. The columns are reversed the same way (block columns 4,3,2,1) and columns 6
    // and 5 swapped, to match the heads.
    const std::pair<const char*, int> bundleRows[] = {{"MXD", 4}, {"ADC", 3}, {"3D/SCF", 2}, {"5-dg", 1}, {"FSS", 5}};
    for (const auto& [label, r] : bundleRows)
        p3.rows.push_back({label, {cell(bu, r, 4), cell(bu, r, 3), cell(bu, r, 2), cell(bu, r, 1), cell(bu, r, 6),
                                   cell(bu, r, 5)}});

    PricePage p4 = page("TrateDlogP4", "rateDlogP4", "Periodical Container Prices", "Finish");
    // Within this run, this last page is the only one that keeps its close button.
    p4.closeBox = true;
    const auto& co = t.PeriodicalContainerPrices;
    p4.rowTitle = "Entry:";
    p4.heads = {{{"Tray/Sack Level", 6}}, {{"5-dg"}, {"3D/SCF"}, {"ADC"}, {"MXD"}, {"FSS Sch"}, {"FSS Fac"}}};
    const char* entries[] = {"DDU", "SCF", "ADC", "NDC", "Origin"};
    for (int r = 1; r <= 5; ++r) p4.rows.push_back({entries[r - 1], rowOf(co, r, 1, 6)});
    return {p1, p2, p3, p4};
}

// Two pages: flats, then parcels; only the flats page has FSS prices and a discount.
std::vector<PricePage> boundPrintedMatter(const PriceTables& t) {
    const auto& b = t.BoundPrintedMatterPrices;
    std::vector<PricePage> out;
    for (int tag = 1; tag <= 2; ++tag) {
        PricePage p = page("TrateDlogb", "rateDlogb",
                           tag == 1 ? "Bound Printed Matter Flats Prices" : "Bound Printed Matter Parcels Prices",
                           tag == 1 ? "Next" : "Finish");
        const PriceBlock& pound = tag == 1 ? b.flatsPound : b.parcelsPound;
        p.rowTitle = "Pound Rates:";
        p.heads = {{{"1-2"}, {"3"}, {"4"}, {"5"}, {"6"}, {"7"}, {"8-9"}}};
        const char* entries[] = {"No Entry Disc:", "DNDC:", "DSCF:"};
        // Zone prices are read from columns 2–8 of each entry row; column 1 is not shown.
        for (int e = 1; e <= 3; ++e) p.rows.push_back({entries[e - 1], rowOf(pound, e, 2, 8)});
        Fields heads{std::string("Presort")};
        if (tag == 1) heads.push_back(std::string("FSS"));
        p.rows.push_back({"Piece Rates:", heads, true});
        for (int e = 1; e <= 3; ++e) {
            // Each entry row takes its presort price from row e, column 1. Flats also take an FSS
            // price from row 3+e, and the flats discount is in row 7.
            Fields f{cell(tag == 1 ? b.flatsPiece : b.parcelsPiece, e)};
            if (tag == 1) f.push_back(cell(b.flatsPiece, 3 + e));
            p.rows.push_back({entries[e - 1], f});
        }
        if (tag == 1) p.extras.push_back({"Discount for Full Service IMBs (per piece)", b.flatsPiece.at(7)});
        out.push_back(p);
    }
    return out;
}

// Three pages of weight rows: 1–6, 7–12 and 13–16, with row 16 labelled "15.999".
std::vector<PricePage> lightweight(const PriceTables& t) {
    const auto& L = t.ParcelSelectLightweightPrices;
    std::vector<PricePage> out;
    for (int pg = 1; pg <= 3; ++pg) {
        PricePage p = page("TrateDlogltw", "rateDlogltw", "Parcel Select Lightweight", pg == 3 ? "Finish" : "Next");
        p.rowTitle = "Weight Not Over (oz):";
        p.heads = {{{"5-Digit", 2}, {"SCF", 2}, {"NDC", 2}, {"MNDC", 1}},
                   {{"DSCF"}, {"DNDC"}, {"DSCF"}, {"DNDC"}, {"DNDC"}, {"None"}, {"None"}}};
        const int first = pg == 1 ? 1 : pg == 2 ? 7 : 13;
        const int last = pg == 3 ? 16 : first + 5;
        for (int r = first; r <= last; ++r) {
            Fields f;
            // Block column 7 lands in the first page column, under "5-Digit DSCF", and column 1 in
            // the last, under "MNDC None".
            for (int c = 7; c >= 1; --c) f.push_back(cell(L, r, c));  // columns right to left
            p.rows.push_back({r == 16 ? "15.999" : std::to_string(r), f});
        }
        // The noncompliance fee sits in row 17, below the last weight row.
        if (pg == 3) p.extras.push_back({"IMpb Noncompliant Fee:", L.at(17, 1)});
        out.push_back(p);
    }
    return out;
}

// A single page, mostly extras, plus two rows of prices. The insurance row has eight columns under
// the heads, and the registered row has five under its own caption row.
std::vector<PricePage> extraServices(const PriceTables& t) {
    const auto& x = t.ExtraServicePrices;
    PricePage p = page("TrateDlogServices", "rateDlogServices", "Extra Parcel Services Prices", "Finish");
    p.extras = {{"Certified Mail:", x.at(1, 1)},
                {"Restricted Delivery:", x.at(3, 1)},
                {"Return Receipt:", x.at(4, 1)},
                {"Rtn. Rcpt. Electronic:", x.at(4, 2)},
                {"Rtn. Rcpt. for Merchandise:", x.at(4, 3)},
                {"Signature Confirmation:", x.at(5, 1)},
                {"USPS Tracking - Standard Class (free for other classes):", x.at(7, 1)}};
    p.heads = {{{"$50"}, {"$100"}, {"$200"}, {"$300"}, {"$400"}, {"$500"}, {"$600"}, {"/$100"}}};
    p.rows.push_back({"Insurance:", rowOf(x, 2, 1, 8)});
    p.rows.push_back({"", {std::string("$0"), std::string("$100"), std::string("$500"), std::string("$1000"),
                           std::string("/$1000")}, true});
    p.rows.push_back({"Registered:", rowOf(x, 6, 1, 5)});
    return {p};
}

}  // namespace

// Chooses the builder for the run; a PriceRun value outside the switch yields no pages, and
// showPriceRun then shows nothing.
std::vector<PricePage> priceRunPages(const PriceTables& t, PriceRun run) {
    switch (run) {
        case PriceRun::Standard: return standard(t);
        case PriceRun::FirstClass: return firstClass(t);
        case PriceRun::Periodical: return periodical(t);
        case PriceRun::BoundPrintedMatter: return boundPrintedMatter(t);
        case PriceRun::Lightweight: return lightweight(t);
        case PriceRun::ExtraServices: return extraServices(t);
    }
    return {};
}

}  // namespace tallymark
