// Between: tweens written as short text specs of target values, such as "scale:1.0, alpha:1"
// or "+y:30,alpha:0", with a duration and an easing code. Each spec becomes ONE engine action
// that changes all the named properties of one node together; every action is targeted at
// that node, so it can be combined into sequences run on another node.
//
// Format of a tween spec: entries separated by ","; key and value separated by ":", both
// trimmed of blanks; values read as floats (no number reads as 0). Keys: x, y, scaleX, scaleY, +x, +y, alpha
// (0..1 of full opacity), scale, rotate, +rotate; others are ignored. Pairing needs the first
// key of a pair before the second ("x" before "y", "+x" before "+y", "scaleX" before
// "scaleY"); in the other order the two become separate moves of the same node.
//
// Easing codes: tens digit = family (1 quadratic, 2 elastic with period = duration,
// 3 exponential, 4 back, 5 bounce, 6 quartic), unit digit 1 in, 2 out, 3 in-out. 33 is the
// same as 31 (there is no exponential in-out). Any other code is linear.
//
// A missing node gives an action that does nothing and takes no time. Main thread only.
#pragma once

#include <optional>
#include <string>

#include "platform/engine/Easing.h"
#include "platform/engine/Types.h"

namespace engine {
class Action;
class Node;
}  // namespace engine

// The easing code of a tween (see above); 0 is linear.
using Easing = int;

class Between {
public:
    // The target tween.
    static engine::Action* to(engine::Node* node, const std::string& spec, float duration,
                              Easing easing);
    // Applies `fromSpec` at once ("x", "y", "alpha", "scale", "rotate"), then to(toSpec).
    static engine::Action* tween(engine::Node* node, const std::string& toSpec,
                                 const std::string& fromSpec, float duration, Easing easing);
    // The reverse tween: jumps to each entry's value and animates back to the present one.
    static engine::Action* from(engine::Node* node, const std::string& spec, float duration,
                                Easing easing);

    // Wraps `action` in the easing of that code; returns `action` itself for other codes.
    static engine::Action* getEasing(engine::Action* action, float duration, Easing easing);
    // The engine easing (kind, param) an easing code names; none for linear codes.
    struct EaseChoice {
        engine::EaseKind kind;
        float param;
    };
    static std::optional<EaseChoice> easeFor(Easing easing, float duration);

    // A pause of `seconds`, then `action`.
    static engine::Action* delay(engine::Action* action, float seconds);
    static engine::Action* show(engine::Node* node);
    static engine::Action* hide(engine::Node* node);
    static engine::Action* tintTo(engine::Node* node, float duration, uint8_t r, uint8_t g,
                                  uint8_t b);
    static engine::Action* tintTo(engine::Node* node, float duration, const engine::Rgb& colour);
    // Removes `node` from its parent, with cleanup, when reached.
    static engine::Action* remove(engine::Node* node);

    // An opacity written as a fraction of 255: value x 255, truncated, kept to its low 8 bits
    // (so 0.8 gives 204 and 212 gives 44).
    static uint8_t alphaToOpacity(float value);
};
