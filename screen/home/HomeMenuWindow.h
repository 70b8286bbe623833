// tovra::HomeMenuWindow: the home menu window. This form keeps what it was opened with and closes
// on a tap with the screen's plain close; the screen itself is built over it. Main thread only.
#pragma once

#include "app/State.h"

namespace tovra {

class HomeMenuWindow : public State {
public:
    static HomeMenuWindow* create();
    bool init() override;
    void update(float dt) override;

protected:
    HomeMenuWindow() = default;
};

}  // namespace tovra
