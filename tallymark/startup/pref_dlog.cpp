// Lays out the Preferences dialog's seven groups compactly enough for a small screen.
#include "tallymark/startup/pref_dlog.h"

#include <QGroupBox>
#include <QVBoxLayout>

namespace tallymark {

namespace {
// Seven groups stacked: with the style's roomy margins the dialog and its title bar
// would not fit a 768-pixel screen.
QVBoxLayout* inside(QGroupBox* g) {
    // Margins of 9 at the sides and 3 at top and bottom, with spacing 3, keep the seven stacked
    // groups short enough in height.
    auto* lay = new QVBoxLayout(g);
    lay->setContentsMargins(9, 3, 9, 3);
    lay->setSpacing(3);
    return lay;
}
}  // namespace

TPrefDlog::TPrefDlog(PrefsModel& m, QWidget* parent)
    : SetupDlogView(m, "PrefDlog", "Tallymark Options",
                    "These settings determine how Tallymark operates. ", parent) {
    auto* b = body();
    // Returns the group box so a caller can enable or disable the whole group later.
    auto radioGroup = [&](const char* name, const char* caption, RadioGroup& g, std::vector<const char*> names,
                          std::function<void(int)> click, bool side) {
        auto* box = group(b, name, caption);
        radios(inside(box), g, std::move(names), std::move(click), side);
        return box;
    };
    // Makes a handler that only stores the clicked index, for groups whose choice affects nothing
    // else.
    auto plain = [](RadioGroup& g) { return [&g](int c) { g.set(c); }; };
    radioGroup("rejectRpt",
               "Print a listing of rejected zips as part of the Mail Preparation Instructions report?", m.rejectRpt,
               {"rejectRptYes", "rejectRptNo"}, plain(m.rejectRpt), true);
    radioGroup("zip9only", "For barcoded mailings, should Tallymark reject addresses without 9-digit zip codes?",
               m.zip9only, {"rejectYes", "rejectNo"}, plain(m.zip9only), true);
    // Goes through PrefOutputClick instead of plain so the name and format groups' enabled flags
    // update with the output choice.
    radioGroup("PrefOutput", "How should Tallymark save the sorting information?", m.PrefOutput,
               {"sort", "separate", "nosave"}, [&m](int c) { m.PrefOutputClick(c); }, false);
    auto* names = radioGroup("savename",
                             "If you selected \"separate file\", what should that file be named?", m.savename,
                             {"default", "custom"}, plain(m.savename), false);
    auto* format = radioGroup("OutFormat", "In what format should the separate file be saved?", m.OutFormat,
                              {"comma", "tab"}, plain(m.OutFormat), true);
    // The box pointers are captured by value because they are locals. Each sync copies the model's
    // enabled flags onto the two boxes.
    addSync([&m, names, format] {
        names->setEnabled(m.savename.enabled);
        format->setEnabled(m.OutFormat.enabled);
    });
    auto* tray = group(b, "GroupBox1", "USPS Traying/Sacking Options:");
    auto* t = inside(tray);
    label(t, "Label1",
          "USPS gives mailers some options in preparing trays and sacks that could affect how you prepare your "
          "mailings. Turning the options ON may give you faster delivery, but require you to create more "
          "trays/sacks. Leaving them off can mean fewer trays/sacks, but slower delivery.");
    label(t, "Label2",
          "Turning an option on or off may also make a difference in the postage cost, though any difference is "
          "usually small, and may or may not be to your benefit depending on the mailing.");
    label(t, "Label3",
          "USPS generally recommends that you turn these options ON, for more efficient delivery, but some mailers "
          "and some local USPS personnel prefer to handle fewer trays/sacks, and so would prefer the options be "
          "turned off.");
    // Both checkboxes write `checked` directly, because no other control depends on them.
    check(t, m.optionalOrigin, "optionalOrigin", [&m](bool on) { m.optionalOrigin.checked = on; });
    check(t, m.FSSFacility, "FSSFacility", [&m](bool on) { m.FSSFacility.checked = on; });
}

}  // namespace tallymark
