/*
 * Lands an enemy's blows as drains that the player can interrupt with a potion. attacked() starts
 * a drain per target, updateActive() watches for the potion event, freezes the bars still running
 * and pushes the cure overlay, and onResume() restarts or closes the hits according to the
 * manager's list of critical targets. Every hit that ends on its own goes through hitFinished,
 * whose count closes the phase. The finished targets and frozen values link these steps and are
 * cleared on exit.
 */
#include "screen/battle/EnemyCriticalAttackPhase.h"

#include <algorithm>
#include <cstdlib>

#include "Classes/Util/Animation/AnimationFactory.h"
#include "Classes/Util/Animation/Between.h"
#include "app/ColorCode.h"
#include "app/EventManager.h"
#include "app/ScreenManager.h"
#include "app/StateManager.h"
#include "manager/BattleManager.h"
#include "platform/engine/Actions.h"
#include "platform/engine/BlendFunc.h"
#include "platform/engine/Sprite.h"
#include "screen/battle/BattleCureState.h"
#include "screen/battle/BattleHud.h"
#include "screen/battle/BattleState.h"
#include "screen/battle/EnemyHitShow.h"
#include "ui/AllySlider.h"
#include "ui/EnemySlider.h"
#include "ui/FractionNumber.h"
#include "view/BattleTextEffect.h"

namespace tovra {

namespace {

constexpr int kPotionEvent = 5;
constexpr int kQuadOut = 12;

bool contains(const std::vector<int>& list, int value)
{
    return std::find(list.begin(), list.end(), value) != list.end();
}

// Seconds for a bar to drain from `from` to `to`: a whole bar takes ratio x k; a bar of
// maximum 0 takes none.
float drainSeconds(float ratio, int from, int to, float k, int maximum)
{
    if (maximum <= 0) return 0.f;
    // For example, a bar of maximum 1000 going from 600 to 350 with k 3 and ratio 1 takes 250 x 3
    // / 1000 = 0.75 s.
    return ratio * static_cast<float>(std::abs(from - to)) * k / static_cast<float>(maximum);
}

}  // namespace

// Holding a potion makes the drain three times as long, and with it the time in which
// updateActive() accepts the potion event. The stock is read at each call, so a resumed drain uses
// the count of that moment.
float EnemyCriticalAttackPhase::drainFactor() const
{
    return BattleManager::getInstance()->getPotions() >= 1 ? 3.0f : 1.0f;
}

// The base's attacked() is not virtual, so the action is built again here to bind this class's own
// version; without this override the plain hits would land.
engine::Action* EnemyCriticalAttackPhase::getAttackedAction()
{
    return engine::act::call([this] { attacked(); });
}

// A missing bar ends the hit at once so that the count still adds up. The callback holds the hit
// itself, which keeps it alive until the bar is down.
void EnemyCriticalAttackPhase::drain(const std::shared_ptr<BattleSingleAttackEvent>& hit, int from, float seconds)
{
    (void)from;
    auto* bar = battle_hud::partyBar(battleState, hit->getTo());
    if (!bar) {
        hitFinished(hit, false);
        return;
    }
    bar->setValue(hit->getCurrentHp(), seconds, [this, hit] { hitFinished(hit, false); }, true);
}

void EnemyCriticalAttackPhase::attacked()
{
    auto* battle = BattleManager::getInstance();
    const auto event = enemy_hit_show::event();
    const auto hits = event ? event->getAttack() : BattlePhaseEvent::Attacks{};
    battle->cleanCriticalAttackingTo();
    // All of this state has to be ready before the first drain, since hitFinished can run inside
    // the loop below when a bar is missing.
    criticalHitCount = static_cast<int>(hits.size());
    isDraining = true;
    criticalFinishedCount = 0;
    finishedTargets.clear();
    pausedHp.clear();
    // Recording the target lets a pause or resume pass over it, so no hit is counted twice. A
    // cured target counts as finished but does not fall, even if its hit says it died.
    hitFinished = [this](const std::shared_ptr<BattleSingleAttackEvent>& hit, bool cured) {
        finishedTargets.push_back(hit->getTo());
        if (!cured) enemy_hit_show::fallIfDead(battleState, *hit);
        if (++criticalFinishedCount == criticalHitCount) {
            isDraining = false;
            nextStep = 4;
        }
    };
    if (hits.empty()) {
        isDraining = false;
        nextStep = 4;
        return;
    }
    const int from = event->getFrom();
    if (battle->isEnemyForceNormalAttackCondition(from)) {
        if (auto* bar = battle_hud::enemyBar(battleState, from)) bar->shakeConditionIcon(ratio);
    }
    auto* hud = battle_hud::hud(battleState);
    for (const auto& hit : hits) {
        const int p = hit->getTo();
        // The manager's list is what onResume() consults after the overlay: a target no longer on
        // it is taken as cured.
        battle->addCriticalAttackingTo(p);
        auto* label = BattleTextEffect::createCritical();
        if (label) {
            label->setScale(0.75f);
            label->setFastForwardRatio(ratio);
            // Each hit gets a label, but it shows only where that particular hit was critical.
            label->setVisible(hit->getIsCritical());
        }
        auto* bar = battle_hud::partyBar(battleState, p);
        if (bar) {
            const float seconds = drainSeconds(ratio, bar->getCurrentValue(), hit->getCurrentHp(), drainFactor(), bar->getMaxHp());
            if (p == 0) {
                if (auto* number = battle_hud::avatarNumber(battleState)) number->setCurrent(hit->getCurrentHp());
            }
            if (label) {
                label->setPosition(p == 0 ? engine::Vec2(320.f, bar->getPosition().y + 64.f)
                                          : engine::Vec2(bar->getPosition().x, bar->getPosition().y + 32.f));
            }
            drain(hit, bar->getCurrentValue(), seconds);
        } else {
            hitFinished(hit, false);
        }
        if (label && hud) {
            hud->addChild(label, 10);
            label->play();
        }
        enemy_hit_show::show(battleState, *hit, ratio, true);
    }

    if (battleState && battleState->getParent()) {
        auto* parent = battleState->getParent();
        const auto screen = ScreenManager::getInstance()->getFullScreenRect();
        auto* flash = engine::Sprite::create();
        // The sheet reaches 80 beyond the screen on each side so that its edges stay out of sight
        // while the parent it hangs from shakes.
        flash->setTextureRect(engine::Rect(screen.origin.x - 80.f, screen.origin.y - 80.f, screen.size.width + 160.f,
                                           screen.size.height + 160.f));
        flash->setPosition(engine::Vec2(ScreenManager::TARGET_WIDTH / 2.f, ScreenManager::TARGET_HEIGHT / 2.f));
        flash->setColor(ColorCode::RED);
        flash->setBlendFunc(engine::BlendFunc::Additive);
        parent->addChild(flash, 9999);
        // The flash also carries the parent's shake, so it must outlive its own fade: at ratio 1
        // it is transparent after 0.2 s but is removed only after 0.7 s.
        flash->runAction(engine::act::sequence({engine::act::parallel({engine::act::onTarget(parent, AnimationFactory::shake(parent, 80.f, 0.7f * ratio)),
                                                                       Between::to(flash, "alpha:0", 0.2f * ratio, kQuadOut)}),
                                                engine::act::removeNode()}));
    }
    if (battle->getPotions() >= 1 && battleState) battleState->shineCureButton(true);
}

void EnemyCriticalAttackPhase::updateActive(float dt)
{
    // The base goes first, so if it has just moved to sub-step 4, the test below no longer lets a
    // potion interrupt.
    EnemyAttackPhase::updateActive(dt);
    auto* battle = BattleManager::getInstance();
    auto* mailbox = EventManager::getInstance();
    if (currentStep != 2 || !isDraining || mailbox->getEvent().event != kPotionEvent || battle->getPotions() < 1) return;
    // Clearing the event keeps the same press from opening the overlay again on a later frame.
    mailbox->clear();
    const auto event = enemy_hit_show::event();
    for (const auto& hit : event ? event->getAttack() : BattlePhaseEvent::Attacks{}) {
        if (contains(finishedTargets, hit->getTo())) continue;
        if (auto* bar = battle_hud::partyBar(battleState, hit->getTo())) {
            // The value is noted before the animation stops, as onResume() restarts the drain from
            // it.
            pausedHp[hit->getTo()] = bar->getCurrentValue();
            bar->stopCriticalAnimation();
        }
    }
    if (auto* overlay = BattleCureState::create(battleState))
        StateManager::getInstance()->pushState(overlay, [](State::StateEvent) {});
}

// Three outcomes are possible for a hit not yet finished: with the list empty, the whole phase
// ends; with only this target gone from it, the hit closes as cured; otherwise its drain starts
// again.
void EnemyCriticalAttackPhase::onResume()
{
    auto* battle = BattleManager::getInstance();
    const auto event = enemy_hit_show::event();
    const auto hits = event ? event->getAttack() : BattlePhaseEvent::Attacks{};
    const auto critical = battle->getCriticalAttackingToList();
    if (critical.empty()) {
        // This way out bypasses hitFinished, so no ally drops even if a hit was marked deadly.
        for (const auto& hit : hits) {
            if (auto* bar = battle_hud::partyBar(battleState, hit->getTo())) bar->stopAllAnimations();
        }
        isDraining = false;
        nextStep = 4;
        return;
    }
    for (const auto& hit : hits) {
        if (contains(finishedTargets, hit->getTo())) continue;
        if (!contains(critical, hit->getTo())) {
            hitFinished(hit, true);
            continue;
        }
        auto* bar = battle_hud::partyBar(battleState, hit->getTo());
        if (!bar) continue;
        const auto paused = pausedHp.find(hit->getTo());
        const int v = paused != pausedHp.end() ? paused->second : bar->getCurrentValue();
        // The bar is put back to its frozen value first. Frozen at 400 of 1000, with factor 3 and
        // ratio 1, it then drains for 400 x 3 / 1000 = 1.2 s, whatever value the hit ends on.
        bar->setValue(v);
        // The whole remaining value drains again at the pace of a full bar (ratio x k).
        const float seconds = bar->getMaxHp() > 0 ? ratio * static_cast<float>(v) * drainFactor() / static_cast<float>(bar->getMaxHp()) : 0.f;
        drain(hit, v, seconds);
    }
}

// The cleanup comes before the base call because that call completes the exit at once.
void EnemyCriticalAttackPhase::onExit()
{
    criticalFinishedCount = 0;
    finishedTargets.clear();
    pausedHp.clear();
    isDraining = false;
    BattleManager::getInstance()->cleanCriticalAttackingTo();
    if (battleState) battleState->shineCureButton(false);
    EnemyAttackPhase::onExit();
}

}  // namespace tovra
