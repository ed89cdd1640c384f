#include "tallymark/startup/tag_fonts_model.h"

#include "common/tag_font_sizes.h"

namespace tallymark {

void TagFontsModel::load() {
    const auto& f = state.settings.TagFontSettings;
    GroupBox1.visible = false;
    FontSelect = printerFonts ? printerFonts() : std::vector<std::string>{};
    fontIndex = FontSelect.empty() ? -1 : 0;
    for (std::size_t i = 0; i < FontSelect.size(); ++i)
        if (FontSelect[i] == f.get(1)) {
            fontIndex = static_cast<int>(i);
            break;
        }
    trayleftfont.text = f.get(2);
    trayrightfont.text = f.get(3);
    traybtmfont.text = f.get(4);
    sackleftfont.text = f.get(5);
    sackrightfont.text = f.get(6);
    SackTagSize.setText(f.get(7));
    firsttray.text = f.get(8);
    drawbox.checked = f.get(9) == "t";
    focusControl = "trayleftfont";
}

bool TagFontsModel::confirm() {
    // Pasted text reaches the edits unfiltered, so the whole text is checked here.
    const Control* const sizes[] = {&trayleftfont, &trayrightfont, &traybtmfont, &sackleftfont, &sackrightfont};
    for (const Control* c : sizes)
        if (!allDigits(c->text) || c->text.size() > 2) {
            warn(common::kFontSizeMissing);
            return false;
        }
    for (const Control* c : sizes)
        if (common::isZeroFontSize(c->text)) {
            warn(common::kFontSizeZero);
            return false;
        }
    if (!firsttray.text.empty() && (!allDigits(firsttray.text) || firsttray.text.size() > 8)) {
        warn("The starting serial number must be a number of up to 8 digits.");
        return false;
    }
    return commitSettings(state.settings.TagFontSettings, kTagFontLines, "fonts.dat", [&](common::LineList& f) {
        if (GroupBox1.visible && fontIndex >= 0 && fontIndex < static_cast<int>(FontSelect.size()))
            f.set(1, FontSelect[static_cast<std::size_t>(fontIndex)]);
        f.set(2, trayleftfont.text);
        f.set(3, trayrightfont.text);
        f.set(4, traybtmfont.text);
        f.set(5, sackleftfont.text);
        f.set(6, sackrightfont.text);
        f.set(7, std::to_string(SackTagSize.is(2) ? 2 : SackTagSize.is(1) ? 1 : 0));
        f.set(8, firsttray.text);
        f.set(9, drawbox.checked ? "t" : "f");
    });
}

}  // namespace tallymark
