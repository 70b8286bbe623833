// tovra::DamageEffect: the spark of a hit, started at creation: the five cells of row 0 of
// "image/effect/fx2.png" (additive, scale 3 shrinking to 0 in 0.2 s) at a random turn and a
// small random offset, with a hit sound by kind (1 "se_hit1", 2 "se_hit2", else "se_hit3").
// The spark sprite (tag 1) removes itself; the effect node stays, empty, for its owner to find
// and remove. Not an Effect: it has its own fast-forward ratio, which a running spark ignores.
// Main thread only.
#pragma once

#include "platform/engine/Node.h"

namespace tovra {

class DamageEffect : public engine::Node {
public:
    static constexpr int WIDTH = 170;
    static constexpr int HEIGHT = 170;
    static constexpr int SPRITE_TAG = 1;
    static constexpr float SLOW_DELAY = 0.3f;
    static constexpr float DELAY = 0.03f;

    static DamageEffect* create(int kind) { return create(kind, false); }
    static DamageEffect* create(int kind, bool slow);

    virtual float getFastForwardRatio() const { return fastForwardRatio; }
    virtual void setFastForwardRatio(float ratio) { fastForwardRatio = ratio; }
    using Node::init;
    virtual bool init(int kind, bool slow);
    // Removes the effect node from its parent, with cleanup.
    virtual void remove();

    int getKind() const { return kind; }

protected:
    DamageEffect() = default;

private:
    float fastForwardRatio = 1.0f;
    int kind = 0;
};

}  // namespace tovra
