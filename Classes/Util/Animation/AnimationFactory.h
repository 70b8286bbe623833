// AnimationFactory: the animations many screens share (window and dialog entrances and exits,
// the dimmer fade, scale pops, the floating damage number, shakes, the attention pulse and the
// notification wiggle). Each function builds a fresh action for the caller to run; all of
// them except notify() are targeted at the node given, and a missing node gives an action that
// does nothing and takes no time. attention and notify repeat until stopped.
#pragma once

#include "platform/engine/Types.h"

namespace engine {
class Action;
class Node;
}  // namespace engine

namespace tovra {

class AnimationFactory {
public:
    // Jumps to scale 0.5, then grows to 1 and full opacity with a back-out overshoot (0.3 s).
    static engine::Action* dialogIn(engine::Node* node);
    static engine::Action* dialogOut(engine::Node* node);
    // Scale 0.5 and invisible at once, then grows and fades in (0.3 s, quadratic out).
    static engine::Action* windowIn(engine::Node* node);
    static engine::Action* windowInQuick(engine::Node* node);
    // The same animation as windowOutQuick.
    static engine::Action* windowOut(engine::Node* node);
    // Shrinks to 0.3 and fades out in 0.1 s.
    static engine::Action* windowOutQuick(engine::Node* node);
    // The dimmer behind a window: to opacity 204 in 0.3 s.
    static engine::Action* fadeIn(engine::Node* node);
    static engine::Action* fadeOut(engine::Node* node);
    static engine::Action* scaleIn(engine::Node* node);
    static engine::Action* scaleOut(engine::Node* node);
    // Rises 70 while fading to opacity 44, over `duration`.
    static engine::Action* damageCount(engine::Node* node, float duration);
    // Pops from nothing with an elastic overshoot (0.7 s).
    static engine::Action* boundLabel(engine::Node* node);
    // Jumps to a random point at `amplitude` from (0, 0) and springs back to (0, 0).
    static engine::Action* shake(engine::Node* node, float amplitude, float duration);
    // Forever: scale to s x upFactor, then to s x downFactor, each in period / 2 (s = the
    // node's scale now).
    static engine::Action* attention(engine::Node* node, float period, float upFactor,
                                     float downFactor);
    // Forever, under one elastic-out easing: a pause of 1 s, rotate to -20 in 0.5 s, back to 0.
    static engine::Action* notify();
    // Runs on `node` at once: `count` hops, one every duration / count, around the four corners
    // centre ± amplitude in cycle order from a random start; then a move back to the centre.
    static void shakeDamageCount(engine::Node* node, const engine::Vec2& center, int count,
                                 float duration, float amplitude);
};

}  // namespace tovra
