/*
 * Does all the work of swapping the enemies at once on entering, then leaves the timing to one
 * action chain. onEnter covers the scene, hands the new enemies over and starts the chain, which
 * calls onEnterComplete when the fade ends. The next update then reaches updateActive, which runs
 * straight through onExit and onExitComplete, so the phase is active for a single updateActive
 * call.
 */
#include "screen/battle/NextBattlePhase.h"

#include <algorithm>

#include "app/ScreenManager.h"
#include "manager/BattleManager.h"
#include "manager/DungeonManager.h"
#include "model/FighterModel.h"
#include "model/RoomModel.h"
#include "platform/engine/Actions.h"
#include "platform/engine/Sprite.h"
#include "screen/battle/BattleState.h"
#include "screen/battle/CommandPhase.h"
#include "screen/dungeon/DungeonScene.h"
#include "store/UserDefaultManager.h"
#include "view/Room.h"

namespace tovra {

namespace {

constexpr int kOverEverything = 2147483642;

}  // namespace

void NextBattlePhase::onEnter()
{
    PhaseBase::onEnter();
    auto* scene = battleState ? battleState->getDungeonScene() : nullptr;
    engine::Sprite* flash = nullptr;
    if (scene) {
        flash = engine::Sprite::create();
        flash->setTextureRect(ScreenManager::getInstance()->getFullScreenRect());
        flash->setColor(engine::Rgb{255, 255, 255});
        flash->setPosition(engine::Vec2(320.f, 480.f));
        flash->setTag(TAG_FLASH);
        scene->addChild(flash, kOverEverything);
    }
    auto* battle = BattleManager::getInstance();
    auto* dungeon = DungeonManager::getInstance();
    const int wave = battle->getWinSeqBattleCount();
    const auto room = dungeon->getCurrentRoom();
    if (scene && scene->getCurrentRoom()) scene->getCurrentRoom()->addSequentialEnemyEvent(room, wave);
    if (battleState) {
        if (auto* hud = battleState->getChildByTag(BattleState::TAG_HUD)) hud->setPosition(engine::Vec2(0.f, -400.f));
    }
    int scratch = 0;
    const auto enemies =
        battleState ? battleState->getAggregatedSeqentialMonsters(room ? room->getData() : std::string(), scratch, wave)
                    : BattleState::Fighters{};
    // A level of 0 or below is recorded as 1.
    for (const auto& enemy : enemies) dungeon->addEncountered(enemy->getId(), std::max(1, enemy->getLevel()));
    UserDefaultManager::getInstance()->setIntegerForKey(CommandPhase::KEY_RANKING_BOSS_BATTLE_COMMAND_COUNT, 0);
    battle->resetEnemies(enemies);

    // Without a dungeon scene there is no cover to fade, but onEnterComplete must still be called
    // or the phase would stay in its entering status.
    auto* fadeFlash = flash ? engine::act::onTarget(flash, engine::act::sequence(
                                                               {engine::act::ease(engine::EaseKind::QuartIn, engine::act::fadeOut(0.3f)),
                                                                engine::act::call([this] { onEnterComplete(); })}))
                            : engine::act::call([this] { onEnterComplete(); });
    runAction(engine::act::sequence(
        {engine::act::delay(0.6f),
         engine::act::parallel({engine::act::ease(engine::EaseKind::QuartIn, engine::act::scaleTo(0.3f, 1.0f)), fadeFlash})}));
}

void NextBattlePhase::updateActive(float dt)
{
    (void)dt;
    if (battleState) battleState->createMonsterUI();
    onExit();
}

void NextBattlePhase::onExit()
{
    // Fading only makes the cover transparent; it is still a child of the scene and has to be
    // removed, since each entry adds a new one.
    if (auto* scene = battleState ? battleState->getDungeonScene() : nullptr) scene->removeChildByTag(TAG_FLASH);
    PhaseBase::onExit();
    onExitComplete();
}

void NextBattlePhase::onExitComplete()
{
    // The sync runs while the status is still exiting. The base marks the phase exited only
    // afterwards, so the screen cannot move on before it returns.
    BattleManager::getInstance()->sync();
    PhaseBase::onExitComplete();
}

}  // namespace tovra
