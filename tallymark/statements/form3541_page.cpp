// Draws the Periodicals statement's front page as a facsimile of the form, section by section.
#include "tallymark/statements/form3541_page.h"

#include <map>
#include <vector>

#include "tallymark/statements/form3541_fields.h"
#include "tallymark/statements/part_page.h"

namespace tallymark {

using Align = FormPageDrawing::Align;

namespace {

// Captions and labels stand beside the edits the values print at.
const EditField& at(std::string_view edit) { return editNamed(form3541Fields(), edit); }

// Front-page drawing uses the units of the edit table, dialog pixels, so captions placed through
// at() line up with the edits they name.
void drawTitleBlock(FormPageDrawing& p) {
    p.text(44, 22, 7, "UNITED STATES", true);
    p.text(44, 31, 7, "POSTAL SERVICE", true);
    p.text(382, 22, 13, "Postage Statement \xE2\x80\x94 Periodicals", true, Align::Centre);
    p.text(382, 42, 8.5, "Publisher's Statement of Mailing", true, Align::Centre);
    p.text(744, 22, 11, "PS Form 3541", true, Align::Right);
    p.text(744, 40, kCaption, "Page 1", false, Align::Right);
    // A 1.5-wide rule closes the title block across the full 44 to 744 width that every section
    // box below shares.
    p.line(44, 56, 744, 56, 1.5);
}

// Publication, agent and entry office.
void drawPublicationAndMailer(FormPageDrawing& p) {
    p.heading(80, "Publication and Mailer Information");
    p.box(44, 92, 700, 124, 0.8);
    // Two vertical rules split the box into the publication column (edits at x 56), the agent
    // column (258) and the entry-office column (580). Each rule stands 8 pixels left of its
    // column's edits.
    p.line(250, 92, 250, 216);
    p.line(572, 92, 572, 216);
    p.text(56, 110, kCaption, "Title of Publication");
    p.text(56, 136, kCaption, "Name of Publisher");
    p.before(at("holder_caps"), "CAPS Customer Account No.");
    p.before(at("holder_crid"), "CRID");
    p.text(258, 97, kCaption, "Name, Address and Telephone of Mailing Agent");
    // Under its box: the agent's column is too narrow for the caption beside it.
    p.text(at("agent_email").x, at("agent_email").y + 14, kCaption, "Email");
    p.before(at("agent_permit"), "Agent's Permit No.");
    p.before(at("agent_crid"), "CRID");
    p.text(580, 97, kCaption, "Post Office of Entry");
    p.text(580, 108, kCaption, "(name, state and ZIP+4)");
}

void drawPricesAndParts(FormPageDrawing& p) {
    p.box(44, 218, 700, 40, 0.8);
    p.text(48, 222, kCaption, "Parts of this form used:");
    p.after(at("part_a"), "A");
    // One mark for the outside-county parts, pound to container prices.
    p.after(at("part_b"), "B\xE2\x80\x93" "E");
    p.text(255, 222, kLabel, "Prices", true);
    p.after(at("price_regular"), "Regular");
    p.after(at("price_nonprofit"), "Nonprofit");
    p.after(at("price_classroom"), "Classroom");
    p.after(at("price_agriculture"), "Science of Agriculture");
    p.after(at("consolidated"), "Consolidated mailing");
}

void drawIssue(FormPageDrawing& p) {
    p.box(44, 260, 700, 100, 0.8);
    p.text(52, 264, kCaption, "Publication No.");
    p.text(162, 264, kCaption, "Edition");
    p.text(258, 264, kCaption, "Mailing Date");
    p.text(52, 293, kCaption, "Issue Date");
    p.text(162, 293, kCaption, "Issue Frequency");
    p.text(258, 293, kCaption, "Statement Seq. No.");
    p.text(372, 264, kLabel, "Processing", true);
    p.after(at("cat_letter"), "Letters");
    p.after(at("cat_flat"), "Flats");
    p.after(at("cat_parcel"), "Parcels");
    p.before(at("pc_total"), "Total Pieces");
    p.before(at("pc_wt"), "Weight of a Single Copy (lbs.)");
    p.before(at("advert_percent"), "Advertising %");
    p.before(at("trays"), "Trays");
    p.before(at("sacks"), "Sacks");
}

// Certifications about addresses.
void drawAddressQuality(FormPageDrawing& p) {
    p.heading(362, "Address Quality");
    p.text(56, 373, kCaption, "Date of Address Matching (CASS)");
    p.text(84, 382, 7, "/");
    p.text(124, 382, 7, "/");
    p.text(515, 373, kCaption, "Date of Move Update Statistics");
    p.text(543, 382, 7, "/");
    p.text(578, 382, 7, "/");
}

// Postage summary: the amounts print at fixed points (in points, less the line
// offset), so their boxes are drawn there rather than at the dialog's edits.
void drawPostageSummary(FormPageDrawing& p) {
    p.heading(396, "Postage Summary");
    p.box(44, 406, 700, 306, 0.8);
    p.line(608, 406, 608, 712);
    // These turn a point coordinate back into dialog pixels, with separate scales for x and y. For
    // the in-county total (550, 319): x = 541.6 / 0.754248 ≈ 718.1 and y = 310.6 / 0.758586 ≈
    // 409.4. So its box runs from about 618 to 722 across and 407 to 426 down.
    auto dialogX = [](double points) { return (points - 8.4) / (0.8 * 0.9428104575163399); };
    auto dialogY = [](double points) { return (points - 8.4) / (0.8 * 0.9482323232323232); };
    for (const PartTotal& box : kPostageSummary) {
        const double right = dialogX(box.right), top = dialogY(box.top);
        p.box(right - 100, top - 2, 104, 19, 0.6);
        p.text(52, top + 5, kLabel, std::string(box.caption));
    }
}

// Certification and signature.
void drawCertification(FormPageDrawing& p) {
    p.heading(713, "Certification");
    p.box(44, 724, 700, 216, 0.8);
    const char* certification[] = {
        "The signer certifies that this mailing meets every standard for the prices claimed and that the",
        "copies and the counts given here are true and complete.",
    };
    // Certification lines run 10 apart from y 730, so each added line pushes the text toward the
    // signer's caption at 818.
    double y = 730;
    for (const char* s : certification) {
        p.text(48, y, kLabel, s);
        y += 10;
    }
    p.text(52, 818, kCaption, "Printed Name of Signer");
    p.line(250, 838, 560, 838);
    p.text(250, 841, kCaption, "Signature of Publisher or Agent");
    p.text(52, 900, kCaption, "Contact Person and Telephone");
}

// The foot of the page and the outline of every edit.
void drawPageFoot(FormPageDrawing& p) {
    p.text(44, 953, kLabel, "PS Form 3541, Page 1", true);
    // Edits between y 400 and 700 are the summary's money boxes. drawPostageSummary has already
    // outlined those from the statement's point positions, so they are left out here.
    std::vector<EditField> boxed;
    for (const EditField& f : form3541Fields())
        if (f.y < 400 || f.y > 700) boxed.push_back(f);
    p.fieldBoxes(boxed);
}

}  // namespace

// Sections are drawn in their order down the page, with the edit outlines last.
void drawForm3541Front(FormPageDrawing& p) {
    drawTitleBlock(p);
    drawPublicationAndMailer(p);
    drawPricesAndParts(p);
    drawIssue(p);
    drawAddressQuality(p);
    drawPostageSummary(p);
    drawCertification(p);
    drawPageFoot(p);
}

namespace {

// Drawing in points, placed like the values the statement prints at fixed points.
class PointPage {
public:
    // The inner drawing scales by 0.8 of the dots per point, and every call multiplies its
    // coordinates by 1.25. So x = 100 points becomes 125 units, then 125 × 0.8 = 100 points' worth
    // of dots. The origin shifts by the negative line offset, as the printed values do. Text sizes
    // pass through unscaled.
    PointPage(common::platform::Canvas& canvas, const StatementGeometry& g, double dpi)
        : p_(canvas, -g.lineOffsetX, -g.lineOffsetY, g.dotsPerPointX * 0.8, g.dotsPerPointY * 0.8, dpi) {}
    void text(double x, double y, double size, const std::string& s, bool bold = false, Align a = Align::Left) {
        p_.text(x * 1.25, y * 1.25, size, s, bold, a);
    }
    void line(double x1, double y1, double x2, double y2, double width = 0.6) {
        p_.line(x1 * 1.25, y1 * 1.25, x2 * 1.25, y2 * 1.25, width);
    }
    void box(double x, double y, double w, double h, double width = 0.6) {
        p_.box(x * 1.25, y * 1.25, w * 1.25, h * 1.25, width);
    }
    // A shaded band with a title and the heads of the columns that follow.
    void band(double y, const std::string& title, const GridLine& columns) {
        // A band over more than two columns is 22 points high, otherwise 12. It ends at y, so a
        // band at 180 with six heads covers 158 to 180.
        const double top = columns.size() > 2 ? y - 22 : y - 12;
        p_.shade(kLeft * 1.25, top * 1.25, (kRight - kLeft) * 1.25, (y - top) * 1.25, QColor(0xd8, 0xd8, 0xd8));
        box(kLeft, top, kRight - kLeft, y - top, 0.8);
        text(kLeft + 3, top + 2, 7, title, true);
        for (const GridColumn& c : columns)
            text(c.right - kRuleAfterValue, y - 8, 5, std::string(c.head), false, Align::Right);
    }
    // A ruled line of a table with its caption and the rules round its columns.
    void row(double y, double height, const std::string& caption, const GridLine& columns) {
        // Each row's box starts 1.5 above y and is height tall, so rows placed height apart share
        // their ruled edges.
        box(kLeft, y - 1.5, kRight - kLeft, height, 0.4);
        text(kLeft + 3, y + 1.5, 5.5, caption);
        for (const double x : gridRules(columns)) line(x, y - 1.5, x, y - 1.5 + height, 0.3);
    }
    static constexpr double kLeft = 40, kRight = 572;

private:
    FormPageDrawing p_;
};

std::vector<std::pair<int, std::string>> outsidePieceCaptions() {
    std::vector<std::pair<int, std::string>> out;
    const char* levels[] = {"Mixed ADC", "ADC", "3-Digit", "5-Digit", "Firm/FSS"};
    for (int i = 0; i < 5; ++i) {
        out.emplace_back(2 * i + 1, std::string("Machinable Flats, ") + levels[i] + ", Barcoded");
        out.emplace_back(2 * i + 2, std::string("Machinable Flats, ") + levels[i] + ", Nonbarcoded");
    }
    for (int i = 0; i < 4; ++i) {
        out.emplace_back(2 * i + 11, std::string("Nonmachinable Flats, ") + levels[i] + ", Barcoded");
        out.emplace_back(2 * i + 12, std::string("Nonmachinable Flats, ") + levels[i] + ", Nonbarcoded");
    }
    for (int i = 0; i < 4; ++i) out.emplace_back(i + 19, std::string("Parcels, ") + levels[i]);
    for (int i = 0; i < 4; ++i) {
        out.emplace_back(2 * i + 23, std::string("Letters, ") + levels[i] + ", Barcoded");
        out.emplace_back(2 * i + 24, std::string("Letters, ") + levels[i] + ", Nonbarcoded");
    }
    out.emplace_back(35, "Total Outside-County Copies and Piece Postage");
    out.emplace_back(36, "Nonadv. %");
    out.emplace_back(37, "Piece Postage less Nonadvertising Adjustment");
    out.emplace_back(38, "Full-Service IMb Discount");
    out.emplace_back(39, "Total Outside-County Piece Postage");
    return out;
}

std::vector<std::pair<int, std::string>> inCountyCaptions() {
    std::vector<std::pair<int, std::string>> out = {{2, "Copies / Pounds"}, {3, "Total In-County Pound Postage"}};
    const char* levels[] = {"Basic", "3-Digit", "5-Digit"};
    const char* kinds[] = {"Nonautomation", "Automation Letters", "Automation Flats"};
    for (int l = 0; l < 3; ++l)
        for (int k = 0; k < 3; ++k)
            out.emplace_back(4 + 3 * l + k, std::string(levels[l]) + ", " + kinds[k]);
    out.insert(out.end(), {{16, "Total In-County Piece Postage"},
                           {17, "Less: Delivery Unit Discount"},
                           {18, "Piece Postage less Delivery Unit Discount"},
                           {19, "Full-Service IMb Discount"},
                           {20, "Net In-County Piece Postage"},
                           {24, "Total In-County Postage"}});
    return out;
}

// The words of a container price code: its level, origin or destination entry and the
// place it is entered or charged at.
std::string containerCaption(const std::string& code) {
    // The first prefix that starts the code gives the level. The next character decides origin
    // ('O') or destination (anything else), and the rest names the place, with DU and FSS widened
    // to DDU and DFSS. Tracing a code ADSCF: level ADC, 'D' gives destination, place SCF, so "ADC
    // Container, Destination, SCF". A code that no prefix starts comes back unchanged.
    static const std::vector<std::pair<std::string, std::string>> levels = {
        {"FF", "FSS Facility"}, {"FS", "FSS Scheme"}, {"M", "Mixed ADC"}, {"A", "ADC"}, {"3", "3-Digit/SCF"},
        {"5", "5-Digit"}};
    for (const auto& [prefix, level] : levels) {
        if (code.rfind(prefix, 0) != 0) continue;
        const std::string rest = code.substr(prefix.size());
        const std::string how = rest.front() == 'O' ? "Origin, " : "Destination, ";
        std::string at = rest.substr(1);
        if (at == "DU") at = "DDU";
        if (at == "FSS") at = "DFSS";
        return level + " Container, " + how + at;
    }
    return code;
}

std::string bundleCaption(int j) {
    static const char* captions[15] = {
        "Mixed ADC Bundle",          "ADC Bundle",      "3-Digit/SCF Bundle", "Firm/FSS Bundle", "5-Digit Bundle",
        "ADC Bundle",                "3-Digit/SCF Bundle", "Firm/FSS Bundle", "5-Digit Bundle",
        "3-Digit/SCF Bundle",        "Firm/FSS Bundle", "5-Digit Bundle",
        "Firm/FSS Bundle in FSS Facility Container", "Firm/FSS Bundle in FSS Scheme Container",
        "5-Digit Bundle in 5-Digit Container"};
    // j must be 1 to 15, the range bundlePage passes. The captions repeat per container group,
    // matching the groups bundleLineY spaces apart.
    return captions[j - 1];
}

// A table's rows, kPoundRowHeight apart from `top`, under a band ending just above them.
void poundRows(PointPage& p, double top, const std::string& title, const GridLine& heads,
               std::span<const char* const> captions) {
    // The band ends 2 points above top, and the first row's box starts 1.5 above it, leaving half
    // a point between them.
    p.band(top - 2, title, heads);
    for (std::size_t i = 0; i < captions.size(); ++i)
        p.row(top + kPoundRowHeight * static_cast<double>(i), kPoundRowHeight, captions[i], heads);
}

// Three tables are stacked down the page. Eleven advertising rows start at 182, the last at 182 +
// 10 × 14 = 322. Then come the nonadvertising and whole-pound tables, three entry rows each, from
// 418 and 606. Each table's last column is its postage.
void poundPage(PointPage& p) {
    const AdvertisingPoundTable& a = kAdvertisingPounds;
    const char* groups[] = {"DSCF", "DADC", "Zones 1 & 2", "Zone 3", "Zone 4", "Zone 5", "Zone 6",
                            "Zone 7", "Zone 8", "Zone 9", "Total"};
    poundRows(p, a.top, "Advertising Pounds by Entry and Zone",
              {{a.subscriberCopies, "Subscriber Copies"}, {a.otherCopies, "Other Copies"},
               {a.totalCopies, "Total Copies"}, {a.pounds, "Pounds"}, {a.advertisingPounds, "Adv. Pounds"},
               {a.advertisingPostage, "Adv. Pound Postage", true}},
              groups);

    const NonadvertisingPoundTable& n = kNonadvertisingPounds;
    const char* entries[] = {"DSCF", "DADC", "All Others"};
    poundRows(p, n.top, "Nonadvertising Pounds",
              {{n.pounds, "Pounds"}, {n.advertisingPounds, "Adv. Pounds"},
               {n.nonadvertisingPounds, "Nonadv. Pounds"}, {n.postage, "Nonadv. Pound Postage", true}},
              entries);

    const WholePoundTable& w = kWholePounds;
    poundRows(p, w.top, "Pound Postage, Advertising Not Priced Separately",
              {{w.subscriberCopies, "Subscriber Copies"}, {w.otherCopies, "Other Copies"},
               {w.totalCopies, "Total Copies"}, {w.pounds, "Pounds"}, {w.postage, "Pound Postage", true}},
              entries);
}

void bundlePage(PointPage& p) {
    const GridLine heads = {{kChargeColumns.count, "Bundles"}, {kChargeColumns.charge, "Charge", true}};
    const std::pair<int, const char*> groups[] = {
        {1, "Bundles in Mixed ADC Containers"}, {6, "Bundles in ADC Containers"},
        {10, "Bundles in 3-Digit/SCF Containers"}, {13, "Bundles in Other Containers"}};
    // Each group's band is drawn just above its first line. bundleLineY leaves two empty lines
    // before every group after the first, room for the 12-point band.
    for (auto [j, title] : groups) p.band(bundleLineY(j) - 2, title, heads);
    for (int j = 1; j <= 15; ++j)
        p.row(bundleLineY(j), kBundleLineHeight, std::string(kBundleCodes[j - 1]) + "  " + bundleCaption(j), heads);
}

void containerPage(PointPage& p) {
    const GridLine heads = {{kChargeColumns.count, "Containers"}, {kChargeColumns.charge, "Charge", true}};
    p.band(containerLineY(1) - 2, "Containers by Level and Entry", heads);
    for (int j = 1; j <= 41; ++j)
        p.row(containerLineY(j), kContainerLineHeight,
              std::string(kContainerCodes[j - 1]) + "  " + containerCaption(kContainerCodes[j - 1]), heads);
}

}  // namespace

const PartPlaces* form3541BackPage(const std::string& name) {
    for (const PartPlaces& p : form3541Parts())
        if (p.page == name) return &p;
    return nullptr;
}

void drawForm3541Back(common::platform::Canvas& canvas, const StatementGeometry& g, double dpi,
                      const std::string& name) {
    const PartPlaces* page = form3541BackPage(name);
    // An unknown page name draws nothing at all.
    if (!page) return;
    PartPageLayout l;
    l.formNumber = "PS Form 3541";
    l.classLetter = 'P';
    // The page number is the name's last character read as a digit: 3541_p5 gives 5. The table's
    // names end in a single digit, 2 to 6.
    l.pageNumber = name.back() - '0';
    l.title = page->title;
    l.part = page->part;
    l.markMiddle = {4.0, 6.7};
    placePart(l, *page);
    // Only the in-county and piece pages get line captions, and the pound page adds its four
    // totals. The bundle and container pages add nothing here; their tables follow below.
    if (name == "3541_p2") {
        l.captions = inCountyCaptions();
    } else if (name == "3541_p3") {
        for (const PartTotal& t : {kNonadvertisingPounds.nonadvertisingTotal, kNonadvertisingPounds.poundTotal,
                                   kWholePounds.nonadvertisingTotal, kWholePounds.poundTotal})
            addTotal(l, t);
    } else if (name == "3541_p4") {
        l.captions = outsidePieceCaptions();
    }
    // The part page is drawn first, then the point tables of the pound, bundle and container pages
    // go on the same canvas.
    drawPartPage(canvas, g, dpi, l);
    PointPage p(canvas, g, dpi);
    if (name == "3541_p3") poundPage(p);
    if (name == "3541_p5") bundlePage(p);
    if (name == "3541_p6") containerPage(p);
}

}  // namespace tallymark
