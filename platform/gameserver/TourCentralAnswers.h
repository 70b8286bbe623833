// TourCentralAnswers: the central tower's runs the local game server serves only to the desktop
// host's tour (--tour), so that the tour comes, by a player's taps, to the photo after a boss of
// the central tower. Plain functions of the request; any thread.
#pragma once

#include <optional>
#include <string>

#include "platform/gameserver/GameServerFixture.h"

namespace platform::testing {

class TourCentralAnswers {
public:
    // The central tower's type in the run actions.
    static constexpr int kCentralTower = 3;
    // The boss of the served floors: the sample master's weak boss, whose photo the package
    // carries.
    static constexpr int kBoss = 3;

    // The answer to a "dungeon/start" of the central tower; nullopt for any other request.
    static std::optional<GameServerFixture::Answer> answer(const GameServerFixture::Request& request);

    // "dungeon/start": three floors, each two rooms long, one a boss room of kBoss. The floor
    // lays its goal at the end away from the start and the boss in front of the goal, which on
    // two rooms is the start itself, so the battle begins as the run enters the floor, from
    // whichever end it starts.
    static std::string dungeonStart();
};

}  // namespace platform::testing
