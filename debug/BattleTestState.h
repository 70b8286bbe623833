// tovra::BattleTestState: root state of tovra::BattleTestScene. Steps through every monster of
// the master data (its figure over a room view, its numbers at a chosen status revision),
// collects monsters with their revisions ("Add") and starts a real battle against them
// ("Play", the shown monster alone when nothing was added) in tovra::BattlePlayTestState. The
// battle reads its monsters from the current room of the dungeon run: the room's data text is
// saved, the picks are written into it for the battle, and the saved text goes back character
// for character when the battle pops, with the picks emptied. Without a current room or without
// monster rows, "Play" (and without monsters the stepper) logs one line and does
// nothing. The close (99) pops the running scene.
// Main thread only.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/State.h"

namespace tovra {

class DefaultLabel;
class Enemy;
class MasterMonsterModel;

class BattleTestState : public State {
public:
    enum Event : int {
        EVENT_NEXT = 1,
        EVENT_PREVIOUS = 2,
        EVENT_REVISION_UP = 3,
        EVENT_REVISION_DOWN = 4,
        EVENT_ADD = 5,
        EVENT_PLAY = 6,
        EVENT_CLOSE = 99,
    };
    enum Tag : int {
        TAG_ID = 11,
        TAG_NAME,
        TAG_HP,
        TAG_ATTACK,
        TAG_DEFENSE,
        TAG_SPEED,
        TAG_LUCK,
        TAG_REVISION,
        TAG_ENEMY = 20,
    };

    static BattleTestState* create();
    bool init() override;
    void update(float dt) override;
    std::string getName() const override { return "tovra::BattleTestState"; }

    // Shows the monster at the index: figure, aggregated model, labels.
    void updateEnemy();
    // Hides the state and writes the picks into the current room's data.
    void prepareBattleState();
    // Shows the state, puts the saved room data back and empties the picks.
    void restoreBattleState();

    // The room data of a battle against the picks: `stored` read as a JSON object (an empty one
    // when it is not one) with "monster_ids", "status_revision", "coins_revision" (0s) and
    // "exp_revision" (0s) set, written compactly.
    static std::string battleRoomData(const std::string& stored, const std::vector<int>& ids,
                                      const std::vector<int>& revisions);

    const std::vector<int>& getMonsterIds() const { return monsterIds; }
    const std::vector<int>& getPickedIds() const { return pickedIds; }
    const std::vector<int>& getPickedRevisions() const { return pickedRevisions; }
    int getIndex() const { return index; }
    int getStatusRevision() const { return statusRevision; }
    std::shared_ptr<MasterMonsterModel> getMonster() const { return monster; }

protected:
    BattleTestState() = default;

private:
    void pick();
    void play();
    void setLabel(int tag, const std::string& text);

    std::vector<int> pickedIds;
    std::vector<int> pickedRevisions;
    std::vector<int> monsterIds;
    int index = 0;
    int statusRevision = 0;
    std::shared_ptr<MasterMonsterModel> monster;
    std::string savedRoomData;
    Enemy* enemy = nullptr;  // child
};

}  // namespace tovra
