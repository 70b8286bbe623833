// tovra::DungeonPorterState: the porter's screen of a room: the porter item list itself
// (DungeonPorterItemListState), closed by its cancel or once the items were sent home.
// Main thread only.
#pragma once

#include "screen/dungeon/DungeonPorterItemListState.h"

namespace tovra {

class DungeonPorterState : public DungeonPorterItemListState {
public:
    static DungeonPorterState* create();

    std::string getName() const override { return "tovra::DungeonPorterState"; }

protected:
    DungeonPorterState() = default;
};

}  // namespace tovra
