/*
 * Runs the duel tower's state: the parties on offer, the chosen rival, the fighters' data, the
 * clock and the ranks after the fight, with much of it mirrored in the settings store. A server
 * answer starts a new run through loadDuelData(), which resets, collects the parties and stores
 * the answer; load() later rebuilds the run by parsing that stored answer along the same path.
 * Choosing a rival comes next, and getResult() and setBattleEndData() both work from that choice.
 * Outside the duel tower, state changes and party loading do nothing.
 */
#include "manager/DuelManager.h"

#include <cstdlib>

#include "Classes/Util/Converter.h"
#include "manager/DungeonManager.h"
#include "manager/UserDataManager.h"
#include "master/MasterAbilityModel.h"
#include "master/MasterTowerConfigModel.h"
#include "model/DuelPartyModel.h"
#include "model/PlayerModel.h"
#include "model/RankingPlayerModel.h"
#include "model/RoomModel.h"
#include "model/StatusModel.h"
#include "store/SharedJson.h"
#include "store/UserDefaultManager.h"

namespace tovra {

namespace {

UserDefaultManager* settings() { return UserDefaultManager::getInstance(); }

// strtol gives 0 for a text without digits, so a key that was never stored reads as time 0.
long readUnixTime(const std::string& text) { return std::strtol(text.c_str(), nullptr, 10); }

// The rows of "ranking_list": an array's entries in order or an object's values in its order;
// anything else gives none.
DuelManager::RankingList rankingRows(const json_t* holder) {
    DuelManager::RankingList rows;
    // Only read here; the object walk wants a non-const pointer.
    json_t* list = json_is_object(holder) ? json_object_get(holder, "ranking_list") : nullptr;
    const auto add = [&rows](const json_t* entry) {
        // An entry that makes no row is dropped here, which lets setBattleEndData use the rows
        // without a null test.
        if (auto row = RankingPlayerModel::create(entry)) rows.push_back(row);
    };
    if (json_is_array(list)) {
        for (size_t i = 0; i < json_array_size(list); ++i) add(json_array_get(list, i));
    } else if (json_is_object(list)) {
        const char* key;
        json_t* entry;
        json_object_foreach(list, key, entry) add(entry);
    }
    return rows;
}

}  // namespace

// Created on the first call and never deleted, so no destructor runs at exit while other
// singletons may be going away.
DuelManager* DuelManager::getInstance() {
    static DuelManager* instance = new DuelManager();
    return instance;
}

bool DuelManager::inDuelTower() const { return DungeonManager::getInstance()->getTowerType() == TOWER_TYPE_DUEL; }

// Forgets the run in memory. With start false it ends there, in state NONE; with start true it
// also sets the clock and the start level and stores them for load().
void DuelManager::reset(bool start) {
    party_.clear();
    currentDuelParty_.reset();
    status_.reset();
    ally1_.reset();
    ally2_.reset();
    isWin_ = false;
    if (!start) {
        setState(DUEL_STATE_NONE);
        return;
    }
    auto* dungeon = DungeonManager::getInstance();
    // Without a tower configuration both times keep their former values, and the limit stored
    // below is that former one.
    if (const auto config = dungeon->getTowerConfig()) {
        time_ = timeLimit_ = static_cast<float>(config->getTimeLimit());
    }
    // The moment of entry is stored next to the limit, since load() works out the remaining time
    // from the two.
    lastInTime_ = UserDataManager::getInstance()->getCurrentTimestamp();
    settings()->setStringForKey(KEY_DUEL_TIME_LIMIT, Converter::toString(timeLimit_));
    settings()->setStringForKey(KEY_DUEL_LAST_IN_TIME, std::to_string(lastInTime_));
    startLevel_ = dungeon->getEnterLevel();
    settings()->setIntegerForKey(KEY_DUEL_START_LEVEL, startLevel_);
}

// Stores the state together with the run's other data. The null answer leaves the stored server
// answer as it is.
void DuelManager::setState(DuelState state) {
    if (!inDuelTower()) return;
    state_ = state;
    settings()->setIntegerForKey(KEY_DUEL_STATE, state);
    save(nullptr);
}

// Reads the parties from rooms of the duel type on all floors and appends them to the list. Only a
// server answer resets first; a caller passing false has to clear the list itself, as load() does.
// The state becomes LOADED even when no party was found.
void DuelManager::loadDuelData(const json_t* response, bool fromServer) {
    if (!inDuelTower()) return;
    // Has to come before the walk, because the reset empties the list that the walk fills.
    if (fromServer) reset(true);
    inDuel_ = true;
    // Members that are missing or of another kind are skipped.
    const json_t* floors = json_is_object(response) ? json_object_get(response, "floors") : nullptr;
    // json_array_size gives 0 for null or a value that is not an array, so missing floors, rooms
    // or parties just end their loop.
    for (size_t f = 0; f < json_array_size(floors); ++f) {
        const json_t* floor = json_array_get(floors, f);
        const json_t* rooms = json_is_object(floor) ? json_object_get(floor, "rooms") : nullptr;
        for (size_t r = 0; r < json_array_size(rooms); ++r) {
            const json_t* room = json_array_get(rooms, r);
            const json_t* type = json_is_object(room) ? json_object_get(room, "type") : nullptr;
            // The kind is tested first because json_string_value gives null for anything but a
            // string, and a std::string must not be built from null.
            if (!json_is_string(type) || std::string(json_string_value(type)) != SERVER_DUEL_ROOMS_TYPE) continue;
            const json_t* parties = json_object_get(room, "parties");
            for (size_t p = 0; p < json_array_size(parties); ++p) {
                if (auto party = DuelPartyModel::create(json_array_get(parties, p))) party_.push_back(party);
            }
        }
    }
    setState(DUEL_STATE_LOADED);
    // The whole answer is stored, not the parties made from it, so that load() can run it through
    // this same method.
    if (fromServer) save(response);
}

void DuelManager::save(const json_t* response) {
    auto* store = settings();
    if (response) {
        // json_dumps returns null on failure, which leaves the stored answer untouched. The text
        // belongs to the caller, and free accepts null.
        char* text = json_dumps(response, JSON_COMPACT);
        if (text) store->setStringForKey(KEY_DUEL_DATA, text);
        std::free(text);
    }
    // Unset members are not written. load() gets here through loadDuelData and setState before it
    // has read these keys, and in a fresh process empty values would wipe the texts it is about to
    // read. Of the rival only the user id is kept.
    if (currentDuelParty_) store->setStringForKey(KEY_DUEL_CURRENT_PARTY, currentDuelParty_->getUserId());
    if (status_) store->setStringForKey(KEY_DUEL_STATUS, status_->putModelToJsonString());
    if (ally1_) store->setStringForKey(KEY_DUEL_ALLY1, ally1_->putModelToJsonString());
    if (ally2_) store->setStringForKey(KEY_DUEL_ALLY2, ally2_->putModelToJsonString());
    store->setBoolForKey(KEY_DUEL_WIN, isWin_);
}

void DuelManager::load() {
    auto* store = settings();
    const std::string data = store->getStringForKey(KEY_DUEL_DATA, "");
    if (!data.empty()) {
        auto parsed = adoptJson(json_loads(data.c_str(), 0, nullptr));
        // A stored answer that does not read leaves the list and the state alone. One that
        // does replaces the list, so coming back to the foreground twice offers each party once.
        if (parsed && json_is_object(parsed.get()) && inDuelTower()) {
            party_.clear();
            loadDuelData(parsed.get(), false);
        }
    }
    // Needs the party list from the step above, because the stored id is looked up in it.
    const std::string rival = store->getStringForKey(KEY_DUEL_CURRENT_PARTY, "");
    if (!rival.empty()) selectDuelParty(rival);
    const std::string status = store->getStringForKey(KEY_DUEL_STATUS, "");
    if (!status.empty()) {
        status_ = StatusModel::create();
        status_->setJsonStringToModel(status);
    }
    const std::string ally1 = store->getStringForKey(KEY_DUEL_ALLY1, "");
    if (!ally1.empty()) ally1_ = PlayerModel::createFromJsonString(ally1);
    const std::string ally2 = store->getStringForKey(KEY_DUEL_ALLY2, "");
    if (!ally2.empty()) ally2_ = PlayerModel::createFromJsonString(ally2);
    isWin_ = store->getBoolForKey(KEY_DUEL_WIN, false);
    lastInTime_ = readUnixTime(store->getStringForKey(KEY_DUEL_LAST_IN_TIME, ""));
    timeLimit_ = Converter::toFloat(store->getStringForKey(KEY_DUEL_TIME_LIMIT, ""));
    // The clock runs on while the game is closed.
    const long now = UserDataManager::getInstance()->getCurrentTimestamp();
    // With a limit of 300, entry at 1000 and the time now 1120, 180 seconds remain. At 1400 the
    // result is -100: a run that expired while away shows as a negative time.
    time_ = timeLimit_ - static_cast<float>(now - lastInTime_);
    startLevel_ = store->getIntegerForKey(KEY_DUEL_START_LEVEL, 0);
}

// Refreshes only the moment of entry; the remaining time is not worked out again.
void DuelManager::reloadLastInTime() {
    lastInTime_ = readUnixTime(settings()->getStringForKey(KEY_DUEL_LAST_IN_TIME, ""));
}

// An id that is not in the list leaves the earlier choice in place.
void DuelManager::selectDuelParty(const std::string& userId) {
    for (const auto& party : party_) {
        if (party && party->getUserId() == userId) {
            currentDuelParty_ = party;
            return;
        }
    }
}

// A room counts by its type or else by its shape: doors up and down with walls on both sides. A
// door to the right, for example, fails the shape test.
bool DuelManager::isDuel() const {
    if (!inDuelTower()) return false;
    const auto room = DungeonManager::getInstance()->getCurrentRoom();
    if (!room) return false;
    if (room->getType() == 21) return true;
    return room->getGate(DIRECTION_UP) == RoomModel::GATE_DOOR && room->getGate(DIRECTION_DOWN) == RoomModel::GATE_DOOR &&
           room->getGate(DIRECTION_RIGHT) == RoomModel::GATE_WALL && room->getGate(DIRECTION_LEFT) == RoomModel::GATE_WALL;
}

// Builds the duel's report as compact JSON. Without a chosen rival it takes the first party and
// keeps that choice, so the call can change what later methods see. Ranks that are not known go
// out as null, not 0.
std::string DuelManager::getResult() {
    if (!currentDuelParty_ && !party_.empty()) currentDuelParty_ = party_.front();
    auto root = adoptJson(json_object());
    json_object_set_new(root.get(), "my_rank", myRank_ == 0 ? json_null() : json_integer(myRank_));
    json_object_set_new(root.get(), "rival_user_id",
                        currentDuelParty_ ? json_string(currentDuelParty_->getUserId().c_str()) : json_null());
    const int rivalRank = currentDuelParty_ ? currentDuelParty_->getRank() : 0;
    json_object_set_new(root.get(), "rival_rank", rivalRank >= 1 ? json_integer(rivalRank) : json_null());
    json_t* guardians = json_array();
    // Both slots are written even when empty, so the array has two entries in a fixed order:
    // without a first ally and with a second of id 12 it is [0,12].
    for (const auto& ally : {ally1_, ally2_}) {
        json_array_append_new(guardians, json_integer(ally ? Converter::toInt(ally->getId()) : 0));
    }
    // The _new call takes over the array's reference, so it needs no release of its own here.
    json_object_set_new(root.get(), "used_guardians", guardians);
    json_t* plus = json_object();
    json_object_set_new(plus, "hp", json_integer(status_ ? status_->getHp() : 0));
    json_object_set_new(plus, "attack", json_integer(status_ ? status_->getAttack() : 0));
    json_object_set_new(plus, "defense", json_integer(status_ ? status_->getDefense() : 0));
    json_object_set_new(plus, "speed", json_integer(status_ ? status_->getSpeed() : 0));
    json_object_set_new(plus, "luck", json_integer(status_ ? status_->getLuck() : 0));
    json_object_set_new(root.get(), "status_plus", plus);
    char* text = json_dumps(root.get(), JSON_COMPACT);
    std::string result = text ? text : "{}";
    std::free(text);
    return result;
}

// Adjusts the received ranking to the duel's outcome before keeping it. Only the player's and the
// rival's rows can change rank; without a chosen rival the ranks stay as received and only the
// levels are set.
void DuelManager::setBattleEndData(const json_t* coinRanking) {
    RankingList rows = rankingRows(coinRanking);
    const int startLevel = DungeonManager::getInstance()->getStartLevel();
    for (const auto& row : rows) row->setLevel(startLevel);

    const auto party = currentDuelParty_;
    const auto info = UserDataManager::getInstance()->getUserInfo();
    const std::string own = info ? info->getId() : std::string();
    if (party) {
        for (const auto& row : rows) {
            int rank = row->getRank();
            // Without user info the own id is empty, and the test keeps a row with an empty id
            // from passing as the player's.
            if (!own.empty() && row->getUserId() == own) {
                // After a win, own rank 8 against a rival at 3 becomes 3, while own rank 2 against
                // a rival at 5 stays 2. A rival rank below 1 is not taken over. After a loss the
                // row gets the own rank noted in the party.
                if (isWin_) {
                    // A win over a better-ranked rival takes the rival's rank.
                    if (party->getRank() != rank && party->getRank() < rank && party->getRank() >= 1) {
                        rank = party->getRank();
                    }
                } else if (party->getMyRank() != rank) {
                    rank = party->getMyRank();
                }
                row->setRank(rank);
                // getResult() reports this value as my_rank, so it shows the adjusted rank only
                // once this has run.
                myRank_ = rank;
            } else if (row->getUserId() == party->getUserId()) {
                // The other half of the exchange: after a win with own rank 8, a rival at 3 drops
                // to 8, but one already at 10 stays there. After a loss the rival's row gets the
                // rank noted in the party.
                if (isWin_) {
                    if (party->getMyRank() != rank && party->getMyRank() > rank) rank = party->getMyRank();
                } else if (party->getRank() != rank) {
                    rank = party->getRank();
                }
                row->setRank(rank);
            }
        }
    }
    // Both lists point to the same row objects, so a change to a row shows in both until
    // setCurrentRankingList replaces the first.
    currentRanking_ = rows;
    battleEndRanking_ = rows;
}

void DuelManager::setCurrentRankingList(const json_t* response) { currentRanking_ = rankingRows(response); }

// Finds nothing until setBattleEndData has filled the list, and the win and loss counts below then
// read as 0.
std::shared_ptr<RankingPlayerModel> DuelManager::ownBattleEndRow() const {
    const auto player = UserDataManager::getInstance()->getPlayerModel(-1);
    if (!player) return nullptr;
    for (const auto& row : battleEndRanking_) {
        if (row && row->getUserId() == player->getId()) return row;
    }
    return nullptr;
}

int DuelManager::getDuelWins() const {
    const auto row = ownBattleEndRow();
    return row && row->getPlayer() ? row->getPlayer()->getDuelWins() : 0;
}

int DuelManager::getDuelLoses() const {
    const auto row = ownBattleEndRow();
    return row && row->getPlayer() ? row->getPlayer()->getDuelLoses() : 0;
}

// Gives pairs of level and ability, the level worked out from the fighter's ability experience on
// each call. Fighters without an ability or its master row are left out, so an index here is not a
// fighter's index.
DuelManager::Abilities DuelManager::getCurrentDuelPartyAbilities() const {
    Abilities abilities;
    if (!currentDuelParty_) return abilities;
    for (const auto& fighter : currentDuelParty_->getFighters()) {
        if (!fighter || fighter->getAbilityId() == 0) continue;
        const auto ability = MasterAbilityModel::get(fighter->getAbilityId());
        if (!ability) continue;
        abilities.emplace_back(ability->calculateLevel(fighter->getAbilityExp()), ability);
    }
    return abilities;
}

}  // namespace tovra
