// Lays out the Mailer Information dialog with its memo on choosing the post office type.
#include "tallymark/startup/mlr_info_dlog.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace tallymark {

namespace {
// Shown read-only in the right-hand column, so its "names at the left" are the post office fields
// built below.
const char* const kMemo =
    "------------------------------------------------\n"
    "CHOOSING POST OFFICE TYPE\n"
    "------------------------------------------------\n\n"
    "LOCAL STATION: Choose this if you take your mail to your own local post office or carrier station. There is "
    "no entry discount.\n\n"
    "SCF: A Sectional Center Facility serves all the post offices of one or more 3-digit ZIP code areas. Mail "
    "entered at the SCF that serves its addresses earns an entry discount.\n\n"
    "NDC: A Network Distribution Center handles Standard Mail and parcels for a large region. Mail entered at the "
    "NDC that serves its addresses earns an entry discount.\n\n"
    "ASF: An Auxiliary Service Facility is an SCF combined with a small NDC. Where an ASF serves your ZIP code, "
    "Tallymark shows it in place of the NDC.\n\n"
    "ADC: An Area Distribution Center. For Periodicals nonautomation letters and flats, Tallymark shows the ADC "
    "in place of the NDC.\n\n"
    "AADC: An Automation Area Distribution Center. For Periodicals barcoded letters, Tallymark shows the AADC in "
    "place of the NDC.\n\n"
    "The names at the left are those of the facilities that serve the ZIP code you typed. Ask your post office if "
    "you are not sure which kind of facility you are mailing at.";
}  // namespace

// Builds a left column of fields bound to the model's controls and a memo column beside it. Each
// edit passes its handler to the model, so the model reacts as the user types.
TMlrInfoDlog::TMlrInfoDlog(MailerInfoModel& m, QWidget* parent)
    : SetupDlogView(m, "MlrInfoDlog", "You and Your Post Office",
                    "Mail is sorted differently depending on where it is mailed from, so the information on this "
                    "screen must be correct.",
                    parent) {
    // The fields column gets stretch 3 and the memo stretch 2, so spare width is shared 3 to 2.
    auto* columns = new QHBoxLayout;
    body()->addLayout(columns);
    auto* left = new QVBoxLayout;
    columns->addLayout(left, 3);

    // Captions go in grid column 0. Column 1 holds a nested row with the edit and an optional
    // hint, so a hint sits right after its field.
    auto* po = new QGridLayout(group(left, "GroupBox1", "Post office at which pieces will be mailed:"));
    // Captures `po` by reference, so it only adds rows to this group. A null hint adds no hint
    // label.
    auto field = [&](int row, const char* caption, Control& c, const char* name, const char* pattern, int maxLen,
                     const char* hint, std::function<void()> onEdit) {
        auto* l = new QLabel(caption, this);
        po->addWidget(l, row, 0);
        auto* cell = new QHBoxLayout;
        po->addLayout(cell, row, 1);
        edit(cell, c, name, pattern, maxLen, std::move(onEdit));
        if (hint) cell->addWidget(new QLabel(hint, this));
    };
    // City, State and Company call the model's allcaps on every edit.
    auto caps = [&m] { m.allcaps(); };
    field(0, "City:", m.MlrCity, "MlrCity", "", 0, nullptr, caps);
    // The State edit is capped at kStateLength characters.
    field(1, "State:", m.MlrState, "MlrState", "", static_cast<int>(kStateLength), "(Two-Letter Abbreviation)", caps);
    // The pattern admits 0 to 5 digits so partial entries can be typed. This field calls
    // PostOfficeSetup on each edit instead of allcaps.
    field(2, "Zip:", m.MlrZip, "MlrZip", "[0-9]{0,5}", 5, "(All 5 digits required)", [&m] { m.PostOfficeSetup(); });

    auto* send = new QVBoxLayout(group(left, "MlrSend", "Click the type of your post office (see right):"));
    // Button order sets the stored index: local is 0, scf is 1 and ndc is 2.
    radios(send, m.MlrSend, {"local", "scf", "ndc"}, [&m](int c) { m.MlrSend.set(c); });

    auto* qual = new QGridLayout(group(left, "GroupBox2", "Information for the Qualification Report:"));
    qual->addWidget(new QLabel("Company Name:", this), 0, 0);
    auto* company = new QHBoxLayout;
    qual->addLayout(company, 0, 1);
    edit(company, m.MlrCompany, "MlrCompany", "", 0, caps);
    qual->addWidget(new QLabel("Your Job ID for This Mailing (optional):", this), 1, 0);
    auto* job = new QHBoxLayout;
    qual->addLayout(job, 1, 1);
    // No edit handler is passed, so unlike Company the Job ID is not run through allcaps.
    edit(job, m.JobID, "JobID", "", 0);

    auto* mid = new QHBoxLayout(group(left, "GroupBox3", "Your USPS Mailer ID (req'd for barcodes):"));
    // At most 9 digits, with the length also capped at kMailerIdLength; no handler runs on edit.
    edit(mid, m.MailerID, "MailerID", "[0-9]{0,9}", static_cast<int>(kMailerIdLength));

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName("Memo1");
    Memo1->setReadOnly(true);
    Memo1->setPlainText(kMemo);
    // The scroll bar always shows, and the minimum width keeps the memo from shrinking below 220
    // pixels.
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setStyleSheet("QPlainTextEdit { padding-left: 20px; }");
    Memo1->setMinimumWidth(220);
    columns->addWidget(Memo1, 2);
}

}  // namespace tallymark
