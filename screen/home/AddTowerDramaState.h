// tovra::AddTowerDramaState: the story picture and text of a tower drama row, shown when the
// story reaches a row that names one (usually right after a block was added). The home music
// fades out, the screen darkens and the picture fades half in; then the story dialog types the
// drama's text, and once the player has read it the picture and the dark fade out, the state
// pops itself and the music comes back (also when something else closes it first). A missing
// row shows no picture and an empty text. Main thread only.
#pragma once

#include "app/State.h"

namespace engine {
class LayerColor;
class Sprite;
}  // namespace engine

namespace tovra {

class AddTowerDramaState : public State {
public:
    // Set by the story dialog's close.
    static constexpr int EVENT_READ = 1;
    static constexpr float MUSIC_OUT_SECONDS = 0.3f;
    static constexpr float FADE_IN_SECONDS = 0.8f;
    static constexpr float FADE_OUT_SECONDS = 0.4f;
    static constexpr float MUSIC_BACK_SECONDS = 0.8f;
    static constexpr int DARK_OPACITY = 204;
    static constexpr int PICTURE_OPACITY = 127;

    static AddTowerDramaState* create(int dramaId);
    using State::init;
    virtual bool init(int dramaId);
    void update(float dt) override;
    void onExit() override;
    std::string getName() const override { return "tovra::AddTowerDramaState"; }

    int getDramaId() const { return dramaId_; }
    engine::Sprite* getPicture() const { return sprite; }
    engine::LayerColor* getDarkLayer() const { return dark; }

protected:
    AddTowerDramaState() = default;

private:
    void showStory();
    void close();
    void giveMusicBack();

    engine::Sprite* sprite = nullptr;      // child, may be null without a picture
    engine::LayerColor* dark = nullptr;    // child
    int dramaId_ = 0;
    std::string text_;
    bool closing = false;
    bool musicBack = false;
};

}  // namespace tovra
