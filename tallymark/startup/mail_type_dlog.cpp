// Lays out the Mailing Categories dialog's groups, weight and tray choices over the model.
#include "tallymark/startup/mail_type_dlog.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace tallymark {

namespace {
// Clicking into the weight edit selects the entered-weight button, as typing does.
class ClickFilter : public QObject {
public:
    // The filter is parented to the edit, so it is deleted along with it.
    ClickFilter(QObject* parent, std::function<void()> f) : QObject(parent), f_(std::move(f)) {}
    // The callback runs on each mouse press. The event is then passed on with the base result, so
    // the edit still gets the click and places its cursor.
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::MouseButtonPress) f_();
        return QObject::eventFilter(o, e);
    }

private:
    std::function<void()> f_;
};
}  // namespace

// The left column takes three parts of the width and the right column two.
TMailTypeDlog::TMailTypeDlog(MailTypeModel& m, QWidget* parent)
    : SetupDlogView(m, "MailTypeDlog", "Categories For Your Mailing",
                    "Correct categories must be selected for proper sorting and pricing.", parent),
      mailType_(m) {
    auto* cols = new QHBoxLayout;
    body()->addLayout(cols);
    auto* left = new QVBoxLayout;
    auto* right = new QVBoxLayout;
    cols->addLayout(left, 3);
    cols->addLayout(right, 2);
    // Creates a named group box in the given column and returns a vertical layout on it for the
    // group's buttons.
    auto grp = [&](QBoxLayout* into, const char* name, const char* caption) {
        return new QVBoxLayout(group(into, name, caption));
    };
    // Each name list gives the radio buttons' object names in caption order. A click calls the
    // model's click method, which runs that rule step and every later one.
    radios(grp(left, "Mailclass", "USPS Mail Class:"), m.Mailclass,
           {"Standard", "First", "Periodical", "BoundPrinted", "ParcelSelect"}, [&m](int c) { m.MailClassClick(c); });
    radios(grp(left, "pricecat", "USPS Price Category:"), m.pricecat,
           {"Commercial", "Nonprofit", "Classroom", "SciofAg"}, [&m](int c) { m.pricecatClick(c); }, true);
    radios(grp(left, "Sizecat", "USPS Size Category:"), m.Sizecat,
           {"Letters", "Cards", "Flats", "Marketing", "OtherParcels"}, [&m](int c) { m.SizecatClick(c); });
    auto* bc = grp(left, "Barcoding", "Will you be adding barcodes?");
    radios(bc, m.Barcoding, {"barcoded", "nonbarcoded", "cosacked"}, [&m](int c) { m.BarcodingClick(c); });

    auto* w = grp(right, "Weight", "Weight of each piece in ounces: ");
    auto* wRow = new QHBoxLayout;
    w->addLayout(wRow);
    // Weight and Tray Type clicks only set the choice and run no rule step.
    radios(wRow, m.Weight, {"MinWt", "FillWt"}, [&m](int c) { m.Weight.set(c); }, true);
    // Typing calls PcWtClick through the edit's callback. Clicking into the edit does the same
    // through the filter below, which then also calls changed.
    auto* pcwt = edit(wRow, m.PcWt, "PcWt", "[0-9.]*", 0, [&m] { m.PcWtClick(); });
    pcwt->setMaximumWidth(70);
    pcwt->installEventFilter(new ClickFilter(pcwt, [this, &m] {
        m.PcWtClick();
        changed();
    }));
    radios(grp(right, "machsort", "Can the piece be processed by USPS machines?"), m.machsort,
           {"machinable", "nonmachinable"}, [&m](int c) { m.machsortClick(c); });
    radios(grp(right, "TrayType", "Type of USPS Mail Trays:"), m.TrayType, {"mm", "emm"},
           [&m](int c) { m.TrayType.set(c); }, true);
    radios(grp(right, "BarcodeType", "What kind of barcodes will you be using?"), m.BarcodeType, {"basic", "full"},
           [&m](int c) { m.BarcodeType.set(c); });
    // A row's caption is either fixed text or a label bound to a model control. The sack row uses
    // Label3, whose caption the model switches between the 35 and 25 pound ranges.
    auto numberRow = [&](QBoxLayout* into, const char* caption, Control* boundCaption, Control& c, const char* name,
                         int maxLen) {
        auto* row = new QHBoxLayout;
        into->addLayout(row);
        if (boundCaption) boundLabel(row, *boundCaption, "Label3");
        else label(row, "", caption);
        edit(row, c, name, "[0-9]*", maxLen)->setMaximumWidth(50);
    };
    numberRow(right, "Columns of pcs. that fit in a 1st Cl flats tray:", nullptr, m.columns, "columns", 1);
    numberRow(right,
              "Count the number of pieces in a stack 5\" high (necessary to determine thickness):", nullptr, m.stack,
              "stack", 0);
    numberRow(right, "", &m.Label3, m.sackMax, "sackMax", 2);
    // The sack weight's range, "(35 - 70)", wraps as one word: no-break spaces around its
    // dash, and a word joiner after it where a line could break.
    if (auto* sack = findChild<QLabel*>("Label3"))
        addSync([sack] {
            // Static, so the pattern is compiled once and shared by every sync.
            static const QRegularExpression range("(\\d) - (\\d)");
            sack->setText(sack->text().replace(range, QStringLiteral("\\1\u00a0-\u2060\u00a0\\2")));
        });
    right->addStretch();
}

// Each click runs the model's full rule chain. This visits every offered class and size, and the
// model is left at the last pair visited.
void TMailTypeDlog::visitStates(const std::function<void()>& measure) {
    MailTypeModel& m = mailType_;
    for (int mailClass = 0; mailClass < static_cast<int>(m.Mailclass.buttons.size()); ++mailClass) {
        m.MailClassClick(mailClass);
        for (int size = 0; size < static_cast<int>(m.Sizecat.buttons.size()); ++size) {
            // Sizes the class disables are skipped. For example, Lightweight visits only Other
            // Parcels.
            if (!m.Sizecat[size].enabled) continue;
            m.SizecatClick(size);
            measure();
        }
    }
}

}  // namespace tallymark
