/*
 * Keeps the state of one tower run behind a single shared instance: the avatar's place on the
 * floor, turns, coins, carried items, the two allies and the battle and gather tallies. A step
 * goes through move, which changes the position, marks the room entered, spends turns and then
 * autosaves. The tower config decides whether turns are free, what a step costs and whether the
 * allies are guardians, so the turn and ally methods ask it first. The ally count feeds the step
 * cost and has to agree with the occupied slots. The item, coin and turn methods change memory
 * alone, while the flag setters near the end write straight to the settings store.
 */
#include "manager/DungeonManager.h"

#include <jansson.h>

#include <algorithm>
#include <limits>

#include "Classes/Util/Converter.h"
#include "Classes/Util/GameClock.h"
#include "app/BGM.h"
#include "app/Config.h"
#include "manager/ImageCacheManager.h"
#include "manager/UserDataManager.h"
#include "master/MasterAbilityModel.h"
#include "master/MasterFloorStatusLockModel.h"
#include "master/MasterItemModel.h"
#include "master/MasterMonsterModel.h"
#include "master/MasterTowerConfigModel.h"
#include "model/AchievementAggregateModel.h"
#include "model/DecorationModel.h"
#include "model/EncounteredMonsterModel.h"
#include "model/FloorModel.h"
#include "model/GuardianInfoModel.h"
#include "model/PartyBattleModel.h"
#include "model/PlayerModel.h"
#include "model/RoomModel.h"
#include "model/UserItemModel.h"
#include "store/SharedJson.h"
#include "store/UserDefaultKeys.h"
#include "store/UserDefaultManager.h"

namespace tovra {

namespace {

UserDefaultManager* settings() { return UserDefaultManager::getInstance(); }

// The step of a direction: 0 up (y - 1), 1 right (x + 1), 2 down (y + 1), 3 left (x - 1).
void stepOf(Direction direction, int& dx, int& dy) {
    // Any value outside the four directions gives 0 and 0, so a neighbour lookup with it lands on
    // the avatar's own room.
    dx = direction == DIRECTION_RIGHT ? 1 : direction == DIRECTION_LEFT ? -1 : 0;
    dy = direction == DIRECTION_DOWN ? 1 : direction == DIRECTION_UP ? -1 : 0;
}

// The floor block index of three floors, (floor - 1) / 3 + 1.
int blockIndexOf(int floorNum) { return (floorNum - 1) / Config::FLOOR_SEPARATE_NORMAL + 1; }

std::string ownUserId() { return UserDataManager::getInstance()->getUid(); }

}  // namespace

DungeonManager* DungeonManager::getInstance() {
    // Made at the first call and never deleted, so a pointer to it stays valid until the process
    // ends.
    static DungeonManager* instance = new DungeonManager();
    return instance;
}

DungeonManager::DungeonManager() : achievementAggregator_(AchievementAggregateModel::create()) {}

// Clears just the expedition flag. Position, items, allies, turns and coins keep their values
// across this call.
void DungeonManager::reset() { isInExpedition_ = false; }

// Without a tower config turns are not free, so steps are charged.
bool DungeonManager::freeTurns() const { return towerConfig_ && towerConfig_->getIsFreeTurn(); }

// Without a tower config the allies do not count as guardians, and the guardian stamina methods
// then do nothing.
bool DungeonManager::guardianAllies() const { return towerConfig_ && towerConfig_->getIsGuardianAlly(); }

// --- position and floor ---

void DungeonManager::setPosition(int x, int y) {
    // Any position is taken as given; the bounds are tested later, in the room lookups.
    playerX_ = x;
    playerY_ = y;
}

std::shared_ptr<RoomModel> DungeonManager::getCurrentRoom() const {
    if (!floorData_) return nullptr;
    const int width = floorData_->getWidth();
    // Both coordinates are tested separately because the rooms lie in one flat list: an x past the
    // right edge would otherwise pick a room of the next row.
    if (playerX_ < 0 || playerY_ < 0 || playerX_ >= width || playerY_ >= floorData_->getHeight()) return nullptr;
    // Rooms are stored row by row. On a floor 5 wide, x 2 and y 3 give index 3 * 5 + 2 = 17.
    return floorData_->getRoom(playerY_ * width + playerX_);
}

// Looks one step ahead without moving the avatar; null means that the step would leave the floor
// or that no floor is set.
std::shared_ptr<RoomModel> DungeonManager::getNextRoom(Direction direction) const {
    if (!floorData_) return nullptr;
    int dx = 0, dy = 0;
    stepOf(direction, dx, dy);
    const int x = playerX_ + dx, y = playerY_ + dy;
    const int width = floorData_->getWidth();
    if (x < 0 || y < 0 || x >= width || y >= floorData_->getHeight()) return nullptr;
    return floorData_->getRoom(y * width + x);
}

// The step is taken without a bounds test, so a caller that must stay on the floor has to ask
// getNextRoom first.
void DungeonManager::move(Direction direction) {
    int dx = 0, dy = 0;
    stepOf(direction, dx, dy);
    playerX_ += dx;
    playerY_ += dy;
    // The position has already changed, so this is the room being entered, not the one left
    // behind. Off the floor there is no room to mark, yet the rest of the step still runs.
    if (auto room = getCurrentRoom()) room->setReached(true);
    // Steps on the balcony and on the ending floors cost no turns.
    if (!isInBalcony_ && !isEndingFloor()) decrementTurn();
    // Comes last so that the new position, the reached mark and the spent turn are all in place
    // when the save runs.
    autoSave();
}

bool DungeonManager::isTopFloor() const { return floorNum_ == floorMaxNum_; }

bool DungeonManager::isEndingFloor() const { return isEndingFloor(towerType_, floorNum_); }

// Floors with the same numbers in other tower types are ordinary floors. The static form lets a
// caller ask about a floor other than the current one.
bool DungeonManager::isEndingFloor(TowerType towerType, int floor) {
    return towerType == TOWER_TYPE_CENTRAL && (floor == 67 || floor == 68);
}

bool DungeonManager::isFinalFloor() const { return isFinalFloor(towerType_, floorNum_); }

// Floor 68 is an ending floor as well, so both tests hold there, while floor 67 passes only
// isEndingFloor.
bool DungeonManager::isFinalFloor(TowerType towerType, int floor) {
    return towerType == TOWER_TYPE_CENTRAL && floor == 68;
}

// With three floors to a block, floors 1 to 3 give 1 and floor 4 gives 2.
int DungeonManager::getFloorIndex() const { return blockIndexOf(floorNum_); }

// Tower types other than the underground one count as a single loop. There the count starts at 1
// and rises by one on the first floor after each full set of FLOOR_SEPARATE_UNDERGROUND floors.
int DungeonManager::getTowerLoopCount() const {
    if (towerType_ != TOWER_TYPE_UNDERGROUND) return 1;
    return (floorNum_ - 1) / Config::FLOOR_SEPARATE_UNDERGROUND + 1;
}

std::shared_ptr<MasterFloorStatusLockModel> DungeonManager::loadStatusLockModel() const {
    // The lock is looked up by user, tower type, tower and floor block, so the floors of one block
    // share it. Both ids are kept as text and are converted for the lookup.
    auto lock = MasterFloorStatusLockModel::get(Converter::toInt(ownUserId()), towerType_, Converter::toInt(towerId_),
                                                blockIndexOf(floorNum_));
    // The guardian status reads the lock unchecked: without a row it is the record without any.
    return lock ? lock : MasterFloorStatusLockModel::createDefault();
}

// Decorations belong to player towers: the own tower reads them from the user data, another
// player's tower from the list held here. Other tower types, and a block without an entry, give
// null.
std::shared_ptr<DecorationModel> DungeonManager::getCurrentDecoration() const {
    const int block = blockIndexOf(floorNum_);
    if (isMyTower()) return UserDataManager::getInstance()->getDecorationModel(block);
    if (isOtherTower(ownUserId())) {
        for (const auto& decoration : decorations_) {
            if (decoration && decoration->getFloorIndex() == block) return decoration;
        }
    }
    return nullptr;
}

// Appends the current floor's events to those already gathered, so calling it twice on one floor
// lists its events twice.
void DungeonManager::updateNextShopString() {
    if (!floorData_) return;
    for (const auto& next : floorData_->getNextContinueEvents()) {
        // The separator depends on the gathered text and not on the loop position, so the first
        // event of a later floor is also set apart from the earlier ones.
        if (!nextContinueEvent_.empty()) nextContinueEvent_ += ",";
        nextContinueEvent_ += next;
    }
}

// The events are joined without quoting, so each must already be a JSON value for the result to
// parse. With none gathered the result is "[]".
std::string DungeonManager::getNextContinueEventJSON() const { return "[" + nextContinueEvent_ + "]"; }

// --- tower identity ---

bool DungeonManager::isMyTower() const { return towerType_ == TOWER_TYPE_PLAYER && towerId_ == ownUserId(); }

// The answer depends on the id passed in: with the player's own id it means that the tower belongs
// to somebody else.
bool DungeonManager::isOtherTower(const std::string& userId) const {
    return towerType_ == TOWER_TYPE_PLAYER && towerId_ != userId;
}

// Bookmarked players are searched first, then the map players; the model held here is the last
// resort and may be null.
DungeonManager::PlayerPtr DungeonManager::getOtherTowerOwner() const {
    auto* users = UserDataManager::getInstance();
    if (auto bookmarked = users->getBookmarkPlayer(towerId_)) return bookmarked;
    if (auto mapPlayer = users->getMapPlayer(towerId_)) return mapPlayer;
    return otherTowerPlayerModel_;
}

// Holds only in another player's tower, once the run is marked cleared and the avatar is on the
// top floor.
bool DungeonManager::shouldAddGuardian() const {
    return isOtherTower(ownUserId()) && resultType_ == RESULT_TYPE_CLEARED && floorNum_ == floorMaxNum_;
}

// A map counts from two sources: a carried map item whose extra data names the user, or the user's
// presence among the map players.
bool DungeonManager::hasMap(const std::string& userId) const {
    for (const auto& item : items_) {
        if (item && item->getMasterItemId() == MAP_ITEM_ID && item->getAdditionalStringData("user_map_id") == userId) {
            return true;
        }
    }
    for (const auto& player : UserDataManager::getInstance()->getMapPlayers()) {
        if (player && player->getId() == userId) return true;
    }
    return false;
}

void DungeonManager::playBGM(float fadeSeconds, bool withIntro) const {
    // The order of the tests matters: the underground and duel towers are settled before the
    // balcony, so their music goes on there too, while the balcony overrides the central tower's
    // music.
    if (towerType_ == TOWER_TYPE_UNDERGROUND) {
        BGM::play("bgm_underground", true, fadeSeconds);
    } else if (towerType_ == TOWER_TYPE_DUEL) {
        BGM::play("bgm_battle_tower", true, fadeSeconds);
    } else if (isInBalcony_) {
        BGM::play("bgm_home_ambient", true, fadeSeconds);
    } else if (towerType_ == TOWER_TYPE_CENTRAL) {
        // The intro is a matter of the central tower alone; the other branches ignore withIntro.
        // When it plays, fadeSeconds is not used.
        if (withIntro) {
            // The intro plays once for its length, then the loop follows without a fade.
            BGM::play("bgm_central_intro", false, 0.0f, 5.2f);
            BGM::play("bgm_central", true, 0.0f);
        } else {
            BGM::play("bgm_central", true, fadeSeconds);
        }
    } else {
        BGM::play("bgm_dungeon", true, fadeSeconds);
    }
}

// --- turns and coins ---

void DungeonManager::decrementTurn() {
    if (freeTurns()) return;
    // When the config makes avatars the allies, each of them adds one to the price of a step: two
    // allies make it 3, so 10 turns become 7 and 2 turns become 0.
    const int cost = towerConfig_ && towerConfig_->getIsAvatarAlly() ? 1 + alliesNum_ : 1;
    turn_ = std::max(0, turn_ - cost);
}

void DungeonManager::plusTurn(int n) {
    // In a tower with free turns the counter stays untouched in both directions.
    if (freeTurns()) return;
    turn_ += n;
}

void DungeonManager::minusTurn(int n) {
    if (freeTurns()) return;
    // The count stops at 0: 3 turns less 5 leave 0.
    turn_ = std::max(0, turn_ - n);
}

void DungeonManager::addCoins(int n) { coins_ += n; }

// The balance stops at 0: 30 coins less 50 leave 0, and 50 less 30 leave 20.
void DungeonManager::subtractCoins(int n) { coins_ = n < coins_ ? coins_ - n : 0; }

// Turns left over are worth coins only once the result is set to cleared; before that, or without
// a config, the bonus is 0. With 12 turns left at 5 coins each it is 60.
int DungeonManager::getTurnBonusCoins() const {
    if (resultType_ != RESULT_TYPE_CLEARED || !towerConfig_) return 0;
    return turn_ * towerConfig_->getTurnBonusCoin();
}

// The bonus is worked out at each call and never added to coins_, so asking repeatedly does not
// count it twice.
int DungeonManager::getTotalCoins() const { return coins_ + getTurnBonusCoins(); }

// --- monsters, party battles, gather counts ---

void DungeonManager::addEncountered(int monsterId, int count) {
    // The placeholder id for an unknown monster is kept out of the log.
    if (monsterId == MasterMonsterModel::UNKNOWN_MONSTER_ID) return;
    encounteredMonsters_.push_back(EncounteredMonsterModel::create(monsterId, count, GameClock::now()));
}

// Adds one entry for each call, so a monster id defeated twice stands in the list twice.
void DungeonManager::addDefeated(int monsterId) { defeated_.push_back(monsterId); }

void DungeonManager::addPartyBattleLog(const std::shared_ptr<PartyBattleLogModel>& log) {
    if (!log) return;
    // The logs are joined as bare JSON text without enclosing brackets.
    if (!partyBattleLog_.empty()) partyBattleLog_ += ", ";
    partyBattleLog_ += log->putModelToJsonString();
}

void DungeonManager::addPartyBattleResult(bool won) {
    partyBattleCount_ += 1;
    if (won) partyBattleWinCount_ += 1;
}

void DungeonManager::updateGatherCountByItemType(int masterItemId, int n) {
    switch (MasterItemModel::detectItemType(masterItemId)) {
    case 1: gatherWeaponCount_ += n; break;
    case 2: gatherShieldCount_ += n; break;
    case 3: gatherArmorCount_ += n; break;
    case 4: gatherAccessoryCount_ += n; break;
    // Leaves before the total is raised, so an item outside the four gear types changes no count
    // at all.
    default: return;
    }
    gatherItemCount_ += n;
}

// --- carried items ---

bool DungeonManager::addItem(const ItemPtr& item) {
    // A full bag refuses the item and stays as it was; the caller learns this only from the
    // result.
    if (static_cast<int>(items_.size()) >= MAX_ITEMS) return false;
    // New items go to the front, so the searches below meet the latest addition first.
    items_.insert(items_.begin(), item);
    return true;
}

bool DungeonManager::changeItem(const ItemPtr& oldItem, const ItemPtr& newItem) {
    // The old item goes first, which frees its place: with a full bag addItem would otherwise
    // refuse the new one.
    if (oldItem) removeItem(oldItem->getUserItemId());
    addItem(newItem);
    return true;
}

bool DungeonManager::removeItem(const std::string& userItemId) {
    const auto it = std::find_if(items_.begin(), items_.end(),
                                 [&](const ItemPtr& item) { return item && item->getUserItemId() == userItemId; });
    // An id that is not carried changes nothing, and the result is true in that case too.
    if (it != items_.end()) items_.erase(it);
    return true;
}

bool DungeonManager::removeItemByMasterId(int masterId) {
    const auto it = std::find_if(items_.begin(), items_.end(),
                                 [&](const ItemPtr& item) { return item && item->getMasterItemId() == masterId; });
    // Takes away a single item even when several of the kind are carried: the one nearest the
    // front.
    if (it != items_.end()) items_.erase(it);
    return true;
}

bool DungeonManager::hasItemByMasterId(int masterId) const {
    return std::any_of(items_.begin(), items_.end(),
                       [&](const ItemPtr& item) { return item && item->getMasterItemId() == masterId; });
}

DungeonManager::ItemPtr DungeonManager::getItem(const std::string& userItemId) const {
    for (const auto& item : items_) {
        if (item && item->getUserItemId() == userItemId) return item;
    }
    return nullptr;
}

// Each potion fills its own place in the bag, so counting entries gives the number of potions.
int DungeonManager::getPotions() const {
    return static_cast<int>(std::count_if(items_.begin(), items_.end(), [](const ItemPtr& item) {
        return item && item->getMasterItemId() == POTION_ITEM_ID;
    }));
}

std::vector<DungeonManager::ItemPtr> DungeonManager::getItemsWithoutSpecial() const {
    std::vector<ItemPtr> items;
    for (const auto& item : items_) {
        // Leaves out the kinds that isNonPorterItem names; the others keep their order.
        if (item && !MasterItemModel::isNonPorterItem(item->getMasterItemId())) items.push_back(item);
    }
    return items;
}

DungeonManager::ItemPtr DungeonManager::getDropTicket() const {
    for (const auto& item : items_) {
        if (!item) continue;
        const int id = item->getMasterItemId();
        // The non-drop ticket is a ticket too by its type, so it has to be excluded by its id.
        if (MasterItemModel::isTicket(id) && id != NON_DROP_TICKET_ITEM_ID) return item;
    }
    return nullptr;
}

int DungeonManager::nextUserItemIndex(int index) {
    // A stored run can hold any counter; past the largest int the numbering starts again at 1
    // (the search for an unused id keeps the ids apart).
    return index < std::numeric_limits<int>::max() ? index + 1 : 1;
}

// Counts up from the last number given until it meets one that neither the bag nor the avatar's
// gear uses.
std::string DungeonManager::getNewUserItemID() {
    const auto used = [this](const std::string& id) {
        for (const auto& item : items_) {
            if (item && item->getUserItemId() == id) return true;
        }
        // Without a player there is no worn gear to compare with, and the bag alone decides.
        if (!player_) return false;
        // Gear being worn holds its id as well, so giving the same number to a new item would make
        // the two indistinguishable by id.
        for (const auto& worn : {player_->getBody(), player_->getLeftHand(), player_->getRightHand(), player_->getHead()}) {
            if (worn && worn->getUserItemId() == id) return true;
        }
        for (const auto& [slot, accessory] : player_->getAccessories()) {
            if (accessory && accessory->getUserItemId() == id) return true;
        }
        return false;
    };
    int candidate = userItemIndex_;
    std::string text;
    // The counter is advanced before the first test, so the last number given is not tried first.
    // With the counter at 7 and "8" already in use, the result is "9".
    do {
        candidate = nextUserItemIndex(candidate);
        text = std::to_string(candidate);
    } while (used(text));
    // Keeping the number makes the next call go on from here, even if the item for this id has not
    // been added yet.
    userItemIndex_ = candidate;
    return text;
}

// --- allies ---

int DungeonManager::addAlly(const PlayerPtr& player) {
    // An empty player takes no slot (the count of allies must match the slots taken).
    if (!player) return 2;
    // Takes the first free slot and returns its index, 0 or 1; a result of 2 means that both were
    // taken and nothing changed.
    for (int slot = 0; slot < 2; ++slot) {
        if (!allies_[slot]) {
            allies_[slot] = player;
            alliesNum_ += 1;
            return slot;
        }
    }
    return 2;
}

void DungeonManager::removeAllyAt(AllyIndex index) {
    if (index < 0 || index > 1) return;
    // The count drops only when the slot was occupied, so removing the same ally twice lowers it
    // once.
    if (alliesNum_ > 0 && allies_[index]) {
        allies_[index].reset();
        alliesNum_ -= 1;
    }
}

DungeonManager::PlayerPtr DungeonManager::getAlly(AllyIndex index) const {
    // Any index other than left or right gives null and never reaches the array.
    return index == ALLY_INDEX_LEFT || index == ALLY_INDEX_RIGHT ? allies_[index] : nullptr;
}

bool DungeonManager::isExistAlly(AllyIndex index) const { return getAlly(index) != nullptr; }

bool DungeonManager::canAddAlly() const { return alliesNum_ < 2; }

void DungeonManager::setupAllyGuardian() {
    if (!guardianAllies()) return;
    PlayerPtr left, right;
    // Both pointers start out null, and a side left that way adds no ally.
    UserDataManager::getInstance()->assignAllyGuardians(left, right, guardiansRegularMap_);
    if (left) addAlly(left);
    if (right) addAlly(right);
}

std::shared_ptr<GuardianRegularModel> DungeonManager::getGuardianRegular(const std::string& guardianId) const {
    const auto it = guardiansRegularMap_.find(guardianId);
    return it == guardiansRegularMap_.end() ? nullptr : it->second;
}

// Has three outcomes: a fresh record when the allies are not guardians, the ally's own record when
// they are, and null for an empty slot or a guardian without a record. Callers have to allow for
// null.
std::shared_ptr<GuardianRegularModel> DungeonManager::getGuardianParty(AllyIndex index) const {
    if (!guardianAllies()) return GuardianRegularModel::create();
    const auto ally = getAlly(index);
    return ally ? getGuardianRegular(ally->getId()) : nullptr;
}

// False means that no stamina was spent: the allies are not guardians, the slot is empty or the
// ally has no record.
bool DungeonManager::useStamina(AllyIndex index, int n) {
    if (!guardianAllies()) return false;
    const auto ally = getAlly(index);
    const auto regular = ally ? getGuardianRegular(ally->getId()) : nullptr;
    if (!regular) return false;
    regular->useStamina(n);
    return true;
}

bool DungeonManager::recoveryAllStamina() {
    if (!guardianAllies() || guardiansRegularMap_.empty()) return false;
    // Covers every record in the map, not just those of the two current allies.
    for (auto& [id, regular] : guardiansRegularMap_) {
        if (regular) regular->recoveryStamina();
    }
    return true;
}

DungeonManager::Abilities DungeonManager::getAbilities() const {
    Abilities abilities;
    for (const auto& ally : allies_) {
        if (!ally) continue;
        const auto guardian = UserDataManager::getInstance()->getGuardianInfo(ally->getId());
        // An ally without guardian info, or with an ability id of 0 or less, adds no entry, so the
        // list can be shorter than the number of allies.
        if (!guardian || guardian->getAbilityId() <= 0) continue;
        const auto ability = MasterAbilityModel::get(guardian->getAbilityId());
        if (!ability) continue;
        // The level is not stored; it is derived from the guardian's ability experience at each
        // call.
        abilities.emplace_back(ability->calculateLevel(guardian->getAbilityExp()), ability);
    }
    return abilities;
}

void DungeonManager::saveGuardianChange() const {
    auto* store = settings();
    store->setStringForKey(UserDefaultKeys::KEY_ALLIES, putAllyPlayerModelArrayToString());
    // An empty slot writes an empty id, which replaces the id of an ally who has since been
    // removed.
    store->setStringForKey(UserDefaultKeys::KEY_BATTLE_TOWER_L_GUARDIAN_ID, allies_[0] ? allies_[0]->getId() : "");
    store->setStringForKey(UserDefaultKeys::KEY_BATTLE_TOWER_R_GUARDIAN_ID, allies_[1] ? allies_[1]->getId() : "");
}

void DungeonManager::addUsedAllyIds() {
    // When the configuration lets used guardians be changed, no record of them is kept.
    if (Config::USED_GUARDIAN_CAN_CHANGE) return;
    for (const auto& ally : allies_) {
        if (!ally) continue;
        const std::string id = ally->getId();
        // Each id is entered once, however often the same ally is recorded.
        if (std::find(usedAllyIds_.begin(), usedAllyIds_.end(), id) == usedAllyIds_.end()) usedAllyIds_.push_back(id);
    }
}

std::string DungeonManager::putAllyPlayerModelArrayToString() const {
    // An empty slot becomes an empty JSON string, so the array has two entries in slot order: with
    // only the first ally set it reads [{...},""].
    const auto entry = [](const PlayerPtr& ally) { return ally ? ally->putModelToJsonString() : std::string("\"\""); };
    return "[" + entry(allies_[0]) + "," + entry(allies_[1]) + "]";
}

void DungeonManager::createAllyPlayerModelArrayFromString(const std::string& text) {
    // Slots and count are cleared together before the text is looked at, so empty or malformed
    // text leaves no allies instead of the previous ones.
    allies_[0].reset();
    allies_[1].reset();
    alliesNum_ = 0;
    if (text.empty()) return;
    auto root = adoptJson(json_loads(text.c_str(), 0, nullptr));
    if (!root || !json_is_array(root.get())) return;
    for (size_t i = 0; i < json_array_size(root.get()); ++i) {
        json_t* element = json_array_get(root.get(), i);
        std::string playerText;
        // An entry may be a string holding the player's JSON or the player object itself. The
        // object is turned back into text because the player model is built from text.
        if (json_is_string(element)) {
            playerText = json_string_value(element);
        } else if (json_is_object(element)) {
            char* dumped = json_dumps(element, JSON_COMPACT);
            if (dumped) playerText = dumped;
            // json_dumps hands over memory that the caller must free; freeing null after a failed
            // dump does no harm.
            std::free(dumped);
        }
        // Going through addAlly keeps the count in step with the slots, and entries beyond two
        // allies are dropped.
        if (auto player = PlayerModel::createFromJsonString(playerText)) addAlly(player);
    }
}

void DungeonManager::getAvatarImages() const {
    if (!floorData_) return;
    for (const auto& room : floorData_->getRooms()) {
        // Of all the rooms, only types 4 and 5 are read for a player here.
        if (!room || (room->getType() != 4 && room->getType() != 5)) continue;
        auto player = PlayerModel::createOtherFromJsonString(room->getDumpData("player"), false);
        // Only a face of type 2 with image data is requested; other players on the floor need no
        // image.
        if (player && player->getFaceType() == 2 && !player->getFaceImageData().empty()) {
            ImageCacheManager::getInstance()->getAsync(player->getFaceImageData(), 3, nullptr, "");
        }
    }
}

// --- persistent flags ---

void DungeonManager::setIsEnterLevelAlreadySet(bool v) {
    settings()->setBoolForKey(UserDefaultKeys::KEY_ENTER_LEVEL_ALREADY_SET, v);
}

bool DungeonManager::getIsEnterLevelAlreadySet() const {
    // The fallback is true here, whereas the other boolean flags read in this group fall back to
    // false.
    return settings()->getBoolForKey(UserDefaultKeys::KEY_ENTER_LEVEL_ALREADY_SET, true);
}

void DungeonManager::setIsSocialShared(bool v) {
    // The member and the stored flag are set together so that they agree.
    isSocialShared_ = v;
    settings()->setBoolForKey(UserDefaultKeys::KEY_IS_SOCIAL_SHARED, v);
}

void DungeonManager::saveForceGameover(bool v) {
    // Kept as an integer, 1 or 0; the reader takes any value other than 0 as set.
    settings()->setIntegerForKey(UserDefaultKeys::KEY_FORCE_GAMEOVER, v ? 1 : 0);
}

bool DungeonManager::isForceGameover() const {
    return settings()->getIntegerForKey(UserDefaultKeys::KEY_FORCE_GAMEOVER, 0) != 0;
}

void DungeonManager::setIsTutorialForceEquip(bool v) {
    settings()->setBoolForKey(UserDefaultKeys::KEY_TUTORIAL_FORCE_EQUIP, v);
}

bool DungeonManager::getIsTutorialForceEquip() const {
    return settings()->getBoolForKey(UserDefaultKeys::KEY_TUTORIAL_FORCE_EQUIP, false);
}

void DungeonManager::setIsTutorialBoardReach(bool v) {
    settings()->setBoolForKey(UserDefaultKeys::KEY_TUTORIAL_BOARD_REACHED, v);
}

bool DungeonManager::getIsTutorialBoardReach() const {
    return settings()->getBoolForKey(UserDefaultKeys::KEY_TUTORIAL_BOARD_REACHED, false);
}

void DungeonManager::setIsTutorialTreasureOpen(bool v) {
    settings()->setBoolForKey(UserDefaultKeys::KEY_TUTORIAL_TREASURE_OPEN, v);
}

bool DungeonManager::getIsTutorialTreasureOpen() const {
    return settings()->getBoolForKey(UserDefaultKeys::KEY_TUTORIAL_TREASURE_OPEN, false);
}

void DungeonManager::saveInContinueRequest(bool inRequest, const std::string& data) {
    // Flag and data are written in one call, so ending a request with false also replaces the
    // stored data by whatever is passed along.
    settings()->setIntegerForKey(UserDefaultKeys::KEY_IN_CONTINUE_REQUEST, inRequest ? 1 : 0);
    settings()->setStringForKey(UserDefaultKeys::KEY_CONTINUE_REQUEST_DATA, data);
}

bool DungeonManager::isInContinueRequest() const {
    return settings()->getIntegerForKey(UserDefaultKeys::KEY_IN_CONTINUE_REQUEST, 0) != 0;
}

std::string DungeonManager::getContinueRequestData() const {
    return settings()->getStringForKey(UserDefaultKeys::KEY_CONTINUE_REQUEST_DATA, "");
}

void DungeonManager::setResultType(int type) {
    resultType_ = type;
    // Stored at once, so the settings store follows each change made through this setter.
    saveDungeonResultType();
}

void DungeonManager::saveDungeonResultType() const {
    settings()->setIntegerForKey(UserDefaultKeys::KEY_DUNGEON_RESULT_TYPE, resultType_);
}

void DungeonManager::updateDungeonTime(float deltaSeconds, bool save) {
    // While the time is being ignored the total stands still, but a requested save still writes
    // it.
    if (!ignoreDungeonTime_) dungeonTime_ += deltaSeconds;
    // Lets a caller add time often and write to the store only now and then.
    if (!save) return;
    settings()->setStringForKey(UserDefaultKeys::KEY_DUNGEON_PLAY_TIME, Converter::toString(dungeonTime_));
}

}  // namespace tovra
