// LevelUpPanel: the experience panel of a battle's result: the level in large digits, the
// player's experience bar with its fraction, two optional avatar bars and the level-up labels.
// A maximum of 0 shows a full bar. Main thread only.
#pragma once

#include "platform/engine/Layer.h"

namespace engine {
class Action;
}

class ExpSlider;
class FractionNumber;
class Number;

class LevelUpPanel : public engine::Layer {
public:
    static constexpr int LEVEL_TAG = 0;
    static constexpr int LEFT_BAR_TAG = 1;
    static constexpr int PLAYER_BAR_TAG = 2;
    static constexpr int RIGHT_BAR_TAG = 3;
    static constexpr int FRACTION_TAG = 4;

    static LevelUpPanel* create(bool leftShown, bool rightShown);

    using engine::Layer::init;
    virtual bool init(bool leftShown, bool rightShown);
    void initExp(int level, int maximum, float duration);
    void setCurrentExp(int experience);
    void levelUp();
    // Accepted and not used.
    void setCompleteCallback(engine::Action* action) { (void)action; }

    ExpSlider* getBar(int tag) const;
    FractionNumber* getFraction() const;
    Number* getLevelNumber() const;

protected:
    LevelUpPanel() = default;

private:
    bool leftShown = false;
    bool rightShown = false;
    int maximum = 0;
    int current = 0;
};
