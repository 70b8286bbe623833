// TwinkleEffect: sparkling stars over an area around the node. reset adds hidden star sprites
// ("image/ui/twinkle.png") and keeps the area, the star scale and the twinkle duration; play
// shows the stars, each shrinking from the star scale to 0 in duration x (0.5 to 1.5) at a
// random place of the area and starting again elsewhere; a second play while playing does
// nothing. stop lets every star finish its shrink and stay at scale 0; play again restarts each
// at a new place. Random places come from the views' stream. Main thread only.
#pragma once

#include "platform/engine/Node.h"

namespace engine {
class Sprite;
}

class TwinkleEffect : public engine::Node {
public:
    static constexpr const char* STAR = "image/ui/twinkle.png";

    static TwinkleEffect* create();

    bool init() override;
    // Stores the area, star scale and twinkle duration and adds `count` hidden stars (each call
    // adds more).
    virtual void reset(int width, int height, int count, float scale, float duration);
    virtual void play();
    virtual void stop();
    // Moves one star to a random place in the area at the star scale and starts its shrink;
    // nothing unless playing.
    virtual void setStarPosition(engine::Sprite* star);

    bool isPlaying() const { return playing_; }

protected:
    TwinkleEffect() = default;

private:
    int starCount_ = 0;
    int width_ = 0;
    int height_ = 0;
    float duration_ = 0.f;
    float scale_ = 1.f;
    bool playing_ = false;
};
