/*
 * Plays an enemy attack whose results already stand in the battle manager's event; hit points are
 * read from it, not worked out here. The frame update only starts a sub-step when nextStep has
 * moved, and it is mostly the callbacks of flashes, effects and bars that move it, so a callback
 * that never ran would hold the phase in place. The sub-steps fetch the event again instead of
 * keeping it, and one without hits leads to sub-step 4. The enemy_hit_show functions draw a single
 * hit and an ally's fall, and the critical phase shares them.
 */
#include "screen/battle/EnemyAttackPhase.h"

#include "Classes/Util/Animation/AnimationFactory.h"
#include "Classes/Util/Animation/SafetyFadeTo.h"
#include "app/Config.h"
#include "app/SE.h"
#include "manager/BattleManager.h"
#include "master/MasterBloodDefenseSkillModel.h"
#include "master/MasterSkillModel.h"
#include "platform/engine/Actions.h"
#include "screen/battle/BattleHud.h"
#include "screen/battle/BattleState.h"
#include "screen/battle/EnemyHitShow.h"
#include "screen/dungeon/DungeonScene.h"
#include "ui/AllySlider.h"
#include "ui/EnemySlider.h"
#include "ui/FractionNumber.h"
#include "ui/Number.h"
#include "view/BattleTextEffect.h"
#include "view/CommonEffect.h"
#include "view/DamageEffect.h"
#include "view/Fighter.h"
#include "view/SkillFlashEffect.h"

namespace tovra {

namespace {

// Serves both as the tag of the hit effects and as their order among the screen's children, under
// the damage number added at 1000.
constexpr int kHitTag = 701;

}  // namespace

// Gives null when there is no phase event or it carries no enemy attack, so callers test the
// result before reading hits or the skill.
std::shared_ptr<BattleManager::EnemyAttackEvent> enemy_hit_show::event()
{
    const auto phaseEvent = BattleManager::getInstance()->getPhaseEvent();
    return phaseEvent ? phaseEvent->enemyAttackEvent : nullptr;
}

void enemy_hit_show::show(BattleState* screen, const BattleSingleAttackEvent& hit, float ratio, bool critical)
{
    if (!screen) return;
    const auto at = battle_hud::hitPlace(screen, hit.getTo());
    const auto blood = hit.getBloodDefenseSkill();
    if (!blood) {
        if (auto* effect = DamageEffect::create(2, false)) {
            effect->setFastForwardRatio(ratio);
            effect->setTag(kHitTag);
            effect->setPosition(at);
            screen->addChild(effect, kHitTag);
        }
    } else {
        auto* first = CommonEffect::create(blood->getEffectId(), true);
        if (first) {
            first->setFastForwardRatio(ratio);
            first->setTag(kHitTag);
            first->setScale(0.4f);
        }
        // Type 2 lays a second copy of the effect across the first at 90 degrees, both at 0.7
        // instead of 0.4, and makes the target's bar emit.
        if (blood->getEffectType() == 2) {
            if (first) first->setScale(0.7f);
            if (auto* crossed = CommonEffect::create(blood->getEffectId(), false)) {
                crossed->setFastForwardRatio(ratio);
                crossed->setTag(kHitTag);
                crossed->setRotation(90.f);
                crossed->setScale(0.7f);
                battle_hud::play(crossed, screen, at, kHitTag, nullptr);
            }
            if (auto* bar = battle_hud::partyBar(screen, hit.getTo())) bar->emissionSlider();
        }
        battle_hud::play(first, screen, at, kHitTag, nullptr);
    }

    auto* number = Number::createWithBorder(true);
    number->setAlign(1);
    number->setScale(1.5f);
    number->setNumber(hit.getDamage());
    number->setPosition(at + engine::Vec2(0.f, 24.f));
    screen->addChild(number, 1000);
    // The closure holds its own reference, so the number stays alive while an action running on it
    // takes it off the screen.
    const engine::RefPtr<Number> keep(number);
    auto* removeNumber = engine::act::call([keep] { keep->remove(); });
    if (!blood) {
        number->runAction(engine::act::sequence({AnimationFactory::damageCount(number, 0.5f * ratio), removeNumber}));
        return;
    }
    number->setPosition(at);
    if (!critical) number->setScale(1.35f);
    // With ratio 1, t is 0.07 s: the shake is given 7t = 0.49 s, the fade runs from 0.35 s to 0.49
    // s, and the number is removed at 14t = 0.98 s. Type 1 halves the last shake argument from 6
    // to 3.
    const float t = 0.07f * ratio;
    const float k = blood->getEffectType() == 1 ? 0.5f : 1.0f;
    AnimationFactory::shakeDamageCount(number, at, 7, 7.f * t, 6.f * k);
    number->runAction(engine::act::sequence(
        {engine::act::delay(5.f * t), SafetyFadeTo::create(2.f * t, 0), engine::act::delay(7.f * t), removeNumber}));
}

// Only positions 1 and 2 have an ally to drop; a dead member at position 0 changes nothing here.
void enemy_hit_show::fallIfDead(BattleState* screen, const BattleSingleAttackEvent& hit)
{
    if (!hit.getIsDead() || !screen) return;
    auto* scene = screen->getDungeonScene();
    if (!scene) return;
    if (hit.getTo() == 1) scene->allyDeadLeft();
    if (hit.getTo() == 2) scene->allyDeadRight();
}

// Leaves nextStep one ahead of currentStep so that the first active update runs preAttack. The
// ratio is read once here and scales the durations of the whole phase. The first-strike label gets
// an empty callback because nothing waits for it.
void EnemyAttackPhase::onEnter()
{
    PhaseBase::onEnter();
    currentStep = 0;
    nextStep = 1;
    ratio = BattleManager::getInstance()->getFastForwardRatio();
    const auto event = enemy_hit_show::event();
    if (event && event->getIsFirst() && battleState) {
        if (auto* label = BattleTextEffect::createFirstStrike()) {
            label->setFastForwardRatio(ratio);
            label->setPosition(engine::Vec2(480.f, 395.f));
            battleState->addChild(label, 40);
            label->play(engine::act::call([] {}));
        }
    }
    onEnterComplete();
}

void EnemyAttackPhase::updateActive(float dt)
{
    (void)dt;
    if (nextStep == currentStep) return;
    // The step is recorded before it runs because a step may set nextStep itself, as attacking()
    // does without hits; the next update then sees the difference and carries on.
    const int step = nextStep;
    currentStep = step;
    switch (step) {
    case 1: preAttack(); break;
    case 2: attacking(); break;
    case 4: onExit(); break;
    default: break;
    }
}

// With a skill, the monster lunges here and the end of the flash leads to spell(), which asks for
// sub-step 2. Without one, a short action sequence asks for it, and the lunge is left to
// attacking().
void EnemyAttackPhase::preAttack()
{
    const auto event = enemy_hit_show::event();
    const int from = event ? event->getFrom() : 0;
    if (event && event->getSkillId() != 0 && battleState) {
        battleState->marshalEnemyOrder(from);
        auto* enemies = battleState->getEventNode();
        auto* figure = enemies ? dynamic_cast<Fighter*>(enemies->getChildByTag(from)) : nullptr;
        auto* flash = SkillFlashEffect::create();
        if (figure) {
            figure->setFastForwardRatio(ratio);
            if (flash) {
                flash->setFastForwardRatio(ratio);
                flash->setScale(1.8f);
            }
            SE::play("se_skill", 0.5f);
            figure->runAction(figure->getAttackAction());
            battle_hud::play(flash, figure, engine::Vec2(0.f, 0.6f * figure->getContentSize().height), 100,
                             [this] { spell(); });
        } else {
            // With no figure to carry the flash, the empty play call still delivers the callback,
            // so the skill's effects follow.
            battle_hud::play(nullptr, nullptr, {}, 0, [this] { spell(); });
        }
        return;
    }
    std::vector<engine::Action*> sequence;
    // An enemy forced into a normal attack shakes its condition icon first and holds the blow back
    // by 0.5 x ratio seconds.
    if (BattleManager::getInstance()->isEnemyForceNormalAttackCondition(from)) {
        sequence.push_back(engine::act::call([this, from] {
            if (auto* bar = battle_hud::enemyBar(battleState, from)) bar->shakeConditionIcon(ratio);
        }));
        sequence.push_back(engine::act::delay(0.5f * ratio));
    }
    sequence.push_back(engine::act::call([this] { nextStep = 2; }));
    runAction(engine::act::sequence(sequence));
}

// Starts one effect per hit, all at once, but only the first one's end asks for sub-step 2; the
// others may still be running when the blows land.
void EnemyAttackPhase::spell()
{
    const auto event = enemy_hit_show::event();
    const auto hits = event ? event->getAttack() : BattlePhaseEvent::Attacks{};
    if (hits.empty()) {
        nextStep = 4;
        return;
    }
    const auto skill = MasterSkillModel::create(event->getSkillId());
    const int effectId = skill ? skill->getEffectId() : 0;
    for (std::size_t k = 0; k < hits.size(); ++k) {
        const bool leading = k == 0;
        auto done = [this, leading] {
            if (leading) nextStep = 2;
        };
        const int p = hits[k]->getTo();
        auto* bar = battle_hud::partyBar(battleState, p);
        auto* effect = CommonEffect::create(effectId, leading);
        // A target without an effect or a bar must still report its end: if it is the first hit,
        // nothing else would move the phase on.
        if (!effect || !bar) {
            battle_hud::play(nullptr, nullptr, {}, 0, done);
            continue;
        }
        effect->setFastForwardRatio(ratio);
        engine::Vec2 at;
        // Position 0 gets a fixed x and a large effect 192 above its bar, while an ally's effect
        // follows the bar's own scale and x, 32 above it.
        if (p == 0) {
            effect->setScale(effect->getScale() * 2.5f);
            at = {320.f, bar->getPosition().y + 192.f};
        } else {
            effect->setScale(effect->getScale() * bar->getScale());
            at = {bar->getPosition().x, bar->getPosition().y + 32.f};
        }
        battle_hud::play(effect, battle_hud::hud(battleState), at, 10, done);
    }
}

void EnemyAttackPhase::attacking()
{
    const auto event = enemy_hit_show::event();
    if (!event || event->getAttack().empty() || !battleState) {
        nextStep = 4;  // nothing lands: straight to the end
        return;
    }
    const int from = event->getFrom();
    battleState->marshalEnemyOrder(from);
    auto* enemies = battleState->getEventNode();
    auto* figure = enemies ? dynamic_cast<Fighter*>(enemies->getChildByTag(from)) : nullptr;
    if (figure) figure->setFastForwardRatio(ratio);
    auto* attackedAction = getAttackedAction();
    // The lunge belongs here only for an attack without a skill, since preAttack has already
    // played it otherwise. It runs beside the instant hit action, so the bars start to fall as the
    // lunge begins.
    if (event->getSkillId() < 1 && figure) {
        runAction(engine::act::parallel({engine::act::onTarget(figure, figure->getAttackAction()), attackedAction}));
    } else {
        runAction(attackedAction);
    }
}

engine::Action* EnemyAttackPhase::getAttackedAction()
{
    return engine::act::call([this] { attacked(); });
}

void EnemyAttackPhase::attacked()
{
    const auto event = enemy_hit_show::event();
    const auto hits = event ? event->getAttack() : BattlePhaseEvent::Attacks{};
    // Both counters must be set before the loop, because a hit without a bar reports its end
    // inside it. With three hits and one bar missing, the count reaches 1 at once and the two bars
    // bring it to 3.
    hitCount = static_cast<int>(hits.size());
    finishedHitCount = 0;
    if (hits.empty()) {
        nextStep = 4;
        return;
    }
    auto done = [this] {
        if (++finishedHitCount == hitCount) nextStep = 4;
    };
    for (const auto& hit : hits) {
        const int p = hit->getTo();
        if (auto* bar = battle_hud::partyBar(battleState, p)) {
            bar->setValue(hit->getCurrentHp(), Config::AIR_DURATION_RATIO * 0.5f * ratio, done, false);
        } else {
            done();
        }
        if (p == 0) {
            // The number for position 0 is separate from its bar and has to be given the new value
            // as well.
            if (auto* number = battle_hud::avatarNumber(battleState)) number->setCurrent(hit->getCurrentHp());
        }
        enemy_hit_show::show(battleState, *hit, ratio, false);
        enemy_hit_show::fallIfDead(battleState, *hit);
    }
    if (battleState && battleState->getParent()) {
        auto* parent = battleState->getParent();
        parent->runAction(AnimationFactory::shake(parent, 60.f, 0.3f * ratio));
    }
}

// There is no leaving animation, so the exit completes within this same call, and the manager is
// synced before the base class finishes it.
void EnemyAttackPhase::onExit()
{
    PhaseBase::onExit();
    onExitComplete();
}

void EnemyAttackPhase::onExitComplete()
{
    BattleManager::getInstance()->sync();
    PhaseBase::onExitComplete();
}

}  // namespace tovra
