// StrengthTaneEffect: the seed pulses of a strengthening: the timeline of StrengthEffect with,
// per step, "se_levelup" (0.2) when `sound`, a shine of kind 1 when `shine`, and always a
// flying seed (z 100); then removal and the callback (when set). Main thread only.
#pragma once

#include <functional>

#include "platform/engine/Node.h"

class StrengthTaneEffect : public engine::Node {
public:
    static constexpr float DEFAULT_AMOUNT_TIME = 1.0f;
    static constexpr float MIN_STEP_TIME = 0.1f;
    static constexpr float DEFAULT_STEP_TIME = 0.2f;

    static StrengthTaneEffect* create(int steps, bool shine, bool sound, const std::function<void()>& callback);

    using engine::Node::init;
    virtual bool init(int steps, bool shine, bool sound, const std::function<void()>& callback);

protected:
    StrengthTaneEffect() = default;
};
