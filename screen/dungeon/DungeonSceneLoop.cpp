// The dungeon scene's per-frame step: the clocks, the state stack, the header's counters and
// the pending global event; room arrival and the start of a room's event.
#include "app/EventManager.h"
#include "app/StateManager.h"
#include "manager/DungeonManager.h"
#include "model/RoomModel.h"
#include "screen/dungeon/DungeonScene.h"
#include "screen/dungeon/GameOverState.h"
#include "ui/MoneyPanel.h"
#include "view/BalconyOutside.h"
#include "view/Room.h"

namespace tovra {

namespace {

DungeonManager* dungeon() { return DungeonManager::getInstance(); }

constexpr int EVENT_GAME_OVER = 3;
constexpr int EVENT_OUT_OF_TURNS = 4;

}  // namespace

void DungeonScene::update(float dt) {
    SceneBase::update(dt);
    const float sum = secondTick + dt;
    const bool tick = sum > 1.0f;
    secondTick = tick ? 0.f : sum;
    DungeonManager* run = dungeon();
    run->updateDungeonTime(dt, tick);
    StateManager::getInstance()->update(dt);
    if (balconyOutside) balconyOutside->updateDelta(dt);
    if (!suppressUpdateTurnView && run->getTurn() != shownTurn) updateTurn();
    if (run->getCoins() != shownCoins) {
        shownCoins = run->getCoins();
        if (engine::Node* header = getHeader()) {
            if (auto* coins = dynamic_cast<MoneyPanel*>(header->getChildByTag(TAG_COIN_PANEL))) coins->countTo(shownCoins);
        }
    }

    // The scene takes the arrival of a room view here; every other code stays in the mailbox
    // for the screens and handlers that read it.
    const EventManager::Slot pending = EventManager::getInstance()->getEvent();
    if (pending.event == Room::EVENT_ARRIVED) roomArrival();
}

void DungeonScene::roomArrival() {
    // Only the lock the step took is given back: an arrival from elsewhere unlocks nothing.
    if (holdsMoveLock) {
        holdsMoveLock = false;
        lockScreen(false);
    }
    DungeonManager* run = dungeon();
    if (run->getIsInBalcony() && run->getPlayerY() != 0 && balconyOutside) {
        balconyOutside->removeFromParent(true);
        balconyOutside = nullptr;
    }
    EventManager::getInstance()->clear();
    if (isPriorityRoomEvent() || run->getIsInBalcony() || run->getTurn() != 0) {
        triggerRoomEvent();
    } else {
        EventManager::getInstance()->setEvent(EVENT_OUT_OF_TURNS, 0);
        isInputEnabled = false;
    }
}

bool DungeonScene::isPriorityRoomType(int type) {
    switch (type) {
    case ROOM_TYPE_GOAL:
    case ROOM_TYPE_MONSTER:
    case ROOM_TYPE_MEET:
    case ROOM_TYPE_BOSS:
    case ROOM_TYPE_KEY_MONSTER:
    case ROOM_TYPE_KEY_BOSS:
    case ROOM_TYPE_BATTLE:
    case ROOM_TYPE_ROOF_BOSS:
    case ROOM_TYPE_SEQ_BOSS:
    case ROOM_TYPE_KEY_SEQ_BOSS:
    case ROOM_TYPE_ROOF_SEQ_BOSS:
        return true;
    default:
        return false;
    }
}

bool DungeonScene::isPriorityRoomEvent() const {
    auto room = dungeon()->getCurrentRoom();
    return room && isPriorityRoomType(room->getType());
}

void DungeonScene::triggerRoomEvent() {
    isInputEnabled = true;
    isSwipeArmed = false;
    if (currentRoom) currentRoom->enableTouch();
    auto room = dungeon()->getCurrentRoom();
    if (!room) return;
    switch (room->getType()) {
    case ROOM_TYPE_UNNAMED_13:
        // The event is spent.
        room->setType(ROOM_TYPE_NONE);
        break;
    case ROOM_TYPE_DUNGEON_SHOP:
        setShopScene();
        break;
    case ROOM_TYPE_PORTER:
        setPorterScene();
        break;
    case ROOM_TYPE_BUYER:
        setBuyerScene();
        break;
    default:
        break;
    }
}

void DungeonScene::checkTurn() {
    if (dungeon()->getTurn() <= 0) EventManager::getInstance()->setEvent(EVENT_OUT_OF_TURNS, 0);
}

void DungeonScene::tryGameOver() {
    if (dungeon()->getTowerType() == TOWER_TYPE_DUEL) {
        StateManager::getInstance()->pushState(GameOverState::create(GameOverState::GAME_OVER_TYPE_DEFEAT), nullptr);
        return;
    }
    EventManager::getInstance()->setEvent(EVENT_GAME_OVER, 0);
}

}  // namespace tovra
