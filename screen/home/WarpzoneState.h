// tovra::WarpzoneState: the warp map. This form keeps what it was opened with and closes on a tap
// with the screen's plain close; the screen itself is built over it. Main thread only.
#pragma once

#include "app/State.h"

namespace tovra {

class WarpzoneState : public State {
public:
    static WarpzoneState* create();
    void setJumpToEvent(bool jump) { jumpToEvent_ = jump; }
    bool getJumpToEvent() const { return jumpToEvent_; }
    bool init() override;
    void update(float dt) override;

protected:
    WarpzoneState() = default;

private:
    bool jumpToEvent_ = false;
};

}  // namespace tovra
