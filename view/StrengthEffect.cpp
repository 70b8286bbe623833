/*
 * Plays a timed row of pulses on a node that then removes itself. init supplies what one pulse
 * does, and runSteps builds the whole timeline up front as one sequence. runSteps is static and
 * takes the node and the pulse as arguments, so another effect can use the same timing.
 */
#include "view/StrengthEffect.h"

#include <algorithm>
#include <vector>

#include "app/SE.h"
#include "platform/engine/Actions.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "view/LevelUpEffect.h"
#include "view/ShineEffect.h"

StrengthEffect* StrengthEffect::create(int steps, const std::function<void()>& callback) {
    return engine::twoPhaseCreate(new StrengthEffect(), [&](StrengthEffect* e) { return e->init(steps, callback); });
}

bool StrengthEffect::init(int steps, const std::function<void()>& callback) {
    if (!engine::Node::init()) {
        return false;
    }
    // The pulse captures a bare `this`, which works because the sequence that calls it runs on
    // this same node.
    runSteps(this, steps,
             [this] {
                 tovra::SE::play("se_levelup", 0.2f);
                 addChild(ShineEffect::create(1));
                 addChild(LevelUpEffect::create(false), 100);
             },
             callback);
    return true;
}

// For example 9 steps give 0.2 s, 12 give 0.15 s and 30 are held at 0.1 s. The early return also
// keeps zero out of the division.
float StrengthEffect::stepTime(int steps) {
    if (steps < 1) {
        return DEFAULT_STEP_TIME;
    }
    return std::clamp(1.8f / float(steps), MIN_STEP_TIME, DEFAULT_STEP_TIME);
}

void StrengthEffect::runSteps(engine::Node* effect, int steps, const std::function<void()>& pulse,
                              const std::function<void()>& callback) {
    using namespace engine::act;
    // The whole run lasts (steps + 1) x step + 0.25 s: 12 steps take 13 x 0.15 + 0.25 = 2.2 s.
    const float step = stepTime(steps);
    std::vector<engine::Action*> timeline{delay(step)};
    for (int i = 0; i < steps; ++i) {
        timeline.push_back(call(pulse));
        timeline.push_back(delay(step));
    }
    timeline.push_back(delay(0.25f));
    // The removal stops this sequence inside its own step; the call right after it still runs.
    timeline.push_back(removeNode());
    timeline.push_back(call([callback] {
        if (callback) {
            callback();
        }
    }));
    effect->runAction(sequence(timeline));
}
