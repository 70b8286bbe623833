#include "debug/RoomTestState.h"

#include "debug/TestSceneParts.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "ui/MessageButton.h"
#include "view/Room.h"

namespace tovra {

RoomTestState* RoomTestState::create() { return engine::twoPhaseCreate(new RoomTestState()); }

bool RoomTestState::init() {
    if (!initView(true)) return false;
    room = TestSceneParts::addRoomView(this);
    if (room == nullptr) return false;
    const struct {
        const char* label;
        int event;
        float x;
    } buttons[] = {{"reset", EVENT_RESET, 120}, {"spa", EVENT_SPA, 320}, {"circle", EVENT_CIRCLE, 520}};
    for (const auto& b : buttons) {
        MessageButton* button = MessageButton::create(b.label, b.event, engine::Size(200, 80));
        if (button == nullptr) return false;
        button->setPosition(engine::Vec2(b.x, 180));
        addChild(button);
    }
    return true;
}

void RoomTestState::update(float dt) {
    (void)dt;
    switch (popEvent().event) {
        case EVENT_RESET:
            room->exitEvent();
            break;
        case EVENT_SPA:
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
