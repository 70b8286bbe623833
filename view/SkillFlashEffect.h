// tovra::SkillFlashEffect: the flash behind a skill: "image/ui/skill_flash.png" (tag 1, screen
// blending, opacity 204) that doubles and turns once in 0.3 x Config::AIR_DURATION_RATIO x the
// fast-forward ratio (read when it starts), exponential in; then the callback and removal.
// Main thread only.
#pragma once

#include "view/Effect.h"
#include "view/FastForwardEffect.h"

namespace engine {
class Sprite;
}

namespace tovra {

class SkillFlashEffect : public Effect, public FastForwardEffect {
public:
    static constexpr int SPRITE_TAG = 1;

    static SkillFlashEffect* create();

    bool init() override;
    using Effect::play;
    void play(engine::Action* callback) override;

protected:
    SkillFlashEffect() = default;

private:
    engine::Sprite* sprite = nullptr;  // child
};

}  // namespace tovra
