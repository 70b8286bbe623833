// The floor's other rooms: the kinds met and answered once each, the locked doors the road's swipes
// opened, and the taps of the room view (a key's treasure box, the board, the grave, a met player's
// detail glass).
#include "road/RunRoad.h"

#include <jansson.h>

#include <algorithm>
#include <type_traits>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "app/StateManager.h"
#include "manager/BattleManager.h"
#include "manager/DungeonManager.h"
#include "manager/UserDataManager.h"
#include "model/FighterModel.h"
#include "model/FloorModel.h"
#include "model/RoomModel.h"
#include "model/UserItemModel.h"
#include "platform/engine/EngineTesting.h"
#include "platform/engine/Node.h"
#include "platform/files/Files.h"
#include "road/HostFinger.h"
#include "road/RoadTap.h"
#include "road/RunRoadShared.h"
#include "screen/dungeon/DungeonScene.h"
#include "ui/Button.h"
#include "view/Room.h"
#include "view/Treasure.h"

namespace tovra::host_road {

std::string RunRoad::roomKind(int type) {
    switch (type) {
        case ROOM_TYPE_MEET: return "meeting";
        case ROOM_TYPE_OTHER_PLAYER: return "other player";
        case ROOM_TYPE_BOARD: return "board";
        case ROOM_TYPE_KEY_ITEM: return "key item";
        case ROOM_TYPE_KEY_MONSTER: return "key monster";
        case ROOM_TYPE_KEY_BOSS: return "key boss";
        case ROOM_TYPE_SEQ_BOSS: return "sequence boss";
        case ROOM_TYPE_DUNGEON_SHOP: return "shop";
        case ROOM_TYPE_SPA: return "spa";
        case ROOM_TYPE_MURAL: return "mural";
        case ROOM_TYPE_DECO: return "deco";
        case ROOM_TYPE_PORTER: return "porter";
        case ROOM_TYPE_BUYER: return "buyer";
        case ROOM_TYPE_GRAVE: return "grave";
        default: return "";
    }
}

std::string RunRoad::roomKey(const std::string& kind) const {
    return std::to_string(run()->getFloorNum()) + "/" + std::to_string(run()->getPlayerX()) + "," +
           std::to_string(run()->getPlayerY()) + "/" + kind;
}

void RunRoad::noteRoomKind() {
    auto floor = run()->getFloorData();
    auto room = run()->getCurrentRoom();
    if (!floor || !room) return;
    visitedCells_.insert(run()->getPlayerY() * floor->getWidth() + run()->getPlayerX());
    const std::string here = where();
    // A locked door the road's swipe went through: answered once the road stands behind it with
    // its key spent. A door opened before a resume was spent by the process that died.
    if (!doorRoom_.empty() && doorRoom_ == roomKey("locked door")) {
        if (carriedCount(doorKey_) < doorKeysBefore_ && roomsDone_.insert(doorRoom_).second) {
            ++roomsAnswered_["locked door"];
            keysUsed_.push_back(doorKey_);
            say(here + ": the locked door opened by key " + std::to_string(doorKey_) + "; " + carried());
        }
        doorRoom_.clear();
    }
    // Murals and decorations offer nothing to press: passing through is all a player does, so
    // one is answered once the road has stepped out of it.
    const std::string standing = roomKey("");
    if (standing != standingIn_) {
        if (!passing_.empty() && roomsDone_.insert(passing_).second) {
            ++roomsAnswered_[passing_.substr(passing_.rfind('/') + 1)];
        }
        passing_.clear();
        standingIn_ = standing;
    }
    const std::string kind = roomKind(room->getType());
    if ((kind == "mural" || kind == "deco") && !roomsDone_.count(roomKey(kind))) passing_ = roomKey(kind);
    if (kind.empty() || !roomsSeen_.insert(roomKey(kind)).second) return;
    ++roomsMet_[kind];
}

int RunRoad::carriedCount(int master) {
    int n = 0;
    for (const auto& item : run()->getItems())
        if (item && item->getMasterItemId() == master) ++n;
    return n;
}

void RunRoad::noteDoorAhead(int dir) {
    // A swipe through a locked door whose key the run carries: the door is met here, and
    // answered once the road stands behind it (noteRoomKind).
    doorRoom_.clear();
    auto room = run()->getCurrentRoom();
    auto next = run()->getNextRoom(static_cast<Direction>(dir));
    if (!room || !next || room->getGate(dir) != RoomModel::GATE_DOOR) return;
    const int key = next->getIntData("key_id");
    if (key == 0 || !run()->hasItemByMasterId(key)) return;
    doorRoom_ = std::to_string(run()->getFloorNum()) + "/" + std::to_string(run()->getPlayerX() + kDx[dir]) + "," +
                std::to_string(run()->getPlayerY() + kDy[dir]) + "/locked door";
    doorKey_ = key;
    doorKeysBefore_ = carriedCount(key);
    if (roomsSeen_.insert(doorRoom_).second) {
        ++roomsMet_["locked door"];
    }
}

bool RunRoad::wantsVisit(int cell, int type) const {
    const std::string kind = roomKind(type);
    if (visitedCells_.count(cell)) return false;
    // One of each kind answered is the road's errand; a key room is the key's target.
    if (kind.empty() || kind == "other player" || kind == "sequence boss" || kind.rfind("key ", 0) == 0) return false;
    auto count = [kind](const std::map<std::string, int>& counts) {
        auto it = counts.find(kind);
        return it == counts.end() ? 0 : it->second;
    };
    // The mural or decoration the road stands in is answered as it steps out.
    const bool passingOne = !passing_.empty() && passing_.substr(passing_.rfind('/') + 1) == kind;
    return count(roomsAnswered_) + count(answeredBefore_) == 0 && !passingOne;
}

bool RunRoad::pressForRoom(Button* button, const std::string& kind, const std::string& line) {
    if (!button || !finger()->press(button)) return false;
    aim_ = Aim::Room;
    aimRoom_ = kind;
    aimKey_ = roomKey(kind);
    cooldown_ = kPressFrames;
    settle_.hold();
    say(where() + ": " + line);
    return true;
}

void RunRoad::roomAnswered() {
    if (aimRoom_ == "key item" || aimRoom_ == "meeting") {
        // Answered once the room shows it (noteAnswer), which is what the run saves.
        awaitAnswer(aimRoom_);
        aimRoom_.clear();
        return;
    }
    // The sales are answered once the run shows what they moved (noteRoomMoves): a sale a kill
    // cut before it was saved is made again after the resume, as a player would.
    if (aimRoom_ == "shop" || aimRoom_ == "buyer" || aimRoom_ == "porter") {
        if (!roomsDone_.count(aimKey_)) {
            pendingKind_ = aimRoom_;
            pendingKey_ = aimKey_;
            coinsBefore_ = run()->getCoins();
            gemsBefore_ = UserDataManager::getInstance()->getTotalGems();
        }
        aimRoom_.clear();
        return;
    }
    if (aimRoom_.empty() || !roomsDone_.insert(aimKey_).second) return;
    ++roomsAnswered_[aimRoom_];
    aimRoom_.clear();
}

bool RunRoad::tapRoomEvent(DungeonScene* scene) {
    auto room = run()->getCurrentRoom();
    Room* view = scene->getCurrentRoom();
    if (!room || !view) return false;
    const std::string kind = roomKind(room->getType());
    if (kind.empty() || roomsDone_.count(roomKey(kind))) return false;
    if (kind == "key item") {
        ClickableNode* box = HostFinger::findClickable(view, [](ClickableNode* c) {
            auto* t = dynamic_cast<Treasure*>(c);
            return t && !t->getOpened();
        });
        if (!box || !finger()->press(box)) return false;
        aim_ = Aim::Room;  // awaited once the box takes the finger, answered once it opened
        aimRoom_ = kind;
        aimKey_ = roomKey(kind);
        cooldown_ = kPressFrames;
        settle_.hold();
        say(where() + ": tapped the key's treasure box");
        return true;
    }
    if (kind == "board") return pressForRoom(tovra::RoadTap::find(view, Room::EVENT_BOARD), "", "tapped the notice board");
    if (kind == "grave") return pressForRoom(tovra::RoadTap::find(view, Room::EVENT_GRAVE), kind, "tapped the grave");
    if (kind == "other player")
        return pressForRoom(tovra::RoadTap::find(view, Room::EVENT_DETAIL), kind, "tapped the met player's detail glass");
    return false;
}

bool RunRoad::closeZoom(DungeonScene* scene) {
    // The notice board of the room the run stands in, zoomed in: its catcher and its close button.
    auto room = run()->getCurrentRoom();
    if (!room || room->getType() != ROOM_TYPE_BOARD || !scene->getChildByTag(DungeonScene::TAG_ZOOM_CATCHER)) return false;
    auto* close = dynamic_cast<Button*>(scene->getChildByTag(DungeonScene::TAG_ZOOM_CLOSE));
    if (!close || !tovra::RoadTap::pressable(close)) return false;
    return pressForRoom(close, "board", "closed the zoomed board by its " + HostFinger::describe(close));
}

}  // namespace tovra::host_road
