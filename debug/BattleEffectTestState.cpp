#include "debug/BattleEffectTestState.h"

#include "debug/AttackEffectTestState.h"
#include "debug/TestMenuWindow.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "ui/Window.h"

namespace tovra {

BattleEffectTestState* BattleEffectTestState::create() { return engine::twoPhaseCreate(new BattleEffectTestState()); }

bool BattleEffectTestState::init() {
    if (!initView(true)) return false;
    Window* menu = TestMenuWindow::createFullScreen(EVENT_CLOSE, "BattleEffect", AttackEffectTestState::attackEffectRows(1));
    if (menu == nullptr) return false;
    menu->setPosition(engine::Vec2(320, 455));
    addChild(menu);
    setWindow(menu);
    AnimIn(nullptr);
    return true;
}

void BattleEffectTestState::update(float dt) {
    (void)dt;
    popEvent();  // its choices are shown only
}

}  // namespace tovra
