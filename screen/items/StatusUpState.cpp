#include "screen/items/StatusUpState.h"

#include "app/StateManager.h"
#include "master/MasterFloorStatusLockModel.h"
#include "model/StatusModel.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "ui/ScreenButton.h"

namespace tovra {

StatusUpState* StatusUpState::create(std::shared_ptr<MasterFloorStatusLockModel> lock) {
    return engine::twoPhaseCreate(new StatusUpState(), [&](StatusUpState* s) { return s->init(lock); });
}

bool StatusUpState::init(std::shared_ptr<MasterFloorStatusLockModel> lock) {
    if (!initView(true)) return false;
    statusLock = std::move(lock);
    ScreenButton* catcher = ScreenButton::create(ScreenButton::TOUCH_MODE_TAP,
                                                 ScreenButton::SCREEN_BUTTON_DEFAULT_RECT, EVENT_CLOSE, 0);
    if (catcher == nullptr) return false;
    addChild(catcher, 99);
    return true;
}

void StatusUpState::update(float dt) {
    (void)dt;
    if (popEvent().event != EVENT_CLOSE) return;
    if (StateManager::getInstance()->getCurrent() == this) StateManager::getInstance()->popState();
}

}  // namespace tovra
