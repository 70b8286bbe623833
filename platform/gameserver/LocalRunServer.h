// LocalRunServer: the local game server's side of a dungeon run, for the desktop host. It keeps
// one player (coins, gems, owned items, tower records) and answers the run actions the client
// sends ("dungeon/start", "dungeon/next", "dungeon/retry", "dungeon/porter", "dungeon/end") the
// way the real server keeps its books: the entry price leaves the wallet, gems pay for continues
// and porters, the reached and cleared floors follow the end's "cleared_floor" and "has_cleared";
// each answer carries the changed blocks. Its floors (sizes, monsters, coins, drops) come from its
// own random stream, seeded by the host. Strong monsters (Monsters::Strong) are the same monsters
// with every status raised so far that the sample party loses its battles, the boss's too: a
// run to play the defeat and the continue offer; that player starts with the gems of one
// continue besides its own.
//
// Its floors also hold the other rooms a player meets on a floor, on fixed floors of each round
// of six so that every run meets each of them: a meeting and a grave (the first floor of six),
// a buyer, a notice board and a spa (the second), a key in a treasure, the boss's door it opens
// and a porter (the third, a boss floor), a dungeon shop, a mural and a decoration (the fourth),
// a boss fought in waves (the fifth), and a key a monster drops with its boss door (the sixth).
//
// It never takes the client's word for a block's gains: every block of floors it serves (by its
// signature, under the run's explore id) is kept with what each floor can give, the coins of its
// monster and boss rooms, the items of its treasures, bosses and key rooms, what its dungeon shop
// sells and at what price, whether a buyer stands on it, and its porter rooms. A "next" or an
// "end" whose coins (after_ less before_) exceed what the floors played can give (twice the
// drops, plus what the buyer pays for the served or carried items the claim no longer carries,
// less the price of every item it bought in the shop), whose finds hold an item those floors
// never held or sold, or that names a block or floor it never served is refused with an error
// list, the player unchanged. A block is credited once: a repeat of the action that credited it
// (the same signature, and for the end the same explore id) gets the first answer again and
// changes nothing. A porter is answered only for a porter room of the run's open block, paid
// its price in gems for every item, each item one the block served and no porter took before
// (it becomes owned, and no claim may find it again) or one the block carried in (owned already:
// it only goes home); a repeat for the same room gets the first answer again. A continue
// ("dungeon/retry") is charged the server's own price, only while a run of that tower is open
// (started and not ended), and counted in that run's books; any other price, a run never started
// or already ended, or a retry type it does not know is refused the same way.
//
// The player and the books live in a JSON file (the host keeps it in the data folder, written
// whole through a temporary file and a rename after every change), so a second host process on
// the same folder meets the same player and run; a crash loses at most the change being written.
// "user_data" answers take the wallet, gems, items, tower records and the own tower's height from
// it (patchUserData).
//
// A fault can be armed for one action (failNext): its next answer is that answer instead (an
// error list, a cut body), the player unchanged; or (cutNextAfterApplying) the action is applied
// and its answer cut, as when the connection drops after the server committed. Any thread: one
// lock over everything.
#pragma once

#include <jansson.h>

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <random>
#include <set>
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
    // The own tower's height the sample player has: two blocks of three floors, so a whole run
    // plays a start, a "next" and an end.
    static constexpr int OWN_TOWER_FLOORS = 6;
    // The record of the own tower the sample player starts with: its first block cleared (below
    // that, a run is the tutorial's block).
    static constexpr int OWN_TOWER_START_RECORD = 3;

    // The monsters the floors serve: the sample ones, or the same made strong enough to beat
    // the sample party.
    enum class Monsters { Sample, Strong };
    // What a continue costs, in gems (the sample master data's "continue_gem_cost").
    static constexpr int CONTINUE_GEMS = 50;
    // The percentage strong monsters' statuses are raised by (each status times 1 + this / 100).
    static constexpr int STRONG_STATUS_PERCENT = 1000;

    // `stateFile` "" keeps the player in memory only.
    LocalRunServer(std::string stateFile, uint32_t seed, Monsters monsters = Monsters::Sample);

    // The answer to a run action, or nothing for any other action.
    std::optional<GameServerFixture::Answer> answer(const GameServerFixture::Request& request);
    // Puts the player's wallet, gems, items and tower records into a "user_data" answer for the
    // player `uid` (whose own tower starts with its first block cleared).
    void patchUserData(json_t* answer, const std::string& uid);
    // The next answer to `action` is `fault` instead of the real one.
    void failNext(const std::string& action, GameServerFixture::Answer fault);
    // The next answer to `action` is applied, then cut.
    void cutNextAfterApplying(const std::string& action);
    // "coins C; gems G; items N [master ids]; tower T/ID cleared C, reached R" (the tower part
    // only for a tower given), as the host's check compares it with the client's store.
    std::string describe(int towerType, const std::string& towerId) const;
    // The player's coins, gems and owned items as the home's actions change them
    // (HomePlayerBooks): one player serves the run and the home.
    struct Purse {
        int coins = 0;
        int gems = 0;
        std::vector<Item> items;
        int nextItemId = 0;
    };
    // Runs `change` on the purse under the lock; a change that returns true is kept (the file
    // written) and the wallet, gems and items blocks set on `answer`. What `change` returned.
    bool changePurse(const std::function<bool(Purse&)>& change, json_t* answer);
    // The tower records, by tower type and id.
    std::map<std::pair<int, std::string>, Visit> visits() const;
    // Run actions answered so far, by action.
    std::map<std::string, int> counts() const;
    // Continues this server charged so far (by this object, not the file's earlier ones).
    int continuesCharged() const;
    // Strong monsters: every monster of a served floor's rooms gets its statuses raised by
    // STRONG_STATUS_PERCENT ("status_revision" beside "monster_ids" and "boss_id",
    // "seq_status_revision" per wave beside "seq_monster_ids").
    static void strengthen(json_t* floor);

private:
    // What one served floor can give: the coins its monster and boss rooms drop, the items of
    // its treasures, bosses and key rooms (master ids), what its dungeon shop sells (master id,
    // price in coins), whether a buyer stands on it, and the room event ids of its porters.
    struct FloorBooks {
        int coins = 0;
        std::vector<int> items;
        std::vector<std::pair<int, int>> shop;
        bool buyer = false;
        std::vector<int> porters;
    };
    // A block of floors as served, and how it was credited.
    struct Block {
        std::string explore;
        int towerType = 0;
        std::string towerId;
        int firstFloor = 1;
        std::vector<FloorBooks> floors;
        std::string creditedBy;  // the action that credited it, "" while open
        std::string answer;      // that action's answer, given again to a repeat
        std::vector<int> ported;  // served items a porter took home (owned since)
        std::map<int, std::string> porterAnswers;  // by porter room event id
    };
    // An answer's text, or the errors that refuse the request.
    struct Outcome {
        std::string text;
        std::vector<std::pair<std::string, std::string>> errors;  // (code, message)
    };

    void load();
    void save() const;
    Outcome answerStart(json_t* request);
    Outcome answerNext(json_t* request);
    Outcome answerRetry(json_t* request);
    Outcome answerPorter(json_t* request);
    Outcome answerEnd(json_t* request);
    json_t* makeFloor(int floor, FloorBooks& books);
    // The explore id of the run open on the tower (started, not ended), "" when none.
    std::string openRun(int towerType, const std::string& towerId) const;
    // The rooms beyond monsters, bosses and treasures that floor `floor` holds, added to `rooms`
    // and booked (the boss of a top floor `boss`, locked behind a key door there).
    static void addEventRooms(int floor, json_t* rooms, json_t* boss, FloorBooks& books);
    // Serves the block of three floors from `first` for the run `explore`: its floors and
    // signature set on `answer`, its books kept.
    void serveBlock(json_t* answer, const std::string& explore, int towerType, const std::string& towerId, int first);
    // The errors of a block's claim (after_ less before_ coins, the finds among the items) over
    // its floors up to `lastFloor`; none when the floors can give it.
    std::vector<std::pair<std::string, std::string>> checkClaim(json_t* request, const Block& block,
                                                                int lastFloor) const;
    // The block's gains credited to the player; the changed blocks set on `answer`.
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
    int nextExplore_ = 1;
    std::map<std::string, Block> blocks_;  // by signature
    Monsters monsters_ = Monsters::Sample;
    // The runs started and not ended, by tower: their explore id and the continues they paid.
    struct OpenRun {
        std::string explore;
        int continues = 0;
    };
    std::map<std::pair<int, std::string>, OpenRun> openRuns_;
    int continuesCharged_ = 0;
    std::map<std::string, GameServerFixture::Answer> faults_;
    std::set<std::string> commitCuts_;
    std::map<std::string, int> counts_;
};

}  // namespace platform::testing
