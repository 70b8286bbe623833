#include "screen/items/EquipmentState.h"

#include "app/StateManager.h"
#include "model/PlayerModel.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "ui/ScreenButton.h"

namespace tovra {

EquipmentState* EquipmentState::createOther(std::shared_ptr<PlayerModel> player) {
    return engine::twoPhaseCreate(new EquipmentState(),
                                  [&](EquipmentState* s) { return s->init(MODE_OTHER, std::move(player)); });
}

EquipmentState* EquipmentState::createDungeonGuardian(std::shared_ptr<PlayerModel> player, int stamina,
                                                      const std::string& guardianUniqueId) {
    return engine::twoPhaseCreate(new EquipmentState(), [&](EquipmentState* s) {
        s->stamina_ = stamina;
        s->guardianUniqueId_ = guardianUniqueId;
        return s->init(MODE_DUNGEON_GUARDIAN, std::move(player));
    });
}

EquipmentState* EquipmentState::createForEventTowerBoss(std::shared_ptr<PlayerModel> boss) {
    return engine::twoPhaseCreate(new EquipmentState(),
                                  [&](EquipmentState* s) { return s->init(MODE_EVENT_TOWER_BOSS, std::move(boss)); });
}

EquipmentState* EquipmentState::createDuelFighter(std::shared_ptr<PlayerModel> player,
                                                  std::shared_ptr<MasterCharactorModel> character) {
    return engine::twoPhaseCreate(new EquipmentState(), [&](EquipmentState* s) {
        s->character_ = std::move(character);
        return s->init(MODE_DUEL_FIGHTER, std::move(player));
    });
}

bool EquipmentState::init(Mode mode, std::shared_ptr<PlayerModel> player) {
    if (!initView(true)) return false;
    mode_ = mode;
    player_ = std::move(player);
    ScreenButton* catcher =
        ScreenButton::create(ScreenButton::TOUCH_MODE_TAP, ScreenButton::SCREEN_BUTTON_DEFAULT_RECT, EVENT_CLOSE, 0);
    if (!catcher) return false;
    addChild(catcher, 99);
    return true;
}

void EquipmentState::update(float dt) {
    State::update(dt);
    if (popEvent().event != EVENT_CLOSE) return;
    if (StateManager::getInstance()->getCurrent() == this) StateManager::getInstance()->popState();
}

}  // namespace tovra
