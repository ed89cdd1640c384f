#pragma once
// The read-only price dialogs: one page of a price table at a time, Help, Cancel and
// Next (or Finish); and the "Postage Rates" menu commands that show their runs.

#include "common/platform/form_dialog.h"
#include <vector>

#include "common/platform/ui.h"
#include "tallymark/prices/price_pages.h"

class QLineEdit;
class QPushButton;

namespace tallymark {

struct PricesLayer;

class TrateDlog : public common::platform::FormDialog, public common::platform::ModalDialog {
    Q_OBJECT
public:
    TrateDlog(PricesLayer& s, const PricePage& page, QWidget* parent = nullptr);

    std::string dialogName() const override { return page_.dialogName; }
    std::string title() const override { return windowTitle().toStdString(); }
    int execModal() override;
    const PricePage& page() const { return page_; }

    std::vector<QLineEdit*> fields;
    QPushButton* HelpBtn = nullptr;
    QPushButton* CancelBtn = nullptr;
    QPushButton* OKBtn = nullptr;

public slots:
    void HelpBtnClick();

private:
    PricesLayer& state_;
    PricePage page_;
};

// Shows the pages of a run in order; Cancel (or the close box) ends the run, and so
// does the last page.
void showPriceRun(PricesLayer& s, PriceRun run, QWidget* parent = nullptr);

}  // namespace tallymark
