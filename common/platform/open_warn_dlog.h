#pragma once
// The notice shown, not modal, beside the open dialog on the one system version whose
// open dialog may list no files until the user switches its file view.

#include "common/platform/form_dialog.h"

namespace common::platform {

class TOpenWarnDlog : public FormDialog {
    Q_OBJECT
public:
    TOpenWarnDlog(const QString& caption, QWidget* parent = nullptr);
};

}  // namespace common::platform
