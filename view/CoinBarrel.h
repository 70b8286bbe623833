// CoinBarrel: the barrel beside the player's notice board into which visitors pay their
// admission coins. It shows whether it is open (empty), holds coins or is nearly full; while
// awake the closed barrel breathes. Opening plays a flash, two light beams and the barrel's
// face flying off; itemGet plays the smoke-and-fireworks award of an item. A tap in state 0 or 1
// sets (44, 0) on the current state and runs its step at once; in state 2 taps do nothing.
// Main thread only.
#pragma once

#include <functional>

#include "view/ClickableNode.h"

namespace engine {
class Sprite;
}

class CoinBarrel : public ClickableNode {
public:
    enum State : int { STATE_FULL = 0, STATE_NORMAL = 1, STATE_OPEN = 2 };
    static constexpr int TAP_EVENT = 44;

    static CoinBarrel* create();
    bool init() override;

    // 0 and 1 show that barrel (breathing when awake), 2 opens from the closed states; the
    // value is then stored (any other value is only stored).
    void setState(int state);
    int getState() const { return state; }
    void awakeState();
    void sleepState();
    bool isAwake() const { return awake; }

    void animInFull();
    void animInNormal();
    void animOpenNormal();
    void animOpenFull();
    void showBeam(float duration);

    // The award of an item: smokes, flash and the item thrown out; `done` (may be empty) runs
    // when the item has landed.
    void itemGet(int itemId, std::function<void()> done);

    engine::Rect getCollider() const override;
    void onPress(bool pressed) override;

    engine::Sprite* getOpenSprite() const { return openBarrel; }
    engine::Sprite* getFullSprite() const { return fullBarrel; }
    engine::Sprite* getNormalSprite() const { return normalBarrel; }
    engine::Sprite* getFaceSprite() const { return face; }
    engine::Sprite* getShadowSprite() const { return shadow; }
    engine::Sprite* getFlashSprite() const { return flash; }

protected:
    CoinBarrel() = default;

private:
    // Shows `shown` (full or normal), hides the others, breathes when awake.
    void animIn(engine::Sprite* shown, float firstStep);
    void animOpen(float fromScale, float seconds);

    bool awake = false;
    int state = STATE_OPEN;
    // Children of the barrel.
    engine::Sprite* shadow = nullptr;
    engine::Sprite* openBarrel = nullptr;
    engine::Sprite* flash = nullptr;
    engine::Sprite* beam1 = nullptr;
    engine::Sprite* beam2 = nullptr;
    engine::Sprite* fullBarrel = nullptr;
    engine::Sprite* normalBarrel = nullptr;
    engine::Sprite* face = nullptr;
};
