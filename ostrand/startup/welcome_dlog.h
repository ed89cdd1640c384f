#pragma once
// The splash window, whose creation loads every setting; the same window later serves
// as the About box.

#include "common/welcome_dlog.h"
#include "ostrand/state.h"

namespace ostrand {

class TwelcomeDlog : public common::WelcomeDlog {
    Q_OBJECT
public:
    // FormCreate: runs setupfiles.
    TwelcomeDlog(State& state, QWidget* parent);

protected:
    bool showsAsAbout() const override { return state_.welcomeTag != 0; }
    bool watched() const override { return state_.ui().watched(); }

private:
    State& state_;
};

}  // namespace ostrand
