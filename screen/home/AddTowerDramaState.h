// tovra::AddTowerDramaState: the short story after a floor is added. This form keeps what it was
// opened with and closes on a tap with the screen's plain close; the screen itself is built over
// it. Main thread only.
#pragma once

#include <string>

#include "app/State.h"

namespace tovra {

class AddTowerDramaState : public State {
public:
    static AddTowerDramaState* create(int dramaId);
    using State::init;
    virtual bool init(int dramaId);
    void update(float dt) override;
    std::string getName() const override { return "tovra::AddTowerDramaState"; }
    int getDramaId() const { return dramaId_; }

protected:
    AddTowerDramaState() = default;

private:
    int dramaId_{};
};

}  // namespace tovra
