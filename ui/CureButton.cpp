/*
 * Assembles the button from a disc, an icon and a number found again by tag, and runs both the
 * press scaling and the blink as actions on the button itself. Because they share one action list,
 * rest() ends the blink too, so the press animations restart it through setShine(true) while
 * isShine is set. init must have added the children before the count, the enabled look or the
 * shine is set.
 */
#include "ui/CureButton.h"

#include "Classes/Util/AssetPathLookup.h"
#include "app/ColorCode.h"
#include "app/EventManager.h"
#include "app/SE.h"
#include "platform/engine/Actions.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "ui/CommonButton.h"
#include "ui/Number.h"

CureButton* CureButton::create() { return engine::twoPhaseCreate(new CureButton()); }

bool CureButton::init() {
    if (!Button::init()) {
        return false;
    }
    setContentSize(engine::Size(120.f, 120.f));
    engine::Sprite* disc = engine::Sprite::create(tovra::AssetPathLookup::getAssetPath("image/ui/btn_blank.png"));
    addChild(disc, 1, DISC_TAG);
    CommonButton* icon = CommonButton::create(tovra::AssetPathLookup::getAssetPath("image/ui/icon_drink.png"), 0);
    Number* number = Number::create();
    if (icon == nullptr || number == nullptr) {
        return false;
    }
    // The outer button takes the touches; the icon is only a picture with a glow that setShine can
    // switch.
    icon->setOperable(false);
    addChild(icon, 2, ICON_TAG);
    number->setPosition(30.f, -5.f);
    number->setScale(1.6f);
    number->setNumber(0);
    addChild(number, 3, NUMBER_TAG);
    rest();
    animIn();
    setColliderSize(getContentSize());
    return true;
}

void CureButton::onEnter() { Button::onEnter(); }

void CureButton::onExit() { Button::onExit(); }

CommonButton* CureButton::getIcon() const { return static_cast<CommonButton*>(getChildByTag(ICON_TAG)); }

Number* CureButton::getNumber() const { return static_cast<Number*>(getChildByTag(NUMBER_TAG)); }

void CureButton::setCount(int count) { getNumber()->setNumber(count); }

void CureButton::setEnabled(bool enabled) {
    Button::setEnabled(enabled);
    getIcon()->setActive(enabled);
    const engine::Rgb colour = enabled ? tovra::ColorCode::WHITE : tovra::ColorCode::BUTTON_DISABLE;
    getNumber()->setColor(colour);
    getChildByTag(DISC_TAG)->setColor(colour);
}

void CureButton::rest() {
    stopAllActions();
    setScale(REST_SCALE);
}

void CureButton::setShine(bool shine) {
    isShine = shine;
    stopAllActions();
    CommonButton* icon = getIcon();
    if (!shine) {
        // The stopped loop may have left the glow lit.
        icon->hideAdditionalColor(0.01f);
        return;
    }
    using namespace engine::act;
    // One cycle lasts 0.16 s: glow on after 0.08 s, off after another 0.08 s.
    runAction(repeatForever(sequence({delay(0.08f), call([icon] { icon->setAdditionalColor(engine::Rgb::Yellow, 0.01f, 255); }),
                                      delay(0.08f), call([icon] { icon->hideAdditionalColor(0.01f); })})));
}

void CureButton::animPress() {
    using namespace engine::act;
    runAction(sequence({scaleTo(0.075f, 0.55f), call([this] {
                            if (isShine) setShine(true);
                        })}));
}

void CureButton::animPressed() {
    using namespace engine::act;
    tovra::SE::play("se_click", 0.3f);
    runAction(sequence({scaleTo(0.1f, REST_SCALE), call([this] {
                            rest();
                            if (isShine) setShine(true);
                        })}));
}

void CureButton::onPress(bool down) {
    // Cuts off a running press animation, so a quick release starts from 0.6 rather than partway.
    rest();
    if (down) {
        animPress();
        return;
    }
    animPressed();
    tovra::SE::play("se_click", 0.3f);
    tovra::EventManager::getInstance()->setEvent(POTION_EVENT, 0);
}

void CureButton::setState(State state) {
    rest();
    switch (state) {
        case 0: animIn(); break;
        case 2: animPress(); break;
        // Gives the tapped look and click without posting the potion event, which only onPress
        // does.
        case 3: animPressed(); break;
        case 4: animOut(); break;
        // State 1 lands here: rest() above already gave its look.
        default: break;
    }
}
