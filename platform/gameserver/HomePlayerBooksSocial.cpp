// HomePlayerBooks: the social side of the books and the mail box. A mail read (its gift received
// once) and the unread counts; bookmarks, the own tower's code and decorations, the achievements'
// rewards, the friends invited, asked for support and shared with (the friends as the platform
// names them: the books cannot see them).
#include "platform/gameserver/HomePlayerBooks.h"

#include <algorithm>
#include <ctime>
#include <filesystem>

#include "platform/gameserver/AnswerJson.h"
#include "platform/gameserver/HomePlayerBooksShared.h"
#include "platform/gameserver/HomeRefusalCodes.h"
#include "platform/gameserver/HomeScreenAnswers.h"

namespace platform::testing {

using namespace answer_json;
using namespace home_books;

// Picks the named mails that carry an item gift (giftType 1, a positive amount) and adds them to
// the purse through changePurse, which is also handed the answer. Nothing here looks at
// readMails_: the callers must pass only mails not read before, or a gift would be credited again.
// With no gift among them the purse and the answer stay untouched.
void HomePlayerBooks::creditGifts(const std::set<int>& mails, json_t* answer) {
    std::vector<HomeScreenAnswers::Mail> gifts;
    for (const auto& mail : HomeScreenAnswers::mails()) {
        if (mails.count(mail.id) && mail.giftType == 1 && mail.giftAmount > 0) gifts.push_back(mail);
    }
    if (gifts.empty()) return;
    run_.changePurse(
        [&gifts](LocalRunServer::Purse& purse) {
            for (const auto& gift : gifts) {
                // A gift of several pieces becomes that many separate purse items, each with its
                // own id. With nextItemId at 50 and an amount of 3, the items get ids "50", "51"
                // and "52", and the counter stands at 53.
                for (int n = 0; n < gift.giftAmount; ++n)
                    purse.items.push_back({std::to_string(purse.nextItemId++), gift.giftId, 1});
            }
            return true;
        },
        answer);
}

// Both refusals come before any change, so a refused read leaves the books as they were. A read
// that passes marks the mail, credits its gift, adds the category states and saves.
HomePlayerBooks::Outcome HomePlayerBooks::readMail(json_t* request) {
    const long long id = intOf(json_object_get(request, "id"));
    const auto& box = HomeScreenAnswers::mails();
    // The id is compared at its full width before it is narrowed to int below. An id too large for
    // int matches no mail and is refused here, so the later casts cannot turn it into another
    // mail's id.
    if (std::none_of(box.begin(), box.end(), [id](const HomeScreenAnswers::Mail& m) { return m.id == id; }))
        return {"", home_refusal::kNoSuchMail, "no mail " + std::to_string(id) + " in the box"};
    if (readMails_.count(static_cast<int>(id))) return {"", kAlreadyRead, "the mail was read already"};
    // The mark is set before mailCategoryStates is called, so the states put in the answer are
    // built with this mail already among the reads.
    readMails_.insert(static_cast<int>(id));
    json_t* answer = json_object();
    creditGifts({static_cast<int>(id)}, answer);
    json_object_set_new(answer, "mail_category_states", mailCategoryStates());
    save();
    return {dumped(answer), "", ""};
}

// Unlike readMail this has no refusal: a category with nothing unread, or one that no mail has,
// credits nothing and still answers with the category states.
HomePlayerBooks::Outcome HomePlayerBooks::readAllMail(json_t* request) {
    const long long category = intOf(json_object_get(request, "category"));
    // Only the mails not yet read are gathered, and this same set goes to creditGifts. Passing the
    // whole category instead would credit again the gifts of mails read earlier.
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

// The social side of the books.

std::string HomePlayerBooks::socialFile() const {
    // Without a books file there is no social file either; openSocial and saveSocial take the
    // empty path as "keep it in memory only".
    if (file_.empty()) return "";
    const std::string ext = ".json";
    // The social file lies beside the books' own: "p1.json" gives "p1-social.json", and "p1"
    // without the ending gives the same. The size test comes first because the subtraction is
    // unsigned and would wrap for a name shorter than the ending.
    if (file_.size() > ext.size() && file_.compare(file_.size() - ext.size(), ext.size(), ext) == 0)
        return file_.substr(0, file_.size() - ext.size()) + "-social.json";
    return file_ + "-social.json";
}

// Fills the social state once, from the saved file if it loads, else from a sign-in's answer.
// socialOpened_ says the file was tried, socialFromSignIn_ that the state is filled. A call with
// null and no file sets only the first, so a later call with a sign-in can still fill the state;
// after that, further calls return at once.
void HomePlayerBooks::openSocial(const json_t* signIn) {
    if (socialOpened_ && (socialFromSignIn_ || !signIn)) return;
    if (!socialOpened_) {
        socialOpened_ = true;
        const std::string path = socialFile();
        json_t* state = path.empty() ? nullptr : json_load_file(path.c_str(), 0, nullptr);
        if (state) {
            // Set for a loaded file too: the file already holds what an earlier sign-in gave plus
            // the changes since, and a later sign-in must not be laid over it.
            socialFromSignIn_ = true;
            const char* key;
            json_t* value;
            size_t i;
            json_object_foreach(json_object_get(state, "bookmarks"), key, value) bookmarks_[key] = intOf(value, 0);
            nextBookmark_ = intOf(json_object_get(state, "next_bookmark"), 1);
            json_object_foreach(json_object_get(state, "decorations"), key, value) {
                // The value is borrowed from state, which is released as a whole further down.
                // dumped is given a reference of its own, as it is given the finished answers
                // elsewhere, which nobody releases after it.
                if (json_is_object(value)) decorations_[std::atoi(key)] = dumped(json_incref(value));
            }
            json_object_foreach(json_object_get(state, "achievements"), key, value) {
                Achievement& a = achievements_[std::atoi(key)];
                a.progress = static_cast<int>(intOf(json_object_get(value, "progress"), 1));
                const json_t* count = json_object_get(value, "count");
                // The count is kept as text. A file entry without a text count starts at "0".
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
            // The file wins: when it loads, a sign-in passed in the same call is not read.
            return;
        }
    }
    if (!signIn) return;
    // The first sign-in's answer: the sample's records.
    socialFromSignIn_ = true;
    // Jansson's getters return null when given null or a value of the wrong kind, so a sign-in
    // lacking any of these levels ends with an empty user id and tower code, not a crash.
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
        // The counter ends above the highest id seen, whatever the order, so new bookmarks cannot
        // collide with the sample's. Ids 4, 9 and 7 leave it at 10. Records that name no player
        // count here too, as they stay in the answer.
        nextBookmark_ = std::max(nextBookmark_, id + 1);
        const json_t* player = json_object_get(json_object_get(data, "player"), "user_id");
        if (json_is_string(player) && *json_string_value(player)) bookmarks_[json_string_value(player)] = id;
    }
    json_array_foreach(json_object_get(signIn, "user_tower_decorations"), i, op) {
        json_t* data = json_object_get(op, "data");
        // Records are held as JSON text under their floor block. If two name the same block, the
        // later one replaces the earlier.
        if (json_is_object(data) && json_object_get(data, "floor_block_index"))
            decorations_[static_cast<int>(intOf(json_object_get(data, "floor_block_index"), 0))] = dumped(json_incref(data));
    }
    json_array_foreach(json_object_get(signIn, "user_achievements"), i, op) {
        const json_t* data = json_object_get(op, "data");
        const long long id = intOf(json_object_get(data, "achievement_id"));
        // An entry without a usable achievement id is passed over; otherwise it would create a
        // record under a meaningless key.
        if (id < 1) continue;
        Achievement& a = achievements_[static_cast<int>(id)];
        a.progress = static_cast<int>(intOf(json_object_get(data, "progress"), 1));
        const json_t* count = json_object_get(data, "count");
        // The sign-in may carry the count as text or as a number; both end as text, the form
        // achievementRecord and saveSocial write.
        a.count = json_is_string(count) ? json_string_value(count) : std::to_string(intOf(count, 0));
    }
    const json_t* stones = json_object_get(signIn, "user_sharing_stone_info");
    // Only the total is kept. What is still available is worked out each time as this total less
    // the number of stoneRecipients_.
    stoneShares_ = static_cast<int>(intOf(json_object_get(stones, "max"), 0));
    json_array_foreach(json_object_get(signIn, "user_invitations"), i, op) {
        const json_t* data = json_object_get(op, "data");
        const json_t* social = json_object_get(data, "social_id");
        const long long id = intOf(json_object_get(data, "id"), 0);
        nextInvitation_ = std::max(nextInvitation_, id + 1);
        if (json_is_string(social) && *json_string_value(social)) invited_[json_string_value(social)] = id;
    }
    // Saved at once, so that the next start finds the file and goes on from it instead of taking
    // the sign-in's records afresh.
    saveSocial();
}

// Writes the whole social state under the keys openSocial reads; a field added to one must be
// added to the other or it is lost at the next start. Callers change the members first and then
// call this. A failed write is not reported to them.
void HomePlayerBooks::saveSocial() const {
    const std::string path = socialFile();
    if (path.empty()) return;
    json_t* state = json_object();
    json_t* bookmarks = json_object();
    for (const auto& [user, id] : bookmarks_) setInt(bookmarks, user.c_str(), id);
    json_object_set_new(state, "bookmarks", bookmarks);
    setInt(state, "next_bookmark", nextBookmark_);
    json_t* decorations = json_object();
    // A decoration is text in memory but a JSON object in the file, so it is parsed here;
    // openSocial takes only objects back.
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
    // The state goes to a temporary file first and takes the real name only when the dump
    // succeeded (0). A dump that fails halfway leaves the last good file in place. The error_code
    // form of rename keeps a failure from throwing.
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

// The reward appears only at progress 3, the completed state. It is a text that itself holds JSON,
// not a nested object: 50 gems give the string {"reward_gems":50}.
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
    // All or nothing: for "a", "b", "a" the third insert fails and the whole list comes back
    // empty. requestSupport, inviteFriends, shareItem and shareStones each turn an empty list into
    // one refusal.
    std::set<std::string> seen;
    for (const std::string& id : ids)
        if (id.empty() || !seen.insert(id).second) return {};
    return ids;
}

}  // namespace

// Lays the books' state over a sign-in's answer, in place. Blocks the answer does not have are not
// created, and the records added are built anew from the members, so the answer shares nothing
// with them.
void HomePlayerBooks::patchSocial(json_t* answer) {
    // This must come first: on a first sign-in the state is filled from this very answer, and the
    // loop below removes the bookmark records it is read from.
    openSocial(answer);
    // Bookmarks: the sample's records not naming a player stay; the books' own replace the rest.
    json_t* bookmarks = json_object_get(answer, "user_bookmarks");
    if (json_is_array(bookmarks)) {
        // Walks from the last index down, since a removal shifts only the entries behind it. Going
        // upward would skip the entry after each one removed. The test before the decrement also
        // ends the loop rightly for an empty array.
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
        // An achievement the books do not hold keeps the data the answer came with. For the others
        // only "data" is replaced, and the rest of the entry stays.
        if (it == achievements_.end()) continue;
        json_object_set_new(op, "data",
                            achievementRecord(it->first, it->second.progress, it->second.count,
                                              masterNumber("achievement", it->first, "reward_gems")));
    }
    json_t* invitations = json_object_get(answer, "user_invitations");
    if (json_is_array(invitations)) {
        for (const auto& [social, id] : invited_) json_array_append_new(invitations, update(invitationRecord(id, social)));
    }
    // The list's size is made signed before the subtraction, so a shortfall goes below zero and is
    // raised to 0 instead of wrapping to a huge number. 5 shares with 2 recipients give 3; 2
    // shares with 3 give 0.
    if (json_t* stones = json_object_get(answer, "user_sharing_stone_info"); json_is_object(stones))
        setInt(stones, "available", std::max<long long>(0, stoneShares_ - static_cast<long long>(stoneRecipients_.size())));
}

HomePlayerBooks::Outcome HomePlayerBooks::addBookmark(json_t* request) {
    const json_t* user = json_object_get(request, "user_id");
    const std::string id = json_is_string(user) ? json_string_value(user) : "";
    if (id.empty()) return {"", home_refusal::kNoPlayerNamed, "no player named"};
    // Before a sign-in has given a user id, userId_ is empty and cannot match here, because an
    // empty id was refused just above.
    if (id == userId_) return {"", home_refusal::kOwnTowerBookmark, "the player's own tower is no bookmark"};
    if (bookmarks_.count(id)) return {"", home_refusal::kBookmarkedAlready, "player " + id + " is bookmarked already"};
    // The counter only goes up, so a deleted bookmark's number is not given out again: after
    // record 10 is made and deleted, the next is 11.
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
    if (it == bookmarks_.end()) return {"", home_refusal::kNotBookmarked, "player " + id + " is not bookmarked"};
    // Copied before the erase, which makes the iterator invalid; the answer names the deleted
    // record by this number, not by the player.
    const long long record = it->second;
    bookmarks_.erase(it);
    saveSocial();
    json_t* answer = json_object();
    json_t* block = json_array();
    json_array_append_new(block, deleted(std::to_string(record)));
    json_object_set_new(answer, "user_bookmarks", block);
    return {dumped(answer), "", ""};
}

// Despite its name this stores nothing: each path ends in a refusal, and only the code tells the
// client which case it was.
HomePlayerBooks::Outcome HomePlayerBooks::setTowerCode(json_t* request) {
    // The books know one tower code, the player's own; another player's tower cannot be found.
    const json_t* code = json_object_get(request, "tower_code");
    const std::string text = json_is_string(code) ? json_string_value(code) : "";
    if (text.empty()) return {"", home_refusal::kNoTowerCode, "no tower code given"};
    if (text == towerCode_) return {"", home_refusal::kOwnTowerCode, "the code is the player's own tower's"};
    return {"", home_refusal::kNoTowerWithCode, "no tower has the code " + text};
}

HomePlayerBooks::Outcome HomePlayerBooks::changeDecoration(json_t* request) {
    // One floor block of the own tower, its parts as sent ("" a part removed), for the master
    // price "change_deco": paid in coins while the player's cover it, else every coin and the
    // rest in gems, 1000 coins a gem, rounded up (as the coin dialog's panel pays).
    const long long floor = intOf(json_object_get(request, "floor_block_index"));
    // Checked before the payment, so a request naming no block costs nothing.
    if (floor < 1) return {"", home_refusal::kNoFloorBlock, "no floor block " + std::to_string(floor)};
    const long long coins = intOf(json_object_get(request, "paying_coins"), 0);
    const long long gems = intOf(json_object_get(request, "paying_gems"), 0);
    long long price = 0;
    // The shared pointer is held through the lookup, so the table stays alive while the price is
    // read. Without master data or without the row the price is 0.
    if (const std::shared_ptr<json_t> prices = master_ ? master_->table("price") : nullptr)
        price = intOf(json_object_get(json_object_get(prices.get(), "change_deco"), "value"), 0);
    Outcome refusal;
    json_t* answer = json_object();
    // The payment comes before the record is touched. When payPrice fails it has set the refusal,
    // and the answer begun here has to be released by hand.
    const bool paid = payPrice(price, coins, gems, refusal, answer);
    if (!paid) {
        json_decref(answer);
        return refusal;
    }
    json_t* record = nullptr;
    if (const auto it = decorations_.find(static_cast<int>(floor)); it != decorations_.end())
        record = json_loads(it->second.c_str(), 0, nullptr);
    // A block with no stored record, or one whose text does not parse to an object, starts with
    // every field present: the floor number as its id, preset 0 and four empty parts. json_decref
    // accepts null.
    if (!json_is_object(record)) {
        json_decref(record);
        record = json_object();
        setInt(record, "id", floor);
        setInt(record, "floor_block_index", floor);
        setInt(record, "preset_id", 0);
        for (const char* part : {"wallpaper", "exterior", "picture1", "picture2"}) setText(record, part, "");
    }
    // Only a part sent as text is changed. A part left out keeps its stored value, while ""
    // overwrites it, which is how a part is taken off.
    for (const char* part : {"wallpaper", "exterior", "picture1", "picture2"}) {
        if (const json_t* value = json_object_get(request, part); json_is_string(value)) setText(record, part, json_string_value(value));
    }
    if (const json_t* preset = json_object_get(request, "preset_id")) setInt(record, "preset_id", intOf(preset, 0));
    // The record is needed twice: dumped gets the extra reference for the stored text, and the
    // original goes into the answer through update below.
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
    if (ids.empty()) return {"", home_refusal::kNoFriendToAsk, "no friend named, or one named twice"};
    // The key ties a friend to one block of one tower: tower type 1, block 12 and friend "abc"
    // give "1/12 abc". The same friend can therefore be asked again for another block.
    const std::string where = std::to_string(intOf(json_object_get(request, "tower_type"), 0)) + "/" +
                              std::to_string(intOf(json_object_get(request, "floor_block_index"), 0));
    // All friends are checked before any is entered, so one refused name leaves none of the others
    // marked as asked.
    for (const std::string& id : ids)
        if (supports_.count(where + " " + id)) return {"", home_refusal::kAskedAlready, "friend " + id + " was asked already"};
    for (const std::string& id : ids) supports_.insert(where + " " + id);
    saveSocial();
    return {"{}", "", ""};
}

HomePlayerBooks::Outcome HomePlayerBooks::mailState() const {
    // The unread counts of the server's two categories, as the books hold the reads.
    json_t* answer = json_object();
    json_object_set_new(answer, "mail_category_states", mailCategoryStates());
    return {dumped(answer), "", ""};
}

HomePlayerBooks::Outcome HomePlayerBooks::rewardAchievements(json_t* request) {
    // Each achievement named is achieved and its reward not taken (progress 2); its master
    // row's gems are credited and it is completed (progress 3).
    std::vector<int> ids;
    // atoi gives 0 for text that is no number. The sign-in's filling skips ids below 1, so such a
    // name normally ends in the refusal below.
    for (const std::string& id : idsOf(request, "achievement_ids")) ids.push_back(std::atoi(id.c_str()));
    if (ids.empty()) return {"", home_refusal::kNoAchievementNamed, "no achievement named"};
    long long gems = 0;
    std::set<int> named;
    for (int id : ids) {
        const auto it = achievements_.find(id);
        // The insert into named catches an id given twice. Progress stays 2 until this loop is
        // over, so without it 7 and 7 at 50 gems would add up to 100. The loop changes nothing in
        // the books, so a refusal on the last id leaves the earlier ones rewardable.
        if (it == achievements_.end() || it->second.progress != 2 || !named.insert(id).second)
            return {"", home_refusal::kNoRewardToTake, "achievement " + std::to_string(id) + " has no reward to take"};
        gems += masterNumber("achievement", id, "reward_gems");
    }
    json_t* answer = json_object();
    // Achievements whose gems come to 0 are still completed below, just without touching the
    // purse.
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
        // The first loop found every id, so this lookup cannot create a new entry. Progress 3 is
        // what makes a second request for the same reward fail.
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
    if (ids.empty()) return {"", home_refusal::kNoFriendToInvite, "no friend named, or one named twice"};
    // Checked for the whole list first, so a refusal neither uses up invitation numbers nor leaves
    // some friends invited.
    for (const std::string& id : ids)
        if (invited_.count(id)) return {"", home_refusal::kInvitedAlready, "friend " + id + " was invited already"};
    json_t* answer = json_object();
    json_t* block = json_array();
    for (const std::string& id : ids) {
        // The same number goes into the books and the answer; it is raised only in the next line.
        // With the counter at 5, friends "a" and "b" get 5 and 6, and 7 is next.
        invited_[id] = nextInvitation_;
        json_array_append_new(block, update(invitationRecord(nextInvitation_++, id)));
    }
    json_object_set_new(answer, "user_invitations", block);
    saveSocial();
    return {dumped(answer), "", ""};
}

HomePlayerBooks::Outcome HomePlayerBooks::shareItem(json_t* request) {
    const std::vector<std::string> ids = socialIdsOf(request);
    if (ids.empty()) return {"", home_refusal::kNoFriendToShareWith, "no friend named, or one named twice"};
    if (intOf(json_object_get(request, "sharing_pattern_id")) < 1) return {"", home_refusal::kNoSharingPattern, "no sharing pattern named"};
    // Counts requests, not friends: one share with three friends adds 1. The friends are not kept,
    // so sharing with them again is not refused.
    ++itemShares_;
    saveSocial();
    return {"{}", "", ""};
}

// Builds the stone state from the members alone and changes nothing; shareStones returns it as its
// own answer. The time goes out as text, "0" when none is recorded, and the comeback fields are
// fixed at empty and false.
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
    if (ids.empty()) return {"", home_refusal::kNoFriendForStones, "no friend named, or one named twice"};
    // Looks for friends given a stone by earlier requests; a name repeated within this one was
    // already turned away by socialIdsOf.
    for (const std::string& id : ids) {
        if (std::find(stoneRecipients_.begin(), stoneRecipients_.end(), id) != stoneRecipients_.end())
            return {"", home_refusal::kStonesSharedAlready, "a stone was shared with friend " + id + " already"};
    }
    // The whole request must fit. With 5 shares and 3 recipients, two more names pass (5 is not
    // above 5) and three are refused. A negative total is raised to 0 before the cast, as it would
    // otherwise become a huge unsigned limit.
    if (stoneRecipients_.size() + ids.size() > static_cast<size_t>(std::max(0, stoneShares_)))
        return {"", home_refusal::kNoStoneShareLeft, "no stone share left"};
    stoneRecipients_.insert(stoneRecipients_.end(), ids.begin(), ids.end());
    lastSharedAt_ = static_cast<long long>(std::time(nullptr));
    saveSocial();
    return sharedStones();
}

// Gives the social state in memory as one line of text. It does not call openSocial, so before the
// state is filled it shows the members as they stand. It takes mutex_ itself, and a std::mutex is
// not recursive: a thread that already holds it must not call this.
std::string HomePlayerBooks::socialBooks() const {
    std::lock_guard<std::mutex> lock(mutex_);
    // Joins items with single spaces, none before the first. The text function passed in must
    // return a std::string, since the separator is a plain character pointer that can only be
    // added to one.
    auto joined = [](const auto& items, auto text) {
        std::string out;
        for (const auto& item : items) out += (out.empty() ? "" : " ") + text(item);
        return out;
    };
    std::string out = "bookmarks [" + joined(bookmarks_, [](const auto& b) { return b.first + "=" + std::to_string(b.second); }) + "]; decorations [";
    // A decoration shows its preset and the names of the parts that are set, not their values:
    // block 3 with preset 2 and only a wallpaper reads "3:preset 2 wallpaper".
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
