/*
 * Tells the host where it could tap next and what the player's store holds, and presses nothing
 * itself. The targets and the escape are found with RoadTap's lookups and given as coordinates, so
 * the tap is left to the caller. The player data goes into one line whose lists are put in a fixed
 * order through sorting, sets and maps, so two stores with equal contents give equal text whatever
 * order their records lie in. Each function that returns text keeps it in its own static string,
 * which its next call overwrites.
 */
#include "road/MonkeyHook.h"

#include <jansson.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "app/SceneBase.h"
#include "app/StateManager.h"
#include "manager/DungeonManager.h"
#include "manager/GuardianDeckManager.h"
#include "model/GuardianDeckModel.h"
#include "model/GuardianInfoModel.h"
#include "manager/UserDataManager.h"
#include "model/MailCategoryStateModel.h"
#include "model/UserItemModel.h"
#include "model/VisitorSummaryModel.h"
#include "model/UserMaterialModel.h"
#include "model/UserTowerVisitsModel.h"
#include "platform/engine/Scene.h"
#include "screen/battle/BattleState.h"
#include "screen/battle/CommandPhase.h"
#include "screen/dungeon/DungeonScene.h"
#include "screen/dungeon/ExplorerState.h"
#include "screen/dungeon/RetireDialog.h"
#include "screen/guardians/GuardianListState.h"
#include "screen/home/HomeScene.h"
#include "road/RunRoad.h"
#include "screen/items/EquipmentState.h"
#include "ui/CircleButton.h"
#include "ui/CommonButton.h"
#include "ui/MessageButton.h"
#include "ui/MessageDialog.h"
#include "road/RoadTap.h"
#include "ui/ScreenButton.h"

namespace {

// The name UserDataManager::showErrorDialog gives the dialog of a failed request's error.
constexpr const char* kErrorDialogName = "request error";

// The floor's footer button that opens the player's equipment sheet (the dungeon scene's event).
constexpr int kFloorEquipmentEvent = 32;

// True when no state is stacked over the scene's own one, so the scene as a whole is what the
// player faces.
bool rootOnTop(SceneBase* layer) { return layer && layer->getStack().empty() && layer->getCurrentState(); }

// Only the event number is compared, so `root` has to be the scene or screen that the number
// belongs to.
Button* commonByEvent(engine::Node* root, int event) {
    return tovra::RoadTap::findButton(root, [event](Button* b) {
        auto* c = dynamic_cast<CommonButton*>(b);
        return c && c->getEvent() == event;
    });
}

Button* byName(engine::Node* root, const char* name) {
    return tovra::RoadTap::findButton(root, [name](Button* b) { return b->getName() == name; });
}

// Inside a run: the battle is fought on, the floor's run is given up by the player's own way
// (the equipment sheet's escape, then yes to the retire question), and every other screen is
// answered as the run road answers it (the continue offer declined, results closed).
Button* runEscape(tovra::DungeonScene* scene, State* top, std::string& what) {
    // `what` is filled before the lookup, so it may describe a button that was not found; it means
    // something only beside a button that is not null.
    if (dynamic_cast<tovra::ExplorerState*>(top)) {
        tovra::DungeonManager* run = tovra::DungeonManager::getInstance();
        what = "the floor's equipment button, to give the run up (tower " + std::to_string(run->getTowerType()) +
               ", floor " + std::to_string(run->getFloorNum()) + ", room (" + std::to_string(run->getPlayerX()) + "," +
               std::to_string(run->getPlayerY()) + "), " + std::to_string(run->getTurn()) + " turns, input " +
               (scene->getIsInputEnabled() ? "on" : "off") + ")";
        // Searched from the scene, not from `top`: the footer belongs to the dungeon scene and
        // lies outside the explorer state.
        return commonByEvent(scene, kFloorEquipmentEvent);
    }
    if (dynamic_cast<tovra::EquipmentState*>(top)) {
        // A sheet without a pressable escape falls through to the run road's answer at the end.
        if (Button* escape = commonByEvent(top, tovra::EquipmentState::EVENT_ESCAPE)) {
            what = "the sheet's escape";
            return escape;
        }
    }
    // The one question here that is answered with yes: the general answer below could decline it,
    // and the run would go on.
    if (dynamic_cast<tovra::RetireDialog*>(top)) {
        what = "yes, give the run up";
        return tovra::RoadTap::findButton(top, [](Button* b) {
            auto* c = dynamic_cast<CircleButton*>(b);
            return c && c->getType() == CircleButton::YES;
        });
    }
    if (dynamic_cast<tovra::BattleState*>(top)) {
        what = "the battle, fought on";
        // With no fight button to press, a ScreenButton of the battle is taken instead, so that
        // the battle still moves on.
        if (Button* fight = commonByEvent(top, tovra::CommandPhase::EVENT_FIGHT)) return fight;
        return tovra::RoadTap::findButton(top, [](Button* b) { return dynamic_cast<tovra::ScreenButton*>(b) != nullptr; });
    }
    Button* button = tovra::host_road::RunRoad::answerButton(top, false, what);
    // Each branch above that fills `what` also returns, so text found here comes from answerButton
    // or the caller.
    if (button && what.empty()) what = "the button the run road answers it with";
    return button;
}

// One decimal each, with a space between: (12.34, 7) becomes "12.3 7.0".
std::string pointText(const engine::Vec2& at) {
    char text[64];
    std::snprintf(text, sizeof text, "%.1f %.1f", at.x, at.y);
    return text;
}

}  // namespace

Button* tovra::host_road::monkeyEscapeButton(std::string& what) {
    StateManager* states = StateManager::getInstance();
    SceneBase* layer = states->getScene();
    State* top = states->getCurrent();
    if (!layer || !top) return nullptr;
    // A dungeon scene is left wholly to runEscape: the button names below are not tried there,
    // even when it finds nothing.
    if (auto* scene = dynamic_cast<DungeonScene*>(layer)) return runEscape(scene, top, what);
    // Outside a run: the guardian list's multi-release mode hides the window's close, and its
    // cancel leads back to the list that has one; else a window's close, a question's no, a back
    // button, by the names the screens give them; else the button the run road answers the
    // screen with.
    if (dynamic_cast<tovra::GuardianListState*>(top)) {
        if (Button* cancel = tovra::RoadTap::findButton(top, [](Button* b) {
                auto* m = dynamic_cast<MessageButton*>(b);
                return m && m->getEvent() == tovra::GuardianListState::EVENT_MULTI_SELL_CANCEL;
            })) {
            what = "its multi-release cancel";
            return cancel;
        }
    }
    // The order is a preference: a screen with both a close and a back button gets its close,
    // because the whole screen is searched for one name before the next is tried.
    for (const char* name : {"close", "cancel", "no", "back"}) {
        if (Button* button = byName(top, name)) {
            what = std::string("its ") + name + " button";
            return button;
        }
    }
    Button* button = RunRoad::answerButton(top, false, what);
    if (button && what.empty()) what = "the button the run road answers it with";
    return button;
}

extern "C" const char* tovra_host_monkey_targets() {
    static std::string text;
    text.clear();
    StateManager* states = StateManager::getInstance();
    SceneBase* layer = states->getScene();
    State* top = states->getCurrent();
    if (!layer || !top) return text.c_str();
    // With a state stacked on top, only that state is searched, so buttons under an open window
    // are not offered. Otherwise the whole scene is, which brings in buttons outside its state,
    // such as a floor's footer.
    engine::Node* root = rootOnTop(layer) ? static_cast<engine::Node*>(layer) : static_cast<engine::Node*>(top);
    tovra::RoadTap::eachButton(root, [](Button* button, bool pressable) {
        engine::Vec2 at;
        // aimOf has the last word: a pressable button with nowhere to press gets no line, since
        // `at` would hold no point. Each point ends with a line break, and no scene or no state
        // gives an empty text.
        if (pressable && tovra::RoadTap::aimOf(button, at)) text += pointText(at) + "\n";
    });
    return text.c_str();
}

extern "C" const char* tovra_host_monkey_escape() {
    static std::string text;
    text.clear();
    std::string what;
    Button* button = tovra::host_road::monkeyEscapeButton(what);
    engine::Vec2 at;
    // Two numbers, then the description, which may itself contain spaces: split at the first two
    // spaces only. Empty when there is no button or nowhere to press it.
    if (button && tovra::RoadTap::aimOf(button, at)) text = pointText(at) + " " + what;
    return text.c_str();
}

extern "C" int tovra_host_monkey_at_home() {
    SceneBase* layer = StateManager::getInstance()->getScene();
    // A home scene showing another player's tower counts as well; settledHome is stricter and asks
    // isMyTower.
    return dynamic_cast<tovra::HomeScene*>(layer) && rootOnTop(layer) ? 1 : 0;
}

extern "C" const char* tovra_host_monkey_message() {
    static std::string text;
    const auto* dialog = dynamic_cast<const tovra::MessageDialog*>(StateManager::getInstance()->getCurrent());
    // The name tells a failed request's dialog from the other message dialogs, which give an empty
    // text. The cast looks getName up in Node, the class that holds the node's name, whatever the
    // dialog's own classes declare.
    text = dialog && static_cast<const engine::Node*>(dialog)->getName() == kErrorDialogName ? dialog->getText() : std::string();
    return text.c_str();
}

namespace {

// An id may be stored as a string or as an integer; 7 and "7" both give "7", so they compare
// equal. A missing value (null) and every other JSON type give the empty text.
std::string textOf(const json_t* value) {
    if (json_is_string(value)) return json_string_value(value);
    if (json_is_integer(value)) return std::to_string(json_integer_value(value));
    return "";
}

// Takes an integer or a string that is a number to its end: "12" gives 12, while "12a", a real
// number and a missing value give the fallback.
long long numberOf(const json_t* value, long long fallback) {
    if (json_is_integer(value)) return json_integer_value(value);
    if (json_is_string(value)) {
        char* end = nullptr;
        const long long n = std::strtoll(json_string_value(value), &end, 10);
        // The first test is needed for the empty string: strtoll leaves `end` on its terminator,
        // so it would otherwise pass as 0.
        if (*json_string_value(value) && !*end) return n;
    }
    return fallback;
}

// Negative stands for "not stored": the callers pass -1 as the fallback, and the line then shows
// "-" instead of a number.
std::string numberOr(long long value) { return value < 0 ? std::string("-") : std::to_string(value); }

// Each record of a stored table (a book's records unwrapped), by identifier.
std::map<std::string, json_t*> recordsOf(tovra::UserDataManager* user, const std::string& type, bool book,
                                         std::shared_ptr<json_t>& keep) {
    std::map<std::string, json_t*> records;
    // The map only borrows its records from this table, so `keep` must hold it for as long as they
    // are read. Passing the same `keep` again lets go of the previous table, so finish with one
    // map before asking for the next.
    keep = user->findByType(type);
    const char* key;
    json_t* record;
    // A missing table has no entries and gives an empty map. The keys are sorted as text, so "10"
    // comes before "9".
    json_object_foreach(keep.get(), key, record) {
        json_t* data = book ? json_object_get(record, "json_value") : record;
        // A record whose data is no object is left out, for instance a book's record without
        // "json_value".
        if (json_is_object(data)) records[key] = data;
    }
    return records;
}

// The tables the store keeps beside those above, in the books' form (HomePlayerBooksDescribe.cpp
// of the local server): the items' levels, the power stones, what the guardians wear, their
// abilities and faces, the user_info numbers the home's actions change, the social books, the
// unread mail of the server's categories, the coin barrel and the login bonus.
std::string storeRecords(tovra::UserDataManager* user) {
    // Keyed by the player's own item id, with master id and level as the value: item 12 of master
    // 301 at level 5 prints as 12=301/5.
    std::map<std::string, std::string> levels;
    for (const auto& item : user->getAllItems())
        if (item) levels[item->getUserItemId()] = std::to_string(item->getMasterItemId()) + "/" + std::to_string(item->getLevel());
    std::string text = "; item_levels [";
    bool first = true;
    for (const auto& [id, level] : levels) {
        text += (first ? "" : " ") + id + "=" + level;
        first = false;
    }
    text += "]; stones " + std::to_string(user->getPowerStones());
    std::shared_ptr<json_t> keep;
    text += "; guardian_items [";
    first = true;
    // Each entry reads id=guardian/item and its level; a record without a level counts as level 1.
    for (const auto& [id, record] : recordsOf(user, tovra::UserDataManager::BLOCK_GUARDIAN_ITEMS, false, keep)) {
        text += (first ? "" : ", ") + id + "=" + textOf(json_object_get(record, "guardian_id")) + "/" +
                textOf(json_object_get(record, "item_id")) + " lv" + std::to_string(numberOf(json_object_get(record, "level"), 1));
        // Counts of zero are dropped and the rest sorted by name, so a stored 0 and an absent
        // entry read the same: {"b": 0, "a": 2} adds only " a+2".
        std::map<std::string, long long> seeds;
        const char* key;
        json_t* value;
        json_object_foreach(json_object_get(record, "plus"), key, value) {
            if (numberOf(value, 0) != 0) seeds[key] = numberOf(value, 0);
        }
        for (const auto& [name, count] : seeds) text += " " + name + "+" + std::to_string(count);
        first = false;
    }
    std::map<std::string, std::string> abilities;
    std::map<std::string, std::string> faces;
    for (const auto& [id, record] : recordsOf(user, tovra::UserDataManager::BLOCK_GUARDIAN_INFO, false, keep)) {
        // Keyed by guardian id, not by record id. Should two records name the same guardian, the
        // later one in record order replaces the earlier.
        const std::string guardian = textOf(json_object_get(record, "guardian_id"));
        if (guardian.empty()) continue;
        const std::string face = textOf(json_object_get(record, "face_image_name"));
        // Both numbers default to 0, so a guardian without ability data prints 0/0.
        abilities[guardian] = std::to_string(numberOf(json_object_get(record, "ability_id"), 0)) + "/" +
                              std::to_string(numberOf(json_object_get(record, "ability_exp"), 0));
        faces[guardian] = face.empty() ? "-" : face;
    }
    auto joined = [](const std::map<std::string, std::string>& pairs, const char* between) {
        std::string out;
        // The separator goes before every pair but the first; `out` cannot stay empty after a
        // pair, since each adds at least "=".
        for (const auto& [key, value] : pairs) out += (out.empty() ? "" : between) + key + "=" + value;
        return out;
    };
    text += "]; guardian_abilities [" + joined(abilities, " ") + "]; guardian_faces [" + joined(faces, " ") + "]";
    const auto info = user->findByIdentifier(tovra::UserDataManager::BLOCK_INFO, user->getUid());
    // A missing user_info record needs no test of its own: jansson gives null for a key of a null
    // object, so each number comes out as "-".
    auto infoNumber = [&info](const char* key) { return numberOr(numberOf(json_object_get(info.get(), key), -1)); };
    text += "; current_preset " + infoNumber("current_equipment_id") + "; accessory_slots " +
            infoNumber("accessory_slot_count") + "; limits [max_guardian_count=" + infoNumber("max_guardian_count") +
            " max_item_count=" + infoNumber("max_item_count") + "]";
    // The bookmarks naming a player, the decorated floor blocks, the achievements, the
    // invitations naming a friend.
    std::map<std::string, std::string> bookmarks;
    for (const auto& [id, record] : recordsOf(user, tovra::UserDataManager::BLOCK_BOOKMARKS, false, keep)) {
        // A record without a player object gives an empty id here and is left out below.
        const std::string player = textOf(json_object_get(json_object_get(record, "player"), "user_id"));
        if (!player.empty()) bookmarks[player] = textOf(json_object_get(record, "id"));
    }
    text += "; bookmarks [" + joined(bookmarks, " ") + "]";
    // A numeric key puts block 9 before block 10, which text keys would not.
    std::map<long long, std::string> decorations;
    for (const auto& [id, record] : recordsOf(user, tovra::UserDataManager::BLOCK_DECORATIONS, false, keep)) {
        // Tests for presence, not value: a stored index 0 is kept, while a record without one
        // would otherwise also land at 0.
        if (!json_object_get(record, "floor_block_index")) continue;
        std::string parts = "preset " + std::to_string(numberOf(json_object_get(record, "preset_id"), 0));
        for (const char* part : {"wallpaper", "exterior", "picture1", "picture2"})
            parts += std::string(" ") + part + "=" + textOf(json_object_get(record, part));
        decorations[numberOf(json_object_get(record, "floor_block_index"), 0)] = parts;
    }
    text += "; decorations [";
    first = true;
    for (const auto& [floor, parts] : decorations) {
        text += (first ? "" : ", ") + std::to_string(floor) + ":" + parts;
        first = false;
    }
    std::map<long long, long long> achievements;
    // The one table here read as a book, so its fields come from inside each record's
    // "json_value".
    for (const auto& [id, record] : recordsOf(user, tovra::UserDataManager::BLOCK_ACHIEVEMENT_PROGRESS, true, keep)) {
        const long long achievement = numberOf(json_object_get(record, "achievement_id"), 0);
        // An id of 0 or less, which includes a missing one, is left out; a record without progress
        // counts as 1.
        if (achievement > 0) achievements[achievement] = numberOf(json_object_get(record, "progress"), 1);
    }
    text += "]; achievements [";
    first = true;
    for (const auto& [id, progress] : achievements) {
        text += (first ? "" : " ") + std::to_string(id) + "=" + std::to_string(progress);
        first = false;
    }
    std::map<std::string, std::string> invitations;
    for (const auto& [id, record] : recordsOf(user, tovra::UserDataManager::BLOCK_USER_INVITATIONS, false, keep)) {
        const std::string social = textOf(json_object_get(record, "social_id"));
        if (!social.empty()) invitations[social] = textOf(json_object_get(record, "id"));
    }
    text += "]; invitations [" + joined(invitations, " ") + "]";
    text += std::string("; stone_shares_left ") + (user->getIsPowerStoneShareAvailable() ? "all" : "not all");
    const auto mail = user->getMailCategoryState();
    // Without a mail state both counts read 0, the same as with no unread mail.
    text += "; unread_mail [1=" + std::to_string(mail ? mail->getUnreadNoticeCount() : 0) +
            " 2=" + std::to_string(mail ? mail->getUnreadFriendCount() : 0) + "]";
    const auto barrel = user->getVisitorSummary();
    text += "; barrel " + std::to_string(barrel ? barrel->getGetCoins() : 0);
    text += std::string("; login_bonus ") + (user->getHasLoginBonus() ? "waiting" : "none");
    return text;
}

}  // namespace

extern "C" const char* tovra_host_monkey_player_data(const char* towers) {
    static std::string text;
    tovra::UserDataManager* user = tovra::UserDataManager::getInstance();
    // Master ids, one for each item owned: duplicates stay, so two copies of item 5 print "5 5"
    // and count as 2.
    std::vector<int> ids;
    for (const auto& item : user->getAllItems())
        if (item) ids.push_back(item->getMasterItemId());
    std::sort(ids.begin(), ids.end());
    text = "coins " + std::to_string(user->getCoins()) + "; gems " + std::to_string(user->getTotalGems()) + "; items " +
           std::to_string(ids.size()) + " [";
    for (size_t i = 0; i < ids.size(); ++i) text += (i ? " " : "") + std::to_string(ids[i]);
    // User item ids here, not master ids, because the lock belongs to the single item.
    std::set<std::string> locked;
    for (const auto& item : user->getAllItems())
        if (item && item->getIsLocked()) locked.insert(item->getUserItemId());
    text += "]; locked [";
    bool first = true;
    for (const std::string& id : locked) {
        text += (first ? "" : " ") + id;
        first = false;
    }
    // A material sold to its last is kept at no quantity: the books hold none.
    std::map<int, int> materials;
    // Several records of one item are added up: quantities 3 and 4 print as x7.
    for (const auto& material : user->getUserMaterials())
        if (material && material->getQuantity() > 0) materials[material->getItemId()] += material->getQuantity();
    text += "]; materials [";
    first = true;
    for (const auto& [id, count] : materials) {
        text += (first ? "" : " ") + std::to_string(id) + " x" + std::to_string(count);
        first = false;
    }
    text += "]; decks [";
    first = true;
    for (int id = 1; id <= 5; ++id) {
        const auto deck = tovra::GuardianDeckManager::getInstance()->getGuardianDeckModel(id);
        if (!deck) continue;
        std::string positions;
        // A deck prints when it has a name or at least one guardian; an existing deck with neither
        // is treated like a missing one.
        bool any = !deck->getName().empty();
        for (int position = 1; position <= 4; ++position) {
            const std::string guardian = deck->getGuardianId(position);
            any = any || !guardian.empty();
            // The "-" keeps the place of an empty position: guardians 8 and 9 at positions 1 and 3
            // print as " 8 - 9 -".
            positions += " " + (guardian.empty() ? std::string("-") : guardian);
        }
        if (!any) continue;
        text += (first ? "" : "; ") + std::to_string(id) + " " + deck->getName() + ":" + positions;
        first = false;
    }
    // The guardians by guardian id (a locked one marked "*"), and the presets as the store keeps them: each filled slot's
    // text (a user item id; the head slot as the headdress answer set it), an empty slot (no
    // text, or the empty text, as the slot readers take it) and an empty preset left out.
    std::set<std::string> guardians;
    for (const auto& guardian : user->getGuardiansInfo(false))
        if (guardian && !guardian->getGuardianId().empty())
            guardians.insert(guardian->getGuardianId() + (guardian->getIsLocked() ? "*" : ""));
    text += "]; guardians [";
    first = true;
    for (const std::string& id : guardians) {
        text += (first ? "" : " ") + id;
        first = false;
    }
    text += "]; presets [";
    first = true;
    for (int id = 1; id <= 5; ++id) {
        const auto preset = user->findByIdentifier(tovra::UserDataManager::BLOCK_EQUIPMENTS, std::to_string(id));
        // Also skips a preset that is not stored, since a null pointer is no JSON object.
        if (!json_is_object(preset.get())) continue;
        std::map<std::string, std::string> slots;
        const char* slot;
        json_t* item;
        json_object_foreach(preset.get(), slot, item) {
            // "equipment_id" is passed over because it is not a slot; the preset's number is
            // already printed from `id`.
            if (std::string(slot) != "equipment_id" && json_is_string(item) && json_string_length(item) > 0)
                slots[slot] = json_string_value(item);
        }
        if (slots.empty()) continue;
        text += (first ? "" : "; ") + std::to_string(id) + ":";
        for (const auto& [key, value] : slots) text += " " + key + "=" + value;
        first = false;
    }
    const auto info = user->getUserInfo();
    // Without user info the title reads 0, the name is empty and the face is "-".
    text += "]; title " + std::to_string(info ? info->getTitleKey() : 0);
    const std::string face = info ? info->getFaceImageName() : std::string();
    text += "; name " + (info ? info->getName() : std::string()) + "; face " + (face.empty() ? std::string("-") : face);
    text += "; towers [";
    // `towers` is a list of type/id words parted by white space; null gives an empty list. Unlike
    // the lists above, this one keeps the caller's order and repeats.
    std::istringstream names(towers ? towers : "");
    std::string name;
    first = true;
    while (names >> name) {
        const size_t slash = name.find('/');
        if (slash == std::string::npos) continue;
        // atoi stops at the slash, so "3/12" gives type 3 and id "12". Only the first slash
        // splits, and a word without one is skipped.
        const int type = std::atoi(name.c_str());
        const std::string id = name.substr(slash + 1);
        auto visit = user->getUserTowerVisitsModel(type, id);
        // A tower with no stored visit prints 0 for both floors, so it reads the same as one with
        // nothing cleared or reached.
        text += (first ? "" : "; ") + name + " cleared " + std::to_string(visit ? visit->getMaxClearedFloor() : 0) +
                ", reached " + std::to_string(visit ? visit->getMaxReachedFloor() : 0);
        first = false;
    }
    text += "]";
    text += storeRecords(user);
    return text.c_str();
}
