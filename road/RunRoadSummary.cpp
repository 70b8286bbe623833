// What the road did, kept in the data folder for a resumed process; the summary's lines and the
// results handed to the host's checks.
#include "road/RunRoad.h"

#include <jansson.h>

#include <algorithm>
#include <type_traits>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "app/StateManager.h"
#include "manager/BattleManager.h"
#include "manager/DungeonManager.h"
#include "manager/UserDataManager.h"
#include "model/FighterModel.h"
#include "model/FloorModel.h"
#include "model/PlayerModel.h"
#include "model/RoomModel.h"
#include "model/UserItemModel.h"
#include "platform/engine/EngineTesting.h"
#include "platform/engine/Node.h"
#include "platform/files/Files.h"
#include "road/HostFinger.h"
#include "road/RoadTap.h"
#include "road/RunRoadShared.h"
#include "screen/dungeon/DungeonScene.h"
#include "ui/MoneyPanel.h"

namespace tovra::host_road {

// --- what the road did, kept in the data folder ----------------------------------------------

namespace {

// One fixed name serves each run, so remember overwrites what an earlier run left; recall tells
// them apart by the tower id inside.
std::string memoryFile() { return engine::Files::instance().writablePath() + "run-road-memory.json"; }

// The caller owns the returned array, and memoryText hands it on to its object. A std::set is
// walked in sorted order, so equal sets give equal text, which the comparison in remember relies
// on.
json_t* keysJson(const std::set<std::string>& keys) {
    json_t* list = json_array();
    for (const auto& key : keys) json_array_append_new(list, json_string(key.c_str()));
    return list;
}

// Adds to the set without clearing it. A missing list has size 0 and entries that are not strings
// are skipped.
void readKeys(json_t* list, std::set<std::string>& into) {
    size_t i;
    json_t* key;
    json_array_foreach(list, i, key) {
        if (json_is_string(key)) into.insert(json_string_value(key));
    }
}

}  // namespace

std::string RunRoad::playerWallet() const {
    UserDataManager* user = UserDataManager::getInstance();
    return "coins " + std::to_string(user->getCoins()) + ", gems " + std::to_string(user->getTotalGems()) + ", items " +
           itemsText(user->getAllItems());
}

// Builds the JSON by hand, which works without escaping because only numbers go in, for example
// {"coins":120,"gems":5,"items":[3,7]}. Items keep the order the player's list has, unlike the
// sorted text of playerWallet.
std::string RunRoad::walletJson() {
    UserDataManager* user = UserDataManager::getInstance();
    std::string items;
    for (const auto& item : user->getAllItems())
        if (item) items += (items.empty() ? "" : ",") + std::to_string(item->getMasterItemId());
    return "{\"coins\":" + std::to_string(user->getCoins()) + ",\"gems\":" + std::to_string(user->getTotalGems()) +
           ",\"items\":[" + items + "]}";
}

// Assembles one JSON object from text. Each piece before the last ends in a comma, so room_steps
// has to stay last or the commas must be moved.
std::string RunRoad::results() const {
    auto ids = [](const std::vector<int>& list) {
        std::string text;
        for (int id : list) text += (text.empty() ? "" : ",") + std::to_string(id);
        return "[" + text + "]";
    };
    // Leaves a trailing comma, so a field built with it cannot close the object.
    auto field = [](const char* key, long long value) { return std::string("\"") + key + "\":" + std::to_string(value) + ","; };
    std::string out = "{";
    out += std::string("\"finished\":") + (outcome_ == Outcome::Finished ? "true" : "false") + ",";
    // The credited coins count only for a resumed run; otherwise 0 is given.
    out += field("shown_coins", shownCoins_) + field("entry_price", entryPrice_) +
           field("credited_before", resumed_ ? creditedCoins_ : 0);
    out += "\"shown_items\":" + ids(shownItems_) + ",";
    // The wallets are put in as they are, without quotes, so they must already be JSON text such
    // as walletJson gives. An empty one becomes null.
    out += "\"before\":" + (beforeJson_.empty() ? std::string("null") : beforeJson_) + ",";
    out += "\"after\":" + (afterJson_.empty() ? std::string("null") : afterJson_) + ",";
    out += "\"bought\":" + ids(bought_) + "," + field("bought_coins", boughtCoins_);
    out += "\"sold\":" + ids(sold_) + "," + field("sold_coins", soldCoins_);
    out += "\"sent_home\":" + ids(sentHome_) + "," + field("sent_gems", sentGems_);
    out += "\"keys_used\":" + ids(keysUsed_) + ",";
    out += "\"thrown\":" + ids(thrownFinds_) + ",";
    out += field("continues_offered", continuesOffered_) + field("continues_paid", continuesPaid_) +
           field("continues_applied", continuesApplied_) + field("continue_gems", continueGemsPaid_);
    out += "\"reward_gems\":" + std::to_string(shownRewardGems_) + ",";
    std::string steps;
    // Each step is already a whole JSON object, written by noteRoomStep, and only needs joining.
    for (const auto& step : roomSteps_) steps += (steps.empty() ? "" : ",") + step;
    out += "\"room_steps\":[" + steps + "]}";
    return out;
}

void RunRoad::noteCoinStep(DungeonScene* scene) {
    // The counter counts toward what it shows: its target. A scene built again brings a counter
    // that counts up from 0 to the run's coins, which is no step.
    MoneyPanel* counter = scene->getCoinPanel();
    // Another panel than last time, or none where there was one, drops the baseline: -1 means that
    // no value has been accepted yet.
    if (counter != counterNode_.get()) {
        counterNode_ = counter;
        counterSeen_ = -1;
    }
    const long long shows = counter ? counter->getTarget() : run()->getCoins();
    if (counterSeen_ < 0) {
        // The baseline is taken only once the counter agrees with the run. A new counter showing 0
        // while the run has 150 coins is waited for; at 150 it is accepted, and a later target of
        // 180 is noted as a step of 30.
        if (shows == run()->getCoins()) counterSeen_ = shows;
        return;
    }
    if (shows == counterSeen_) return;
    // A fall in coins gives a negative amount. The step is placed in the room the run stands in at
    // this call, so it has to be noted before the run moves on.
    noteRoomStep(true, shows - counterSeen_);
    counterSeen_ = shows;
}

namespace {

// Flattens ids however deep they are nested: [[11,12],13] adds 11, 12 and 13, and a bare integer
// adds itself. A null source adds nothing. json_array_append takes its own reference, so the
// source can be released afterwards.
void appendIds(json_t* from, json_t* into) {
    if (json_is_integer(from)) json_array_append(into, from);
    size_t i;
    json_t* v;
    json_array_foreach(from, i, v) {
        if (json_is_array(v))
            appendIds(v, into);
        else if (json_is_integer(v))
            json_array_append(into, v);
    }
}

}  // namespace

// Stores one change together with the place it happened, as compact JSON text that results later
// joins. The jansson calls accept null, so a missing room or a record that does not parse still
// gives a step, with an empty served type and no monsters.
void RunRoad::noteRoomStep(bool coins, long long amount) {
    auto room = run()->getCurrentRoom();
    json_t* step = json_object();
    json_object_set_new(step, "what", json_string(coins ? "coins" : "item"));
    json_object_set_new(step, "amount", json_integer(amount));
    json_object_set_new(step, "floor", json_integer(run()->getFloorNum()));
    json_object_set_new(step, "x", json_integer(run()->getPlayerX()));
    json_object_set_new(step, "y", json_integer(run()->getPlayerY()));
    json_object_set_new(step, "signature", json_string(run()->getSignature().c_str()));
    // What the laid-out room keeps of the record the server served for it.
    json_t* record = room ? json_loads(room->getData().c_str(), 0, nullptr) : nullptr;
    const char* served = json_string_value(json_object_get(record, "type"));
    // json_string gives null for a null pointer and the field would then be left out; the empty
    // string keeps it present.
    json_object_set_new(step, "served", json_string(served ? served : ""));
    json_object_set_new(step, "type", json_string(roomName(room ? room->getType() : 0).c_str()));
    json_t* monsters = json_array();
    // The ids are gathered under three names, as single numbers or lists, and end up in one flat
    // array in this order.
    for (const char* key : {"monster_ids", "boss_id", "seq_monster_ids"}) appendIds(json_object_get(record, key), monsters);
    json_object_set_new(step, "monsters", monsters);
    // served points into the record, so the record can be released only after that text has been
    // copied into the step.
    json_decref(record);
    char* text = json_dumps(step, JSON_COMPACT);
    json_decref(step);
    if (text) roomSteps_.push_back(text);
    // json_dumps allocates the text with malloc by default, so it is freed here once copied; null
    // is accepted.
    std::free(text);
}

// Writes the state as totals over the whole run, this process and those before it, so that a
// further resume needs only the latest file.
std::string RunRoad::memoryText() const {
    json_t* memory = json_object();
    json_object_set_new(memory, "tower_id", json_string(g_towerId.c_str()));
    json_object_set_new(memory, "seen", keysJson(roomsSeen_));
    json_object_set_new(memory, "done", keysJson(roomsDone_));
    // The cells go with their floor, because a cell is y * width + x: at width 5, room (2,1) is
    // cell 7 on any floor.
    json_object_set_new(memory, "floor", json_integer(lastFloor_));
    json_t* cells = json_array();
    for (int cell : visitedCells_) json_array_append_new(cells, json_integer(cell));
    json_object_set_new(memory, "visited", cells);
    json_t* answered = json_object();
    for (const auto& [kind, n] : roomsAnswered_) json_object_set_new(answered, kind.c_str(), json_integer(n));
    // Adds the earlier counts to this process's: 1 shop now and 2 before are written as 3. A kind
    // answered only before the resume is still carried over.
    for (const auto& [kind, n] : answeredBefore_) {
        json_t* now = json_object_get(answered, kind.c_str());
        json_object_set_new(answered, kind.c_str(), json_integer(n + (now ? json_integer_value(now) : 0)));
    }
    json_object_set_new(memory, "answered", answered);
    json_object_set_new(memory, "continues_paid", json_integer(continuesPaid_ + continuesPaidBefore_));
    // Sorted keys make the text depend on the content alone, so remember can compare it as a
    // string.
    char* text = json_dumps(memory, JSON_SORT_KEYS | JSON_COMPACT);
    json_decref(memory);
    std::string out = text ? text : "";
    std::free(text);
    return out;
}

void RunRoad::remember() {
    // Outside the dungeon nothing is written, so the last memory of the run stays on disk.
    if (!inDungeon_) return;
    std::string text = memoryText();
    // Unchanged text ends the call here, without touching the disk.
    if (text == remembered_) return;
    // Written beside and renamed over, so a kill leaves the old memory or the new one whole.
    const std::string path = memoryFile();
    {
        // The inner block closes the stream, and so flushes it, before the file is renamed.
        std::ofstream out(path + ".new", std::ios::trunc);
        out << text;
        // With the stream failed, the old file and remembered_ stay as they are, so the next call
        // tries again.
        if (!out) return;
    }
    std::error_code ignored;
    // The overload with an error code does not throw when the rename fails.
    std::filesystem::rename(path + ".new", path, ignored);
    remembered_ = std::move(text);
}

// Needs g_towerId set and the run already on its floor, since both are compared with the file. A
// missing file reads as empty text, which does not parse, and leaves the road with no memory.
void RunRoad::recall() {
    std::ifstream in(memoryFile());
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    json_t* memory = json_loads(text.c_str(), 0, nullptr);
    if (!memory) return;
    const char* tower = json_string_value(json_object_get(memory, "tower_id"));
    // A memory of another tower is ignored as a whole; its room keys could match rooms of this run
    // by floor and cell.
    if (tower && g_towerId == tower) {
        readKeys(json_object_get(memory, "seen"), roomsSeen_);
        readKeys(json_object_get(memory, "done"), roomsDone_);
        // On another floor the same cell numbers mean other rooms, and wantsVisit would pass over
        // rooms never entered.
        if (json_integer_value(json_object_get(memory, "floor")) == run()->getFloorNum()) {
            size_t i;
            json_t* cell;
            json_array_foreach(json_object_get(memory, "visited"), i, cell) {
                visitedCells_.insert(static_cast<int>(json_integer_value(cell)));
            }
        }
        const char* kind;
        json_t* n;
        json_object_foreach(json_object_get(memory, "answered"), kind, n) {
            // Kept apart from roomsAnswered_, so the summary counts this process only, while
            // wantsVisit and memoryText add the two together.
            answeredBefore_[kind] = static_cast<int>(json_integer_value(n));
        }
        // Lets paysContinue see a continue paid before the resume, so that an offer is not paid a
        // second time in the same run.
        continuesPaidBefore_ = static_cast<int>(json_integer_value(json_object_get(memory, "continues_paid")));
        say("recalled what the road did before the resume: " + std::to_string(roomsDone_.size()) +
            " rooms answered, " + std::to_string(visitedCells_.size()) + " cells of this floor visited");
    }
    // The tower and kind strings belong to this object, so it is released last.
    json_decref(memory);
}

// The lines on rooms, which summary places among its own. The counts cover this process; what was
// recalled from an earlier one is not added.
std::string RunRoad::roomsSummary() const {
    auto counts = [](const std::map<std::string, int>& kinds) {
        std::string text;
        // Kinds come in the map's alphabetical order, for example "shop 1, spa 2", and an empty
        // map reads "none".
        for (const auto& [kind, n] : kinds) text += (text.empty() ? "" : ", ") + kind + " " + std::to_string(n);
        return text.empty() ? std::string("none") : text;
    };
    std::ostringstream out;
    out << "  rooms met        " << counts(roomsMet_) << "\n";
    out << "  rooms answered   " << counts(roomsAnswered_) << "\n";
    out << "  rooms moved      bought " << itemsText(bought_) << " for " << boughtCoins_ << " coins, sold "
        << itemsText(sold_) << " for " << soldCoins_ << " coins, sent home " << itemsText(sentHome_) << " for "
        << sentGems_ << " gems, keys used " << itemsText(keysUsed_) << "\n";
    // A full bag met: what the road threw away to keep a find, and the boxes it left shut.
    if (!thrown_.empty() || boxesLeft_ > 0)
        out << "  full bag         thrown away " << itemsText(thrown_) << ", " << boxesLeft_ << " box"
            << (boxesLeft_ == 1 ? "" : "es") << " left shut\n";
    return out.str();
}

// Lays out the result for a reader, while results gives much of the same as JSON for the checks.
std::string RunRoad::summary() const {
    std::ostringstream out;
    out << "  run              " << (outcome_ == Outcome::Finished ? "finished" : outcome_ == Outcome::Stopped ? "stopped" : "not finished")
        << (resumed_ ? " (resumed)" : "") << "\n";
    // The last floor is kept as a flag outside floorsCleared_ and adds one here when it was
    // cleared.
    out << "  floors cleared   " << floorsCleared_ + (lastFloorCleared_ ? 1 : 0) << "\n";
    out << "  battles          " << battlesWon_ << " won, " << battlesLost_ << " lost, " << commands_ << " commands\n";
    out << "  turns            " << moves_ << " steps, " << turnsLeft_ << " turns left, " << treasures_
        << " treasure" << (treasures_ == 1 ? "" : "s") << " opened, " << runCoins_ << " run coins\n";
    out << "  results shown    coins " << shownCoins_ << " less the entry price " << entryPrice_;
    // The credited coins are named only for a resumed run, matching the 0 that results gives
    // otherwise.
    if (resumed_) out << " and the " << creditedCoins_ << " credited before the resume";
    out << ", items " << itemsText(shownItems_) << "\n";
    out << "  continues        " << continuesOffered_ << " offered, " << continuesPaid_ << " paid, " << continuesApplied_
        << " applied\n";
    out << "  gems shown       " << continueGemsPaid_ << " paid for continues, " << shownRewardGems_
        << " rewarded\n";
    out << roomsSummary();
    // An empty text means that no wallet was stored at that point, and the line says so.
    out << "  before the run   " << (before_.empty() ? "(never home)" : before_) << "\n";
    out << "  after the run    " << (after_.empty() ? "(not back home)" : after_) << "\n";
    // The time is given only for a finished run; snprintf keeps the text within the buffer.
    if (outcome_ == Outcome::Finished) {
        char wall[64];
        std::snprintf(wall, sizeof wall, "%.2f s wall", wallSeconds_);
        out << "  run time         " << wall << "\n";
    }
    return out.str();
}

}  // namespace tovra::host_road
