// The battle screen's bars and effect placement that the battle phases and the potion overlay
// share: the party bars in the HUD (tag 400, child 410 + position), the avatar's HP number, the
// enemy bars (210 + index), and the play of an effect with its end callback. An effect that
// could not be made (no master row behind its id) counts as ended at once, so a phase waiting
// for it still goes on at its next frame. Main thread only.
#pragma once

#include <functional>

#include "platform/engine/Types.h"

namespace engine {
class Node;
}

class EnemySlider;
class FractionNumber;

namespace tovra {

class AllySlider;
class BattleState;
class Effect;

namespace battle_hud {

engine::Node* hud(BattleState* screen);
// The bar of a battle position (0 avatar, 1 left ally, 2 right ally), or null.
AllySlider* partyBar(BattleState* screen, int position);
FractionNumber* avatarNumber(BattleState* screen);
EnemySlider* enemyBar(BattleState* screen, int index);
// The icon place of a position's condition on its bar: below for the avatar, above for allies.
int iconPosition(int position);
// Where a party member is hit on the screen: (320, 80) for the avatar, (bar x, 160) for an ally.
engine::Vec2 hitPlace(BattleState* screen, int position);

// Adds the effect to `parent` at `at` and z, plays it and runs `done` (may be empty) when it
// ends; a null effect runs `done` at once.
void play(Effect* effect, engine::Node* parent, const engine::Vec2& at, int z, std::function<void()> done);
// Places an effect over a party bar: scale times the bar's, (320, bar y + 64) for the avatar,
// (bar x, bar y + 32) for an ally; into the HUD at z 10.
void playOverPartyBar(BattleState* screen, Effect* effect, int position, std::function<void()> done);

}  // namespace battle_hud
}  // namespace tovra
