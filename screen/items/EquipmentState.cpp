#include "screen/items/EquipmentState.h"

#include "app/StateManager.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "ui/ScreenButton.h"

namespace tovra {

EquipmentState* EquipmentState::createDungeonGuardian(std::shared_ptr<PlayerModel> p, int s, const std::string& id)
{
    return engine::twoPhaseCreate(new EquipmentState(), [&](EquipmentState* state) {
        state->stamina = s;
        state->guardianUniqueId = id;
        return state->init(p);
    });
}

EquipmentState* EquipmentState::createDuelFighter(std::shared_ptr<PlayerModel> p, std::shared_ptr<MasterCharactorModel> c)
{
    return engine::twoPhaseCreate(new EquipmentState(), [&](EquipmentState* state) {
        state->character = c;
        return state->init(p);
    });
}

bool EquipmentState::init(std::shared_ptr<PlayerModel> p)
{
    if (!initView(true)) return false;
    player = std::move(p);
    ScreenButton* catcher =
        ScreenButton::create(ScreenButton::TOUCH_MODE_TAP, ScreenButton::SCREEN_BUTTON_DEFAULT_RECT, EVENT_CLOSE, 0);
    if (catcher == nullptr) return false;
    addChild(catcher, 99);
    return true;
}

void EquipmentState::update(float dt)
{
    (void)dt;
    if (popEvent().event != EVENT_CLOSE) return;
    if (StateManager::getInstance()->getCurrent() == this) StateManager::getInstance()->popState();
}

}  // namespace tovra
