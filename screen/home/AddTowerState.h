// tovra::AddTowerState: the add-floor screen (the cancel closes it with 1235). This form keeps
// what it was opened with and closes on a tap with the screen's plain close; the screen itself is
// built over it. Main thread only.
#pragma once

#include "app/State.h"

namespace tovra {

class AddTowerState : public State {
public:
    static AddTowerState* create(int addType);
    static constexpr int EVENT_CANCEL = 1235;
    int getAddType() const { return addType_; }
    using State::init;
    virtual bool init(int addType);
    void update(float dt) override;

protected:
    AddTowerState() = default;

private:
    int addType_ = 0;
};

}  // namespace tovra
