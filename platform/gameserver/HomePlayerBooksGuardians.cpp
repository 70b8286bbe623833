// HomePlayerBooks: the guardians' side of the books. The decks, a guardian's release (priced by
// what it wears) and lock, its ability fed by other guardians, its face, and the items it wears
// (kept from the first sign-in's answer) enhanced as the player's own are.
#include "platform/gameserver/HomePlayerBooks.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/gameserver/AnswerJson.h"
#include "platform/gameserver/HomePlayerBooksShared.h"
#include "platform/gameserver/HomeRefusalCodes.h"

namespace platform::testing {

using namespace answer_json;
using namespace home_books;

namespace {

// The share of its worn items' selling coins a guardian sells for.
constexpr float kGuardianSellRatio = 0.7f;

// The most guardians one enhancement feeds, as the ability dialog offers them.
constexpr size_t kMostFedGuardians = 50;

// The face name of a numbered preset face.
constexpr const char* kPresetFace = "preset://face_image/";

// The status key a seed material adds to, or "" for a material that is no seed.
std::string seedKey(long long material) {
    // The order of the keys is the rule here: a material's place counted from 5110000 picks its
    // entry, so inserting or reordering names would send seeds to another status.
    static const char* const keys[] = {"hp_inc",    "hp_mul",   "attack_inc", "attack_mul", "defense_inc",
                                       "defense_mul", "speed_inc", "speed_mul", "luck_inc",   "luck_mul"};
    // Material 5110003 gives index 3, "attack_mul"; 5110010 gives 10 and an id below 5110000 a
    // negative index, both answered with "". The range test comes before the array is read.
    const long long index = material - 5110000;
    return index >= 0 && index < 10 ? keys[index] : "";
}

// The most seeds of one status key an item holds.
constexpr long long kMostSeeds = 100;

}  // namespace

// Looks the deck up with find, so asking for a deck the books lack adds nothing to them and
// answers an object with the id alone. The caller owns the object returned.
json_t* HomePlayerBooks::deckJson(int id) const {
    json_t* deck = json_object();
    setInt(deck, "guardian_deck_id", id);
    const auto it = decks_.find(id);
    if (it != decks_.end()) {
        setText(deck, "name", it->second.name);
        // Positions count from 0 in the books and from 1 in the JSON: positions[0] is "position1".
        // An empty position is left out, not sent as an empty text.
        for (int p = 0; p < 4; ++p) {
            if (!it->second.positions[p].empty())
                setText(deck, ("position" + std::to_string(p + 1)).c_str(), it->second.positions[p]);
        }
    }
    return deck;
}

// Handles the deck's deletion, its renaming and its full change. The new deck is built in a copy
// and stored after the last check, so a refusal over a guardian leaves the stored name and
// positions as they were.
HomePlayerBooks::Outcome HomePlayerBooks::changeDeck(const std::string& action, json_t* request) {
    const long long id = intOf(json_object_get(request, "guardian_deck_id"));
    // The range is checked before the number is cast to int and used as a key, since decks_[...]
    // below adds an entry for a number it lacks.
    if (id < 1 || id > kDecks) return {"", home_refusal::kNoSuchDeck, "no deck " + std::to_string(id)};
    Deck deck = decks_[static_cast<int>(id)];
    if (action == "guardian/deck/delete") {
        deck = Deck{};
    } else {
        // Both the renaming and the full change take the name from the request, so a request
        // without a text name clears it.
        const json_t* name = json_object_get(request, "name");
        deck.name = json_is_string(name) ? json_string_value(name) : "";
        // A renaming keeps the positions copied from the books. A full change sets all four, so a
        // position the request leaves out becomes empty instead of keeping its guardian.
        if (action != "guardian/deck/name") {
            std::set<std::string> placed;
            for (int p = 0; p < 4; ++p) {
                const json_t* guardian = json_object_get(request, ("position" + std::to_string(p + 1)).c_str());
                deck.positions[p] = json_is_string(guardian) ? json_string_value(guardian) : "";
                if (deck.positions[p].empty()) continue;
                if (!guardians_.count(deck.positions[p])) return {"", home_refusal::kGuardianNotOwned, "no guardian " + deck.positions[p] + " owned"};
                // The insert fails when the id is already in the set: with guardian A in positions
                // 1 and 3, the third pass is refused. Empty positions were skipped above, so
                // several of them may stand in one deck.
                if (!placed.insert(deck.positions[p]).second)
                    return {"", home_refusal::kGuardianTwiceInDeck, "guardian " + deck.positions[p] + " stands twice in the deck"};
            }
        }
    }
    // Stored before the answer is built, because deckJson reads the deck back from decks_.
    decks_[static_cast<int>(id)] = deck;
    save();
    json_t* answer = json_object();
    json_t* block = json_array();
    json_array_append_new(block, update(deckJson(static_cast<int>(id))));
    json_object_set_new(answer, "user_guardian_decks", block);
    return {dumped(answer), "", ""};
}

// Adds up the selling coins of the worn items, takes the share kGuardianSellRatio and rounds up:
// items worth 100 and 35 give 135 * 0.7 = 94.5, so 95 coins. A guardian without an equipment
// record, or with nothing found in its slots, sells for 1. dismissGuardians demands exactly this
// number, so the rounding must not drift from the client's.
long long HomePlayerBooks::guardianSellingCoins(const std::string& guardian) const {
    // As the client reads its store: a slot names a worn item by its text id, found among the
    // guardian's items whose ids are text ("" for a number); the sum in single precision.
    auto text = [](const json_t* value) { return json_is_string(value) ? std::string(json_string_value(value)) : std::string(); };
    // Finds the master item and level of an item this guardian wears, or nothing. Both the
    // guardian and the item id must match, so a slot naming another guardian's item adds no coins.
    auto wornAt = [&](const std::string& itemId) -> std::optional<std::pair<long long, long long>> {
        for (const auto& [key, record] : guardianItems_) {
            json_t* item = json_loads(record.c_str(), 0, nullptr);
            const bool found = text(json_object_get(item, "guardian_id")) == guardian && text(json_object_get(item, "id")) == itemId;
            // The numbers are copied out before json_decref, which may free the record they are
            // read from.
            const std::pair<long long, long long> masterAndLevel{intOf(json_object_get(item, "item_id"), 0),
                                                                 intOf(json_object_get(item, "level"), 0)};
            json_decref(item);
            if (found) return masterAndLevel;
        }
        return std::nullopt;
    };
    float sum = 0.0f;
    const auto equipment = guardianEquipments_.find(guardian);
    if (equipment != guardianEquipments_.end()) {
        json_t* slots = json_loads(equipment->second.c_str(), 0, nullptr);
        // The headdress at level 1, the body, hands and accessories (a free accessory slot left
        // out) at their levels.
        if (const auto head = wornAt(text(json_object_get(slots, "head"))))
            sum += static_cast<float>(itemSellingCoins(head->first, 1));
        // Unlike a free accessory slot, an empty body or hand slot is still looked up, as "". That
        // text equals the id of a worn item whose id is a number, so dropping empty texts here as
        // well could change the price.
        std::vector<std::string> others = {text(json_object_get(slots, "body")), text(json_object_get(slots, "left")),
                                           text(json_object_get(slots, "right"))};
        for (int n = 1; n <= 6; ++n) {
            const std::string id = text(json_object_get(slots, ("accessory" + std::to_string(n)).c_str()));
            if (!id.empty()) others.push_back(id);
        }
        json_decref(slots);
        for (const std::string& id : others)
            if (const auto item = wornAt(id)) sum += static_cast<float>(itemSellingCoins(item->first, item->second));
    }
    // The product stays a float until ceil: for large sums single precision can lose a small
    // fraction that a double would round up to one more coin. The floor of 1 is applied after the
    // rounding.
    const int coins = static_cast<int>(std::ceil(sum * kGuardianSellRatio));
    return std::max(1, coins);
}

// Every check and the whole price come before the first change, so a refused sale leaves the purse
// and the guardians as they were, even when only the last guardian named is at fault.
HomePlayerBooks::Outcome HomePlayerBooks::dismissGuardians(json_t* request) {
    // One guardian ("guardian_id") or several ("guardian_ids"), each owned, unlocked and in no
    // deck, go for what each sells for (guardianSellingCoins); the request names that price or
    // is refused. Their records are deleted.
    std::vector<std::string> ids = idsOf(request, "guardian_ids");
    // Both forms feed one list, so a guardian given in "guardian_id" and again in "guardian_ids"
    // counts as named twice and is refused below.
    if (const json_t* one = json_object_get(request, "guardian_id"); json_is_string(one)) ids.push_back(json_string_value(one));
    const long long coins = intOf(json_object_get(request, "selling_coins"));
    if (ids.empty()) return {"", home_refusal::kNoGuardianNamed, "no guardian named"};
    if (coins < 0) return {"", home_refusal::kNegativePrice, "a sale pays no negative price"};
    std::set<std::string> named;
    for (const std::string& id : ids) {
        const auto it = guardians_.find(id);
        // The insert into named catches a repeated id, which would otherwise be priced twice and
        // erased once. It gets the same refusal as a guardian that is not owned.
        if (it == guardians_.end() || !named.insert(id).second) return {"", home_refusal::kGuardianNotOwned, "no guardian " + id + " owned"};
        json_t* record = json_loads(it->second.c_str(), 0, nullptr);
        const bool locked = json_is_true(json_object_get(record, "locked"));
        json_decref(record);
        if (locked) return {"", home_refusal::kGuardianLocked, "guardian " + id + " is locked"};
        for (const auto& [deckId, deck] : decks_) {
            for (const std::string& position : deck.positions)
                if (position == id) return {"", home_refusal::kGuardianInDeck, "guardian " + id + " stands in deck " + std::to_string(deckId)};
        }
    }
    long long price = 0;
    // Each guardian is rounded up by itself, not the total: two guardians wearing 5 coins' worth
    // each sell for 4 + 4 = 8, while 10 * 0.7 in one sum would give 7.
    for (const std::string& id : ids) price += guardianSellingCoins(id);
    if (coins != price)
        return {"", home_refusal::kAnotherPrice,
                "the guardians sell for " + std::to_string(price) + " coins, not " + std::to_string(coins)};
    json_t* answer = json_object();
    run_.changePurse(
        [price](LocalRunServer::Purse& purse) {
            purse.coins += static_cast<int>(price);
            return true;
        },
        answer);
    json_t* block = json_array();
    for (const std::string& id : ids) {
        json_t* record = json_loads(guardians_[id].c_str(), 0, nullptr);
        const json_t* recordId = json_object_get(record, "id");
        // The deletion names the id inside the record, which may be a text or a number, and not
        // the map's key. It must be read before the erase below drops the record.
        json_array_append_new(block, deleted(json_is_string(recordId) ? json_string_value(recordId)
                                                                      : std::to_string(intOf(recordId))));
        json_decref(record);
        guardians_.erase(id);
    }
    json_object_set_new(answer, "user_guardian_infos", block);
    save();
    return {dumped(answer), "", ""};
}

// Gathers both lists into one map, so an id repeated in a list is changed once, and an id in both
// lists ends unlocked because the second list is read last.
HomePlayerBooks::Outcome HomePlayerBooks::lockGuardians(json_t* request) {
    // Each guardian named is owned; the answer carries the changed records whole.
    std::map<std::string, bool> changes;
    for (const std::string& id : idsOf(request, "lock_guardian_ids")) changes[id] = true;
    for (const std::string& id : idsOf(request, "unlock_guardian_ids")) changes[id] = false;
    // All ids are checked before any record changes, so one unknown guardian refuses the whole
    // request. It also ensures that guardians_[id] below finds a record and does not create an
    // empty one.
    for (const auto& [id, lock] : changes)
        if (!guardians_.count(id)) return {"", home_refusal::kGuardianNotOwned, "no guardian " + id + " owned"};
    json_t* block = json_array();
    for (const auto& [id, lock] : changes) {
        json_t* record = json_loads(guardians_[id].c_str(), 0, nullptr);
        json_object_set_new(record, "locked", json_boolean(lock));
        // The extra reference is for dumped; record itself is still needed for the answer on the
        // next line.
        guardians_[id] = dumped(json_incref(record));
        json_array_append_new(block, update(record));
    }
    save();
    json_t* answer = json_object();
    json_object_set_new(answer, "user_guardian_infos", block);
    return {dumped(answer), "", ""};
}

// With rows needing 0, 100 and 250 points for levels 1 to 3 and a highest level of 3: 100 points
// are level 2 exactly, 150 stop at the row of 250 and give 3 - 1 = 2, and 300 pass each row and
// give 3. Without rows the answer is 1.
int HomePlayerBooks::abilityLevel(long long ability, long long exp) const {
    // The growth rows by level: the level whose required points are reached (one below when
    // they are passed), the highest level once reached.
    const long long most = masterNumber("ability", ability, "max_level");
    // The map puts the rows in order of level, which the loop below depends on; the table's own
    // order is not relied on.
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
        // This test comes before the one for the highest level: with 240 points the row of 250
        // must still give level 2, and the highest level is right only once its own points are
        // passed.
        if (needed >= exp) return static_cast<int>(needed == exp ? level : level - 1);
        if (level == most) return static_cast<int>(most);
    }
    return 1;
}

// Reads one column of the row for this ability and level. A missing table, row or column gives 0,
// so a caller cannot tell these from a row that holds 0.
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

// Works in two passes: the first checks every fed guardian and sums the points, the second changes
// the books. If the target has 100 points and two fed guardians each stand at a level whose
// "unite_exp" is 40, it ends with 180.
HomePlayerBooks::Outcome HomePlayerBooks::enhanceGuardian(json_t* request) {
    // The fed guardians (owned, not the one enhanced, unlocked, in no deck, at most 50) go; the
    // enhanced guardian's ability gains, for each, the growth row's points of its own ability
    // at the level the fed guardian's points reach, as the dialog counts them.
    const std::string target = idText(json_object_get(request, "user_guardian_id"));
    const std::vector<std::string> fed = idsOf(request, "used_user_guardian_ids");
    const auto it = guardians_.find(target);
    if (it == guardians_.end()) return {"", home_refusal::kGuardianNotOwned, "no guardian " + target + " owned"};
    if (fed.empty()) return {"", home_refusal::kNoGuardianToFeed, "no guardian to feed"};
    if (fed.size() > kMostFedGuardians)
        return {"", home_refusal::kTooManyFed, "at most " + std::to_string(kMostFedGuardians) + " guardians are fed at once"};
    // From here on record is a reference this method owns, so each refusal below has to release it
    // before returning.
    json_t* record = json_loads(it->second.c_str(), 0, nullptr);
    const long long ability = intOf(json_object_get(record, "ability_id"), 0);
    // Checked before any guardian is looked at, so that none is used up for a target without a
    // known ability. It also settles that master_ is there for the growth lookups in the loop.
    if (ability < 1 || !master_ || !master_->has("ability", ability)) {
        json_decref(record);
        return {"", home_refusal::kNoAbility, "guardian " + target + " has no ability to enhance"};
    }
    long long points = 0;
    std::set<std::string> named;
    for (const std::string& id : fed) {
        const auto one = guardians_.find(id);
        Outcome refusal;
        if (id == target) {
            refusal = {"", home_refusal::kGuardianFedItself, "a guardian cannot feed itself"};
        } else if (one == guardians_.end() || !named.insert(id).second) {
            refusal = {"", home_refusal::kGuardianNotOwned, "no guardian " + id + " owned"};
        } else {
            json_t* eaten = json_loads(one->second.c_str(), 0, nullptr);
            const bool locked = json_is_true(json_object_get(eaten, "locked"));
            // Both lookups use the target's ability; the fed guardian brings only its
            // "ability_exp". The sum may already hold points of a guardian refused a line later,
            // which does no harm, as a refusal returns without using it.
            points += abilityGrowth(ability, abilityLevel(ability, intOf(json_object_get(eaten, "ability_exp"), 0)), "unite_exp");
            json_decref(eaten);
            if (locked) refusal = {"", home_refusal::kGuardianLocked, "guardian " + id + " is locked"};
            // The test for an empty code keeps the first reason found: a guardian both locked and
            // standing in a deck is refused as locked.
            for (const auto& [deckId, deck] : decks_) {
                for (const std::string& position : deck.positions)
                    if (refusal.code.empty() && position == id)
                        refusal = {"", home_refusal::kGuardianInDeck, "guardian " + id + " stands in deck " + std::to_string(deckId)};
            }
        }
        if (!refusal.code.empty()) {
            json_decref(record);
            return refusal;
        }
    }
    // The points have no upper limit here. Those beyond the highest level's requirement stay in
    // the record, and abilityLevel goes on answering the highest level for them.
    setInt(record, "ability_exp", intOf(json_object_get(record, "ability_exp"), 0) + points);
    it->second = dumped(json_incref(record));
    json_t* block = json_array();
    json_array_append_new(block, update(record));
    for (const std::string& id : fed) {
        json_t* eaten = json_loads(guardians_[id].c_str(), 0, nullptr);
        // The id for the answer comes from the record, so the record is parsed before guardians_
        // lets go of it. The target cannot be among the erased, having been refused as its own
        // food above.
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
    if (it == guardians_.end()) return {"", home_refusal::kGuardianNotOwned, "no guardian " + id + " owned"};
    if (face < 0) return {"", home_refusal::kNoFaceNamed, "no face named"};
    json_t* record = json_loads(it->second.c_str(), 0, nullptr);
    std::string name = kPresetFace + std::to_string(face);
    if (face == 0) {
        const json_t* own = json_object_get(record, "original_face_image_name");
        name = json_is_string(own) ? json_string_value(own) : "";
        if (name.rfind("preset://", 0) == 0 || name.find(".png") == std::string::npos) {
            json_decref(record);
            return {"", home_refusal::kNoOwnPicture, "guardian " + id + " has no picture of its own"};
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

// Parses the named records into working copies, lets one branch per action change them or set
// refusal, and ends in one shared exit that either drops the copies or writes them to the books. A
// new branch should set refusal instead of returning, or the references held here are lost.
HomePlayerBooks::Outcome HomePlayerBooks::enhanceGuardianItems(const std::string& action, json_t* request) {
    // The items a guardian wears, enhanced as the player's own are: with coins and gems (priced
    // by the master item), by feeding the player's items, with power stones, or with seeds.
    // Each item named is one the guardian named wears; the answer carries the changed records.
    const std::string guardian = idText(json_object_get(request, "guardian_id"));
    if (!guardians_.count(guardian)) return {"", home_refusal::kGuardianNotOwned, "no guardian " + guardian + " owned"};
    // Feeding items and adding seeds work on a single worn item, each under its own field name;
    // the coin and stone enhancements take a list.
    std::vector<std::string> ids;
    if (action == "guardian/item/enhance/items")
        ids.push_back(idText(json_object_get(request, "user_guardian_item_id")));
    else if (action == "guardian/item/enhance/materials")
        ids.push_back(idText(json_object_get(request, "guardian_item_id")));
    else
        ids = idsOf(request, "guardian_item_ids");
    if (ids.empty()) return {"", home_refusal::kNothingToRaise, "no enhancement asked"};
    std::map<std::string, json_t*> records;  // owned references, released at the end
    auto release = [&records] {
        for (auto& [id, record] : records) json_decref(record);
    };
    for (const std::string& id : ids) {
        const auto it = guardianItems_.find(id);
        json_t* record = it == guardianItems_.end() ? nullptr : json_loads(it->second.c_str(), 0, nullptr);
        // An id named twice is refused as well: it would overwrite the first reference in records
        // and could be priced twice. The json_decref that follows accepts the null of an item not
        // found.
        if (!record || idText(json_object_get(record, "guardian_id")) != guardian || records.count(id)) {
            json_decref(record);
            release();
            return {"", home_refusal::kNotWornByGuardian, "guardian " + guardian + " wears no item " + id};
        }
        records[id] = record;
    }
    // A record without a level counts as level 1, the same default describe() uses for the worn
    // items.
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
        long long price = 0;
        if (coins < 0 || gems < 0 || paying < 0) {
            refusal = {"", home_refusal::kAnotherPrice, "an enhancement pays no negative price"};
        } else {
            const auto raising = itemsToRaise(
                ids, level, stones,
                [&](const std::string& id, Outcome&) -> std::optional<Raise> {
                    // The lookup cannot fail for the ids passed in, since the loop above put each
                    // of them into records or refused the request.
                    const json_t* record = records.at(id);
                    return Raise{id, masterOf(record), levelOf(record)};
                },
                refusal);
            if (raising) price = raising->price;
        }
        if (refusal.code.empty() && stones) {
            // The order of the tests picks the reason given: a stone count unlike the price comes
            // first, and a negative stones_, which stands for no player signed in, must be seen
            // before the comparison that would report it as too few stones.
            if (paying != price)
                refusal = {"", home_refusal::kAnotherPrice, "the enhancement costs " + std::to_string(price) + " power stones, not " + std::to_string(paying)};
            else if (stones_ < 0)
                refusal = {"", home_refusal::kNotSignedIn, "no player signed in"};
            else if (stones_ < price)
                refusal = {"", home_refusal::kNotEnoughToPay, "not enough to pay: " + std::to_string(stones_) + " power stones held"};
        }
        if (refusal.code.empty()) {
            // With stones the call to payPrice is skipped, and the price is taken from stones_
            // just below. With coins and gems the levels rise only if payPrice agrees.
            const bool paid = stones || payPrice(price, coins, gems, refusal, answer);
            if (paid) {
                if (stones) {
                    stones_ -= static_cast<int>(price);
                    stampStones(answer);
                }
                // The items are set to the level asked for, not raised by a number of steps: items
                // at 3 and 7 with a level of 10 both end at 10.
                for (auto& [id, record] : records) setInt(record, "level", level);
            }
        }
    } else if (action == "guardian/item/enhance/items") {
        // The fed items (the player's own, free as for the player's items, of the worn item's
        // master item) are used up; the item gains each one's level, up to its highest.
        const std::vector<std::string> used = idsOf(request, "used_user_item_ids");
        // This action names one item, so the map holds exactly one record.
        json_t* record = records.begin()->second;
        refusal = freeToFeed(used, "");
        long long levels = 0;
        if (refusal.code.empty()) {
            const bool done = run_.changePurse(
                [&](LocalRunServer::Purse& purse) {
                    // The fed items are taken from a copy of the list, which replaces the purse's
                    // own only when all have passed. As each one leaves the copy, an item fed
                    // twice is not found the second time and is refused.
                    std::vector<LocalRunServer::Item> left = purse.items;
                    for (const std::string& fed : used) {
                        const auto it = std::find_if(left.begin(), left.end(),
                                                     [&fed](const LocalRunServer::Item& item) { return item.id == fed; });
                        if (it == left.end()) {
                            refusal = {"", home_refusal::kItemNotOwned, "no item " + fed + " owned"};
                            return false;
                        }
                        if (it->masterId != masterOf(record)) {
                            refusal = {"", home_refusal::kNotOfTheItemsKind, "item " + fed + " is not of the worn item's kind"};
                            return false;
                        }
                        // A fed item counts by its level, not as one: items of level 1 and 3 add
                        // 4, which raisedLevel then gets together with the worn item's own level.
                        levels += it->level;
                        left.erase(it);
                    }
                    purse.items = std::move(left);
                    return true;
                },
                answer);
            if (done) {
                setInt(record, "level", raisedLevel(masterOf(record), levelOf(record), levels));
                deleteItems(answer, used);
            }
        }
    } else {
        // Seeds (owned materials) add to the item's statuses, at most 100 of a status.
        const json_t* materials = json_object_get(request, "spending_material_ids");
        const json_t* counts = json_object_get(request, "spending_material_counts");
        json_t* record = records.begin()->second;
        json_t* plus = json_object_get(record, "plus");
        // The seeds are added to a separate copy, or to an empty object for an item that has none
        // yet, and the record gets it only when every seed is accepted.
        plus = json_is_object(plus) ? json_deep_copy(plus) : json_object();
        // Counts what earlier entries of the request already use: with 5 seeds owned and the same
        // material listed twice at 3 each, the second entry needs 6 and is refused.
        std::map<int, int> spent;
        // A "spending_material_counts" that is missing or no array has size 0 and so differs from
        // the non-empty materials; each material thus has a count at its own index.
        if (!json_is_array(materials) || json_array_size(materials) == 0 || json_array_size(materials) != json_array_size(counts))
            refusal = {"", home_refusal::kNothingToRaise, "no seeds named"};
        for (size_t i = 0; refusal.code.empty() && i < json_array_size(materials); ++i) {
            const long long material = intOf(json_array_get(materials, i));
            const long long count = intOf(json_array_get(counts, i));
            const std::string key = seedKey(material);
            const auto owned = materials_.find(static_cast<int>(material));
            const long long have = intOf(json_object_get(plus, key.c_str()), 0);
            // Tested first, so the values looked up above with an empty key are not used. The
            // limit test below sees the seeds of earlier entries too, as they are already in plus:
            // 95 and 5 make 100 and pass, one more is refused.
            if (key.empty()) {
                refusal = {"", home_refusal::kNoSeed, "material " + std::to_string(material) + " is no seed"};
            } else if (count < 1 || owned == materials_.end() || owned->second < spent[static_cast<int>(material)] + count) {
                refusal = {"", home_refusal::kMaterialNotOwned, "not that many of material " + std::to_string(material) + " owned"};
            } else if (have + count > kMostSeeds) {
                refusal = {"", home_refusal::kSeedsFull, "item " + ids.front() + " holds at most " + std::to_string(kMostSeeds) + " seeds of " + key};
            } else {
                spent[static_cast<int>(material)] += static_cast<int>(count);
                setInt(plus, key.c_str(), have + count);
            }
        }
        if (refusal.code.empty()) {
            // The record takes over the reference to plus here; on a refusal the branch below
            // releases it instead.
            json_object_set_new(record, "plus", plus);
            std::set<int> changed;
            for (const auto& [material, count] : spent) {
                materials_[material] -= count;
                changed.insert(material);
            }
            materialsBlock(answer, changed);
            // Used-up materials are erased only after materialsBlock has run, so that they are
            // still in materials_, with a count of 0, while the answer is built.
            for (int material : changed)
                if (materials_[material] == 0) materials_.erase(material);
        } else {
            json_decref(plus);
        }
    }
    // The shared exit. The guardian records in the books have not been touched yet, so dropping
    // the copies is enough to undo a refused change to them.
    if (!refusal.code.empty()) {
        json_decref(answer);
        release();
        return refusal;
    }
    json_t* block = json_array();
    // The entries follow the map's order of ids as text, "10" before "9", and not the request's.
    // Each use takes a reference of its own; the one held by records goes with release().
    for (auto& [id, record] : records) {
        guardianItems_[id] = dumped(json_incref(record));
        json_array_append_new(block, update(json_incref(record)));
    }
    json_object_set_new(answer, "user_guardian_items", block);
    release();
    save();
    return {dumped(answer), "", ""};
}

// Fills the books from the first answer that comes through, then in this and later answers puts
// the books' records in place of the answer's. Without the second step a sign-in would show the
// worn items as they were before their enhancements.
void HomePlayerBooks::patchGuardianItems(json_t* answer) {
    json_t* block = json_object_get(answer, "user_guardian_items");
    // Copied once only: a later answer must not overwrite what the books have changed since. The
    // flag is set even if the answer lists no items, so an empty set also counts as opened.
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
    // The equipment records, by guardian id, the same way.
    json_t* equipments = json_object_get(answer, "user_guardian_equipments");
    auto guardianOf = [](json_t* op) { return idText(json_object_get(json_object_get(op, "data"), "guardian_id")); };
    // The equipments have a flag of their own, so books that already hold the items can still take
    // these from the next answer.
    if (!guardianEquipmentsOpened_) {
        size_t i;
        json_t* op;
        json_array_foreach(equipments, i, op) {
            json_t* data = json_object_get(op, "data");
            if (json_is_object(data) && !guardianOf(op).empty()) guardianEquipments_[guardianOf(op)] = dumped(json_incref(data));
        }
        guardianEquipmentsOpened_ = true;
        save();
    }
    // The records as the books hold them, in the answer's order.
    for (size_t g = 0; g < json_array_size(block); ++g) {
        json_t* op = json_array_get(block, g);
        const auto it = guardianItems_.find(idText(json_object_get(json_object_get(op, "data"), "id")));
        if (it != guardianItems_.end()) json_object_set_new(op, "data", json_loads(it->second.c_str(), 0, nullptr));
    }
    for (size_t g = 0; g < json_array_size(equipments); ++g) {
        json_t* op = json_array_get(equipments, g);
        const auto it = guardianEquipments_.find(guardianOf(op));
        if (it != guardianEquipments_.end()) json_object_set_new(op, "data", json_loads(it->second.c_str(), 0, nullptr));
    }
}

// Reads back what saveGuardianItems wrote. The equipments come first because a state without items
// returns early below, and they would otherwise be skipped.
void HomePlayerBooks::loadGuardianItems(const json_t* state) {
    const json_t* equipments = json_object_get(state, "guardian_equipments");
    if (json_is_object(equipments)) {  // (else the next sign-in opens them)
        guardianEquipmentsOpened_ = true;
        const char* key;
        json_t* value;
        // The cast is there for the macro, which takes a non-const object; the loop only reads,
        // and the reference added for dumped leaves the state's own intact.
        json_object_foreach(const_cast<json_t*>(equipments), key, value) {
            if (json_is_object(value)) guardianEquipments_[key] = dumped(json_incref(value));
        }
    }
    const json_t* items = json_object_get(state, "guardian_items");
    if (!json_is_object(items)) return;  // a file from before they were kept: the next sign-in opens them
    guardianItemsOpened_ = true;
    const char* key;
    json_t* value;
    json_object_foreach(const_cast<json_t*>(items), key, value) {
        if (json_is_object(value)) guardianItems_[key] = dumped(json_incref(value));
    }
}

// A part not opened yet is left out of the state instead of being written empty. loadGuardianItems
// takes even an empty object as opened, so writing one too early would stop the next sign-in from
// filling that part.
void HomePlayerBooks::saveGuardianItems(json_t* state) const {
    if (guardianEquipmentsOpened_) {
        json_t* equipments = json_object();
        for (const auto& [id, record] : guardianEquipments_)
            json_object_set_new(equipments, id.c_str(), json_loads(record.c_str(), 0, nullptr));
        json_object_set_new(state, "guardian_equipments", equipments);
    }
    if (!guardianItemsOpened_) return;
    json_t* items = json_object();
    for (const auto& [id, record] : guardianItems_) json_object_set_new(items, id.c_str(), json_loads(record.c_str(), 0, nullptr));
    json_object_set_new(state, "guardian_items", items);
}

}  // namespace platform::testing
