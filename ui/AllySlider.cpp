/*
 * Shows a value out of a maximum as a bar with a second, trailing bar behind it. An ordinary timed
 * change slides the fill; a critical one moves the fill at once and lets the trail drain after it.
 * Either way the stored value changes only when the timed sequence on the slider itself ends, so
 * stopping that sequence drops both the new value and the callback. While a critical change runs,
 * the value is read from the trail.
 */
#include "ui/AllySlider.h"

#include "Classes/Util/AssetPathLookup.h"
#include "platform/engine/Actions.h"
#include "platform/engine/ProgressBar.h"
#include "platform/engine/SlicedSprite.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "ui/BarParts.h"
#include "ui/Slider.h"

namespace tovra {

AllySlider* AllySlider::create(int value, int most, bool isWide) {
    return engine::twoPhaseCreate(new AllySlider(), [&](AllySlider* s) { return s->init(value, most, isWide); });
}

bool AllySlider::init(int value, int most, bool isWide) {
    if (!ViewBase::init()) {
        return false;
    }
    // Maximum and current must be set before percentOf is used below.
    maximum = most;
    current = value;
    wide = isWide;
    width = wide ? 500.f : 350.f;
    engine::SlicedSprite* frame = BarParts::createFrame(width);
    engine::ProgressBar* fill = BarParts::createFill("image/ui/bar_p.png", width);
    engine::ProgressBar* trail = BarParts::createFill("image/ui/bar_w.png", width);
    if (frame == nullptr || fill == nullptr || trail == nullptr) {
        return false;
    }
    // Draw order from the back: strip 0, trail 1, fill 2, flash 3, frame 5, icon 6. The trail
    // shows only where it is longer than the fill.
    addChild(frame, 5);
    addChild(BarParts::createStrip("image/ui/bar_0.png", width), 0);
    fill->setPercentage(percentOf(current));
    addChild(fill, 2, FILL_TAG);
    trail->setColor(engine::Rgb(255, 0, 0));
    addChild(trail, 1, TRAIL_TAG);
    icon = engine::Sprite::create(AssetPathLookup::getAssetPath("image/ui/icon_skill.png"));
    icon->setPosition(-width / 2.f + 42.f, -29.4f);
    icon->setVisible(false);
    addChild(icon, 6);
    flash = engine::Sprite::create(AssetPathLookup::getAssetPath("image/ui/bar_w.png"),
                                   engine::Rect(0.f, 0.f, width - 6.f, BarParts::BAR_HEIGHT));
    flash->setVisible(false);
    addChild(flash, 3, FLASH_TAG);
    if (!wide) {
        // A narrow bar is built 350 wide and shown at half size, 175.
        setScale(0.5f);
    }
    return true;
}

float AllySlider::percentOf(int value) const {
    // 30 of 120 gives 25; a maximum of 0 or less gives 0 instead of dividing.
    return maximum > 0 ? float(value) / float(maximum) * 100.f : 0.f;
}

engine::ProgressBar* AllySlider::getFill() const { return static_cast<engine::ProgressBar*>(getChildByTag(FILL_TAG)); }

engine::ProgressBar* AllySlider::getTrail() const { return static_cast<engine::ProgressBar*>(getChildByTag(TRAIL_TAG)); }

void AllySlider::setValue(int value) {
    current = value;
    getFill()->setPercentage(percentOf(value));
}

void AllySlider::setValue(int value, float duration, std::function<void()> callback, bool asCritical) {
    using namespace engine::act;
    if (!asCritical) {
        stopAllAnimations();
        getTrail()->setPercentage(0.f);
        critical = false;
    }
    // current is read when the action starts and still holds the old value. With a maximum of 200,
    // a critical change from 150 to 50 sets the fill to 25 and drains the trail from 75 to 25.
    auto start = [this, value, duration, asCritical] {
        engine::ProgressBar* fill = getFill();
        engine::ProgressBar* trail = getTrail();
        if (!asCritical) {
            fill->runAction(ease(engine::EaseKind::QuadOut, progressFromTo(duration, percentOf(current), percentOf(value))));
            return;
        }
        fill->setPercentage(percentOf(value));
        if (drain) {
            trail->stopAction(drain.get());  // a new drain replaces one still running
        }
        drain = progressFromTo(duration, percentOf(current), percentOf(value));
        trail->runAction(drain.get());
        // A further critical change while one is running keeps the blinking already started.
        if (!critical) {
            trail->runAction(repeatForever(sequence({delay(0.08f), tintTo(0.f, engine::Rgb(255, 0, 0)), delay(0.08f),
                                                     tintTo(0.f, engine::Rgb(255, 255, 0))})));
        }
        critical = true;
    };
    runAction(sequence({call(start), delay(duration), call([this, value, callback = std::move(callback)] {
                            current = value;
                            critical = false;
                            if (callback) {
                                callback();
                            }
                        })}));
}

void AllySlider::cure(float duration, std::function<void()> callback) {
    stopAllAnimations();
    setValue(maximum, duration, std::move(callback), false);
}

void AllySlider::resetMaxHp(int most, int value) {
    maximum = most;
    current = value;
    getFill()->setPercentage(percentOf(value));
}

int AllySlider::getCurrentValue() const {
    if (critical) {
        // The trail at 60 percent of 200 reads as 120; fractions are cut off.
        return int(getTrail()->getPercentage() / 100.f * float(maximum));
    }
    return current;
}

// Also cancels a pending timed change, so its callback is not run.
void AllySlider::stopAllAnimations() {
    getTrail()->stopAllActions();
    getFill()->stopAllActions();
    stopAllActions();
    drain.reset();
}

void AllySlider::stopCriticalAnimation() {
    if (!critical) {
        return;
    }
    if (drain) {
        getTrail()->stopAction(drain.get());
        drain.reset();
    }
    // critical stays set, so getCurrentValue goes on reading the trail where it stopped.
    stopAllActions();
}

void AllySlider::visibleConditionIcon(bool show, const std::string& picture, int position, float duration) {
    if (!show) {
        Slider::hideIconAnimated(icon, duration);
        return;
    }
    Slider::showIcon(icon, picture);
    if (position == BELOW) {
        icon->setPosition(-width / 2.f + 42.f, -29.4f);
    } else if (position == ABOVE) {
        icon->setPosition(-width / 2.f + 42.f, 29.4f);
    }
    // shakeConditionIcon passes this place on, so it has to follow each move of the icon.
    iconBase = icon->getPosition();
}

void AllySlider::hideConditionIcon() { icon->setVisible(false); }

void AllySlider::shakeConditionIcon(float duration) { Slider::shakeIcon(icon, iconBase, duration); }

void AllySlider::emissionSlider() {
    using namespace engine::act;
    engine::Sprite* bar = flash;
    // Fading out leaves the opacity at 0, so the last step restores 255 for the next flash.
    bar->runAction(sequence({show(), fadeOut(0.15f), fadeTo(0.15f, 255), fadeOut(0.15f), hide(),
                             call([bar] { bar->setOpacity(255); })}));
}

}  // namespace tovra
