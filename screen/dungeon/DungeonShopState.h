// tovra::DungeonShopState: the visit of the dungeon shop keeper, opened by the dungeon scene in
// the shop's room. It plays the shop music, asks whether to look at the goods, shows the list
// of this shop group's offers for the run's weekday, and says goodbye (when there is a
// farewell); then it pops itself with (0, 0). Steps: 1 welcome, 2 welcome open, 3 open the
// list, 4 list open, 5 farewell, 6 farewell open. Main thread only.
#pragma once

#include <string>

#include "app/State.h"
#include "screen/dungeon/NpcVisit.h"

namespace tovra {

class DungeonShopState : public State {
public:
    using Step = npc_visit::Step;

    // groupId: the room's "group_id"; nextFloor: the room's "next" floor (0 none); the keys of
    // the welcome and the farewell (the farewell may be empty).
    static DungeonShopState* create(int groupId, int nextFloor, const std::string& arrivalTextKey,
                                    const std::string& leavingTextKey);

    using State::init;
    virtual bool init(int groupId, int nextFloor, const std::string& arrivalTextKey, const std::string& leavingTextKey);
    void onEnter() override;
    void update(float dt) override;
    std::string getName() const override { return "tovra::DungeonShopState"; }

    int getGroupId() const { return groupId; }
    int getNextFloor() const { return nextFloor; }
    const std::string& getArrivalTextKey() const { return arrivalTextKey; }
    const std::string& getLeavingTextKey() const { return leavingTextKey; }
    int getStep() const { return step; }
    const std::string& getWelcomeText() const { return welcomeText; }
    const std::string& getFarewellText() const { return farewellText; }

protected:
    DungeonShopState() = default;

private:
    int step = 0;
    int groupId = 0;
    int nextFloor = 0;
    std::string arrivalTextKey;
    std::string leavingTextKey;
    std::string welcomeText;
    std::string farewellText;
};

}  // namespace tovra
