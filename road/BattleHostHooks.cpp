/*
 * Turns the run's current room into a monster room and pushes a battle state over the dungeon
 * scene. The room model gets its type and data first, because the room view and the battle are set
 * up after it from the same room.
 */
#include "road/BattleHostHooks.h"

#include <string>

#include "app/StateManager.h"
#include "manager/BattleManager.h"
#include "manager/DungeonManager.h"
#include "model/RoomModel.h"
#include "screen/battle/BattleState.h"
#include "screen/dungeon/DungeonScene.h"
#include "view/Room.h"

extern "C" const char* tovra_host_open_sample_battle() {
    static std::string text;
    auto* states = StateManager::getInstance();
    // A cast of null gives null, so a missing scene and a scene of another kind leave the same
    // way.
    if (!dynamic_cast<tovra::DungeonScene*>(states->getScene())) {
        text = "battle: no dungeon scene to push it over";
        return text.c_str();
    }
    auto room = tovra::DungeonManager::getInstance()->getCurrentRoom();
    if (!room) {
        text = "battle: the run has no current room";
        return text.c_str();
    }
    room->setType(tovra::ROOM_TYPE_MONSTER);
    room->setData(R"({"monster_ids": [1, 2], "drop_coins": [5, 5]})");
    // The room view was built before the room held a battle: its enemy figures come in now,
    // so the labels and bars stand over them.
    auto* scene = dynamic_cast<tovra::DungeonScene*>(states->getScene());
    // Without a room view the figures are skipped and the battle still opens.
    if (scene->getCurrentRoom()) scene->getCurrentRoom()->addEnemyEvent(room);
    tovra::BattleState* battle = tovra::BattleState::create();
    if (!battle) {
        text = "battle: no battle screen";
        return text.c_str();
    }
    states->pushState(battle, [](State::StateEvent) {});
    // The count is read after the push and comes from the battle manager, not from the ids written
    // above.
    text = "battle: " + std::to_string(tovra::BattleManager::getInstance()->getEnemyCount()) +
           " sample monsters over the first room";
    return text.c_str();
}
