/*
 * Turns fixed tween specs into engine actions, mostly through Between, whose last argument is an
 * easing code. Entrances use Between::tween, which writes the start values to the node while the
 * action is still being built; exits and fades use Between::to, which leaves the node alone until
 * the action runs. An entrance that is built early therefore leaves its node sitting in the start
 * state. shakeDamageCount is the exception in that it starts its own sequence on the node.
 */
#include "Classes/Util/Animation/AnimationFactory.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "Classes/Util/Animation/Between.h"
#include "app/RandomManager.h"
#include "platform/engine/Actions.h"
#include "platform/engine/Node.h"

namespace tovra {

namespace {

// snprintf bounds the write, so text longer than the buffer is cut. %f keeps six decimals: 1.5 in
// "scale:%f" becomes "scale:1.500000", which Between parses back to a float.
std::string format(const char* fmt, float a) {
    char buf[64];
    std::snprintf(buf, sizeof buf, fmt, a);
    return buf;
}

std::string format(const char* fmt, float a, float b) {
    char buf[96];
    std::snprintf(buf, sizeof buf, fmt, a, b);
    return buf;
}

}  // namespace

engine::Action* AnimationFactory::dialogIn(engine::Node* node) {
    // The start spec has no alpha, so the fade to full opacity begins at whatever opacity the node
    // already has; only the scale jumps.
    return Between::tween(node, "scale:1.0, alpha:1", "scale:0.5", 0.3f, 42);
}

engine::Action* AnimationFactory::dialogOut(engine::Node* node) {
    return Between::to(node, "scale:0.5, alpha:0", 0.2f, 11);
}

engine::Action* AnimationFactory::windowIn(engine::Node* node) {
    return Between::tween(node, "scale:1, alpha:1", "scale:0.5, alpha:0", 0.3f, 12);
}

engine::Action* AnimationFactory::windowInQuick(engine::Node* node) {
    // Lasts 0.3 s like windowIn; the difference is the smaller start scale, 0.2 instead of 0.5.
    return Between::tween(node, "scale:1, alpha:1", "scale:0.2, alpha:0", 0.3f, 12);
}

engine::Action* AnimationFactory::windowOut(engine::Node* node) { return windowOutQuick(node); }

engine::Action* AnimationFactory::windowOutQuick(engine::Node* node) {
    return Between::to(node, "scale:0.3, alpha:0", 0.1f, 11);
}

engine::Action* AnimationFactory::fadeIn(engine::Node* node) {
    return Between::to(node, "alpha:0.8", 0.3f, 12);
}

engine::Action* AnimationFactory::fadeOut(engine::Node* node) {
    return Between::to(node, "alpha:0", 0.2f, 12);
}

engine::Action* AnimationFactory::scaleIn(engine::Node* node) {
    // Only the scale is touched, so the node needs a visible opacity beforehand for the pop to be
    // seen.
    return Between::tween(node, "scale:1", "scale:0", 0.2f, 11);
}

engine::Action* AnimationFactory::scaleOut(engine::Node* node) {
    return Between::to(node, "scale:0, alpha:0", 0.1f, 12);
}

engine::Action* AnimationFactory::damageCount(engine::Node* node, float duration) {
    // Two separate tweens because each has its own easing: the rise slows toward its end (12)
    // while the fade speeds up (11). Both last `duration`, so they finish together.
    return engine::act::parallel({Between::to(node, "+y:70", duration, 12),
                                  Between::to(node, "alpha:212", duration, 11)});
}

engine::Action* AnimationFactory::boundLabel(engine::Node* node) {
    return Between::tween(node, "scale:1", "scale:0", 0.7f, 22);
}

engine::Action* AnimationFactory::shake(engine::Node* node, float amplitude, float duration) {
    // The angle is drawn in 0..360 but used as radians, as the effect has always looked.
    const float a = RandomManager::getInstance()->views().getFloat(0.f, 360.f);
    // sin and cos of one angle place the start on a circle of radius `amplitude` whatever the
    // angle. "x" must come before "y" in the target spec as well, so that Between joins them into
    // a single move.
    const std::string start =
        format("x:%f, y:%f", std::sin(a) * amplitude, std::cos(a) * amplitude);
    return engine::act::parallel({Between::tween(node, "x:0, y:0", start, duration, 22)});
}

engine::Action* AnimationFactory::attention(engine::Node* node, float period, float upFactor,
                                            float downFactor) {
    // Without a node the pulse would be an endless loop of zero-length steps.
    if (!node) return Between::to(nullptr, "", 0.f, 0);
    // The scale is read once, when the action is built, and both targets derive from it, so
    // repeats do not drift. With s = 2, upFactor 1.5 and downFactor 0.5 the node swings between 3
    // and 1. Calling this while an earlier pulse is running would take a mid-pulse scale as the
    // base.
    const float s = node->getScale();
    return engine::act::repeatForever(engine::act::sequence({
        Between::to(node, format("scale:%f", s * upFactor), period * 0.5f, 61),
        Between::to(node, format("scale:%f", s * downFactor), period * 0.5f, 62),
    }));
}

engine::Action* AnimationFactory::notify() {
    namespace act = engine::act;
    return act::repeatForever(act::ease(engine::EaseKind::ElasticOut,
                                        act::sequence({act::delay(1.0f),
                                                       act::rotateTo(0.5f, -20.f),
                                                       act::rotateTo(0.5f, 0.f)})));
}

void AnimationFactory::shakeDamageCount(engine::Node* node, const engine::Vec2& center,
                                        int count, float duration, float amplitude) {
    namespace act = engine::act;
    if (!node) return;
    const engine::Vec2 corners[4] = {
        {center.x + amplitude, center.y - amplitude},
        {center.x - amplitude, center.y + amplitude},
        {center.x + amplitude, center.y + amplitude},
        {center.x - amplitude, center.y - amplitude},
    };
    RandomStream* random = &RandomManager::getInstance()->views();
    int i = random->getInt(0, 4);
    std::vector<engine::Action*> steps;
    // The pauses add up to `duration` and the closing move takes `duration` again, so the whole
    // effect lasts twice that: count 4 and duration 0.2 give hops 0.05 s apart, then a 0.2 s
    // return. With a count of 0 or less the loop body, and so its division, is never reached and
    // only the return move runs.
    for (int n = 0; n < count; ++n) {
        if (i > 3) i = random->getInt(0, 4);
        steps.push_back(act::delay(duration / static_cast<float>(count)));
        // The hop is an instant placement after its pause, not a glide, which is what makes the
        // number jitter.
        steps.push_back(act::setPosition(corners[i]));
        ++i;
    }
    steps.push_back(act::moveTo(duration, center));
    node->runAction(act::sequence(steps));
}

}  // namespace tovra
