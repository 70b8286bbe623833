// Fixture of the room event, event loop, end-of-run and duel tests: a run started against the
// loopback server on an open 3 x 1 floor whose first room the test chooses, the scene entered
// (the room's event runs on entry unless the room is entered as spent). Taps at design points.
#pragma once

#include <functional>
#include <string>

#include "app/BgmManager.h"
#include "app/StateManager.h"
#include "manager/BattleManager.h"
#include "manager/DuelManager.h"
#include "manager/UserDataManager.h"
#include "screen/dungeon/ExplorerState.h"
#include "store/UserDefaultManager.h"
#include "tests/screen/dungeon/DungeonSceneFixture.h"
#include "tests/support/Taps.h"
#include "view/Room.h"
#include "view/Treasure.h"

namespace dungeon_scene_test {

class RoomEventFixture : public DungeonSceneFixture {
protected:
    void TearDown() override {
        tovra::BattleManager::getInstance()->clear();
        tovra::DuelManager::getInstance()->reset(false);
        // The end of a run starts music that would outlive the test.
        tovra::BgmManager::getInstance()->resetForTesting();
        DungeonSceneFixture::TearDown();
    }
    // Floor `floor` of `maxFloor`; the first room (0, 0) of that type and data.
    void enterRoom(int type, const std::string& data = "{}", tovra::TowerType tower = tovra::TOWER_TYPE_PLAYER,
                   const std::string& towerId = "1", int floor = 1, int maxFloor = 3, bool spent = false) {
        ASSERT_EQ(startRun(tower, towerId, floor, maxFloor), 0);
        openFloor(3, 1, 0, 0);
        auto room = roomAt(0, 0);
        room->setType(static_cast<tovra::RoomType>(type));
        room->setData(data);
        room->setFinished(spent);
        if (beforeEnter) beforeEnter();
        enter();
        if (!leavesOnEntry) {
            ASSERT_NE(scene, nullptr);
        }
        room->setFinished(false);
        frames(1);
    }
    // Runs after the run is set up, before the scene enters.
    std::function<void()> beforeEnter;
    // The room's event replaces the scene while it enters.
    bool leavesOnEntry = false;

    static State* top() { return StateManager::getInstance()->getCurrent(); }
    template <class T>
    static T* topAs() { return dynamic_cast<T*>(top()); }
    static bool atRoot() { return topAs<tovra::ExplorerState>() != nullptr; }
    static void tapAt(const engine::Vec2& at) {
        engine::testing::touchDown(0, at);
        frames(1);
        engine::testing::touchUp(0, at);
        frames(1);
    }
    // Closes the top state with that pair, as its own close would: the pair is the answer the
    // state hands its opener when it pops (a battle's outcome, a visit's end), set by the state
    // itself after its own steps, not by a button; the tests here are about what the scene does
    // with it.
    static void closeTop(int event, int value = 0) {
        for (int i = 0; i < 120 && top()->isAnimating(); ++i) frames(1);  // no pair while it slides in
        State* state = top();
        state->setEvent(event, value);
        StateManager::getInstance()->popState();
        frames(1);
    }
    // An event in the scene's mailbox as a room, a timer, a counter or a screen closing posts it
    // (the scene's own buttons are tapped instead); each call says which.
    static void post(int code, int value = 0) { tovra::EventManager::getInstance()->setEvent(code, value); }
    // Taps the current room's treasure box (a touch node of its own, not a button) at its
    // visible middle; the box must take the touch.
    ::testing::AssertionResult tapTreasure() {
        engine::Node* box = scene->getCurrentRoom() ? scene->getCurrentRoom()->getEnemyEvent() : nullptr;
        if (dynamic_cast<tovra::Treasure*>(box) == nullptr) return ::testing::AssertionFailure() << "no treasure box";
        return test_support::tapCell(box, box);
    }
    static tovra::UserDefaultManager* settings() { return tovra::UserDefaultManager::getInstance(); }
};

}  // namespace dungeon_scene_test
