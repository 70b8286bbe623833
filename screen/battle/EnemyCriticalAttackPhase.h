// tovra::EnemyCriticalAttackPhase: battle phase 3: an enemy's critical blow. The targets' bars
// drain slowly towards the computed hit points (ratio x |shown - after| x k / maximum seconds,
// k 3 while potions are held, else 1; a bar of maximum 0 takes no time), a critical label over
// each bar, a red flash and a hard shake. While the bars drain, the potion button (global event
// 5) pauses them and opens the potion overlay; a target healed there escapes the blow, the
// others resume from the value they showed. The phase ends when every hit has finished.
// Main thread only.
#pragma once

#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "screen/battle/EnemyAttackPhase.h"

namespace tovra {

class BattleSingleAttackEvent;

class EnemyCriticalAttackPhase final : public EnemyAttackPhase {
public:
    using EnemyAttackPhase::EnemyAttackPhase;

    void updateActive(float dt) override;
    void onResume() override;
    void onExit() override;
    engine::Action* getAttackedAction() override;

    bool getIsDraining() const { return isDraining; }
    int getCriticalFinishedCount() const { return criticalFinishedCount; }

private:
    void attacked();
    void drain(const std::shared_ptr<BattleSingleAttackEvent>& hit, int from, float seconds);
    float drainFactor() const;

    std::function<void(const std::shared_ptr<BattleSingleAttackEvent>&, bool)> hitFinished;
    int criticalHitCount = 0;
    int criticalFinishedCount = 0;
    bool isDraining = false;
    std::vector<int> finishedTargets;
    std::unordered_map<int, int> pausedHp;
};

}  // namespace tovra
