/*
 * Builds a fill under a frame and moves both through timed actions. lastPercentage holds the value
 * the latest setPercentage call aimed at, which is where the next one starts.
 */
#include "ui/PlayerSlider.h"

#include "platform/engine/Actions.h"
#include "platform/engine/ProgressBar.h"
#include "platform/engine/SlicedSprite.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "ui/BarParts.h"

PlayerSlider* PlayerSlider::create() { return engine::twoPhaseCreate(new PlayerSlider()); }

bool PlayerSlider::init() {
    if (!ViewBase::init()) {
        return false;
    }
    engine::ProgressBar* fill = BarParts::createFill("image/ui/bar_p.png", width);
    engine::SlicedSprite* frame = BarParts::createFrame(width);
    if (fill == nullptr || frame == nullptr) {
        return false;
    }
    fill->setPercentage(100.f);
    addChild(fill, 1, FILL_TAG);
    addChild(frame, 2, FRAME_TAG);
    return true;
}

engine::ProgressBar* PlayerSlider::getFill() const { return static_cast<engine::ProgressBar*>(getChildByTag(FILL_TAG)); }

void PlayerSlider::setState(State state) {
    if (state == 0) {
        animIn();
    }
}

void PlayerSlider::setPercentage(float percentage) {
    // On a new bar, 40 runs from 100 to 40. A call with 70 then starts at 40, even if the fill is
    // still on its way there.
    getFill()->runAction(engine::act::progressFromTo(0.25f, lastPercentage, percentage));
    lastPercentage = percentage;
}

void PlayerSlider::animIn() {
    using namespace engine::act;
    engine::Node* frame = getChildByTag(FRAME_TAG);
    frame->setScale(0.5f);
    // The frame waits 0.1 s and grows for 0.2 s, so it is done at 0.3 s, just when the fill's
    // delay ends.
    frame->runAction(sequence({delay(0.1f), ease(engine::EaseKind::BackOut, scaleTo(0.2f, 1.f))}));
    getFill()->runAction(sequence({delay(0.3f), progressTo(0.1f, 100.f)}));
}
