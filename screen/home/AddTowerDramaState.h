// tovra::AddTowerDramaState: the story picture and text of a tower drama row, shown when the
// story reaches a row that names one (usually right after a block was added). This form keeps
// the drama id and closes on a tap with no event; the drama itself is built over it. Main
// thread only.
#pragma once

#include "app/State.h"

namespace tovra {

class AddTowerDramaState : public State {
public:
    static AddTowerDramaState* create(int dramaId);
    using State::init;
    virtual bool init(int dramaId);
    void update(float dt) override;

    int getDramaId() const { return dramaId_; }

protected:
    AddTowerDramaState() = default;

private:
    int dramaId_ = 0;
};

}  // namespace tovra
