// tovra::DungeonBuyerState: the screen of the dungeon buyer, who buys carried items, opened by the dungeon scene
// in the NPC's room. Least form: it keeps what it was opened with and a tap closes it.
// Main thread only.
#pragma once

#include <string>

#include "app/State.h"

namespace tovra {

class DungeonBuyerState : public State {
public:
    // groupId: the room's "group_id"; nextFloor: the room's "next" floor (0 none); the texts
    // shown when arriving and leaving (keys; leaving may be empty).
    static DungeonBuyerState* create(int groupId, int nextFloor, const std::string& arrivalTextKey,
                        const std::string& leavingTextKey);

    using State::init;
    virtual bool init(int groupId, int nextFloor, const std::string& arrivalTextKey, const std::string& leavingTextKey);
    void update(float dt) override;

    int getGroupId() const { return groupId; }
    int getNextFloor() const { return nextFloor; }
    const std::string& getArrivalTextKey() const { return arrivalTextKey; }
    const std::string& getLeavingTextKey() const { return leavingTextKey; }

protected:
    DungeonBuyerState() = default;

private:
    int groupId = 0;
    int nextFloor = 0;
    std::string arrivalTextKey;
    std::string leavingTextKey;
};

}  // namespace tovra
