/*
 * Builds a bar of a given width and turns an integer value into the fill's percentage, finding the
 * fill by its tag, so init must have succeeded before setValue.
 */
#include "ui/ProgressSlider.h"

#include "platform/engine/ProgressBar.h"
#include "platform/engine/SlicedSprite.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "ui/BarParts.h"

ProgressSlider* ProgressSlider::create(int width) {
    return engine::twoPhaseCreate(new ProgressSlider(), [&](ProgressSlider* s) { return s->init(width); });
}

bool ProgressSlider::init(int barWidth) {
    if (!ViewBase::init()) {
        return false;
    }
    width = float(barWidth);
    return BarParts::addPlainBar(this, width, FRAME_TAG, FILL_TAG) != nullptr;
}

engine::ProgressBar* ProgressSlider::getFill() const { return static_cast<engine::ProgressBar*>(getChildByTag(FILL_TAG)); }

void ProgressSlider::setValue(int v) {
    value = v;
    // Divided as floats, since integer division would give 0 for every value from 0 to 99. Nothing
    // is clamped here.
    getFill()->setPercentage(float(value) / float(maximum) * 100.f);
}
