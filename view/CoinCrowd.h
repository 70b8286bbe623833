// tovra::CoinCrowd: an amount of coins shown as at most 30 coins and sacks, smallest
// denominations first, that drop out and fly to a target; when the last has arrived it calls
// `done` and removes itself. An amount below 1 makes no coins: the crowd then calls `done` on
// the next frame and removes itself, so a caller waiting for it is never left hanging.
// Main thread only.
#pragma once

#include <functional>

#include "platform/engine/Node.h"

namespace tovra {

class CoinCrowd : public engine::Node {
public:
    static constexpr int MAX_COINS = 30;

    static CoinCrowd* create(int amount, int targetX, int targetY, int dropX, int dropY,
                             std::function<void()> done);
    virtual bool init(int amount, int targetX, int targetY, int dropX, int dropY, std::function<void()> done);

    int getCreated() const { return created_; }
    int getArrived() const { return arrived_; }
    // What was left of the amount when the crowd stopped making coins.
    long long getLeftOver() const { return leftOver_; }

protected:
    CoinCrowd() = default;

private:
    void finish();

    int created_ = 0;
    int arrived_ = 0;
    long long leftOver_ = 0;
    std::function<void()> done_;
};

}  // namespace tovra
