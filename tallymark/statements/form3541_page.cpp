#include "tallymark/statements/form3541_page.h"

#include "tallymark/statements/form3541_fields.h"

namespace tallymark {

using Align = FormPageDrawing::Align;

void drawForm3541Front(FormPageDrawing& p) {
    // Title block.
    p.text(44, 22, 7, "UNITED STATES", true);
    p.text(44, 31, 7, "POSTAL SERVICE", true);
    p.text(382, 22, 13, "Postage Statement \xE2\x80\x94 Periodicals", true, Align::Centre);
    p.text(382, 42, 8.5, "Publisher's Statement of Mailing", true, Align::Centre);
    p.text(744, 22, 11, "PS Form 3541", true, Align::Right);
    p.text(744, 40, kCaption, "Page 1", false, Align::Right);
    p.line(44, 56, 744, 56, 1.5);

    // Publication, agent and entry office.
    p.heading(80, "Publication and Mailer Information");
    p.box(44, 92, 700, 124, 0.8);
    p.line(250, 92, 250, 216);
    p.line(572, 92, 572, 216);
    p.text(56, 110, kCaption, "Title of Publication");
    p.text(56, 136, kCaption, "Name of Publisher");
    p.before(151, 178, "CAPS Customer Account No.");
    p.before(80, 200, "CRID");
    p.text(258, 97, kCaption, "Name, Address and Telephone of Mailing Agent");
    p.before(258, 159, "Email");
    p.before(408, 178, "Agent's Permit No.");
    p.before(297, 200, "CRID");
    p.text(580, 97, kCaption, "Post Office of Entry");
    p.text(580, 108, kCaption, "(name, state and ZIP+4)");

    // Prices and parts.
    p.box(44, 218, 700, 40, 0.8);
    p.text(48, 222, kCaption, "Parts of this form used:");
    p.after(50, 246, "A");
    p.after(78, 246, "B");
    p.text(255, 222, kLabel, "Prices", true);
    p.after(313, 229, "Regular");
    p.after(364, 229, "Nonprofit");
    p.after(255, 244, "Classroom");
    p.after(313, 244, "Science of Agriculture");
    p.after(640, 239, "Consolidated mailing");

    // The issue.
    p.box(44, 260, 700, 100, 0.8);
    p.text(52, 264, kCaption, "Publication No.");
    p.text(162, 264, kCaption, "Edition");
    p.text(258, 264, kCaption, "Mailing Date");
    p.text(52, 293, kCaption, "Issue Date");
    p.text(162, 293, kCaption, "Issue Frequency");
    p.text(258, 293, kCaption, "Statement Seq. No.");
    p.text(372, 264, kLabel, "Processing", true);
    p.after(376, 273, "Letters");
    p.after(376, 287, "Flats");
    p.after(376, 301, "Parcels");
    p.before(463, 298, "Total Pieces");
    p.before(201, 338, "Weight of a Single Copy (lbs.)");
    p.before(385, 338, "Advertising %");
    p.before(560, 338, "Trays");
    p.after(612, 338, "Sacks");

    // Certifications about addresses.
    p.heading(362, "Address Quality");
    p.text(56, 373, kCaption, "Date of Address Matching (CASS)");
    p.text(84, 382, 7, "/");
    p.text(124, 382, 7, "/");
    p.text(515, 373, kCaption, "Date of Move Update Statistics");
    p.text(543, 382, 7, "/");
    p.text(578, 382, 7, "/");

    // Postage summary.
    p.heading(396, "Postage Summary");
    p.box(44, 404, 700, 302, 0.8);
    p.line(630, 404, 630, 706);
    const std::pair<double, const char*> money[] = {
        {407, "Total In-County Postage"},
        {434, "Outside-County Pound Postage"},
        {460, "Outside-County Piece Postage"},
        {488, "Bundle Charges"},
        {516, "Container Charges"},
        {543, "Outside-County Subtotal"},
        {574, "Less: Preferred Price Discount"},
        {605, "Outside-County Postage less Discount"},
        {630, "Ride-Along Postage"},
        {660, "Total Outside-County Postage"},
        {691, "Total Postage"},
    };
    for (auto [y, caption] : money) p.text(52, y + 1.5, kLabel, caption);

    // Certification and signature.
    p.heading(712, "Certification");
    p.box(44, 724, 700, 216, 0.8);
    const char* certification[] = {
        "The signer certifies that this mailing meets every standard for the prices claimed and that the",
        "copies and the counts given here are true and complete.",
    };
    double y = 730;
    for (const char* s : certification) {
        p.text(48, y, kLabel, s);
        y += 10;
    }
    p.text(52, 818, kCaption, "Printed Name of Signer");
    p.line(250, 838, 560, 838);
    p.text(250, 841, kCaption, "Signature of Publisher or Agent");
    p.text(52, 900, kCaption, "Contact Person and Telephone");

    p.text(44, 953, kLabel, "PS Form 3541, Page 1", true);
    p.fieldBoxes(form3541Fields());
}

}  // namespace tallymark
