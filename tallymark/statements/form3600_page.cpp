// Draws the First-Class statement's front page as a facsimile of the form, section by section.
#include "tallymark/statements/form3600_page.h"

#include "tallymark/statements/form3600_fields.h"

namespace tallymark {

using Align = FormPageDrawing::Align;

namespace {

// Captions and labels stand beside the edits the values print at.
const EditField& at(std::string_view edit) { return editNamed(form3600Fields(), edit); }

// Coordinates are in the same units as the edits' x and y, so captions and edits line up. The rule
// at 76 spans 44-744, the same width as the boxes below.
void drawTitleBlock(FormPageDrawing& p) {
    p.text(44, 40, 7, "UNITED STATES", true);
    p.text(44, 49, 7, "POSTAL SERVICE", true);
    p.text(382, 40, 13, "Postage Statement \xE2\x80\x94 First-Class Mail", true, Align::Centre);
    p.text(382, 60, 8.5, "Permit Imprint, Precanceled Stamps and Meter", true, Align::Centre);
    p.text(744, 40, 11, "PS Form 3600", true, Align::Right);
    p.text(744, 58, kCaption, "Page 1", false, Align::Right);
    p.line(44, 76, 744, 76, 1.5);
}

// Permit holder, mailing agent and mail owner.
void drawMailerInformation(FormPageDrawing& p) {
    p.heading(84, "Mailer Information");
    // The 700-wide box ends at 234, and rules at 338 and 540 split it into three columns. These
    // hold the holder, agent and owner edits, which start at 72, 344 and 544.
    p.box(44, 96, 700, 138, 0.8);
    p.line(338, 96, 338, 234);
    p.line(540, 96, 540, 234);
    p.text(48, 100, kCaption, "Permit Holder's Name, Address,");
    p.text(48, 107, kCaption, "City, State, ZIP+4 and Email");
    p.before(at("holder_phone"), "Telephone");
    p.text(342, 100, kCaption, "Name and Address of Mailing Agent");
    p.text(342, 107, kCaption, "(if other than permit holder)");
    p.before(at("agent_phone"), "Telephone");
    p.text(544, 100, kCaption, "Name and Address of Mail Owner");
    p.text(544, 107, kCaption, "(for whom the mailing is prepared)");
    p.before(at("holder_caps"), "CAPS Customer Account No.");
    p.before(at("holder_crid"), "CRID");
    p.before(at("agent_crid"), "CRID");
    p.before(at("owner_crid"), "CRID");
}

void drawMailing(FormPageDrawing& p) {
    // The box runs from 236 to 372, and the rule at 610 runs its full height to fence off the
    // container counts at x 618.
    p.box(44, 236, 700, 136, 0.8);
    p.text(48, 240, kCaption, "Post Office of Mailing");
    p.line(180, 236, 180, 304);
    // This rule stops at 334, where the address-quality rule begins.
    p.line(300, 236, 300, 334);
    p.line(610, 236, 610, 372);
    p.text(312, 240, kCaption, "Mailing Date");
    p.text(408, 240, kCaption, "Federal Agency Cost Code");
    p.text(532, 240, kCaption, "Statement Seq. No.");
    p.text(184, 254, kLabel, "Processing", true);
    p.after(at("cat_letter"), "Letters/Cards");
    p.after(at("cat_flat"), "Flats");
    p.after(at("cat_parcel"), "Parcels");
    p.text(48, 266.5, kLabel, "Type of", true);
    p.text(48, 275.5, kLabel, "Postage", true);
    p.after(at("postage_imprint"), "Imprint");
    p.after(at("postage_precancel"), "Precancel");
    p.after(at("postage_meter"), "Meter");
    p.before(at("ssf"), "SSF");
    // Above its box: beside it, the caption would cross the rule at 300.
    p.text(at("pc_wt").x, at("pc_wt").y - 9.5, kCaption, "Weight of a Single Piece (lbs.)");
    p.before(at("pc_total"), "Total Pieces");
    p.text(520, 336, kCaption, "Total Weight (lbs.)");
    p.text(48, 308, kCaption, "Permit No.");
    p.text(614, 252, kCaption, "Containers");
    p.beside(at("sacks"), "Sacks", 12);
    p.beside(at("one_foot_trays"), "1' Trays", 12);
    p.beside(at("two_foot_trays"), "2' Trays", 12);
    p.beside(at("emm_trays"), "EMM Trays", 12);
    p.beside(at("flat_trays"), "Flat Trays", 12);
}

// Certifications about addresses.
void drawAddressQuality(FormPageDrawing& p) {
    // This rule splits the mailing box at 334 and ends at 610, the container column's rule.
    p.line(44, 334, 610, 334);
    p.text(48, 347, kCaption, "Date of Address Matching (CASS)");
    // The slashes fall in the gaps between the CASS edits: month ends at 101 and day starts at
    // 114; day ends at 139 and year starts at 160.
    p.text(105, 359, 7, "/");
    p.text(143, 359, 7, "/");
    p.text(236, 337, kCaption, "Move Update Method:");
    p.after(at("move_ancillary"), "Ancillary");
    p.after(at("move_onecode"), "OneCode ACS");
    p.after(at("move_ncoa"), "NCOA");
    p.after(at("move_acs"), "ACS");
    p.after(at("move_alternative"), "Alternative Method");
    p.after(at("move_multiple"), "Multiple");
    p.after(at("move_na"), "Exempt");
    p.before(at("part_a"), "Parts of this form used:");
    p.after(at("part_a"), "A");
    p.after(at("part_b"), "B");
    p.after(at("part_c"), "C");
    p.after(at("part_s"), "S");
    p.after(at("dvd"), "Contains DVDs or CDs");
    p.text(48, 410, kCaption, "Political Campaign Mailing?");
    p.after(at("political_yes"), "Yes");
    p.after(at("political_no"), "No");
    p.text(48, 426, kCaption, "Official Election Mail?");
    p.after(at("election_yes"), "Yes");
    p.after(at("election_no"), "No");
}

void drawPostage(FormPageDrawing& p) {
    // The total's row shares its line with the election question, whose "No" stays outside.
    p.box(306, 418, 438, 22, 0.8);
    // Down to below the Net Postage Due box, whose amount prints a size larger.
    p.box(44, 440, 700, 102, 0.8);
    // The rule at 630 crosses both postage boxes. Captions right-aligned at 627 end just left of
    // it, and the amounts start at 636.
    p.line(630, 418, 630, 542);
    p.text(627, 425.5, kCaption, "Total Postage (total of every Part used)", false, Align::Right);
    p.text(48, 446, kCaption, "Postage affixed at:");
    p.after(at("affixed_correct"), "Correct");
    p.after(at("affixed_lowest"), "Lowest");
    p.after(at("affixed_neither"), "Neither");
    // Above its box: beside it, it would run into the "Neither" of the affixed marks.
    p.text(at("affixed_pc").x, at("affixed_pc").y - 8, kCaption, "No. of Pieces");
    // The "x" sits between the piece count, which ends at 325, and the per-piece edit at 399.
    p.text(332, 459, kLabel, "x");
    p.before(at("affixed_per"), "Per Piece $");
    p.text(627, 459.5, kCaption, "= Postage Affixed", false, Align::Right);
    p.text(627, 483.5, kCaption, "Less: Incentive (type in signature area)", false, Align::Right);
    p.text(627, 505.5, kCaption, "Add: Fee (type in signature area)", false, Align::Right);
    p.before(at("permit_due"), "Postage Due from Permit $");
    p.text(627, 526.5, kLabel, "Net Postage Due", true, Align::Right);
}

// Certification and signature.
void drawCertification(FormPageDrawing& p) {
    // The heading at 548 sits just under the postage box, which ends at 542. The 180-high box
    // reaches 740, so it holds the signature edits at 721.
    p.heading(548, "Certification");
    p.box(44, 560, 700, 180, 0.8);
    drawCertificationText(p, 566);
    p.before(at("incentive_type"), "Incentive Type");
    p.before(at("fee_type"), "Fee Type");
    // The signature rule ends at 300, clear of the printed-name edit at 364.
    p.line(48, 726, 300, 726);
    p.text(48, 728, kCaption, "Signature of Permit Holder or Agent");
    p.before(at("signature_name"), "Printed Name");
    p.before(at("signature_phone"), "Telephone");
}

// The foot of the page and the outline of every edit.
void drawPageFoot(FormPageDrawing& p) {
    drawPostOfficeUse(p);

    p.text(44, 953, kLabel, "PS Form 3600, Page 1", true);
    // Every edit in the table is outlined, after all the captions, from the same table that at()
    // looks up.
    p.fieldBoxes(form3600Fields());
}

}  // namespace

// Each section draws at fixed coordinates, so the calls run top to bottom without passing any
// position between them.
void drawForm3600Front(FormPageDrawing& p) {
    drawTitleBlock(p);
    drawMailerInformation(p);
    drawMailing(p);
    drawAddressQuality(p);
    drawPostage(p);
    drawCertification(p);
    drawPageFoot(p);
}

}  // namespace tallymark
