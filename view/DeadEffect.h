// tovra::DeadEffect: the burst of a dying figure (also the home field's long-running burst).
// Child: the burst sprite (tag 1). Plays BurstAction with "se_dead_boss" for 3 repeats,
// "se_dead_normal" for other counts up to 10 and no sound above 10, at gain 0.4. remove() does
// nothing: the sprite removes itself after the finale and the node stays for its owner.
// Main thread only.
#pragma once

#include "view/Effect.h"

namespace engine {
class Sprite;
}

namespace tovra {

class DeadEffect : public Effect {
public:
    static constexpr int WIDTH = 170;
    static constexpr int HEIGHT = 170;
    static constexpr int SPRITE_TAG = 1;
    static constexpr float SOUND_GAIN = 0.4f;

    static DeadEffect* create();

    bool init() override;
    engine::Action* getPlayAction(int repeats, engine::Action* callback);
    virtual void play(int repeats, engine::Action* callback);
    using Effect::play;
    void play(engine::Action* callback) override { play(1, callback); }
    void remove() override {}

    engine::Sprite* getSprite() const { return sprite; }

protected:
    DeadEffect() = default;

private:
    engine::Sprite* sprite = nullptr;  // child
};

}  // namespace tovra
