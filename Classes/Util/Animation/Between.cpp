/*
 * Parses a text spec into key and value entries and turns them into eased engine actions bound to
 * one node. `to` is the core: it builds one action for each complete property and runs them in
 * parallel. `tween` first writes start values to the node and then calls `to`, while `from`
 * records the present values, jumps, and animates back. Node reads and writes in these builders
 * happen during the call, not when the action later runs, so call order matters.
 */
#include "Classes/Util/Animation/Between.h"

#include <cmath>
#include <string_view>
#include <vector>

#include "Classes/Util/Animation/SafetyFadeTo.h"
#include "Classes/Util/StringUtil.h"
#include "platform/base/ToFloat.h"
#include "platform/engine/Actions.h"
#include "platform/engine/Node.h"

namespace {

struct Entry {
    std::string key;
    float value;
};

constexpr const char* kBlanks = " \t\v\r\n";

// Entries without a ":" carry no value and are skipped, like unknown keys.
std::vector<Entry> parseSpec(std::string_view spec) {
    // Entries keep the order of the text and duplicates are kept too; the pairing of x and y keys
    // in `to` depends on that order.
    std::vector<Entry> entries;
    for (const std::string& item : StringUtil::split(spec, ',')) {
        // The split is at the first colon, so further colons stay in the value text. An empty
        // piece, as after a trailing comma, has no colon and drops out.
        const size_t colon = item.find(':');
        if (colon != std::string::npos) {
            entries.push_back({StringUtil::trim(std::string_view(item).substr(0, colon), kBlanks),
                               engine::toFloat(StringUtil::trim(std::string_view(item).substr(colon + 1), kBlanks))});
        }
    }
    return entries;
}

// A zero-length delay instead of null, so callers can put the result into a sequence without
// checking it.
engine::Action* noOp() { return engine::act::delay(0.f); }

}  // namespace

uint8_t Between::alphaToOpacity(float value) {
    const double scaled = static_cast<double>(value) * 255.0;
    // Truncation toward zero; out-of-range values (never written by screens) saturate first so
    // the conversion stays defined.
    long long whole = 0;
    // Infinity and NaN leave `whole` at 0. The 1e15 limits fit in a long long, which matters
    // because converting an out-of-range floating value to an integer is undefined.
    if (std::isfinite(scaled)) {
        whole = static_cast<long long>(std::fmax(std::fmin(scaled, 1e15), -1e15));
    }
    // Keeping the low 8 bits wraps instead of clamping: 1.5 gives 382, which becomes 126, and -0.5
    // gives -127, which becomes 129. The clamping in SafetyFadeTo comes later and cannot undo
    // this.
    return static_cast<uint8_t>(static_cast<unsigned long long>(whole) & 0xFFu);
}

std::optional<Between::EaseChoice> Between::easeFor(Easing easing, float duration) {
    using engine::EaseKind;
    // Placeholder for the families without a parameter; getEasing passes `param` on only for the
    // elastic kinds.
    const float none = 0.f;
    switch (easing) {
        case 11: return EaseChoice{EaseKind::QuadIn, none};
        case 12: return EaseChoice{EaseKind::QuadOut, none};
        case 13: return EaseChoice{EaseKind::QuadInOut, none};
        case 21: return EaseChoice{EaseKind::ElasticIn, duration};
        case 22: return EaseChoice{EaseKind::ElasticOut, duration};
        case 23: return EaseChoice{EaseKind::ElasticInOut, duration};
        case 31: return EaseChoice{EaseKind::ExpoIn, none};
        case 32: return EaseChoice{EaseKind::ExpoOut, none};
        case 33: return EaseChoice{EaseKind::ExpoIn, none};
        case 41: return EaseChoice{EaseKind::BackIn, none};
        case 42: return EaseChoice{EaseKind::BackOut, none};
        case 43: return EaseChoice{EaseKind::BackInOut, none};
        case 51: return EaseChoice{EaseKind::BounceIn, none};
        case 52: return EaseChoice{EaseKind::BounceOut, none};
        case 53: return EaseChoice{EaseKind::BounceInOut, none};
        case 61: return EaseChoice{EaseKind::QuartIn, none};
        case 62: return EaseChoice{EaseKind::QuartOut, none};
        case 63: return EaseChoice{EaseKind::QuartInOut, none};
        default: return std::nullopt;
    }
}

engine::Action* Between::getEasing(engine::Action* action, float duration, Easing easing) {
    const auto choice = easeFor(easing, duration);
    // A linear code returns the action unwrapped, and a null action comes back as null instead of
    // being wrapped.
    if (!choice || !action) return action;
    const engine::EaseKind kind = choice->kind;
    if (kind == engine::EaseKind::ElasticIn || kind == engine::EaseKind::ElasticOut ||
        kind == engine::EaseKind::ElasticInOut) {
        // The elastic kinds use the overload with a period, which easeFor set to the tween's
        // duration, so a longer tween swings proportionally slower.
        return engine::act::ease(kind, action, choice->param);
    }
    return engine::act::ease(kind, action);
}

engine::Action* Between::to(engine::Node* node, const std::string& spec, float duration,
                            Easing easing) {
    namespace act = engine::act;
    if (!node) return noOp();

    std::vector<engine::Action*> actions;
    auto add = [&](engine::Action* action) {
        // Easing goes on each property action separately, inside the target binding, so every one
        // follows the same curve over the same duration.
        actions.push_back(act::onTarget(node, getEasing(action, duration, easing)));
    };

    // A first half of an x/y pair waits for its partner; `has...` says whether one waits.
    // (Plain flags rather than std::optional: g++ 12 misreads the optionals as uninitialised.)
    float pendingX = 0.f, pendingScaleX = 0.f, pendingPlusX = 0.f;
    bool hasX = false, hasScaleX = false, hasPlusX = false;
    for (const Entry& e : parseSpec(spec)) {
        const std::string& k = e.key;
        const float v = e.value;
        // Nothing is added yet: the value waits for a "y" or for the check after the loop. A
        // second "x" before any "y" replaces the first.
        if (k == "x") {
            pendingX = v;
            hasX = true;
        } else if (k == "y") {
            // A "y" without a waiting "x" holds the node's x as it is now, at build time. For a
            // node at x = 5, "y:10" moves to (5, 10), even if something shifts the node before the
            // action starts.
            const float x = hasX ? pendingX : node->getPositionX();
            // Clearing the flag marks the x as used, so the check after the loop does not add a
            // second move for it.
            hasX = false;
            add(act::moveTo(duration, engine::Vec2(x, v)));
        } else if (k == "scaleX") {
            pendingScaleX = v;
            hasScaleX = true;
        } else if (k == "scaleY") {
            // A "scaleY" without its "scaleX" sets the x scale to 1.
            const float sx = hasScaleX ? pendingScaleX : 1.f;
            hasScaleX = false;
            add(act::scaleTo(duration, sx, v));
        } else if (k == "+x") {
            pendingPlusX = v;
            hasPlusX = true;
        } else if (k == "+y") {
            // The missing half of a relative move is 0: "+y:70" alone moves by (0, 70).
            const float dx = hasPlusX ? pendingPlusX : 0.f;
            hasPlusX = false;
            add(act::moveBy(duration, engine::Vec2(dx, v)));
        } else if (k == "alpha") {
            add(SafetyFadeTo::create(duration, alphaToOpacity(v)));
        } else if (k == "scale") {
            add(act::scaleTo(duration, v));
        } else if (k == "rotate") {
            add(act::rotateTo(duration, v));
        } else if (k == "+rotate") {
            add(act::rotateBy(duration, v));
        }
    }
    // Handles an "x" that no later "y" consumed. For "y:5, x:3" the loop has already added a move
    // to (current x, 5), and this adds another to (3, current y).
    if (hasX) add(act::moveTo(duration, engine::Vec2(pendingX, node->getPositionY())));
    // A lone "scaleX" has no settled meaning; it is left out.
    if (hasPlusX) add(act::moveBy(duration, engine::Vec2(pendingPlusX, 0.f)));

    // A spec with nothing to animate still takes its duration, so sequences keep their timing.
    if (actions.empty()) return act::delay(duration);
    return act::parallel(actions);
}

engine::Action* Between::tween(engine::Node* node, const std::string& toSpec,
                               const std::string& fromSpec, float duration, Easing easing) {
    // The start values must be written before `to` is called, since `to` reads the node's position
    // to fill in a lone "x" or "y". They show at once, even if the returned action is queued
    // behind others. Keys outside this chain, such as "scaleX" or "+y", are ignored here.
    if (node) {
        for (const Entry& e : parseSpec(fromSpec)) {
            if (e.key == "x") node->setPositionX(e.value);
            else if (e.key == "y") node->setPositionY(e.value);
            else if (e.key == "alpha") node->setOpacity(alphaToOpacity(e.value));
            else if (e.key == "scale") node->setScale(e.value);
            else if (e.key == "rotate") node->setRotation(e.value);
        }
    }
    // A null node needs no handling of its own: `to` returns the no-op for it.
    return to(node, toSpec, duration, easing);
}

engine::Action* Between::from(engine::Node* node, const std::string& spec, float duration,
                              Easing easing) {
    namespace act = engine::act;
    if (!node) return noOp();
    std::vector<engine::Action*> actions;
    auto add = [&](engine::Action* action) {
        actions.push_back(act::onTarget(node, getEasing(action, duration, easing)));
    };
    // In each branch the present value must be read before the setter overwrites it, because it is
    // the value the action returns to. Only these five keys work here; relative and per-axis scale
    // keys are skipped.
    for (const Entry& e : parseSpec(spec)) {
        if (e.key == "x") {
            const engine::Vec2 target = node->getPosition();
            node->setPositionX(e.value);
            add(act::moveTo(duration, target));
        } else if (e.key == "y") {
            const engine::Vec2 target = node->getPosition();
            node->setPositionY(e.value);
            add(act::moveTo(duration, target));
        } else if (e.key == "alpha") {
            // The target is the node's stored opacity byte, so it goes straight to the fade; only
            // the spec value needs alphaToOpacity. For "alpha:0" on a node at 204, the node drops
            // to 0 and fades back to 204.
            const uint8_t target = node->getOpacity();
            node->setOpacity(alphaToOpacity(e.value));
            add(SafetyFadeTo::create(duration, target));
        } else if (e.key == "scale") {
            const float target = node->getScale();
            node->setScale(e.value);
            add(act::scaleTo(duration, target));
        } else if (e.key == "rotate") {
            const float target = node->getRotation();
            node->setRotation(e.value);
            add(act::rotateTo(duration, target));
        }
    }
    // As in `to`, an empty result still occupies the full duration.
    if (actions.empty()) return act::delay(duration);
    return act::parallel(actions);
}

engine::Action* Between::delay(engine::Action* action, float seconds) {
    // `action` is not bound to a node here; it keeps the target it was built with.
    return engine::act::sequence({engine::act::delay(seconds), action});
}

engine::Action* Between::show(engine::Node* node) {
    // The visibility change happens when the action is reached in its sequence, not during this
    // call.
    return node ? engine::act::onTarget(node, engine::act::show()) : noOp();
}

engine::Action* Between::hide(engine::Node* node) {
    return node ? engine::act::onTarget(node, engine::act::hide()) : noOp();
}

engine::Action* Between::tintTo(engine::Node* node, float duration, uint8_t r, uint8_t g,
                                uint8_t b) {
    return tintTo(node, duration, engine::Rgb(r, g, b));
}

engine::Action* Between::tintTo(engine::Node* node, float duration, const engine::Rgb& colour) {
    return node ? engine::act::onTarget(node, engine::act::tintTo(duration, colour)) : noOp();
}

engine::Action* Between::remove(engine::Node* node) {
    return node ? engine::act::onTarget(node, engine::act::removeNode()) : noOp();
}
