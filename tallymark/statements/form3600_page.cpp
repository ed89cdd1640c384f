#include "tallymark/statements/form3600_page.h"

#include "tallymark/statements/form3600_fields.h"

namespace tallymark {

using Align = FormPageDrawing::Align;

namespace {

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
    p.box(44, 96, 700, 138, 0.8);
    p.line(338, 96, 338, 234);
    p.line(540, 96, 540, 234);
    p.text(48, 100, kCaption, "Permit Holder's Name, Address,");
    p.text(48, 107, kCaption, "City, State, ZIP+4 and Email");
    p.before(243, 124, "Telephone");
    p.text(342, 100, kCaption, "Name and Address of Mailing Agent");
    p.text(342, 107, kCaption, "(if other than permit holder)");
    p.before(443, 124, "Telephone");
    p.text(544, 100, kCaption, "Name and Address of Mail Owner");
    p.text(544, 107, kCaption, "(for whom the mailing is prepared)");
    p.before(160, 200, "CAPS Customer Account No.");
    p.before(100, 220, "CRID");
    p.before(377, 220, "CRID");
    p.before(577, 220, "CRID");
}

void drawMailing(FormPageDrawing& p) {
    p.box(44, 236, 700, 136, 0.8);
    p.text(48, 240, kCaption, "Post Office of Mailing");
    p.line(180, 236, 180, 304);
    p.line(300, 236, 300, 334);
    p.line(610, 236, 610, 372);
    p.text(312, 240, kCaption, "Mailing Date");
    p.text(408, 240, kCaption, "Federal Agency Cost Code");
    p.text(532, 240, kCaption, "Statement Seq. No.");
    p.text(184, 254, kLabel, "Processing", true);
    p.after(186, 265, "Letters/Cards");
    p.after(186, 280, "Flats");
    p.after(186, 294, "Parcels");
    p.text(48, 264, kLabel, "Type of", true);
    p.text(48, 273, kLabel, "Postage", true);
    p.after(100, 269, "Imprint");
    p.after(100, 280, "Precancel");
    p.after(100, 291, "Meter");
    p.before(488, 273, "SSF");
    p.before(331, 279, "Weight of a Single");
    p.before(331, 288, "Piece (lbs.)");
    p.before(532, 289, "Total Pieces");
    p.text(520, 336, kCaption, "Total Weight (lbs.)");
    p.text(48, 308, kCaption, "Permit No.");
    p.text(614, 252, kCaption, "Containers");
    p.after(638, 260, "Sacks");
    p.after(638, 281, "1' Trays");
    p.after(638, 302, "2' Trays");
    p.after(638, 322, "EMM Trays");
    p.after(638, 346, "Flat Trays");
}

// Certifications about addresses.
void drawAddressQuality(FormPageDrawing& p) {
    p.line(44, 334, 610, 334);
    p.text(48, 347, kCaption, "Date of Address Matching (CASS)");
    p.text(105, 359, 7, "/");
    p.text(143, 359, 7, "/");
    p.text(236, 337, kCaption, "Move Update Method:");
    p.after(236, 345, "Ancillary");
    p.after(363, 345, "OneCode ACS");
    p.after(442, 345, "NCOA");
    p.after(236, 360, "ACS");
    p.after(282, 359, "Alternative Method");
    p.after(382, 359, "Multiple");
    p.after(443, 359, "Exempt");
    p.before(456, 380, "Parts of this form used:");
    p.after(456, 380, "A");
    p.after(481, 380, "B");
    p.after(509, 380, "C");
    p.after(561, 380, "S");
    p.after(69, 392, "Contains DVDs or CDs");
    p.text(48, 410, kCaption, "Political Campaign Mailing?");
    p.after(244, 409, "Yes");
    p.after(280, 409, "No");
    p.text(48, 426, kCaption, "Official Election Mail?");
    p.after(244, 425, "Yes");
    p.after(280, 425, "No");
}

void drawPostage(FormPageDrawing& p) {
    // The total's row shares its line with the election question, which stays outside.
    p.box(300, 418, 444, 22, 0.8);
    p.box(44, 440, 700, 100, 0.8);
    p.line(630, 418, 630, 540);
    p.text(627, 425.5, kCaption, "Total Postage (total of every Part used)", false, Align::Right);
    p.text(48, 446, kCaption, "Postage affixed at:");
    p.after(105, 463, "Correct");
    p.after(164, 463, "Lowest");
    p.after(222, 463, "Neither");
    p.before(284, 458, "No. of Pieces");
    p.text(332, 459, kLabel, "x");
    p.before(399, 458, "Per Piece $");
    p.text(627, 459.5, kCaption, "= Postage Affixed", false, Align::Right);
    p.text(627, 483.5, kCaption, "Less: Incentive (type in signature area)", false, Align::Right);
    p.text(627, 505.5, kCaption, "Add: Fee (type in signature area)", false, Align::Right);
    p.before(175, 525, "Postage Due from Permit $");
    p.text(627, 526.5, kLabel, "Net Postage Due", true, Align::Right);
}

// Certification and signature.
void drawCertification(FormPageDrawing& p) {
    p.heading(548, "Certification");
    p.box(44, 560, 700, 180, 0.8);
    drawCertificationText(p, 566);
    p.before(193, 620, "Incentive Type");
    p.before(588, 620, "Fee Type");
    p.line(48, 733, 300, 733);
    p.text(48, 735, kCaption, "Signature of Permit Holder or Agent");
    p.before(364, 721, "Printed Name");
    p.before(620, 721, "Telephone");
}

// The foot of the page and the outline of every edit.
void drawPageFoot(FormPageDrawing& p) {
    drawPostOfficeUse(p);

    p.text(44, 953, kLabel, "PS Form 3600, Page 1", true);
    p.fieldBoxes(form3600Fields());
}

}  // namespace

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
