#include "platform/gameserver/HomePlayerBooks.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <vector>

#include "platform/gameserver/AnswerJson.h"
#include "platform/gameserver/HomeScreenAnswers.h"
#include "platform/gameserver/UserDataAnswer.h"

namespace platform::testing {

using namespace answer_json;

namespace {

// An integer member given as a number or as decimal text; `fallback` when neither.
long long intOf(const json_t* value, long long fallback = -1) { return answer_json::wholeNumber(value, fallback); }

// The one element of a one-element list member ("[3001]"), or `fallback`.
long long onlyOf(const json_t* request, const char* key) {
    const json_t* list = json_object_get(request, key);
    return json_is_array(list) && json_array_size(list) == 1 ? intOf(json_array_get(list, 0)) : -1;
}

// The mail tower type of a duel: this server serves none.
constexpr int kDuelTower = 10;

// What a gem pays of a price in coins the player's coins do not cover.
constexpr long long kCoinsPerGem = 1000;

// How the client's price panel pays a price in coins: in coins while they cover it, else every
// coin and the rest in gems, rounded up.
struct Payment {
    long long coins;
    long long gems;
};
Payment paymentOf(long long price, long long coinsHeld) {
    const long long coins = std::min(price, coinsHeld);
    return {coins, (price - coins + kCoinsPerGem - 1) / kCoinsPerGem};
}

// The preset faces a player may choose, 1 to kPresetFaces.
constexpr long long kPresetFaces = 16;

// Whether a name is nothing but white space (ASCII, and the ideographic space U+3000).
bool blankName(const std::string& name) {
    for (size_t i = 0; i < name.size();) {
        if (std::strchr(" \t\n\v\f\r", name[i]) && name[i] != '\0') {
            ++i;
        } else if (name.compare(i, 3, "\xE3\x80\x80") == 0) {
            i += 3;
        } else {
            return false;
        }
    }
    return true;
}

// The coins raising an item of coin unit `unit` from level `from` to `to` cost: the unit times
// the sum of k squared for k = from + 1 .. to, in 32-bit integers as the client counts it.
long long enhancingCoins(long long unit, int from, int to) {
    std::uint32_t squares = 0;  // wraps as the client's signed sum does, without its undefined behaviour
    for (int k = from + 1; k <= to; ++k) squares += static_cast<std::uint32_t>(k) * static_cast<std::uint32_t>(k);
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(unit) * squares);
}

// The power stones raising an item of stone unit `unit` from level `from` to `to` cost: the
// sum over each level k gained of unit + unit * k cubed / 5, in 32-bit integers as the client
// counts it.
long long enhancingStones(long long unit, int from, int to) {
    std::uint32_t sum = 0;  // wraps as the client's signed sum does
    for (int k = from + 1; k <= to; ++k) {
        const auto cube = static_cast<std::uint32_t>(k) * static_cast<std::uint32_t>(k) * static_cast<std::uint32_t>(k);
        const auto scaled = static_cast<std::int32_t>(static_cast<std::uint32_t>(unit) * cube);
        sum += static_cast<std::uint32_t>(unit) + static_cast<std::uint32_t>(scaled / 5);
    }
    return static_cast<std::int32_t>(sum);
}

}  // namespace

HomePlayerBooks::HomePlayerBooks(LocalRunServer& run, std::string stateFile) : run_(run), file_(std::move(stateFile)) {
    load();
}

void HomePlayerBooks::useMasterRows(const ServedMasterRows* rows) {
    std::lock_guard<std::mutex> lock(mutex_);
    master_ = rows;
}

long long HomePlayerBooks::masterNumber(const char* table, long long id, const char* column) const {
    return master_ ? master_->number(table, id, column) : 0;
}

long long HomePlayerBooks::masterNumber(const char* table, const std::string& key, const char* column) const {
    return master_ ? master_->number(table, key, column) : 0;
}

void HomePlayerBooks::load() {
    if (file_.empty()) return;
    json_t* state = json_load_file(file_.c_str(), 0, nullptr);
    if (!state) return;
    opened_ = json_is_true(json_object_get(state, "opened"));
    const char* key;
    json_t* value;
    json_object_foreach(json_object_get(state, "materials"), key, value) materials_[std::atoi(key)] = static_cast<int>(intOf(value, 0));
    size_t i;
    json_array_foreach(json_object_get(state, "read_mails"), i, value) readMails_.insert(static_cast<int>(intOf(value, 0)));
    json_array_foreach(json_object_get(state, "locked"), i, value) {
        if (json_is_string(value)) locked_.insert(json_string_value(value));
    }
    json_object_foreach(json_object_get(state, "guardians"), key, value) {
        if (json_is_object(value)) guardians_[key] = dumped(json_incref(value));
    }
    json_object_foreach(json_object_get(state, "decks"), key, value) {
        Deck& deck = decks_[std::atoi(key)];
        const json_t* name = json_object_get(value, "name");
        deck.name = json_is_string(name) ? json_string_value(name) : "";
        for (int p = 0; p < 4; ++p) {
            const json_t* g = json_object_get(value, ("position" + std::to_string(p + 1)).c_str());
            deck.positions[p] = json_is_string(g) ? json_string_value(g) : "";
        }
    }
    json_array_foreach(json_object_get(state, "headdresses"), i, value) headdresses_.insert(static_cast<int>(intOf(value, 0)));
    json_object_foreach(json_object_get(state, "presets"), key, value) {
        auto& preset = presets_[std::atoi(key)];
        const char* slot;
        json_t* item;
        json_object_foreach(value, slot, item) {
            if (std::strcmp(slot, "equipment_id") != 0 && json_is_string(item)) preset[slot] = json_string_value(item);
        }
    }
    barrelCoins_ = static_cast<int>(intOf(json_object_get(state, "barrel_coins"), 0));
    loginBonusDay_ = static_cast<int>(intOf(json_object_get(state, "login_bonus_day"), 0));
    titleKey_ = static_cast<int>(intOf(json_object_get(state, "title_key"), -1));
    json_object_foreach(json_object_get(state, "user_info_numbers"), key, value) infoNumbers_[key] = intOf(value, 0);
    stones_ = static_cast<int>(intOf(json_object_get(state, "power_stones"), -1));
    if (const json_t* name = json_object_get(state, "name"); json_is_string(name)) name_ = json_string_value(name);
    if (const json_t* face = json_object_get(state, "face"); json_is_string(face)) face_ = json_string_value(face);
    loadGuardianItems(state);
    json_decref(state);
}

void HomePlayerBooks::save() const {
    if (file_.empty()) return;
    json_t* state = json_object();
    json_object_set_new(state, "opened", json_boolean(opened_));
    json_t* materials = json_object();
    for (const auto& [id, count] : materials_) setInt(materials, std::to_string(id).c_str(), count);
    json_object_set_new(state, "materials", materials);
    json_t* read = json_array();
    for (int id : readMails_) json_array_append_new(read, json_integer(id));
    json_object_set_new(state, "read_mails", read);
    json_t* locked = json_array();
    for (const std::string& id : locked_) json_array_append_new(locked, json_string(id.c_str()));
    json_object_set_new(state, "locked", locked);
    json_t* guardians = json_object();
    for (const auto& [id, record] : guardians_) json_object_set_new(guardians, id.c_str(), json_loads(record.c_str(), 0, nullptr));
    json_object_set_new(state, "guardians", guardians);
    json_t* decks = json_object();
    for (const auto& [id, deck] : decks_) json_object_set_new(decks, std::to_string(id).c_str(), deckJson(id));
    json_object_set_new(state, "decks", decks);
    json_t* presets = json_object();
    for (const auto& [id, preset] : presets_) json_object_set_new(presets, std::to_string(id).c_str(), presetJson(id));
    json_object_set_new(state, "presets", presets);
    json_t* headdresses = json_array();
    for (int id : headdresses_) json_array_append_new(headdresses, json_integer(id));
    json_object_set_new(state, "headdresses", headdresses);
    setInt(state, "barrel_coins", barrelCoins_);
    setInt(state, "login_bonus_day", loginBonusDay_);
    setInt(state, "title_key", titleKey_);
    json_t* numbers = json_object();
    for (const auto& [name, number] : infoNumbers_) json_object_set_new(numbers, name.c_str(), json_integer(number));
    json_object_set_new(state, "user_info_numbers", numbers);
    setInt(state, "power_stones", stones_);
    if (name_) setText(state, "name", *name_);
    if (face_) setText(state, "face", *face_);
    saveGuardianItems(state);
    const std::string temporary = file_ + ".tmp";
    if (json_dump_file(state, temporary.c_str(), JSON_COMPACT) == 0) {
        std::error_code ec;
        std::filesystem::rename(temporary, file_, ec);
    }
    json_decref(state);
}

void HomePlayerBooks::materialsBlock(json_t* answer, const std::set<int>& ids) const {
    json_t* block = json_array();
    for (int id : ids) {
        json_t* m = json_object();
        setInt(m, "item_id", id);
        const auto it = materials_.find(id);
        setInt(m, "quantity", it == materials_.end() ? 0 : it->second);
        json_array_append_new(block, update(m));
    }
    json_object_set_new(answer, "user_materials", block);
}

void HomePlayerBooks::patchUserData(json_t* answer) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (!opened_) {
        // The sign-in answer's materials open the books.
        size_t i;
        json_t* op;
        json_array_foreach(json_object_get(answer, "user_materials"), i, op) {
            const json_t* data = json_object_get(op, "data");
            const long long id = intOf(json_object_get(data, "item_id"));
            if (id > 0) materials_[static_cast<int>(id)] = static_cast<int>(intOf(json_object_get(data, "quantity"), 0));
        }
        json_array_foreach(json_object_get(answer, "user_guardian_infos"), i, op) {
            // Decks name a guardian by its guardian id.
            json_t* data = json_object_get(op, "data");
            const json_t* gid = json_object_get(data, "guardian_id");
            if (json_is_string(gid) && *json_string_value(gid))
                guardians_[json_string_value(gid)] = dumped(json_incref(data));
        }
        json_array_foreach(json_object_get(answer, "user_headdresses"), i, op) {
            const long long id = intOf(json_object_get(json_object_get(op, "data"), "item_id"));
            if (id > 0) headdresses_.insert(static_cast<int>(id));
        }
        json_array_foreach(json_object_get(answer, "user_equipments"), i, op) {
            const json_t* data = json_object_get(op, "data");
            const long long id = intOf(json_object_get(data, "equipment_id"));
            if (id < 1) continue;
            auto& preset = presets_[static_cast<int>(id)];
            const char* slot;
            json_t* item;
            json_object_foreach(const_cast<json_t*>(data), slot, item) {
                if (std::strcmp(slot, "equipment_id") != 0 && json_is_string(item) && *json_string_value(item))
                    preset[slot] = json_string_value(item);
            }
        }
        json_array_foreach(json_object_get(answer, "user_guardian_decks"), i, op) {
            const json_t* data = json_object_get(op, "data");
            const long long id = intOf(json_object_get(data, "guardian_deck_id"));
            if (id < 1 || id > kDecks) continue;
            Deck& deck = decks_[static_cast<int>(id)];
            const json_t* name = json_object_get(data, "name");
            deck.name = json_is_string(name) ? json_string_value(name) : "";
            for (int p = 0; p < 4; ++p) {
                const json_t* g = json_object_get(data, ("position" + std::to_string(p + 1)).c_str());
                deck.positions[p] = json_is_string(g) ? json_string_value(g) : "";
            }
        }
        barrelCoins_ = static_cast<int>(
            intOf(json_object_get(json_object_get(json_array_get(json_object_get(answer, "tower_visitor_summary"), 0), "data"),
                                  "entry_fee_coins"),
                  0));
        opened_ = true;
        save();
    }
    std::set<int> ids;
    for (const auto& [id, count] : materials_) ids.insert(id);
    materialsBlock(answer, ids);
    stamp(answer);
    applyInfoNumbers(answer);
    stampStones(answer);
    takeUserInfo(answer);
    patchGuardianItems(answer);
    json_t* decks = json_array();
    for (const auto& [id, deck] : decks_) json_array_append_new(decks, update(deckJson(id)));
    json_object_set_new(answer, "user_guardian_decks", decks);
    // The presets as the books hold them (a later sign-in's sample would undo every change), and
    // only the guardians the player still owns.
    json_t* presets = json_array();
    for (const auto& [id, preset] : presets_) json_array_append_new(presets, update(presetJson(id)));
    json_object_set_new(answer, "user_equipments", presets);
    // (In the answer's order, which the guardian list keeps.)
    json_t* guardians = json_object_get(answer, "user_guardian_infos");
    for (size_t g = json_array_size(guardians); g-- > 0;) {
        json_t* op = json_array_get(guardians, g);
        const json_t* gid = json_object_get(json_object_get(op, "data"), "guardian_id");
        const auto it = json_is_string(gid) ? guardians_.find(json_string_value(gid)) : guardians_.end();
        if (it == guardians_.end())
            json_array_remove(guardians, g);
        else
            json_object_set_new(op, "data", json_loads(it->second.c_str(), 0, nullptr));
    }
    patchSocial(answer);
    loginBonusWaiting_ = json_is_true(json_object_get(answer, "has_login_bonus"));
    json_object_set_new(answer, "mail_category_states", mailCategoryStates());
    // The barrel as the books hold it (emptied by a confirmation), not the sample's.
    if (json_t* summary = json_object_get(json_array_get(json_object_get(answer, "tower_visitor_summary"), 0), "data"))
        setInt(summary, "entry_fee_coins", barrelCoins_);
}

void HomePlayerBooks::takeUserInfo(json_t* answer) {
    titles_.clear();
    size_t i;
    json_t* op;
    json_array_foreach(json_object_get(answer, "user_titles"), i, op) {
        const long long id = intOf(json_object_get(json_object_get(op, "data"), "title_id"));
        if (id > 0) titles_.insert(static_cast<int>(id));
    }
    json_t* info = json_object_get(json_array_get(json_object_get(answer, "user_info"), 0), "data");
    if (!json_is_object(info)) return;
    if (titleKey_ < 0 || !name_ || !face_) {
        if (titleKey_ < 0) titleKey_ = static_cast<int>(intOf(json_object_get(info, "title_key"), 0));
        const json_t* name = json_object_get(info, "name");
        const json_t* face = json_object_get(info, "face_image_name");
        if (!name_) name_ = json_is_string(name) ? json_string_value(name) : "";
        if (!face_) face_ = json_is_string(face) ? json_string_value(face) : "";
        save();
    }
    applyProfile(info);
    char* text = json_dumps(info, JSON_COMPACT);
    userInfo_ = text ? text : "";
    std::free(text);
}

void HomePlayerBooks::applyProfile(json_t* info) const {
    if (titleKey_ >= 0) setInt(info, "title_key", titleKey_);
    if (name_) setText(info, "name", *name_);
    if (face_) setText(info, "face_image_name", *face_);
}

json_t* HomePlayerBooks::userInfo() const {
    json_t* info = json_loads(userInfo_.c_str(), 0, nullptr);
    if (!json_is_object(info)) {
        json_decref(info);
        return nullptr;
    }
    applyProfile(info);
    return info;
}

HomePlayerBooks::Outcome HomePlayerBooks::setTitle(json_t* request) {
    // Each part is a title the player owns, or 0 for none; the answer is the player's
    // user_info record with the new title.
    const long long front = intOf(json_object_get(request, "front_title_id"));
    const long long back = intOf(json_object_get(request, "back_title_id"));
    for (const long long id : {front, back}) {
        if (id < 0) return {"", "2381", "no title part named"};
        if (id > 0 && !titles_.count(static_cast<int>(id))) return {"", "2382", "title " + std::to_string(id) + " not owned"};
    }
    json_t* info = userInfo();
    if (!info) return {"", "2383", "no player signed in"};
    titleKey_ = static_cast<int>(front * 1000 + back);
    save();
    setInt(info, "title_key", titleKey_);
    json_t* answer = json_object();
    json_t* block = json_array();
    json_array_append_new(block, update(info));
    json_object_set_new(answer, "user_info", block);
    return {dumped(answer), "", ""};
}

HomePlayerBooks::Outcome HomePlayerBooks::changeProfile(json_t* request) {
    // Type 1 a name, 2 an uploaded face picture, 3 a preset face; paid as the price panel pays
    // the price "change_name" or "change_face" (nothing at the first set-up). The answer is the
    // player's user_info record with the change, and the purse's blocks.
    const long long type = intOf(json_object_get(request, "profile_type"));
    const json_t* nameValue = json_object_get(request, "name");
    const std::string name = json_is_string(nameValue) ? json_string_value(nameValue) : "";
    const json_t* image = json_object_get(request, "image");
    const long long preset = intOf(json_object_get(request, "preset_id"), 0);
    const long long coins = intOf(json_object_get(request, "paying_coins"), 0);
    const long long gems = intOf(json_object_get(request, "paying_gems"), 0);
    const bool startup = intOf(json_object_get(request, "is_startup"), 0) == 1;
    json_t* info = userInfo();
    if (!info) return {"", "2383", "no player signed in"};
    std::string face;
    if (type == 1) {
        if (blankName(name)) {
            json_decref(info);
            return {"", "2401", "no name given"};
        }
    } else if (type == 2) {
        if (!json_is_string(image) || json_string_length(image) == 0) {
            json_decref(info);
            return {"", "2402", "no face picture sent"};
        }
        const json_t* uid = json_object_get(info, "id");
        face = "face_" + std::string(json_is_string(uid) ? json_string_value(uid) : "player") + ".png";
    } else if (type == 3) {
        if (preset < 1 || preset > kPresetFaces) {
            json_decref(info);
            return {"", "2402", "no preset face " + std::to_string(preset)};
        }
        face = "preset://face_image/" + std::to_string(preset);
    } else {
        json_decref(info);
        return {"", "2403", "no profile type " + std::to_string(type)};
    }
    const long long price = startup ? 0 : masterNumber("price", type == 1 ? "change_name" : "change_face", "value");
    Outcome refusal;
    json_t* answer = json_object();
    const bool paid = payPrice(price, coins, gems, refusal, answer);
    if (!paid) {
        json_decref(answer);
        json_decref(info);
        return refusal;
    }
    if (type == 1)
        name_ = name;
    else
        face_ = face;
    save();
    applyProfile(info);
    json_t* block = json_array();
    json_array_append_new(block, update(info));
    json_object_set_new(answer, "user_info", block);
    return {dumped(answer), "", ""};
}

HomePlayerBooks::Outcome HomePlayerBooks::sellMaterial(json_t* request) {
    const long long id = onlyOf(request, "material_item_ids");
    const long long count = onlyOf(request, "material_sell_count");
    const long long coins = intOf(json_object_get(request, "selling_coins"));
    const auto it = materials_.find(static_cast<int>(id));
    if (it == materials_.end() || count < 1 || it->second < count)
        return {"", "2301", "not that many of material " + std::to_string(id) + " owned"};
    if (coins < 0) return {"", "2302", "a sale pays no negative price"};
    // Each piece sells for the master item's selling coins at level 1, the level held to the
    // item's highest as the client's record holds it (a row without one sells for nothing).
    const long long level = std::min<long long>(1, masterNumber("item", id, "max_level"));
    const long long price = masterNumber("item", id, "selling_coins") * level * count;
    if (coins != price)
        return {"", "2003", std::to_string(count) + " of material " + std::to_string(id) + " sell for " +
                                std::to_string(price) + " coins, not " + std::to_string(coins)};
    json_t* answer = json_object();
    run_.changePurse(
        [coins](LocalRunServer::Purse& purse) {
            purse.coins += static_cast<int>(coins);
            return true;
        },
        answer);
    it->second -= static_cast<int>(count);
    materialsBlock(answer, {static_cast<int>(id)});
    if (it->second == 0) materials_.erase(it);
    save();
    return {dumped(answer), "", ""};
}

HomePlayerBooks::Outcome HomePlayerBooks::buyShopItem(json_t* request) {
    const long long offer = intOf(json_object_get(request, "shop_item_id"));
    const long long paying = intOf(json_object_get(request, "paying_gems"));
    if (offer != UserDataAnswer::SHOP_OFFER_ID) return {"", "2001", "no such offer"};
    if (paying != UserDataAnswer::SHOP_ITEM_PRICE)
        return {"", "2003", "the offer costs " + std::to_string(UserDataAnswer::SHOP_ITEM_PRICE) + " gems"};
    json_t* answer = json_object();
    const bool paid = run_.changePurse(
        [](LocalRunServer::Purse& purse) {
            if (purse.gems < UserDataAnswer::SHOP_ITEM_PRICE) return false;
            purse.gems -= UserDataAnswer::SHOP_ITEM_PRICE;
            purse.items.push_back({std::to_string(purse.nextItemId++), UserDataAnswer::SHOP_ITEM_MASTER_ID, 1});
            return true;
        },
        answer);
    if (!paid) {
        json_decref(answer);
        return {"", "2002", "not enough to pay"};
    }
    return {dumped(answer), "", ""};
}

void HomePlayerBooks::creditGifts(const std::set<int>& mails, json_t* answer) {
    std::vector<HomeScreenAnswers::Mail> gifts;
    for (const auto& mail : HomeScreenAnswers::mails()) {
        if (mails.count(mail.id) && mail.giftType == 1 && mail.giftAmount > 0) gifts.push_back(mail);
    }
    if (gifts.empty()) return;
    run_.changePurse(
        [&gifts](LocalRunServer::Purse& purse) {
            for (const auto& gift : gifts) {
                for (int n = 0; n < gift.giftAmount; ++n)
                    purse.items.push_back({std::to_string(purse.nextItemId++), gift.giftId, 1});
            }
            return true;
        },
        answer);
}

HomePlayerBooks::Outcome HomePlayerBooks::readMail(json_t* request) {
    const long long id = intOf(json_object_get(request, "id"));
    const auto& box = HomeScreenAnswers::mails();
    if (std::none_of(box.begin(), box.end(), [id](const HomeScreenAnswers::Mail& m) { return m.id == id; }))
        return {"", "2311", "no mail " + std::to_string(id) + " in the box"};
    if (readMails_.count(static_cast<int>(id))) return {"", kAlreadyRead, "the mail was read already"};
    readMails_.insert(static_cast<int>(id));
    json_t* answer = json_object();
    creditGifts({static_cast<int>(id)}, answer);
    json_object_set_new(answer, "mail_category_states", mailCategoryStates());
    save();
    return {dumped(answer), "", ""};
}

HomePlayerBooks::Outcome HomePlayerBooks::readAllMail(json_t* request) {
    const long long category = intOf(json_object_get(request, "category"));
    std::set<int> fresh;
    for (const auto& mail : HomeScreenAnswers::mails()) {
        if (mail.category == category && !readMails_.count(mail.id)) fresh.insert(mail.id);
    }
    readMails_.insert(fresh.begin(), fresh.end());
    json_t* answer = json_object();
    creditGifts(fresh, answer);
    json_object_set_new(answer, "mail_category_states", mailCategoryStates());
    save();
    return {dumped(answer), "", ""};
}

void HomePlayerBooks::stamp(json_t* answer) const {
    size_t i;
    json_t* op;
    json_array_foreach(json_object_get(answer, "user_items"), i, op) {
        json_t* data = json_object_get(op, "data");
        const json_t* id = json_object_get(data, "id");
        const std::string text = json_is_string(id) ? json_string_value(id) : std::to_string(intOf(id));
        if (json_is_object(data)) json_object_set_new(data, "locked", json_boolean(locked_.count(text) > 0));
    }
}

void HomePlayerBooks::stampLocks(GameServerFixture::Answer& answer) {
    if (answer.body.find("\"user_wallet\"") != std::string::npos) {
        // (And the wallet's power stones, the books'.)
        json_t* body = json_loads(answer.body.c_str(), 0, nullptr);
        if (json_is_object(body)) {
            {
                std::lock_guard<std::mutex> lock(mutex_);
                stampStones(body);
            }
            answer.body = dumped(body);
        } else {
            json_decref(body);
        }
    }
    if (answer.body.find("\"user_items\"") == std::string::npos) return;
    json_t* body = json_loads(answer.body.c_str(), 0, nullptr);
    if (!json_is_object(body)) {
        json_decref(body);
        return;
    }
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stamp(body);
    }
    answer.body = dumped(body);
}

HomePlayerBooks::Outcome HomePlayerBooks::lockItem(json_t* request) {
    // One id to lock or one to unlock, as the item detail sends it.
    std::vector<std::pair<std::string, bool>> changes;
    for (const auto& [key, lock] : {std::pair<const char*, bool>{"lock_user_item_ids", true}, {"unlock_user_item_ids", false}}) {
        size_t i;
        json_t* id;
        json_array_foreach(json_object_get(request, key), i, id) {
            changes.emplace_back(json_is_string(id) ? json_string_value(id) : std::to_string(intOf(id)), lock);
        }
    }
    const std::vector<LocalRunServer::Item> items = run_.purse().items;
    json_t* block = json_array();
    for (const auto& [id, lock] : changes) {
        const auto it = std::find_if(items.begin(), items.end(), [&id = id](const LocalRunServer::Item& item) { return item.id == id; });
        if (it == items.end()) {
            json_decref(block);
            return {"", "2321", "no item " + id + " owned"};
        }
        json_t* data = json_object();
        setText(data, "id", it->id);
        setInt(data, "item_id", it->masterId);
        setInt(data, "level", it->level);
        json_array_append_new(block, update(data));
    }
    for (const auto& [id, lock] : changes) {
        if (lock)
            locked_.insert(id);
        else
            locked_.erase(id);
    }
    json_t* answer = json_object();
    json_object_set_new(answer, "user_items", block);
    stamp(answer);
    save();
    return {dumped(answer), "", ""};
}

namespace {

// The ids of a quoted (or plain) list member.
std::vector<std::string> idsOf(const json_t* request, const char* key) {
    std::vector<std::string> ids;
    size_t i;
    json_t* id;
    json_array_foreach(json_object_get(request, key), i, id) {
        ids.push_back(json_is_string(id) ? json_string_value(id) : std::to_string(intOf(id)));
    }
    return ids;
}

json_t* deleted(const std::string& id) {
    json_t* op = json_object();
    setText(op, "operation", "delete");
    json_t* data = json_object();
    setText(data, "id", id);
    json_object_set_new(op, "data", data);
    return op;
}

}  // namespace

HomePlayerBooks::Outcome HomePlayerBooks::sellItems(json_t* request) {
    const std::vector<std::string> ids = idsOf(request, "user_item_ids");
    const long long coins = intOf(json_object_get(request, "selling_coins"));
    if (ids.empty() || coins < 0) return {"", "2331", "nothing to sell"};
    for (const std::string& id : ids) {
        if (locked_.count(id)) return {"", "2332", "item " + id + " is locked"};
    }
    std::string missing;
    json_t* answer = json_object();
    const bool sold = run_.changePurse(
        [&](LocalRunServer::Purse& purse) {
            for (const std::string& id : ids) {
                const auto it = std::find_if(purse.items.begin(), purse.items.end(),
                                             [&id](const LocalRunServer::Item& item) { return item.id == id; });
                if (it == purse.items.end()) {
                    missing = id;
                    return false;
                }
                purse.items.erase(it);
            }
            purse.coins += static_cast<int>(coins);
            return true;
        },
        answer);
    if (!sold) {
        json_decref(answer);
        return {"", "2321", "no item " + missing + " owned"};
    }
    // The items block carries the owned ones whole; the sold ones are deleted.
    json_t* items = json_object_get(answer, "user_items");
    for (const std::string& id : ids) json_array_append_new(items, deleted(id));
    return {dumped(answer), "", ""};
}

HomePlayerBooks::Outcome HomePlayerBooks::enhanceItems(json_t* request) {
    // Paid with coins and gems to the level asked, at the master item's price: its coin unit
    // times the sum of k squared for each level k gained. The coin dialog pays that in coins
    // while they cover it, else every coin and the rest in gems (rounded up); another payment
    // is refused.
    const std::vector<std::string> ids = idsOf(request, "user_item_ids");
    const long long coins = intOf(json_object_get(request, "paying_coins"), 0);
    const long long gems = intOf(json_object_get(request, "paying_gems"), 0);
    const long long level = onlyOf(request, "items_level_up_to");
    if (ids.empty() || coins < 0 || gems < 0 || level < 1) return {"", "2341", "no enhancement asked"};
    Outcome refusal;
    json_t* answer = json_object();
    const bool done = run_.changePurse(
        [&](LocalRunServer::Purse& purse) {
            long long price = 0;
            for (const std::string& id : ids) {
                const auto it = std::find_if(purse.items.begin(), purse.items.end(),
                                             [&id](const LocalRunServer::Item& item) { return item.id == id; });
                if (it == purse.items.end()) {
                    refusal = {"", "2321", "an item to enhance is not owned"};
                    return false;
                }
                const long long most = masterNumber("item", it->masterId, "max_level");
                if (level <= it->level || level > most) {
                    refusal = {"", "2343", "item " + id + " at level " + std::to_string(it->level) + " cannot reach level " +
                                               std::to_string(level) + " (its highest is " + std::to_string(most) + ")"};
                    return false;
                }
                price += enhancingCoins(masterNumber("item", it->masterId, "enhancing_coins"), it->level,
                                        static_cast<int>(level));
            }
            if (!takePayment(purse, price, coins, gems, "the enhancement", refusal)) return false;
            for (const std::string& id : ids) {
                const auto it = std::find_if(purse.items.begin(), purse.items.end(),
                                             [&id](const LocalRunServer::Item& item) { return item.id == id; });
                it->level = static_cast<int>(level);
            }
            return true;
        },
        answer);
    if (!done) {
        json_decref(answer);
        return refusal;
    }
    return {dumped(answer), "", ""};
}

HomePlayerBooks::Outcome HomePlayerBooks::feedItem(json_t* request) {
    // The fed items are used up; the item gains a level for each.
    const json_t* target = json_object_get(request, "user_item_id");
    const std::string id = json_is_string(target) ? json_string_value(target) : std::to_string(intOf(target));
    const std::vector<std::string> used = idsOf(request, "used_user_item_ids");
    if (used.empty()) return {"", "2341", "no item to feed"};
    for (const std::string& fed : used) {
        if (fed == id) return {"", "2342", "an item cannot feed itself"};
        if (locked_.count(fed)) return {"", "2332", "item " + fed + " is locked"};
    }
    json_t* answer = json_object();
    const bool done = run_.changePurse(
        [&](LocalRunServer::Purse& purse) {
            auto owned = [&purse](const std::string& want) {
                return std::find_if(purse.items.begin(), purse.items.end(),
                                    [&want](const LocalRunServer::Item& item) { return item.id == want; });
            };
            if (owned(id) == purse.items.end()) return false;
            for (const std::string& fed : used) {
                const auto it = owned(fed);
                if (it == purse.items.end()) return false;
                purse.items.erase(it);
            }
            owned(id)->level += static_cast<int>(used.size());
            return true;
        },
        answer);
    if (!done) {
        json_decref(answer);
        return {"", "2321", "an item named is not owned"};
    }
    json_t* items = json_object_get(answer, "user_items");
    for (const std::string& fed : used) json_array_append_new(items, deleted(fed));
    return {dumped(answer), "", ""};
}

HomePlayerBooks::Outcome HomePlayerBooks::setEquipment(json_t* request, const std::string& body) {
    // A preset holds only items the player owns; the answer is the preset as asked.
    if (!json_is_integer(json_object_get(request, "equipment_id"))) return {"", "2351", "no preset named"};
    std::set<std::string> owned;
    for (const auto& item : run_.purse().items) owned.insert(item.id);
    const char* key;
    json_t* value;
    json_object_foreach(request, key, value) {
        if (std::strcmp(key, "equipment_id") == 0) continue;
        const std::string id = json_is_string(value) ? json_string_value(value) : std::to_string(intOf(value));
        if (!owned.count(id)) return {"", "2321", "no item " + id + " owned for the " + key + " slot"};
    }
    auto& preset = presets_[static_cast<int>(intOf(json_object_get(request, "equipment_id")))];
    preset.clear();
    json_object_foreach(request, key, value) {
        if (std::strcmp(key, "equipment_id") != 0)
            preset[key] = json_is_string(value) ? json_string_value(value) : std::to_string(intOf(value));
    }
    save();
    return {UserDataAnswer::equipmentSet(body), "", ""};
}

json_t* HomePlayerBooks::presetJson(int id) const {
    json_t* preset = json_object();
    setInt(preset, "equipment_id", id);
    const auto it = presets_.find(id);
    if (it != presets_.end()) {
        for (const auto& [slot, item] : it->second) setText(preset, slot.c_str(), item);
    }
    return preset;
}

HomePlayerBooks::Outcome HomePlayerBooks::setHeaddress(json_t* request) {
    // The head slot of the preset takes an owned headdress (kept by its master item id); the
    // answer is the whole preset.
    const long long preset = intOf(json_object_get(request, "equipment_id"));
    const long long master = intOf(json_object_get(request, "item_id"));
    if (preset < 1 || preset > 5) return {"", "2351", "no preset " + std::to_string(preset)};
    if (!headdresses_.count(static_cast<int>(master)))
        return {"", "2371", "no headdress " + std::to_string(master) + " owned"};
    presets_[static_cast<int>(preset)]["head"] = std::to_string(master);
    save();
    json_t* answer = json_object();
    json_t* block = json_array();
    json_array_append_new(block, update(presetJson(static_cast<int>(preset))));
    json_object_set_new(answer, "user_equipments", block);
    return {dumped(answer), "", ""};
}

json_t* HomePlayerBooks::deckJson(int id) const {
    json_t* deck = json_object();
    setInt(deck, "guardian_deck_id", id);
    const auto it = decks_.find(id);
    if (it != decks_.end()) {
        setText(deck, "name", it->second.name);
        for (int p = 0; p < 4; ++p) {
            if (!it->second.positions[p].empty())
                setText(deck, ("position" + std::to_string(p + 1)).c_str(), it->second.positions[p]);
        }
    }
    return deck;
}

HomePlayerBooks::Outcome HomePlayerBooks::changeDeck(const std::string& action, json_t* request) {
    const long long id = intOf(json_object_get(request, "guardian_deck_id"));
    if (id < 1 || id > kDecks) return {"", "2361", "no deck " + std::to_string(id)};
    Deck deck = decks_[static_cast<int>(id)];
    if (action == "guardian/deck/delete") {
        deck = Deck{};
    } else {
        const json_t* name = json_object_get(request, "name");
        deck.name = json_is_string(name) ? json_string_value(name) : "";
        if (action != "guardian/deck/name") {
            std::set<std::string> placed;
            for (int p = 0; p < 4; ++p) {
                const json_t* guardian = json_object_get(request, ("position" + std::to_string(p + 1)).c_str());
                deck.positions[p] = json_is_string(guardian) ? json_string_value(guardian) : "";
                if (deck.positions[p].empty()) continue;
                if (!guardians_.count(deck.positions[p])) return {"", "2362", "no guardian " + deck.positions[p] + " owned"};
                if (!placed.insert(deck.positions[p]).second)
                    return {"", "2363", "guardian " + deck.positions[p] + " stands twice in the deck"};
            }
        }
    }
    decks_[static_cast<int>(id)] = deck;
    save();
    json_t* answer = json_object();
    json_t* block = json_array();
    json_array_append_new(block, update(deckJson(static_cast<int>(id))));
    json_object_set_new(answer, "user_guardian_decks", block);
    return {dumped(answer), "", ""};
}

HomePlayerBooks::Outcome HomePlayerBooks::dismissGuardians(json_t* request) {
    // One guardian ("guardian_id") or several ("guardian_ids"), each owned, unlocked and in no
    // deck, go for the coins the request names; their records are deleted.
    std::vector<std::string> ids = idsOf(request, "guardian_ids");
    if (const json_t* one = json_object_get(request, "guardian_id"); json_is_string(one)) ids.push_back(json_string_value(one));
    const long long coins = intOf(json_object_get(request, "selling_coins"));
    if (ids.empty()) return {"", "2391", "no guardian named"};
    if (coins < 0) return {"", "2302", "a sale pays no negative price"};
    std::set<std::string> named;
    for (const std::string& id : ids) {
        const auto it = guardians_.find(id);
        if (it == guardians_.end() || !named.insert(id).second) return {"", "2362", "no guardian " + id + " owned"};
        json_t* record = json_loads(it->second.c_str(), 0, nullptr);
        const bool locked = json_is_true(json_object_get(record, "locked"));
        json_decref(record);
        if (locked) return {"", "2392", "guardian " + id + " is locked"};
        for (const auto& [deckId, deck] : decks_) {
            for (const std::string& position : deck.positions)
                if (position == id) return {"", "2393", "guardian " + id + " stands in deck " + std::to_string(deckId)};
        }
    }
    json_t* answer = json_object();
    run_.changePurse(
        [coins](LocalRunServer::Purse& purse) {
            purse.coins += static_cast<int>(coins);
            return true;
        },
        answer);
    json_t* block = json_array();
    for (const std::string& id : ids) {
        json_t* record = json_loads(guardians_[id].c_str(), 0, nullptr);
        const json_t* recordId = json_object_get(record, "id");
        json_array_append_new(block, deleted(json_is_string(recordId) ? json_string_value(recordId)
                                                                      : std::to_string(intOf(recordId))));
        json_decref(record);
        guardians_.erase(id);
    }
    json_object_set_new(answer, "user_guardian_infos", block);
    save();
    return {dumped(answer), "", ""};
}

HomePlayerBooks::Outcome HomePlayerBooks::lockGuardians(json_t* request) {
    // Each guardian named is owned; the answer carries the changed records whole.
    std::map<std::string, bool> changes;
    for (const std::string& id : idsOf(request, "lock_guardian_ids")) changes[id] = true;
    for (const std::string& id : idsOf(request, "unlock_guardian_ids")) changes[id] = false;
    for (const auto& [id, lock] : changes)
        if (!guardians_.count(id)) return {"", "2362", "no guardian " + id + " owned"};
    json_t* block = json_array();
    for (const auto& [id, lock] : changes) {
        json_t* record = json_loads(guardians_[id].c_str(), 0, nullptr);
        json_object_set_new(record, "locked", json_boolean(lock));
        guardians_[id] = dumped(json_incref(record));
        json_array_append_new(block, update(record));
    }
    save();
    json_t* answer = json_object();
    json_object_set_new(answer, "user_guardian_infos", block);
    return {dumped(answer), "", ""};
}

HomePlayerBooks::Outcome HomePlayerBooks::confirmBarrel() {
    // The barrel's coins go into the wallet; the summary and the barrel are emptied.
    const int coins = barrelCoins_;
    json_t* answer = json_object();
    run_.changePurse(
        [coins](LocalRunServer::Purse& purse) {
            purse.coins += coins;
            return true;
        },
        answer);
    json_t* meter = json_object();
    setInt(meter, "level", 1);
    setInt(meter, "max", 100);
    setInt(meter, "current", coins);
    setInt(meter, "previous", 0);
    json_object_set_new(answer, "barrel_meter", meter);
    setInt(answer, "running_days", 1);
    setInt(answer, "won_item_id", 0);
    json_t* summary = json_object();
    setInt(summary, "total_visitors", 0);
    setInt(summary, "entry_fee_coins", 0);
    json_t* block = json_array();
    json_array_append_new(block, update(summary));
    json_object_set_new(answer, "tower_visitor_summary", block);
    barrelCoins_ = 0;
    save();
    return {dumped(answer), "", ""};
}

HomePlayerBooks::Outcome HomePlayerBooks::receiveLoginBonus() {
    // One day of the calendar a receipt, from the sample master's day with an item reward.
    loginBonusDay_ = loginBonusDay_ == 0 ? HomeScreenAnswers::kLoginBonusDay : loginBonusDay_ + 1;
    loginBonusWaiting_ = false;
    save();
    return {"{\"user_login_bonus\":{\"progress\":" + std::to_string(loginBonusDay_) + "}}", "", ""};
}

std::optional<GameServerFixture::Answer> HomePlayerBooks::answer(const GameServerFixture::Request& request) {
    const std::string& action = request.action;
    static const std::set<std::string> kept = {"item/material/sell", "shop/shop_item/buy", "shop/list", "shop/ticket",
                                               "mail/get", "mail/read", "mail/read/all", "history/summary/confirm",
                                               "login_bonus/receive", "achievement/find", "invitation/invited_list",
                                               "kivolib/api/balance/get", "kivolib/api/product_list/get",
                                               "item/lock/update", "item/sell", "item/enhance",
                                               "item/enhance/items", "equipment/set", "equipment/headdress/set", "guardian/deck/set",
                                               "guardian/deck/name", "guardian/deck/change", "guardian/deck/delete", "title/set",
                                               "guardian/dismiss", "guardian/lock/update", "profile/change",
                                               "guardian/enhance", "guardian/face/change", "guardian/item/enhance", "guardian/item/enhance/items", "guardian/item/enhance/materials", "guardian/item/enhance/stones", "guardian/summon",
                                               "item/combine", "item/enhance/materials", "equipment/change", "equipment/accessory/unlock", "shop/user_quota/buy", "item/enhance/stones",
                                               "bookmark/add", "bookmark/delete", "tower/code/set", "tower/decoration/change", "tower/support/request", "mail/state", "achievement/reward", "coupon/accept", "code_campaign/get", "code_campaign/input", "invitation/send", "invitation_campaign/get", "social/item/share", "social/stone/share", "social/stone/shared_list",
                                               "dungeon/start"};
    if (!kept.count(action)) return std::nullopt;
    json_t* body = json_loads(request.body.c_str(), 0, nullptr);
    if (action == "dungeon/start") {
        const bool duel = intOf(json_object_get(body, "tower_type")) == kDuelTower;
        json_decref(body);
        if (!duel) return std::nullopt;  // the run's books answer it
        std::lock_guard<std::mutex> lock(mutex_);
        ++counts_[action + " refused 9002"];
        return GameServerFixture::Answer::errorList("9002", 400, "no duel on the local server");
    }
    std::lock_guard<std::mutex> lock(mutex_);
    Outcome outcome;
    if (action == "item/material/sell") {
        outcome = sellMaterial(body);
    } else if (action == "shop/shop_item/buy") {
        outcome = buyShopItem(body);
    } else if (action == "shop/list") {
        outcome.text = UserDataAnswer::shopList();
    } else if (action == "shop/ticket") {
        // The shop sells no tickets.
        outcome = {"", "2001", "no such offer"};
    } else if (action == "mail/get") {
        outcome.text = HomeScreenAnswers::mailList(readMails_);
    } else if (action == "mail/read") {
        outcome = readMail(body);
    } else if (action == "mail/read/all") {
        outcome = readAllMail(body);
    } else if (action == "item/lock/update") {
        outcome = lockItem(body);
    } else if (action == "guardian/dismiss") {
        outcome = dismissGuardians(body);
    } else if (action == "guardian/lock/update") {
        outcome = lockGuardians(body);
    } else if (action.rfind("guardian/deck/", 0) == 0) {
        outcome = changeDeck(action, body);
    } else if (action == "title/set") {
        outcome = setTitle(body);
    } else if (action == "profile/change") {
        outcome = changeProfile(body);
    } else if (action == "equipment/headdress/set") {
        outcome = setHeaddress(body);
    } else if (action == "equipment/set") {
        outcome = setEquipment(body, request.body);
    } else if (action == "item/sell") {
        outcome = sellItems(body);
    } else if (action == "item/enhance") {
        outcome = enhanceItems(body);
    } else if (action == "item/enhance/items") {
        outcome = feedItem(body);
    } else if (action == "history/summary/confirm") {
        outcome = confirmBarrel();
    } else if (action == "login_bonus/receive") {
        outcome = receiveLoginBonus();
    } else if (action == "guardian/enhance") {
        outcome = enhanceGuardian(body);
    } else if (action == "guardian/face/change") {
        outcome = changeGuardianFace(body);
    } else if (action.rfind("guardian/item/enhance", 0) == 0) {
        outcome = enhanceGuardianItems(action, body);
    } else if (action == "guardian/summon") {
        // The shop lists no guardian box: there is none to summon from.
        outcome = {"", "2001", "no such offer"};
    } else if (action == "item/combine") {
        outcome = combineItems(body);
    } else if (action == "item/enhance/materials") {
        outcome = enhanceWithMaterials(body);
    } else if (action == "equipment/change") {
        outcome = changeCurrentPreset(body);
    } else if (action == "equipment/accessory/unlock") {
        outcome = unlockAccessory(body);
    } else if (action == "shop/user_quota/buy") {
        outcome = buyUserQuota(body);
    } else if (action == "item/enhance/stones") {
        outcome = enhanceWithStones(body);
    } else if (action == "bookmark/add" || action == "bookmark/delete" || action == "tower/code/set" ||
               action == "tower/decoration/change" || action == "tower/support/request" || action == "mail/state" ||
               action == "achievement/reward" || action == "coupon/accept" || action == "code_campaign/get" ||
               action == "code_campaign/input" || action == "invitation/send" || action == "invitation_campaign/get" ||
               action == "social/item/share" || action == "social/stone/share" || action == "social/stone/shared_list") {
        openSocial(nullptr);
        if (action == "bookmark/add") outcome = addBookmark(body);
        else if (action == "bookmark/delete") outcome = deleteBookmark(body);
        else if (action == "tower/code/set") outcome = setTowerCode(body);
        else if (action == "tower/decoration/change") outcome = changeDecoration(body);
        else if (action == "tower/support/request") outcome = requestSupport(body);
        else if (action == "mail/state") outcome = mailState();
        else if (action == "achievement/reward") outcome = rewardAchievements(body);
        else if (action == "social/item/share") outcome = shareItem(body);
        else if (action == "social/stone/share") outcome = shareStones(body);
        else if (action == "social/stone/shared_list") outcome = sharedStones();
        else if (action == "invitation/send") outcome = inviteFriends(body);
        // The codes of coupons and campaigns live on the campaign side, which this server has
        // not: no campaign is open, and every code is refused.
        else if (action == "code_campaign/get") outcome.text = "{\"code_campaigns\":[]}";
        else outcome = {"", "2481", "no campaign takes the code"};
    } else if (action == "achievement/find") {
        // No achievement moved since the sign-in's block: the block, unchanged.
        outcome.text = "{\"user_achievements\":[]}";
    } else if (action == "invitation/invited_list") {
        outcome.text = "{\"user_invitations\":[]}";
    } else if (action == "kivolib/api/balance/get") {
        const int gems = run_.purse().gems;
        outcome.text = "{\"charged\":" + std::to_string(std::min(10, gems)) + ",\"free\":" +
                       std::to_string(gems - std::min(10, gems)) + ",\"total\":" + std::to_string(gems) + "}";
    } else if (action == "kivolib/api/product_list/get") {
        // The store of this server sells no gem packs.
        outcome.text = "{\"cp_id\":\"local\",\"product_list\":[],\"package_summary_list\":[]}";
    }
    json_decref(body);
    if (!outcome.code.empty()) {
        ++counts_[action + " refused " + outcome.code];
        return GameServerFixture::Answer::errorList(outcome.code, 400, outcome.message);
    }
    ++counts_[action];
    if (outcome.text.find("\"user_wallet\"") != std::string::npos) {
        // A wallet answered carries the books' power stones.
        json_t* text = json_loads(outcome.text.c_str(), 0, nullptr);
        stampStones(text);
        outcome.text = dumped(text);
    }
    GameServerFixture::Answer answer = GameServerFixture::Answer::json(outcome.text);
    if (outcome.text.find("\"user_items\"") != std::string::npos) {
        // Items credited through the purse come whole: with their locks.
        json_t* text = json_loads(outcome.text.c_str(), 0, nullptr);
        stamp(text);
        answer.body = dumped(text);
    }
    return answer;
}

void HomePlayerBooks::markStart() {
    const std::string now = describe();
    std::lock_guard<std::mutex> lock(mutex_);
    if (start_.empty()) start_ = now;
}

std::string HomePlayerBooks::start() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return start_;
}

std::string HomePlayerBooks::towers() const {
    std::string text;
    for (const auto& [key, visit] : run_.visits())
        text += (text.empty() ? "" : " ") + std::to_string(key.first) + "/" + key.second;
    return text;
}

std::map<std::string, int> HomePlayerBooks::counts() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return counts_;
}

}  // namespace platform::testing

namespace platform::testing {

namespace {

// The text of an id given as text or as a number ("" for neither).
std::string idText(const json_t* value) {
    if (json_is_string(value)) return json_string_value(value);
    const long long n = intOf(value);
    return n < 0 ? "" : std::to_string(n);
}

// The most guardians one enhancement feeds, as the ability dialog offers them.
constexpr size_t kMostFedGuardians = 50;

// The face name of a numbered preset face.
constexpr const char* kPresetFace = "preset://face_image/";

// The power stones the player's wallet holds: the run's wallet block is fixed at these.

// The status key a seed material adds to, or "" for a material that is no seed.
std::string seedKey(long long material) {
    static const char* const keys[] = {"hp_inc",    "hp_mul",   "attack_inc", "attack_mul", "defense_inc",
                                       "defense_mul", "speed_inc", "speed_mul", "luck_inc",   "luck_mul"};
    const long long index = material - 5110000;
    return index >= 0 && index < 10 ? keys[index] : "";
}

// The most seeds of one status key an item holds.
constexpr long long kMostSeeds = 100;

}  // namespace

int HomePlayerBooks::abilityLevel(long long ability, long long exp) const {
    // The growth rows by level: the level whose required points are reached (one below when
    // they are passed), the highest level once reached.
    const long long most = masterNumber("ability", ability, "max_level");
    std::map<long long, long long> required;
    if (const auto rows = master_ ? master_->table("ability_growth") : nullptr) {
        const char* key;
        json_t* row;
        json_object_foreach(rows.get(), key, row) {
            if (intOf(json_object_get(row, "ability_id")) == ability)
                required[intOf(json_object_get(row, "ability_level"))] = intOf(json_object_get(row, "required_exp"), 0);
        }
    }
    for (const auto& [level, needed] : required) {
        if (needed >= exp) return static_cast<int>(needed == exp ? level : level - 1);
        if (level == most) return static_cast<int>(most);
    }
    return 1;
}

long long HomePlayerBooks::abilityGrowth(long long ability, int level, const char* column) const {
    if (const auto rows = master_ ? master_->table("ability_growth") : nullptr) {
        const char* key;
        json_t* row;
        json_object_foreach(rows.get(), key, row) {
            if (intOf(json_object_get(row, "ability_id")) == ability && intOf(json_object_get(row, "ability_level")) == level)
                return intOf(json_object_get(row, column), 0);
        }
    }
    return 0;
}

HomePlayerBooks::Outcome HomePlayerBooks::enhanceGuardian(json_t* request) {
    // The fed guardians (owned, not the one enhanced, unlocked, in no deck, at most 50) go; the
    // enhanced guardian's ability gains, for each, the growth row's points of its own ability
    // at the level the fed guardian's points reach, as the dialog counts them.
    const std::string target = idText(json_object_get(request, "user_guardian_id"));
    const std::vector<std::string> fed = idsOf(request, "used_user_guardian_ids");
    const auto it = guardians_.find(target);
    if (it == guardians_.end()) return {"", "2362", "no guardian " + target + " owned"};
    if (fed.empty()) return {"", "2394", "no guardian to feed"};
    if (fed.size() > kMostFedGuardians)
        return {"", "2395", "at most " + std::to_string(kMostFedGuardians) + " guardians are fed at once"};
    json_t* record = json_loads(it->second.c_str(), 0, nullptr);
    const long long ability = intOf(json_object_get(record, "ability_id"), 0);
    if (ability < 1 || !master_ || !master_->has("ability", ability)) {
        json_decref(record);
        return {"", "2396", "guardian " + target + " has no ability to enhance"};
    }
    long long points = 0;
    std::set<std::string> named;
    for (const std::string& id : fed) {
        const auto one = guardians_.find(id);
        Outcome refusal;
        if (id == target) {
            refusal = {"", "2397", "a guardian cannot feed itself"};
        } else if (one == guardians_.end() || !named.insert(id).second) {
            refusal = {"", "2362", "no guardian " + id + " owned"};
        } else {
            json_t* eaten = json_loads(one->second.c_str(), 0, nullptr);
            const bool locked = json_is_true(json_object_get(eaten, "locked"));
            points += abilityGrowth(ability, abilityLevel(ability, intOf(json_object_get(eaten, "ability_exp"), 0)), "unite_exp");
            json_decref(eaten);
            if (locked) refusal = {"", "2392", "guardian " + id + " is locked"};
            for (const auto& [deckId, deck] : decks_) {
                for (const std::string& position : deck.positions)
                    if (refusal.code.empty() && position == id)
                        refusal = {"", "2393", "guardian " + id + " stands in deck " + std::to_string(deckId)};
            }
        }
        if (!refusal.code.empty()) {
            json_decref(record);
            return refusal;
        }
    }
    setInt(record, "ability_exp", intOf(json_object_get(record, "ability_exp"), 0) + points);
    it->second = dumped(json_incref(record));
    json_t* block = json_array();
    json_array_append_new(block, update(record));
    for (const std::string& id : fed) {
        json_t* eaten = json_loads(guardians_[id].c_str(), 0, nullptr);
        json_array_append_new(block, deleted(idText(json_object_get(eaten, "id"))));
        json_decref(eaten);
        guardians_.erase(id);
    }
    save();
    json_t* answer = json_object();
    json_object_set_new(answer, "user_guardian_infos", block);
    return {dumped(answer), "", ""};
}

HomePlayerBooks::Outcome HomePlayerBooks::changeGuardianFace(json_t* request) {
    // A numbered preset face, or 0 for the guardian's own picture (only a guardian whose own
    // face is a picture has one); the answer is the guardian's record whole.
    const long long face = intOf(json_object_get(request, "preset_id"));
    const std::string id = idText(json_object_get(request, "guardian_id"));
    const auto it = guardians_.find(id);
    if (it == guardians_.end()) return {"", "2362", "no guardian " + id + " owned"};
    if (face < 0) return {"", "2398", "no face named"};
    json_t* record = json_loads(it->second.c_str(), 0, nullptr);
    std::string name = kPresetFace + std::to_string(face);
    if (face == 0) {
        const json_t* own = json_object_get(record, "original_face_image_name");
        name = json_is_string(own) ? json_string_value(own) : "";
        if (name.rfind("preset://", 0) == 0 || name.find(".png") == std::string::npos) {
            json_decref(record);
            return {"", "2399", "guardian " + id + " has no picture of its own"};
        }
    }
    setText(record, "face_image_name", name);
    it->second = dumped(json_incref(record));
    save();
    json_t* block = json_array();
    json_array_append_new(block, update(record));
    json_t* answer = json_object();
    json_object_set_new(answer, "user_guardian_infos", block);
    return {dumped(answer), "", ""};
}

HomePlayerBooks::Outcome HomePlayerBooks::enhanceGuardianItems(const std::string& action, json_t* request) {
    // The items a guardian wears, enhanced as the player's own are: with coins and gems (priced
    // by the master item), by feeding the player's items, with power stones, or with seeds.
    // Each item named is one the guardian named wears; the answer carries the changed records.
    const std::string guardian = idText(json_object_get(request, "guardian_id"));
    if (!guardians_.count(guardian)) return {"", "2362", "no guardian " + guardian + " owned"};
    std::vector<std::string> ids;
    if (action == "guardian/item/enhance/items")
        ids.push_back(idText(json_object_get(request, "user_guardian_item_id")));
    else if (action == "guardian/item/enhance/materials")
        ids.push_back(idText(json_object_get(request, "guardian_item_id")));
    else
        ids = idsOf(request, "guardian_item_ids");
    if (ids.empty()) return {"", "2341", "no enhancement asked"};
    std::map<std::string, json_t*> records;  // owned references, released at the end
    auto release = [&records] {
        for (auto& [id, record] : records) json_decref(record);
    };
    for (const std::string& id : ids) {
        const auto it = guardianItems_.find(id);
        json_t* record = it == guardianItems_.end() ? nullptr : json_loads(it->second.c_str(), 0, nullptr);
        if (!record || idText(json_object_get(record, "guardian_id")) != guardian || records.count(id)) {
            json_decref(record);
            release();
            return {"", "2344", "guardian " + guardian + " wears no item " + id};
        }
        records[id] = record;
    }
    auto levelOf = [](const json_t* record) { return static_cast<int>(intOf(json_object_get(record, "level"), 1)); };
    auto masterOf = [](const json_t* record) { return intOf(json_object_get(record, "item_id"), 0); };
    json_t* answer = json_object();
    Outcome refusal;
    if (action == "guardian/item/enhance" || action == "guardian/item/enhance/stones") {
        const bool stones = action == "guardian/item/enhance/stones";
        const long long level = onlyOf(request, "items_level_up_to");
        const long long coins = intOf(json_object_get(request, "paying_coins"), 0);
        const long long gems = intOf(json_object_get(request, "paying_gems"), 0);
        const long long paying = intOf(json_object_get(request, "paying_stones"), 0);
        if (level < 1 || coins < 0 || gems < 0 || paying < 0) refusal = {"", "2341", "no enhancement asked"};
        long long price = 0;
        for (const auto& [id, record] : records) {
            if (!refusal.code.empty()) break;
            const long long most = masterNumber("item", masterOf(record), "max_level");
            if (level <= levelOf(record) || level > most) {
                refusal = {"", "2343", "item " + id + " at level " + std::to_string(levelOf(record)) + " cannot reach level " +
                                           std::to_string(level) + " (its highest is " + std::to_string(most) + ")"};
                break;
            }
            price += stones ? enhancingStones(masterNumber("item", masterOf(record), "enhancing_power_stones"), levelOf(record),
                                              static_cast<int>(level))
                            : enhancingCoins(masterNumber("item", masterOf(record), "enhancing_coins"), levelOf(record),
                                             static_cast<int>(level));
        }
        if (refusal.code.empty() && stones) {
            if (paying != price)
                refusal = {"", "2003", "the enhancement costs " + std::to_string(price) + " power stones, not " + std::to_string(paying)};
            else if (stones_ < 0)
                refusal = {"", "2383", "no player signed in"};
            else if (stones_ < price)
                refusal = {"", "2002", "not enough to pay: " + std::to_string(stones_) + " power stones held"};
        }
        if (refusal.code.empty()) {
            const bool paid = stones || payPrice(price, coins, gems, refusal, answer);
            if (paid) {
                if (stones) {
                    stones_ -= static_cast<int>(price);
                    stampStones(answer);
                }
                for (auto& [id, record] : records) setInt(record, "level", level);
            }
        }
    } else if (action == "guardian/item/enhance/items") {
        // The fed items (owned, unlocked) are used up; the item gains a level for each.
        const std::vector<std::string> used = idsOf(request, "used_user_item_ids");
        if (used.empty()) refusal = {"", "2341", "no item to feed"};
        for (const std::string& fed : used) {
            if (refusal.code.empty() && locked_.count(fed)) refusal = {"", "2332", "item " + fed + " is locked"};
        }
        if (refusal.code.empty()) {
            const bool done = run_.changePurse(
                [&](LocalRunServer::Purse& purse) {
                    std::vector<LocalRunServer::Item> left = purse.items;
                    for (const std::string& fed : used) {
                        const auto it = std::find_if(left.begin(), left.end(),
                                                     [&fed](const LocalRunServer::Item& item) { return item.id == fed; });
                        if (it == left.end()) return false;
                        left.erase(it);
                    }
                    purse.items = std::move(left);
                    return true;
                },
                answer);
            if (!done) {
                refusal = {"", "2321", "an item named is not owned"};
            } else {
                json_t* record = records.begin()->second;
                setInt(record, "level", levelOf(record) + static_cast<int>(used.size()));
                json_t* items = json_object_get(answer, "user_items");
                for (const std::string& fed : used) json_array_append_new(items, deleted(fed));
            }
        }
    } else {
        // Seeds (owned materials) add to the item's statuses, at most 100 of a status.
        const json_t* materials = json_object_get(request, "spending_material_ids");
        const json_t* counts = json_object_get(request, "spending_material_counts");
        json_t* record = records.begin()->second;
        json_t* plus = json_object_get(record, "plus");
        plus = json_is_object(plus) ? json_deep_copy(plus) : json_object();
        std::map<int, int> spent;
        if (!json_is_array(materials) || json_array_size(materials) == 0 || json_array_size(materials) != json_array_size(counts))
            refusal = {"", "2341", "no seeds named"};
        for (size_t i = 0; refusal.code.empty() && i < json_array_size(materials); ++i) {
            const long long material = intOf(json_array_get(materials, i));
            const long long count = intOf(json_array_get(counts, i));
            const std::string key = seedKey(material);
            const auto owned = materials_.find(static_cast<int>(material));
            const long long have = intOf(json_object_get(plus, key.c_str()), 0);
            if (key.empty()) {
                refusal = {"", "2345", "material " + std::to_string(material) + " is no seed"};
            } else if (count < 1 || owned == materials_.end() || owned->second < spent[static_cast<int>(material)] + count) {
                refusal = {"", "2301", "not that many of material " + std::to_string(material) + " owned"};
            } else if (have + count > kMostSeeds) {
                refusal = {"", "2346", "item " + ids.front() + " holds at most " + std::to_string(kMostSeeds) + " seeds of " + key};
            } else {
                spent[static_cast<int>(material)] += static_cast<int>(count);
                setInt(plus, key.c_str(), have + count);
            }
        }
        if (refusal.code.empty()) {
            json_object_set_new(record, "plus", plus);
            std::set<int> changed;
            for (const auto& [material, count] : spent) {
                materials_[material] -= count;
                changed.insert(material);
            }
            materialsBlock(answer, changed);
            for (int material : changed)
                if (materials_[material] == 0) materials_.erase(material);
        } else {
            json_decref(plus);
        }
    }
    if (!refusal.code.empty()) {
        json_decref(answer);
        release();
        return refusal;
    }
    json_t* block = json_array();
    for (auto& [id, record] : records) {
        guardianItems_[id] = dumped(json_incref(record));
        json_array_append_new(block, update(json_incref(record)));
    }
    json_object_set_new(answer, "user_guardian_items", block);
    release();
    save();
    return {dumped(answer), "", ""};
}

void HomePlayerBooks::patchGuardianItems(json_t* answer) {
    json_t* block = json_object_get(answer, "user_guardian_items");
    if (!guardianItemsOpened_) {
        size_t i;
        json_t* op;
        json_array_foreach(block, i, op) {
            json_t* data = json_object_get(op, "data");
            const std::string id = idText(json_object_get(data, "id"));
            if (json_is_object(data) && !id.empty()) guardianItems_[id] = dumped(json_incref(data));
        }
        guardianItemsOpened_ = true;
        save();
    }
    if (!json_is_array(block)) return;
    // The records as the books hold them, in the answer's order.
    for (size_t g = 0; g < json_array_size(block); ++g) {
        json_t* op = json_array_get(block, g);
        const auto it = guardianItems_.find(idText(json_object_get(json_object_get(op, "data"), "id")));
        if (it != guardianItems_.end()) json_object_set_new(op, "data", json_loads(it->second.c_str(), 0, nullptr));
    }
}

void HomePlayerBooks::loadGuardianItems(const json_t* state) {
    const json_t* items = json_object_get(state, "guardian_items");
    if (!json_is_object(items)) return;  // a file from before they were kept: the next sign-in opens them
    guardianItemsOpened_ = true;
    const char* key;
    json_t* value;
    json_object_foreach(const_cast<json_t*>(items), key, value) {
        if (json_is_object(value)) guardianItems_[key] = dumped(json_incref(value));
    }
}

void HomePlayerBooks::saveGuardianItems(json_t* state) const {
    if (!guardianItemsOpened_) return;
    json_t* items = json_object();
    for (const auto& [id, record] : guardianItems_) json_object_set_new(items, id.c_str(), json_loads(record.c_str(), 0, nullptr));
    json_object_set_new(state, "guardian_items", items);
}

}  // namespace platform::testing

namespace platform::testing {

namespace {

// A material's master id, as the client tells a material from an item.
bool isMaterialId(long long id) { return id >= 5100000 && id <= 5199998; }

}  // namespace

bool HomePlayerBooks::worn(const std::string& userItemId) const {
    for (const auto& [number, preset] : presets_) {
        for (const auto& [slot, item] : preset)
            if (slot != "head" && item == userItemId) return true;
    }
    return false;
}

HomePlayerBooks::Outcome HomePlayerBooks::combineItems(json_t* request) {
    // The recipe's ingredients are spent (its materials from the books, its items the ones the
    // request names, each free: owned, unlocked, worn in no preset, at the slot's level or
    // above, exactly the counts the recipe asks) and its required coins paid as the coin
    // dialog's panel pays them; the product joins the items at level 1.
    const long long recipe = intOf(json_object_get(request, "recipe_id"));
    const long long coins = intOf(json_object_get(request, "paying_coins"), 0);
    const long long gems = intOf(json_object_get(request, "paying_gems"), 0);
    const std::vector<std::string> ids = idsOf(request, "user_item_ids");
    const long long product = masterNumber("recipe", recipe, "product_id");
    if (product < 1) return {"", "2351", "no recipe " + std::to_string(recipe)};
    if (coins < 0 || gems < 0) return {"", "2003", "a combination pays no negative price"};
    struct Slot {
        long long item, level, count;
    };
    std::vector<Slot> slots;
    for (int k = 1; k <= 3; ++k) {
        const std::string n = std::to_string(k);
        const long long item = masterNumber("recipe", recipe, ("ingredients_" + n).c_str());
        if (item < 1) continue;
        slots.push_back({item, masterNumber("recipe", recipe, ("ingredients_level_" + n).c_str()),
                         masterNumber("recipe", recipe, ("ingredients_count_" + n).c_str())});
    }
    std::map<int, int> spent;  // material -> pieces
    for (const Slot& slot : slots) {
        if (!isMaterialId(slot.item)) continue;
        spent[static_cast<int>(slot.item)] += static_cast<int>(slot.count);
    }
    for (const auto& [material, pieces] : spent) {
        const auto it = materials_.find(material);
        if (it == materials_.end() || it->second < pieces)
            return {"", "2301", "not " + std::to_string(pieces) + " of material " + std::to_string(material) + " owned"};
    }
    std::set<std::string> named;
    for (const std::string& id : ids) {
        if (!named.insert(id).second) return {"", "2352", "item " + id + " named twice"};
        if (locked_.count(id)) return {"", "2332", "item " + id + " is locked"};
        if (worn(id)) return {"", "2353", "item " + id + " is worn"};
    }
    const long long price = masterNumber("recipe", recipe, "required_coins");
    Outcome refusal;
    std::string made;
    json_t* answer = json_object();
    const bool done = run_.changePurse(
        [&](LocalRunServer::Purse& purse) {
            // Each named item fills the first slot of its master id still short of its count.
            std::vector<long long> filled(slots.size(), 0);
            for (const std::string& id : ids) {
                const auto it = std::find_if(purse.items.begin(), purse.items.end(),
                                             [&id](const LocalRunServer::Item& item) { return item.id == id; });
                if (it == purse.items.end()) {
                    refusal = {"", "2321", "no item " + id + " owned"};
                    return false;
                }
                size_t k = 0;
                while (k < slots.size() && (isMaterialId(slots[k].item) || slots[k].item != it->masterId ||
                                            it->level < slots[k].level || filled[k] >= slots[k].count))
                    ++k;
                if (k == slots.size()) {
                    refusal = {"", "2354", "item " + id + " is no ingredient the recipe still needs"};
                    return false;
                }
                ++filled[k];
            }
            for (size_t k = 0; k < slots.size(); ++k) {
                if (!isMaterialId(slots[k].item) && filled[k] < slots[k].count) {
                    refusal = {"", "2354", "the recipe needs " + std::to_string(slots[k].count) + " of item " +
                                               std::to_string(slots[k].item)};
                    return false;
                }
            }
            if (!takePayment(purse, price, coins, gems, "the combination", refusal)) return false;
            for (const std::string& id : ids) {
                purse.items.erase(std::find_if(purse.items.begin(), purse.items.end(),
                                               [&id](const LocalRunServer::Item& item) { return item.id == id; }));
            }
            made = std::to_string(purse.nextItemId++);
            purse.items.push_back({made, static_cast<int>(product), 1});
            return true;
        },
        answer);
    if (!done) {
        json_decref(answer);
        return refusal;
    }
    std::set<int> changed;
    for (const auto& [material, pieces] : spent) {
        materials_[material] -= pieces;
        changed.insert(material);
    }
    if (!changed.empty()) materialsBlock(answer, changed);
    json_t* items = json_object_get(answer, "user_items");
    for (const std::string& id : ids) json_array_append_new(items, deleted(id));
    setText(answer, "result_user_item_id", made);
    save();
    return {dumped(answer), "", ""};
}

HomePlayerBooks::Outcome HomePlayerBooks::enhanceWithMaterials(json_t* request) {
    // The item is owned; the seed materials named (parallel ids and counts, each a material the
    // books hold enough of) are spent.
    const json_t* target = json_object_get(request, "user_item_id");
    const std::string id = json_is_string(target) ? json_string_value(target) : std::to_string(intOf(target));
    const json_t* idList = json_object_get(request, "spending_material_ids");
    const json_t* countList = json_object_get(request, "spending_material_counts");
    if (!json_is_array(idList) || !json_is_array(countList) || json_array_size(idList) == 0 ||
        json_array_size(idList) != json_array_size(countList))
        return {"", "2341", "no material to spend"};
    const std::vector<LocalRunServer::Item> items = run_.purse().items;
    if (std::none_of(items.begin(), items.end(), [&id](const LocalRunServer::Item& item) { return item.id == id; }))
        return {"", "2321", "no item " + id + " owned"};
    std::map<int, long long> spent;
    for (size_t i = 0; i < json_array_size(idList); ++i) {
        const long long material = intOf(json_array_get(idList, i));
        const long long count = intOf(json_array_get(countList, i));
        if (material < 1 || count < 1) return {"", "2341", "no material to spend"};
        spent[static_cast<int>(material)] += count;
    }
    for (const auto& [material, count] : spent) {
        const auto it = materials_.find(material);
        if (it == materials_.end() || it->second < count)
            return {"", "2301", "not that many of material " + std::to_string(material) + " owned"};
    }
    std::set<int> changed;
    for (const auto& [material, count] : spent) {
        materials_[material] -= static_cast<int>(count);
        changed.insert(material);
    }
    save();
    json_t* answer = json_object();
    materialsBlock(answer, changed);
    return {dumped(answer), "", ""};
}

}  // namespace platform::testing

namespace platform::testing {

namespace {

// The equipment presets a player holds.
constexpr int kPresets = 5;
// The accessory slots an avatar can open.
constexpr int kAccessorySlots = 6;

}  // namespace

long long HomePlayerBooks::infoNumber(const std::string& key, long long fallback) const {
    const auto it = infoNumbers_.find(key);
    if (it != infoNumbers_.end()) return it->second;
    json_t* info = json_loads(userInfo_.c_str(), 0, nullptr);
    const long long value = intOf(json_object_get(info, key.c_str()), fallback);
    json_decref(info);
    return value;
}

void HomePlayerBooks::applyInfoNumbers(json_t* answer) const {
    json_t* info = json_object_get(json_array_get(json_object_get(answer, "user_info"), 0), "data");
    if (!json_is_object(info)) return;
    for (const auto& [key, value] : infoNumbers_) setInt(info, key.c_str(), value);
}

HomePlayerBooks::Outcome HomePlayerBooks::setInfoNumber(const std::string& key, long long value, json_t* answer) {
    json_t* info = json_loads(userInfo_.c_str(), 0, nullptr);
    if (!json_is_object(info)) {
        json_decref(info);
        json_decref(answer);
        return {"", "2383", "no player signed in"};
    }
    infoNumbers_[key] = value;
    setInt(info, key.c_str(), value);
    userInfo_ = dumped(json_incref(info));
    save();
    json_t* block = json_array();
    json_array_append_new(block, update(info));
    json_object_set_new(answer, "user_info", block);
    return {dumped(answer), "", ""};
}

bool HomePlayerBooks::takePayment(LocalRunServer::Purse& purse, long long price, long long coins, long long gems,
                                  const char* what, Outcome& refusal) {
    // As the coin dialog's panel pays: the coins while they cover the price, else every coin and
    // the rest in gems, rounded up.
    const Payment owed = paymentOf(price, purse.coins);
    if (coins != owed.coins || gems != owed.gems) {
        refusal = {"", "2003", std::string(what) + " costs " + std::to_string(price) + " coins: " + std::to_string(owed.coins) +
                                   " coins and " + std::to_string(owed.gems) + " gems are paid, not " + std::to_string(coins) +
                                   " and " + std::to_string(gems)};
        return false;
    }
    if (purse.gems < gems) {
        refusal = {"", "2002", "not enough to pay"};
        return false;
    }
    purse.coins -= static_cast<int>(coins);
    purse.gems -= static_cast<int>(gems);
    return true;
}

bool HomePlayerBooks::payPrice(long long price, long long coins, long long gems, Outcome& refusal, json_t* answer) {
    return run_.changePurse(
        [&](LocalRunServer::Purse& purse) { return takePayment(purse, price, coins, gems, "the price", refusal); }, answer);
}

HomePlayerBooks::Outcome HomePlayerBooks::changeCurrentPreset(json_t* request) {
    // One of the player's presets becomes the current one (the user_info record's).
    const long long id = intOf(json_object_get(request, "equipment_id"));
    if (id < 1 || id > kPresets) return {"", "2372", "no preset " + std::to_string(id)};
    return setInfoNumber("current_equipment_id", id, json_object());
}

HomePlayerBooks::Outcome HomePlayerBooks::unlockAccessory(json_t* request) {
    // The next accessory slot opens at the master price "accessory_unlock_<count - 1>" (count the
    // slots open after it), paid as the coin dialog's panel pays.
    const long long count = intOf(json_object_get(request, "accessory_slot_count"));
    const long long coins = intOf(json_object_get(request, "paying_coins"), 0);
    const long long gems = intOf(json_object_get(request, "paying_gems"), 0);
    if (userInfo_.empty()) return {"", "2383", "no player signed in"};
    const long long open = std::max<long long>(1, infoNumber("accessory_slot_count", 1));
    if (count != open + 1 || count > kAccessorySlots)
        return {"", "2373", "slot " + std::to_string(count) + " is not the next to open (" + std::to_string(open) + " open)"};
    long long price = 0;
    if (master_) {
        const std::shared_ptr<json_t> prices = master_->table("price");
        const std::string key = "accessory_unlock_" + std::to_string(count - 1);
        price = intOf(json_object_get(json_object_get(prices.get(), key.c_str()), "value"), 0);
    }
    Outcome refusal;
    json_t* answer = json_object();
    if (!payPrice(price, coins, gems, refusal, answer)) {
        json_decref(answer);
        return refusal;
    }
    return setInfoNumber("accessory_slot_count", count, answer);
}

HomePlayerBooks::Outcome HomePlayerBooks::buyUserQuota(json_t* request) {
    // A step of a player limit, as a purchase row of its type and unit sells it: a row of a limit
    // above the player's limit, paid in gems (purchase type 1) at its price, or (type 2) its price
    // in coins as the coin dialog's panel pays it. The limit rises by the unit.
    const json_t* typeValue = json_object_get(request, "quota_type");
    const std::string type = json_is_string(typeValue) ? json_string_value(typeValue) : "";
    const long long unit = intOf(json_object_get(request, "quota_unit"));
    const long long coins = intOf(json_object_get(request, "paying_coins"), 0);
    const long long gems = intOf(json_object_get(request, "paying_gems"), 0);
    if (userInfo_.empty()) return {"", "2383", "no player signed in"};
    const long long current = infoNumber(type, 0);
    const std::shared_ptr<json_t> rows = master_ ? master_->table("user_quota_purchase") : nullptr;
    // The rows on sale, lowest limit first.
    std::vector<std::pair<long long, const json_t*>> offers;
    const char* key;
    json_t* row;
    json_object_foreach(rows.get(), key, row) {
        const json_t* rowType = json_object_get(row, "quota_type");
        if (type.empty() || !json_is_string(rowType) || type != json_string_value(rowType)) continue;
        if (intOf(json_object_get(row, "unit")) != unit || intOf(json_object_get(row, "limit"), 0) <= current) continue;
        offers.emplace_back(intOf(json_object_get(row, "limit"), 0), row);
    }
    std::sort(offers.begin(), offers.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    if (unit < 1 || offers.empty()) return {"", "2001", "no such offer"};
    Outcome refusal;
    for (const auto& [limit, offer] : offers) {
        const long long price = intOf(json_object_get(offer, "price"), 0);
        json_t* answer = json_object();
        bool paid = false;
        if (intOf(json_object_get(offer, "purchase_type")) == 1) {
            if (coins != 0 || gems != price) {
                refusal = {"", "2003", "the step costs " + std::to_string(price) + " gems"};
            } else {
                paid = run_.changePurse(
                    [&](LocalRunServer::Purse& purse) {
                        if (purse.gems < price) {
                            refusal = {"", "2002", "not enough to pay"};
                            return false;
                        }
                        purse.gems -= static_cast<int>(price);
                        return true;
                    },
                    answer);
            }
        } else {
            paid = payPrice(price, coins, gems, refusal, answer);
        }
        if (paid) return setInfoNumber(type, current + unit, answer);
        json_decref(answer);
        if (refusal.code == "2002") break;
    }
    return refusal;
}

}  // namespace platform::testing

namespace platform::testing {

void HomePlayerBooks::stampStones(json_t* answer) {
    // The sign-in's wallet opens the stones; every wallet answered after carries the books'.
    json_t* wallet = json_object_get(json_array_get(json_object_get(answer, "user_wallet"), 0), "data");
    if (!json_is_object(wallet)) return;
    if (stones_ < 0) {
        stones_ = static_cast<int>(intOf(json_object_get(wallet, "power_stones"), 0));
        save();
    }
    setInt(wallet, "power_stones", stones_);
}

HomePlayerBooks::Outcome HomePlayerBooks::enhanceWithStones(json_t* request) {
    // Power stones raise the items to the level asked, at the master item's stone price: for
    // each level k gained its stone unit plus the unit times k cubed over 5, as the stone dialog
    // counts it; another payment, or stones short, is refused.
    const std::vector<std::string> ids = idsOf(request, "user_item_ids");
    const long long paying = intOf(json_object_get(request, "paying_stones"));
    const long long level = onlyOf(request, "items_level_up_to");
    if (ids.empty() || paying < 0 || level < 1) return {"", "2341", "no enhancement asked"};
    if (stones_ < 0) return {"", "2383", "no player signed in"};
    Outcome refusal;
    json_t* answer = json_object();
    const int stones = stones_;
    const bool done = run_.changePurse(
        [&](LocalRunServer::Purse& purse) {
            std::int64_t price = 0;
            for (const std::string& id : ids) {
                const auto it = std::find_if(purse.items.begin(), purse.items.end(),
                                             [&id](const LocalRunServer::Item& item) { return item.id == id; });
                if (it == purse.items.end()) {
                    refusal = {"", "2321", "no item " + id + " owned"};
                    return false;
                }
                const long long most = masterNumber("item", it->masterId, "max_level");
                if (level <= it->level || level > most) {
                    refusal = {"", "2343", "item " + id + " at level " + std::to_string(it->level) + " cannot reach level " +
                                               std::to_string(level) + " (its highest is " + std::to_string(most) + ")"};
                    return false;
                }
                price += enhancingStones(masterNumber("item", it->masterId, "enhancing_power_stones"), it->level,
                                         static_cast<int>(level));
            }
            if (paying != price) {
                refusal = {"", "2003", "the enhancement costs " + std::to_string(price) + " power stones, not " +
                                           std::to_string(paying)};
                return false;
            }
            if (stones < price) {
                refusal = {"", "2002", "not enough to pay"};
                return false;
            }
            for (const std::string& id : ids) {
                std::find_if(purse.items.begin(), purse.items.end(),
                             [&id](const LocalRunServer::Item& item) { return item.id == id; })
                    ->level = static_cast<int>(level);
            }
            return true;
        },
        answer);
    if (!done) {
        json_decref(answer);
        return refusal;
    }
    stones_ -= static_cast<int>(paying);
    save();
    stampStones(answer);
    return {dumped(answer), "", ""};
}

// The social side of the books.

std::string HomePlayerBooks::socialFile() const {
    if (file_.empty()) return "";
    const std::string ext = ".json";
    if (file_.size() > ext.size() && file_.compare(file_.size() - ext.size(), ext.size(), ext) == 0)
        return file_.substr(0, file_.size() - ext.size()) + "-social.json";
    return file_ + "-social.json";
}

void HomePlayerBooks::openSocial(const json_t* signIn) {
    if (socialOpened_ && (socialFromSignIn_ || !signIn)) return;
    if (!socialOpened_) {
        socialOpened_ = true;
        const std::string path = socialFile();
        json_t* state = path.empty() ? nullptr : json_load_file(path.c_str(), 0, nullptr);
        if (state) {
            socialFromSignIn_ = true;
            const char* key;
            json_t* value;
            size_t i;
            json_object_foreach(json_object_get(state, "bookmarks"), key, value) bookmarks_[key] = intOf(value, 0);
            nextBookmark_ = intOf(json_object_get(state, "next_bookmark"), 1);
            json_object_foreach(json_object_get(state, "decorations"), key, value) {
                if (json_is_object(value)) decorations_[std::atoi(key)] = dumped(json_incref(value));
            }
            json_object_foreach(json_object_get(state, "achievements"), key, value) {
                Achievement& a = achievements_[std::atoi(key)];
                a.progress = static_cast<int>(intOf(json_object_get(value, "progress"), 1));
                const json_t* count = json_object_get(value, "count");
                a.count = json_is_string(count) ? json_string_value(count) : "0";
            }
            json_array_foreach(json_object_get(state, "stone_recipients"), i, value) {
                if (json_is_string(value)) stoneRecipients_.push_back(json_string_value(value));
            }
            stoneShares_ = static_cast<int>(intOf(json_object_get(state, "stone_shares"), 0));
            lastSharedAt_ = intOf(json_object_get(state, "last_shared_at"), 0);
            json_object_foreach(json_object_get(state, "invited"), key, value) invited_[key] = intOf(value, 0);
            nextInvitation_ = intOf(json_object_get(state, "next_invitation"), 1);
            json_array_foreach(json_object_get(state, "supports"), i, value) {
                if (json_is_string(value)) supports_.insert(json_string_value(value));
            }
            itemShares_ = static_cast<int>(intOf(json_object_get(state, "item_shares"), 0));
            const json_t* user = json_object_get(state, "user_id");
            userId_ = json_is_string(user) ? json_string_value(user) : "";
            const json_t* code = json_object_get(state, "tower_code");
            towerCode_ = json_is_string(code) ? json_string_value(code) : "";
            json_decref(state);
            return;
        }
    }
    if (!signIn) return;
    // The first sign-in's answer: the sample's records.
    socialFromSignIn_ = true;
    const json_t* info = json_object_get(json_array_get(json_object_get(signIn, "user_info"), 0), "data");
    const json_t* user = json_object_get(info, "id");
    userId_ = json_is_string(user) ? json_string_value(user) : "";
    const json_t* code = json_object_get(info, "tower_code");
    towerCode_ = json_is_string(code) ? json_string_value(code) : "";
    size_t i;
    json_t* op;
    json_array_foreach(json_object_get(signIn, "user_bookmarks"), i, op) {
        // The record ids taken; a record naming a player is that player's bookmark.
        const json_t* data = json_object_get(op, "data");
        const long long id = intOf(json_object_get(data, "id"), 0);
        nextBookmark_ = std::max(nextBookmark_, id + 1);
        const json_t* player = json_object_get(json_object_get(data, "player"), "user_id");
        if (json_is_string(player) && *json_string_value(player)) bookmarks_[json_string_value(player)] = id;
    }
    json_array_foreach(json_object_get(signIn, "user_tower_decorations"), i, op) {
        json_t* data = json_object_get(op, "data");
        if (json_is_object(data) && json_object_get(data, "floor_block_index"))
            decorations_[static_cast<int>(intOf(json_object_get(data, "floor_block_index"), 0))] = dumped(json_incref(data));
    }
    json_array_foreach(json_object_get(signIn, "user_achievements"), i, op) {
        const json_t* data = json_object_get(op, "data");
        const long long id = intOf(json_object_get(data, "achievement_id"));
        if (id < 1) continue;
        Achievement& a = achievements_[static_cast<int>(id)];
        a.progress = static_cast<int>(intOf(json_object_get(data, "progress"), 1));
        const json_t* count = json_object_get(data, "count");
        a.count = json_is_string(count) ? json_string_value(count) : std::to_string(intOf(count, 0));
    }
    const json_t* stones = json_object_get(signIn, "user_sharing_stone_info");
    stoneShares_ = static_cast<int>(intOf(json_object_get(stones, "max"), 0));
    json_array_foreach(json_object_get(signIn, "user_invitations"), i, op) {
        const json_t* data = json_object_get(op, "data");
        const json_t* social = json_object_get(data, "social_id");
        const long long id = intOf(json_object_get(data, "id"), 0);
        nextInvitation_ = std::max(nextInvitation_, id + 1);
        if (json_is_string(social) && *json_string_value(social)) invited_[json_string_value(social)] = id;
    }
    saveSocial();
}

void HomePlayerBooks::saveSocial() const {
    const std::string path = socialFile();
    if (path.empty()) return;
    json_t* state = json_object();
    json_t* bookmarks = json_object();
    for (const auto& [user, id] : bookmarks_) setInt(bookmarks, user.c_str(), id);
    json_object_set_new(state, "bookmarks", bookmarks);
    setInt(state, "next_bookmark", nextBookmark_);
    json_t* decorations = json_object();
    for (const auto& [floor, record] : decorations_)
        json_object_set_new(decorations, std::to_string(floor).c_str(), json_loads(record.c_str(), 0, nullptr));
    json_object_set_new(state, "decorations", decorations);
    json_t* achievements = json_object();
    for (const auto& [id, a] : achievements_) {
        json_t* record = json_object();
        setInt(record, "progress", a.progress);
        setText(record, "count", a.count);
        json_object_set_new(achievements, std::to_string(id).c_str(), record);
    }
    json_object_set_new(state, "achievements", achievements);
    json_t* recipients = json_array();
    for (const std::string& id : stoneRecipients_) json_array_append_new(recipients, json_string(id.c_str()));
    json_object_set_new(state, "stone_recipients", recipients);
    setInt(state, "stone_shares", stoneShares_);
    setInt(state, "last_shared_at", lastSharedAt_);
    json_t* invited = json_object();
    for (const auto& [social, id] : invited_) setInt(invited, social.c_str(), id);
    json_object_set_new(state, "invited", invited);
    setInt(state, "next_invitation", nextInvitation_);
    json_t* supports = json_array();
    for (const std::string& s : supports_) json_array_append_new(supports, json_string(s.c_str()));
    json_object_set_new(state, "supports", supports);
    setInt(state, "item_shares", itemShares_);
    setText(state, "user_id", userId_);
    setText(state, "tower_code", towerCode_);
    const std::string temporary = path + ".tmp";
    if (json_dump_file(state, temporary.c_str(), JSON_COMPACT) == 0) {
        std::error_code ec;
        std::filesystem::rename(temporary, path, ec);
    }
    json_decref(state);
}

namespace {

// A bookmark record: its id and the player it names, as far as the books know it (its user id).
json_t* bookmarkRecord(long long id, const std::string& user) {
    json_t* data = json_object();
    setInt(data, "id", id);
    json_t* player = json_object();
    setText(player, "user_id", user);
    json_object_set_new(data, "player", player);
    return data;
}

json_t* achievementRecord(int id, int progress, const std::string& count, long long gems) {
    json_t* data = json_object();
    setInt(data, "achievement_id", id);
    setInt(data, "progress", progress);
    setText(data, "count", count);
    if (progress == 3) setText(data, "reward", "{\"reward_gems\":" + std::to_string(gems) + "}");
    return data;
}

json_t* invitationRecord(long long id, const std::string& social) {
    json_t* data = json_object();
    setInt(data, "id", id);
    setText(data, "social_id", social);
    return data;
}

// The non-empty social ids of a request's "social_ids", once each; empty when one is empty or
// named twice.
std::vector<std::string> socialIdsOf(const json_t* request) {
    std::vector<std::string> ids = idsOf(request, "social_ids");
    std::set<std::string> seen;
    for (const std::string& id : ids)
        if (id.empty() || !seen.insert(id).second) return {};
    return ids;
}

}  // namespace

void HomePlayerBooks::patchSocial(json_t* answer) {
    openSocial(answer);
    // Bookmarks: the sample's records not naming a player stay; the books' own replace the rest.
    json_t* bookmarks = json_object_get(answer, "user_bookmarks");
    if (json_is_array(bookmarks)) {
        for (size_t b = json_array_size(bookmarks); b-- > 0;) {
            if (json_object_get(json_object_get(json_array_get(bookmarks, b), "data"), "player"))
                json_array_remove(bookmarks, b);
        }
        for (const auto& [user, id] : bookmarks_) json_array_append_new(bookmarks, update(bookmarkRecord(id, user)));
    }
    json_t* decorations = json_object_get(answer, "user_tower_decorations");
    if (json_is_array(decorations)) {
        for (const auto& [floor, record] : decorations_) json_array_append_new(decorations, update(json_loads(record.c_str(), 0, nullptr)));
    }
    size_t i;
    json_t* op;
    json_array_foreach(json_object_get(answer, "user_achievements"), i, op) {
        json_t* data = json_object_get(op, "data");
        const auto it = achievements_.find(static_cast<int>(intOf(json_object_get(data, "achievement_id"))));
        if (it == achievements_.end()) continue;
        json_object_set_new(op, "data",
                            achievementRecord(it->first, it->second.progress, it->second.count,
                                              masterNumber("achievement", it->first, "reward_gems")));
    }
    json_t* invitations = json_object_get(answer, "user_invitations");
    if (json_is_array(invitations)) {
        for (const auto& [social, id] : invited_) json_array_append_new(invitations, update(invitationRecord(id, social)));
    }
    if (json_t* stones = json_object_get(answer, "user_sharing_stone_info"); json_is_object(stones))
        setInt(stones, "available", std::max<long long>(0, stoneShares_ - static_cast<long long>(stoneRecipients_.size())));
}

HomePlayerBooks::Outcome HomePlayerBooks::addBookmark(json_t* request) {
    const json_t* user = json_object_get(request, "user_id");
    const std::string id = json_is_string(user) ? json_string_value(user) : "";
    if (id.empty()) return {"", "2401", "no player named"};
    if (id == userId_) return {"", "2402", "the player's own tower is no bookmark"};
    if (bookmarks_.count(id)) return {"", "2403", "player " + id + " is bookmarked already"};
    const long long record = nextBookmark_++;
    bookmarks_[id] = record;
    saveSocial();
    json_t* answer = json_object();
    json_t* block = json_array();
    json_array_append_new(block, update(bookmarkRecord(record, id)));
    json_object_set_new(answer, "user_bookmarks", block);
    return {dumped(answer), "", ""};
}

HomePlayerBooks::Outcome HomePlayerBooks::deleteBookmark(json_t* request) {
    const json_t* user = json_object_get(request, "user_id");
    const std::string id = json_is_string(user) ? json_string_value(user) : "";
    const auto it = bookmarks_.find(id);
    if (it == bookmarks_.end()) return {"", "2404", "player " + id + " is not bookmarked"};
    const long long record = it->second;
    bookmarks_.erase(it);
    saveSocial();
    json_t* answer = json_object();
    json_t* block = json_array();
    json_array_append_new(block, deleted(std::to_string(record)));
    json_object_set_new(answer, "user_bookmarks", block);
    return {dumped(answer), "", ""};
}

HomePlayerBooks::Outcome HomePlayerBooks::setTowerCode(json_t* request) {
    // The books know one tower code, the player's own; another player's tower cannot be found.
    const json_t* code = json_object_get(request, "tower_code");
    const std::string text = json_is_string(code) ? json_string_value(code) : "";
    if (text.empty()) return {"", "2411", "no tower code given"};
    if (text == towerCode_) return {"", "2412", "the code is the player's own tower's"};
    return {"", "2413", "no tower has the code " + text};
}

HomePlayerBooks::Outcome HomePlayerBooks::changeDecoration(json_t* request) {
    // One floor block of the own tower, its parts as sent ("" a part removed), for the master
    // price "change_deco": paid in coins while the player's cover it, else every coin and the
    // rest in gems, 1000 coins a gem, rounded up (as the coin dialog's panel pays).
    const long long floor = intOf(json_object_get(request, "floor_block_index"));
    if (floor < 1) return {"", "2421", "no floor block " + std::to_string(floor)};
    const long long coins = intOf(json_object_get(request, "paying_coins"), 0);
    const long long gems = intOf(json_object_get(request, "paying_gems"), 0);
    long long price = 0;
    if (const std::shared_ptr<json_t> prices = master_ ? master_->table("price") : nullptr)
        price = intOf(json_object_get(json_object_get(prices.get(), "change_deco"), "value"), 0);
    Outcome refusal;
    json_t* answer = json_object();
    const bool paid = payPrice(price, coins, gems, refusal, answer);
    if (!paid) {
        json_decref(answer);
        return refusal;
    }
    json_t* record = nullptr;
    if (const auto it = decorations_.find(static_cast<int>(floor)); it != decorations_.end())
        record = json_loads(it->second.c_str(), 0, nullptr);
    if (!json_is_object(record)) {
        json_decref(record);
        record = json_object();
        setInt(record, "id", floor);
        setInt(record, "floor_block_index", floor);
        setInt(record, "preset_id", 0);
        for (const char* part : {"wallpaper", "exterior", "picture1", "picture2"}) setText(record, part, "");
    }
    for (const char* part : {"wallpaper", "exterior", "picture1", "picture2"}) {
        if (const json_t* value = json_object_get(request, part); json_is_string(value)) setText(record, part, json_string_value(value));
    }
    if (const json_t* preset = json_object_get(request, "preset_id")) setInt(record, "preset_id", intOf(preset, 0));
    decorations_[static_cast<int>(floor)] = dumped(json_incref(record));
    saveSocial();
    json_t* block = json_array();
    json_array_append_new(block, update(record));
    json_object_set_new(answer, "user_tower_decorations", block);
    return {dumped(answer), "", ""};
}

HomePlayerBooks::Outcome HomePlayerBooks::requestSupport(json_t* request) {
    // Each friend is asked once for a floor block of a tower; the answer says nothing more.
    const std::vector<std::string> ids = socialIdsOf(request);
    if (ids.empty()) return {"", "2431", "no friend named, or one named twice"};
    const std::string where = std::to_string(intOf(json_object_get(request, "tower_type"), 0)) + "/" +
                              std::to_string(intOf(json_object_get(request, "floor_block_index"), 0));
    for (const std::string& id : ids)
        if (supports_.count(where + " " + id)) return {"", "2432", "friend " + id + " was asked already"};
    for (const std::string& id : ids) supports_.insert(where + " " + id);
    saveSocial();
    return {"{}", "", ""};
}

HomePlayerBooks::Outcome HomePlayerBooks::mailState() const {
    // The unread counts of the server's two categories, as the books hold the reads.
    std::map<int, int> unread = {{1, 0}, {2, 0}};
    for (const auto& mail : HomeScreenAnswers::mails())
        if (unread.count(mail.category) && !readMails_.count(mail.id)) ++unread[mail.category];
    json_t* answer = json_object();
    json_t* block = json_array();
    for (const auto& [category, count] : unread) {
        json_t* c = json_object();
        setInt(c, "category", category);
        setInt(c, "unread_count", count);
        json_array_append_new(block, c);
    }
    json_object_set_new(answer, "mail_category_states", block);
    return {dumped(answer), "", ""};
}

HomePlayerBooks::Outcome HomePlayerBooks::rewardAchievements(json_t* request) {
    // Each achievement named is achieved and its reward not taken (progress 2); its master
    // row's gems are credited and it is completed (progress 3).
    std::vector<int> ids;
    for (const std::string& id : idsOf(request, "achievement_ids")) ids.push_back(std::atoi(id.c_str()));
    if (ids.empty()) return {"", "2441", "no achievement named"};
    long long gems = 0;
    std::set<int> named;
    for (int id : ids) {
        const auto it = achievements_.find(id);
        if (it == achievements_.end() || it->second.progress != 2 || !named.insert(id).second)
            return {"", "2442", "achievement " + std::to_string(id) + " has no reward to take"};
        gems += masterNumber("achievement", id, "reward_gems");
    }
    json_t* answer = json_object();
    if (gems > 0) {
        run_.changePurse(
            [gems](LocalRunServer::Purse& purse) {
                purse.gems += static_cast<int>(gems);
                return true;
            },
            answer);
    }
    json_t* block = json_array();
    for (int id : ids) {
        Achievement& a = achievements_[id];
        a.progress = 3;
        json_array_append_new(block, update(achievementRecord(id, 3, a.count, masterNumber("achievement", id, "reward_gems"))));
    }
    json_object_set_new(answer, "user_achievements", block);
    saveSocial();
    return {dumped(answer), "", ""};
}

HomePlayerBooks::Outcome HomePlayerBooks::inviteFriends(json_t* request) {
    // Each friend is invited once; the answer carries the new invitations.
    const std::vector<std::string> ids = socialIdsOf(request);
    if (ids.empty()) return {"", "2451", "no friend named, or one named twice"};
    for (const std::string& id : ids)
        if (invited_.count(id)) return {"", "2452", "friend " + id + " was invited already"};
    json_t* answer = json_object();
    json_t* block = json_array();
    for (const std::string& id : ids) {
        invited_[id] = nextInvitation_;
        json_array_append_new(block, update(invitationRecord(nextInvitation_++, id)));
    }
    json_object_set_new(answer, "user_invitations", block);
    saveSocial();
    return {dumped(answer), "", ""};
}

HomePlayerBooks::Outcome HomePlayerBooks::shareItem(json_t* request) {
    const std::vector<std::string> ids = socialIdsOf(request);
    if (ids.empty()) return {"", "2461", "no friend named, or one named twice"};
    if (intOf(json_object_get(request, "sharing_pattern_id")) < 1) return {"", "2462", "no sharing pattern named"};
    ++itemShares_;
    saveSocial();
    return {"{}", "", ""};
}

HomePlayerBooks::Outcome HomePlayerBooks::sharedStones() const {
    json_t* answer = json_object();
    setText(answer, "last_shared_at", std::to_string(lastSharedAt_));
    json_t* recipients = json_array();
    for (const std::string& id : stoneRecipients_) json_array_append_new(recipients, json_string(id.c_str()));
    json_object_set_new(answer, "recipients", recipients);
    json_object_set_new(answer, "comeback_recipients", json_array());
    json_object_set_new(answer, "is_comeback", json_false());
    json_t* info = json_object();
    setInt(info, "max", stoneShares_);
    setInt(info, "available", std::max<long long>(0, stoneShares_ - static_cast<long long>(stoneRecipients_.size())));
    json_object_set_new(answer, "user_sharing_stone_info", info);
    return {dumped(answer), "", ""};
}

HomePlayerBooks::Outcome HomePlayerBooks::shareStones(json_t* request) {
    // A stone for each friend named, once each, while the shares last.
    const std::vector<std::string> ids = socialIdsOf(request);
    if (ids.empty()) return {"", "2471", "no friend named, or one named twice"};
    for (const std::string& id : ids) {
        if (std::find(stoneRecipients_.begin(), stoneRecipients_.end(), id) != stoneRecipients_.end())
            return {"", "2472", "a stone was shared with friend " + id + " already"};
    }
    if (stoneRecipients_.size() + ids.size() > static_cast<size_t>(std::max(0, stoneShares_)))
        return {"", "2473", "no stone share left"};
    stoneRecipients_.insert(stoneRecipients_.end(), ids.begin(), ids.end());
    lastSharedAt_ = static_cast<long long>(std::time(nullptr));
    saveSocial();
    return sharedStones();
}

std::string HomePlayerBooks::socialBooks() const {
    std::lock_guard<std::mutex> lock(mutex_);
    auto joined = [](const auto& items, auto text) {
        std::string out;
        for (const auto& item : items) out += (out.empty() ? "" : " ") + text(item);
        return out;
    };
    std::string out = "bookmarks [" + joined(bookmarks_, [](const auto& b) { return b.first + "=" + std::to_string(b.second); }) + "]; decorations [";
    out += joined(decorations_, [](const auto& d) {
        json_t* record = json_loads(d.second.c_str(), 0, nullptr);
        std::string text = std::to_string(d.first) + ":preset " + std::to_string(intOf(json_object_get(record, "preset_id"), 0));
        for (const char* part : {"wallpaper", "exterior", "picture1", "picture2"}) {
            const json_t* value = json_object_get(record, part);
            if (json_is_string(value) && *json_string_value(value)) text += std::string(" ") + part;
        }
        json_decref(record);
        return text;
    });
    out += "]; achievements [" +
           joined(achievements_, [](const auto& a) { return std::to_string(a.first) + "=" + std::to_string(a.second.progress); });
    out += "]; stones shared [" + joined(stoneRecipients_, [](const std::string& s) { return s; }) + "] of " +
           std::to_string(stoneShares_);
    out += "; invited [" + joined(invited_, [](const auto& i) { return i.first + "=" + std::to_string(i.second); }) + "]; supports [" +
           joined(supports_, [](const std::string& s) { return s; }) + "]; item shares " + std::to_string(itemShares_);
    return out;
}

}  // namespace platform::testing
