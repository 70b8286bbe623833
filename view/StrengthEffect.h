// StrengthEffect: the pulses of a strengthening, started at creation: after one step, `steps`
// times "se_levelup" (0.2), a shine of kind 1 and a level-up label (z 100), a step apart; 0.25 s
// after the last step the effect removes itself and then calls the callback (when set). A step
// is 1.8 / steps seconds held to 0.1..0.2; with no steps it is 0.2 and no pulse plays. Main
// thread only.
#pragma once

#include <functional>

#include "platform/engine/Node.h"

class StrengthEffect : public engine::Node {
public:
    static constexpr float DEFAULT_AMOUNT_TIME = 1.0f;
    static constexpr float MIN_STEP_TIME = 0.1f;
    static constexpr float DEFAULT_STEP_TIME = 0.2f;

    static StrengthEffect* create(int steps, const std::function<void()>& callback);

    using engine::Node::init;
    virtual bool init(int steps, const std::function<void()>& callback);

    // The step time of a count: 1.8 / steps held to [0.1, 0.2]; 0.2 for a count below 1.
    static float stepTime(int steps);
    // The shared timeline, run on `effect`: wait a step, then per step `pulse` and a wait of a
    // step, then 0.25 s, the effect's removal and the callback (when set).
    static void runSteps(engine::Node* effect, int steps, const std::function<void()>& pulse,
                         const std::function<void()>& callback);

protected:
    StrengthEffect() = default;
};
