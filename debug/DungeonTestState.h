// tovra::DungeonTestState: root state of DungeonTestScene, a panel of buttons that changes the
// dungeon run held by tovra::DungeonManager directly: warp to the floor's boss room (saved at
// once), go up a floor, mark every room reached, rebuild the run's player at a target level
// (with the status screen of the gained levels), add or take a coin delta, set the turns, fill
// or drain the guardian allies' stamina and hand the player every key of the floor. The level,
// coin and turn values are targets kept until their button applies them, and applying keeps
// them. It has no close button of its own (the scene's global one closes it).
// The level applied is at most 46,340, the highest whose end of experience fits an int; the
// label keeps the target as set (up to 1,000,000). Without a loaded floor the floor buttons do
// nothing. Main thread only.
#pragma once

#include <string>

#include "app/State.h"

namespace tovra {

class DungeonTestState : public State {
public:
    enum Event : int {
        EVENT_CHANGE_LEVEL = 1,
        EVENT_LEVEL_DOWN = 2,
        EVENT_LEVEL_UP = 3,
        EVENT_WARP_BOSS = 4,
        EVENT_NEXT_FLOOR = 5,
        EVENT_MODIFY_COINS = 6,
        EVENT_COINS_DOWN = 7,
        EVENT_COINS_UP = 8,
        EVENT_CHANGE_TURN = 9,
        EVENT_TURN_DOWN = 10,
        EVENT_TURN_UP = 11,
        EVENT_ONSEN = 12,
        EVENT_TIRED = 13,
        EVENT_REACH_ALL = 14,
        EVENT_ADD_KEY = 15,
    };
    enum Tag : int { TAG_LEVEL = 1, TAG_FLOOR = 2, TAG_COINS = 3, TAG_TURN = 4, TAG_WARP = 5, TAG_PLAY_TIME = 6 };
    static constexpr int MAX_LEVEL_TARGET = 1000000;
    static constexpr int MAX_APPLIED_LEVEL = 46340;
    static constexpr int COIN_DELTA_LIMIT = 999999;
    static constexpr int MIN_TURN_TARGET = -10;
    static constexpr int MAX_TURN_TARGET = 10000;

    static DungeonTestState* create();
    bool init() override;
    void update(float dt) override;
    std::string getName() const override { return "tovra::DungeonTestState"; }

    // Whole seconds as H:MM:SS (no leading zero on the hours).
    static std::string formatPlayTime(float seconds);

    int getLevelTarget() const { return levelTarget; }
    int getCoinDelta() const { return coinDelta; }
    int getTurnTarget() const { return turnTarget; }

protected:
    DungeonTestState() = default;

private:
    void act(int event, int value);
    void changeLevel();
    void warpToBoss();
    void nextFloor();
    void addKeys();
    void drainGuardians();
    void writeLabels();
    void refreshFloor();

    int levelTarget = 1;
    int coinDelta = 0;
    int turnTarget = 0;
};

}  // namespace tovra
