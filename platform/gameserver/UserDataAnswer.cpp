/*
 * Builds JSON answer texts as jansson trees in which a finished node is handed to its parent, so
 * releasing the root releases what hangs below it. The full answer comes from make(), which walks
 * blockNames() and fills each block from a branch of its own or from the matching entry in
 * shapes(). The other answer builders each serve a single request, such as an equipment change, a
 * ranking or a purchase. No call stores what it was asked, so a purchase does not show in a later
 * make(); the two agree only through shared constants such as SAMPLE_GEMS.
 */
#include "platform/gameserver/UserDataAnswer.h"

#include <jansson.h>

#include <algorithm>
#include <cstdlib>
#include <functional>

#include "platform/gameserver/AnswerJson.h"

namespace platform::testing {

namespace {

using answer_json::dumped;
using answer_json::setInt;
using answer_json::setText;
using answer_json::update;

// How a multi-record block's record i is made: its identifier members.
struct RecordShape {
    // Must equal a name in blockNames(), because make() looks shapes up by this text. A shape
    // under an unlisted name would never be built, yet would still count in multiRecordBlocks().
    std::string block;
    // Writes members into an empty object the caller made; wrapping it with update() and adding it
    // to the block stay with the caller.
    std::function<void(json_t* data, int id)> fill;
};


// The lambda keeps the bare pointer, not a copy of the text, so `key` has to outlive the table;
// string literals do.
RecordShape byId(const std::string& block, const char* key) {
    return {block, [key](json_t* d, int id) { setInt(d, key, id); }};
}

// Built once, on the first call. The order of entries does not affect the full answer, which
// follows blockNames(). Some records carry more than their identifier: item 2 becomes id 2,
// item_id 1002, level 1.
const std::vector<RecordShape>& shapes() {
    static const std::vector<RecordShape> s = {
        byId("user_equipments", "equipment_id"),
        {"user_items", [](json_t* d, int id) { setInt(d, "id", id); setInt(d, "item_id", 1000 + id); setInt(d, "level", 1); }},
        byId("user_headdresses", "item_id"),
        {"user_towers", [](json_t* d, int id) { setInt(d, "type", 1); setInt(d, "tower_id", id); }},
        byId("user_monster_books", "monster_id"),
        byId("user_item_books", "item_id"),
        byId("user_bookmarks", "id"),
        byId("user_tower_decorations", "id"),
        {"user_achievements", [](json_t* d, int id) { setInt(d, "achievement_id", id); setInt(d, "progress", 1); setText(d, "count", "1"); }},
        byId("user_maps", "id"),
        {"user_tower_visits", [](json_t* d, int id) { setInt(d, "tower_type", 1); setInt(d, "tower_id", id); }},
        // A guardian is found by its guardian id (decks and equipment records name it); the
        // sample's guardian n has guardian id "n".
        {"user_guardian_infos", [](json_t* d, int id) {
             const std::string number = std::to_string(id);
             setInt(d, "id", id);
             // Text here, while "id" above is a number. The sample deck's positions are texts made
             // from the same numbers, so position "1" finds the guardian whose id is 1.
             setText(d, "guardian_id", number);
             setText(d, "name", "Guardian " + number);
             setInt(d, "stamina", 10);
             setInt(d, "rarity", 1);
         }},
        {"user_guardian_equipments", [](json_t* d, int id) { setInt(d, "id", id); setText(d, "guardian_id", std::to_string(id)); }},
        byId("user_guardian_items", "id"),
        {"user_tickets", [](json_t* d, int id) { setText(d, "id", "t" + std::to_string(id)); setInt(d, "ticket_id", id); setInt(d, "quantity", 1); }},
        byId("user_invitations", "id"),
        byId("user_recipe_books", "recipe_id"),
        byId("user_lottery_tickets", "lottery_ticket_id"),
        byId("user_titles", "title_id"),
        {"user_materials", [](json_t* d, int id) { setInt(d, "item_id", id); setInt(d, "quantity", 3); }},
        byId("user_box_button_states", "id"),
    };
    return s;
}


// Makes a block of exactly one record, wrapped by update() like the records of the multi-record
// blocks. The caller gives up `data` and gets an array to hand on to a parent.
json_t* single(json_t* data) {
    json_t* block = json_array();
    json_array_append_new(block, update(data));
    return block;
}

}  // namespace

// A name added here also needs a branch in make() or an entry in shapes(). With neither, its block
// stays null and make() leaves it out of the answer without a message.
const std::vector<std::string>& UserDataAnswer::blockNames() {
    static const std::vector<std::string> names = {
        "user_info", "user_wallet", "user_equipments", "user_items", "user_headdresses", "user_towers",
        "user_monster_books", "user_item_books", "user_bookmarks", "user_tower_decorations", "players",
        "user_achievements", "gems", "mail_category_states", "user_maps", "tower_visitor_summary",
        "user_tower_visits", "user_guardian_infos", "user_guardian_equipments", "user_guardian_items", "user_tickets",
        "user_invitations", "user_recipe_books", "user_lottery_tickets", "game_environment", "user_sharing_gem_infos",
        "user_sharing_stone_info", "user_titles", "user_materials", "user_box_button_states", "prior_notices",
    };
    return names;
}

// Derived from shapes(), so a new shape is counted by withTotalRecords() with no second list to
// keep up. "players" is added by hand because make() builds it in its own branch.
const std::vector<std::string>& UserDataAnswer::multiRecordBlocks() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (const auto& shape : shapes()) out.push_back(shape.block);
        out.push_back("players");
        return out;
    }();
    return names;
}

UserDataAnswer::Options UserDataAnswer::withTotalRecords(int total) {
    Options o;
    const int blocks = static_cast<int>(multiRecordBlocks().size());
    // Division rounded up, so the blocks together hold at least `total`. With 22 blocks, 100 gives
    // (100 + 21) / 22 = 5 records each, 110 in all; 0 gives 0.
    o.records = (total + blocks - 1) / blocks;
    return o;
}

std::string UserDataAnswer::make(const Options& options) {
    json_t* answer = json_object();
    // An entry in `recordsOf` wins even when it is 0, which yields an empty array. That differs
    // from `omit`, which drops the block's key altogether.
    auto countOf = [&](const std::string& block) {
        auto it = options.recordsOf.find(block);
        return it != options.recordsOf.end() ? it->second : options.records;
    };
    auto records = [&](const RecordShape& shape) {
        json_t* block = json_array();
        for (int i = 0; i < countOf(shape.block); ++i) {
            json_t* data = json_object();
            // Numbers run on from firstId: with firstId 5 and two records, they are 5 and 6.
            shape.fill(data, options.firstId + i);
            json_array_append_new(block, update(data));
        }
        return block;
    };
    for (const std::string& name : blockNames()) {
        // Skipping here also skips the extra records added at the end of the loop body: omitting
        // "user_items" drops the sample weapon too, whatever `sampleWeapon` says. Members set
        // after the loop, such as the guardian decks, are not affected by `omit`.
        if (options.omit.count(name)) continue;
        json_t* block = nullptr;
        if (name == "user_info") {
            json_t* info = json_object();
            setText(info, "id", options.uid);
            setText(info, "name", "Sample Player");
            setInt(info, "floor_count", 3);
            setInt(info, "current_equipment_id", 1);
            // Names the deck that `sampleDeck` adds further down, whose guardian_deck_id is also
            // 1; the two have to change together.
            setInt(info, "current_guardian_deck_id", 1);
            // As the real server always sends it: room for the sample items, so a tower entry
            // does not stop at the full item box.
            setInt(info, "max_item_count", 100);
            setText(info, "tower_code", "TWR-" + options.uid);
            block = single(info);
        } else if (name == "user_wallet") {
            json_t* w = json_object();
            setInt(w, "coins", options.coins);
            setInt(w, "ranking_points", 5);
            setInt(w, "gacha_points", 7);
            setInt(w, "power_stones", 2);
            block = single(w);
        } else if (name == "gems") {
            json_t* g = json_object();
            setInt(g, "total", SAMPLE_GEMS);
            setInt(g, "charged", 10);
            // Charged and free must add up to the total: 10 + 20 = 30. shopItemBuy() keeps to the
            // same split.
            setInt(g, "free", SAMPLE_GEMS - 10);
            block = single(g);
        } else if (name == "players") {
            block = json_array();
            // These records go in bare, without update(), which is why "players" has no entry in
            // shapes(). The ids are texts with a prefix: "p1", "p2" for the default options.
            for (int i = 0; i < countOf(name); ++i) {
                json_t* p = json_object();
                setText(p, "user_id", "p" + std::to_string(options.firstId + i));
                setText(p, "name", "Visitor");
                json_array_append_new(block, p);
            }
        } else if (name == "mail_category_states") {
            block = json_array();
            // Each category gets its own number as unread count, 1, 2 and 3, so the three can be
            // told apart and add up to 6.
            for (int category = 1; category <= 3; ++category) {
                json_t* c = json_object();
                setInt(c, "category", category);
                setInt(c, "unread_count", category);
                json_array_append_new(block, c);
            }
        } else if (name == "tower_visitor_summary") {
            json_t* v = json_object();
            setInt(v, "total_visitors", 4);
            setInt(v, "entry_fee_coins", options.visitorCoins);
            block = single(v);
        } else if (name == "game_environment") {
            block = json_object();
            json_t* activation = json_object();
            json_object_set_new(activation, "push", json_true());
            json_object_set_new(block, "activation_setting", activation);
        } else if (name == "user_sharing_stone_info") {
            // A plain object, like "game_environment" above, not an array of records, so neither
            // single() nor update() is used.
            block = json_object();
            setInt(block, "max", 3);
            setInt(block, "available", 3);
        } else if (name == "user_sharing_gem_infos" || name == "prior_notices") {
            block = json_array();
        } else {
            // The names without a branch above are the ones in shapes(); the match is by exact
            // text.
            for (const auto& shape : shapes()) {
                if (shape.block == name) block = records(shape);
            }
        }
        // Appended after the numbered records, so it is there even when the block's count is 0. An
        // empty array is not null, and `block` tests only for null.
        if (name == "user_tower_visits" && block && options.centralClearedFloor > 0) {
            json_t* central = json_object();
            setInt(central, "tower_type", 3);
            setInt(central, "tower_id", 0);
            setInt(central, "max_cleared_floor", options.centralClearedFloor);
            setInt(central, "max_reached_floor", options.centralClearedFloor);
            json_array_append_new(block, update(central));
        }
        if (name == "user_tower_visits" && block && options.ownClearedFloor > 0) {
            json_t* own = json_object();
            setInt(own, "tower_type", 1);
            // The own tower is identified by the player's uid as text, while the numbered visits
            // of the same tower_type 1 carry integer ids.
            setText(own, "tower_id", options.uid);
            setInt(own, "max_cleared_floor", options.ownClearedFloor);
            setInt(own, "max_reached_floor", options.ownClearedFloor);
            json_array_append_new(block, update(own));
        }
        if (name == "user_items" && block && options.sampleWeapon) {
            json_t* weapon = json_object();
            // This id is text, unlike the integer ids of the numbered items, and lies outside the
            // block's count: two records plus the weapon make three.
            setText(weapon, "id", SAMPLE_WEAPON_ID);
            setInt(weapon, "item_id", 1000001);
            setInt(weapon, "level", 1);
            json_array_append_new(block, update(weapon));
        }
        if (block) json_object_set_new(answer, name.c_str(), block);
    }
    // The deck names the first two guardian records, "1" and "2" by default, or "5" and "6" with
    // firstId 5. Both are found only if "user_guardian_infos" is present with at least two
    // records.
    if (options.sampleDeck) {
        json_t* deck = json_object();
        setInt(deck, "guardian_deck_id", 1);
        setText(deck, "position1", std::to_string(options.firstId));
        setText(deck, "position2", std::to_string(options.firstId + 1));
        json_object_set_new(answer, "user_guardian_decks", single(deck));
    }
    if (options.hasLoginBonus) json_object_set_new(answer, "has_login_bonus", json_true());
    json_t* assets = json_object();
    setText(assets, "server", "https://127.0.0.1/assets/");
    setInt(assets, "version", 1);
    json_object_set_new(answer, "assets_version", assets);
    json_object_set_new(answer, "master_version", json_object());
    // json_dumps() returns a malloc'd text, or null on failure, which becomes "{}". It is copied
    // into `out` before free(), and the decref then releases the whole tree.
    char* text = json_dumps(answer, JSON_COMPACT);
    std::string out = text ? text : "{}";
    std::free(text);
    json_decref(answer);
    return out;
}

namespace {

// The player object nested in a visitor or ranking row. Callers pass the row's own id, so that row
// and player name the same user.
json_t* samplePlayer(const std::string& id, const std::string& name) {
    json_t* player = json_object();
    setText(player, "user_id", id);
    setText(player, "name", name);
    return player;
}

}  // namespace

// --- equipment sheet road ---

std::string UserDataAnswer::equipmentSet(const std::string& requestBody) {
    json_t* preset = json_loads(requestBody.c_str(), 0, nullptr);
    // A body that fails to parse gives null, which the object test also turns away. The id must be
    // a JSON integer: 3 is accepted, "3" is not.
    if (!json_is_object(preset) || !json_is_integer(json_object_get(preset, "equipment_id"))) {
        json_decref(preset);
        return "{}";
    }
    json_t* answer = json_object();
    // The parsed request itself becomes the record, so each member it carries comes back
    // unchanged; only the refusing path above releases it here.
    json_object_set_new(answer, "user_equipments", single(preset));
    return dumped(answer);
}

// Visitor i came 60 * i seconds before a fixed moment, so the times fall down the list while
// scores rise: 10, 20, 30 for three. A count of 0 gives an empty list.
std::string UserDataAnswer::visitorList(int count) {
    json_t* list = json_array();
    for (int i = 1; i <= count; ++i) {
        json_t* visitor = json_object();
        const std::string id = "v" + std::to_string(i);
        setText(visitor, "user_id", id);
        setInt(visitor, "score", 10 * i);
        setInt(visitor, "floor", i);
        setInt(visitor, "level", i + 1);
        setText(visitor, "visited_at", std::to_string(1700000000 - 60 * i));
        json_object_set_new(visitor, "player", samplePlayer(id, "Visitor " + std::to_string(i)));
        json_array_append_new(list, visitor);
    }
    json_t* answer = json_object();
    json_object_set_new(answer, "visitor_list", list);
    return dumped(answer);
}

// Scores and floors fall as the rank number rises: three rows score 3000, 2000, 1000 on floors 9,
// 6, 3. The last row takes `uid` in place of an "r" id, so a count of 1 holds the player alone and
// 0 leaves the player out.
std::string UserDataAnswer::coinRanking(const std::string& uid, int count) {
    json_t* list = json_array();
    for (int i = 1; i <= count; ++i) {
        const std::string id = i == count ? uid : "r" + std::to_string(i);
        json_t* row = json_object();
        setText(row, "user_id", id);
        setInt(row, "score", 1000 * (count - i + 1));
        setInt(row, "rank", i);
        setInt(row, "floor", 3 * (count - i + 1));
        setInt(row, "level", 5);
        json_object_set_new(row, "player", samplePlayer(id, i == count ? "Sample Player" : "Rival " + std::to_string(i)));
        json_array_append_new(list, row);
    }
    json_t* answer = json_object();
    json_object_set_new(answer, "ranking_list", list);
    return dumped(answer);
}

// --- tower entry ---

std::string UserDataAnswer::dungeonStart() {
    // The text is sent exactly as typed, line breaks and indentation included, which JSON permits
    // between tokens. A comment placed inside the literal would become part of the answer and make
    // it invalid.
    return R"({"signature":"local","explore_id":"local","cool_time":"0","visit_chain_count":0,"floors":[
        {"width": 4, "height": 4, "rooms": [{"type": "monster"}, {"type": "item"}]},
        {"width": 4, "height": 4, "rooms": [{"type": "monster"}, {"type": "item"}]},
        {"width": 4, "height": 5, "rooms": [{"type": "boss"}, {"type": "monster"}]}],
        "balcony": [{"type": "item"}, {"type": "spa"}]})";
}

// --- shop road ---

std::string UserDataAnswer::shopList() {
    json_t* offer = json_object();
    setInt(offer, "id", SHOP_OFFER_ID);
    setInt(offer, "type", 1);
    setInt(offer, "item_id", SHOP_ITEM_MASTER_ID);
    setInt(offer, "item_amount", 1);
    setInt(offer, "level", 1);
    setInt(offer, "price_gems", SHOP_ITEM_PRICE);
    json_object_set_new(offer, "available", json_true());
    json_t* answer = json_object();
    json_t* items = json_array();
    json_array_append_new(items, offer);
    json_object_set_new(answer, "shop_items", items);
    // The other lists are present but empty, so a reader finds an array under each of these keys.
    for (const char* empty : {"ranking_point_items", "gacha_point_items", "lucky_boxes", "guardian_boxes"})
        json_object_set_new(answer, empty, json_array());
    setText(answer, "target_package_id", "0");
    return dumped(answer);
}

std::string UserDataAnswer::shopItemBuy(const std::string& requestBody) {
    json_t* request = json_loads(requestBody.c_str(), 0, nullptr);
    // The offer id has to arrive as text: for the integer 501 json_string_value() gives null and
    // the purchase is refused. "paying_gems", in contrast, must be an integer.
    const char* offer = json_string_value(json_object_get(request, "shop_item_id"));
    json_t* paying = json_object_get(request, "paying_gems");
    const bool known = offer && std::string(offer) == std::to_string(SHOP_OFFER_ID) && json_is_integer(paying);
    const int price = known ? static_cast<int>(json_integer_value(paying)) : 0;
    // `offer` and `paying` point into the request tree, so the comparison and the price have to be
    // worked out before this release.
    json_decref(request);
    if (!known) return "";
    json_t* item = json_object();
    setText(item, "id", SHOP_ITEM_ID);
    setInt(item, "item_id", SHOP_ITEM_MASTER_ID);
    setInt(item, "level", 1);
    json_t* gems = json_object();
    // Free gems are spent first. Paying 10 of 30 leaves 20, as 10 charged and 10 free; paying 25
    // leaves 5, all charged; paying 40 stops at 0.
    const int total = std::max(0, SAMPLE_GEMS - price);
    setInt(gems, "total", total);
    setInt(gems, "charged", std::min(10, total));
    setInt(gems, "free", total - std::min(10, total));
    json_t* answer = json_object();
    json_object_set_new(answer, "user_items", single(item));
    json_object_set_new(answer, "gems", single(gems));
    return dumped(answer);
}

}  // namespace platform::testing
