#include "screen/guardians/GetGuardianState.h"

#include "app/StateManager.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "ui/ScreenButton.h"

namespace tovra {

GetGuardianState* GetGuardianState::create(std::shared_ptr<PlayerModel> guardian) {
    return engine::twoPhaseCreate(new GetGuardianState(),
                                  [&](GetGuardianState* s) { return s->init(std::move(guardian), 0, ""); });
}

GetGuardianState* GetGuardianState::create(int characterId, std::string textKey) {
    return engine::twoPhaseCreate(new GetGuardianState(), [&](GetGuardianState* s) {
        return s->init(nullptr, characterId, std::move(textKey));
    });
}

bool GetGuardianState::init(std::shared_ptr<PlayerModel> model, int character, std::string key) {
    if (!initDialog(true)) return false;
    guardian = std::move(model);
    characterId = character;
    textKey = std::move(key);
    ScreenButton* catcher =
        ScreenButton::create(ScreenButton::TOUCH_MODE_TAP, ScreenButton::SCREEN_BUTTON_DEFAULT_RECT, EVENT_TAP, 0);
    if (catcher == nullptr) return false;
    addChild(catcher, 99);
    return true;
}

void GetGuardianState::update(float dt) {
    (void)dt;
    if (popEvent().event != EVENT_TAP) return;
    if (StateManager::getInstance()->getCurrent() == this) StateManager::getInstance()->popState();
}

}  // namespace tovra
