// The books as the monkey's data check reads them (HomePlayerBooks::describe): one table after
// another, "NAME VALUE" parts joined by "; ", in the form the road's player hook gives the
// client's store. A table whose records the books keep as JSON (the guardians, the items they
// wear, the decorations) is described from the fields both sides keep.
#include <algorithm>
#include <map>
#include <string>

#include "platform/gameserver/AnswerJson.h"
#include "platform/gameserver/HomePlayerBooks.h"
#include "platform/gameserver/HomeScreenAnswers.h"

namespace platform::testing {

using namespace answer_json;

namespace {

std::string textOf(const json_t* value) {
    if (json_is_string(value)) return json_string_value(value);
    if (json_is_integer(value)) return std::to_string(json_integer_value(value));
    return "";
}

std::string numberOr(long long value, const char* none) { return value < 0 ? none : std::to_string(value); }

// "ID=GUARDIAN/MASTER lvL KEY+N ..." of a worn item's record (its seeds by key).
std::string guardianItemText(const std::string& id, const json_t* record) {
    std::string text = id + "=" + textOf(json_object_get(record, "guardian_id")) + "/" +
                       textOf(json_object_get(record, "item_id")) + " lv" +
                       std::to_string(wholeNumber(json_object_get(record, "level"), 1));
    std::map<std::string, long long> seeds;
    const char* key;
    json_t* value;
    json_object_foreach(json_object_get(record, "plus"), key, value) {
        if (wholeNumber(value, 0) != 0) seeds[key] = wholeNumber(value, 0);
    }
    for (const auto& [name, count] : seeds) text += " " + name + "+" + std::to_string(count);
    return text;
}

}  // namespace

json_t* HomePlayerBooks::mailCategoryStates() const {
    std::map<int, int> unread = {{1, 0}, {2, 0}};
    for (const auto& mail : HomeScreenAnswers::mails())
        if (unread.count(mail.category) && !readMails_.count(mail.id)) ++unread[mail.category];
    json_t* block = json_array();
    for (const auto& [category, count] : unread) {
        json_t* c = json_object();
        setInt(c, "category", category);
        setInt(c, "unread_count", count);
        json_array_append_new(block, c);
    }
    return block;
}

std::string HomePlayerBooks::describe() const {
    // The run's books' part ("coins C; gems G; items N [...]"), then the materials and records.
    std::string text = run_.describe(0, "");
    const std::vector<LocalRunServer::Item> items = run_.purse().items;
    std::lock_guard<std::mutex> lock(mutex_);
    // A lock of an item no longer owned (sold on a run's floor) is no lock.
    std::set<std::string> owned;
    for (const auto& item : items) owned.insert(item.id);
    text += "; locked [";
    bool first = true;
    for (const std::string& id : locked_) {
        if (!owned.count(id)) continue;
        text += (first ? "" : " ") + id;
        first = false;
    }
    text += "]; materials [";
    first = true;
    for (const auto& [id, count] : materials_) {
        text += (first ? "" : " ") + std::to_string(id) + " x" + std::to_string(count);
        first = false;
    }
    text += "]; decks [";
    first = true;
    for (const auto& [id, deck] : decks_) {
        if (deck.empty()) continue;
        text += (first ? "" : "; ") + std::to_string(id) + " " + deck.name + ":";
        for (const std::string& position : deck.positions) text += " " + (position.empty() ? std::string("-") : position);
        first = false;
    }
    // The guardians by guardian id; the presets by number, each with its filled slots by key
    // ("N: slot=item ..."; an empty slot, and a preset with none filled, left out).
    text += "]; guardians [";
    first = true;
    for (const auto& [id, record] : guardians_) {
        json_t* guardian = json_loads(record.c_str(), 0, nullptr);
        text += (first ? "" : " ") + id + (json_is_true(json_object_get(guardian, "locked")) ? "*" : "");
        json_decref(guardian);
        first = false;
    }
    text += "]; presets [";
    first = true;
    for (const auto& [id, preset] : presets_) {
        std::string slots;
        for (const auto& [slot, item] : preset)
            if (!item.empty()) slots += " " + slot + "=" + item;
        if (slots.empty()) continue;
        text += (first ? "" : "; ") + std::to_string(id) + ":" + slots;
        first = false;
    }
    text += "]; title " + std::to_string(std::max(titleKey_, 0));
    text += "; name " + name_.value_or("") + "; face " + (face_.value_or("").empty() ? std::string("-") : *face_);
    text += "; towers [";
    first = true;
    for (const auto& [key, visit] : run_.visits()) {
        text += (first ? "" : "; ") + std::to_string(key.first) + "/" + key.second + " cleared " +
                std::to_string(visit.cleared) + ", reached " + std::to_string(visit.reached);
        first = false;
    }
    text += "]";

    // Each owned item by its user id: its master id and level ("ID=MASTER/LEVEL", by id as text).
    std::map<std::string, std::string> levels;
    for (const auto& item : items) levels[item.id] = std::to_string(item.masterId) + "/" + std::to_string(item.level);
    text += "; item_levels [";
    first = true;
    for (const auto& [id, level] : levels) {
        text += (first ? "" : " ") + id + "=" + level;
        first = false;
    }
    text += "]; stones " + std::to_string(std::max(stones_, 0));
    // What the guardians wear, by record id: "ID=GUARDIAN/MASTER lvL KEY+N ...", joined by ", ".
    text += "; guardian_items [";
    first = true;
    for (const auto& [id, record] : guardianItems_) {
        json_t* worn = json_loads(record.c_str(), 0, nullptr);
        text += (first ? "" : ", ") + guardianItemText(id, worn);
        json_decref(worn);
        first = false;
    }
    // Each guardian's ability ("GID=ABILITY/EXP") and face ("GID=FACE", "-" for none).
    std::string abilities;
    std::string faces;
    for (const auto& [id, record] : guardians_) {
        json_t* guardian = json_loads(record.c_str(), 0, nullptr);
        const std::string face = textOf(json_object_get(guardian, "face_image_name"));
        abilities += (abilities.empty() ? "" : " ") + id + "=" + std::to_string(wholeNumber(json_object_get(guardian, "ability_id"), 0)) +
                     "/" + std::to_string(wholeNumber(json_object_get(guardian, "ability_exp"), 0));
        faces += (faces.empty() ? "" : " ") + id + "=" + (face.empty() ? std::string("-") : face);
        json_decref(guardian);
    }
    text += "]; guardian_abilities [" + abilities + "]; guardian_faces [" + faces + "]";
    // The user_info numbers the home's actions change ("-" for one the record lacks).
    text += "; current_preset " + numberOr(infoNumber("current_equipment_id", -1), "-");
    text += "; accessory_slots " + numberOr(infoNumber("accessory_slot_count", -1), "-");
    text += "; limits [max_guardian_count=" + numberOr(infoNumber("max_guardian_count", -1), "-") +
            " max_item_count=" + numberOr(infoNumber("max_item_count", -1), "-") + "]";
    // The social books: the bookmarks (player=record), the own tower's decorated floor blocks,
    // the achievements' progress, the invitations (friend=record), whether every stone share is
    // left (as the client keeps it: the shares at most those available).
    text += "; bookmarks [";
    first = true;
    for (const auto& [user, id] : bookmarks_) {
        text += (first ? "" : " ") + user + "=" + std::to_string(id);
        first = false;
    }
    text += "]; decorations [";
    first = true;
    for (const auto& [floor, record] : decorations_) {
        json_t* decoration = json_loads(record.c_str(), 0, nullptr);
        text += (first ? "" : ", ") + std::to_string(floor) + ":preset " +
                std::to_string(wholeNumber(json_object_get(decoration, "preset_id"), 0));
        for (const char* part : {"wallpaper", "exterior", "picture1", "picture2"})
            text += std::string(" ") + part + "=" + textOf(json_object_get(decoration, part));
        json_decref(decoration);
        first = false;
    }
    text += "]; achievements [";
    first = true;
    for (const auto& [id, achievement] : achievements_) {
        text += (first ? "" : " ") + std::to_string(id) + "=" + std::to_string(achievement.progress);
        first = false;
    }
    text += "]; invitations [";
    first = true;
    for (const auto& [social, id] : invited_) {
        text += (first ? "" : " ") + social + "=" + std::to_string(id);
        first = false;
    }
    const int available = std::max(0, stoneShares_ - static_cast<int>(stoneRecipients_.size()));
    text += "]; stone_shares_left " + std::string(stoneShares_ <= available ? "all" : "not all");
    // The unread mail of the server's categories (1 notices, 2 friends), as the reads left it.
    text += "; unread_mail [";
    json_t* states = mailCategoryStates();
    first = true;
    size_t i;
    json_t* state;
    json_array_foreach(states, i, state) {
        text += (first ? "" : " ") + std::to_string(wholeNumber(json_object_get(state, "category"), 0)) + "=" +
                std::to_string(wholeNumber(json_object_get(state, "unread_count"), 0));
        first = false;
    }
    json_decref(states);
    text += "]; barrel " + std::to_string(barrelCoins_);
    text += "; login_bonus " + std::string(loginBonusWaiting_ ? "waiting" : "none");
    return text;
}

}  // namespace platform::testing
