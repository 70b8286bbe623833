// tovra::SkillEffect: the frame strip of a skill, "image/effect/fx<n>.png" played cell by cell
// over the whole sheet (columns = width / 170, rows = height / 170). Child: the sheet sprite
// (tag 1, additive, scale 3, anchor bottom centre, hidden until it plays). getPlayAction only
// shows and plays, so its owner may later run getReverseAction; play(callback) also removes the
// effect. A sheet smaller than one cell plays no cells. Main thread only.
#pragma once

#include "platform/engine/Types.h"
#include "view/Effect.h"

namespace engine {
class Sprite;
}

namespace tovra {

class SkillEffect : public Effect {
public:
    static constexpr int WIDTH = 170;
    static constexpr int HEIGHT = 170;
    static constexpr int SPRITE_TAG = 1;
    static constexpr float DELAY = 0.033f;

    static SkillEffect* create(int pictureNumber);

    using Effect::init;
    virtual bool init(int pictureNumber);
    // Show, then every cell at 0.033 s, targeted at the sprite.
    engine::Action* getPlayAction();
    // Show, every cell in reverse over `seconds` in all, hide; targeted at the sprite.
    engine::Action* getReverseAction(float seconds);
    using Effect::play;
    void play(engine::Action* callback) override;

    int getPictureNumber() const { return pictureNumber; }

protected:
    SkillEffect() = default;

private:
    int pictureNumber = 0;
    engine::Rgb colour{255, 255, 255};
    engine::Sprite* sprite = nullptr;  // child
};

}  // namespace tovra
