#include "screen/home/OtherTowerRankingState.h"

#include "app/StateManager.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "ui/ScreenButton.h"

namespace tovra {

OtherTowerRankingState* OtherTowerRankingState::create(const Rows& rows, const std::string& ownerName, int rank) {
    return engine::twoPhaseCreate(new OtherTowerRankingState(),
                                  [&](OtherTowerRankingState* s) { return s->init(rows, ownerName, rank); });
}

bool OtherTowerRankingState::init(const Rows& r, const std::string& name, int own) {
    if (!initView(true)) return false;
    rows = r;
    ownerName = name;
    rank = own;
    ScreenButton* catcher = ScreenButton::create(ScreenButton::TOUCH_MODE_TAP,
                                                 ScreenButton::SCREEN_BUTTON_DEFAULT_RECT, EVENT_CLOSE, 0);
    if (!catcher) return false;
    addChild(catcher, 99);
    return true;
}

void OtherTowerRankingState::update(float dt) {
    (void)dt;
    if (getEvent().event != EVENT_CLOSE || StateManager::getInstance()->getCurrent() != this) return;
    StateManager::getInstance()->popState();
}

}  // namespace tovra
