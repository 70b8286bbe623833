#include "screen/home/EventScheduleListState.h"

#include "platform/engine/TwoPhaseCreate.h"
#include "screen/dungeon/TapToClose.h"

namespace tovra {

EventScheduleListState* EventScheduleListState::create(int featuredId) {
    return engine::twoPhaseCreate(new EventScheduleListState(), [&](EventScheduleListState* s) { return s->init(featuredId); });
}

bool EventScheduleListState::init(int featuredId) {
    if (!initView(true)) return false;
    featuredId_ = featuredId;
    return tap_to_close::addCatcher(this);
}

void EventScheduleListState::update(float dt) {
    State::update(dt);
    tap_to_close::closeOnTap(this, 0, 0);
}

}  // namespace tovra
