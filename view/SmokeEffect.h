// tovra::SmokeEffect: a puff of smoke: six screen-blended puffs (tags 0-5) that drift apart and
// grow while the whole effect fades out, then the callback and removal. Main thread only.
#pragma once

#include "view/Effect.h"

namespace tovra {

class SmokeEffect : public Effect {
public:
    static constexpr float DEFAULT_SECONDS = 0.8f;

    static SmokeEffect* create();

    bool init() override;
    // The drift and fade over `seconds`, on the effect node.
    engine::Action* getPlayAction(float seconds);
    using Effect::play;
    void play(engine::Action* callback) override { play(callback, DEFAULT_SECONDS); }
    virtual void play(engine::Action* callback, float seconds);

protected:
    SmokeEffect() = default;
};

}  // namespace tovra
