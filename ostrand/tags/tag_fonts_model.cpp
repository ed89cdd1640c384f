#include "ostrand/tags/tag_fonts_model.h"

#include "common/platform/files.h"
#include "common/tag_font_sizes.h"

namespace ostrand {

using common::platform::showWarning;

TagFontsModel::TagFontsModel(State& s) : s_(s) {}

void TagFontsModel::FormShow() {
    if (Tag == 1) {
        const common::LineList& f = s_.OstrandTagFontSettings;
        for (std::size_t i = 0; i < sizes.size(); ++i) sizes[i] = f.get(2 + i);
        sackTagSize1 = f.get(7) == "0";
        drawbox = f.get(8) == "t";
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
    for (const std::string& size : sizes) {
        if (common::isZeroFontSize(size)) {
            showWarning(s_.ui(), common::kFontSizeZero);
            return 0;
        }
    }
    common::LineList& f = s_.OstrandTagFontSettings;
    for (std::size_t i = 0; i < sizes.size(); ++i) f.set(2 + i, sizes[i]);
    f.set(7, sackTagSize1 ? "0" : "1");
    f.set(8, drawbox ? "t" : "f");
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
