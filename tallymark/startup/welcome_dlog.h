#pragma once
// The splash window; the same window later serves as the About box.

#include "common/welcome_dlog.h"
#include "tallymark/state.h"

namespace tallymark {

class TWelcomeDlog : public common::WelcomeDlog {
    Q_OBJECT
public:
    TWelcomeDlog(State& state, QWidget* parent);

protected:
    bool showsAsAbout() const override { return state_.welcomeTag != 0; }
    bool watched() const override { return state_.ui().watched(); }
    void beforeShow() override;
    // Closing the window ends a program whose start failed.
    void dismissed() override;

private:
    State& state_;
};

}  // namespace tallymark
