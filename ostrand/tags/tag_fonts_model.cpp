// Loads the tag font sizes into the Tag Fonts dialog and checks and saves them on OK.
#include "ostrand/tags/tag_fonts_model.h"

#include "common/platform/files.h"
#include "common/tag_font_sizes.h"
#include "common/tag_layout.h"
#include "common/text.h"

namespace ostrand {

using common::platform::showWarning;

TagFontsModel::TagFontsModel(State& s) : s_(s) {}

void TagFontsModel::FormShow() {
    if (Tag == 1) {
        const TagFontFile& f = s_.OstrandTagFontSettings;
        for (std::size_t i = 0; i < sizes.size(); ++i) sizes[i] = f.sizeText(i);
        sackTagSize1 = f.oneInchSackTags();
        drawbox = f.drawBox();
        Tag = 0;
    }
}

int TagFontsModel::OKBtnClick() {
    for (const std::string& size : sizes) {
        if (size.empty()) {
            showWarning(s_.ui(), common::kFontSizeMissing);
            return 0;
        }
    }
    // A size of 0 prints invisibly, one too large runs into the next line or the barcode.
    // The tags read a size's leading whole number; the edits take digits only.
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        const std::optional<int> points = common::leadingInt(sizes[i]);
        if (points && !common::tagFontSizeFits(i, *points)) {
            showWarning(s_.ui(), common::tagFontSizeRangeMessage());
            return 0;
        }
    }
    TagFontFile& f = s_.OstrandTagFontSettings;
    for (std::size_t i = 0; i < sizes.size(); ++i) f.setSizeText(i, sizes[i]);
    f.setOneInchSackTags(sackTagSize1);
    f.setDrawBox(drawbox);
    const std::string path = s_.folders.OstrandDataFolder + "fonts.dat";
    try {
        f.save(path);
    } catch (const common::platform::FileError&) {
        showWarning(s_.ui(), "Sorry, Ostrand could not save its settings in " + path +
                                 ". The folder may be locked or marked read-only.");
        return 0;
    }
    return 1;
}

}  // namespace ostrand
