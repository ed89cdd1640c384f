#pragma once
// The Tag Fonts dialog without widgets: tag font sizes, tag style, the first serial of
// the next Intelligent Mail tags and the cutting box.

#include "tallymark/startup/setup_dialog.h"

namespace tallymark {

class TagFontsModel : public SetupDialog {
public:
    explicit TagFontsModel(State& s) : SetupDialog(s, "TTagFontsDlg", "Tag Fonts", "tagfonts.html") {}

    // The font chooser: hidden whenever the dialog opens, so line 1 stays as it is.
    Control GroupBox1{"Select a font:"};
    std::vector<std::string> FontSelect;
    int fontIndex = -1;
    // Font names of the current printer; set by the view.
    std::function<std::vector<std::string>()> printerFonts;

    Control trayleftfont, trayrightfont, traybtmfont, sackleftfont, sackrightfont;
    RadioGroup SackTagSize{{"1\" High for Sacks, 2\" for Trays", "2\" Traditional Tags for Sacks and Trays",
                            "2\" Intelligent Mail Tags for Sacks/Trays"}};
    Control firsttray;
    Control drawbox{"Draw cutting box around tag"};

    bool hasBack() const override { return false; }

protected:
    void load() override;
    bool confirm() override;
};

}  // namespace tallymark
