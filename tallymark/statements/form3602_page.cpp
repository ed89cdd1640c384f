// Draws the commercial or nonprofit Standard Mail statement's front page as a facsimile of the form.
#include "tallymark/statements/form3602_page.h"

#include "tallymark/statements/form3602_fields.h"

namespace tallymark {

namespace {

using Align = FormPageDrawing::Align;

// Captions and labels stand beside the edits the values print at.
const EditField& at(std::string_view edit) { return editNamed(form3602Fields(), edit); }

// Lays out the heading across x 44 to 744. The wordmark sits at the left, the title and price
// category are centred at 382, and the form number and page are right-aligned at 744. A rule at y
// 56 closes the block.
void drawTitleBlock(FormPageDrawing& p, bool nonprofit) {
    p.text(44, 22, 7, "UNITED STATES", true);
    p.text(44, 31, 7, "POSTAL SERVICE", true);
    p.text(382, 22, 13, "Postage Statement \xE2\x80\x94 Standard Mail", true, Align::Centre);
    p.text(382, 42, 8.5, nonprofit ? "Nonprofit Prices" : "Commercial Prices", true, Align::Centre);
    p.text(744, 22, 11, nonprofit ? "PS Form 3602-N" : "PS Form 3602-R", true, Align::Right);
    p.text(744, 40, kCaption, "Page 1", false, Align::Right);
    p.line(44, 56, 744, 56, 1.5);
}

// Permit holder, mailing agent and mail owner.
void drawMailerInformation(FormPageDrawing& p, bool nonprofit) {
    p.heading(62, "Mailer Information");
    p.box(44, 74, 700, 110, 0.8);
    // The two rules split the box into the permit holder, agent and owner columns at x 338 and
    // 556, matching the captions drawn at 48, 342 and 560.
    p.line(338, 74, 338, 184);
    p.line(556, 74, 556, 184);
    p.text(48, 76, kCaption, "Permit Holder's Name, Address,");
    p.text(48, 83, kCaption, "City, State, ZIP+4 and Email");
    p.before(at("holder_phone"), "Telephone");
    p.text(342, 76, kCaption, "Name and Address of Mailing Agent");
    p.text(342, 83, kCaption, "(if other than permit holder)");
    p.before(at("agent_phone"), "Telephone");
    p.text(560, 76, kCaption, "Name and Address of Mail Owner");
    p.text(560, 83, kCaption, "(for whom the mailing is prepared)");
    // The authorization labels appear only on the nonprofit form; drawPageFoot also leaves those
    // edits unboxed on the commercial form.
    if (nonprofit) {
        p.before(at("holder_nonprofit"), "Nonprofit Authorization No.");
        p.before(at("owner_nonprofit"), "Nonprofit Authorization No.");
    }
    p.before(at("holder_caps"), "CAPS Customer Account No.");
    p.before(at("holder_crid"), "CRID");
    p.before(at("agent_crid"), "CRID");
    p.before(at("owner_crid"), "CRID");
}

// Captions placed by before, after and beside take their position from the edit's own box, so
// moving an edit in the field list moves its label with it.
void drawMailing(FormPageDrawing& p) {
    p.heading(186, "Mailing Information");
    p.box(44, 196, 700, 112, 0.8);
    p.text(48, 210.5, kCaption, "Post Office of Mailing");
    p.line(190, 196, 190, 248);
    p.line(296, 196, 296, 248);
    // The rule at x 612 runs down to 280, lower than the others at 248, to fence off the
    // containers column whose caption sits at y 286.
    p.line(612, 196, 612, 280);
    // The category boxes are smaller than their lines: the labels stand a pixel higher.
    p.after(at("cat_letter"), "Letters", -1);
    p.after(at("cat_flat"), "Flats", -1);
    p.after(at("cat_market"), "Marketing Parcels", -1);
    p.after(at("cat_mach"), "Machinable Parcels", -1);
    p.after(at("cat_irreg"), "Irregular Parcels", -1);
    p.text(298, 210.5, kCaption, "Mailing Date");
    p.text(420, 210.5, kCaption, "Federal Agency Cost Code");
    p.text(540, 210.5, kCaption, "Statement Seq. No.");
    p.beside(at("sacks"), "Sacks");
    p.beside(at("one_foot_trays"), "1' Trays");
    p.beside(at("two_foot_trays"), "2' Trays");
    p.beside(at("emm_trays"), "EMM Trays");
    p.text(614, 286, kCaption, "Containers");
    p.text(48, 219, kLabel, "Type of", true);
    p.text(48, 228, kLabel, "Postage", true);
    p.after(at("postage_imprint"), "Imprint");
    p.after(at("postage_precancel"), "Precancel");
    p.after(at("postage_meter"), "Meter");
    p.before(at("ssf"), "SSF");
    p.before(at("pc_total"), "Total Pieces");
    // The form carries the "0." of the pounds; the value is the digits after it.
    p.before(p.lead(at("pc_wt"), "0."), at("pc_wt").y, "Weight of a Single Piece (lbs.)");
    p.before(at("wt_total"), "Total Weight (lbs.)");
    p.after(at("sample_check"), "Mailing includes samples");
    p.text(72, 284, kCaption, "Permit No.");
    p.before(at("sample_percent"), "Sample %");
}

// Certifications about addresses.
void drawAddressQuality(FormPageDrawing& p) {
    p.heading(310, "Address Quality");
    p.text(56, 323, kCaption, "Date of Address Matching (CASS)");
    // The slashes sit between the month, day and year edits of the CASS date and of the move
    // update date.
    p.text(88, 334, 7, "/");
    p.text(122, 334, 7, "/");
    p.text(445, 323, kCaption, "Date of Move Update Statistics");
    p.text(474.5, 334, 7, "/");
    p.text(513, 334, 7, "/");
    p.text(48, 357.5, kCaption, "Move Update Method:");
    p.after(at("move_ancillary"), "Ancillary Service Endorsement");
    p.after(at("move_ncoa"), "NCOA");
    p.after(at("move_acs"), "ACS");
    p.after(at("move_alternative"), "Alternative Method");
    p.after(at("move_multiple"), "Multiple");
    p.after(at("move_onecode"), "OneCode ACS");
    p.after(at("move_na"), "Exempt");
    p.text(48, 381.5, kCaption, "Political Campaign Mailing?");
    p.after(at("political_yes"), "Yes");
    p.after(at("political_no"), "No");
    p.text(284, 381.5, kCaption, "Official Election Mail?");
    p.after(at("election_yes"), "Yes");
    p.after(at("election_no"), "No");
    p.after(at("dvd"), "Contains DVDs or CDs");
    p.text(48, 401.5, kCaption, "Parts of this form used:");
    // Each part's box is labeled with its letter. Part S has separate commercial and nonprofit
    // boxes, and printForm3602Front checks at most one of them.
    const std::pair<const char*, const char*> parts[] = {
        {"part_a", "A"}, {"part_b", "B"}, {"part_d", "D"}, {"part_e", "E"}, {"part_g", "G"},
        {"part_i", "I"}, {"part_j", "J"}, {"part_s_comm", "S Comm."}, {"part_s_non", "S Nonprofit"}};
    for (auto [edit, letter] : parts) p.after(at(edit), letter);
}

// Draws the money block with no heading. Captions are right-aligned at x 627, just left of the
// rule at 630, which leaves the column to its right for the amounts.
void drawPostage(FormPageDrawing& p) {
    p.box(44, 414, 700, 108, 0.8);
    p.line(630, 414, 630, 522);
    p.text(627, 419.5, kCaption, "Total Postage (total of every Part used)", false, Align::Right);
    p.line(44, 434, 744, 434);
    p.text(48, 438, kCaption, "Postage affixed at:");
    p.after(at("affixed_correct"), "Correct");
    p.after(at("affixed_lowest"), "Lowest");
    p.after(at("affixed_neither"), "Neither");
    p.before(at("affixed_pc"), "No. of Pieces");
    p.text(362, 450, kLabel, "x");
    p.before(at("affixed_per"), "Per Piece $");
    p.text(627, 450.5, kCaption, "= Postage Affixed", false, Align::Right);
    p.text(627, 470.5, kCaption, "Less: Incentive (type in signature area)", false, Align::Right);
    p.text(627, 488.5, kCaption, "Add: Fee (type in signature area)", false, Align::Right);
    p.before(at("permit_due"), "Postage Due from Permit $");
    p.text(627, 505.5, kLabel, "Net Postage Due", true, Align::Right);
}

// Certification and signature.
void drawCertification(FormPageDrawing& p) {
    // The certification box runs from y 542 to 758. Its text starts at 548, and the signature line
    // sits near the bottom at 742.
    p.heading(530, "Certification");
    p.box(44, 542, 700, 216, 0.8);
    drawCertificationText(p, 548);
    p.before(at("incentive_type"), "Incentive Type");
    p.before(at("fee_type"), "Fee Type");
    p.line(48, 742, 300, 742);
    p.text(48, 745, kCaption, "Signature of Permit Holder or Agent");
    p.before(at("signature_name"), "Printed Name");
    p.before(at("signature_phone"), "Telephone");
}

// The foot of the page and the outline of every edit.
void drawPageFoot(FormPageDrawing& p, bool nonprofit) {
    drawPostOfficeUse(p);

    // The form number and page label sit at y 953, at the foot of the page.
    p.text(44, 953, kLabel, nonprofit ? "PS Form 3602-N, Page 1" : "PS Form 3602-R, Page 1", true);
    // The e-mail has a line of its own on the commercial form and shares one with the
    // nonprofit authorization on the nonprofit form.
    if (nonprofit)
        p.fieldBoxes(form3602Fields(), {"holder_email_long"});
    else
        p.fieldBoxes(form3602Fields(), {"holder_email_short", "holder_nonprofit", "owner_nonprofit"});
}

}  // namespace

// Draws the page from the top down in fixed bands: title to y 56, mailer information 62 to 184,
// mailing 186 to 308, address quality from 310, postage 414 to 522 and certification from 530.
// Only the title, mailer information and foot differ between the commercial and nonprofit forms.
void drawForm3602Front(FormPageDrawing& p, bool nonprofit) {
    drawTitleBlock(p, nonprofit);
    drawMailerInformation(p, nonprofit);
    drawMailing(p);
    drawAddressQuality(p);
    drawPostage(p);
    drawCertification(p);
    drawPageFoot(p, nonprofit);
}

}  // namespace tallymark
