#include "screen/dungeon/DungeonBuyerState.h"

#include "platform/engine/TwoPhaseCreate.h"
#include "screen/dungeon/TapToClose.h"

namespace tovra {

DungeonBuyerState* DungeonBuyerState::create(int groupId, int nextFloor, const std::string& arrivalTextKey,
                                   const std::string& leavingTextKey) {
    return engine::twoPhaseCreate(new DungeonBuyerState(), [&](DungeonBuyerState* s) {
        return s->init(groupId, nextFloor, arrivalTextKey, leavingTextKey);
    });
}

bool DungeonBuyerState::init(int group, int next, const std::string& arrival, const std::string& leaving) {
    if (!initView(true)) return false;
    groupId = group;
    nextFloor = next;
    arrivalTextKey = arrival;
    leavingTextKey = leaving;
    return tap_to_close::addCatcher(this);
}

void DungeonBuyerState::update(float dt) {
    (void)dt;
    tap_to_close::popOnTap(this);
}

}  // namespace tovra
