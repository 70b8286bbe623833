// testsupport::BattleDriver: a headless battle screen for tests and benchmarks. It drives
// tovra::BattleManager in the screen's calling order (loadDungeonAllies, init, the kind flags,
// start on the attack command, update while isNeedSync, sync after each step, prepareNextBattle
// on entering the command step), cures the party and saves at a boss continue, gives the next
// wave with resetEnemies at phase 10, and plays phase 9 with the condition step's rule effects
// (turn counts, damage of kind 1, removal of expired conditions) without any animation.
//
// It writes one log line per step (the phase asked, the phase executed, the draws the step
// took) and one per hit (target, damage, percentage, hit points, dead, critical, resisted) and
// per result, so that a battle compares as text. The run's state (DungeonManager) and the
// master rows are the caller's. Main thread only.
#pragma once

#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/RandomManager.h"
#include "manager/BattleManager.h"
#include "master/MasterConditionAttackSkillModel.h"
#include "model/BattleConditionModel.h"
#include "model/FighterModel.h"

namespace testsupport {

class BattleDriver {
public:
    using Enemies = tovra::BattleManager::Enemies;

    struct Setup {
        // The waves of enemies; one for an ordinary battle.
        std::vector<Enemies> waves;
        int potions = 0;
        bool boss = false;
        bool avatarBattle = false;
        bool otherTowerOwner = false;
        // Experience fixed by the room; negative for the enemies' sum.
        int fixedRewardExp = -1;
        // A party of the test's own in place of loadDungeonAllies() (the first wave only).
        std::optional<tovra::BattleManager::Party> party;
    };

    // Called right after the boss-continue save (the resume tests end the process there).
    std::function<void()> afterContinueSave;
    // Called right after phase 10 gave the next wave (the sequential battle was saved).
    std::function<void()> afterWave;
    // Steps counted by run(); a battle that takes more ends as a failure.
    int maxSteps = 100000;
    // Off: no log (the benchmarks time the steps alone).
    bool logging = true;
    // Boss continues the player takes; at the next one the party stays down (defeat).
    int maxContinues = 1;

    // The screen's entry: the party of the run, init, the flags, and the wave already reached
    // when the battle resumes between waves.
    void begin(const Setup& setup)
    {
        setup_ = setup;
        ended_ = false;
        steps_ = 0;
        continues_ = 0;
        auto* battle = tovra::BattleManager::getInstance();
        const auto party = setup.party ? *setup.party : battle->loadDungeonAllies();
        const int waves = static_cast<int>(setup.waves.size());
        battle->init(party, setup.waves.front(), setup.potions, waves > 1 ? waves : 0);
        if (waves > 1) battle->setIsSequentialBattle(true);
        if (setup.boss) battle->setBossBattle();
        if (setup.avatarBattle) battle->setIsAvatarBattle(true);
        if (setup.otherTowerOwner) battle->setIsOtherTowerOwnerBattle(true);
        if (setup.fixedRewardExp >= 0) battle->setFixedRewardExp(setup.fixedRewardExp);
        const int won = battle->getWinSeqBattleCount();
        if (waves > 1 && won > 0 && won < waves) battle->resetEnemies(setup.waves[static_cast<std::size_t>(won)]);
        line("begin allies " + std::to_string(battle->getAllyCount()) + " potions " +
             std::to_string(battle->getPotions()) + " wave " + std::to_string(won) + " elapse " +
             std::to_string(battle->getElapse()));
    }

    // One frame: the attack command when the battle waits, then at most one step. False once
    // the battle has ended (phase 7).
    bool frame()
    {
        if (ended_) return false;
        auto* battle = tovra::BattleManager::getInstance();
        if (!battle->isNeedSync() && battle->getPhase() == tovra::PHASE_COMMAND) battle->start();
        if (!battle->isNeedSync()) return true;
        auto& stream = tovra::RandomManager::getInstance()->rules();
        const auto before = stream.getDrawCount();
        battle->update();
        ++steps_;
        const auto event = battle->getPhaseEvent();
        if (logging) {
            line("step " + std::to_string(steps_) + " phase " + std::to_string(event->getPhase()) + " -> " +
                 std::to_string(battle->getPhase()) + " draws " + std::to_string(stream.getDrawCount() - before));
            logEvent(*event);
        }
        switch (battle->getPhase()) {
        case tovra::PHASE_COMMAND:
            battle->prepareNextBattle();
            return true;  // the attack command comes with the next frame
        case tovra::PHASE_BOSS_CONTINUE:
            if (continues_ >= maxContinues) {
                line("continue declined");
                break;
            }
            ++continues_;
            for (int p = 0; p < 3; ++p) {
                if (battle->getAlly(p)) battle->cureToAlly(p);
            }
            battle->saveBattleExpendition();
            line("continue: party cured and saved");
            if (afterContinueSave) afterContinueSave();
            break;
        case tovra::PHASE_CONDITIONS:
            playConditions();
            break;
        case tovra::PHASE_NEXT_WAVE: {
            const auto wave = static_cast<std::size_t>(battle->getWinSeqBattleCount());
            if (wave < setup_.waves.size()) battle->resetEnemies(setup_.waves[wave]);
            line("wave " + std::to_string(wave));
            if (afterWave) afterWave();
            break;
        }
        case tovra::PHASE_END:
            ended_ = true;
            return false;
        default:
            break;
        }
        battle->sync();
        return true;
    }

    // Frames until the end; false when the battle took more than maxSteps steps.
    bool run()
    {
        while (frame()) {
            if (steps_ > maxSteps) return false;
        }
        return true;
    }

    const std::string& log() const { return log_; }
    int steps() const { return steps_; }
    bool ended() const { return ended_; }

    // The rule effects of the condition step: new conditions start (turn count 1), triggered
    // ones count a turn and act (kind 1 takes hit points), expired ones are removed.
    static void applyConditions(std::string* log = nullptr)
    {
        auto* battle = tovra::BattleManager::getInstance();
        auto allies = battle->getAllyConditionModels();
        auto enemies = battle->getEnemyConditionModels();
        for (auto* side : {&allies, &enemies}) {
            for (const auto& condition : *side) {
                if (condition->getTurnCount() == 0) {
                    condition->setTurnCount(1);
                    condition->offTrigger();
                }
            }
        }
        for (int enemySide = 0; enemySide < 2; ++enemySide) {
            for (const auto& condition : enemySide ? enemies : allies) {
                if (condition->getEffectOnlyEvent()) {
                    condition->setEffectOnlyEvent(false);
                } else if (condition->getFireEvent()) {
                    condition->offTrigger();
                    condition->setTurnCount(condition->getTurnCount() + 1);
                } else {
                    continue;
                }
                const auto row = tovra::MasterConditionAttackSkillModel::get(condition->getSkillId());
                if (!row) continue;  // no row: no effect, and no duration to run out
                const int to = condition->getTo();
                if (row->getSkillType() == 1) {
                    const auto fighter = enemySide ? battle->getEnemy(to) : battle->getAlly(to);
                    int damage = 0;
                    if (row->getSkillDamageType() == 1) {
                        damage = row->getSkillDamage();
                    } else if (row->getSkillDamageType() == 2 && fighter) {
                        damage = static_cast<int>(static_cast<float>(fighter->getMaxHp()) *
                                                  (static_cast<float>(row->getSkillDamage()) / 100.0f));
                    }
                    if (enemySide) {
                        battle->damageToEnemy(to, damage);
                        if (battle->isDeadEnemy(to)) battle->removeEnemyOrder(to);
                    } else if (fighter) {
                        battle->damageToAlly(to, damage);
                    }
                    if (log) {
                        *log += std::string("  condition ") + (enemySide ? "enemy " : "ally ") + std::to_string(to) +
                                " damage " + std::to_string(damage) + " hp " +
                                std::to_string(enemySide ? battle->getEnemyHp(to) : battle->getAllyHp(to)) + "\n";
                    }
                }
                if (condition->getTurnCount() > row->getSkillDuration()) {
                    if (enemySide) {
                        battle->removeEnemyCondition(condition);
                    } else {
                        battle->removeAllyCondition(condition);
                    }
                    if (log) *log += std::string("  condition ends on ") + (enemySide ? "enemy " : "ally ") + std::to_string(to) + "\n";
                }
            }
        }
    }

private:
    void playConditions() { applyConditions(logging ? &log_ : nullptr); }

    void line(const std::string& text)
    {
        if (logging) log_ += text + "\n";
    }

    static std::string percent(float value)
    {
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, "%.2f", static_cast<double>(value));
        return buffer;
    }

    void logHits(const tovra::BattlePhaseEvent::Attacks& hits)
    {
        for (const auto& hit : hits) {
            line("  hit " + std::to_string(hit->getTo()) + " damage " + std::to_string(hit->getDamage()) + " " +
                 percent(hit->getPercentage()) + "% hp " + std::to_string(hit->getCurrentHp()) +
                 (hit->getIsDead() ? " dead" : "") + (hit->getIsCritical() ? " critical" : "") +
                 (hit->getIsResistance() ? " resisted" : ""));
        }
    }

    void logEvent(const tovra::BattlePhaseEvent& event)
    {
        if (const auto& ally = event.allyAttackEvent) {
            line("  ally " + std::to_string(ally->getFrom()) + " combo " + std::to_string(ally->getCombo()) + " skill " +
                 std::to_string(ally->getSkillId()) + (ally->getIsAllDead() ? " all dead" : ""));
            logHits(ally->getAttack());
        }
        if (const auto& enemy = event.enemyAttackEvent) {
            line("  enemy " + std::to_string(enemy->getFrom()) + " skill " + std::to_string(enemy->getSkillId()) +
                 (enemy->getIsFirst() ? " first" : "") + (enemy->getIsAllDead() ? " all dead" : ""));
            logHits(enemy->getAttack());
        }
        if (const auto& result = event.resultEvent) {
            std::string ids;
            for (const int id : result->getEnemies()) ids += (ids.empty() ? "" : ",") + std::to_string(id);
            line("  result type " + std::to_string(result->getRewardType()) + " turn " +
                 std::to_string(result->getRewardTurn()) + " exp " + std::to_string(result->getRewardExp()) +
                 " coin " + std::to_string(result->getRewardCoin()) + " potions " +
                 std::to_string(result->getPosions()) + " enemies [" + ids + "]");
        }
    }

    Setup setup_;
    std::string log_;
    int steps_ = 0;
    int continues_ = 0;
    bool ended_ = false;
};

}  // namespace testsupport
