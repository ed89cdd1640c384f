// Lays out the Extra Services for Parcels check boxes and ties them to the model's handlers.
#include "tallymark/startup/extras_dlog.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QVBoxLayout>

namespace tallymark {

// The widgets are added top to bottom in the order below, so the Insured Value row sits under the
// two insurance boxes and the Registered Value row sits under Registered.
TExtrasDlog::TExtrasDlog(ExtrasModel& m, QWidget* parent)
    : SetupDlogView(m, "ExtrasDlog", "Settings for Extra Parcel Services",
                    "If you are not mailing parcels, you do not need to fill out this screen.", parent) {
    auto* b = body();
    label(b, "Label2", "Choose any options you wish to use for your mailing:");
    label(b, "Label3", "(Not all options or combinations of options are available for all classes of parcel mail.)");
    // A click on a box goes through the model's toggle, which stores the new mark before running
    // that box's rule handler, so the handler already sees the box as clicked.
    auto box = [&](Control& c, const char* name) {
        check(b, c, name, [&m, &c](bool on) { m.toggle(c, on); });
    };
    box(m.uspstrack, "uspstrack");
    box(m.inslow, "inslow");
    box(m.inshigh, "inshigh");
    boundLabel(b, m.bulkinslabel, "bulkinslabel");
    // A value row is indented 24 pixels under its box. Its edit accepts up to seven digits and
    // points, enough for 5000.00 or 9999.99.
    auto value = [&](const char* caption, Control& c, const char* name) {
        auto* row = new QHBoxLayout;
        row->addSpacing(24);
        b->addLayout(row);
        label(row, "", caption);
        edit(row, c, name, "[0-9.]{0,7}", 7)->setMaximumWidth(90);
        label(row, "", "(Dollars and cents, without $ sign.)");
        row->addStretch();
    };
    value("Insured Value:", m.InsuredVal, "InsuredVal");
    box(m.sigconf, "sigconf");
    box(m.Certified, "Certified");
    box(m.registered, "registered");
    value("Registered Value:", m.RegisteredVal, "RegisteredVal");
    box(m.restricted, "restricted");
    box(m.rtnrcptmdse, "rtnrcptmdse");
    box(m.rtnrcpt, "rtnrcpt");
    box(m.rtnrcptelect, "rtnrcptelect");
}

}  // namespace tallymark
