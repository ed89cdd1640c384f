#include "tallymark/statements/form3605_page.h"

#include "tallymark/statements/form3605_fields.h"

namespace tallymark {

using Align = FormPageDrawing::Align;

// The form reaches to 752: its money edits end at 746, and their frames enclose them.
constexpr double kRight = 752, kWidth = kRight - 44;

namespace {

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
    p.heading(64, "Mailer Information", kWidth);
    p.box(44, 76, kWidth, 118, 0.8);
    p.line(325, 76, 325, 194);
    p.line(545, 76, 545, 194);
    p.text(48, 80, kCaption, "Permit Holder's Name, Address,");
    p.text(48, 87, kCaption, "City, State, ZIP+4 and Email");
    p.before(229, 106, "Telephone");
    p.text(329, 80, kCaption, "Name and Address of Mailing Agent");
    p.text(329, 87, kCaption, "(if other than permit holder)");
    p.before(443, 106, "Telephone");
    p.text(549, 80, kCaption, "Name and Address of Mail Owner");
    p.text(549, 87, kCaption, "(for whom the mailing is prepared)");
    p.before(141, 162, "CAPS Customer Account No.");
    p.before(76, 180, "CRID");
    p.before(364, 180, "CRID");
    p.before(581, 180, "CRID");
}

void drawMailing(FormPageDrawing& p) {
    p.box(44, 196, kWidth, 136, 0.8);
    p.text(48, 203, kCaption, "Post Office of Mailing");
    p.line(180, 196, 180, 270);
    p.line(325, 196, 325, 332);
    p.line(640, 196, 640, 240);
    p.text(331, 203, kCaption, "Mailing Date");
    p.text(442, 203, kCaption, "Federal Agency Cost Code");
    p.text(553, 203, kCaption, "Statement Seq. No.");
    p.text(674, 219.5, kLabel, "Sacks");
    p.text(185, 210, kLabel, "Processing", true);
    p.after(197, 220, "Flats");
    p.after(197, 235, "Irregular Parcels");
    p.after(197, 250, "Machinable Parcels");
    p.text(48, 226, kLabel, "Type of", true);
    p.text(48, 235, kLabel, "Postage", true);
    p.after(98, 231, "Imprint");
    p.after(98, 242, "Precancel");
    p.after(98, 253, "Meter");
    p.text(347, 236, kCaption, "Weight of a Single Piece (lbs.)");
    p.before(553, 248, "Total Pieces");
    p.before(497, 279, "Handling units");
    p.text(48, 273, kCaption, "Permit No.");
    p.text(553, 274, kCaption, "Total Weight (lbs.)");
    p.text(184, 274, kCaption, "Prices based on:");
    p.after(195, 284, "Piece");
    p.after(250, 284, "Pound");
    p.after(290, 284, "Both");
    p.before(553, 313, "SSF");
    p.text(48, 308, kCaption, "Date of Address Matching (CASS)");
    p.text(97, 319, 7, "/");
    p.text(136, 319, 7, "/");
    p.after(265, 319, "DC");
    p.after(320, 319, "SC");
    p.before(275, 338, "Parts of this form used:");
    p.after(275, 338, "A");
    p.after(384, 338, "E");
    p.after(413, 338, "S");
}

void drawPostage(FormPageDrawing& p) {
    p.box(44, 352, kWidth, 110, 0.8);
    p.line(672, 352, 672, 462);
    p.text(669, 355.5, kCaption, "Total Postage (total of every Part used)", false, Align::Right);
    p.line(44, 372, kRight, 372);
    p.text(48, 377, kCaption, "Postage affixed at:");
    p.after(77, 391, "Correct");
    p.after(134, 391, "Lowest");
    p.after(198, 391, "Neither");
    p.before(368, 386, "No. of Pieces");
    p.text(416, 387, kLabel, "x");
    p.before(465, 386, "Per Piece $");
    p.text(669, 387.5, kCaption, "= Postage Affixed", false, Align::Right);
    p.text(669, 411.5, kCaption, "Less: Incentive (type in signature area)", false, Align::Right);
    p.text(669, 429.5, kCaption, "Add: Fee (type in signature area)", false, Align::Right);
    p.before(141, 446, "Postage Due from Permit $");
    p.text(669, 449.5, kLabel, "Net Postage Due", true, Align::Right);
}

// Certification and signature.
void drawCertification(FormPageDrawing& p) {
    p.heading(530, "Certification", kWidth);
    p.box(44, 542, kWidth, 186, 0.8);
    drawCertificationText(p, 548);
    p.before(160, 596, "Incentive Type");
    p.before(636, 596, "Fee Type");
    p.line(48, 718, 300, 718);
    p.text(48, 720, kCaption, "Signature of Permit Holder or Agent");
    p.before(364, 705, "Printed Name");
    p.before(620, 705, "Telephone");
}

// The foot of the page and the outline of every edit.
void drawPageFoot(FormPageDrawing& p) {
    drawPostOfficeUse(p, kWidth);

    p.text(44, 953, kLabel, "PS Form 3605, Page 1", true);
    p.fieldBoxes(form3605Fields());
}

}  // namespace

void drawForm3605Front(FormPageDrawing& p) {
    drawTitleBlock(p);
    drawMailerInformation(p);
    drawMailing(p);
    drawPostage(p);
    drawCertification(p);
    drawPageFoot(p);
}

}  // namespace tallymark
