// LocalRunServer: the local game server's side of a dungeon run, for the desktop host. It keeps
// one player (coins, gems, owned items, tower records) and answers the run actions the client
// sends ("dungeon/start", "dungeon/next", "dungeon/retry", "dungeon/porter", "dungeon/end") the
// way the real server keeps its books: the entry price leaves the wallet, the coins and items a
// block brought (its after_ values less its before_ values) join the player at each "next" and at
// the end, gems pay for continues and porters, the reached and cleared floors follow the end's
// "cleared_floor" and "has_cleared"; each answer carries the changed blocks. Its floors (sizes,
// monsters, coins, drops) come from its own random stream, seeded by the host.
//
// The player lives in a JSON file (the host keeps it in the data folder, written whole through a
// temporary file and a rename after every change), so a second host process on the same folder
// meets the same player; a crash loses at most the change being written. "user_data" answers
// take the wallet, gems, items and tower records from it (patchUserData).
//
// A fault can be armed for one action (failNext): its next answer is that answer instead (an
// error list, a cut body), the player unchanged. Any thread: one lock over everything.
#pragma once

#include <jansson.h>

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "platform/gameserver/GameServerFixture.h"

namespace platform::testing {

class LocalRunServer {
public:
    struct Item {
        std::string id;
        int masterId = 0;
        int level = 1;
    };
    struct Visit {
        int cleared = 0;
        int reached = 0;
    };

    // `stateFile` "" keeps the player in memory only.
    LocalRunServer(std::string stateFile, uint32_t seed);

    // The answer to a run action, or nothing for any other action.
    std::optional<GameServerFixture::Answer> answer(const GameServerFixture::Request& request);
    // Puts the player's wallet, gems, items and tower records into a "user_data" answer for the
    // player `uid` (whose own tower starts with its first block cleared).
    void patchUserData(json_t* answer, const std::string& uid);
    // The next answer to `action` is `fault` instead of the real one.
    void failNext(const std::string& action, GameServerFixture::Answer fault);
    // "coins C; items N [master ids]; tower T/ID cleared C, reached R" (the tower part only
    // for a tower given), as the host's check compares it with the client's store.
    std::string describe(int towerType, const std::string& towerId) const;
    // Run actions answered so far, by action.
    std::map<std::string, int> counts() const;

private:
    void load();
    void save() const;
    std::string answerStart(json_t* request);
    std::string answerNext(json_t* request);
    std::string answerRetry(json_t* request);
    std::string answerPorter(json_t* request);
    std::string answerEnd(json_t* request);
    json_t* makeFloor(int floor);
    // The block's gains (after_ less before_) credited to the player; the changed blocks set on
    // `answer`.
    void creditBlock(json_t* request, json_t* answer);
    void setWallet(json_t* answer) const;
    void setGems(json_t* answer) const;
    void setItems(json_t* answer, const std::vector<Item>& items) const;
    static json_t* itemJson(const Item& item);
    void setVisit(json_t* answer, int type, const std::string& id) const;

    mutable std::mutex mutex_;
    std::string file_;
    std::mt19937 random_;
    int coins_ = 100;
    int gems_ = 30;
    int nextItemId_ = 91001;
    std::vector<Item> items_;
    std::map<std::pair<int, std::string>, Visit> visits_;
    std::map<std::string, GameServerFixture::Answer> faults_;
    std::map<std::string, int> counts_;
};

}  // namespace platform::testing
