#include "screen/dungeon/MeetsAvatarState.h"

#include "app/EventManager.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "screen/dungeon/TapToClose.h"

namespace tovra {

MeetsAvatarState* MeetsAvatarState::createMap(std::shared_ptr<PlayerModel> player) {
    return engine::twoPhaseCreate(new MeetsAvatarState(), [&](MeetsAvatarState* s) { return s->init(player, false); });
}

MeetsAvatarState* MeetsAvatarState::createAlly(std::shared_ptr<PlayerModel> player) {
    return engine::twoPhaseCreate(new MeetsAvatarState(), [&](MeetsAvatarState* s) { return s->init(player, true); });
}

bool MeetsAvatarState::init(std::shared_ptr<PlayerModel> p, bool allyForm) {
    if (!initView(true)) return false;
    player = std::move(p);
    ally = allyForm;
    if (!ally) return tap_to_close::addArea(this, engine::Rect(0.f, 0.f, 1000.f, 1500.f), EVENT_LEFT);
    return tap_to_close::addArea(this, engine::Rect(0.f, 0.f, 213.f, 1500.f), EVENT_JOIN_LEFT) &&
           tap_to_close::addArea(this, engine::Rect(427.f, 0.f, 573.f, 1500.f), EVENT_JOIN_RIGHT) &&
           tap_to_close::addArea(this, engine::Rect(213.f, 0.f, 214.f, 1500.f), EVENT_LEFT);
}

void MeetsAvatarState::update(float dt) {
    (void)dt;
    const int event = getEvent().event;
    if (event < EVENT_JOINED || event > EVENT_JOIN_RIGHT) return;
    clearEvent();
    if (event == EVENT_JOIN_LEFT || event == EVENT_JOIN_RIGHT) {
        close(EVENT_JOINED);
        EventManager::getInstance()->setEvent(event == EVENT_JOIN_LEFT ? JOIN_LEFT_EVENT : JOIN_RIGHT_EVENT, 0);
        return;
    }
    close(event);
}

void MeetsAvatarState::close(int event) {
    if (closeCallback) {
        auto done = std::move(closeCallback);
        closeCallback = nullptr;
        done();
    }
    tap_to_close::closeWith(this, event, 0);
}

}  // namespace tovra
