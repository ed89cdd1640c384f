#pragma once
// Ostrand's main window: the menu bar, and the controls that serve as the progress
// display while a list is barcoded.

#include "common/main_frame.h"
#include "ostrand/state.h"

namespace ostrand {

class TMainWindow : public common::StateFrame<State> {
    Q_OBJECT
public:
    explicit TMainWindow(State& state);

public slots:
    void pagesetupClick() { state_.ui().pageSetup(); }
    // The commands pump events while they work: Quit or closing the window takes effect
    // when the command has ended.
    void AddBarcodestoaFile1Click();
    void OneAddressataTime1Click();

protected:
    void endApplication() override;

private:
    void buildMenus();
};

}  // namespace ostrand
