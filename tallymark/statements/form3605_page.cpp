// Draws the Bound Printed Matter and Lightweight statement's front page as a facsimile of the form.
#include "tallymark/statements/form3605_page.h"

#include "tallymark/statements/form3605_fields.h"

namespace tallymark {

using Align = FormPageDrawing::Align;

namespace {

// Captions and labels stand beside the edits the values print at.
const EditField& at(std::string_view edit) { return editNamed(form3605Fields(), edit); }

}  // namespace

// The form reaches to 752: its money edits end at 746, and their frames enclose them.
constexpr double kRight = 752, kWidth = kRight - 44;

namespace {

// Right-aligned text ends at kRight (752), the form's right edge. The 1.5-wide rule at y 56 closes
// the title block above the first heading.
void drawTitleBlock(FormPageDrawing& p) {
    p.text(44, 22, 7, "UNITED STATES", true);
    p.text(44, 31, 7, "POSTAL SERVICE", true);
    p.text(382, 22, 12, "Postage Statement \xE2\x80\x94 Bound Printed Matter", true, Align::Centre);
    p.text(382, 40, 8.5, "and Parcel Select Lightweight", true, Align::Centre);
    p.text(kRight, 22, 11, "PS Form 3605", true, Align::Right);
    p.text(kRight, 40, kCaption, "Page 1", false, Align::Right);
    p.line(44, 56, kRight, 56, 1.5);
}

// Permit holder, mailing agent and mail owner.
void drawMailerInformation(FormPageDrawing& p) {
    // The heading draws a grey band 10 high at y 64. The box below it runs from 76 to 194.
    p.heading(64, "Mailer Information", kWidth);
    p.box(44, 76, kWidth, 118, 0.8);
    // The rules at 325 and 545 split the box into holder, agent and owner columns. Their edits
    // start at 331 and 553, just clear of the rules.
    p.line(325, 76, 325, 194);
    p.line(545, 76, 545, 194);
    p.text(48, 80, kCaption, "Permit Holder's Name, Address,");
    p.text(48, 87, kCaption, "City, State, ZIP+4 and Email");
    // before() right-aligns its caption a little left of the named edit. Moving an edit in
    // form3605Fields moves its caption with it.
    p.before(at("holder_phone"), "Telephone");
    p.text(329, 80, kCaption, "Name and Address of Mailing Agent");
    p.text(329, 87, kCaption, "(if other than permit holder)");
    p.before(at("agent_phone"), "Telephone");
    p.text(549, 80, kCaption, "Name and Address of Mail Owner");
    p.text(549, 87, kCaption, "(for whom the mailing is prepared)");
    p.before(at("holder_caps"), "CAPS Customer Account No.");
    p.before(at("holder_crid"), "CRID");
    p.before(at("agent_crid"), "CRID");
    p.before(at("owner_crid"), "CRID");
}

void drawMailing(FormPageDrawing& p) {
    // This box runs from 196 to 332, with no gap under the mailer box that ends at 194.
    p.box(44, 196, kWidth, 136, 0.8);
    p.text(48, 203, kCaption, "Post Office of Mailing");
    // This rule stops at 270, so the "Prices based on:" caption at 184, 274 and the basis squares
    // beside it run across the column line unbroken.
    p.line(180, 196, 180, 270);
    // The column rule stops above the row of the DC and SC boxes, which straddle it.
    p.line(325, 196, 325, 304);
    // This short rule ends at 240. It sets off the Sacks edit (x 650) from the sequence-number
    // column.
    p.line(640, 196, 640, 240);
    p.text(331, 203, kCaption, "Mailing Date");
    p.text(442, 203, kCaption, "Federal Agency Cost Code");
    p.text(553, 203, kCaption, "Statement Seq. No.");
    p.beside(at("sacks"), "Sacks", 4);
    p.text(185, 210, kLabel, "Processing", true);
    p.after(at("cat_flat"), "Flats");
    p.after(at("cat_irreg"), "Irregular Parcels");
    p.after(at("cat_mach"), "Machinable Parcels");
    p.text(48, 231, kLabel, "Type of", true);
    p.text(48, 240, kLabel, "Postage", true);
    p.after(at("postage_imprint"), "Imprint");
    p.after(at("postage_precancel"), "Precancel");
    p.after(at("postage_meter"), "Meter");
    p.text(347, 236, kCaption, "Weight of a Single Piece (lbs.)");
    p.before(at("pc_total"), "Total Pieces");
    p.before(at("hpu"), "Handling units");
    p.text(48, 273, kCaption, "Permit No.");
    p.text(553, 274, kCaption, "Total Weight (lbs.)");
    p.text(184, 274, kCaption, "Prices based on:");
    p.after(at("pkg_based_pc"), "Piece");
    p.after(at("pkg_based_wt"), "Pound");
    p.after(at("pkg_based_both"), "Both");
    p.before(at("ssf"), "SSF");
    p.text(48, 308, kCaption, "Date of Address Matching (CASS)");
    // The date slashes sit in the gaps between the CASS edits. The month ends at 94 with a slash
    // at 97, and the day ends at 132 with a slash at 136.
    p.text(97, 319, 7, "/");
    p.text(136, 319, 7, "/");
    p.after(at("del_con"), "DC");
    p.after(at("sig_con"), "SC");
    p.before(at("part_a"), "Parts of this form used:");
    p.after(at("part_a"), "A");
    p.after(at("part_e"), "E");
    p.after(at("part_s"), "S");
}

void drawPostage(FormPageDrawing& p) {
    // Down to below the Net Postage Due box, whose amount prints a size larger.
    p.box(44, 352, kWidth, 113, 0.8);
    p.line(672, 352, 672, 465);
    p.text(669, 355.5, kCaption, "Total Postage (total of every Part used)", false, Align::Right);
    p.line(44, 372, kRight, 372);
    p.text(48, 377, kCaption, "Postage affixed at:");
    p.after(at("affixed_correct"), "Correct");
    p.after(at("affixed_lowest"), "Lowest");
    p.after(at("affixed_neither"), "Neither");
    p.before(at("affixed_pc"), "No. of Pieces");
    // The "x" sits between the pieces edit, which ends at 409, and the per-piece caption that
    // leads into affixed_per.
    p.text(416, 387, kLabel, "x");
    p.before(at("affixed_per"), "Per Piece $");
    p.text(669, 387.5, kCaption, "= Postage Affixed", false, Align::Right);
    p.text(669, 411.5, kCaption, "Less: Incentive (type in signature area)", false, Align::Right);
    p.text(669, 429.5, kCaption, "Add: Fee (type in signature area)", false, Align::Right);
    p.before(at("permit_due"), "Postage Due from Permit $");
    p.text(669, 449.5, kLabel, "Net Postage Due", true, Align::Right);
}

// Certification and signature.
void drawCertification(FormPageDrawing& p) {
    // The certification box runs from 542 to 728. The four text lines from 548, 10 apart, end at
    // 578, above the incentive and fee edits at 596.
    p.heading(530, "Certification", kWidth);
    p.box(44, 542, kWidth, 186, 0.8);
    drawCertificationText(p, 548);
    p.before(at("incentive_type"), "Incentive Type");
    p.before(at("fee_type"), "Fee Type");
    // This signature rule at 718 stays inside the box, which ends at 728.
    p.line(48, 718, 300, 718);
    p.text(48, 720, kCaption, "Signature of Permit Holder or Agent");
    p.before(at("signature_name"), "Printed Name");
    p.before(at("signature_phone"), "Telephone");
}

// The foot of the page and the outline of every edit.
void drawPageFoot(FormPageDrawing& p) {
    // The Post Office box starts with its heading at 766, below the certification box.
    drawPostOfficeUse(p, kWidth);

    // The footer shares y 953 with the "version" edit. That edit gets no box, so the two never
    // collide.
    p.text(44, 953, kLabel, "PS Form 3605, Page 1", true);
    // The outlines must come last. fieldBoxes keeps each box clear of the rules that line() and
    // box() have recorded so far, so a rule drawn after this call would not be avoided.
    p.fieldBoxes(form3605Fields());
}

}  // namespace

// The sections are drawn top to bottom, and drawPageFoot is last because it draws the edit
// outlines.
void drawForm3605Front(FormPageDrawing& p) {
    drawTitleBlock(p);
    drawMailerInformation(p);
    drawMailing(p);
    drawPostage(p);
    drawCertification(p);
    drawPageFoot(p);
}

}  // namespace tallymark
