/*
 * Looks up the battle screen's bars by tag and places effects over them. The lookups build on each
 * other: hud() finds the HUD node, partyBar() and avatarNumber() search in it, and hitPlace() and
 * playOverPartyBar() take their coordinates from the bar found. A missing screen, node or bar
 * comes back as null and is passed down this chain, and play() is the one place that runs an
 * effect's end callback.
 */
#include "screen/battle/BattleHud.h"

#include "platform/engine/Actions.h"
#include "screen/battle/BattleState.h"
#include "ui/AllySlider.h"
#include "ui/EnemySlider.h"
#include "ui/FractionNumber.h"
#include "view/Effect.h"

namespace tovra::battle_hud {

engine::Node* hud(BattleState* screen) { return screen ? screen->getChildByTag(BattleState::TAG_HUD) : nullptr; }

AllySlider* partyBar(BattleState* screen, int position)
{
    auto* node = hud(screen);
    // The range check keeps a wrong position from reaching the tag of some other HUD child.
    if (!node || position < 0 || position > 2) return nullptr;
    return dynamic_cast<AllySlider*>(node->getChildByTag(BattleState::TAG_AVATAR_BAR + position));
}

FractionNumber* avatarNumber(BattleState* screen)
{
    auto* node = hud(screen);
    return node ? dynamic_cast<FractionNumber*>(node->getChildByTag(BattleState::TAG_AVATAR_HP)) : nullptr;
}

EnemySlider* enemyBar(BattleState* screen, int index)
{
    return screen ? dynamic_cast<EnemySlider*>(screen->getChildByTag(BattleState::TAG_ENEMY_BAR + index)) : nullptr;
}

int iconPosition(int position) { return position == 0 ? AllySlider::BELOW : AllySlider::ABOVE; }

engine::Vec2 hitPlace(BattleState* screen, int position)
{
    if (position == 0) return {320.f, 80.f};
    auto* bar = partyBar(screen, position);
    // Without a bar a fixed x stands in, 92 or 548, the same values buildHud() gives the ally
    // bars.
    return {bar ? bar->getPosition().x : (position == 1 ? 92.f : 548.f), 160.f};
}

void play(Effect* effect, engine::Node* parent, const engine::Vec2& at, int z, std::function<void()> done)
{
    if (!effect || !parent) {
        if (done) done();
        return;
    }
    effect->setPosition(at);
    parent->addChild(effect, z);
    effect->play(engine::act::call([done = std::move(done)] {
        if (done) done();
    }));
}

void playOverPartyBar(BattleState* screen, Effect* effect, int position, std::function<void()> done)
{
    auto* bar = partyBar(screen, position);
    if (!effect || !bar) {
        // With no bar the effect is not added either; the empty call just runs `done`.
        play(nullptr, nullptr, {}, 0, std::move(done));
        return;
    }
    // Multiplies onto the effect's own scale: 0.5 over a bar scaled 0.8 gives 0.4.
    effect->setScale(effect->getScale() * bar->getScale());
    const auto at = position == 0 ? engine::Vec2(320.f, bar->getPosition().y + 64.f)
                                  : engine::Vec2(bar->getPosition().x, bar->getPosition().y + 32.f);
    play(effect, hud(screen), at, 10, std::move(done));
}

}  // namespace tovra::battle_hud
