// What the run road's source files share (RunRoad.cpp and its parts by concern: the battle, the
// continue, the rooms, the sales, the memory and summary): its pace, its finger's strokes, and
// how its lines name where the run stands and what it holds. Main thread only, as the road.
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/StateManager.h"
#include "manager/DungeonManager.h"
#include "model/RoomModel.h"
#include "model/UserItemModel.h"
#include "platform/engine/Types.h"
#include "road/HostFinger.h"

namespace tovra::host_road {

// Frames a settled screen is given to offer a button the road knows before the road stops.
inline constexpr int kNoButtonFrames = 600;
// Presses in a row, each leaving what a player sees as it was, after which the road stops: the
// button does not take the finger, or the screen does not answer it.
inline constexpr int kMaxIdlePresses = 6;
// Times the road asks a goal again (its magic circle tapped) after the climb was refused.
inline constexpr int kMaxGoalAsks = 3;
// Frames left to a press to take effect before the road looks again.
inline constexpr int kPressFrames = 8;
// A finger stroke that steps in a direction (up, right, down, left): the finger drags the room
// the other way, from the middle of the part of the room view a player sees.
inline const engine::Vec2 kSwipeWays[4] = {{0.f, -60.f}, {-60.f, 0.f}, {0.f, 60.f}, {60.f, 0.f}};
inline const char* const kDirectionNames[4] = {"up", "right", "down", "left"};
inline const int kDx[4] = {0, 1, 0, -1};
inline const int kDy[4] = {-1, 0, 1, 0};

inline DungeonManager* run() { return DungeonManager::getInstance(); }
inline HostFinger* finger() { return HostFinger::getInstance(); }

// "T turns, C coins, items N [masters]": what the run holds where it stands.
inline std::string standing() {
    std::vector<int> ids;
    for (const auto& item : run()->getItems())
        if (item) ids.push_back(item->getMasterItemId());
    std::sort(ids.begin(), ids.end());
    std::string text = std::to_string(run()->getTurn()) + " turns, " + std::to_string(run()->getCoins()) + " coins, items " +
                       std::to_string(ids.size()) + " [";
    for (size_t i = 0; i < ids.size(); ++i) text += (i ? " " : "") + std::to_string(ids[i]);
    return text + "]";
}

// "floor F, room (x,y)": where the run stands, as every line names it.
inline std::string where() {
    return "floor " + std::to_string(run()->getFloorNum()) + ", room (" + std::to_string(run()->getPlayerX()) + "," +
           std::to_string(run()->getPlayerY()) + ")";
}

inline std::string roomName(int type) {
    switch (type) {
        case ROOM_TYPE_NONE: return "empty";
        case ROOM_TYPE_START: return "start";
        case ROOM_TYPE_GOAL: return "goal";
        case ROOM_TYPE_MONSTER: return "monster";
        case ROOM_TYPE_ITEM: return "treasure";
        case ROOM_TYPE_ITEM_UNNAMED: return "opened treasure";
        case ROOM_TYPE_BOSS: return "boss";
        case ROOM_TYPE_KEY_ITEM: return "key";
        case ROOM_TYPE_KEY_MONSTER: return "key monster";
        case ROOM_TYPE_KEY_BOSS: return "key boss";
        case ROOM_TYPE_SPA: return "spa";
        case ROOM_TYPE_MURAL: return "mural";
        case ROOM_TYPE_MEET: return "meeting";
        case ROOM_TYPE_OTHER_PLAYER: return "other player";
        case ROOM_TYPE_BOARD: return "board";
        case ROOM_TYPE_DUNGEON_SHOP: return "shop";
        case ROOM_TYPE_DECO: return "deco";
        case ROOM_TYPE_PORTER: return "porter";
        case ROOM_TYPE_BUYER: return "buyer";
        case ROOM_TYPE_GRAVE: return "grave";
        case ROOM_TYPE_SEQ_BOSS: return "sequence boss";
        default: return "type " + std::to_string(type);
    }
}

inline bool isKeyRoom(int type) {
    return type == ROOM_TYPE_KEY_ITEM || type == ROOM_TYPE_KEY_MONSTER || type == ROOM_TYPE_KEY_BOSS ||
           type == ROOM_TYPE_KEY_SEQ_BOSS;
}

inline std::string carried() {
    const auto items = run()->getItems();
    std::string text = std::to_string(items.size()) + " item" + (items.size() == 1 ? "" : "s");
    return text;
}

inline std::string itemsText(std::vector<int> ids);

inline std::string itemsText(const std::vector<std::shared_ptr<UserItemModel>>& items) {
    std::vector<int> ids;
    for (const auto& item : items)
        if (item) ids.push_back(item->getMasterItemId());
    return itemsText(std::move(ids));
}

inline std::string itemsText(std::vector<int> ids) {
    std::sort(ids.begin(), ids.end());
    std::string text = std::to_string(ids.size()) + " [";
    for (size_t i = 0; i < ids.size(); ++i) text += (i ? " " : "") + std::to_string(ids[i]);
    return text + "]";
}

// The tower of the road's run, for the data check once it has ended.
inline int g_towerType = 0;
inline std::string g_towerId;


}  // namespace tovra::host_road
