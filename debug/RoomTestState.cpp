/*
 * Puts a room and three buttons on a state, then takes one event per frame in update and applies
 * it to the room's event object.
 */
#include "debug/RoomTestState.h"

#include "debug/TestSceneParts.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "view/Room.h"

namespace tovra {

RoomTestState* RoomTestState::create() { return engine::twoPhaseCreate(new RoomTestState()); }

bool RoomTestState::init() {
    if (!initView(true)) return false;
    room = TestSceneParts::addRoomView(this);
    if (room == nullptr) return false;
    return TestSceneParts::addTextButtons(
        this, {{"reset", EVENT_RESET, 120}, {"spa", EVENT_SPA, 320}, {"circle", EVENT_CIRCLE, 520}}, engine::Size(200, 80),
        180, false);
}

void RoomTestState::update(float dt) {
    (void)dt;
    switch (popEvent().event) {
        case EVENT_RESET:
            room->exitEvent();
            break;
        case EVENT_SPA:
            // Removal comes before the add, also when the same button is tapped twice, so the new
            // object replaces the old one.
            room->exitEvent();
            room->addSpaEvent();
            break;
        case EVENT_CIRCLE:
            room->exitEvent();
            room->addMagicCircle();
            break;
        default:
            break;
    }
}

}  // namespace tovra
