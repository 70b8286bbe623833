#include "screen/guardians/GetGuardianState.h"

#include "app/StateManager.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "ui/ScreenButton.h"

namespace tovra {

GetGuardianState* GetGuardianState::create(std::shared_ptr<PlayerModel> guardian) {
    return engine::twoPhaseCreate(new GetGuardianState(),
                                  [&](GetGuardianState* s) { return s->init(guardian, 0, std::string()); });
}

GetGuardianState* GetGuardianState::create(int characterId, const std::string& textId) {
    return engine::twoPhaseCreate(new GetGuardianState(),
                                  [&](GetGuardianState* s) { return s->init(nullptr, characterId, textId); });
}

bool GetGuardianState::init(std::shared_ptr<PlayerModel> g, int character, const std::string& text) {
    if (!initView(true)) return false;
    guardian = std::move(g);
    characterId = character;
    textId = text;
    ScreenButton* catcher = ScreenButton::create(ScreenButton::TOUCH_MODE_TAP,
                                                 ScreenButton::SCREEN_BUTTON_DEFAULT_RECT, EVENT_CLOSE, 0);
    if (!catcher) return false;
    addChild(catcher, 99);
    return true;
}

void GetGuardianState::update(float dt) {
    (void)dt;
    if (getEvent().event != EVENT_CLOSE || StateManager::getInstance()->getCurrent() != this) return;
    StateManager::getInstance()->popState();
}

}  // namespace tovra
