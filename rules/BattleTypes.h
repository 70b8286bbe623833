#pragma once
// The numbers a battle step is told by, shared by the battle rules, their event records and the
// battle screen. tovra::BattleManager names them as its own (BattleManager::BattlePhase,
// BattleManager::RewardType).

namespace tovra {

// One battle step; the battle screen's phase objects are indexed by it.
enum BattlePhase : int {
    PHASE_COMMAND = 0,              // the battle waits for the player
    PHASE_ALLY_ATTACK = 1,          // an ally attacks
    PHASE_ENEMY_ATTACK = 2,         // an enemy attacks
    PHASE_ENEMY_HEAVY_ATTACK = 3,   // an enemy attack that took more than 70 % of an ally's maximum
    PHASE_WIN = 4,
    PHASE_DEFEAT = 5,
    PHASE_COMPLETE = 6,             // after a win
    PHASE_END = 7,
    PHASE_BOSS_CONTINUE = 8,        // the party fell in a boss battle
    PHASE_CONDITIONS = 9,           // conditions are applied
    PHASE_NEXT_WAVE = 10,           // the next wave of a sequential battle
};

// The turn-reward rank of a won battle: 0 none, 1 to 4 the ranks.
enum RewardType : int {
    REWARD_TYPE_NONE = 0,
    REWARD_TYPE_1 = 1,
    REWARD_TYPE_2 = 2,
    REWARD_TYPE_3 = 3,
    REWARD_TYPE_4 = 4,
};

}  // namespace tovra
