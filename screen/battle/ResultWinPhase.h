// tovra::ResultWinPhase: battle phase 4, a won battle. It shows "you win" with the turn bonus,
// removes the potions used from the run, records the defeated monsters, shares the experience
// between the avatar and the allies (integer division) and steps the experience bar through the
// levels gained (all of them fitted into 2 x ratio seconds, no step under 1/30 s), drops the
// coins (added to the run 1.5 s later) and, with guardian allies, shows their stamina cost.
// A full-screen catcher posts global event 20 on a tap; the summary phase after it clears that
// event. Main thread only.
#pragma once

#include <memory>

#include "manager/BattleManager.h"
#include "screen/battle/PhaseBase.h"

namespace tovra {

class ResultWinPhase final : public PhaseBase {
public:
    enum Tag : int { TAG_EXP_BAR = 801, TAG_TAP_CATCHER = 802, TAG_LABEL_WIN = 803, TAG_BONUS = 804 };
    static constexpr int ACTION_TAG_WAIT = 464;
    static constexpr int POTION_ITEM_ID = 5000001;
    static constexpr float STEP_TIME = 0.15f;

    using PhaseBase::PhaseBase;

    void onEnter() override;
    void onExit() override;
    void updateActive(float dt) override;
    void onExitComplete() override;

    float getStepTime() const { return stepTime; }
    int getLevelsPerStep() const { return levelsPerStep; }
    int getLevelsLeft() const { return levelsLeft; }
    // The pacing of the experience bar for that many levels at that ratio: (step time,
    // levels per step).
    static void pace(int levels, float ratio, float& stepTime, int& levelsPerStep);

private:
    void closingCall(int turns);

    float elapsed = 0.f;
    int levelsLeft = 0;
    int shownLevel = 0;
    float stepTime = STEP_TIME;
    int levelsPerStep = 1;
    int hopDone = 0;
    float activeTime = 0.f;
};

// What both result phases share.
// The potions the battle used, taken out of the run.
void removeUsedPotions(int potionsLeft);
// The result record of the battle manager's present step, or null.
std::shared_ptr<BattleManager::ResultEvent> currentResultEvent();
// The stamina panel of a side (0 left, 1 right) counting from `before` to the guardian's stamina
// now, then the side's figure tinted tired when none is left; null without panel or guardian.
engine::Action* staminaCostAction(BattleState* screen, int side, int before);

}  // namespace tovra
