// tovra::BattleTextEffect: the label of a combo count, a first strike or a critical blow, which
// springs up into place, waits, falls away and removes itself. Children: the label sprite
// (tag 1, starts transparent); a combo label carries the count as a bordered Number. Every
// duration is multiplied by Config::AIR_DURATION_RATIO and the fast-forward ratio read when it
// starts. Main thread only.
#pragma once

#include "view/Effect.h"
#include "view/FastForwardEffect.h"

namespace engine {
class Sprite;
}

namespace tovra {

class BattleTextEffect : public Effect, public FastForwardEffect {
public:
    static constexpr int FIRST_STRIKE = -1;
    static constexpr int CRITICAL = -2;
    static constexpr int LABEL_TAG = 1;

    // A combo count, FIRST_STRIKE or CRITICAL.
    static BattleTextEffect* create(int value);
    static BattleTextEffect* createCombo(int count) { return create(count); }
    static BattleTextEffect* createFirstStrike() { return create(FIRST_STRIKE); }
    static BattleTextEffect* createCritical() { return create(CRITICAL); }

    using Effect::init;
    virtual bool init(int value);
    void play() override { Effect::play(); }
    void play(engine::Action* callback) override;

    int getValue() const { return value; }

protected:
    BattleTextEffect() = default;

private:
    int value = 0;
    engine::Sprite* label = nullptr;  // child
};

}  // namespace tovra
