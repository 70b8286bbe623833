#pragma once
// tovra::TowerType: the kind of tower a floor, run or master row belongs to.
// tovra::Direction: a side of a floor room, as the rooms' gates and the maze generator number
// them. tovra::AllyIndex: the two ally slots of a run. tovra::WeekDay: a day of the week as
// Converter::getWeekDayValue numbers it. The small kinds that records and rules share.

namespace tovra {

enum TowerType : int {
    TOWER_TYPE_NONE = 0,
    TOWER_TYPE_PLAYER = 1,       // a player's own tower or one visited
    TOWER_TYPE_UNDERGROUND = 2,
    TOWER_TYPE_CENTRAL = 3,
    TOWER_TYPE_EVENT = 5,
    TOWER_TYPE_DUEL = 10,
    TOWER_TYPE_GOLDEN = 100,
};

// Rooms are numbered row by row (index y x width + x, row 0 at the top).
enum Direction : int {
    DIRECTION_UP = 0,     // toward y - 1
    DIRECTION_RIGHT = 1,  // toward x + 1
    DIRECTION_DOWN = 2,   // toward y + 1
    DIRECTION_LEFT = 3,   // toward x - 1
};

enum AllyIndex : int {
    ALLY_INDEX_LEFT = 0,
    ALLY_INDEX_RIGHT = 1,
};

// 0 Sunday to 6 Saturday.
using WeekDay = int;

}  // namespace tovra
