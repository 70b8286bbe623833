/*
 * Drives the continue offer as a small step machine: entering pushes the dialog, its answer is
 * turned into a step number, and the per-frame update carries that step out once and goes back to
 * idle. The answer callback changes the battle's data at once, while the bars, the shine and the
 * end of the phase wait for the update. The targets list links the two halves, since the callback
 * fills it and the update plays one healing for each entry.
 */
#include "screen/battle/BossContinuePhase.h"

#include "app/SE.h"
#include "app/StateManager.h"
#include "manager/BattleManager.h"
#include "manager/DungeonManager.h"
#include "screen/battle/BattleHud.h"
#include "screen/battle/BattleResultDialog.h"
#include "screen/battle/BattleState.h"
#include "screen/dungeon/ContinueDialog.h"
#include "screen/dungeon/DungeonScene.h"
#include "screen/dungeon/GameOverState.h"
#include "ui/AllySlider.h"
#include "ui/FractionNumber.h"
#include "view/ShineEffect.h"

namespace tovra {

namespace {

constexpr int kRefusedBoss = 3;
constexpr int kRefused = 4;
constexpr int kPaid = 5;

engine::Vec2 shinePlace(int position)
{
    // Position 0, the avatar, shines in the centre; 1 is to the left and anything else to the
    // right.
    return position == 0 ? engine::Vec2(320.f, 80.f) : position == 1 ? engine::Vec2(120.f, 160.f) : engine::Vec2(520.f, 160.f);
}

}  // namespace

void BossContinuePhase::onEnter()
{
    PhaseBase::onEnter();
    onEnterComplete();
}

void BossContinuePhase::onEnterComplete()
{
    PhaseBase::onEnterComplete();
    targets.clear();
    continueStep = 0;
    if (auto* dialog = ContinueDialog::createFromBossBattle()) {
        StateManager::getInstance()->pushState(dialog, [this](State::StateEvent answer) { onAnswer(answer.event); });
    } else {
        continueStep = 3;  // no dialog: as if refused
    }
}

void BossContinuePhase::onAnswer(int event)
{
    auto* battle = BattleManager::getInstance();
    auto* dungeon = DungeonManager::getInstance();
    switch (event) {
    case kRefusedBoss:
        if (battle->getIsAvatarBattle()) {
            continueStep = 2;
            if (auto* result = BattleResultDialog::createLose(dungeon->getPlayer(), dungeon->getOtherTowerOwner(),
                                                             dungeon->getFloorNum(), battle->getElapse(), -1))
                StateManager::getInstance()->pushState(result, [](State::StateEvent) {});
        } else {
            continueStep = 3;
        }
        break;
    case kRefused:
        // continueStep is left at 0 here, so this answer does not make updateActive end the phase.
        if (auto* over = GameOverState::create(2)) StateManager::getInstance()->pushState(over, [](State::StateEvent) {});
        break;
    case kPaid: {
        // Entry 0 is the avatar and always takes part; positions 1 and 2 join only when filled.
        // With just a right ally the list becomes {0, 2}, and the scene, which counts allies from
        // 0, gets allyGetup(1).
        targets = {0};
        auto* scene = battleState ? battleState->getDungeonScene() : nullptr;
        for (int position = 1; position <= 2; ++position) {
            if (!battle->getAlly(position)) continue;
            targets.push_back(position);
            if (scene) scene->allyGetup(position - 1);
        }
        continueStep = 1;
        // The cures precede the save so that the saved battle holds the healed party.
        for (const int target : targets) battle->cureToAlly(target);
        battle->saveBattleExpendition();
        break;
    }
    default:
        break;
    }
}

void BossContinuePhase::updateActive(float dt)
{
    (void)dt;
    switch (continueStep) {
    case 1: {
        auto* battle = BattleManager::getInstance();
        for (const int target : targets) {
            if (target == 0) {
                if (auto* number = battle_hud::avatarNumber(battleState)) number->setCurrent(battle->getAllyHp(0));
            }
            if (auto* bar = battle_hud::partyBar(battleState, target)) {
                // Each bar gets this callback, and the first to finish ends the phase; the
                // isExited test stops the others from ending it again.
                bar->cure(0.5f, [this] {
                    if (!isExited()) onExit();
                });
            }
            if (battleState) {
                auto* shine = ShineEffect::create(1);
                shine->setPosition(shinePlace(target));
                battleState->addChild(shine, 40);
            }
        }
        SE::play("se_cure", 0.2f);
        continueStep = 0;
        if (!battle_hud::partyBar(battleState, 0)) onExit();  // no bar to wait for
        break;
    }
    case 2:
    case 3:
        continueStep = 0;
        onExit();
        break;
    default:
        break;
    }
}

void BossContinuePhase::onExit()
{
    PhaseBase::onExit();
    onExitComplete();
}

void BossContinuePhase::onExitComplete()
{
    PhaseBase::onExitComplete();
    BattleManager::getInstance()->sync();
}

}  // namespace tovra
