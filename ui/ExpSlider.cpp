/*
 * Builds a progress bar from three layers and passes percentages on to the fill. The strip lies at
 * the back, the fill above it and the frame on top. The fill is not stored but looked up by its
 * tag, so setPercentage needs a successful init.
 */
#include "ui/ExpSlider.h"

#include "platform/engine/ProgressBar.h"
#include "platform/engine/SlicedSprite.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "ui/BarParts.h"

ExpSlider* ExpSlider::create(Type type) {
    return engine::twoPhaseCreate(new ExpSlider(), [&](ExpSlider* s) { return s->init(type); });
}

bool ExpSlider::init(Type type) {
    if (!ViewBase::init()) {
        return false;
    }
    width = type == PLAYER ? 530.f : 350.f;
    engine::SlicedSprite* frame = BarParts::createFrame(width, 40.f);
    engine::ProgressBar* fill = BarParts::createFill("image/ui/bar_1.png", width);
    if (frame == nullptr || fill == nullptr) {
        return false;
    }
    engine::Sprite* strip = BarParts::createStrip("image/ui/bar_1.png", width);
    strip->setPosition(0.f, 0.f);
    addChild(frame, 2, FRAME_TAG);
    addChild(strip, -1);
    addChild(fill, 1, FILL_TAG);
    return true;
}

engine::ProgressBar* ExpSlider::getFill() const { return static_cast<engine::ProgressBar*>(getChildByTag(FILL_TAG)); }

void ExpSlider::setPercentage(float value) {
    getFill()->setPercentage(value);
    // The fill gets the exact value while the stored copy drops the fraction: 99.9 is kept as 99.
    // Neither is clamped here.
    percentage = int(value);
}
