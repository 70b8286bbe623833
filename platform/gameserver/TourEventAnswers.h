// TourEventAnswers: the event tower the local game server serves only to the desktop host's tour
// (--tour), so the tour reaches the damage-ranking score of an event boss by a player's taps: an
// event of the damage-ranking kind added to the master's events (listed first on the warp map's
// event tower list), floors of its tower laid out so that one swipe towards the near end leads
// from each start to what comes next, its boss on the top floor, and the end's answer with the
// event's ranking and the score pieces of the run.
// Plain functions of the request, keeping nothing (a crash loses nothing); any thread.
#pragma once

#include <optional>
#include <string>

#include <jansson.h>

#include "platform/gameserver/GameServerFixture.h"

namespace platform::testing {

class TourEventAnswers {
public:
    // The event (and its tower's id): one the sample master does not define.
    static constexpr int kEventId = 3;
    // Its tower's height, one block: the top floor, whose boss the ranking scores.
    static constexpr int kTowerHeight = 3;
    // The boss of the top floor: the sample master's weakest monster, which the sample party
    // beats with its first command (the ranking counts only a boss won by one command).
    static constexpr int kBoss = 5;

    // "dungeon/start" and "dungeon/end" of the event's tower (tower type 5, tower id kEventId);
    // nullopt for any other request.
    static std::optional<GameServerFixture::Answer> answer(const GameServerFixture::Request& request);

    // "dungeon/start": the block's three floors, each one room wide with a mural at the far
    // end; the mural hangs only on a room whose far wall is bare and empty, which a one-wide
    // floor has only at its far end, so the maze generator can finish a floor only with the
    // start next to the mural. The lower floors are three rooms long: one swipe from the start
    // is the goal. The top floor is four long, with kBoss in the room past the start, before
    // the goal.
    static std::string dungeonStart();
    // "dungeon/end": the event's ranking open (event tower status 1) and the run's rank, its new
    // record and its score pieces: the local server weighs nothing and scores the attack, guard
    // and turn pieces as the numbers the battle sent for them.
    static std::string dungeonEnd(const std::string& body);

    // The master tables the tour's player is served amended (TourAnswers::rowsOf), a row added
    // to each: the event ("event": the damage-ranking kind, kTowerHeight high, listed first), its
    // name ("event_text") and its tower's configuration ("tower_config": its turns, and the
    // chosen deck's guardians as allies).
    static constexpr const char* kEvent = "event";
    static constexpr const char* kEventText = "event_text";
    static constexpr const char* kTowerConfig = "tower_config";
    static constexpr const char* kTables[] = {kEvent, kEventText, kTowerConfig};
    // Amends `rows`, the handed rows of `table` (a JSON object keyed by id); false for a table
    // it does not amend.
    static bool amend(const std::string& table, json_t* rows);
};

}  // namespace platform::testing
