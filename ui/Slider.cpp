/*
 * Draws a value as three stacked fills, each worth a third of the maximum, where layer 1 holds the
 * lowest third and layer 3 the highest. The plain setValue() writes all three at once, while the
 * timed one returns an action that drains them from the top down and stores the new value at its
 * end. Both limit how thin a non-empty fill may become. The icon helpers are separate: they work
 * only on the sprite they are given.
 */
#include "ui/Slider.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "Classes/Util/AssetPathLookup.h"
#include "platform/engine/Actions.h"
#include "platform/engine/ProgressBar.h"
#include "platform/engine/SlicedSprite.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "ui/BarParts.h"

namespace {

// A layer that still holds something is raised to the minimum percentage so that it stays
// noticeable; only a part of 0 gives an empty layer.
float layerPercentage(int part, int third) {
    float percentage = float(part) / float(third) * 100.f;
    if (part > 0 && percentage < Slider::THRETHOLD_MIN_PERCENTAGE) {
        percentage = Slider::THRETHOLD_MIN_PERCENTAGE;
    }
    return percentage;
}

}  // namespace

Slider* Slider::create(int value, int most, bool wide) {
    return engine::twoPhaseCreate(new Slider(), [&](Slider* s) { return s->init(value, most, wide); });
}

bool Slider::init(int value, int most, bool wide) {
    if (!ViewBase::init()) {
        return false;
    }
    maximum = most;
    setCascadeOpacityEnabled(true);
    const float width = wide ? 500.f : 350.f;
    engine::SlicedSprite* frame = BarParts::createFrame(width);
    if (frame == nullptr) {
        return false;
    }
    frame->setCascadeOpacityEnabled(true);
    // The frame lies above the fills at 1 to 3, and the background strip below them at 0.
    addChild(frame, 5);
    addChild(BarParts::createStrip("image/ui/bar_0.png", width), 0);
    const char* pictures[] = {"image/ui/bar_0.png", "image/ui/bar_1.png", "image/ui/bar_2.png"};
    for (int layer = 1; layer <= 3; ++layer) {
        engine::ProgressBar* fill = BarParts::createFill(pictures[layer - 1], width);
        if (fill == nullptr) {
            return false;
        }
        fill->setPercentage(100.f);
        // The layer number is both the drawing order and the tag by which getLayer() finds the
        // fill.
        addChild(fill, layer, layer);
    }
    // Needs `maximum` and all three fills in place, since it divides by third() and uses each
    // layer without a check.
    setValue(value);
    return true;
}

// At least 1, because the result is used as a divisor: a maximum of 2 would otherwise give 0. The
// division drops the remainder, so 100 gives 33.
int Slider::third() const { return std::max(1, maximum / 3); }

engine::ProgressBar* Slider::getLayer(int layer) const { return static_cast<engine::ProgressBar*>(getChildByTag(layer)); }

void Slider::setValue(int value) {
    const int size = third();
    int remaining = value;
    // A remainder of 0 must still go round, so that the higher layers are set to empty. With a
    // maximum of 300, the value 150 gives 100, 50 and 0 percent.
    for (int layer = 1; layer <= 3 && remaining >= 0; ++layer) {
        const int part = std::min(size, remaining);
        getLayer(layer)->setPercentage(layerPercentage(part, size));
        remaining -= part;
    }
    current = value;
}

engine::Action* Slider::setValue(int target, float duration, bool last) {
    using namespace engine::act;
    // A duration above 0.7 s is replaced by 0.3 s, so 1.0 becomes 0.3 while 0.7 is kept.
    const float d = duration > 0.7f ? 0.3f : duration;
    const int size = third();
    const int diff = std::abs(current - target);
    int held = current;
    int rest = diff;
    std::vector<engine::Action*> steps;
    // Only a decrease animates the layers; an increase just stores the new value.
    for (int segment = 2; segment >= 0 && target < current; --segment) {
        // With a third of 100, going from 250 to 120 in 0.5 s gives diff 130. Segment 2 drains 50,
        // from 50 to 0 percent, in about 0.19 s; segment 1 drains 80, from 100 to 20 percent, in
        // about 0.31 s; segment 0 is skipped because nothing is left to take.
        const int start = segment * size;
        if (start >= held || rest < 1) {
            continue;
        }
        const int amount = held - start;
        const int step = std::min(amount, rest);
        float t = d * float(step) / float(diff);
        if (last && rest - step < 1) {
            // For the final step of a `last` change the time follows the amount drained, not its
            // share of d: 0.4 s for a full layer and never under 0.2 s. Draining 80 of 100 takes
            // 0.32 s.
            t = std::max(float(step) * 0.4f / float(size), 0.2f);
        }
        const float from = float(amount) / float(size) * 100.f;
        float to = float(amount - step) / float(size) * 100.f;
        if (amount - step > 0 && to < THRETHOLD_MIN_PERCENTAGE) {
            to = THRETHOLD_MIN_PERCENTAGE;
        }
        engine::ProgressBar* layer = getLayer(segment + 1);
        // The fill runs its own action, started when the sequence reaches this step; the delay of
        // the same length holds back the next lower layer until this one is done.
        steps.push_back(call([layer, t, from, to] {
            layer->runAction(ease(engine::EaseKind::QuadOut, progressFromTo(t, from, to)));
        }));
        steps.push_back(delay(t));
        held -= step;
        rest -= step;
    }
    // `current` keeps the old value until this last step runs, so a timed change requested earlier
    // is still measured from the old value.
    steps.push_back(call([this, target] { current = target; }));
    return sequence(steps);
}

// Takes half of `duration` in all: a fifth to swell, then three tenths to shrink and fade.
void Slider::hideIconAnimated(engine::Sprite* icon, float duration) {
    using namespace engine::act;
    icon->runAction(sequence({scaleTo(0.2f * duration, 1.2f),
                              parallel({scaleTo(0.3f * duration, 0.5f), fadeOut(0.3f * duration)})}));
}

void Slider::showIcon(engine::Sprite* icon, const std::string& picture) {
    icon->setTexture(tovra::AssetPathLookup::getAssetPath(picture));
    // Opacity and scale are reset because hideIconAnimated() leaves the icon shrunk and faded out.
    icon->setOpacity(255);
    icon->setScale(1.f);
    icon->setVisible(true);
    icon->runAction(engine::act::fadeIn(0.15f));
}

void Slider::shakeIcon(engine::Sprite* icon, const engine::Vec2& basePosition, float d) {
    if (!icon->isVisible()) {
        return;
    }
    using namespace engine::act;
    icon->setAnchorPoint(engine::Vec2(0.5f, 0.f));
    // With the anchor moved to the bottom edge the icon grows upwards, and lowering it by half its
    // height keeps it in place: a height of 40 at y 100 gives base y 80.
    const engine::Vec2 base(basePosition.x, basePosition.y - icon->getContentSize().height / 2.f);
    const engine::Vec2 left = base - engine::Vec2(8.f, 0.f);
    const engine::Vec2 right = base + engine::Vec2(8.f, 0.f);
    icon->setPosition(base);
    // The sideways moves run as a second action lasting 0.28 d, within the 0.35 d wait that
    // follows, so they end before the icon shrinks back. The last step restores the centre anchor
    // and the original position together.
    icon->runAction(sequence({scaleTo(0.2f * d, 2.f), delay(0.04f), call([icon, left, right, base, d] {
                                  icon->setPosition(left);
                                  icon->runAction(sequence({moveTo(0.07f * d, right), moveTo(0.07f * d, left),
                                                            moveTo(0.07f * d, right), moveTo(0.07f * d, base)}));
                              }),
                              delay(0.35f * d), delay(0.04f), scaleTo(0.2f * d, 1.f), delay(0.04f),
                              call([icon, basePosition] {
                                  icon->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
                                  icon->setOpacity(255);
                                  icon->setScale(1.f);
                                  icon->setPosition(basePosition);
                              })}));
}
