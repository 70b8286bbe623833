// tovra::EventScheduleListState: the event schedule list, featuring one schedule entry (0 for
// none). This form keeps what it was opened with and closes on a tap with the screen's plain
// close; the screen itself is built over it. Main thread only.
#pragma once

#include "app/State.h"

namespace tovra {

class EventScheduleListState : public State {
public:
    static EventScheduleListState* create(int featuredId);
    int getFeaturedId() const { return featuredId_; }
    using State::init;
    virtual bool init(int featuredId);
    void update(float dt) override;

protected:
    EventScheduleListState() = default;

private:
    int featuredId_ = 0;
};

}  // namespace tovra
