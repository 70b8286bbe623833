#include "platform/gameserver/LocalRunServer.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "platform/gameserver/AnswerJson.h"
#include "platform/gameserver/UserDataAnswer.h"

namespace platform::testing {

namespace {

using answer_json::dumped;
using answer_json::setInt;
using answer_json::setText;
using answer_json::update;




int intOf(json_t* request, const char* key, int fallback = 0) {
    json_t* v = json_object_get(request, key);
    if (json_is_integer(v)) return static_cast<int>(json_integer_value(v));
    if (json_is_string(v)) return std::atoi(json_string_value(v));
    return fallback;
}

std::string textOf(json_t* request, const char* key) {
    json_t* v = json_object_get(request, key);
    if (json_is_string(v)) return json_string_value(v);
    if (json_is_integer(v)) return std::to_string(json_integer_value(v));
    return "";
}

// A JSON member that the client may send as JSON or as JSON text.
json_t* jsonOf(json_t* request, const char* key) {
    json_t* v = json_object_get(request, key);
    if (json_is_string(v)) return json_loads(json_string_value(v), JSON_DECODE_ANY, nullptr);
    return v ? json_incref(v) : nullptr;
}

// The master ids of the items a run carries that are not owned items yet (finds of the run).
// An owned item is one with an "id", or one the client marks "is_user_item" (whose "item_id"
// is then the owned item's id, not a master id).
std::multiset<int> finds(json_t* items) {
    std::multiset<int> out;
    size_t i;
    json_t* item;
    json_array_foreach(items, i, item) {
        const char* id = json_string_value(json_object_get(item, "id"));
        if (id && *id) continue;
        if (json_is_true(json_object_get(item, "is_user_item"))) continue;
        const int master = intOf(item, "item_id");
        if (master > 0) out.insert(master);
    }
    return out;
}

// The items a block brought: its finds at the end less those it carried in.
std::multiset<int> foundIn(json_t* request) {
    json_t* before = jsonOf(request, "before_items");
    json_t* after = jsonOf(request, "after_items");
    std::multiset<int> found = finds(after);
    for (int master : finds(before)) {
        if (auto it = found.find(master); it != found.end()) found.erase(it);
    }
    json_decref(before);
    json_decref(after);
    return found;
}

// A battle pays a room's drop at most this many percent: the luck bonus adds at most half
// again, and the sample items' coin option 20 %.
constexpr int kMostCoinsPercent = 200;
// Floors a block holds.
constexpr int kBlockFloors = 3;

// Monsters of the sample master data: two floor monsters, and the boss of the top floor.
constexpr int kMonsters[] = {4, 5};
constexpr int kBoss = 3;
// What treasure boxes and monsters drop.
constexpr int kDrops[] = {5100001, 1000002, 2000001};

// The other rooms of the floors, as the sample master data knows them: the shop and the buyer
// of group 2, the key that opens a boss door, the porter's price in gems for each item, and a
// met player's map (one a meeting may give).
constexpr int kNpcGroup = 2;
struct Offer {
    int item;
    int price;  // coins
};
constexpr Offer kShopOffers[] = {{1000002, 20}};
struct Take {
    int item;
    int pays;  // the item's selling coins at the buyer's rate of 50 %, truncated
};
constexpr Take kBuyerTakes[] = {{2000001, 25}, {1000002, 15}, {5100001, 2}};
constexpr int kKey = 5040001;
constexpr int kPorterCost = 10;
constexpr int kMap = 5000007;
constexpr int kKeyMonsterCoins = 8;
constexpr int kSeqBossCoins = 10;
// Floors of one round of event rooms (two blocks, the sample player's whole tower).
constexpr int kEventRound = 6;

int buyerPays(int item) {
    for (const Take& take : kBuyerTakes)
        if (take.item == item) return take.pays;
    return 0;
}

// The carried-in finds of a claim that it no longer carries (sold, used or sent home).
std::multiset<int> goneFrom(json_t* request) {
    json_t* before = jsonOf(request, "before_items");
    json_t* after = jsonOf(request, "after_items");
    std::multiset<int> gone = finds(before);
    for (int master : finds(after)) {
        if (auto it = gone.find(master); it != gone.end()) gone.erase(it);
    }
    json_decref(before);
    json_decref(after);
    return gone;
}

json_t* intArray(const std::vector<int>& values) {
    json_t* array = json_array();
    for (int v : values) json_array_append_new(array, json_integer(v));
    return array;
}

std::vector<int> intsOf(json_t* array) {
    std::vector<int> out;
    size_t i;
    json_t* v;
    json_array_foreach(array, i, v) out.push_back(static_cast<int>(json_integer_value(v)));
    return out;
}

}  // namespace

LocalRunServer::LocalRunServer(std::string stateFile, uint32_t seed, Monsters monsters)
    : file_(std::move(stateFile)), random_(seed), monsters_(monsters) {
    items_ = {{"1", 1001, 1}, {"2", 1002, 1}};
    if (monsters_ == Monsters::Strong) gems_ += CONTINUE_GEMS;
    load();
}

void LocalRunServer::load() {
    if (file_.empty()) return;
    json_t* state = json_load_file(file_.c_str(), 0, nullptr);
    if (!json_is_object(state)) {
        json_decref(state);
        return;
    }
    coins_ = intOf(state, "coins", coins_);
    gems_ = intOf(state, "gems", gems_);
    nextItemId_ = intOf(state, "next_item_id", nextItemId_);
    if (json_t* items = json_object_get(state, "items"); json_is_array(items)) {
        items_.clear();
        size_t i;
        json_t* item;
        json_array_foreach(items, i, item) items_.push_back({textOf(item, "id"), intOf(item, "item_id"), intOf(item, "level", 1)});
    }
    if (json_t* visits = json_object_get(state, "visits"); json_is_array(visits)) {
        size_t i;
        json_t* v;
        json_array_foreach(visits, i, v) {
            visits_[{intOf(v, "tower_type"), textOf(v, "tower_id")}] = {intOf(v, "max_cleared_floor"),
                                                                         intOf(v, "max_reached_floor")};
        }
    }
    nextExplore_ = intOf(state, "next_explore", nextExplore_);
    if (json_t* runs = json_object_get(state, "open_runs"); json_is_array(runs)) {
        size_t i;
        json_t* r;
        json_array_foreach(runs, i, r) {
            openRuns_[{intOf(r, "tower_type"), textOf(r, "tower_id")}] = {textOf(r, "explore_id"), intOf(r, "continues")};
        }
    }
    if (json_t* blocks = json_object_get(state, "blocks"); json_is_array(blocks)) {
        size_t i;
        json_t* b;
        json_array_foreach(blocks, i, b) {
            Block block;
            block.explore = textOf(b, "explore_id");
            block.towerType = intOf(b, "tower_type");
            block.towerId = textOf(b, "tower_id");
            block.firstFloor = intOf(b, "first_floor", 1);
            block.creditedBy = textOf(b, "credited_by");
            block.answer = textOf(b, "answer");
            size_t f;
            json_t* floor;
            json_array_foreach(json_object_get(b, "floors"), f, floor) {
                FloorBooks books;
                books.coins = intOf(floor, "coins");
                books.items = intsOf(json_object_get(floor, "items"));
                size_t k;
                json_t* offer;
                json_array_foreach(json_object_get(floor, "shop"), k, offer) {
                    books.shop.emplace_back(intOf(offer, "item_id"), intOf(offer, "price"));
                }
                books.buyer = json_is_true(json_object_get(floor, "buyer"));
                books.porters = intsOf(json_object_get(floor, "porters"));
                block.floors.push_back(std::move(books));
            }
            block.ported = intsOf(json_object_get(b, "ported"));
            json_t* porter;
            json_array_foreach(json_object_get(b, "porter_answers"), f, porter) {
                block.porterAnswers[intOf(porter, "room_event_id")] = textOf(porter, "answer");
            }
            blocks_[textOf(b, "signature")] = std::move(block);
        }
    }
    json_decref(state);
}

// An owned item as the store file and the "user_items" block both write it.
json_t* LocalRunServer::itemJson(const Item& item) {
    json_t* o = json_object();
    setText(o, "id", item.id);
    setInt(o, "item_id", item.masterId);
    setInt(o, "level", item.level);
    return o;
}

void LocalRunServer::save() const {
    if (file_.empty()) return;
    json_t* state = json_object();
    setInt(state, "coins", coins_);
    setInt(state, "gems", gems_);
    setInt(state, "next_item_id", nextItemId_);
    json_t* items = json_array();
    for (const Item& item : items_) json_array_append_new(items, itemJson(item));
    json_object_set_new(state, "items", items);
    json_t* visits = json_array();
    for (const auto& [key, visit] : visits_) {
        json_t* o = json_object();
        setInt(o, "tower_type", key.first);
        setText(o, "tower_id", key.second);
        setInt(o, "max_cleared_floor", visit.cleared);
        setInt(o, "max_reached_floor", visit.reached);
        json_array_append_new(visits, o);
    }
    json_object_set_new(state, "visits", visits);
    setInt(state, "next_explore", nextExplore_);
    json_t* runs = json_array();
    for (const auto& [key, open] : openRuns_) {
        json_t* r = json_object();
        setInt(r, "tower_type", key.first);
        setText(r, "tower_id", key.second);
        setText(r, "explore_id", open.explore);
        setInt(r, "continues", open.continues);
        json_array_append_new(runs, r);
    }
    json_object_set_new(state, "open_runs", runs);
    json_t* blocks = json_array();
    for (const auto& [signature, block] : blocks_) {
        json_t* b = json_object();
        setText(b, "signature", signature);
        setText(b, "explore_id", block.explore);
        setInt(b, "tower_type", block.towerType);
        setText(b, "tower_id", block.towerId);
        setInt(b, "first_floor", block.firstFloor);
        setText(b, "credited_by", block.creditedBy);
        setText(b, "answer", block.answer);
        json_t* floors = json_array();
        for (const FloorBooks& books : block.floors) {
            json_t* floor = json_object();
            setInt(floor, "coins", books.coins);
            json_object_set_new(floor, "items", intArray(books.items));
            json_t* shop = json_array();
            for (const auto& [item, price] : books.shop) {
                json_t* offer = json_object();
                setInt(offer, "item_id", item);
                setInt(offer, "price", price);
                json_array_append_new(shop, offer);
            }
            json_object_set_new(floor, "shop", shop);
            json_object_set_new(floor, "buyer", json_boolean(books.buyer));
            json_object_set_new(floor, "porters", intArray(books.porters));
            json_array_append_new(floors, floor);
        }
        json_object_set_new(b, "floors", floors);
        json_object_set_new(b, "ported", intArray(block.ported));
        json_t* porters = json_array();
        for (const auto& [room, text] : block.porterAnswers) {
            json_t* porter = json_object();
            setInt(porter, "room_event_id", room);
            setText(porter, "answer", text);
            json_array_append_new(porters, porter);
        }
        json_object_set_new(b, "porter_answers", porters);
        json_array_append_new(blocks, b);
    }
    json_object_set_new(state, "blocks", blocks);
    const std::string temporary = file_ + ".tmp";
    if (json_dump_file(state, temporary.c_str(), JSON_COMPACT) == 0) {
        std::error_code ec;
        std::filesystem::rename(temporary, file_, ec);
    }
    json_decref(state);
}

void LocalRunServer::failNext(const std::string& action, GameServerFixture::Answer fault) {
    std::lock_guard<std::mutex> lock(mutex_);
    faults_[action] = std::move(fault);
}

void LocalRunServer::cutNextAfterApplying(const std::string& action) {
    std::lock_guard<std::mutex> lock(mutex_);
    commitCuts_.insert(action);
}

std::map<std::string, int> LocalRunServer::counts() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return counts_;
}

int LocalRunServer::continuesCharged() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return continuesCharged_;
}

std::optional<GameServerFixture::Answer> LocalRunServer::answer(const GameServerFixture::Request& request) {
    static const char* const kActions[] = {"dungeon/start", "dungeon/next", "dungeon/retry", "dungeon/porter",
                                           "dungeon/end"};
    if (std::find(std::begin(kActions), std::end(kActions), request.action) == std::end(kActions)) return std::nullopt;
    std::lock_guard<std::mutex> lock(mutex_);
    ++counts_[request.action];
    if (auto fault = faults_.find(request.action); fault != faults_.end()) {
        GameServerFixture::Answer out = std::move(fault->second);
        faults_.erase(fault);
        return out;
    }
    json_t* body = json_loads(request.body.c_str(), 0, nullptr);
    if (!json_is_object(body)) {
        json_decref(body);
        return GameServerFixture::Answer::errorList("1001", 400, "unreadable parameters");
    }
    Outcome out;
    if (request.action == "dungeon/start") out = answerStart(body);
    if (request.action == "dungeon/next") out = answerNext(body);
    if (request.action == "dungeon/retry") out = answerRetry(body);
    if (request.action == "dungeon/porter") out = answerPorter(body);
    if (request.action == "dungeon/end") out = answerEnd(body);
    json_decref(body);
    GameServerFixture::Answer answer;
    if (!out.errors.empty()) {
        json_t* list = json_array();
        for (const auto& [code, message] : out.errors) {
            json_t* error = json_object();
            setText(error, "code", code);
            setText(error, "message", message);
            json_array_append_new(list, error);
        }
        json_t* refusal = json_object();
        json_object_set_new(refusal, "error_list", list);
        answer = GameServerFixture::Answer::json(dumped(refusal), 400);
    } else {
        save();
        answer = GameServerFixture::Answer::json(out.text);
    }
    if (commitCuts_.erase(request.action)) return GameServerFixture::Answer::cut(std::move(answer));
    return answer;
}

json_t* LocalRunServer::makeFloor(int floor, FloorBooks& books) {
    json_t* out = json_object();
    const int width = 4 + static_cast<int>(random_() % 2);
    const int height = 4 + static_cast<int>(random_() % 2);
    setInt(out, "width", width);
    setInt(out, "height", height);
    json_t* rooms = json_array();
    auto monsterRoom = [&](const char* type, int monster, int coins) {
        json_t* room = json_object();
        setText(room, "type", type);
        json_t* ids = json_array();
        json_array_append_new(ids, json_integer(monster));
        json_object_set_new(room, std::string(type) == "boss" ? "boss_id" : "monster_ids", ids);
        json_t* drop = json_array();
        json_array_append_new(drop, json_integer(coins));
        json_object_set_new(room, "drop_coins", drop);
        books.coins += coins;
        return room;
    };
    const bool top = floor % 3 == 0;
    json_t* boss = nullptr;
    if (top) {
        boss = monsterRoom("boss", kBoss, 30 + static_cast<int>(random_() % 20));
        books.items.push_back(kDrops[random_() % std::size(kDrops)]);
        setInt(boss, "item_id", books.items.back());
        json_array_append_new(rooms, boss);
    } else {
        json_array_append_new(rooms, monsterRoom("monster", kMonsters[random_() % std::size(kMonsters)],
                                                 5 + static_cast<int>(random_() % 10)));
    }
    json_t* treasure = json_object();
    setText(treasure, "type", "item");
    books.items.push_back(kDrops[random_() % std::size(kDrops)]);
    setInt(treasure, "item_id", books.items.back());
    json_array_append_new(rooms, treasure);
    addEventRooms(floor, rooms, boss, books);
    json_object_set_new(out, "rooms", rooms);
    return out;
}

void LocalRunServer::addEventRooms(int floor, json_t* rooms, json_t* boss, FloorBooks& books) {
    auto room = [rooms](const char* type) {
        json_t* r = json_object();
        setText(r, "type", type);
        json_array_append_new(rooms, r);
        return r;
    };
    auto npc = [&room](const char* type) {
        json_t* current = json_object();
        setInt(current, "group_id", kNpcGroup);
        json_object_set_new(room(type), "current", current);
    };
    // The boss of a top floor waits behind a door the floor's key opens.
    auto lockBoss = [boss, &books] {
        if (boss) setInt(boss, "key_id", kKey);
        books.items.push_back(kKey);
    };
    switch ((floor - 1) % kEventRound) {
    case 0: {
        json_t* meet = room("meet");
        setInt(meet, "level", 3);
        json_t* player = json_object();
        setText(player, "user_id", "p-met-" + std::to_string(floor));
        setText(player, "name", "Wanderer");
        json_object_set_new(meet, "player", player);
        books.items.push_back(kMap);  // the met player's map, when asked for
        json_t* current = json_object();
        setText(current, "pre_game_text_id", "txt_welcome");
        json_object_set_new(room("grave"), "current", current);
        break;
    }
    case 1:
        npc("buyer");
        books.buyer = true;
        setInt(room("board"), "id", 1);
        room("spa");
        break;
    case 2:
        setInt(room("key_item"), "item_id", kKey);
        lockBoss();
        setInt(room("porter"), "room_event_id", floor * 10 + 1);
        books.porters.push_back(floor * 10 + 1);
        break;
    case 3:
        npc("dungeon_shop");
        for (const Offer& offer : kShopOffers) books.shop.emplace_back(offer.item, offer.price);
        setInt(room("mural"), "mural_id", 1);
        setInt(room("deco"), "picture_at", 1);
        break;
    case 4: {
        // A boss fought in waves of the floor's monsters, the last wave paying its coins.
        json_t* waves = json_array();
        for (int monster : kMonsters) json_array_append_new(waves, intArray({monster}));
        json_t* sequence = room("seq_boss");
        json_object_set_new(sequence, "seq_monster_ids", waves);
        json_object_set_new(sequence, "drop_coins", intArray({kSeqBossCoins}));
        books.coins += kSeqBossCoins;
        break;
    }
    default: {
        json_t* keeper = room("key_monster");
        json_object_set_new(keeper, "monster_ids", intArray({kMonsters[0]}));
        json_object_set_new(keeper, "drop_coins", intArray({kKeyMonsterCoins}));
        setInt(keeper, "item_id", kKey);
        books.coins += kKeyMonsterCoins;
        lockBoss();
        break;
    }
    }
}

void LocalRunServer::serveBlock(json_t* answer, const std::string& explore, int towerType, const std::string& towerId,
                                int first) {
    Block block;
    block.explore = explore;
    block.towerType = towerType;
    block.towerId = towerId;
    block.firstFloor = first;
    json_t* floors = json_array();
    for (int f = first; f < first + kBlockFloors; ++f) {
        block.floors.emplace_back();
        json_t* floor = makeFloor(f, block.floors.back());
        if (monsters_ == Monsters::Strong) strengthen(floor);
        json_array_append_new(floors, floor);
    }
    json_object_set_new(answer, "floors", floors);
    // Unique over the server's books: the run, the block's first floor and a draw.
    const std::string signature =
        explore + "-" + std::to_string(first) + "-" + std::to_string(random_() % 100000);
    setText(answer, "signature", signature);
    blocks_[signature] = std::move(block);
}

LocalRunServer::Outcome LocalRunServer::answerStart(json_t* request) {
    const int payingCoins = intOf(request, "paying_coins");
    const int payingGems = intOf(request, "paying_gems");
    if (payingCoins < 0 || payingGems < 0 || payingCoins > coins_ || payingGems > gems_)
        return {"", {{"2002", "not enough to pay"}}};
    coins_ -= payingCoins;
    gems_ -= payingGems;
    const int first = std::max(1, intOf(request, "tower_floor", 1));
    const std::string explore = "local-" + std::to_string(nextExplore_++);
    json_t* answer = json_object();
    setText(answer, "explore_id", explore);
    setText(answer, "cool_time", "0");
    setInt(answer, "visit_chain_count", 0);
    serveBlock(answer, explore, intOf(request, "tower_type"), textOf(request, "tower_id"), first);
    openRuns_[{intOf(request, "tower_type"), textOf(request, "tower_id")}] = {explore, 0};
    json_t* balcony = json_array();
    json_t* spa = json_object();
    setText(spa, "type", "spa");
    json_array_append_new(balcony, spa);
    json_object_set_new(answer, "balcony", balcony);
    if (payingCoins) setWallet(answer);
    if (payingGems) setGems(answer);
    return {dumped(answer), {}};
}

std::vector<std::pair<std::string, std::string>> LocalRunServer::checkClaim(json_t* request, const Block& block,
                                                                            int lastFloor) const {
    std::vector<std::pair<std::string, std::string>> errors;
    int most = 0;
    std::multiset<int> served;
    std::map<int, int> prices;  // what the shops of these floors sell, at the lowest price
    bool buyer = false;
    for (size_t f = 0; f < block.floors.size() && block.firstFloor + static_cast<int>(f) <= lastFloor; ++f) {
        const FloorBooks& books = block.floors[f];
        most += books.coins * kMostCoinsPercent / 100;
        served.insert(books.items.begin(), books.items.end());
        for (const auto& [item, price] : books.shop) {
            if (auto [it, added] = prices.emplace(item, price); !added) it->second = std::min(it->second, price);
        }
        buyer = buyer || books.buyer;
    }
    // What a porter took home is owned already: no claim finds it again.
    for (int master : block.ported) {
        if (auto it = served.find(master); it != served.end()) served.erase(it);
    }
    const std::string floors = std::to_string(block.firstFloor) + "-" + std::to_string(lastFloor);
    int spent = 0;
    for (int master : foundIn(request)) {
        if (auto it = served.find(master); it != served.end()) {
            served.erase(it);
        } else if (auto offer = prices.find(master); offer != prices.end()) {
            spent += offer->second;
        } else {
            errors.emplace_back("2102", "item " + std::to_string(master) + " was never served on floors " + floors);
        }
    }
    // The buyer may have bought what the claim no longer carries: the served items it does not
    // find, and the finds it carried in and dropped.
    if (buyer) {
        for (int master : served) most += buyerPays(master);
        for (int master : goneFrom(request)) most += buyerPays(master);
    }
    most -= spent;
    const int gained = intOf(request, "after_coins") - intOf(request, "before_coins");
    if (gained > most) {
        errors.emplace_back("2101", std::to_string(gained) + " coins claimed, floors " + floors + " give at most " +
                                        std::to_string(most));
    }
    return errors;
}

void LocalRunServer::creditBlock(json_t* request, json_t* answer) {
    const int gained = intOf(request, "after_coins") - intOf(request, "before_coins");
    coins_ = std::max(0, coins_ + gained);
    std::vector<Item> added;
    for (int master : foundIn(request)) {
        added.push_back({std::to_string(nextItemId_++), master, 1});
        items_.push_back(added.back());
    }
    setWallet(answer);
    if (!added.empty()) setItems(answer, added);
}

LocalRunServer::Outcome LocalRunServer::answerNext(json_t* request) {
    const std::string signature = textOf(request, "signature");
    auto it = blocks_.find(signature);
    if (it == blocks_.end()) return {"", {{"2103", "no block was served with signature '" + signature + "'"}}};
    Block& block = it->second;
    if (block.creditedBy == "dungeon/next") return {block.answer, {}};
    if (!block.creditedBy.empty()) return {"", {{"2104", "the block was already credited by " + block.creditedBy}}};
    const int last = block.firstFloor + static_cast<int>(block.floors.size()) - 1;
    if (auto errors = checkClaim(request, block, last); !errors.empty()) return {"", errors};
    json_t* answer = json_object();
    creditBlock(request, answer);
    const int first = last + 1;
    const std::string explore = block.explore;
    const auto key = std::make_pair(block.towerType, block.towerId);
    serveBlock(answer, explore, key.first, key.second, first);
    json_object_set_new(answer, "balcony", json_array());
    Visit& visit = visits_[key];
    visit.reached = std::max(visit.reached, first);
    visit.cleared = std::max(visit.cleared, first - 1);
    setVisit(answer, key.first, key.second);
    // (The map keeps `block` in place while serveBlock adds the next one.)
    block.creditedBy = "dungeon/next";
    block.answer = dumped(answer);
    return {block.answer, {}};
}

void LocalRunServer::strengthen(json_t* floor) {
    // Per monster of a room, its status raise: "status_revision" beside "monster_ids" and
    // "boss_id", "seq_status_revision" (per wave) beside "seq_monster_ids".
    auto raises = [](json_t* ids) {
        json_t* out = json_array();
        for (size_t k = 0; k < json_array_size(ids); ++k) json_array_append_new(out, json_integer(STRONG_STATUS_PERCENT));
        return out;
    };
    size_t r;
    json_t* room;
    json_array_foreach(json_object_get(floor, "rooms"), r, room) {
        for (const char* key : {"monster_ids", "boss_id"}) {
            if (json_t* ids = json_object_get(room, key); json_is_array(ids))
                json_object_set_new(room, "status_revision", raises(ids));
        }
        if (json_t* waves = json_object_get(room, "seq_monster_ids"); json_is_array(waves)) {
            json_t* out = json_array();
            size_t w;
            json_t* wave;
            json_array_foreach(waves, w, wave) json_array_append_new(out, raises(wave));
            json_object_set_new(room, "seq_status_revision", out);
        }
    }
}

std::string LocalRunServer::openRun(int towerType, const std::string& towerId) const {
    auto it = openRuns_.find({towerType, towerId});
    return it == openRuns_.end() ? "" : it->second.explore;
}

LocalRunServer::Outcome LocalRunServer::answerRetry(json_t* request) {
    // The client sends what it pays; the server charges its own price, for a run it has open.
    const int type = intOf(request, "retry_type");
    if (type != 1 && type != 2) return {"", {{"2201", "retry type " + std::to_string(type) + " is not 1 or 2"}}};
    const auto key = std::make_pair(intOf(request, "tower_type"), textOf(request, "tower_id"));
    if (openRun(key.first, key.second).empty()) {
        return {"", {{"2202", "no run of tower " + std::to_string(key.first) + "/" + key.second + " is open"}}};
    }
    const int paying = intOf(request, "paying_gems");
    if (paying != CONTINUE_GEMS) {
        return {"", {{"2203", "a continue costs " + std::to_string(CONTINUE_GEMS) + " gems, not " + std::to_string(paying)}}};
    }
    if (gems_ < CONTINUE_GEMS) return {"", {{"2002", "not enough to pay"}}};
    gems_ -= CONTINUE_GEMS;
    ++openRuns_[key].continues;
    ++continuesCharged_;
    json_t* answer = json_object();
    setGems(answer);
    return {dumped(answer), {}};
}

LocalRunServer::Outcome LocalRunServer::answerPorter(json_t* request) {
    // The run's open block that served this porter room.
    const std::string explore = textOf(request, "explore_id");
    const int porterRoom = intOf(request, "room_event_id");
    Block* block = nullptr;
    for (auto& [signature, b] : blocks_) {
        if (b.explore != explore || !b.creditedBy.empty()) continue;
        for (const FloorBooks& books : b.floors)
            if (std::find(books.porters.begin(), books.porters.end(), porterRoom) != books.porters.end()) block = &b;
    }
    if (!block) {
        return {"", {{"2106", "no porter room " + std::to_string(porterRoom) + " was served in the open block of run '" +
                                  explore + "'"}}};
    }
    if (auto done = block->porterAnswers.find(porterRoom); done != block->porterAnswers.end()) return {done->second, {}};
    // Each item is one the block's rooms hold and no porter took yet (a new owned item), or a find
    // the block carried in (owned since the block before: it only goes home). What a shop sells
    // is not among them (its price is paid in the claim's coins; no block of ours holds a shop
    // and a porter both).
    std::multiset<int> served;
    for (const FloorBooks& books : block->floors) served.insert(books.items.begin(), books.items.end());
    for (int master : block->ported) {
        if (auto it = served.find(master); it != served.end()) served.erase(it);
    }
    json_t* before = jsonOf(request, "before_items");
    std::multiset<int> carried = finds(before);
    json_decref(before);
    std::vector<std::pair<std::string, std::string>> errors;
    std::vector<Item> added;
    std::vector<int> taken;
    int count = 0;
    json_t* sent = jsonOf(request, "porter_items");
    size_t i;
    json_t* item;
    json_array_foreach(sent, i, item) {
        ++count;
        const int master = intOf(item, "item_id");
        if (json_is_true(json_object_get(item, "is_user_item"))) {
            errors.emplace_back("2107", "item " + std::to_string(master) + " is owned already");
        } else if (auto it = served.find(master); it != served.end()) {
            served.erase(it);
            taken.push_back(master);
            added.push_back({std::to_string(nextItemId_ + static_cast<int>(added.size())), master, intOf(item, "level", 1)});
        } else if (auto in = carried.find(master); in != carried.end()) {
            carried.erase(in);
        } else {
            errors.emplace_back("2102", "item " + std::to_string(master) + " was never served in the block");
        }
    }
    json_decref(sent);
    const int paying = intOf(request, "paying_gems");
    if (paying != kPorterCost * count) {
        errors.emplace_back("2108", std::to_string(paying) + " gems paid for " + std::to_string(count) +
                                        " items, the porter asks " + std::to_string(kPorterCost * count));
    }
    if (paying > gems_) errors.emplace_back("2002", "not enough to pay");
    if (!errors.empty()) return {"", errors};
    gems_ -= paying;
    nextItemId_ += static_cast<int>(added.size());
    items_.insert(items_.end(), added.begin(), added.end());
    block->ported.insert(block->ported.end(), taken.begin(), taken.end());
    json_t* answer = json_object();
    setGems(answer);
    if (!added.empty()) setItems(answer, added);
    block->porterAnswers[porterRoom] = dumped(answer);
    return {block->porterAnswers[porterRoom], {}};
}

LocalRunServer::Outcome LocalRunServer::answerEnd(json_t* request) {
    const std::string signature = textOf(request, "signature");
    const std::string explore = textOf(request, "explore_id");
    auto it = blocks_.find(signature);
    if (it == blocks_.end() || it->second.explore != explore) {
        return {"", {{"2103", "no block was served with signature '" + signature + "' in run '" + explore + "'"}}};
    }
    Block& block = it->second;
    if (block.creditedBy == "dungeon/end") return {block.answer, {}};
    if (!block.creditedBy.empty()) return {"", {{"2104", "the block was already credited by " + block.creditedBy}}};
    const int floor = intOf(request, "cleared_floor");
    const int last = block.firstFloor + static_cast<int>(block.floors.size()) - 1;
    if (floor < block.firstFloor || floor > last) {
        return {"", {{"2105", "floor " + std::to_string(floor) + " is not among the block's floors " +
                                  std::to_string(block.firstFloor) + "-" + std::to_string(last)}}};
    }
    if (auto errors = checkClaim(request, block, floor); !errors.empty()) return {"", errors};
    json_t* answer = json_object();
    creditBlock(request, answer);
    const auto key = std::make_pair(block.towerType, block.towerId);
    if (openRun(key.first, key.second) == explore) openRuns_.erase(key);
    const bool cleared = intOf(request, "has_cleared") == 1;
    Visit& visit = visits_[key];
    visit.reached = std::max(visit.reached, floor);
    visit.cleared = std::max(visit.cleared, cleared ? floor : floor - 1);
    setVisit(answer, key.first, key.second);
    // The player's rank among two rivals, by the coins of this run.
    json_t* ranking = json_object();
    const int runCoins = intOf(request, "after_coins");
    setInt(ranking, "rank", runCoins >= 200 ? 1 : runCoins >= 100 ? 2 : 3);
    json_object_set_new(ranking, "is_new_record", json_boolean(cleared));
    json_object_set_new(ranking, "is_max_coins", json_false());
    setInt(ranking, "ranking_points", 0);
    json_object_set_new(answer, "coin_ranking", ranking);
    if (cleared) {
        // A cleared tower pays a few gems, which the gems block shows.
        json_t* rewards = json_object();
        json_t* reward = json_object();
        setText(reward, "type", "gem");
        setInt(reward, "value", 5);
        json_object_set_new(rewards, "cleared", reward);
        json_object_set_new(answer, "cleared_rewards", rewards);
        gems_ += 5;
        setGems(answer);
    }
    block.creditedBy = "dungeon/end";
    block.answer = dumped(answer);
    return {block.answer, {}};
}

void LocalRunServer::setWallet(json_t* answer) const {
    json_t* w = json_object();
    setInt(w, "coins", coins_);
    setInt(w, "ranking_points", 5);
    setInt(w, "gacha_points", 7);
    setInt(w, "power_stones", 2);
    json_t* block = json_array();
    json_array_append_new(block, update(w));
    json_object_set_new(answer, "user_wallet", block);
}

void LocalRunServer::setGems(json_t* answer) const {
    json_t* g = json_object();
    setInt(g, "total", gems_);
    setInt(g, "charged", std::min(10, gems_));
    setInt(g, "free", gems_ - std::min(10, gems_));
    json_t* block = json_array();
    json_array_append_new(block, update(g));
    json_object_set_new(answer, "gems", block);
}

void LocalRunServer::setItems(json_t* answer, const std::vector<Item>& items) const {
    json_t* block = json_array();
    for (const Item& item : items) json_array_append_new(block, update(itemJson(item)));
    json_object_set_new(answer, "user_items", block);
}

void LocalRunServer::setVisit(json_t* answer, int type, const std::string& id) const {
    auto it = visits_.find({type, id});
    if (it == visits_.end()) return;
    json_t* v = json_object();
    setInt(v, "tower_type", type);
    setText(v, "tower_id", id);
    setInt(v, "max_cleared_floor", it->second.cleared);
    setInt(v, "max_reached_floor", it->second.reached);
    json_t* block = json_array();
    json_array_append_new(block, update(v));
    json_object_set_new(answer, "user_tower_visits", block);
}

void LocalRunServer::patchUserData(json_t* answer, const std::string& uid) {
    std::lock_guard<std::mutex> lock(mutex_);
    // The sample player has cleared the own tower's first block (its record is kept under the
    // player's id), so its runs are built from this server's floors, not the tutorial's; the
    // tower is two blocks high, so a whole run climbs above the record.
    const Visit start{OWN_TOWER_START_RECORD, OWN_TOWER_START_RECORD};
    if (visits_.emplace(std::make_pair(1, uid), start).second) save();
    size_t i;
    json_t* op;
    json_array_foreach(json_object_get(answer, "user_info"), i, op) {
        if (json_t* info = json_object_get(op, "data"); json_is_object(info)) setInt(info, "floor_count", OWN_TOWER_FLOORS);
    }
    setWallet(answer);
    setGems(answer);
    setItems(answer, items_);
    json_t* visits = json_object_get(answer, "user_tower_visits");
    if (!json_is_array(visits)) {
        visits = json_array();
        json_object_set_new(answer, "user_tower_visits", visits);
    }
    for (const auto& [key, visit] : visits_) {
        json_t* v = json_object();
        setInt(v, "tower_type", key.first);
        setText(v, "tower_id", key.second);
        setInt(v, "max_cleared_floor", visit.cleared);
        setInt(v, "max_reached_floor", visit.reached);
        json_array_append_new(visits, update(v));
    }
}

bool LocalRunServer::changePurse(const std::function<bool(Purse&)>& change, json_t* answer) {
    std::lock_guard<std::mutex> lock(mutex_);
    Purse purse{coins_, gems_, items_, nextItemId_};
    if (!change(purse)) return false;
    coins_ = purse.coins;
    gems_ = purse.gems;
    items_ = std::move(purse.items);
    nextItemId_ = purse.nextItemId;
    save();
    setWallet(answer);
    setGems(answer);
    setItems(answer, items_);
    return true;
}

std::map<std::pair<int, std::string>, LocalRunServer::Visit> LocalRunServer::visits() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return visits_;
}

std::string LocalRunServer::describe(int towerType, const std::string& towerId) const {
    std::lock_guard<std::mutex> lock(mutex_);
    std::vector<int> ids;
    for (const Item& item : items_) ids.push_back(item.masterId);
    std::sort(ids.begin(), ids.end());
    std::string text = "coins " + std::to_string(coins_) + "; gems " + std::to_string(gems_) + "; items " +
                       std::to_string(ids.size()) + " [";
    for (size_t i = 0; i < ids.size(); ++i) text += (i ? " " : "") + std::to_string(ids[i]);
    text += "]";
    if (towerType != 0) {
        auto it = visits_.find({towerType, towerId});
        text += "; tower " + std::to_string(towerType) + "/" + towerId + " cleared " +
                std::to_string(it == visits_.end() ? 0 : it->second.cleared) + ", reached " +
                std::to_string(it == visits_.end() ? 0 : it->second.reached);
    }
    return text;
}

}  // namespace platform::testing
