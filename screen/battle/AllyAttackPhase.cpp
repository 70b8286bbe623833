/*
 * Plays back one already computed party attack as a chain of animations. The sub-step methods
 * never call each other: they, or the callbacks they hand to animations, write nextStep, and
 * updateActive starts that sub-step on a later update. Each sub-step fetches the attack event
 * again and finds the enemy figures by the hits' target numbers. The ratio read on entry scales
 * the durations, so fast forward shortens the whole chain without changing its order. The last
 * death animation, or its absence, leads to onExitComplete, which ends the phase.
 */
#include "screen/battle/AllyAttackPhase.h"

#include "app/Config.h"
#include "app/SE.h"
#include "Classes/Util/Animation/AnimationFactory.h"
#include "Classes/Util/Animation/SafetyFadeTo.h"
#include "manager/BattleManager.h"
#include "manager/DungeonManager.h"
#include "master/EquipType.h"
#include "master/MasterBloodAttackSkillModel.h"
#include "master/MasterSkillModel.h"
#include "model/RoomModel.h"
#include "platform/engine/Actions.h"
#include "screen/battle/BattleHud.h"
#include "screen/battle/BattleState.h"
#include "screen/dungeon/DungeonScene.h"
#include "ui/AllySlider.h"
#include "ui/EnemySlider.h"
#include "ui/Number.h"
#include "view/AttackEffect.h"
#include "view/Avatar.h"
#include "view/BattleTextEffect.h"
#include "view/CommonEffect.h"
#include "view/DamageEffect.h"
#include "view/Fighter.h"
#include "view/SkillFlashEffect.h"

namespace tovra {

namespace {

// Played on a target that resisted the hit, unless the hit carries a blood attack skill, which has
// its own effect.
constexpr int kResistedEffect = 24;
constexpr int kDamageEffectTag = 701;
constexpr float kNumberScale = 1.5f;

// Null when the manager has no phase event or the event holds no ally attack; each sub-step tests
// for that and treats it as an attack without hits.
std::shared_ptr<BattleManager::AllyAttackEvent> allyEvent()
{
    const auto event = BattleManager::getInstance()->getPhaseEvent();
    return event ? event->allyAttackEvent : nullptr;
}

int skillEffectId(int skillId)
{
    const auto skill = MasterSkillModel::create(skillId);
    return skill ? skill->getEffectId() : 0;
}

// Half the figure's height above its origin, in the figure's own coordinates, because effects and
// numbers become its children. A null target or one that is not a Fighter gives the origin.
engine::Vec2 middleOf(engine::Node* target)
{
    auto* figure = dynamic_cast<Fighter*>(target);
    return {0.f, figure ? figure->getContentSize().height / 2.f : 0.f};
}

}  // namespace

void AllyAttackPhase::onEnter()
{
    PhaseBase::onEnter();
    const auto event = allyEvent();
    // Without an event the attacker is looked up as party position 0.
    attackerNode = battleState ? battleState->getAttackerNode(event ? event->getFrom() : 0) : nullptr;
    currentStep = 0;
    // It must differ from currentStep, or updateActive would return early and the phase would
    // never start.
    nextStep = 1;
    pendingHpBars = 0;
    ratio = BattleManager::getInstance()->getFastForwardRatio();
    onEnterComplete();
}

void AllyAttackPhase::updateActive(float dt)
{
    (void)dt;
    if (nextStep == currentStep) return;
    const int step = nextStep;
    // Stored before the sub-step runs, because a sub-step may ask for the next one during its own
    // call, as attacking() does without hits. Stored afterwards from nextStep, that request would
    // be swallowed and the phase would hang. It also keeps sub-step 4 from starting again while
    // the deaths are still playing.
    currentStep = step;
    switch (step) {
    case 1: preAttack(); break;
    case 2: attacking(); break;
    case 3: postAttack(); break;
    case 4: onExit(); break;
    default: break;
    }
}

void AllyAttackPhase::preAttack()
{
    const auto event = allyEvent();
    const int from = event ? event->getFrom() : 0;
    const bool skill = event && event->getSkillId() >= 1;
    auto* flash = SkillFlashEffect::create();
    if (flash) flash->setFastForwardRatio(ratio);

    std::vector<engine::Action*> sequence;
    // An ally held to normal attacks first has its condition icon shaken, and the attack waits 0.5
    // seconds times the ratio. Otherwise the sequence holds just the request for sub-step 2.
    if (BattleManager::getInstance()->isAllyForceNormalAttackCondition(from)) {
        sequence.push_back(engine::act::call([this, from] {
            if (auto* bar = battle_hud::partyBar(battleState, from)) bar->shakeConditionIcon(ratio);
        }));
        sequence.push_back(engine::act::delay(0.5f * ratio));
    }
    sequence.push_back(engine::act::call([this] { nextStep = 2; }));

    // The flash is decoration: its end callback is empty and sub-step 2 is asked for by the
    // sequence, so a flash that could not be made delays nothing. An ally's flash sits 100 higher
    // than its position and at half the avatar's scale.
    if (attackerNode && skill && flash && battleState) {
        const bool avatar = attackerNode->getTag() == DungeonScene::TAG_PLAYER;
        flash->setPosition(attackerNode->getPosition() + (avatar ? engine::Vec2() : engine::Vec2(0.f, 100.f)));
        flash->setScale(avatar ? 2.4f : 1.2f);
        battleState->addChild(flash, 100);
        flash->play(engine::act::call([] {}));
        SE::play("se_skill", 0.5f);
    }
    auto* figure = dynamic_cast<Avatar*>(attackerNode);
    if (figure && attackerNode->getTag() != DungeonScene::TAG_PLAYER) figure->setState(14, false);
    if (attackerNode) {
        attackerNode->runAction(engine::act::sequence(sequence));
    } else {
        // With no attacker figure the phase node runs the sequence itself, so that sub-step 2 is
        // still reached.
        runAction(engine::act::sequence(sequence));
    }
}

void AllyAttackPhase::attacking()
{
    const auto event = allyEvent();
    const auto hits = event ? event->getAttack() : BattlePhaseEvent::Attacks{};
    if (hits.empty()) {
        nextStep = 4;  // nothing to show: straight to the end
        return;
    }
    const auto equipType = static_cast<EquipType>(event->getEquipType());
    const int combo = event->getCombo();
    const int skillId = event->getSkillId();
    auto* enemies = battleState ? battleState->getEventNode() : nullptr;
    for (std::size_t k = 0; k < hits.size(); ++k) {
        // Hits after the first get a callback that does nothing. If they could set nextStep too,
        // an effect ending late, after sub-step 4 had begun, would send the phase back to 3 and
        // show the damage twice.
        const bool leading = k == 0;
        auto leadDone = [this, leading] {
            if (leading) nextStep = 3;
        };
        auto* target = enemies ? enemies->getChildByTag(hits[k]->getTo()) : nullptr;
        const auto at = middleOf(target);
        // A normal attack shows the weapon effect, a skill with combo 0 or 1 shows its skill
        // effect alone, and a skill with combo 2 or more shows the weapon effect and then the
        // skill effect. In that last case the leading hit moves the phase on after the second
        // effect, not the first.
        if (skillId < 1) {
            auto* effect = AttackEffect::create(equipType, combo, ratio, false);
            if (effect) effect->setFastForwardRatio(ratio);
            battle_hud::play(effect, target, at, 100, leadDone);
        } else if (combo < 2) {
            auto* effect = CommonEffect::create(skillEffectId(skillId), true);
            if (effect) effect->setFastForwardRatio(ratio);
            battle_hud::play(effect, target, at, 100, leadDone);
        } else {
            auto* effect = AttackEffect::create(equipType, combo, ratio, true);
            if (effect) effect->setFastForwardRatio(ratio);
            // Holds the figure until the chained effect has been started on it, even if the scene
            // lets go of it in the meantime.
            const engine::RefPtr<engine::Node> keep(target);
            battle_hud::play(effect, target, at, 100, [this, keep, at, skillId, leadDone] {
                auto* chained = CommonEffect::create(skillEffectId(skillId), true);
                if (chained) chained->setFastForwardRatio(ratio);
                battle_hud::play(chained, keep.get(), at, 100, leadDone);
            });
        }
    }
    // The label is not waited for and has no part in the step order.
    if (combo >= 2 && battleState) {
        if (auto* label = BattleTextEffect::createCombo(combo)) {
            label->setFastForwardRatio(ratio);
            label->setPosition(engine::Vec2(320.f, 240.f));
            battleState->addChild(label, 40);
            label->play();
        }
    }
}

void AllyAttackPhase::postAttack()
{
    const auto event = allyEvent();
    const auto hits = event ? event->getAttack() : BattlePhaseEvent::Attacks{};
    // The full count is set before the loop because a hit without a bar counts down at once,
    // inside the loop. With three hits of which the first has no bar it goes from 3 to 2, and the
    // two bars bring it to 0. Counting up hit by hit would reach 0 at that first hit and end the
    // sub-step early.
    pendingHpBars = static_cast<int>(hits.size());
    if (hits.empty()) {
        nextStep = 4;
        return;
    }
    auto* enemies = battleState ? battleState->getEventNode() : nullptr;
    const auto room = DungeonManager::getInstance()->getCurrentRoom();
    const bool partyRoom = room && room->getType() == ROOM_TYPE_BATTLE;
    auto barDone = [this] {
        if (--pendingHpBars == 0) nextStep = 4;
    };
    for (const auto& hit : hits) {
        // Figure and bar are looked up separately: a missing figure drops the effect and number,
        // yet the bar still runs down and is still counted.
        auto* target = enemies ? enemies->getChildByTag(hit->getTo()) : nullptr;
        auto* bar = battle_hud::enemyBar(battleState, hit->getTo());
        const auto at = middleOf(target);
        const auto blood = hit->getBloodAttackSkill();
        engine::Node* damageEffect = nullptr;
        if (target) {
            // The blood attack is tested first, so it hides a resistance in both the effect here
            // and the number's animation below.
            if (blood) {
                auto* effect = CommonEffect::create(blood->getEffectId(), true);
                if (effect) effect->setFastForwardRatio(ratio);
                battle_hud::play(effect, target, at, 2, nullptr);
            } else if (!hit->getIsResistance()) {
                if (auto* effect = DamageEffect::create(1)) {
                    effect->setTag(kDamageEffectTag);
                    effect->setFastForwardRatio(ratio);
                    effect->setPosition(at);
                    target->addChild(effect, 2);
                    damageEffect = effect;
                }
            } else {
                auto* effect = CommonEffect::create(kResistedEffect, true);
                if (effect) effect->setFastForwardRatio(ratio);
                battle_hud::play(effect, target, at, 2, nullptr);
            }

            // The effect and the number are children of the figure: undo its scale (a party
            // battle's figures stand at 0.7). The number takes it before its animation starts,
            // so that a blood attack's growth starts from the number as it shows.
            const float scale = partyRoom ? 0.7f : target->getScale();
            auto* number = Number::createWithBorder(true);
            number->setAlign(1);
            // On a figure at 0.7 the number gets 1.5 / 0.7, about 2.14, and so shows at 1.5. A
            // scale of 0 skips the division.
            number->setScale(scale != 0.f ? kNumberScale / scale : kNumberScale);
            number->setNumber(hit->getDamage());
            number->setPosition(at);
            target->addChild(number, 3);
            // The reference held by the callback keeps the number valid until the last action of
            // its sequence removes it.
            const engine::RefPtr<Number> keep(number);
            auto removeNumber = engine::act::call([keep] { keep->remove(); });
            if (blood) {
                const float d = 0.25f * ratio;
                // 1.2 times, and again 1.2 or 1.5 times by the effect type: one scale of the
                // product, since two scaleBys side by side would each head for their own end.
                const float second = blood->getEffectType() == 1 ? 1.2f : blood->getEffectType() == 2 ? 1.5f : 1.0f;
                // Effect type 1 gives 1.44, type 2 gives 1.8, and other types stay at 1.2.
                const float growth = 1.2f * second;
                // In the first d the number grows and rises by 50; in the second it rises by 5
                // more while fading out. It is removed after 2 x d, half a second at ratio 1.
                number->runAction(engine::act::sequence(
                    {engine::act::parallel({engine::act::scaleBy(d, growth, growth),
                                            engine::act::moveBy(d, engine::Vec2(0.f, 50.f)),
                                            engine::act::sequence({engine::act::delay(d),
                                                                   engine::act::moveBy(d, engine::Vec2(0.f, 5.f))}),
                                            engine::act::sequence({engine::act::delay(d),
                                                                   engine::act::ease(engine::EaseKind::QuadIn,
                                                                                     SafetyFadeTo::create(d, 0))})}),
                     removeNumber}));
            } else if (!hit->getIsResistance()) {
                number->runAction(engine::act::sequence({AnimationFactory::damageCount(number, 0.5f * ratio), removeNumber}));
            } else {
                // The fade takes 7 x 0.07 = 0.49 seconds at ratio 1, and the delay after it is as
                // long, so the number is removed after 0.98 seconds.
                const float t = 0.07f * ratio;
                AnimationFactory::shakeDamageCount(number, number->getPosition(), 7, 7.f * t, 6.f);
                number->runAction(engine::act::sequence(
                    {engine::act::ease(engine::EaseKind::RateIn, SafetyFadeTo::create(7.f * t, 0), 1.5f),
                     engine::act::delay(7.f * t), removeNumber}));
            }

            // Set only for a plain hit, whose DamageEffect is thereby shown at its own size; blood
            // and resistance effects are left at the figure's scale.
            if (damageEffect && scale != 0.f) damageEffect->setScale(1.f / scale);
            if (auto* figure = dynamic_cast<Fighter*>(target)) figure->runAction(figure->getDamagedAction());
        }
        if (bar) {
            // The bar's end, not the number's, counts toward sub-step 4.
            bar->setValue(hit->getDamage(), Config::AIR_DURATION_RATIO * ratio, 0.15f * ratio, barDone);
        } else {
            barDone();
        }
    }
}

void AllyAttackPhase::onExit()
{
    // The status stays active until the last death has played.
    const auto event = allyEvent();
    const auto hits = event ? event->getAttack() : BattlePhaseEvent::Attacks{};
    std::vector<int> dead;
    for (const auto& hit : hits) {
        if (hit->getIsDead()) dead.push_back(hit->getTo());
    }
    if (dead.empty() || !battleState) {
        onExitComplete();
        return;
    }
    // Only the last death carries the callback, so onExitComplete runs once. For dead enemies 2
    // and 5 both animations start together, and the end of 5's closes the phase.
    for (std::size_t k = 0; k < dead.size(); ++k) {
        if (k + 1 < dead.size()) {
            battleState->execEnemyDeadAnimation(dead[k], nullptr);
        } else {
            battleState->execEnemyDeadAnimation(dead[k], [this] { onExitComplete(); });
        }
    }
}

void AllyAttackPhase::onExitComplete()
{
    // The manager is synced before the base class completes the exit, so that the order is the
    // same with and without deaths.
    BattleManager::getInstance()->sync();
    PhaseBase::onExitComplete();
}

}  // namespace tovra
