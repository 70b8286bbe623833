/*
 * Leads a visit to the buyer from a welcome question, through the item list if the answer is yes,
 * to a farewell. update works as a small state machine: a step that opens a screen first moves
 * step to a waiting value that the switch ignores, and the callback of that screen sets the step
 * that follows. If the welcome or the list cannot be created, the visit goes straight on to the
 * farewell.
 */
#include "screen/dungeon/DungeonBuyerState.h"

#include "app/StateManager.h"
#include "master/MasterGameTextModel.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "screen/dungeon/DungeonBuyerItemListState.h"
#include "screen/dungeon/NpcVisit.h"
#include "ui/ConfirmDialog.h"

namespace tovra {

using namespace npc_visit;

DungeonBuyerState* DungeonBuyerState::create(int groupId, int nextFloor, const std::string& arrivalTextKey,
                                             const std::string& leavingTextKey) {
    return engine::twoPhaseCreate(new DungeonBuyerState(), [&](DungeonBuyerState* s) {
        return s->init(groupId, nextFloor, arrivalTextKey, leavingTextKey);
    });
}

bool DungeonBuyerState::init(int group, int next, const std::string& arrival, const std::string& leaving) {
    if (!State::init()) return false;
    groupId = group;
    nextFloor = next;
    arrivalTextKey = arrival;
    leavingTextKey = leaving;
    welcomeText = MasterGameTextModel::get(arrival);
    farewellText = npc_visit::farewellText(leaving, next);
    return true;
}

void DungeonBuyerState::onEnter() {
    State::onEnter();
    step = STEP_WELCOME;
}

void DungeonBuyerState::update(float dt) {
    State::update(dt);
    StateManager* states = StateManager::getInstance();
    const engine::RefPtr<DungeonBuyerState> self(this);
    switch (step) {
    case STEP_WELCOME:
        // Set before the dialog is pushed: with step still at STEP_WELCOME, the next update would
        // open a second welcome, and setting it after the push could overwrite the step chosen by
        // the callback.
        step = STEP_WELCOME_OPEN;
        if (auto* welcome = ConfirmDialog::create(welcomeText, false, GRAVITY_LOWER)) {
            states->pushState(welcome, [self](StateEvent answer) {
                // Any answer other than yes counts as a refusal and skips the list.
                self->step = answer.event == ConfirmDialog::EVENT_CONFIRM_YES ? STEP_OPEN_LIST : STEP_FAREWELL;
            });
        } else {
            step = STEP_FAREWELL;
        }
        break;
    case STEP_OPEN_LIST:
        step = STEP_LIST_OPEN;
        if (auto* list = DungeonBuyerItemListState::create(DungeonBuyerItemListState::TYPE_MAIN, groupId)) {
            states->pushState(list, [self](StateEvent) { self->step = STEP_FAREWELL; });
        } else {
            step = STEP_FAREWELL;
        }
        break;
    case STEP_FAREWELL: npc_visit::sayFarewell(this, farewellText, step, STEP_FAREWELL_OPEN); break;
    default: break;
    }
}

}  // namespace tovra
