/*
 * Plays one turn of the lasting conditions on both sides as three steps: announce the conditions
 * that are new, let the due ones act, then leave. updateActive starts a step when nextStep differs
 * from currentStep, and the first two steps arrange for their successor. The battle manager's data
 * changes at once while a step is being prepared; the effects, bars and figures only replay the
 * result later. pendingAnimations counts the callbacks still owed, and queuedStep holds the final
 * step back until that count is 0. startBattle and endBattle stand outside the steps and handle
 * the icons when a battle begins and ends.
 */
#include "screen/battle/ConditionPhase.h"

#include "Classes/Util/Animation/AnimationFactory.h"
#include "Classes/Util/TemplateModel.h"
#include "app/Config.h"
#include "manager/BattleManager.h"
#include "master/MasterConditionAttackSkillModel.h"
#include "master/MasterGameTextModel.h"
#include "model/BattleConditionModel.h"
#include "model/FighterModel.h"
#include "platform/engine/Actions.h"
#include "screen/battle/BattleHud.h"
#include "screen/battle/BattleState.h"
#include "screen/dungeon/DungeonScene.h"
#include "ui/AllySlider.h"
#include "ui/EnemySlider.h"
#include "ui/FractionNumber.h"
#include "ui/MessageWindow.h"
#include "ui/Number.h"
#include "view/CommonEffect.h"
#include "view/DamageEffect.h"
#include "view/Fighter.h"

namespace tovra {

namespace {

constexpr int kDamage = 1;
constexpr int kSkipAttack = 2;
constexpr int kDamageEffect = 21;
constexpr int kSkipEffect = 22;

// The start effects for skill types 1 to 3 are 21 to 23; 0 means that the type has none. Types 1
// and 2 thus give the same ids as kDamageEffect and kSkipEffect.
int startEffectId(int kind) { return kind >= 1 && kind <= 3 ? 20 + kind : 0; }

using Row = std::shared_ptr<MasterConditionAttackSkillModel>;

// Damage type 1 is a fixed amount, type 2 a percentage of the fighter's maximum HP with the
// fraction cut off: 50 percent of 301 is 150.5, so 150. Another type, or a percentage without a
// fighter, does 0.
int conditionDamage(const Row& row, const std::shared_ptr<FighterModel>& fighter)
{
    if (row->getSkillDamageType() == 1) return row->getSkillDamage();
    if (row->getSkillDamageType() == 2 && fighter) {
        return static_cast<int>(static_cast<float>(fighter->getMaxHp()) *
                                (static_cast<float>(row->getSkillDamage()) / 100.0f));
    }
    return 0;
}

// Whether the condition acts this turn (and consumes its trigger or its effect-only mark).
bool takeTurn(const std::shared_ptr<BattleConditionModel>& condition, bool& effectOnly)
{
    effectOnly = false;
    // The effect-only mark is looked at first and costs no turn; a trigger set at the same time is
    // left for a later visit. A fired trigger does count as a turn.
    if (condition->getEffectOnlyEvent()) {
        effectOnly = true;
        condition->setEffectOnlyEvent(false);
        return true;
    }
    if (condition->getFireEvent()) {
        condition->offTrigger();
        condition->setTurnCount(condition->getTurnCount() + 1);
        return true;
    }
    return false;
}

}  // namespace

void ConditionPhase::onEnter()
{
    PhaseBase::onEnter();
    // currentStep 0 and nextStep 1 differ, so the first updateActive starts the announcements.
    // There is no entrance animation, hence the direct call of onEnterComplete.
    currentStep = 0;
    nextStep = 1;
    queuedStep = 0;
    auto* battle = BattleManager::getInstance();
    allyConditions = battle->getAllyConditionModels();
    enemyConditions = battle->getEnemyConditionModels();
    ratio = battle->getFastForwardRatio();
    onEnterComplete();
}

void ConditionPhase::updateActive(float dt)
{
    (void)dt;
    // The queued step is released here and not in the callbacks, so it waits until the last of
    // them has brought the count to 0, whichever order they finish in.
    if (pendingAnimations == 0 && queuedStep != 0) {
        nextStep = queuedStep;
        queuedStep = 0;
    }
    if (nextStep == currentStep) return;
    currentStep = nextStep;
    switch (currentStep) {
    case 1: startCondition(); break;
    case 2: executeCondition(); break;
    case 3: onExit(); break;
    default: break;
    }
}

// Announces the conditions whose turn count is still 0. The effect calls of one side take no time
// in the sequence and so start together; only the delays hold step 2 back. With a message and an
// enemy start at ratio 1 that is 1.2 + 0.7 = 1.9 seconds; with neither, no delay is added.
void ConditionPhase::startCondition()
{
    std::string text;
    std::vector<engine::Action*> actions;
    Row row;
    auto rowFor = [&](const std::shared_ptr<BattleConditionModel>& condition, bool party) {
        if (!row) {
            row = MasterConditionAttackSkillModel::get(condition->getSkillId());
            if (row && party) text = MasterGameTextModel::get(row->getPreText());
        }
    };
    for (const auto& condition : allyConditions) {
        if (condition->getTurnCount() != 0) continue;
        rowFor(condition, true);
        if (row && startEffectId(row->getSkillType()) != 0) {
            const int effectId = startEffectId(row->getSkillType());
            const std::string icon = row->getIcon();
            const int p = condition->getTo();
            actions.push_back(engine::act::call([this, effectId, icon, p] {
                auto* effect = CommonEffect::create(effectId, true);
                if (effect) effect->setFastForwardRatio(ratio);
                battle_hud::playOverPartyBar(battleState, effect, p, [this, icon, p] {
                    if (auto* bar = battle_hud::partyBar(battleState, p))
                        bar->visibleConditionIcon(true, icon, battle_hud::iconPosition(p), 1.0f);
                });
            }));
        }
        // Marked right away, not when the effect plays. Count 1 keeps the condition from being
        // announced again, and dropping the trigger keeps executeCondition from counting a turn
        // for it in this same pass.
        condition->setTurnCount(1);
        condition->offTrigger();
    }
    if (!text.empty()) {
        actions.push_back(engine::act::call([this, text] {
            if (battleState) battleState->addChild(MessageWindow::create(text, ratio, nullptr), 40);
        }));
        actions.push_back(engine::act::delay(1.2f * ratio));
    }
    int enemyStarts = 0;
    const bool several = BattleManager::getInstance()->getEnemyCount() > 1;
    for (const auto& condition : enemyConditions) {
        if (condition->getTurnCount() != 0) continue;
        rowFor(condition, false);
        if (row && startEffectId(row->getSkillType()) != 0) {
            const int effectId = startEffectId(row->getSkillType());
            const std::string icon = row->getIcon();
            const int i = condition->getTo();
            actions.push_back(engine::act::call([this, effectId, icon, i, several] {
                auto* bar = battle_hud::enemyBar(battleState, i);
                auto* effect = bar ? CommonEffect::create(effectId, true) : nullptr;
                if (effect) {
                    effect->setFastForwardRatio(ratio);
                    if (several) effect->setScale(effect->getScale() * 0.5f);
                }
                // The reference keeps the slider alive until the callback has run, even if the
                // screen has dropped it by then.
                const engine::RefPtr<EnemySlider> keep(bar);
                battle_hud::play(effect, bar,
                                 engine::Vec2(bar ? bar->getContentSize().width / 2.f : 0.f, bar ? bar->getMoveHeight() : 0.f),
                                 100, [keep, icon] {
                                     if (keep) keep->visibleConditionIcon(true, icon, 1.0f);
                                 });
            }));
        }
        condition->setTurnCount(1);
        condition->offTrigger();
        ++enemyStarts;
    }
    if (enemyStarts > 0) actions.push_back(engine::act::delay(0.7f * ratio));
    actions.push_back(engine::act::call([this] { nextStep = 2; }));
    runAction(engine::act::sequence(actions));
}

// Settles each due condition in the battle manager straight away and sorts its visuals into three
// lists, played in the order effects, damage, endings. What the exit must wait for is added to
// pendingAnimations when it is queued and taken off by its callback; each addition needs exactly
// one decrement, or the phase would leave early or not at all.
void ConditionPhase::executeCondition()
{
    auto* battle = BattleManager::getInstance();
    pendingAnimations = 0;
    std::vector<engine::Action*> effects;
    std::vector<engine::Action*> damage;
    std::vector<engine::Action*> endings;
    auto decrement = [this] { --pendingAnimations; };

    for (const auto& condition : allyConditions) {
        bool effectOnly = false;
        if (!takeTurn(condition, effectOnly)) continue;
        const auto row = MasterConditionAttackSkillModel::get(condition->getSkillId());
        if (!row) continue;
        const int p = condition->getTo();
        bool dead = battle->isDeadAlly(p);
        if (row->getSkillType() == kDamage) {
            const auto fighter = battle->getAlly(p);
            const int amount = conditionDamage(row, fighter);
            battle->damageToAlly(p, amount);
            dead = battle->isDeadAlly(p);
            // Read now, so the bar later shows the HP left after this hit even if another
            // condition strikes the same ally in this loop.
            const int hp = battle->getAllyHp(p);
            effects.push_back(engine::act::call([this, p] {
                auto* effect = CommonEffect::create(kDamageEffect, true);
                if (effect) effect->setFastForwardRatio(ratio);
                battle_hud::playOverPartyBar(battleState, effect, p, nullptr);
            }));
            ++pendingAnimations;
            damage.push_back(engine::act::call([this, p, hp, amount, dead, decrement] {
                // The bar reports the end of its animation through decrement; without a bar
                // nothing would, so the count is settled directly.
                if (auto* bar = battle_hud::partyBar(battleState, p)) {
                    bar->setValue(hp, Config::AIR_DURATION_RATIO * 0.5f * ratio, decrement, false);
                } else {
                    decrement();
                }
                if (p == 0) {
                    if (auto* number = battle_hud::avatarNumber(battleState)) number->setCurrent(hp);
                }
                if (!battleState) return;
                const auto at = battle_hud::hitPlace(battleState, p);
                if (auto* spark = DamageEffect::create(2, false)) {
                    spark->setTag(701);
                    spark->setFastForwardRatio(ratio);
                    spark->setPosition(at);
                    battleState->addChild(spark, 701);
                }
                auto* number = Number::createWithBorder(true);
                number->setScale(1.5f);
                number->setNumber(amount);
                number->setPosition(at + engine::Vec2(0.f, 24.f));
                battleState->addChild(number, 1000);
                // The number is removed from within its own action, and the reference keeps it
                // valid until that is done.
                const engine::RefPtr<Number> keep(number);
                number->runAction(engine::act::sequence({AnimationFactory::damageCount(number, 0.5f * ratio),
                                                         engine::act::call([keep] { keep->remove(); })}));
                if (dead) {
                    if (auto* scene = battleState->getDungeonScene()) {
                        if (p == 1) scene->allyDeadLeft();
                        if (p == 2) scene->allyDeadRight();
                    }
                }
            }));
        } else if (row->getSkillType() == kSkipAttack && effectOnly) {
            // A skip condition shows its effect only for the effect-only mark; a fired trigger
            // just counts its turn.
            effects.push_back(engine::act::call([this, p] {
                auto* effect = CommonEffect::create(kSkipEffect, true);
                if (effect) effect->setFastForwardRatio(ratio);
                battle_hud::playOverPartyBar(battleState, effect, p, nullptr);
            }));
        }
        // The count starts at 1 and rises with each fired trigger. A skill with duration 2 stands
        // at 2 after the first and at 3 after the second, and 3 > 2 ends it, so it acts twice.
        if (condition->getTurnCount() > row->getSkillDuration()) {
            const std::string icon = row->getIcon();
            auto* hide = engine::act::call([this, p, icon, decrement] {
                if (!battleState) return;
                // Started on the battle screen as a separate action, so the 0.2 delay does not
                // hold up the endings that follow.
                battleState->runAction(engine::act::sequence({engine::act::delay(0.2f * ratio), engine::act::call([this, p, icon, decrement] {
                                                                  if (auto* bar = battle_hud::partyBar(battleState, p))
                                                                      bar->visibleConditionIcon(false, icon, battle_hud::iconPosition(p), 1.0f);
                                                                  decrement();
                                                              })}));
            });
            std::string closing = MasterGameTextModel::get(row->getPostText());
            // One for the icon's delayed removal, one for the decrement that closes this ending
            // after its pause.
            pendingAnimations += 2;
            endings.push_back(hide);
            // A fallen ally, or a skill without closing text, gets no message and the shorter
            // pause of 0.8 instead of 1 at ratio 1. In the text, #1# becomes the fighter's name.
            if (!dead && !closing.empty()) {
                auto filled = TemplateModel::create(closing);
                const auto fighter = battle->getAlly(p);
                filled->assign("#1#", fighter ? fighter->getName() : std::string());
                closing = filled->toString();
                endings.push_back(engine::act::call([this, closing] {
                    if (battleState) battleState->addChild(MessageWindow::create(closing, ratio, nullptr), 40);
                }));
                endings.push_back(engine::act::delay(ratio));
            } else {
                endings.push_back(engine::act::delay(0.8f * ratio));
            }
            endings.push_back(engine::act::call(decrement));
            // The condition leaves the battle at once, though its icon is still shown until the
            // ending plays.
            battle->removeAllyCondition(condition);
        }
    }

    const bool several = battle->getEnemyCount() > 1;
    // A negative y stands for the bar's move height: damage passes -1 and is placed there, while
    // the skip effect passes 0 and that value is used as it is.
    auto onEnemyBar = [this, several](int effectId, int i, float y) {
        return engine::act::call([this, effectId, i, several, y] {
            auto* bar = battle_hud::enemyBar(battleState, i);
            auto* effect = bar ? CommonEffect::create(effectId, true) : nullptr;
            if (effect) {
                effect->setFastForwardRatio(ratio);
                if (several) effect->setScale(effect->getScale() * 0.5f);
            }
            battle_hud::play(effect, bar,
                             engine::Vec2(bar ? bar->getContentSize().width / 2.f : 0.f,
                                          y < 0.f ? (bar ? bar->getMoveHeight() : 0.f) : y),
                             100, nullptr);
        });
    };
    for (const auto& condition : enemyConditions) {
        bool effectOnly = false;
        if (!takeTurn(condition, effectOnly)) continue;
        const auto row = MasterConditionAttackSkillModel::get(condition->getSkillId());
        if (!row) continue;
        const int i = condition->getTo();
        bool dead = battle->isDeadEnemy(i);
        if (row->getSkillType() == kDamage) {
            const int amount = conditionDamage(row, battle->getEnemy(i));
            battle->damageToEnemy(i, amount);
            dead = battle->isDeadEnemy(i);
            if (dead) battle->removeEnemyOrder(i);
            effects.push_back(onEnemyBar(kDamageEffect, i, -1.f));
            ++pendingAnimations;
            damage.push_back(engine::act::call([this, i, amount, dead, decrement] {
                // The count is released before the death animation begins, and that animation is
                // not counted, so the phase may end while it is still playing.
                auto next = [this, i, dead, decrement] {
                    decrement();
                    if (dead && battleState) battleState->execEnemyDeadAnimation(i, [] {});
                };
                if (auto* bar = battle_hud::enemyBar(battleState, i)) {
                    // Unlike the party bar, which is given the remaining HP, this one is given the
                    // damage amount.
                    bar->setValue(amount, Config::AIR_DURATION_RATIO * ratio, 0.15f * ratio, next);
                } else {
                    next();
                }
                auto* enemies = battleState ? battleState->getEventNode() : nullptr;
                auto* figure = enemies ? dynamic_cast<Fighter*>(enemies->getChildByTag(i)) : nullptr;
                if (!figure) return;
                const engine::Vec2 at(0.f, figure->getContentSize().height / 2.f);
                if (auto* spark = DamageEffect::create(1)) {
                    spark->setTag(701);
                    spark->setFastForwardRatio(ratio);
                    spark->setPosition(at);
                    figure->addChild(spark, 2);
                }
                auto* number = Number::createWithBorder(true);
                number->setScale(1.5f);
                number->setNumber(amount);
                number->setPosition(at);
                figure->addChild(number, 3);
                const engine::RefPtr<Number> keep(number);
                number->runAction(engine::act::sequence({AnimationFactory::damageCount(number, 0.5f * ratio),
                                                         engine::act::call([keep] { keep->remove(); })}));
            }));
        } else if (row->getSkillType() == kSkipAttack && effectOnly) {
            effects.push_back(onEnemyBar(kSkipEffect, i, 0.f));
        }
        if (condition->getTurnCount() > row->getSkillDuration()) {
            // A dead enemy has just the closing decrement to wait for; a living one also has its
            // icon taken off after 0.2 and a pause of 0.8. Enemies get no closing message.
            ++pendingAnimations;
            if (!dead) {
                ++pendingAnimations;
                const std::string icon = row->getIcon();
                endings.push_back(engine::act::call([this, i, icon, decrement] {
                    if (!battleState) return;
                    battleState->runAction(engine::act::sequence({engine::act::delay(0.2f * ratio), engine::act::call([this, i, icon, decrement] {
                                                                      if (auto* bar = battle_hud::enemyBar(battleState, i))
                                                                          bar->visibleConditionIcon(false, icon, 1.0f);
                                                                      decrement();
                                                                  })}));
                }));
                endings.push_back(engine::act::delay(0.8f * ratio));
            }
            endings.push_back(engine::act::call(decrement));
            battle->removeEnemyCondition(condition);
        }
    }

    std::vector<engine::Action*> main;
    if (!effects.empty()) {
        main.push_back(engine::act::sequence(effects));
        main.push_back(engine::act::delay(0.5f * ratio));
    }
    if (!damage.empty()) {
        main.push_back(engine::act::sequence(damage));
        main.push_back(engine::act::delay(0.8f * ratio));
    }
    if (!endings.empty()) main.push_back(engine::act::sequence(endings));
    if (pendingAnimations > 0) queuedStep = 3;
    // With nothing to play, nothing can be pending either, because each count above was added
    // together with an action.
    if (main.empty()) {
        nextStep = 3;
        queuedStep = 0;
        return;
    }
    // Reached with effects alone, such as a skip effect: no callback is owed, so the sequence
    // itself asks for step 3, after 0.5 seconds at ratio 1.
    if (queuedStep == 0) main.push_back(engine::act::call([this] { nextStep = 3; }));
    runAction(engine::act::sequence(main));
}

void ConditionPhase::onExit() { onExitComplete(); }

void ConditionPhase::onExitComplete()
{
    BattleManager::getInstance()->sync();
    PhaseBase::onExitComplete();
}

void ConditionPhase::debug(const std::shared_ptr<BattleConditionModel>& condition) const {
    if (condition == nullptr) return;
    const auto row = MasterConditionAttackSkillModel::get(condition->getSkillId());
    (void)row;
}

// Puts the icons up for conditions that the battle already carries, without effects and without
// touching turn counts or triggers. A condition with no master row or no bar is passed over.
void ConditionPhase::startBattle()
{
    auto* battle = BattleManager::getInstance();
    allyConditions = battle->getAllyConditionModels();
    for (const auto& condition : allyConditions) {
        const auto row = MasterConditionAttackSkillModel::get(condition->getSkillId());
        auto* bar = battle_hud::partyBar(battleState, condition->getTo());
        if (row && bar) bar->visibleConditionIcon(true, row->getIcon(), battle_hud::iconPosition(condition->getTo()), 1.0f);
    }
    enemyConditions = battle->getEnemyConditionModels();
    for (const auto& condition : enemyConditions) {
        const auto row = MasterConditionAttackSkillModel::get(condition->getSkillId());
        auto* bar = battle_hud::enemyBar(battleState, condition->getTo());
        if (row && bar) bar->visibleConditionIcon(true, row->getIcon(), 1.0f);
    }
}

void ConditionPhase::endBattle()
{
    auto* battle = BattleManager::getInstance();
    allyConditions = battle->getAllyConditionModels();
    for (const auto& condition : allyConditions) {
        if (auto* bar = battle_hud::partyBar(battleState, condition->getTo())) bar->hideConditionIcon();
    }
    // The conditions tell which party bars have an icon to hide, so they are removed last. Enemy
    // bars are not touched here.
    battle->removeAllCondition();
}

}  // namespace tovra
