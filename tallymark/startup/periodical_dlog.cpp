// Lays out the Periodicals Settings dialog: frequency, advertising, subscribers and in-county prices.
#include "tallymark/startup/periodical_dlog.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace tallymark {

// The combo box starts empty and is filled by the sync step below, because the model's frequency
// list is filled at loading.
TPeriodicalDlog::TPeriodicalDlog(PeriodicalModel& m, QWidget* parent)
    : SetupDlogView(m, "PeriodicalDlog", "Settings for Periodical Mail",
                    "If you are not mailing periodicals, you do not need to fill out this screen.", parent) {
    auto* b = body();
    auto* news = new QHBoxLayout(group(b, "NewsPer", "Frequency of Publication:"));
    frequency = new QComboBox(this);
    frequency->setObjectName("frequency");
    news->addWidget(frequency);
    // `activated` fires only on a user's choice, not on setCurrentIndex, so the model hears only
    // real changes and then the dialog is marked changed.
    connect(frequency, &QComboBox::activated, this, [this, &m](int i) {
        m.frequencyChange(i);
        changed();
    });
    // The blocker keeps the sync's own updates from emitting signals. Items are rebuilt only when
    // their count differs from the model's list, for example 0 items before the first sync. An
    // index of -1 shows no selection.
    addSync([this, &m] {
        const QSignalBlocker block(frequency);
        if (frequency->count() != static_cast<int>(m.frequency.size())) {
            frequency->clear();
            for (const auto& f : m.frequency) frequency->addItem(QString::fromStdString(f));
        }
        frequency->setCurrentIndex(m.frequencyIndex);
    });
    edit(news, m.otherfreq, "otherfreq", "", 0);

    auto* ad = new QHBoxLayout;
    b->addLayout(ad);
    label(ad, "Label1", "Advertising Percentage:");
    // The pattern still lets in a second point such as "1.2.3"; confirm rejects that when it reads
    // the whole text.
    edit(ad, m.AdPer, "AdPer", "[0-9.]{0,6}", 6)->setMaximumWidth(80);
    label(ad, "Label2", "(Round to 2 decimal places.)");

    radios(new QVBoxLayout(group(b, "Subscriber", "Are all recipients either subscribers or requesters?")),
           m.Subscriber, {"yes", "no"}, [&m](int c) { m.Subscriber.set(c); });
    radios(new QVBoxLayout(group(b, "SackMin", "Minimum pieces per sack (for flat-sized mailings):")), m.SackMin,
           {"twentyfour", "seventytwo"}, [&m](int c) { m.SackMin.set(c); }, true);

    auto* inCounty = new QVBoxLayout(group(b, "GroupBox1", "In-County Rates:"));
    // InCountyChange also enables or disables the county code field below, so the code can only be
    // typed while the box is checked.
    check(inCounty, m.InCounty, "InCounty", [&m](bool on) { m.InCountyChange(on); });
    auto* code = new QHBoxLayout;
    inCounty->addLayout(code);
    label(code, "Label3", "Letter or word that indicates an in-county address:");
    edit(code, m.county, "county", "", 0);
    label(inCounty, "Label4",
          "For Tallymark to calculate your in-county discount, you must have a field in your mailing list file that, "
          "for each address, indicates whether the address is in your county. ");
    label(inCounty, "Label5",
          "In that field in your mailing list file, you can use any letter or word you want to indicate an "
          "in-county address.");
    label(inCounty, "Label6",
          "For example, you could put a Y or N in that field, or you could use the name of the county, or anything "
          "else.");
    label(inCounty, "Label8",
          "In the field above, please type the letter or word that you are using to indicate an in-county address "
          "in your mailing list file.");
}

}  // namespace tallymark
