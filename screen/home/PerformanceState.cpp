#include "screen/home/PerformanceState.h"

#include "app/StateManager.h"
#include "manager/UserDataManager.h"
#include "model/PriorNoticeModel.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "store/UserDefaultKeys.h"
#include "store/UserDefaultManager.h"
#include "ui/ScreenButton.h"

namespace tovra {

PerformanceState* PerformanceState::create(std::shared_ptr<PriorNoticeModel> notice) {
    auto* state = new PerformanceState();
    if (notice) state->records_ = notice->getPriorNoticeRecords();
    return engine::twoPhaseCreate(state);
}

bool PerformanceState::init() {
    if (!initView(false)) return false;
    ScreenButton* tap =
        ScreenButton::create(ScreenButton::TOUCH_MODE_TAP, ScreenButton::SCREEN_BUTTON_DEFAULT_RECT, EVENT_TAP, 0);
    if (!tap) return false;
    addChild(tap);
    UserDefaultManager::getInstance()->setIntegerForKey(UserDefaultKeys::KEY_LAST_VIEW_PRIOR_NOTICE,
                                                        UserDataManager::getInstance()->getCurrentTimestamp());
    return true;
}

void PerformanceState::update(float) {
    if (popEvent().event != EVENT_TAP || closing_) return;
    closing_ = true;
    StateManager::getInstance()->popState();
}

}  // namespace tovra
