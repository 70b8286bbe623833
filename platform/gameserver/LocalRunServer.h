// LocalRunServer: the local game server's side of a dungeon run, for the desktop host. It keeps
// one player (coins, gems, owned items, tower records) and answers the run actions the client
// sends ("dungeon/start", "dungeon/next", "dungeon/retry", "dungeon/porter", "dungeon/end") the
// way the real server keeps its books: the entry price leaves the wallet, gems pay for continues
// and porters, the record and the clear's gems follow the floors the run reached and the bosses it
// beat; each answer carries the changed blocks. Strong monsters (Monsters::Strong) are the same
// monsters with every status raised so far that the sample party loses its battles, the boss's
// too: a run to play the defeat and the continue offer; that player starts with the gems of one
// continue besides its own.
//
// Its floors (sizes, monsters, coins, drops) come from a random stream seeded by the host: block
// n of a run (floors 3n+1 to 3n+3) is drawn from the seed's stream after the draws of the n blocks
// below it, so every run, and a server started again in the middle of one, meets the same blocks.
// They also hold the other rooms a player meets on a floor, on fixed floors of each round of six
// so that every run meets each of them: a meeting and a grave (the first floor of six), a buyer,
// a notice board and a spa (the second), a key in a treasure, the boss's door it opens and a
// porter (the third, a boss floor), a dungeon shop, a mural and a decoration (the fourth), a boss
// fought in waves (the fifth), and a key a monster drops with its boss door (the sixth).
//
// It prices every block itself: each block it serves (by its signature, under the run's explore
// id) is kept room by room (the monsters of each battle and their drop, the item each room gives
// and whether only a beaten monster drops it), with what its dungeon shop sells at what price,
// whether a buyer stands on it, and its porters. A "next" or an "end" is credited only as the
// claim's beaten monsters ("defeated_monster_ids") can be rooms of the floors played, each beaten
// once, and its coins (after_ less before_) are exactly those rooms' drops, plus what the buyer
// pays for a choice of the items the claim no longer carries, less the shop's price of each find
// no room gave; its finds are items those rooms give (a boss's or key monster's drop only when it
// was beaten), none a porter took home, none obtained before a porter visit that the visit did
// not keep; an end's clear ("has_cleared") is the boss of the tower's top floor beaten (the own
// tower's top is known; another tower's claimed clear needs its boss beaten), and a cleared end's
// coins may carry the turn bonus of a whole number of turns left at the price a turn of the own
// tower's served configuration pays ("turn_bonus_coin"). Anything else, or a
// block or floor it never served, is refused with an error list, the player unchanged. What the
// claim cannot tell stays a bound: which of two rooms of the same monster was beaten (any that
// fits), which items went to the buyer (any choice of those no longer carried), and which of
// the block's two equipments (its start's, as the books hold it, and the claim's after_) a
// battle was fought in when they differ. The equipment is the books': a run starts in the home's
// current preset (useEquipment), its items as the player's records hold them, and a block in what
// the claim before it ended in; a claim that starts a block in anything else, or ends it wearing
// a user item the run did not start in (or not at its record's level), is refused. A find worn
// counts with the bag's finds. A battle pays its drop as the client counts it (useMasterRows): the avatar's coin
// multiplier (the coin options of the items it wears: a find's its master row names, a user
// item's its record names, and this server's records name none) times the luck factor (its
// luck against the paying monster's; the luck is the worn items' bonuses, from their master
// rows, on the starting luck of 1), truncated. The claim carries neither the status points a player
// puts into luck nor the guardians' luck effects: the books count none, so a block whose avatar
// had them is refused.
//
// A block is credited once: a repeat of the action that credited it (the same signature, and for
// the end the same explore id) gets the first answer again and changes nothing. A start pays the
// tower's entry price (setEntryPrice) exactly, in coins while they cover it and what they leave
// unpaid in gems (as the home's prices), on a block's first floor no higher than one past the
// tower's cleared record; a start sent again while its run is open and
// nothing more of it was asked gets its first answer and pays nothing; a start after more of the
// run gives that run up (nothing of its open block credited) and opens another. A porter is
// answered only for a porter room of the run's open block, paid its price in gems for every
// item, each item one the block served and no porter took before (it becomes owned) or one the
// block carried in (owned already: it only goes home); a repeat for the same room gets the first
// answer again. A continue ("dungeon/retry") is charged the server's own price, only while a run
// of that tower is open (started and not ended), and counted in that run's books; any other
// price, a run never started or already ended, or a retry type it does not know is refused the
// same way. (A continue sent again cannot be told from a second one: its request names none.)
//
// The player and the books live in a JSON file (the host keeps it in the data folder, written
// whole through a temporary file and a rename after every change), so a second host process on
// the same folder meets the same player and run; a crash loses at most the change being written.
// "user_data" answers take the wallet, gems, items, tower records and the own tower's height from
// it (patchUserData), and what a cut answer took from the client: the open run's start answer as
// "dungeon_start_cache" while nothing more of the run was asked, the porter visits of its open
// block as "dungeon_session_storage" (the continue's recovery needs only the gems the login
// shows: fewer than before the continue means it was paid).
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
#include <tuple>
#include <utility>
#include <vector>

#include "platform/gameserver/GameServerFixture.h"
#include "platform/gameserver/ServedMasterRows.h"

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
    // What clearing a tower pays, in gems.
    static constexpr int CLEAR_GEMS = 5;
    // The percentage strong monsters' statuses are raised by (each status times 1 + this / 100).
    static constexpr int STRONG_STATUS_PERCENT = 1000;

    // `stateFile` "" keeps the player in memory only.
    LocalRunServer(std::string stateFile, uint32_t seed, Monsters monsters = Monsters::Sample);

    // The answer to a run action, or nothing for any other action.
    std::optional<GameServerFixture::Answer> answer(const GameServerFixture::Request& request);
    // Puts the player's wallet, gems, items and tower records into a "user_data" answer for the
    // player `uid` (whose own tower starts with its first block cleared).
    void patchUserData(json_t* answer, const std::string& uid);
    // The entry price of a tower type in coins (its entrance's and each potion's), as the master
    // data sets it: a start must pay exactly that. 0 and 0 unless set.
    void setEntryPrice(int towerType, int entryCoins, int potionCoins);
    // The master rows battles are paid by ("item", "option", "monster"), kept by the caller for
    // the server's life; without them every item and monster counts as having none.
    void useMasterRows(const ServedMasterRows* rows);
    // The avatar's equipment as the home's books hold it: the current preset's slots (slot key,
    // "right" ... "accessory6" -> user item id) and the accessory slots open.
    struct Equipment {
        std::map<std::string, std::string> slots;
        int accessorySlots = 0;
    };
    // Where a start reads what the avatar wears (the home's books, HomePlayerBooks::currentEquipment),
    // asked outside this server's lock; without it the avatar wears nothing.
    void useEquipment(std::function<Equipment()> current);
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
    // The purse as it stands (read under the lock).
    Purse purse() const;
    // The tower records, by tower type and id.
    std::map<std::pair<int, std::string>, Visit> visits() const;
    // Run actions answered so far, by action.
    std::map<std::string, int> counts() const;
    // Continues this server charged so far (by this object, not the file's earlier ones).
    int continuesCharged() const;
    // The prices of its served books, read-only: what the dungeon shops of every served floor
    // sell (master id -> coins, the lowest where two floors differ) and what the buyer pays for
    // each item it takes, when a served floor has a buyer (empty otherwise).
    struct PriceLists {
        std::map<int, int> shop;
        std::map<int, int> buyer;
    };
    PriceLists priceLists() const;
    // What it served on floor `floor` of the block `signature`, read-only, for the host to match
    // what a run showed room by room: each room's type as served ("monster", "item", "boss", ...),
    // its monsters (a sequence boss's in wave order), the coins beating them drops, the item it
    // gives and whether only a win gives it; what the floor's dungeon shop sells (master id ->
    // coins) and what its buyer pays (master id -> coins; empty without a buyer). Nothing when it
    // never served that block or floor.
    struct ServedRoom {
        std::string kind;
        std::vector<int> monsters;
        int coins = 0;
        int item = 0;
        bool itemForWin = false;
        // What beating the room's monsters paid, exactly as the server credits it: one amount for
        // each equipment the avatar wore in the block (at its start, at its claim) once a claim
        // credited the block, or with nothing worn while the block is open.
        std::set<int> pays;
    };
    struct ServedFloor {
        std::vector<ServedRoom> rooms;
        std::map<int, int> shop;
        std::map<int, int> buyer;
    };
    std::optional<ServedFloor> servedFloor(const std::string& signature, int floor) const;
    // Strong monsters: every monster of a served floor's rooms gets its statuses raised by
    // STRONG_STATUS_PERCENT ("status_revision" beside "monster_ids" and "boss_id",
    // "seq_status_revision" per wave beside "seq_monster_ids").
    static void strengthen(json_t* floor);

private:
    // An item the avatar wore: a user item (by its id; its master id and level its record's) or
    // a find of the run (by its master id and the level the claim names), in its slot.
    struct Worn {
        std::string part;
        bool userItem = false;
        std::string id;
        int masterId = 0;
        int level = 1;
        template <class F> void fields(F& f) {
            f("part", part), f("is_user_item", userItem), f("item_id", id), f("master_id", masterId), f("level", level);
        }
    };
    // One room of a served floor as the books keep it: its type, the monsters that guard it (a
    // sequence boss's in wave order), the coins beating them drops, and the item it gives (a
    // treasure's, a key room's, a met player's map; a boss's or key monster's only when beaten).
    struct RoomBooks {
        std::string kind;
        std::vector<int> monsters;
        int coins = 0;
        int item = 0;
        bool itemForWin = false;
        template <class F> void fields(F& f) {
            f("kind", kind), f("monsters", monsters), f("coins", coins), f("item", item), f("item_for_win", itemForWin);
        }
    };
    struct Offer {
        int item = 0;
        int price = 0;  // coins
        template <class F> void fields(F& f) { f("item_id", item), f("price", price); }
    };
    // What one served floor can give: its rooms, what its dungeon shop sells, whether a buyer
    // stands on it, and the room event ids of its porters.
    struct FloorBooks {
        std::vector<RoomBooks> rooms;
        std::vector<Offer> shop;
        bool buyer = false;
        std::vector<int> porters;
        template <class F> void fields(F& f) { f("rooms", rooms), f("shop", shop), f("buyer", buyer), f("porters", porters); }
    };
    // A porter visit the server handled: its room, what it took home (master ids of served
    // finds), the items the client kept ("current_items" as sent) and the answer given. A find
    // a later claim shows obtained before the visit must be one the client kept then: what the
    // porter took home is not claimed again, though a twin of it lies unopened in the block.
    // `at` is the server's time of the visit (Unix seconds), `kept` the master ids of the finds
    // the client kept then.
    struct PorterVisit {
        int room = 0;
        int at = 0;
        std::vector<int> taken;
        std::vector<int> kept;
        std::string currentItems;
        std::string answer;
        template <class F> void fields(F& f) {
            f("room_event_id", room), f("at", at), f("taken", taken), f("kept", kept), f("current_items", currentItems),
                f("answer", answer);
        }
    };
    // A block of floors as served, and how it was credited.
    struct Block {
        std::string signature;
        std::string explore;
        int towerType = 0;
        std::string towerId;
        int firstFloor = 1;
        std::vector<FloorBooks> floors;
        std::string creditedBy;  // the action that credited it, "" while open
        std::string answer;      // that action's answer, given again to a repeat
        std::vector<PorterVisit> porters;
        // What the avatar wore at the block's start as the books know it (the run's first block:
        // the current preset's items as their records hold them; a later one: what the claim
        // before it was credited wearing), the user items the run started wearing (the only ones
        // a block may wear), and, once credited, what its claim wore at its end.
        std::vector<Worn> worn;
        std::vector<Worn> runWorn;
        std::vector<Worn> wornAtClaim;
        template <class F> void fields(F& f) {
            f("signature", signature), f("explore_id", explore), f("tower_type", towerType), f("tower_id", towerId),
                f("first_floor", firstFloor), f("floors", floors), f("credited_by", creditedBy), f("answer", answer),
                f("porters", porters), f("worn", worn), f("run_worn", runWorn), f("worn_at_claim", wornAtClaim);
        }
    };
    // A run started and not ended: its tower, explore id, the continues it paid, its start's
    // answer (given again to a repeated start, and to the login while nothing else of the run
    // was asked) and whether a later action of the run came since.
    struct OpenRun {
        int towerType = 0;
        std::string towerId;
        std::string explore;
        int continues = 0;
        std::string startAnswer;
        bool moved = false;
        template <class F> void fields(F& f) {
            f("tower_type", towerType), f("tower_id", towerId), f("explore_id", explore), f("continues", continues),
                f("start_answer", startAnswer), f("moved", moved);
        }
    };
    struct TowerVisit {
        int towerType = 0;
        std::string towerId;
        Visit visit;
        template <class F> void fields(F& f) {
            f("tower_type", towerType), f("tower_id", towerId), f("max_cleared_floor", visit.cleared),
                f("max_reached_floor", visit.reached);
        }
    };
    struct OwnedItem {
        Item item;
        template <class F> void fields(F& f) { f("id", item.id), f("item_id", item.masterId), f("level", item.level); }
    };
    // An answer's text, or the errors that refuse the request.
    struct Outcome {
        std::string text;
        std::vector<std::pair<std::string, std::string>> errors;  // (code, message)
    };
    struct Claim;
    // What an avatar's equipment makes of a drop: its coin multiplier and its luck, in percent
    // and points.
    struct Party {
        int coinMul = 100;
        int luck = 1;
        bool operator<(const Party& o) const { return std::tie(coinMul, luck) < std::tie(o.coinMul, o.luck); }
    };
    Party partyOf(const std::vector<Worn>& worn) const;
    // The coins beating the room's paying monster (the last) gives the party.
    int battlePays(const RoomBooks& room, const Party& party) const;
    // What each equipment a block was played in makes of a drop: the block's start's, and once
    // credited its claim's end's.
    std::set<Party> partiesOf(const Block& block) const;
    // The avatar's equipment at a start: the books' current preset (equipment_) read against the
    // player's item records, in the client's order (hands, body, head, the open accessory slots).
    std::vector<Worn> startEquipment(const Equipment& books) const;
    // The errors of a claim's equipment against the block's books: at its start exactly what the
    // books hold, at its end the run's own user items (at their records' levels) and finds, each
    // item in one slot ("before_equipments", "after_equipments").
    std::vector<std::pair<std::string, std::string>> checkEquipment(const Claim& claim, const Block& block) const;
    // The equipment list of a request's member (the client's short form), and its text in one
    // order ("[part=#master@level part=user-item-id@level ...]"), as two equipments are compared.
    static std::vector<Worn> wornIn(json_t* request, const char* key);
    static std::string wornText(const std::vector<Worn>& worn);

    // The whole state as the file keeps it: one description, read and written by the same lines.
    template <class F> void stateFields(F& f);
    void load();
    void save();
    Outcome answerStart(json_t* request, const Equipment& books);
    Outcome answerNext(json_t* request);
    Outcome answerRetry(json_t* request);
    Outcome answerPorter(json_t* request);
    Outcome answerEnd(json_t* request);
    json_t* makeFloor(int floor, FloorBooks& books, std::mt19937& random);
    // The run open on the tower (started, not ended), null when none.
    OpenRun* openRun(int towerType, const std::string& towerId);
    // The rooms beyond monsters, bosses and treasures that floor `floor` holds, added to `rooms`
    // and booked (the boss of a top floor `boss`, locked behind a key door there).
    static void addEventRooms(int floor, json_t* rooms, json_t* boss, FloorBooks& books);
    // Serves the block of three floors from `first` for the run `explore`: its floors and
    // signature set on `answer`, its books kept. Each block is drawn from the seed and the
    // block's number alone, so a restarted server serves a run the floors it would have.
    Block& serveBlock(json_t* answer, const std::string& explore, int towerType, const std::string& towerId, int first);
    // The errors of a block's claim over its floors up to `lastFloor`: coins, items and what the
    // run beat, priced from the books; none when the floors give exactly that. `topBossBeaten`
    // is set when the claim's battles beat the boss of `lastFloor`.
    // `turnBonusCoin` above 0 (a cleared run's end in a tower that pays a turn bonus): the coins
    // may also carry that many for each of a whole number of turns left.
    std::vector<std::pair<std::string, std::string>> checkClaim(const Claim& claim, const Block& block, int lastFloor,
                                                                bool* topBossBeaten, int turnBonusCoin = 0) const;
    // The coins a cleared run of the tower gets for each turn it has left, from the served
    // "tower_config" rows (the own tower's); 0 without them or for another tower.
    int turnBonusCoin(int towerType, const std::string& towerId) const;
    // The block's gains credited to the player; the changed blocks set on `answer`.
    void creditBlock(const Claim& claim, json_t* answer);
    void setWallet(json_t* answer) const;
    void setGems(json_t* answer) const;
    void setItems(json_t* answer, const std::vector<Item>& items) const;
    static json_t* itemJson(const Item& item);
    void setVisit(json_t* answer, int type, const std::string& id) const;
    // The tower's record, made when missing.
    Visit& visitOf(int towerType, const std::string& towerId);
    // The login's recovery objects: "dungeon_start_cache" for an open run whose start is the
    // last it asked, "dungeon_session_storage" for the porter visits of its open block.
    void setRecovery(json_t* answer) const;

    mutable std::mutex mutex_;
    const ServedMasterRows* master_ = nullptr;
    std::function<Equipment()> equipment_;
    std::string file_;
    uint32_t seed_ = 0;
    int coins_ = 100;
    int gems_ = 30;
    int nextItemId_ = 91001;
    std::vector<OwnedItem> items_;
    std::map<std::pair<int, std::string>, TowerVisit> visits_;
    int nextExplore_ = 1;
    std::map<std::string, Block> blocks_;  // by signature
    Monsters monsters_ = Monsters::Sample;
    std::map<std::pair<int, std::string>, OpenRun> openRuns_;  // by tower
    std::string ownTower_;  // the player's id, the own tower's (from the last "user_data")
    std::map<int, std::pair<int, int>> entryPrices_;          // by tower type: (entry, per potion)
    int continuesCharged_ = 0;
    std::map<std::string, GameServerFixture::Answer> faults_;
    std::set<std::string> commitCuts_;
    std::map<std::string, int> counts_;
};

}  // namespace platform::testing
