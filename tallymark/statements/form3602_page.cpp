#include "tallymark/statements/form3602_page.h"

#include "tallymark/statements/form3602_fields.h"

namespace tallymark {

namespace {

using Align = FormPageDrawing::Align;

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
    p.line(338, 74, 338, 184);
    p.line(556, 74, 556, 184);
    p.text(48, 76, kCaption, "Permit Holder's Name, Address,");
    p.text(48, 83, kCaption, "City, State, ZIP+4 and Email");
    p.before(244, 87, "Telephone");
    p.text(342, 76, kCaption, "Name and Address of Mailing Agent");
    p.text(342, 83, kCaption, "(if other than permit holder)");
    p.before(456, 90, "Telephone");
    p.text(560, 76, kCaption, "Name and Address of Mail Owner");
    p.text(560, 83, kCaption, "(for whom the mailing is prepared)");
    if (nonprofit) {
        p.before(166, 144, "Nonprofit Authorization No.");
        p.before(668, 148, "Nonprofit Authorization No.");
    }
    p.before(160, 158, "CAPS Customer Account No.");
    p.before(88, 169, "CRID");
    p.before(368, 168, "CRID");
    p.before(588, 168, "CRID");
}

void drawMailing(FormPageDrawing& p) {
    p.heading(186, "Mailing Information");
    p.box(44, 196, 700, 112, 0.8);
    p.text(48, 208, kCaption, "Post Office of Mailing");
    p.line(190, 196, 190, 248);
    p.line(296, 196, 296, 248);
    p.line(612, 196, 612, 280);
    p.after(199, 198, "Letters");
    p.after(199, 208, "Flats");
    p.after(199, 218, "Marketing Parcels");
    p.after(199, 228, "Machinable Parcels");
    p.after(199, 238, "Irregular Parcels");
    p.text(298, 209, kCaption, "Mailing Date");
    p.text(420, 209, kCaption, "Federal Agency Cost Code");
    p.text(540, 209, kCaption, "Statement Seq. No.");
    p.after(640, 202, "Sacks");
    p.after(640, 223, "1' Trays");
    p.after(640, 244, "2' Trays");
    p.after(640, 266, "EMM Trays");
    p.text(614, 286, kCaption, "Containers");
    p.text(48, 219, kLabel, "Type of", true);
    p.text(48, 228, kLabel, "Postage", true);
    p.after(105, 216, "Imprint");
    p.after(105, 233, "Precancel");
    p.after(105, 251, "Meter");
    p.before(377, 220, "SSF");
    p.before(532, 227, "Total Pieces");
    p.before(315, 257, "Weight of a Single Piece (lbs.)");
    p.before(520, 259, "Total Weight (lbs.)");
    p.after(428, 280, "Mailing includes samples");
    p.text(72, 284, kCaption, "Permit No.");
    p.before(448, 293, "Sample %");
}

// Certifications about addresses.
void drawAddressQuality(FormPageDrawing& p) {
    p.heading(310, "Address Quality");
    p.text(56, 323, kCaption, "Date of Address Matching (CASS)");
    p.text(88, 334, 7, "/");
    p.text(122, 334, 7, "/");
    p.text(445, 323, kCaption, "Date of Move Update Statistics");
    p.text(474, 334, 7, "/");
    p.text(513, 334, 7, "/");
    p.text(48, 357.5, kCaption, "Move Update Method:");
    p.after(147, 356, "Ancillary Service Endorsement");
    p.after(285, 356, "NCOA");
    p.after(341, 356, "ACS");
    p.after(377, 356, "Alternative Method");
    p.after(468, 356, "Multiple");
    p.after(515, 356, "OneCode ACS");
    p.after(589, 356, "Exempt");
    p.text(48, 381.5, kCaption, "Political Campaign Mailing?");
    p.after(155, 380, "Yes");
    p.after(191, 380, "No");
    p.text(284, 381.5, kCaption, "Official Election Mail?");
    p.after(369, 380, "Yes");
    p.after(405, 380, "No");
    p.after(485, 380, "Contains DVDs or CDs");
    p.text(48, 401.5, kCaption, "Parts of this form used:");
    const std::pair<double, const char*> parts[] = {{219, "A"}, {246, "B"}, {298, "D"}, {326, "E"}, {380, "G"},
                                                    {438, "I"}, {464, "J"}, {497, "S Comm."}, {551, "S Nonprofit"}};
    for (auto [x, letter] : parts) p.after(x, 400, letter);
}

void drawPostage(FormPageDrawing& p) {
    p.box(44, 414, 700, 108, 0.8);
    p.line(630, 414, 630, 522);
    p.text(627, 419.5, kCaption, "Total Postage (total of every Part used)", false, Align::Right);
    p.line(44, 434, 744, 434);
    p.text(48, 438, kCaption, "Postage affixed at:");
    p.after(89, 452, "Correct");
    p.after(148, 452, "Lowest");
    p.after(208, 452, "Neither");
    p.before(312, 449, "No. of Pieces");
    p.text(362, 450, kLabel, "x");
    p.before(424, 449, "Per Piece $");
    p.text(627, 450.5, kCaption, "= Postage Affixed", false, Align::Right);
    p.text(627, 470.5, kCaption, "Less: Incentive (type in signature area)", false, Align::Right);
    p.text(627, 488.5, kCaption, "Add: Fee (type in signature area)", false, Align::Right);
    p.before(188, 504, "Postage Due from Permit $");
    p.text(627, 505.5, kLabel, "Net Postage Due", true, Align::Right);
}

// Certification and signature.
void drawCertification(FormPageDrawing& p) {
    p.heading(530, "Certification");
    p.box(44, 542, 700, 216, 0.8);
    drawCertificationText(p, 548);
    p.before(160, 623, "Incentive Type");
    p.before(612, 623, "Fee Type");
    p.line(48, 742, 300, 742);
    p.text(48, 745, kCaption, "Signature of Permit Holder or Agent");
    p.before(356, 730, "Printed Name");
    p.before(612, 730, "Telephone");
}

// The foot of the page and the outline of every edit.
void drawPageFoot(FormPageDrawing& p, bool nonprofit) {
    drawPostOfficeUse(p);

    p.text(44, 953, kLabel, nonprofit ? "PS Form 3602-N, Page 1" : "PS Form 3602-R, Page 1", true);
    p.fieldBoxes(form3602Fields());
}

}  // namespace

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
