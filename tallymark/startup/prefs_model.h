#pragma once
// The Preferences dialog without widgets: what the sort saves and how, the rejected-ZIP
// listing, ZIP+4 for barcoded mailings and the two optional traying choices.

#include "tallymark/startup/setup_dialog.h"

namespace tallymark {

class PrefsModel : public SetupDialog {
public:
    explicit PrefsModel(State& s) : SetupDialog(s, "TPrefDlog", "Preferences", "prefs.html") {}

    RadioGroup rejectRpt{{"Yes", "No"}};
    RadioGroup zip9only{{"Yes (normal)", "No"}};
    RadioGroup PrefOutput{{"Sort my list in USPS order (Excel, csv, text, ascii files).",
                           "Save sorting fields only in a separate file (Filemaker Pro).",
                           "Don't save anything. Just create printouts."}};
    RadioGroup savename{{"Name it \"TMsort1.txt\".", "Stop and let me name it each time."}};
    RadioGroup OutFormat{{"Ascii comma-delimited", "Ascii tab-delimited"}};
    Control optionalOrigin{"Create local 3-dg trays/sacks (where allowed)"};
    Control FSSFacility{"Create FSS facility sacks (flats)"};

    std::string nextCaption() const override { return "Finish"; }
    // PrefOutputClick: the name and format groups follow the output choice.
    void PrefOutputClick(int code);
    void setUp();

protected:
    void load() override;
    void afterShow() override { setUp(); }
    bool confirm() override;
};

}  // namespace tallymark
