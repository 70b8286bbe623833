/*
 * Drives the visit as a small step machine: each update acts on the current step, and the answers
 * of the pushed dialog and list set the next one. Those callbacks only write the step, so what
 * follows runs in a later update of this state. A dialog or list that cannot be created leads
 * straight to the end step, so the visit still closes.
 */
#include "screen/dungeon/DungeonPorterState.h"

#include "app/StateManager.h"
#include "master/MasterGameTextModel.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "screen/dungeon/DungeonPorterItemListState.h"
#include "ui/ConfirmDialog.h"

namespace tovra {

DungeonPorterState* DungeonPorterState::create() {
    return engine::twoPhaseCreate(new DungeonPorterState(), [](DungeonPorterState* s) { return s->init(); });
}

bool DungeonPorterState::init() { return State::init(); }

void DungeonPorterState::onEnter() {
    State::onEnter();
    step = STEP_HELLO;
}

void DungeonPorterState::update(float dt) {
    State::update(dt);
    StateManager* states = StateManager::getInstance();
    // The callbacks copy this reference, which keeps the state alive for as long as they are held.
    const engine::RefPtr<DungeonPorterState> self(this);
    switch (step) {
    case STEP_HELLO:
        // Set before the push, so later frames reach the default case instead of pushing a second
        // dialog, and a step written by the answer is not overwritten.
        step = STEP_WAITING;
        if (auto* hello = ConfirmDialog::create(MasterGameTextModel::get("txt_porter_hello"), false, GRAVITY_LOWER)) {
            states->pushState(hello, [self](StateEvent answer) {
                self->step = answer.event == ConfirmDialog::EVENT_CONFIRM_YES ? STEP_OPEN_LIST : STEP_END;
            });
        } else {
            step = STEP_END;
        }
        break;
    case STEP_OPEN_LIST:
        step = STEP_WAITING;
        if (auto* list = DungeonPorterItemListState::create()) {
            states->pushState(list, [self](StateEvent) { self->step = STEP_END; });
        } else {
            step = STEP_END;
        }
        break;
    case STEP_END:
        step = STEP_WAITING;
        // Its own close: a notice pushed over it meanwhile stays, and the porter leaves after it.
        states->closeState(this);
        break;
    default: break;
    }
}

}  // namespace tovra
