// tovra::CommonEffect: a sprite-sheet effect described by a row of the effect master: its sheet
// "image/effect/<filename>.png" of width x height cells, the cells to play (all, or the row's
// frame list), the duration spread over the sheet's cell count, scale, colour, a downward shift
// per play and an optional streamed sound. Children: the sheet sprite (tag 1, additive, hidden
// until it plays). create fails, with one log line naming the id, when the row has less than
// one cell across or down (which is also what an id without a row gives); listed frames
// outside the sheet are skipped. The fast-forward ratio is read when the play action is built.
// Main thread only.
#pragma once

#include <memory>
#include <string>

#include "view/Effect.h"
#include "view/FastForwardEffect.h"

namespace engine {
class Sprite;
}

namespace tovra {

class MasterEffectModel;

class CommonEffect : public Effect, public FastForwardEffect {
public:
    static constexpr int WIDTH = 170;
    static constexpr int HEIGHT = 170;
    static constexpr int SPRITE_TAG = 1;
    static constexpr float SOUND_GAIN = 0.6f;
    // The effect row of an element's shine.
    static constexpr int ELEMENT_SHINE_ID = 14;

    static CommonEffect* create(int effectId, bool playSound);
    // The sheet of an effect row by its file name (without ".png").
    static std::string sheetPath(const std::string& filename);

    using Effect::init;
    virtual bool init(int effectId, bool playSound);

    // Moves the effect down by the row's shift (again on every call), starts the row's sound
    // when sound is on, and answers show-then-cells targeted at the sprite.
    engine::Action* getPlayAction();
    using Effect::play;
    // getPlayAction(), the callback, then removal, on the effect node.
    void play(engine::Action* callback) override;

    // 0 uses the row's duration.
    virtual float getResetDuration() const { return resetDuration; }
    virtual void setResetDuration(float seconds) { resetDuration = seconds; }
    virtual bool getPlaySound() const { return playSound; }
    virtual void setPlaySound(bool on) { playSound = on; }

    const std::shared_ptr<MasterEffectModel>& getModel() const { return model; }

protected:
    CommonEffect() = default;

private:
    float resetDuration = 0.0f;
    bool playSound = false;
    std::shared_ptr<MasterEffectModel> model;
    engine::Sprite* sprite = nullptr;  // child
};

}  // namespace tovra
