// TourCentralAnswers: the central tower's runs the local game server serves only to the desktop
// host's tour (--tour), so that the tour comes, by a player's taps and swipes, to the photo after
// a boss of the central tower and to the ending after its last boss. Plain functions of the
// request; any thread.
#pragma once

#include <optional>
#include <string>

#include <jansson.h>

#include "platform/gameserver/GameServerFixture.h"

namespace platform::testing {

class TourCentralAnswers {
public:
    // The central tower's type in the run actions.
    static constexpr int kCentralTower = 3;
    // The boss of the served floors below the top block: the sample master's weak boss, whose
    // photo the package carries.
    static constexpr int kBoss = 3;
    // The first floor of the central tower's top block (its last three floors before the two
    // the client adds, the semi-final and the final one) and the height the tour's story lets
    // the player enter there.
    static constexpr int kTopBlockFloor = 64;
    static constexpr int kTowerHeight = 66;
    // The two waves of the final floor's boss, as the client lays that floor out.
    static constexpr int kFinalBosses[] = {136000, 136001};

    // The answer to a "dungeon/start" of the central tower; nullopt for any other request.
    static std::optional<GameServerFixture::Answer> answer(const GameServerFixture::Request& request);

    // "dungeon/start" at `floor`: three floors, each two rooms long. Below the top block one is
    // a boss room of kBoss: the floor lays its goal at the end away from the start and the boss
    // in front of the goal, which on two rooms is the start itself, so the battle begins as the
    // run enters the floor, from whichever end it starts. The top block's floors hold no room
    // but the start and the goal next to it, one step up or down.
    static std::string dungeonStart(int floor);

    // The master tables the tour's player is served amended (TourAnswers::rowsOf): the central
    // tower's story row lets it climb kTowerHeight ("scenario"), and the final floor's two
    // bosses are added, weak ones ("monster").
    static constexpr const char* kScenario = "scenario";
    static constexpr const char* kMonster = "monster";
    static constexpr const char* kTables[] = {kScenario, kMonster};
    // Amends `rows`, the handed rows of `table` (a JSON object keyed by id); false for a table
    // it does not amend.
    static bool amend(const std::string& table, json_t* rows);
};

}  // namespace platform::testing
