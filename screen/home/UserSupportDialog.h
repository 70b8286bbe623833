// tovra::UserSupportDialog: the support menu the title screen's help button opens. Least form:
// a dialog whose close button replaces the running scene with a new title scene through a
// 1.0 s fade, so sign-in starts again from scratch. Main thread only.
#pragma once

#include "app/State.h"

namespace tovra {

class UserSupportDialog : public State {
public:
    static constexpr int EVENT_CLOSE = 1;
    static constexpr float RESTART_FADE_SECONDS = 1.0f;

    static UserSupportDialog* create();
    bool init() override;
    void update(float dt) override;

protected:
    UserSupportDialog() = default;

private:
    bool closing_ = false;
};

}  // namespace tovra
