// Loads and checks the tag fonts, tag style, next tag serial and cutting box, and saves them.
#include "tallymark/startup/tag_fonts_model.h"

#include "common/tag_layout.h"

namespace tallymark {

void TagFontsModel::load() {
    auto& f = state.settings.TagFontSettings;
    // The serial another run left, not the one this run loaded at its start.
    common::showCurrentCounter(traySerialFile(state.folders), f);
    GroupBox1.visible = false;
    FontSelect = printerFonts ? printerFonts() : std::vector<std::string>{};
    fontIndex = FontSelect.empty() ? -1 : 0;
    for (std::size_t i = 0; i < FontSelect.size(); ++i)
        if (FontSelect[i] == f.family()) {
            fontIndex = static_cast<int>(i);
            break;
        }
    trayleftfont.text = f.sizeText(0);
    trayrightfont.text = f.sizeText(1);
    traybtmfont.text = f.sizeText(2);
    sackleftfont.text = f.sizeText(3);
    sackrightfont.text = f.sizeText(4);
    SackTagSize.setChoice(f.tagStyle());
    firsttray.text = f.nextTraySerialText();
    drawbox.checked = f.drawBox();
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
    // A size of 0 prints invisibly, one too large runs into the next line or the barcode.
    for (std::size_t i = 0; i < TagFontFile::kSizes; ++i)
        if (!common::tagFontSizeFits(i, std::stoi(sizes[i]->text))) {
            warn(common::tagFontSizeRangeMessage());
            return false;
        }
    if (!firsttray.text.empty() && (!allDigits(firsttray.text) || firsttray.text.size() > 8)) {
        warn("The starting serial number must be a number of up to 8 digits.");
        return false;
    }
    return commitSettings(state.settings.TagFontSettings, kTagFontLines, "fonts.dat", [&](TagFontFile& f) {
        if (GroupBox1.visible && fontIndex >= 0 && fontIndex < static_cast<int>(FontSelect.size()))
            f.setFamily(FontSelect[static_cast<std::size_t>(fontIndex)]);
        const Control* const sizeEdits[] = {&trayleftfont, &trayrightfont, &traybtmfont, &sackleftfont, &sackrightfont};
        for (std::size_t i = 0; i < TagFontFile::kSizes; ++i) f.setSizeText(i, sizeEdits[i]->text);
        f.setTagStyle(SackTagSize.choice<TagStyle>());
        f.setNextTraySerialText(firsttray.text);
        f.setDrawBox(drawbox.checked);
    });
}

}  // namespace tallymark
