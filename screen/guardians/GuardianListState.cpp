#include "screen/guardians/GuardianListState.h"

#include "app/StateManager.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "ui/ScreenButton.h"

namespace tovra {

GuardianListState* GuardianListState::createBattleDeck(const std::vector<std::string>& ids)
{
    return engine::twoPhaseCreate(new GuardianListState(), [&](GuardianListState* s) { return s->init(ids); });
}

bool GuardianListState::init(const std::vector<std::string>& ids)
{
    if (!initView(true)) return false;
    allyIds = ids;
    ScreenButton* catcher =
        ScreenButton::create(ScreenButton::TOUCH_MODE_TAP, ScreenButton::SCREEN_BUTTON_DEFAULT_RECT, EVENT_CLOSE, 0);
    if (catcher == nullptr) return false;
    addChild(catcher, 99);
    return true;
}

void GuardianListState::update(float dt)
{
    (void)dt;
    if (popEvent().event != EVENT_CLOSE) return;
    if (StateManager::getInstance()->getCurrent() == this) StateManager::getInstance()->popState();
}

}  // namespace tovra
