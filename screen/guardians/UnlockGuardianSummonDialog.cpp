/*
 * Shows a notice in a window, with an icon growing above it, and closes on a tap. init stacks the
 * window, the icon and a tap catcher on top of both, then starts the opening animation. The
 * catcher's event is picked up by update, which runs the closing animation once and pops the state
 * only when that has ended.
 */
#include "screen/guardians/UnlockGuardianSummonDialog.h"

#include "Classes/Util/Animation/AnimationFactory.h"
#include "Classes/Util/AssetPathLookup.h"
#include "app/ColorCode.h"
#include "app/SE.h"
#include "app/StateManager.h"
#include "master/MasterGameTextModel.h"
#include "platform/engine/Actions.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "ui/Dialog.h"
#include "ui/ScreenButton.h"

namespace tovra {

namespace {
constexpr int EVENT_TAP = 1;
}

UnlockGuardianSummonDialog* UnlockGuardianSummonDialog::create() {
    return engine::twoPhaseCreate(new UnlockGuardianSummonDialog());
}

bool UnlockGuardianSummonDialog::init() {
    if (!initDialog(true)) return false;
    SE::play("se_open", 0.2f);
    if (Dialog* window = Dialog::create(true)) {
        window->addText(MasterGameTextModel::get("txt_guardian_unlock_summon"));
        window->addText(MasterGameTextModel::get("txt_guardian_unlock_summon_free"), ColorCode::RED);
        window->setPosition(320.f, 410.f);
        addChild(window);
        setWindow(window);
    }
    icon = engine::Sprite::create(AssetPathLookup::getAssetPath("image/ui/btn_guardian.png"));
    icon->setPosition(320.f, 680.f);
    icon->setScale(0.f);
    addChild(icon, 10);
    icon->runAction(engine::act::ease(engine::EaseKind::QuadIn, engine::act::scaleTo(0.2f, 1.5f)));
    ScreenButton* catcher =
        ScreenButton::create(ScreenButton::TOUCH_MODE_TAP, ScreenButton::SCREEN_BUTTON_DEFAULT_RECT, EVENT_TAP, 0);
    if (catcher == nullptr) return false;
    addChild(catcher, 99);
    AnimIn(nullptr);
    return true;
}

void UnlockGuardianSummonDialog::update(float dt) {
    State::update(dt);
    if (getEvent().event != EVENT_TAP) return;
    clearEvent();
    // The event is already cleared, so a tap made while closing or under another state is dropped,
    // not kept for later.
    if (closing || StateManager::getInstance()->getCurrent() != this) return;
    closing = true;
    SE::play("se_close", 0.2f);
    if (engine::Action* out = AnimationFactory::scaleOut(icon)) icon->runAction(out);
    AnimOut([this] {
        // The pair is set before the pop, so it is in place when the state leaves the stack.
        setEvent(EVENT_CLOSE, 0);
        StateManager::getInstance()->popState();
    });
}

}  // namespace tovra
