// Lays out the Tag Fonts dialog with the printer's font families, sizes and tag style.
#include "tallymark/startup/tag_fonts_dlg.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace tallymark {

// printerFonts is handed to the model here, so the model's load fills its font list from the
// families the Qt font database reports while the model itself stays free of widgets.
TTagFontsDlg::TTagFontsDlg(TagFontsModel& m, QWidget* parent)
    : SetupDlogView(m, "TagFontsDlg", "Set Tag Style and Fonts",
                    "These settings determine how the tray and sack tags are printed.", parent) {
    m.printerFonts = [] {
        std::vector<std::string> out;
        for (const QString& f : QFontDatabase::families()) out.push_back(f.toStdString());
        return out;
    };
    auto* b = body();
    auto* fontBox = group(b, "GroupBox1", "Select a font:");
    auto* fl = new QVBoxLayout(fontBox);
    FontSelect = new QComboBox(this);
    FontSelect->setObjectName("FontSelect");
    fl->addWidget(FontSelect);
    // Each index change from the user goes straight into m.fontIndex; the chooser writes nothing
    // else back.
    connect(FontSelect, &QComboBox::currentIndexChanged, this, [&m](int i) { m.fontIndex = i; });
    addSync([this, &m, fontBox] {
        // Blocking signals stops the clear, addItem and setCurrentIndex calls below from firing
        // currentIndexChanged and overwriting m.fontIndex with intermediate values such as -1.
        const QSignalBlocker block(FontSelect);
        // The items are rebuilt only when their count differs from the model's list, so a repeated
        // sync with the same list keeps the existing items.
        if (FontSelect->count() != static_cast<int>(m.FontSelect.size())) {
            FontSelect->clear();
            for (const auto& f : m.FontSelect) FontSelect->addItem(QString::fromStdString(f));
        }
        FontSelect->setCurrentIndex(m.fontIndex);
        // The chooser is shown only as the model's GroupBox1 says, and the model's load hides it.
        fontBox->setVisible(m.GroupBox1.visible);
    });

    // Typing is limited to at most two digits, and the model checks the whole text again on
    // confirm.
    const char* size = "[0-9]{0,2}";
    // Each call builds one captioned row: a barcode-like label named after the group (e.g.
    // "TrayLabelBars"), then one edit for each control and name pair, each holding at most two
    // characters.
    auto sizes = [&](const char* name, const char* caption, std::vector<std::pair<Control*, const char*>> edits) {
        auto* row = new QHBoxLayout(group(b, name, caption));
        auto* bars = new QLabel("| |||| | || ||| |", this);
        bars->setObjectName(std::string(name).append("Bars").c_str());
        row->addWidget(bars);
        for (auto& [c, n] : edits) edit(row, *c, n, size, 2)->setMaximumWidth(40);
        row->addStretch();
    };
    // The tray row has three edits and the sack row has two, five in all, matching the five size
    // texts the model loads and saves.
    sizes("TrayLabel", "Tray Tag or 2\" Sack Tag:",
          {{&m.trayleftfont, "trayleftfont"}, {&m.trayrightfont, "trayrightfont"}, {&m.traybtmfont, "traybtmfont"}});
    sizes("SackLabel", "1\" Sack Tag:", {{&m.sackleftfont, "sackleftfont"}, {&m.sackrightfont, "sackrightfont"}});
    // The three choice names follow the order of SackTagSize's captions, and a click stores that
    // index in the model.
    radios(new QVBoxLayout(group(b, "SackTagSize", "Tag Size and Style")), m.SackTagSize, {"old", "traditional", "full"},
           [&m](int c) { m.SackTagSize.set(c); });
    auto* serial = new QHBoxLayout;
    b->addLayout(serial);
    label(serial, "Label4", "Starting Tray/Sack Serial Number for Next Set of Intelligent Mail Tags:");
    // Eight digits at most, the same limit the model's confirm enforces.
    edit(serial, m.firsttray, "firsttray", "[0-9]{0,8}", 8)->setMaximumWidth(110);
    label(b, "Label5",
          "The barcode on each Intelligent Mail tray/sack tag includes a unique serial number. Tallymark "
          "automatically keeps track of the serial number from your last set of tags and starts the next set with "
          "the next number.");
    check(b, m.drawbox, "drawbox", [&m](bool on) { m.drawbox.checked = on; });
    label(b, "Label6",
          "Note that Intelligent Mail tags will always be provided if you have chosen Barcoding on the Mailing "
          "Categories screen, regardless of the above setting.");
}

}  // namespace tallymark
