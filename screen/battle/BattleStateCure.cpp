// The potion overlay's transitions of the battle screen (one class: tovra::BattleState).
#include "Classes/Util/Animation/Between.h"
#include "platform/engine/Actions.h"
#include "screen/battle/BattleState.h"
#include "ui/CureButton.h"

namespace tovra {

namespace {

constexpr int kQuadIn = 11;
constexpr int kQuadOut = 12;

// Looks the disc up afresh on each call, from the HUD to the button to the disc, and gives null if
// any of the three is absent.
engine::Node* cureDisc(BattleState* screen)
{
    auto* hud = screen->getChildByTag(BattleState::TAG_HUD);
    auto* button = hud ? hud->getChildByTag(BattleState::TAG_CURE_BUTTON) : nullptr;
    return button ? button->getChildByTag(CureButton::DISC_TAG) : nullptr;
}

void tweenDisc(BattleState* screen, const char* spec, int easing, std::function<void()> after)
{
    // Without a disc there is nothing to animate, but the continuation still runs, at once, so a
    // caller waiting on it is not left hanging.
    auto* disc = cureDisc(screen);
    if (!disc) {
        if (after) after();
        return;
    }
    disc->runAction(engine::act::sequence({Between::to(disc, spec, 0.3f, easing), engine::act::call([after = std::move(after)] {
                                               if (after) after();
                                           })}));
}

}  // namespace

void BattleState::inCureMode(std::function<void()> then)
{
    tweenDisc(this, "scale:40.0, alpha:0.63", kQuadIn, [this, then = std::move(then)] {
        // The tween's end values are set again exactly: 160 of 255 is the 0.63 alpha of the spec.
        // The disc is looked up again because 0.3 s have passed.
        if (auto* disc = cureDisc(this)) {
            disc->setScale(40.f);
            disc->setOpacity(160);
        }
        if (then) then();
    });
}

void BattleState::outCureMode(std::function<void()> then) { tweenDisc(this, "scale:1.0, alpha:0.63", kQuadOut, std::move(then)); }

}  // namespace tovra
