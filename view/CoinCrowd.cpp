/*
 * Splits an amount into coins and sacks, starts them all dropping at once and waits for them to
 * arrive. init makes each Coin as a child and gives it a callback that counts arrivals; the last
 * arrival calls finish, which reports to the caller and removes the crowd.
 */
#include "view/CoinCrowd.h"

#include "app/SE.h"
#include "platform/base/Log.h"
#include "platform/engine/Actions.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "view/Coin.h"

#include <iterator>

namespace tovra {

namespace {

// One denomination: the coins of it made at most, the smallest amount it needs, what it takes
// (0: a third of what is left), its kind and scale.
struct Denomination {
    int most;
    long long needs;
    long long takes;
    int type;
    float scale;
};

constexpr int kUnlimited = 1 << 30;
// Order matters: the search takes the first row that still has coins to give and whose need is
// met.
constexpr Denomination kDenominations[] = {
    {7, 1, 1, Coin::COIN_TYPE_COIN, 0.4f},
    {6, 10, 10, Coin::COIN_TYPE_COIN, 0.5f},
    {6, 100, 100, Coin::COIN_TYPE_COIN, 0.6f},
    {5, 1000, 1000, Coin::COIN_TYPE_SACK, 0.5f},
    {5, 10000, 10000, Coin::COIN_TYPE_SACK, 0.75f},
    {3, 50000, 50000, Coin::COIN_TYPE_SACK, 1.0f},
    {3, 100000, 100000, Coin::COIN_TYPE_SACK, 1.25f},
    {kUnlimited, 1000001, 0, Coin::COIN_TYPE_SACK, 1.5f},
};

}  // namespace

CoinCrowd* CoinCrowd::create(int amount, int targetX, int targetY, int dropX, int dropY, std::function<void()> done) {
    return engine::twoPhaseCreate(new CoinCrowd(), [&](CoinCrowd* c) {
        return c->init(amount, targetX, targetY, dropX, dropY, std::move(done));
    });
}

bool CoinCrowd::init(int amount, int targetX, int targetY, int dropX, int dropY, std::function<void()> done) {
    if (!Node::init()) return false;
    done_ = std::move(done);
    long long left = amount;
    int made[std::size(kDenominations)] = {};
    // For 25 this makes seven coins of 1 (18 left) and one of 10 (8 left). Then no row fits, so
    // the loop ends with 8 coins and a left-over of 8.
    while (left >= 1 && created_ < MAX_COINS) {
        const Denomination* rule = nullptr;
        size_t index = 0;
        for (; index < std::size(kDenominations); ++index) {
            const Denomination& d = kDenominations[index];
            if (left >= d.needs && made[index] < d.most) {
                rule = &d;
                break;
            }
        }
        if (!rule) break;
        ++made[index];
        left -= rule->takes ? rule->takes : left / 3;
        Coin* coin = Coin::create(rule->type, rule->scale);
        if (!coin) break;
        const int i = created_;
        // Later coins start 4 higher and get a lower z order, from 40 down to 11 for the
        // thirtieth.
        coin->setPosition(384.f, 120.f + 4.f * i);
        addChild(coin, 40 - i);
        ++created_;
        coin->dropping(targetX, targetY, dropX, dropY, [this] {
            // Arrivals come from timed actions after the loop, so created_ is final by then.
            if (++arrived_ == created_) finish();
        });
    }
    leftOver_ = left;
    if (created_ == 0) {
        // Nothing to show: report at once (next frame) instead of never.
        platform::log(platform::Priority::Warn, "CoinCrowd", "no coins for an amount of %d; done without animation", amount);
        // Calling finish directly would remove the crowd before the caller could add it to a
        // parent.
        runAction(engine::act::sequence({engine::act::delay(0), engine::act::call([this] { finish(); })}));
        return true;
    }
    SE::play("se_coins", 0.3f);
    return true;
}

void CoinCrowd::finish() {
    // The callback or the removal may release the last reference, so the crowd holds itself until
    // the end.
    engine::RefPtr<CoinCrowd> keep(this);
    if (done_) {
        // Moved out first, so done runs once even if it leads back here.
        auto done = std::move(done_);
        done_ = nullptr;
        done();
    }
    removeFromParent();
}

}  // namespace tovra
