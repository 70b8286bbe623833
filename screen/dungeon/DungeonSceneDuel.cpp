// The dungeon scene on a duel tower floor: the countdown, the resume of an interrupted floor by
// the duel state, the walk into the first room after the level set-up, and the door that opens
// after a won duel battle. A rival list closed with no rival offered ends the run as giving up does.
#include <memory>

#include "Classes/Util/TemplateModel.h"
#include "app/EventManager.h"
#include "app/StateManager.h"
#include "manager/DuelManager.h"
#include "manager/DungeonManager.h"
#include "master/MasterGameTextModel.h"
#include "model/PlayerModel.h"
#include "model/RoomModel.h"
#include "platform/engine/Actions.h"
#include "screen/dungeon/DungeonScene.h"
#include "screen/dungeon/RetireDialog.h"
#include "screen/home/DuelSelectState.h"
#include "screen/items/StatusUpState.h"
#include "ui/FloorMap.h"
#include "ui/MessageDialog.h"
#include "ui/MoneyPanel.h"
#include "view/Room.h"

namespace tovra {

namespace {

// Drives a duel floor as a chain of delayed actions and state callbacks, with the duel manager's
// state telling where to pick it up. A tick of duelStep sees the reboot flag and hands that state
// to resumeDuel, which enters the chain at the matching point: rival list, level message, status
// screen, walk, door. Input goes off before the door sequence and comes back in
// walkThroughDuelDoor, so a path that disables it has to reach that method.
DungeonManager* dungeon() { return DungeonManager::getInstance(); }
DuelManager* duel() { return DuelManager::getInstance(); }
StateManager* states() { return StateManager::getInstance(); }

constexpr float WARNING_SECONDS = 60.f;

}  // namespace

void DungeonScene::duelStep(float dt, bool tick) {
    // Clamped at zero: with 0.01 left and a dt of 0.03 the timer becomes 0, not -0.02. The
    // countdown runs on each call, while the panel and the reboot check wait for a tick.
    timer = timer - dt > 0.f ? timer - dt : 0.f;
    if (!tick) return;
    if (timerPanel) {
        timerPanel->setIsMax(timer <= WARNING_SECONDS);
        timerPanel->setSecond(timer);
    }
    if (!duel()->getReboot()) return;
    // Cleared before resuming, so the next tick does not start the same sequence a second time.
    duel()->setReboot(false);
    resumeDuel(duel()->getState());
}

void DungeonScene::resumeDuel(int state) {
    DungeonScene* self = this;
    switch (state) {
    case DuelManager::DUEL_STATE_NONE:
    case DuelManager::DUEL_STATE_LOADED:
        duelLevelStep();
        lockScreen(true);
        runAction(engine::act::sequence({engine::act::delay(1.0f), engine::act::call([self] {
            // The lock covers only the one-second wait; it has to be lifted before the rival list
            // opens, as the player must be able to choose there.
            self->lockScreen(false);
            states()->pushState(DuelSelectState::create(), [self](State::StateEvent closing) {
                if (closing.event == DuelSelectState::EVENT_CLOSE) {
                    // Closed with no rival offered: no duel to walk to; the run ends as when the
                    // player gives it up.
                    dungeon()->setResultType(DungeonManager::RESULT_TYPE_RETIRED);
                    EventManager::getInstance()->setEvent(RetireDialog::GLOBAL_EVENT_RETIRED, 0);
                    return;
                }
                self->duelLevelMessage(false);
            });
        })}));
        return;
    case DuelManager::DUEL_STATE_SELECTED:
        // The level set-up is run again here, because the interruption came after the rival was
        // chosen but before the walk moved the state on to DUEL_STATE_FLOOR.
        duelLevelStep();
        duelLevelMessage(true);
        return;
    case DuelManager::DUEL_STATE_FLOOR:
        runAction(engine::act::sequence({engine::act::delay(1.2f), engine::act::call([self] { self->openDuelDoor(); })}));
        return;
    case DuelManager::DUEL_STATE_BATTLE_OVER:
        runAction(engine::act::sequence(
            {engine::act::delay(1.2f), engine::act::call([self] { self->updateBattleTowerWinFloor(); })}));
        return;
    default:
        // 4: the player is already walking; above 5 the floor is done.
        return;
    }
}

void DungeonScene::duelLevelStep() {
    auto player = dungeon()->getPlayer();
    if (!player) return;
    player->initStatus();
    player->updateStatus();
    // Experience is added after the status has been initialised, as a single amount looked up for
    // the level below the start level: a start level of 10 asks for the total of 9.
    player->addExp(PlayerModel::getNextTotalExp(duel()->getStartLevel() - 1));
}

void DungeonScene::duelLevelMessage(bool setsFloorState) {
    auto text = TemplateModel::create(MasterGameTextModel::get("txt_dungeon_init_lv"));
    text->assign("#1#", duel()->getStartLevel());
    DungeonScene* self = this;
    states()->pushState(MessageDialog::create(text->toString(), true, GRAVITY_DEFAULT), [self, setsFloorState](State::StateEvent) {
        auto player = dungeon()->getPlayer();
        StatusUpState* status = StatusUpState::create(dungeon()->loadStatusLockModel());
        // Without a status screen or a player the walk starts directly, otherwise the chain would
        // stop here with the door shut.
        if (!status || !player) {
            self->duelWalk(setsFloorState);
            return;
        }
        status->setDealPoint(player->popStatusPoint());
        status->setBattleStatus(player->getBattleStatus());
        states()->pushState(status, [self, setsFloorState](State::StateEvent) { self->duelWalk(setsFloorState); });
    });
}

void DungeonScene::duelWalk(bool setsFloorState) {
    DungeonManager* run = dungeon();
    // Set before autoSave so that the save is made with the flag already on.
    run->setIsEnterLevelAlreadySet(true);
    run->autoSave();
    isInputEnabled = false;
    if (setsFloorState) duel()->setState(DuelManager::DUEL_STATE_FLOOR);
    DungeonScene* self = this;
    runAction(engine::act::sequence({engine::act::delay(0.5f), engine::act::call([self] { self->openDuelDoor(); })}));
}

void DungeonScene::openDuelDoor() {
    // The gate in the room model is opened first, then the door in the view. With no room view
    // there is no animation to wait for, so the walk follows at once and input still returns.
    if (auto room = dungeon()->getCurrentRoom()) room->setGate(DIRECTION_UP, 1);
    DungeonScene* self = this;
    auto walkOn = [self] { self->walkThroughDuelDoor(DuelManager::DUEL_STATE_WAY_UP); };
    if (currentRoom) {
        currentRoom->openSesame(DIRECTION_UP, walkOn);
    } else {
        walkOn();
    }
}

void DungeonScene::walkThroughDuelDoor(int nextState) {
    DungeonManager* run = dungeon();
    isInputEnabled = true;
    // The map door is removed with the player's coordinates as they are before the move.
    if (FloorMap* map = getFloorMap()) map->removeDoor(DIRECTION_UP, run->getPlayerX(), run->getPlayerY());
    move(DIRECTION_UP);
    duel()->setState(static_cast<DuelManager::DuelState>(nextState));
}

void DungeonScene::updateBattleTowerWinFloor() {
    DungeonManager* run = dungeon();
    auto room = run->getCurrentRoom();
    if (room) room->setGate(DIRECTION_UP, 1);
    isInputEnabled = false;
    DungeonScene* self = this;
    auto walkOn = [self] { self->walkThroughDuelDoor(DuelManager::DUEL_STATE_CLEARED); };
    // Holds walkOn by value, because blackOut may run it after this method has returned.
    auto openDoor = [self, walkOn] {
        if (self->currentRoom) {
            self->currentRoom->openSesame(DIRECTION_UP, walkOn);
        } else {
            walkOn();
        }
    };
    if (isBlackIn) {
        blackOut(openDoor);
    } else {
        openDoor();
    }
    if (!room) return;
    FloorMap* map = getFloorMap();
    const Direction sides[] = {DIRECTION_DOWN, DIRECTION_LEFT, DIRECTION_RIGHT};
    // Shuts the ways other than up: gates at 1 go to 2 in the model, on the map and in the view.
    // With down 1, left 0 and right 1, down and right are closed and left is untouched.
    for (Direction side : sides) {
        if (room->getGate(side) != 1) continue;
        room->setGate(side, 2);
        if (map) map->addDoor(side, run->getPlayerX(), run->getPlayerY());
        if (currentRoom) currentRoom->closeDoor(side, [] {});
    }
}

}  // namespace tovra
