// What both enemy attack phases show of one hit on a party member: the hit effect (a damage
// spark, or the blood-defense effect, crossed and with a flashing bar for its second type) and
// the damage number at the member's hit place; and the fall of an ally the hit killed. Main
// thread only.
#pragma once

#include <memory>

#include "manager/BattleManager.h"

namespace tovra {

class BattleState;

namespace enemy_hit_show {

// The enemy attack event of the battle manager's current step, or null.
std::shared_ptr<BattleManager::EnemyAttackEvent> event();
// A critical blow keeps a blood-defense number at its scale 1.5.
void show(BattleState* screen, const BattleSingleAttackEvent& hit, float ratio, bool critical);
void fallIfDead(BattleState* screen, const BattleSingleAttackEvent& hit);

}  // namespace enemy_hit_show
}  // namespace tovra
