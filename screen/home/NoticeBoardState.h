// tovra::NoticeBoardState: the notice board screen over the home field. This form keeps what it
// was opened with and closes on a tap with the screen's plain close; the screen itself is built
// over it. Main thread only.
#pragma once

#include "app/State.h"

namespace tovra {

class NoticeBoardState : public State {
public:
    static NoticeBoardState* create();
    bool init() override;
    void update(float dt) override;

protected:
    NoticeBoardState() = default;
};

}  // namespace tovra
