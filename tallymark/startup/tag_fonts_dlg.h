#pragma once
// The Tag Fonts dialog's widgets over its model.
#include "tallymark/startup/setup_dlog_view.h"
#include "tallymark/startup/tag_fonts_model.h"

class QComboBox;

namespace tallymark {

// "Tag Fonts"
class TTagFontsDlg : public SetupDlogView {
    Q_OBJECT
public:
    TTagFontsDlg(TagFontsModel& model, QWidget* parent);
    QComboBox* FontSelect = nullptr;
};

}  // namespace tallymark
