#include "screen/items/EquipmentState.h"

#include "app/StateManager.h"
#include "model/PlayerModel.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "ui/ScreenButton.h"

namespace tovra {

namespace {
EquipmentState* make(EquipmentState* state, EquipmentState::Mode mode, std::shared_ptr<PlayerModel> player) {
    return engine::twoPhaseCreate(state, [&](EquipmentState* s) { return s->init(mode, std::move(player)); });
}
}  // namespace

EquipmentState* EquipmentState::createOther(std::shared_ptr<PlayerModel> player) {
    return make(new EquipmentState(), MODE_OTHER, std::move(player));
}

EquipmentState* EquipmentState::createForEventTowerBoss(std::shared_ptr<PlayerModel> boss) {
    return make(new EquipmentState(), MODE_EVENT_TOWER_BOSS, std::move(boss));
}

bool EquipmentState::init(Mode mode, std::shared_ptr<PlayerModel> player) {
    if (!initView(true)) return false;
    mode_ = mode;
    player_ = std::move(player);
    ScreenButton* catcher =
        ScreenButton::create(ScreenButton::TOUCH_MODE_TAP, ScreenButton::SCREEN_BUTTON_DEFAULT_RECT, EVENT_TAP, 0);
    if (!catcher) return false;
    addChild(catcher, 99);
    return true;
}

void EquipmentState::update(float dt) {
    State::update(dt);
    if (popEvent().event != EVENT_TAP) return;
    if (StateManager::getInstance()->getCurrent() == this) StateManager::getInstance()->popState();
}

}  // namespace tovra
