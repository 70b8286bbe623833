#include "screen/battle/ConditionPhase.h"

#include "manager/BattleManager.h"
#include "master/MasterConditionAttackSkillModel.h"
#include "model/BattleConditionModel.h"
#include "screen/battle/BattleState.h"
#include "ui/AllySlider.h"
#include "ui/EnemySlider.h"

namespace tovra {

namespace {

// The party bar of a battle position (the avatar's, or an ally's), or null.
AllySlider* partyBar(BattleState* screen, int position)
{
    auto* hud = screen ? screen->getChildByTag(BattleState::TAG_HUD) : nullptr;
    if (!hud) return nullptr;
    const int tag = position == 1   ? BattleState::TAG_LEFT_ALLY_BAR
                    : position == 2 ? BattleState::TAG_RIGHT_ALLY_BAR
                                    : BattleState::TAG_AVATAR_BAR;
    return dynamic_cast<AllySlider*>(hud->getChildByTag(tag));
}

}  // namespace

void ConditionPhase::startBattle()
{
    auto* battle = BattleManager::getInstance();
    allyConditions = battle->getAllyConditionModels();
    for (const auto& condition : allyConditions) {
        const auto row = MasterConditionAttackSkillModel::get(condition->getSkillId());
        auto* bar = partyBar(battleState, condition->getTo());
        if (row && bar) {
            bar->visibleConditionIcon(true, row->getIcon(),
                                      condition->getTo() == 0 ? AllySlider::BELOW : AllySlider::ABOVE, 1.0f);
        }
    }
    enemyConditions = battle->getEnemyConditionModels();
    for (const auto& condition : enemyConditions) {
        const auto row = MasterConditionAttackSkillModel::get(condition->getSkillId());
        auto* bar = battleState ? dynamic_cast<EnemySlider*>(
                                      battleState->getChildByTag(BattleState::TAG_ENEMY_BAR + condition->getTo()))
                                : nullptr;
        if (row && bar) bar->visibleConditionIcon(true, row->getIcon(), 1.0f);
    }
}

void ConditionPhase::endBattle()
{
    auto* battle = BattleManager::getInstance();
    allyConditions = battle->getAllyConditionModels();
    for (const auto& condition : allyConditions) {
        if (auto* bar = partyBar(battleState, condition->getTo())) bar->hideConditionIcon();
    }
    battle->removeAllCondition();
}

}  // namespace tovra
