// TourOtherTowerAnswers: what the local game server serves only to the desktop host's tour
// (--tour) for runs in other players' towers, so that the tour reaches them by a player's taps:
// two maps in the tour's player's warp map, each naming a tower's owner, the "tower/info" of
// those towers, and their floors. In the companion's tower the room past the start is a meeting
// whose player asks to come along (the ally area then lists a joined player); the rival's tower
// is one floor high, so its first floor is its top and the boss room past the start holds the
// owner, whose enhanced sword ends the battle at its first blow (the battle against the owner,
// lost, and its result). Plain functions of the request, keeping no state (a crash loses
// nothing); any thread.
#pragma once

#include <optional>
#include <string>

#include <jansson.h>

#include "platform/gameserver/GameServerFixture.h"

namespace platform::testing {

class TourOtherTowerAnswers {
public:
    // The owners of the two towers (their user ids, also their maps' ids) and their names, as
    // the warp map's rows show them.
    static constexpr const char* kCompanionOwner = "700001";
    static constexpr const char* kCompanionName = "Wren";
    static constexpr const char* kRivalOwner = "700002";
    static constexpr const char* kRivalName = "Corvin";
    // The player the companion's meeting room holds.
    static constexpr const char* kMetPlayer = "700011";
    static constexpr const char* kMetName = "Ash";

    // "tower/info" and "dungeon/start" of the two towers; nullopt for anything else (the own
    // tower's runs, any other tower's info).
    static std::optional<GameServerFixture::Answer> answer(const GameServerFixture::Request& request);

    // "tower/info" of `owner`'s tower: its owner and height ("" for a tower not served).
    static std::string towerInfo(const std::string& owner);
    // "dungeon/start" of `owner`'s tower: three floors, each one room wide, the start second
    // from the far end and, a swipe up from it, the meeting (companion) or the boss room
    // (rival); "" for a tower not served.
    static std::string dungeonStart(const std::string& owner);

    // Adds the two maps to a "user_data" answer's "user_maps" block (made if missing).
    static void patchUserData(json_t* answer);
};

}  // namespace platform::testing
