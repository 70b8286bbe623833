// tovra::Coin: one coin (a spinning coin of 90 x 90 frames) or coin sack with its shadow, that
// jumps out, bounces on the ground and flies along a curve to a target, where it clinks, calls
// back and removes itself. Children: the body (tag 1) and the shadow (tag 2). Cosmetic draws
// come from the views' random stream. Main thread only.
#pragma once

#include <functional>

#include "platform/engine/Node.h"

namespace tovra {

class Coin : public engine::Node {
public:
    enum CoinType : int { COIN_TYPE_COIN = 1, COIN_TYPE_SACK = 2 };
    static constexpr int BODY_TAG = 1;
    static constexpr int SHADOW_TAG = 2;

    static Coin* create(int type, float scale);
    virtual bool init(int type, float scale);

    // Jumps out sideways, falls by (dropX, dropY) with a bounce, then takeUp. `done` may be empty.
    void dropping(int targetX, int targetY, int dropX, int dropY, std::function<void()> done);
    // Flies to (targetX, targetY) in the parent's space, clinks, calls `done` and removes itself.
    void takeUp(int targetX, int targetY, std::function<void()> done);

    int getCoinType() const { return type_; }
    engine::Node* getBody() const { return getChildByTag(BODY_TAG); }
    engine::Node* getShadow() const { return getChildByTag(SHADOW_TAG); }

protected:
    Coin() = default;

private:
    int type_ = COIN_TYPE_COIN;
};

}  // namespace tovra
