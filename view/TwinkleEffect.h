// TwinkleEffect: sparkling stars over an area around the node. reset adds hidden star sprites
// ("image/ui/twinkle.png") for an area; the first play places them at random in the area and
// shows them; later calls do nothing. Main thread only.
#pragma once

#include "platform/engine/Node.h"

namespace engine {
class Sprite;
}

class TwinkleEffect : public engine::Node {
public:
    static TwinkleEffect* create();

    bool init() override;
    // Stores the area, star scale and twinkle duration and adds `count` hidden stars (each call
    // adds more).
    virtual void reset(int width, int height, int count, float scale, float duration);
    virtual void play();
    // Moves one star to a random place in the area, at the star scale; nothing unless playing.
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
