// tovra::FogEffect: clouds that cover a room and are blown away. Creation spreads n clouds
// ("image/home/common/home_cloud02.png", scale 4, at y 480, randomly mirrored and tilted) evenly
// from -X, where X is half a cloud's scaled width plus 400. play(callback) blows every cloud to
// x = X in 2 to 3 s, each removing itself there, and runs the callback 3.0 s after the start.
// The effect node stays; its owner removes it. Main thread only.
#pragma once

#include <vector>

#include "platform/engine/RefCounted.h"
#include "view/Effect.h"

namespace engine {
class Sprite;
}

namespace tovra {

class FogEffect : public Effect {
public:
    static constexpr const char* CLOUD = "image/home/common/home_cloud02.png";
    static constexpr float CALLBACK_DELAY = 3.0f;

    static FogEffect* create(int clouds);

    using Effect::init;
    virtual bool init(int clouds);
    using Effect::play;
    void play(engine::Action* callback) override;

    const std::vector<engine::RefPtr<engine::Sprite>>& getClouds() const { return clouds; }
    // Where a cloud leaves the room (and, negated, where an unspread one starts).
    static float edgeOf(const engine::Sprite* cloud);

protected:
    FogEffect() = default;

private:
    void makeCloud(bool spread, int count, int index);

    std::vector<engine::RefPtr<engine::Sprite>> clouds;
};

}  // namespace tovra
