// HomePlayerBooks: the books themselves. Their file, what a sign-in's answer opens and carries
// of them, the player's title, name and face, the answer to each home action (each concern's
// actions are in HomePlayerBooksItems, -Guardians, -Social and -Shop) and the description the
// monkey's check compares.
#include "platform/gameserver/HomePlayerBooks.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "platform/gameserver/AnswerJson.h"
#include "platform/gameserver/HomePlayerBooksShared.h"
#include "platform/gameserver/HomeRefusalCodes.h"
#include "platform/gameserver/HomeScreenAnswers.h"
#include "platform/gameserver/UserDataAnswer.h"

namespace platform::testing {

using namespace answer_json;
using namespace home_books;

namespace {

// The mail tower type of a duel: this server serves none.
constexpr int kDuelTower = 10;

// The preset faces a player may choose, 1 to kPresetFaces.
constexpr long long kPresetFaces = 16;

// Whether a name is nothing but white space (ASCII, and the ideographic space U+3000).
bool blankName(const std::string& name) {
    // The index moves by one byte for ASCII white space and by three for the ideographic space, so
    // each test starts at a character's first byte. Any other byte ends the loop with false.
    for (size_t i = 0; i < name.size();) {
        // strchr also matches the terminating zero of its list, so a NUL byte inside the name
        // needs the second test, which keeps it from counting as white space.
        if (std::strchr(" \t\n\v\f\r", name[i]) && name[i] != '\0') {
            ++i;
        } else if (name.compare(i, 3, "\xE3\x80\x80") == 0) {
            // compare() clips its range at the end of the name, so a cut-off sequence never
            // matches and this step cannot pass the end.
            i += 3;
        } else {
            return false;
        }
    }
    // An empty name gets here without a turn of the loop, so it counts as blank too.
    return true;
}

}  // namespace

// The state file is read before another thread can have the object, so load() takes no lock. An
// empty file name keeps the books in memory only.
HomePlayerBooks::HomePlayerBooks(LocalRunServer& run, std::string stateFile) : run_(run), file_(std::move(stateFile)) {
    load();
}

// The pointer is kept, not the rows: they must stay alive as long as the books may look numbers
// up. Null takes the rows away again.
void HomePlayerBooks::useMasterRows(const ServedMasterRows* rows) {
    std::lock_guard<std::mutex> lock(mutex_);
    master_ = rows;
}

// Reads master_ without locking, so the caller must hold mutex_, as answer() does for its
// handlers. With no rows set the result is 0, which makes a price looked up here free.
long long HomePlayerBooks::masterNumber(const char* table, long long id, const char* column) const {
    return master_ ? master_->number(table, id, column) : 0;
}

// The same look-up for tables keyed by text, such as the row "change_name" of "price". The same
// lock rule and the same 0 without rows apply.
long long HomePlayerBooks::masterNumber(const char* table, const std::string& key, const char* column) const {
    return master_ ? master_->number(table, key, column) : 0;
}

// Reads back what save() wrote. A file that is missing or does not parse leaves the fields as they
// were initialised, and a missing member adds nothing to its container, since the jansson loops
// run zero times over a null value.
void HomePlayerBooks::load() {
    if (file_.empty()) return;
    json_t* state = json_load_file(file_.c_str(), 0, nullptr);
    if (!state) return;
    opened_ = json_is_true(json_object_get(state, "opened"));
    const char* key;
    json_t* value;
    // JSON object keys are text, so the ids that save() wrote with std::to_string come back
    // through atoi.
    json_object_foreach(json_object_get(state, "materials"), key, value) materials_[std::atoi(key)] = static_cast<int>(intOf(value, 0));
    size_t i;
    json_array_foreach(json_object_get(state, "read_mails"), i, value) readMails_.insert(static_cast<int>(intOf(value, 0)));
    json_array_foreach(json_object_get(state, "locked"), i, value) {
        if (json_is_string(value)) locked_.insert(json_string_value(value));
    }
    json_object_foreach(json_object_get(state, "guardians"), key, value) {
        // The value is borrowed from the state tree, while dumped() is handed references that its
        // callers here do not release afterwards. The extra reference keeps the tree whole until
        // the json_decref at the end.
        if (json_is_object(value)) guardians_[key] = dumped(json_incref(value));
    }
    json_object_foreach(json_object_get(state, "decks"), key, value) {
        Deck& deck = decks_[std::atoi(key)];
        const json_t* name = json_object_get(value, "name");
        deck.name = json_is_string(name) ? json_string_value(name) : "";
        for (int p = 0; p < 4; ++p) {
            // Positions count from 0 in the array and from 1 in the JSON: index 0 is "position1",
            // index 3 is "position4". A missing one becomes an empty string.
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
            // The preset's id is already the map key, so it must not turn up among the slots as
            // well.
            if (std::strcmp(slot, "equipment_id") != 0 && json_is_string(item)) preset[slot] = json_string_value(item);
        }
    }
    barrelCoins_ = static_cast<int>(intOf(json_object_get(state, "barrel_coins"), 0));
    barrelVisitors_ = static_cast<int>(intOf(json_object_get(state, "barrel_visitors"), 0));
    loginBonusDay_ = static_cast<int>(intOf(json_object_get(state, "login_bonus_day"), 0));
    // -1 means that no title has been taken yet, and takeUserInfo() then takes the one in the
    // sign-in. 0 could not serve for this, because it is the valid key of a player who wears no
    // title.
    titleKey_ = static_cast<int>(intOf(json_object_get(state, "title_key"), -1));
    json_object_foreach(json_object_get(state, "user_info_numbers"), key, value) infoNumbers_[key] = intOf(value, 0);
    // A state file without this number gives -1, which keeps it apart from a saved count of 0.
    stones_ = static_cast<int>(intOf(json_object_get(state, "power_stones"), -1));
    // Name and face stay unset when the file lacks them, so that takeUserInfo() fills them at the
    // next sign-in. A saved empty string counts as set.
    if (const json_t* name = json_object_get(state, "name"); json_is_string(name)) name_ = json_string_value(name);
    if (const json_t* face = json_object_get(state, "face"); json_is_string(face)) face_ = json_string_value(face);
    // Must come before the release below, because it reads from the same tree.
    loadGuardianItems(state);
    json_decref(state);
}

// Writes the whole state anew at each call. It takes no lock itself: patchUserData() and answer()
// hold mutex_ around the code that calls it. A member added here needs its counterpart in load().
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
    // Guardian records are held as JSON text. They are parsed again here so that the file nests
    // them as objects, the only form load() accepts for them.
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
    setInt(state, "barrel_visitors", barrelVisitors_);
    setInt(state, "login_bonus_day", loginBonusDay_);
    setInt(state, "title_key", titleKey_);
    json_t* numbers = json_object();
    for (const auto& [name, number] : infoNumbers_) json_object_set_new(numbers, name.c_str(), json_integer(number));
    json_object_set_new(state, "user_info_numbers", numbers);
    setInt(state, "power_stones", stones_);
    // Name and face are written only when set, so that "not taken yet" survives a save and a load
    // instead of turning into an empty string.
    if (name_) setText(state, "name", *name_);
    if (face_) setText(state, "face", *face_);
    saveGuardianItems(state);
    // The state goes to a neighbouring file first and takes the real name only after a complete
    // dump. A dump that fails half-way therefore leaves the former state file as it was. The
    // error_code form of rename reports a failure without throwing.
    const std::string temporary = file_ + ".tmp";
    if (json_dump_file(state, temporary.c_str(), JSON_COMPACT) == 0) {
        std::error_code ec;
        std::filesystem::rename(temporary, file_, ec);
    }
    json_decref(state);
}

// Makes a sign-in's answer agree with the books, changing it in place. The first sign-in fills the
// books from the answer; from then on the books win over what the answer brings. It locks mutex_
// itself, so it must not be called with the lock held.
void HomePlayerBooks::patchUserData(json_t* answer) {
    std::lock_guard<std::mutex> lock(mutex_);
    // opened_ is saved with the state, so this block runs once for a state file, not once per
    // start. Running it again would overwrite the player's changes with the sample's values.
    if (!opened_) {
        // The sign-in answer's materials open the books.
        size_t i;
        json_t* op;
        json_array_foreach(json_object_get(answer, "user_materials"), i, op) {
            const json_t* data = json_object_get(op, "data");
            const long long id = intOf(json_object_get(data, "item_id"));
            // A record whose id is not positive is passed over, a missing quantity counts as 0,
            // and a second record of the same id replaces the first.
            if (id > 0) materials_[static_cast<int>(id)] = static_cast<int>(intOf(json_object_get(data, "quantity"), 0));
        }
        json_array_foreach(json_object_get(answer, "user_guardian_infos"), i, op) {
            // Decks name a guardian by its guardian id.
            json_t* data = json_object_get(op, "data");
            const json_t* gid = json_object_get(data, "guardian_id");
            // The whole record is kept as text under its guardian id, and one without an id is
            // left out. The answer still owns the record and is used further below, hence the
            // extra reference.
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
            // The jansson loop macro wants a non-const object; the cast serves only that, and
            // nothing is written through it.
            json_object_foreach(const_cast<json_t*>(data), slot, item) {
                // Only filled slots are entered, so a slot missing from the map means that the
                // sign-in had nothing in it.
                if (std::strcmp(slot, "equipment_id") != 0 && json_is_string(item) && *json_string_value(item))
                    preset[slot] = json_string_value(item);
            }
        }
        json_array_foreach(json_object_get(answer, "user_guardian_decks"), i, op) {
            const json_t* data = json_object_get(op, "data");
            const long long id = intOf(json_object_get(data, "guardian_deck_id"));
            // Deck ids run from 1 to kDecks; a record outside that range is not taken into the
            // books.
            if (id < 1 || id > kDecks) continue;
            Deck& deck = decks_[static_cast<int>(id)];
            const json_t* name = json_object_get(data, "name");
            deck.name = json_is_string(name) ? json_string_value(name) : "";
            for (int p = 0; p < 4; ++p) {
                const json_t* g = json_object_get(data, ("position" + std::to_string(p + 1)).c_str());
                deck.positions[p] = json_is_string(g) ? json_string_value(g) : "";
            }
        }
        // The jansson getters pass null through, so an answer without a summary needs no test
        // here: coins and visitors then start at 0.
        const json_t* summary =
            json_object_get(json_array_get(json_object_get(answer, "tower_visitor_summary"), 0), "data");
        barrelCoins_ = static_cast<int>(intOf(json_object_get(summary, "entry_fee_coins"), 0));
        barrelVisitors_ = static_cast<int>(intOf(json_object_get(summary, "visitor_count"), 0));
        // Set before save(), so that the file records the books as open. The other way round, the
        // next start would load closed books and fill them from the sample again.
        opened_ = true;
        save();
    }
    // The ids of all the materials in the books are asked for, those whose count has fallen to 0
    // included.
    std::set<int> ids;
    for (const auto& [id, count] : materials_) ids.insert(id);
    materialsBlock(answer, ids);
    stamp(answer);
    applyInfoNumbers(answer);
    stampStones(answer);
    // Keeps a copy of the answer's user_info record as it stands at this point, so a step that
    // changes that record has to come before it if later answers are to show the change.
    takeUserInfo(answer);
    patchGuardianItems(answer);
    // The deck list is built anew from the books and replaces the answer's own, so decks changed
    // or deleted since the first sign-in stay that way.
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
    // Goes from the last record to the first, because removing one moves those behind it down by
    // one, and these have been visited already. With three records the body sees 2, 1 and 0. The
    // test comes before the decrement, so the unsigned index never wraps inside the body.
    for (size_t g = json_array_size(guardians); g-- > 0;) {
        json_t* op = json_array_get(guardians, g);
        const json_t* gid = json_object_get(json_object_get(op, "data"), "guardian_id");
        // A record without a text id gets end() as well, and so is removed like a guardian the
        // books no longer hold.
        const auto it = json_is_string(gid) ? guardians_.find(json_string_value(gid)) : guardians_.end();
        if (it == guardians_.end())
            json_array_remove(guardians, g);
        else
            json_object_set_new(op, "data", json_loads(it->second.c_str(), 0, nullptr));
    }
    patchSocial(answer);
    // Taken from each sign-in, so a later answer without the flag clears a bonus that was still
    // waiting.
    loginBonusWaiting_ = json_is_true(json_object_get(answer, "has_login_bonus"));
    json_object_set_new(answer, "mail_category_states", mailCategoryStates());
    // The barrel as the books hold it (emptied by a confirmation), not the sample's.
    if (json_t* summary = json_object_get(json_array_get(json_object_get(answer, "tower_visitor_summary"), 0), "data")) {
        setInt(summary, "entry_fee_coins", barrelCoins_);
        setInt(summary, "visitor_count", barrelVisitors_);
    }
}

// Called with mutex_ held. The titles owned are rebuilt from each sign-in and so follow the
// answer, whereas the title worn, the name and the face are taken once and then belong to the
// books. Without a user_info record the method stops after the titles, and the earlier copy in
// userInfo_ stays.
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
    // Each of the three is filled only if it is still unset, so a change the player made is not
    // undone by a later sign-in. The outer test also spares a file write when nothing is new.
    if (titleKey_ < 0 || !name_ || !face_) {
        if (titleKey_ < 0) titleKey_ = static_cast<int>(intOf(json_object_get(info, "title_key"), 0));
        const json_t* name = json_object_get(info, "name");
        const json_t* face = json_object_get(info, "face_image_name");
        if (!name_) name_ = json_is_string(name) ? json_string_value(name) : "";
        if (!face_) face_ = json_is_string(face) ? json_string_value(face) : "";
        save();
    }
    // The books' values go into the answer first, so both the client and the copy below get them.
    applyProfile(info);
    // json_dumps returns allocated memory that has to be freed here. Should it fail, the copy
    // becomes empty and userInfo() reports that no player is signed in.
    char* text = json_dumps(info, JSON_COMPACT);
    userInfo_ = text ? text : "";
    std::free(text);
}

// Writes the books' title, name and face over those of a record. A part that is not set yet leaves
// the record's own value alone.
void HomePlayerBooks::applyProfile(json_t* info) const {
    if (titleKey_ >= 0) setInt(info, "title_key", titleKey_);
    if (name_) setText(info, "name", *name_);
    if (face_) setText(info, "face_image_name", *face_);
}

// Gives a fresh record that the caller must release or hand on, or null before the first sign-in,
// when the kept text is empty and does not parse. The profile is applied again because title, name
// or face may have changed since the copy was made.
json_t* HomePlayerBooks::userInfo() const {
    json_t* info = json_loads(userInfo_.c_str(), 0, nullptr);
    if (!json_is_object(info)) {
        json_decref(info);
        return nullptr;
    }
    applyProfile(info);
    return info;
}

// Checks both parts before anything changes, so a refusal leaves the old title on. Runs with
// mutex_ held by answer() and only borrows the request.
HomePlayerBooks::Outcome HomePlayerBooks::setTitle(json_t* request) {
    // Each part is a title the player owns, or 0 for none; the answer is the player's
    // user_info record with the new title.
    const long long front = intOf(json_object_get(request, "front_title_id"));
    const long long back = intOf(json_object_get(request, "back_title_id"));
    for (const long long id : {front, back}) {
        if (id < 0) return {"", home_refusal::kNoTitlePart, "no title part named"};
        if (id > 0 && !titles_.count(static_cast<int>(id))) return {"", home_refusal::kTitleNotOwned, "title " + std::to_string(id) + " not owned"};
    }
    json_t* info = userInfo();
    if (!info) return {"", home_refusal::kNotSignedIn, "no player signed in"};
    // Both parts share one number, the front in the thousands: front 12 and back 7 give 12007, and
    // 0 with 0 gives 0 for no title. The parts can be told apart as long as the back id is below
    // 1000.
    titleKey_ = static_cast<int>(front * 1000 + back);
    save();
    // The record was made with the old title, so the new key has to be written into it as well.
    setInt(info, "title_key", titleKey_);
    json_t* answer = json_object();
    json_t* block = json_array();
    json_array_append_new(block, update(info));
    json_object_set_new(answer, "user_info", block);
    return {dumped(answer), "", ""};
}

// The order matters: check the input, take the payment, and only then change name or face. A
// refusal at either of the first two steps leaves the profile untouched. Runs with mutex_ held by
// answer().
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
    // From here on this method owns the record, so each refusal below has to release it before
    // returning.
    json_t* info = userInfo();
    if (!info) return {"", home_refusal::kNotSignedIn, "no player signed in"};
    std::string face;
    if (type == 1) {
        if (blankName(name)) {
            json_decref(info);
            return {"", home_refusal::kNoName, "no name given"};
        }
    } else if (type == 2) {
        if (!json_is_string(image) || json_string_length(image) == 0) {
            json_decref(info);
            return {"", home_refusal::kNoFace, "no face picture sent"};
        }
        const json_t* uid = json_object_get(info, "id");
        // The face becomes a file name made from the player's id: id "42" gives "face_42.png". A
        // second upload by the same player therefore has the same name. The picture sent is only
        // tested for being text that is not empty.
        face = "face_" + std::string(json_is_string(uid) ? json_string_value(uid) : "player") + ".png";
    } else if (type == 3) {
        // Presets run from 1 to 16. A missing preset_id was read as 0 and is refused here too.
        if (preset < 1 || preset > kPresetFaces) {
            json_decref(info);
            return {"", home_refusal::kNoFace, "no preset face " + std::to_string(preset)};
        }
        face = "preset://face_image/" + std::to_string(preset);
    } else {
        json_decref(info);
        return {"", home_refusal::kNoProfileType, "no profile type " + std::to_string(type)};
    }
    // Uploaded and preset faces share the price "change_face". The price is 0 at the first set-up
    // and also when no master rows are set.
    const long long price = startup ? 0 : masterNumber("price", type == 1 ? "change_name" : "change_face", "value");
    Outcome refusal;
    json_t* answer = json_object();
    // On failure the reason comes back in refusal, and the half-built answer is dropped. On
    // success the answer goes on to receive the user_info block next to what the payment put
    // there.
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
    // The record was read before the change, so the new name or face has to be put into it now.
    applyProfile(info);
    json_t* block = json_array();
    json_array_append_new(block, update(info));
    json_object_set_new(answer, "user_info", block);
    return {dumped(answer), "", ""};
}

// Marks each item record of an answer as locked or not, going by the books. Locks are kept by id
// as text, so a numeric id 17 is looked up as "17". The caller must hold mutex_.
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

// For answers that did not come out of answer(), which does this work itself. It takes mutex_, so
// the caller must not hold it. The text searches spare the parsing of answers that have neither a
// wallet nor items, and a body that is not a JSON object stays as it is.
void HomePlayerBooks::stampLocks(GameServerFixture::Answer& answer) {
    if (answer.body.find("\"user_wallet\"") != std::string::npos) {
        // (And the wallet's power stones, the books'.)
        json_t* body = json_loads(answer.body.c_str(), 0, nullptr);
        if (json_is_object(body)) {
            {
                std::lock_guard<std::mutex> lock(mutex_);
                stampStones(body);
            }
            // dumped() takes over the tree, which is why only the other branch releases it.
            answer.body = dumped(body);
        } else {
            json_decref(body);
        }
    }
    // Looks at the body as the wallet step may have rewritten it, so an answer with both blocks
    // gets both changes.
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

// Answers a home action from the books, or returns nullopt for an action that is not theirs. The
// handlers fill an Outcome, and the code after the chain turns it into an answer, counts it and
// stamps it. An action needs both an entry in this set and a branch below: with the entry alone it
// would be answered with an empty text.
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
    // A body that is not JSON gives null, which the jansson getters accept: the handlers then find
    // each member missing.
    json_t* body = json_loads(request.body.c_str(), 0, nullptr);
    if (action == "dungeon/start") {
        const bool duel = intOf(json_object_get(body, "tower_type")) == kDuelTower;
        json_decref(body);
        if (!duel) return std::nullopt;  // the run's books answer it
        std::lock_guard<std::mutex> lock(mutex_);
        // Counted under the same "<action> refused <code>" form as the refusals at the end, so
        // refusals() finds it too.
        ++counts_[action + " refused " + home_refusal::kNoDuel];
        return GameServerFixture::Answer::errorList(home_refusal::kNoDuel, 400, "no duel on the local server");
    }
    // One lock covers the whole action, its saving and its counting, so two requests cannot mix
    // their changes. The mutex is not recursive: a handler called below must not lock it again.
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
        outcome = {"", home_refusal::kNoSuchOffer, "no such offer"};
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
        // The prefix takes in the four deck actions of the set (set, name, change and delete), so
        // the action goes along to tell them apart.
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
        outcome = confirmBarrel(body);
    } else if (action == "login_bonus/receive") {
        outcome = receiveLoginBonus();
    } else if (action == "guardian/enhance") {
        outcome = enhanceGuardian(body);
    } else if (action == "guardian/face/change") {
        outcome = changeGuardianFace(body);
    } else if (action.rfind("guardian/item/enhance", 0) == 0) {
        // Takes in "guardian/item/enhance" itself and its forms ending in items, materials and
        // stones. The action is passed on so that the handler can tell which one was sent.
        outcome = enhanceGuardianItems(action, body);
    } else if (action == "guardian/summon") {
        // The shop lists no guardian box: there is none to summon from.
        outcome = {"", home_refusal::kNoSuchOffer, "no such offer"};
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
        else outcome = {"", home_refusal::kNoCampaign, "no campaign takes the code"};
    } else if (action == "achievement/find") {
        // No achievement moved since the sign-in's block: the block, unchanged.
        outcome.text = "{\"user_achievements\":[]}";
    } else if (action == "invitation/invited_list") {
        outcome.text = "{\"user_invitations\":[]}";
    } else if (action == "kivolib/api/balance/get") {
        const int gems = run_.purse().gems;
        // Up to 10 gems are shown as charged and the rest as free, so the two add up to the total:
        // 25 gems give 10 and 15, while 4 gems give 4 and 0.
        outcome.text = "{\"charged\":" + std::to_string(std::min(10, gems)) + ",\"free\":" +
                       std::to_string(gems - std::min(10, gems)) + ",\"total\":" + std::to_string(gems) + "}";
    } else if (action == "kivolib/api/product_list/get") {
        // The store of this server sells no gem packs.
        outcome.text = "{\"cp_id\":\"local\",\"product_list\":[],\"package_summary_list\":[]}";
    }
    // The request is released once here for all branches, so the handlers only borrow it and must
    // not release it or keep pointers into it.
    json_decref(body);
    // A code that is not empty marks a refusal, whatever the text holds. Successes are counted
    // below under the bare action name.
    if (!outcome.code.empty()) {
        ++counts_[action + " refused " + outcome.code];
        return GameServerFixture::Answer::errorList(outcome.code, 400, outcome.message);
    }
    ++counts_[action];
    // This comes before the answer is made, and the item step below parses the updated text, so an
    // answer with both a wallet and items keeps both changes.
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

// The description is made before the lock is taken, which leaves describe() free to use the mutex.
// Only the first description is kept; later calls change nothing unless that one was empty.
void HomePlayerBooks::markStart() {
    const std::string now = describe();
    std::lock_guard<std::mutex> lock(mutex_);
    if (start_.empty()) start_ = now;
}

std::string HomePlayerBooks::start() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return start_;
}

// Lists the run's visits as "<first>/<second>" parts of their keys with a blank between them: keys
// (1, a) and (2, b) give "1/a 2/b", and no visits give an empty string. mutex_ is not taken, as
// nothing of the books is read.
std::string HomePlayerBooks::towers() const {
    std::string text;
    for (const auto& [key, visit] : run_.visits())
        text += (text.empty() ? "" : " ") + std::to_string(key.first) + "/" + key.second;
    return text;
}

// Returns a copy made under the lock, so the caller can go through it while requests keep
// arriving. Keys are the action for a success and "<action> refused <code>" for a refusal.
std::map<std::string, int> HomePlayerBooks::counts() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return counts_;
}

int HomePlayerBooks::refusals(const std::string& action) const {
    std::lock_guard<std::mutex> lock(mutex_);
    // The word after the action is part of the prefix, so "item/enhance" does not also count the
    // refusals of "item/enhance/items".
    const std::string prefix = action + " refused ";
    int refused = 0;
    // The map is sorted, so keys with the same prefix stand side by side: start at the first and
    // stop at the first that differs. Two refusals under one code and one under another add up to
    // 3.
    for (auto it = counts_.lower_bound(prefix); it != counts_.end() && it->first.compare(0, prefix.size(), prefix) == 0; ++it)
        refused += it->second;
    return refused;
}

}  // namespace platform::testing
