/*
 * Draws a bar whose fill is the progress as a percentage of the norm. setNorm only stores its
 * value, so it has to come before setProgress, which does the sum and moves the fill.
 */
#include "ui/AchievementSlider.h"

#include "platform/engine/ProgressBar.h"
#include "platform/engine/SlicedSprite.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "ui/BarParts.h"

AchievementSlider* AchievementSlider::create(int width) {
    return engine::twoPhaseCreate(new AchievementSlider(), [&](AchievementSlider* s) { return s->init(width); });
}

bool AchievementSlider::init(int barWidth) {
    if (!ViewBase::init()) {
        return false;
    }
    width = float(barWidth);
    engine::ProgressBar* fill = BarParts::addPlainBar(this, width, FRAME_TAG, FILL_TAG);
    if (fill == nullptr) {
        return false;
    }
    // Starting fill, shown until the first setProgress.
    fill->setPercentage(32.f);
    return true;
}

engine::ProgressBar* AchievementSlider::getFill() const {
    return static_cast<engine::ProgressBar*>(getChildByTag(FILL_TAG));
}

void AchievementSlider::setProgress(int progress) {
    float percentage = 100.f;
    if (norm == 0) {
        percentage = progress >= 0 ? 100.f : 0.f;  // no span to divide by
    } else if (progress < norm) {
        // Norm 40 with progress 10 gives 10 x 100 / 40 = 25 percent.
        percentage = float(progress) * 100.f / float(norm);
    }
    getFill()->setPercentage(percentage);
}
