#include "platform/gameserver/LocalRunServer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <fstream>
#include <set>
#include <sstream>

#include "platform/base/Clock.h"
#include "platform/gameserver/AnswerJson.h"
#include "platform/gameserver/HomePlayerBooks.h"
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

// A JSON member that the client may send as JSON or as JSON text (a new reference, or null).
json_t* jsonOf(json_t* request, const char* key) {
    json_t* v = json_object_get(request, key);
    if (json_is_string(v)) return json_loads(json_string_value(v), JSON_DECODE_ANY, nullptr);
    return v ? json_incref(v) : nullptr;
}

// The compact text of a member sent as JSON or JSON text ("[]" when missing).
std::string jsonTextOf(json_t* request, const char* key) {
    json_t* v = jsonOf(request, key);
    return v ? dumped(v) : "[]";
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

std::multiset<int> less(std::multiset<int> from, const std::multiset<int>& gone) {
    for (int master : gone) {
        if (auto it = from.find(master); it != from.end()) from.erase(it);
    }
    return from;
}

// The client's status arithmetic, as a battle's drop is counted with it: a flat bonus and a
// multiplier of an item at level 1 + x, percentages combined in descending order, a value
// scaled by a percentage (rounded up, never below 1).
int scaleBonus(int bonus, int x) {
    const float base = static_cast<float>(bonus);
    return static_cast<int>(base + static_cast<float>(x) * (base * 0.1f));
}
int scaleMultiplier(int mul, int x) {
    if (mul == 100) return mul;
    const float base = static_cast<float>(mul);
    return static_cast<int>(base + static_cast<float>(x) * (base * 0.02f));
}
int combined(std::vector<int> percentages) {
    std::sort(percentages.begin(), percentages.end(), std::greater<int>());
    int base = 100;
    for (int p : percentages) base = static_cast<std::int32_t>(static_cast<std::int64_t>(base) * p) / 100;
    return base;
}
int scaledBy(int value, int percent) {
    const volatile float factor = static_cast<float>(percent / 100.0);
    const volatile float product = static_cast<float>(value) * factor;
    const float up = std::ceil(product);
    if (!(up < 2147483648.0f)) return up > 0 ? 2147483647 : 1;
    const int result = static_cast<int>(up);
    return result < 1 ? 1 : result;
}
// An option of this type multiplies the coins a battle drops by its parameter, in percent.
constexpr int kCoinOption = 1;
// Floors a block holds.
constexpr int kBlockFloors = 3;
constexpr int kOwnTowerType = 1;  // the player's own tower (and a visited one)
// The avatar's slots, in the order the client lists what it wears: the hands, the body, the head,
// then the accessory slots 1 to kAccessorySlots.
constexpr const char* kFixedParts[] = {"right", "left", "body", "head"};
constexpr int kAccessorySlots = 6;
bool isPart(const std::string& part) {
    if (std::find(std::begin(kFixedParts), std::end(kFixedParts), part) != std::end(kFixedParts)) return true;
    for (int slot = 1; slot <= kAccessorySlots; ++slot)
        if (part == "accessory" + std::to_string(slot)) return true;
    return false;
}

// Monsters of the sample master data: two floor monsters, and the boss of the top floor.
constexpr int kMonsters[] = {4, 5};
constexpr int kBoss = 3;
// What treasure boxes and monsters drop.
constexpr int kDrops[] = {5100001, 1000002, 2000001};

// The other rooms of the floors, as the sample master data knows them: the shop and the buyer
// of group 2, the key that opens a boss door, the porter's price in gems for each item, and a
// met player's map (one a meeting may give).
constexpr int kNpcGroup = 2;
struct ShopOffer {
    int item;
    int price;  // coins
};
constexpr ShopOffer kShopOffers[] = {{1000002, 20}};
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

json_t* intArray(const std::vector<int>& values) {
    json_t* array = json_array();
    for (int v : values) json_array_append_new(array, json_integer(v));
    return array;
}

// The state file's two directions over one description (each struct's `fields`): the writer
// puts every member into a JSON object, the reader takes each back, keeping what a file lacks.
class StateWriter {
public:
    explicit StateWriter(json_t* object) : object_(object) {}
    void operator()(const char* key, int& v) const { setInt(object_, key, v); }
    void operator()(const char* key, bool& v) const { json_object_set_new(object_, key, json_boolean(v)); }
    void operator()(const char* key, std::string& v) const { setText(object_, key, v); }
    void operator()(const char* key, std::vector<int>& v) const { json_object_set_new(object_, key, intArray(v)); }
    template <class T> void operator()(const char* key, std::vector<T>& v) const {
        json_t* array = json_array();
        for (T& element : v) json_array_append_new(array, object(element));
        json_object_set_new(object_, key, array);
    }
    template <class K, class T> void operator()(const char* key, std::map<K, T>& v) const {
        json_t* array = json_array();
        for (auto& [k, element] : v) json_array_append_new(array, object(element));
        json_object_set_new(object_, key, array);
    }
    template <class T> static json_t* object(T& value) {
        json_t* o = json_object();
        StateWriter writer(o);
        value.fields(writer);
        return o;
    }

private:
    json_t* object_;
};

class StateReader {
public:
    explicit StateReader(json_t* object) : object_(object) {}
    void operator()(const char* key, int& v) const { v = intOf(object_, key, v); }
    void operator()(const char* key, bool& v) const {
        if (json_t* b = json_object_get(object_, key); json_is_boolean(b)) v = json_is_true(b);
    }
    void operator()(const char* key, std::string& v) const {
        if (json_object_get(object_, key)) v = textOf(object_, key);
    }
    void operator()(const char* key, std::vector<int>& v) const {
        json_t* array = json_object_get(object_, key);
        if (!json_is_array(array)) return;
        v.clear();
        size_t i;
        json_t* e;
        json_array_foreach(array, i, e) v.push_back(static_cast<int>(json_integer_value(e)));
    }
    template <class T> void operator()(const char* key, std::vector<T>& v) const {
        json_t* array = json_object_get(object_, key);
        if (!json_is_array(array)) return;
        v.clear();
        size_t i;
        json_t* e;
        json_array_foreach(array, i, e) v.push_back(value<T>(e));
    }
    // A map's elements carry their key; `keyOf` finds it again.
    template <class K, class T> void operator()(const char* key, std::map<K, T>& v) const {
        json_t* array = json_object_get(object_, key);
        if (!json_is_array(array)) return;
        v.clear();
        size_t i;
        json_t* e;
        json_array_foreach(array, i, e) {
            T element = value<T>(e);
            K k = keyOf(element, 0);
            v[k] = std::move(element);
        }
    }

private:
    template <class T> static T value(json_t* o) {
        T out;
        StateReader reader(o);
        out.fields(reader);
        return out;
    }
    // (A block is kept by its signature, the rest by their tower.)
    template <class T> static auto keyOf(const T& e, int) -> decltype(e.signature) { return e.signature; }
    template <class T> static auto keyOf(const T& e, long) -> decltype(std::make_pair(e.towerType, e.towerId)) {
        return std::make_pair(e.towerType, e.towerId);
    }
    json_t* object_;
};

}  // namespace

// A block's claim ("dungeon/next", "dungeon/end" and the porter's item lists), parsed once.
struct LocalRunServer::Claim {
    int beforeCoins = 0;
    int afterCoins = 0;
    std::multiset<int> carriedIn;  // finds the block carried in
    std::multiset<int> carried;    // finds it carries now
    std::vector<std::pair<int, int64_t>> obtained;  // the finds carried now: (master, obtained at; 0 unknown)
    std::vector<int> defeated;     // monsters beaten in the block
    std::vector<Worn> wornBefore;  // the avatar's equipment at the block's start, as claimed
    std::vector<Worn> wornAfter;   // and now

    explicit Claim(json_t* request) {
        beforeCoins = intOf(request, "before_coins");
        afterCoins = intOf(request, "after_coins");
        json_t* before = jsonOf(request, "before_items");
        json_t* after = jsonOf(request, "after_items");
        carriedIn = finds(before);
        carried = finds(after);
        size_t k;
        json_t* item;
        json_array_foreach(after, k, item) {
            const char* id = json_string_value(json_object_get(item, "id"));
            if ((id && *id) || json_is_true(json_object_get(item, "is_user_item"))) continue;
            const std::string at = textOf(item, "obtained_at");
            obtained.emplace_back(intOf(item, "item_id"), std::atoll(at.c_str()));
        }
        json_decref(before);
        json_decref(after);
        json_t* beaten = jsonOf(request, "defeated_monster_ids");
        size_t i;
        json_t* id;
        json_array_foreach(beaten, i, id) {
            const int monster = json_is_integer(id) ? static_cast<int>(json_integer_value(id)) : intOf(id, "monster_id");
            if (monster > 0) defeated.push_back(monster);
        }
        json_decref(beaten);
        wornBefore = wornIn(request, "before_equipments");
        wornAfter = wornIn(request, "after_equipments");
        // A find the avatar put on is still one the run holds: the finds carried are those in
        // the bag and those worn, so one equipped is found, bought or carried in like the rest.
        for (const Worn& w : wornBefore)
            if (!w.userItem && w.masterId > 0) carriedIn.insert(w.masterId);
        for (const Worn& w : wornAfter)
            if (!w.userItem && w.masterId > 0) carried.insert(w.masterId);
    }
    std::multiset<int> found() const { return less(carried, carriedIn); }
    std::multiset<int> gone() const { return less(carriedIn, carried); }
    int gained() const { return afterCoins - beforeCoins; }
};

LocalRunServer::LocalRunServer(std::string stateFile, uint32_t seed, Monsters monsters)
    : file_(std::move(stateFile)), seed_(seed), monsters_(monsters) {
    items_ = {{{"1", 1001, 1}}, {{"2", 1002, 1}}};
    if (monsters_ == Monsters::Strong) gems_ += CONTINUE_GEMS;
    load();
}

template <class F> void LocalRunServer::stateFields(F& f) {
    f("coins", coins_), f("gems", gems_), f("next_item_id", nextItemId_), f("items", items_), f("visits", visits_),
        f("next_explore", nextExplore_), f("open_runs", openRuns_), f("blocks", blocks_);
}

void LocalRunServer::load() {
    if (file_.empty()) return;
    json_t* state = json_load_file(file_.c_str(), 0, nullptr);
    if (json_is_object(state)) {
        StateReader reader(state);
        stateFields(reader);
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

void LocalRunServer::save() {
    if (file_.empty()) return;
    json_t* state = json_object();
    StateWriter writer(state);
    stateFields(writer);
    const std::string temporary = file_ + ".tmp";
    if (json_dump_file(state, temporary.c_str(), JSON_COMPACT) == 0) {
        std::error_code ec;
        std::filesystem::rename(temporary, file_, ec);
    }
    json_decref(state);
}

void LocalRunServer::setEntryPrice(int towerType, int entryCoins, int potionCoins) {
    std::lock_guard<std::mutex> lock(mutex_);
    entryPrices_[towerType] = {entryCoins, potionCoins};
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

LocalRunServer::PriceLists LocalRunServer::priceLists() const {
    std::lock_guard<std::mutex> lock(mutex_);
    PriceLists out;
    for (const auto& [signature, block] : blocks_) {
        for (const FloorBooks& floor : block.floors) {
            for (const Offer& offer : floor.shop) {
                auto [it, added] = out.shop.emplace(offer.item, offer.price);
                if (!added) it->second = std::min(it->second, offer.price);
            }
            if (floor.buyer)
                for (const Take& take : kBuyerTakes) out.buyer[take.item] = take.pays;
        }
    }
    return out;
}

std::optional<LocalRunServer::ServedFloor> LocalRunServer::servedFloor(const std::string& signature, int floor) const {
    std::lock_guard<std::mutex> lock(mutex_);
    const auto it = blocks_.find(signature);
    if (it == blocks_.end()) return std::nullopt;
    const Block& block = it->second;
    const int index = floor - block.firstFloor;
    if (index < 0 || index >= static_cast<int>(block.floors.size())) return std::nullopt;
    const FloorBooks& books = block.floors[static_cast<size_t>(index)];
    ServedFloor out;
    const std::set<Party> parties = partiesOf(block);
    for (const RoomBooks& room : books.rooms) {
        ServedRoom served{room.kind, room.monsters, room.coins, room.item, room.itemForWin, {}};
        if (room.coins > 0)
            for (const Party& party : parties) served.pays.insert(battlePays(room, party));
        out.rooms.push_back(std::move(served));
    }
    for (const Offer& offer : books.shop) {
        auto [at, added] = out.shop.emplace(offer.item, offer.price);
        if (!added) at->second = std::min(at->second, offer.price);
    }
    if (books.buyer)
        for (const Take& take : kBuyerTakes) out.buyer[take.item] = take.pays;
    return out;
}

std::optional<GameServerFixture::Answer> LocalRunServer::answer(const GameServerFixture::Request& request) {
    static const char* const kActions[] = {"dungeon/start", "dungeon/next", "dungeon/retry", "dungeon/porter",
                                           "dungeon/end"};
    if (std::find(std::begin(kActions), std::end(kActions), request.action) == std::end(kActions)) return std::nullopt;
    // What the avatar wears, from the home's books: asked before this server's lock is taken, as
    // the home's actions change the purse under their own lock.
    Equipment books;
    if (request.action == "dungeon/start") {
        std::function<Equipment()> current;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            current = equipment_;
        }
        if (current) books = current();
    }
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
    if (request.action == "dungeon/start") out = answerStart(body, books);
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

json_t* LocalRunServer::makeFloor(int floor, FloorBooks& books, std::mt19937& random) {
    json_t* out = json_object();
    const int width = 4 + static_cast<int>(random() % 2);
    const int height = 4 + static_cast<int>(random() % 2);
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
        books.rooms.push_back({type, {monster}, coins, 0, false});
        return room;
    };
    const bool top = floor % 3 == 0;
    json_t* boss = nullptr;
    if (top) {
        boss = monsterRoom("boss", kBoss, 30 + static_cast<int>(random() % 20));
        books.rooms.back().item = kDrops[random() % std::size(kDrops)];
        books.rooms.back().itemForWin = true;
        setInt(boss, "item_id", books.rooms.back().item);
        json_array_append_new(rooms, boss);
    } else {
        json_array_append_new(rooms, monsterRoom("monster", kMonsters[random() % std::size(kMonsters)],
                                                 5 + static_cast<int>(random() % 10)));
    }
    json_t* treasure = json_object();
    setText(treasure, "type", "item");
    books.rooms.push_back({"item", {}, 0, kDrops[random() % std::size(kDrops)], false});
    setInt(treasure, "item_id", books.rooms.back().item);
    json_array_append_new(rooms, treasure);
    addEventRooms(floor, rooms, boss, books);
    json_object_set_new(out, "rooms", rooms);
    return out;
}

void LocalRunServer::addEventRooms(int floor, json_t* rooms, json_t* boss, FloorBooks& books) {
    auto room = [rooms, &books](const char* type) {
        json_t* r = json_object();
        setText(r, "type", type);
        json_array_append_new(rooms, r);
        books.rooms.push_back({type, {}, 0, 0, false});
        return r;
    };
    auto npc = [&room](const char* type) {
        json_t* current = json_object();
        setInt(current, "group_id", kNpcGroup);
        json_object_set_new(room(type), "current", current);
    };
    // The boss of a top floor waits behind a door the floor's key opens.
    auto lockBoss = [boss] {
        if (boss) setInt(boss, "key_id", kKey);
    };
    switch ((floor - 1) % kEventRound) {
    case 0: {
        json_t* meet = room("meet");
        books.rooms.back().item = kMap;  // the met player's map, when asked for
        setInt(meet, "level", 3);
        json_t* player = json_object();
        setText(player, "user_id", "p-met-" + std::to_string(floor));
        setText(player, "name", "Wanderer");
        json_object_set_new(meet, "player", player);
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
        books.rooms.back().item = kKey;
        lockBoss();
        setInt(room("porter"), "room_event_id", floor * 10 + 1);
        books.porters.push_back(floor * 10 + 1);
        break;
    case 3:
        npc("dungeon_shop");
        for (const ShopOffer& offer : kShopOffers) books.shop.push_back({offer.item, offer.price});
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
        books.rooms.back().monsters.assign(std::begin(kMonsters), std::end(kMonsters));
        books.rooms.back().coins = kSeqBossCoins;
        break;
    }
    default: {
        json_t* keeper = room("key_monster");
        json_object_set_new(keeper, "monster_ids", intArray({kMonsters[0]}));
        json_object_set_new(keeper, "drop_coins", intArray({kKeyMonsterCoins}));
        setInt(keeper, "item_id", kKey);
        books.rooms.back() = {"key_monster", {kMonsters[0]}, kKeyMonsterCoins, kKey, true};
        lockBoss();
        break;
    }
    }
}

LocalRunServer::Block& LocalRunServer::serveBlock(json_t* answer, const std::string& explore, int towerType,
                                                  const std::string& towerId, int first) {
    // Block n is drawn from the seed's stream after the draws of the n blocks below it, whatever
    // this process served before: a server restarted in the middle of a run serves the blocks the
    // straight run meets.
    std::mt19937 random(seed_);
    for (int below = 1; below + kBlockFloors <= first; below += kBlockFloors) {
        for (int f = below; f < below + kBlockFloors; ++f) {
            FloorBooks scratch;
            json_decref(makeFloor(f, scratch, random));
        }
        random();  // its signature's draw
    }
    Block block;
    block.explore = explore;
    block.towerType = towerType;
    block.towerId = towerId;
    block.firstFloor = first;
    json_t* floors = json_array();
    for (int f = first; f < first + kBlockFloors; ++f) {
        block.floors.emplace_back();
        json_t* floor = makeFloor(f, block.floors.back(), random);
        if (monsters_ == Monsters::Strong) strengthen(floor);
        json_array_append_new(floors, floor);
    }
    json_object_set_new(answer, "floors", floors);
    // Unique over the server's books: the run, the block's first floor and a draw.
    block.signature = explore + "-" + std::to_string(first) + "-" + std::to_string(random() % 100000);
    setText(answer, "signature", block.signature);
    Block& kept = blocks_[block.signature];
    kept = std::move(block);
    return kept;
}

LocalRunServer::OpenRun* LocalRunServer::openRun(int towerType, const std::string& towerId) {
    auto it = openRuns_.find({towerType, towerId});
    return it == openRuns_.end() ? nullptr : &it->second;
}

LocalRunServer::Outcome LocalRunServer::answerStart(json_t* request, const Equipment& books) {
    const int towerType = intOf(request, "tower_type");
    const std::string towerId = textOf(request, "tower_id");
    const int payingCoins = intOf(request, "paying_coins");
    const int payingGems = intOf(request, "paying_gems");
    // A start while the tower's run is open: a repeat of that start (nothing else of the run was
    // asked since) gets its first answer and pays nothing; after more of the run the open run is
    // given up (its record kept, its block never credited) and a new one starts.
    if (OpenRun* open = openRun(towerType, towerId)) {
        if (!open->moved && !open->startAnswer.empty()) return {open->startAnswer, {}};
        for (auto& [signature, block] : blocks_)
            if (block.explore == open->explore && block.creditedBy.empty()) block.creditedBy = "a later start (given up)";
        openRuns_.erase({towerType, towerId});
    }
    const auto price = entryPrices_.find(towerType);
    const int owed = price == entryPrices_.end()
                         ? 0
                         : price->second.first + price->second.second * std::max(0, intOf(request, "potion_count"));
    if (payingCoins < 0 || payingGems < 0 || payingCoins > coins_ || payingGems > gems_)
        return {"", {{"2002", "not enough to pay"}}};
    std::vector<std::pair<std::string, std::string>> errors;
    // The entrance costs its price in coins while the coins cover it, else every coin and what
    // they leave unpaid in gems, as the home's prices are paid.
    const auto [dueCoins, dueGems] = HomePlayerBooks::coinsThenGems(owed, coins_);
    if (payingCoins != dueCoins || payingGems != dueGems) {
        errors.emplace_back("2003", "the entrance costs " + std::to_string(owed) + " coins: " + std::to_string(dueCoins) +
                                        " coins and " + std::to_string(dueGems) + " gems are paid, not " +
                                        std::to_string(payingCoins) + " and " + std::to_string(payingGems));
    }
    // The avatar enters in the current preset, its items as the player's records hold them.
    const std::vector<Worn> worn = startEquipment(books);
    if (const std::vector<Worn> claimed = wornIn(request, "equipments"); wornText(claimed) != wornText(worn)) {
        errors.emplace_back("2113", "the avatar wears " + wornText(worn) + " (the current preset), not " + wornText(claimed));
    }
    // A run starts on a block's first floor; in the player's own tower no higher than one past its
    // cleared record. Other towers offer their blocks up to their height (the central tower's by
    // the story, a visited tower's by its owner's climb), which these books do not keep.
    const int first = intOf(request, "tower_floor", 1);
    const auto record = visits_.find({towerType, towerId});
    const int cleared = record == visits_.end() ? 0 : record->second.visit.cleared;
    const bool own = towerType == kOwnTowerType && towerId == ownTower_;
    if (first < 1 || (first - 1) % kBlockFloors != 0 || (own && first > cleared + 1)) {
        errors.emplace_back("2114", "floor " + std::to_string(first) + " is no start of tower " + std::to_string(towerType) +
                                        "/" + towerId + ", cleared to floor " + std::to_string(cleared) +
                                        " (a block's first floor up to " + std::to_string(cleared + 1) + ")");
    }
    if (!errors.empty()) return {"", errors};
    coins_ -= payingCoins;
    gems_ -= payingGems;
    const std::string explore = "local-" + std::to_string(nextExplore_++);
    json_t* answer = json_object();
    setText(answer, "explore_id", explore);
    setText(answer, "cool_time", "0");
    setInt(answer, "visit_chain_count", 0);
    Block& block = serveBlock(answer, explore, towerType, towerId, first);
    block.worn = worn;
    block.runWorn = worn;
    json_t* balcony = json_array();
    json_t* spa = json_object();
    setText(spa, "type", "spa");
    json_array_append_new(balcony, spa);
    json_object_set_new(answer, "balcony", balcony);
    if (payingCoins) setWallet(answer);
    if (payingGems) setGems(answer);
    OpenRun& run = openRuns_[{towerType, towerId}];
    run = {towerType, towerId, explore, 0, dumped(answer), false};
    return {run.startAnswer, {}};
}

namespace {

// Every sum of one value from each set.
std::set<int> sums(const std::set<int>& a, const std::set<int>& b) {
    std::set<int> out;
    for (int x : a)
        for (int y : b) out.insert(x + y);
    return out;
}

std::string listed(const std::set<int>& values) {
    std::string text;
    int shown = 0;
    for (int v : values) {
        if (shown++ == 8) return text + ", ...";
        text += (text.empty() ? "" : ", ") + std::to_string(v);
    }
    return text.empty() ? "nothing" : text;
}

std::string listed(const std::vector<int>& values) {
    std::string text;
    for (int v : values) text += (text.empty() ? "" : " ") + std::to_string(v);
    return "[" + text + "]";
}

}  // namespace

std::vector<std::pair<std::string, std::string>> LocalRunServer::checkClaim(const Claim& claim, const Block& block,
                                                                            int lastFloor, bool* topBossBeaten,
                                                                            int turnBonusCoin) const {
    // The played floors' rooms, shops and buyer.
    std::vector<const RoomBooks*> rooms;
    std::vector<int> floorOf;  // of each room, its floor
    std::vector<const RoomBooks*> fights;
    const RoomBooks* topBoss = nullptr;
    std::map<int, int> prices;  // what the shops of these floors sell, at the lowest price
    bool buyer = false;
    int buyerFloor = 0;  // the highest floor a buyer of these floors stands on
    for (size_t f = 0; f < block.floors.size() && block.firstFloor + static_cast<int>(f) <= lastFloor; ++f) {
        const FloorBooks& books = block.floors[f];
        for (const RoomBooks& room : books.rooms) {
            rooms.push_back(&room);
            floorOf.push_back(block.firstFloor + static_cast<int>(f));
            if (!room.monsters.empty()) fights.push_back(&room);
            if (room.kind == "boss" && block.firstFloor + static_cast<int>(f) == lastFloor) topBoss = &room;
        }
        for (const Offer& offer : books.shop) {
            if (auto [it, added] = prices.emplace(offer.item, offer.price); !added) it->second = std::min(it->second, offer.price);
        }
        buyer = buyer || books.buyer;
        if (books.buyer) buyerFloor = block.firstFloor + static_cast<int>(f);
    }
    std::multiset<int> ported;  // what porters took home is owned already: no claim finds it again
    for (const PorterVisit& visit : block.porters) ported.insert(visit.taken.begin(), visit.taken.end());
    const std::multiset<int> found = claim.found();
    const std::string floors = std::to_string(block.firstFloor) + "-" + std::to_string(lastFloor);
    // The claim's coins against a total the floors give: exactly, or (a cleared run's end in a
    // tower that pays a turn bonus) that total and the bonus of a whole number of turns left.
    const auto fits = [&claim, turnBonusCoin](int total) {
        const int bonus = claim.gained() - total;
        return bonus == 0 || (turnBonusCoin > 0 && bonus > 0 && bonus % turnBonusCoin == 0);
    };

    // What the avatar's equipment makes of a drop, at the block's start (as the books hold it)
    // and at its claim.
    std::set<Party> parties{partyOf(block.worn), partyOf(claim.wornAfter)};

    // Every way the claim's beaten monsters cover the rooms that hold them: each room beaten once
    // and whole (a sequence boss may also have lost a later wave, paying nothing).
    std::vector<std::set<const RoomBooks*>> covers;
    std::map<int, int> left;
    for (int monster : claim.defeated) ++left[monster];
    std::set<const RoomBooks*> beaten;
    std::function<void(size_t)> cover = [&](size_t k) {
        if (covers.size() >= 4096) return;
        if (k == fights.size()) {
            if (std::all_of(left.begin(), left.end(), [](const auto& e) { return e.second == 0; })) covers.push_back(beaten);
            return;
        }
        const RoomBooks& room = *fights[k];
        cover(k + 1);  // not beaten
        for (size_t waves = 1; waves <= room.monsters.size(); ++waves) {
            // Every wave is taken off the count, so that the putting back below restores it
            // exactly (a monster already spent must not stop the later waves' taking).
            bool can = true;
            for (size_t w = 0; w < waves; ++w)
                if (--left[room.monsters[w]] < 0) can = false;
            const bool whole = waves == room.monsters.size();
            if (can && whole) beaten.insert(&room);
            if (can) cover(k + 1);
            if (whole) beaten.erase(&room);
            for (size_t w = 0; w < waves; ++w) ++left[room.monsters[w]];
        }
    };
    cover(0);
    if (covers.empty()) {
        return {{"2110", "the monsters beaten " + listed(claim.defeated) + " are not those of floors " + floors}};
    }

    // For each cover: the items its rooms give against the finds, the coins its battles drop,
    // what the buyer may have paid for what the claim no longer carries and what the shop took
    // for the finds no room gave.
    std::vector<std::pair<std::string, std::string>> itemErrors;
    bool itemsFit = false;
    std::set<int> possible;       // by the covers whose rooms give the finds
    std::set<int> possibleUnfit;  // by the others (counted only when none gives them)
    for (const auto& beatenRooms : covers) {
        std::multiset<int> given;
        std::multiset<int> belowBuyer;  // what the rooms on the buyer's floor and below give
        std::set<int> battles{0};
        for (size_t r = 0; r < rooms.size(); ++r) {
            const RoomBooks* room = rooms[r];
            const bool won = beatenRooms.count(room) > 0;
            if (room->item && (!room->itemForWin || won)) {
                given.insert(room->item);
                if (floorOf[r] <= buyerFloor) belowBuyer.insert(room->item);
            }
            if (!won) continue;
            std::set<int> pay;
            for (const Party& party : parties) pay.insert(battlePays(*room, party));
            battles = sums(battles, pay);
        }
        given = less(given, ported);
        // Per found master id: how many came from the shop (the rest from rooms), and what the
        // rooms' unfound rest and the carried-in finds now gone leave for the buyer.
        std::vector<std::pair<int, int>> counts;  // (master, found)
        for (int master : found)
            if (counts.empty() || counts.back().first != master) counts.emplace_back(master, static_cast<int>(found.count(master)));
        std::vector<std::pair<std::string, std::string>> errors;
        std::multiset<int> unfound = given;
        struct Choice {
            int spent;
            std::multiset<int> forSale;
        };
        std::vector<Choice> choices{{0, {}}};
        for (const auto& [master, n] : counts) {
            const int a = static_cast<int>(given.count(master));
            const auto offer = prices.find(master);
            for (int k = 0; k < std::min(n, a); ++k) unfound.erase(unfound.find(master));
            if (offer == prices.end()) {
                if (n > a) {
                    errors.emplace_back("2102", "item " + std::to_string(master) + " was found " + std::to_string(n) +
                                                    " times, the rooms beaten and opened on floors " + floors +
                                                    " give it " + std::to_string(a));
                }
                continue;
            }
            // k of the n bought, n - k from rooms (k at least what the rooms lack).
            std::vector<Choice> next;
            for (const Choice& c : choices) {
                for (int k = std::max(0, n - a); k <= n; ++k) {
                    Choice more = c;
                    more.spent += k * offer->second;
                    for (int extra = std::max(0, n - a); extra < k; ++extra) more.forSale.insert(master);
                    next.push_back(std::move(more));
                }
            }
            choices = std::move(next);
        }
        // (A find no room gave is refused; the coins are checked as if it were not claimed.)
        if (!errors.empty()) {
            if (itemErrors.empty() || errors.size() < itemErrors.size()) itemErrors = errors;
        } else {
            itemsFit = true;
        }
        const std::multiset<int> gone = claim.gone();
        for (const Choice& c : choices) {
            std::set<int> sales{0};
            if (buyer) {
                // A room's item went to the buyer only from its floor or below (the run never
                // climbs down), the client having left it unfound.
                std::multiset<int> unsold = unfound;
                unsold.insert(c.forSale.begin(), c.forSale.end());
                for (int master : less(unsold, less(unsold, belowBuyer))) sales = sums(sales, {0, buyerPays(master)});
                for (int master : gone) sales = sums(sales, {0, buyerPays(master)});
            }
            for (int v : sums(battles, sales)) {
                (errors.empty() ? possible : possibleUnfit).insert(v - c.spent);
                if (errors.empty() && fits(v - c.spent) && topBossBeaten) *topBossBeaten = topBoss && beatenRooms.count(topBoss);
            }
        }
    }
    std::vector<std::pair<std::string, std::string>> errors = itemsFit ? decltype(itemErrors){} : itemErrors;
    // The finds obtained before a porter visit are what the client kept there. (The client's
    // clock follows this server's answers' times to the second: a find of the visit's second or
    // the one before is not judged.)
    for (const PorterVisit& visit : block.porters) {
        std::multiset<int> earlier;
        for (const auto& [master, at] : claim.obtained)
            if (at > 0 && at < visit.at - 1) earlier.insert(master);
        for (int master : less(earlier, {visit.kept.begin(), visit.kept.end()})) {
            errors.emplace_back("2112", "item " + std::to_string(master) + " was obtained before the porter of room " +
                                            std::to_string(visit.room) + " and not kept there: it went home");
        }
    }
    if (!itemsFit) possible = possibleUnfit;
    if (std::none_of(possible.begin(), possible.end(), fits)) {
        errors.emplace_back("2101", std::to_string(claim.gained()) + " coins claimed; the monsters beaten " +
                                        listed(claim.defeated) + ", the finds and the shop and buyer of floors " + floors +
                                        " give " + listed(possible) +
                                        (turnBonusCoin > 0 ? " and " + std::to_string(turnBonusCoin) + " coins for each turn left"
                                                           : std::string()));
    }
    return errors;
}

int LocalRunServer::turnBonusCoin(int towerType, const std::string& towerId) const {
    // The own tower's configuration as its owner meets it before the later story: of the
    // "tower_config" rows of the own tower ("my_tower") that no story step holds back
    // ("scenario_from"), the one of the highest priority, the last of them by id (as the client
    // picks). Other towers' configurations these books do not keep: their runs pay no bonus here.
    if (!master_ || towerType != kOwnTowerType || towerId != ownTower_) return 0;
    const std::shared_ptr<json_t> rows = master_->table("tower_config");
    if (!rows) return 0;
    long long best = -1, bestId = 0;
    int coins = 0;
    const char* key;
    json_t* row;
    json_object_foreach(rows.get(), key, row) {
        auto number = [row](const char* name) { return json_integer_value(json_object_get(row, name)); };
        if (number("tower_type") != kOwnTowerType || !json_is_true(json_object_get(row, "my_tower")) ||
            number("scenario_from") > 0)
            continue;
        const long long priority = number("priority"), id = number("id");
        if (priority < best || (priority == best && id < bestId)) continue;
        best = priority;
        bestId = id;
        coins = static_cast<int>(std::max<json_int_t>(0, number("turn_bonus_coin")));
    }
    return coins;
}

LocalRunServer::Party LocalRunServer::partyOf(const std::vector<Worn>& worn) const {
    // As the client's battle status: the flat luck bonuses on the starting luck, times the
    // items' luck multipliers combined (a row without one reads 0, as the client reads it); the
    // coin options' parameters combined on the starting 100 %. An option is the copy's own: a
    // find of the run has its master row's, a user item the one its "user_items" record names,
    // and this server's records name none.
    int luckInc = 0;
    std::vector<int> luckMuls;
    std::vector<int> coinMuls;
    for (const Worn& w : worn) {
        int master = w.masterId;
        int level = w.level;
        if (w.userItem) {
            const auto it = std::find_if(items_.begin(), items_.end(), [&w](const OwnedItem& o) { return o.item.id == w.id; });
            if (it == items_.end()) continue;  // not the player's: it wears nothing there
            master = it->item.masterId;
            level = it->item.level;
        }
        auto column = [this, master](const char* name) {
            return master_ ? static_cast<int>(master_->number("item", master, name)) : 0;
        };
        level = std::min(level, column("max_level"));
        luckInc += scaleBonus(column("luck_inc"), level - 1);
        luckMuls.push_back(scaleMultiplier(column("luck_mul"), level - 1));
        const std::string option = master_ && !w.userItem ? master_->text("item", master, "option") : "";
        if (option.empty()) continue;
        const long long optionId = std::atoll(option.c_str());
        if (master_->has("option", optionId) && master_->number("option", optionId, "option_type") == kCoinOption)
            coinMuls.push_back(static_cast<int>(master_->number("option", optionId, "param")));
    }
    Party party;
    party.luck = scaledBy(1 + luckInc, luckMuls.empty() ? 100 : combined(luckMuls));
    party.coinMul = scaledBy(100, coinMuls.empty() ? 100 : combined(coinMuls));
    return party;
}

std::set<LocalRunServer::Party> LocalRunServer::partiesOf(const Block& block) const {
    std::set<Party> parties{partyOf(block.worn)};
    if (block.creditedBy == "dungeon/next" || block.creditedBy == "dungeon/end") parties.insert(partyOf(block.wornAtClaim));
    return parties;
}

std::vector<LocalRunServer::Worn> LocalRunServer::startEquipment(const Equipment& books) const {
    std::vector<std::string> parts(std::begin(kFixedParts), std::end(kFixedParts));
    for (int slot = 1; slot <= std::min(books.accessorySlots, kAccessorySlots); ++slot)
        parts.push_back("accessory" + std::to_string(slot));
    std::vector<Worn> worn;
    for (const std::string& part : parts) {
        const auto slot = books.slots.find(part);
        if (slot == books.slots.end()) continue;
        // A slot naming no item the player owns (a headdress's master id, an item since sold)
        // wears nothing, as the client finds no record for it.
        const auto it = std::find_if(items_.begin(), items_.end(),
                                     [&slot](const OwnedItem& o) { return o.item.id == slot->second; });
        if (it != items_.end()) worn.push_back({part, true, it->item.id, it->item.masterId, it->item.level});
    }
    return worn;
}

std::vector<LocalRunServer::Worn> LocalRunServer::wornIn(json_t* request, const char* key) {
    std::vector<Worn> out;
    json_t* list = jsonOf(request, key);
    size_t i;
    json_t* item;
    json_array_foreach(list, i, item) {
        Worn w;
        w.part = textOf(item, "part");
        w.userItem = json_is_true(json_object_get(item, "is_user_item"));
        w.id = textOf(item, "item_id");
        w.masterId = w.userItem ? 0 : std::atoi(w.id.c_str());
        w.level = intOf(item, "level", 1);
        out.push_back(std::move(w));
    }
    json_decref(list);
    return out;
}

std::string LocalRunServer::wornText(const std::vector<Worn>& worn) {
    std::vector<std::string> each;
    for (const Worn& w : worn)
        each.push_back(w.part + "=" + (w.userItem ? w.id : "#" + std::to_string(w.masterId)) + "@" + std::to_string(w.level));
    std::sort(each.begin(), each.end());
    std::string text;
    for (const std::string& e : each) text += (text.empty() ? "" : " ") + e;
    return "[" + text + "]";
}

std::vector<std::pair<std::string, std::string>> LocalRunServer::checkEquipment(const Claim& claim, const Block& block) const {
    std::vector<std::pair<std::string, std::string>> errors;
    if (wornText(claim.wornBefore) != wornText(block.worn)) {
        errors.emplace_back("2115", "the block started with the avatar wearing " + wornText(block.worn) + ", not " +
                                        wornText(claim.wornBefore));
    }
    // At its end the avatar wears what the run started in, or finds put on (found, bought or
    // carried in: the item books check them with the bag's), each in one slot.
    std::set<std::string> parts;
    std::set<std::string> userItems;
    for (const Worn& w : claim.wornAfter) {
        const std::string what = "item " + (w.userItem ? w.id : std::to_string(w.masterId)) + " worn in " + w.part;
        if (!isPart(w.part) || !parts.insert(w.part).second) {
            errors.emplace_back("2116", what + ": no slot, or a slot worn twice");
            continue;
        }
        if (!w.userItem) {
            if (w.masterId <= 0) errors.emplace_back("2116", what + ": no item");
            continue;
        }
        const bool started = std::any_of(block.runWorn.begin(), block.runWorn.end(),
                                         [&w](const Worn& s) { return s.userItem && s.id == w.id; });
        const auto record = std::find_if(items_.begin(), items_.end(), [&w](const OwnedItem& o) { return o.item.id == w.id; });
        if (!started || record == items_.end()) {
            errors.emplace_back("2116", what + " at the block's end is none of the run's: it started wearing " +
                                            wornText(block.runWorn));
        } else if (record->item.level != w.level) {
            errors.emplace_back("2116", what + " at level " + std::to_string(w.level) + ", its record's is " +
                                            std::to_string(record->item.level));
        } else if (!userItems.insert(w.id).second) {
            errors.emplace_back("2116", what + ": worn in two slots");
        }
    }
    return errors;
}

void LocalRunServer::useEquipment(std::function<Equipment()> current) {
    std::lock_guard<std::mutex> lock(mutex_);
    equipment_ = std::move(current);
}

int LocalRunServer::battlePays(const RoomBooks& room, const Party& party) const {
    if (room.monsters.empty()) return 0;
    // The monster that pays: a sequence boss's last wave, else the room's one monster; strong
    // monsters have every status, luck too, raised.
    int enemyLuck = master_ ? static_cast<int>(master_->number("monster", room.monsters.back(), "luck")) : 0;
    if (monsters_ == Monsters::Strong) {
        const float product = static_cast<float>(enemyLuck) * (static_cast<float>(STRONG_STATUS_PERCENT + 100) / 100.0f);
        enemyLuck = static_cast<int>(product);
    }
    // The luck factor: 1 against a luckier monster, else half the ratio's excess over 1 (the
    // ratio at most 2) added to 1.
    float factor = 1.0f;
    if (enemyLuck <= party.luck) {
        factor = enemyLuck > 0 ? static_cast<float>(party.luck) / static_cast<float>(enemyLuck) : (party.luck > 0 ? 2.0f : 1.0f);
        if (factor > 2.0f) factor = 2.0f;
        factor = (factor - 1.0f) * 0.5f + 1.0f;
    }
    return static_cast<int>(static_cast<float>(party.coinMul) * 0.01f * factor * static_cast<float>(room.coins));
}

void LocalRunServer::useMasterRows(const ServedMasterRows* rows) {
    std::lock_guard<std::mutex> lock(mutex_);
    master_ = rows;
}

void LocalRunServer::creditBlock(const Claim& claim, json_t* answer) {
    coins_ = std::max(0, coins_ + claim.gained());
    std::vector<Item> added;
    for (int master : claim.found()) {
        added.push_back({std::to_string(nextItemId_++), master, 1});
        items_.push_back({added.back()});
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
    const Claim claim(request);
    if (auto errors = checkEquipment(claim, block); !errors.empty()) return {"", errors};
    if (auto errors = checkClaim(claim, block, last, nullptr); !errors.empty()) return {"", errors};
    block.wornAtClaim = claim.wornAfter;
    json_t* answer = json_object();
    creditBlock(claim, answer);
    const int first = last + 1;
    const std::string explore = block.explore;
    const auto key = std::make_pair(block.towerType, block.towerId);
    if (OpenRun* open = openRun(key.first, key.second); open && open->explore == explore) open->moved = true;
    // The next block starts in what this one's claim ended in.
    Block& following = serveBlock(answer, explore, key.first, key.second, first);
    following.worn = block.wornAtClaim;
    following.runWorn = block.runWorn;
    json_object_set_new(answer, "balcony", json_array());
    Visit& visit = visitOf(key.first, key.second);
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

LocalRunServer::Visit& LocalRunServer::visitOf(int towerType, const std::string& towerId) {
    TowerVisit& v = visits_[{towerType, towerId}];
    v.towerType = towerType;
    v.towerId = towerId;
    return v.visit;
}

LocalRunServer::Outcome LocalRunServer::answerRetry(json_t* request) {
    // The client sends what it pays; the server charges its own price, for a run it has open.
    const int type = intOf(request, "retry_type");
    if (type != 1 && type != 2) return {"", {{"2201", "retry type " + std::to_string(type) + " is not 1 or 2"}}};
    const auto key = std::make_pair(intOf(request, "tower_type"), textOf(request, "tower_id"));
    OpenRun* open = openRun(key.first, key.second);
    if (!open) {
        return {"", {{"2202", "no run of tower " + std::to_string(key.first) + "/" + key.second + " is open"}}};
    }
    const int paying = intOf(request, "paying_gems");
    if (paying != CONTINUE_GEMS) {
        return {"", {{"2203", "a continue costs " + std::to_string(CONTINUE_GEMS) + " gems, not " + std::to_string(paying)}}};
    }
    if (gems_ < CONTINUE_GEMS) return {"", {{"2002", "not enough to pay"}}};
    gems_ -= CONTINUE_GEMS;
    ++open->continues;
    open->moved = true;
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
    for (const PorterVisit& visit : block->porters)
        if (visit.room == porterRoom) return {visit.answer, {}};
    // Each item is one the block's rooms hold and no porter took yet (a new owned item), or a find
    // the block carried in (owned since the block before: it only goes home). What a shop sells
    // is not among them (its price is paid in the claim's coins; no block of ours holds a shop
    // and a porter both).
    std::multiset<int> served;
    for (const FloorBooks& books : block->floors)
        for (const RoomBooks& room : books.rooms)
            if (room.item) served.insert(room.item);
    for (const PorterVisit& visit : block->porters) served = less(served, {visit.taken.begin(), visit.taken.end()});
    json_t* before = jsonOf(request, "before_items");
    std::multiset<int> carried = finds(before);
    json_decref(before);
    std::vector<std::pair<std::string, std::string>> errors;
    std::vector<Item> added;
    PorterVisit visit;
    visit.room = porterRoom;
    visit.currentItems = jsonTextOf(request, "current_items");
    visit.at = static_cast<int>(platform::now());
    {
        json_t* kept = jsonOf(request, "current_items");
        size_t k;
        json_t* e;
        json_array_foreach(kept, k, e) {
            if (!json_is_true(json_object_get(e, "is_user_item")) && intOf(e, "item_id") > 0) visit.kept.push_back(intOf(e, "item_id"));
        }
        json_decref(kept);
    }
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
            visit.taken.push_back(master);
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
    for (const Item& owned : added) items_.push_back({owned});
    if (OpenRun* open = openRun(block->towerType, block->towerId); open && open->explore == explore) open->moved = true;
    json_t* answer = json_object();
    setGems(answer);
    if (!added.empty()) setItems(answer, added);
    visit.answer = dumped(answer);
    block->porters.push_back(visit);
    return {visit.answer, {}};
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
    const Claim claim(request);
    bool bossBeaten = false;
    // A cleared run's coins carry the turn bonus of the turns it has left (none for a lost or
    // retired one, whose claim says it did not clear: a false clear is refused below).
    const bool claimsClear = intOf(request, "has_cleared") == 1 && intOf(request, "loss_type") == 0;
    const int turnBonus = claimsClear ? turnBonusCoin(block.towerType, block.towerId) : 0;
    if (auto errors = checkEquipment(claim, block); !errors.empty()) return {"", errors};
    if (auto errors = checkClaim(claim, block, floor, &bossBeaten, turnBonus); !errors.empty()) return {"", errors};
    block.wornAtClaim = claim.wornAfter;
    // The tower is cleared when the run beat the boss of its top floor: the own tower's top is
    // known; of another tower only a claimed clear is checked (its boss beaten).
    const auto key = std::make_pair(block.towerType, block.towerId);
    const bool claimed = intOf(request, "has_cleared") == 1;
    const bool own = key.first == 1 && key.second == ownTower_;
    const bool cleared = bossBeaten && (own ? floor == OWN_TOWER_FLOORS : claimed);
    if (claimed != cleared) {
        return {"", {{"2109", std::string(cleared ? "the run cleared the tower on floor " : "the run did not clear the tower on floor ") +
                                  std::to_string(floor) + ", the request says it " + (claimed ? "did" : "did not")}}};
    }
    json_t* answer = json_object();
    creditBlock(claim, answer);
    if (OpenRun* open = openRun(key.first, key.second); open && open->explore == explore) openRuns_.erase(key);
    Visit& visit = visitOf(key.first, key.second);
    visit.reached = std::max(visit.reached, floor);
    visit.cleared = std::max(visit.cleared, cleared ? floor : floor - 1);
    setVisit(answer, key.first, key.second);
    // The player's rank among two rivals, by the coins of this run.
    json_t* ranking = json_object();
    const int runCoins = claim.afterCoins;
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
        setInt(reward, "value", CLEAR_GEMS);
        json_object_set_new(rewards, "cleared", reward);
        json_object_set_new(answer, "cleared_rewards", rewards);
        gems_ += CLEAR_GEMS;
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
    setInt(v, "max_cleared_floor", it->second.visit.cleared);
    setInt(v, "max_reached_floor", it->second.visit.reached);
    json_t* block = json_array();
    json_array_append_new(block, update(v));
    json_object_set_new(answer, "user_tower_visits", block);
}

void LocalRunServer::setRecovery(json_t* answer) const {
    for (const auto& [key, open] : openRuns_) {
        if (!open.moved && !open.startAnswer.empty()) {
            if (json_t* start = json_loads(open.startAnswer.c_str(), 0, nullptr))
                json_object_set_new(answer, "dungeon_start_cache", start);
        }
        json_t* events = json_array();
        for (const auto& [signature, block] : blocks_) {
            if (block.explore != open.explore || !block.creditedBy.empty()) continue;
            for (const PorterVisit& visit : block.porters) {
                json_t* event = json_object();
                setInt(event, "id", visit.room);
                setText(event, "room_event_type", "porter");
                json_t* data = json_object();
                json_t* kept = json_loads(visit.currentItems.c_str(), JSON_DECODE_ANY, nullptr);
                json_object_set_new(data, "current_items", kept ? kept : json_array());
                json_object_set_new(event, "data", data);
                json_array_append_new(events, event);
            }
        }
        if (json_array_size(events) == 0) {
            json_decref(events);
            continue;
        }
        json_t* storage = json_object();
        json_object_set_new(storage, "treated_room_events", events);
        json_object_set_new(answer, "dungeon_session_storage", storage);
    }
}

void LocalRunServer::patchUserData(json_t* answer, const std::string& uid) {
    std::lock_guard<std::mutex> lock(mutex_);
    ownTower_ = uid;
    // The sample player has cleared the own tower's first block (its record is kept under the
    // player's id), so its runs are built from this server's floors, not the tutorial's; the
    // tower is two blocks high, so a whole run climbs above the record.
    if (!visits_.count({1, uid})) {
        visitOf(1, uid) = {OWN_TOWER_START_RECORD, OWN_TOWER_START_RECORD};
        save();
    }
    size_t i;
    json_t* op;
    json_array_foreach(json_object_get(answer, "user_info"), i, op) {
        if (json_t* info = json_object_get(op, "data"); json_is_object(info)) setInt(info, "floor_count", OWN_TOWER_FLOORS);
    }
    setWallet(answer);
    setGems(answer);
    std::vector<Item> owned;
    for (const OwnedItem& item : items_) owned.push_back(item.item);
    setItems(answer, owned);
    json_t* visits = json_object_get(answer, "user_tower_visits");
    if (!json_is_array(visits)) {
        visits = json_array();
        json_object_set_new(answer, "user_tower_visits", visits);
    }
    for (const auto& [key, visit] : visits_) {
        json_t* v = json_object();
        setInt(v, "tower_type", key.first);
        setText(v, "tower_id", key.second);
        setInt(v, "max_cleared_floor", visit.visit.cleared);
        setInt(v, "max_reached_floor", visit.visit.reached);
        json_array_append_new(visits, update(v));
    }
    setRecovery(answer);
}

bool LocalRunServer::changePurse(const std::function<bool(Purse&)>& change, json_t* answer) {
    std::lock_guard<std::mutex> lock(mutex_);
    Purse purse{coins_, gems_, {}, nextItemId_};
    purse.items.reserve(items_.size());
    for (const OwnedItem& owned : items_) purse.items.push_back(owned.item);
    if (!change(purse)) return false;
    coins_ = purse.coins;
    gems_ = purse.gems;
    items_.clear();
    for (Item& item : purse.items) items_.push_back(OwnedItem{std::move(item)});
    nextItemId_ = purse.nextItemId;
    save();
    setWallet(answer);
    setGems(answer);
    std::vector<Item> owned;
    owned.reserve(items_.size());
    for (const OwnedItem& item : items_) owned.push_back(item.item);
    setItems(answer, owned);
    return true;
}

LocalRunServer::Purse LocalRunServer::purse() const {
    std::lock_guard<std::mutex> lock(mutex_);
    Purse purse{coins_, gems_, {}, nextItemId_};
    purse.items.reserve(items_.size());
    for (const OwnedItem& owned : items_) purse.items.push_back(owned.item);
    return purse;
}

std::map<std::pair<int, std::string>, LocalRunServer::Visit> LocalRunServer::visits() const {
    std::lock_guard<std::mutex> lock(mutex_);
    std::map<std::pair<int, std::string>, Visit> out;
    for (const auto& [key, tower] : visits_) out[key] = tower.visit;
    return out;
}

std::string LocalRunServer::describe(int towerType, const std::string& towerId) const {
    std::lock_guard<std::mutex> lock(mutex_);
    std::vector<int> ids;
    for (const OwnedItem& item : items_) ids.push_back(item.item.masterId);
    std::sort(ids.begin(), ids.end());
    std::string text = "coins " + std::to_string(coins_) + "; gems " + std::to_string(gems_) + "; items " +
                       std::to_string(ids.size()) + " [";
    for (size_t i = 0; i < ids.size(); ++i) text += (i ? " " : "") + std::to_string(ids[i]);
    text += "]";
    if (towerType != 0) {
        auto it = visits_.find({towerType, towerId});
        text += "; tower " + std::to_string(towerType) + "/" + towerId + " cleared " +
                std::to_string(it == visits_.end() ? 0 : it->second.visit.cleared) + ", reached " +
                std::to_string(it == visits_.end() ? 0 : it->second.visit.reached);
    }
    return text;
}

}  // namespace platform::testing
