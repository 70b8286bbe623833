// tovra::UserDataManager: the book and headdress queries and the count of a tower's drop items
// not yet in the item book, which reads two large master tables loaded once in the background.
#include <jansson.h>

#include <atomic>
#include <set>
#include <unordered_map>
#include <unordered_set>

#include "Classes/Util/Converter.h"
#include "manager/UserDataManager.h"
#include "master/MasterDataManager.h"
#include "master/MasterType.h"
#include "model/UserHeaddressesModel.h"
#include "platform/dispatch/Dispatch.h"
#include "store/SharedJson.h"

namespace tovra {

// The "floor" and "item_pattern" rows, and the item ids of each pattern in row order (built
// once with the rows, so a count never walks the pattern table). Filled by the load task
// alone; the main thread reads them only after reading state 3.
struct UserDataManager::BigMaster {
    // Load stage, moving from 0 (not started) to 2 (queued or reading the floors), 1 (floorIndex
    // complete) and 3 (itemsOfPattern complete too). The numbers do not rise in order, so compare
    // for equality, not with less-than. Each release store pairs with the acquire loads on the
    // main thread, which is what makes the filled tables visible there.
    std::atomic<int> state{0};
    MasterDataManager::Rows floors;
    MasterDataManager::Rows itemPatterns;
    struct Floor {
        std::string type, eventId, patterns[3];
        int floor = 0;
    };
    std::vector<Floor> floorIndex;
    std::unordered_map<std::string, std::vector<int>> itemsOfPattern;
};

bool UserDataManager::isItemsBookNew() { return hasUnread(BLOCK_ITEM_BOOKS); }
bool UserDataManager::isMonstersBookNew() { return hasUnread(BLOCK_MONSTER_BOOKS); }
bool UserDataManager::isHeaddressNew() { return hasUnread(BLOCK_HEADDRESSES); }

std::vector<std::shared_ptr<UserHeaddressesModel>> UserDataManager::getHeadDressesList(bool markRead) {
    return readBooks<UserHeaddressesModel>(BLOCK_HEADDRESSES, markRead);
}

// While the cache is on, its answer is final: a record stored since the last updateItemBookCache
// is not seen here until the next refresh. With the cache off, the item id is the record's key in
// the block, and a missing record counts as not registered.
bool UserDataManager::isRegisterdItemBooks(int itemId) {
    if (itemBookCacheValid_) {
        for (const auto& entry : itemBookCache_) {
            if (entry->getItemId() == itemId) return true;
        }
        return false;
    }
    return json_is_object(findByIdentifier(BLOCK_ITEM_BOOKS, Converter::toString(itemId)).get());
}

bool UserDataManager::isRegisterdMonsterBooks(int monsterId) {
    if (monsterBookCacheValid_) {
        for (const auto& entry : monsterBookCache_) {
            if (entry->getMasterId() == monsterId) return true;
        }
        return false;
    }
    return json_is_object(findByIdentifier(BLOCK_MONSTER_BOOKS, Converter::toString(monsterId)).get());
}

bool UserDataManager::isRegisteredHeaddress(int itemId) {
    return json_is_object(findByIdentifier(BLOCK_HEADDRESSES, Converter::toString(itemId)).get());
}

namespace {

// A row without the column yields an empty string, so callers can compare or convert the result
// without a check of their own.
std::string column(const MasterDataManager::Row& row, const char* name) {
    const auto it = row.find(name);
    return it == row.end() ? std::string() : it->second;
}

}  // namespace

int UserDataManager::getUngainedItemOfUnderground(int dungeonLevel) {
    auto* master = MasterDataManager::getInstance();
    // A set, because floors of one level can share a pattern and patterns can share items: missing
    // items 4, 7 and 4 again count as 2.
    std::set<int> ungained;
    for (const auto& floor : master->select(MASTER_FLOOR_EXPANSION, "dungeon_level", Converter::toString(dungeonLevel), false)) {
        for (const auto& pattern :
             master->select(MASTER_ITEM_PATTERN, "pattern_id", column(floor, "item_pattern_id_type1"), false)) {
            const int itemId = Converter::toInt(column(pattern, "item_id"));
            if (!isRegisterdItemBooks(itemId)) ungained.insert(itemId);
        }
    }
    return static_cast<int>(ungained.size());
}

// Puts a fresh table set at state 0 in place, so the next loadBigMaster reads everything again. A
// load still running finishes into the old set, which its task keeps alive through its own shared
// pointer.
void UserDataManager::resetBigMaster() { bigMaster_ = std::make_shared<BigMaster>(); }

int UserDataManager::getBigMasterLoadState() const {
    return bigMaster_ ? bigMaster_->state.load(std::memory_order_acquire) : 0;
}

void UserDataManager::loadBigMaster() {
    if (!bigMaster_) resetBigMaster();
    if (bigMaster_->state.load(std::memory_order_acquire) != 0) return;
    // Set before the task is queued, so a second call made while the task still waits finds a
    // state other than 0 and starts no second load.
    bigMaster_->state.store(2, std::memory_order_release);
    std::shared_ptr<BigMaster> tables = bigMaster_;
    dispatch::global(dispatch::Priority::Background).async([tables] {
        auto* master = MasterDataManager::getInstance();
        tables->floors = master->loadAll(MASTER_FLOOR, false);
        tables->floorIndex.reserve(tables->floors.size());
        for (const auto& row : tables->floors) {
            BigMaster::Floor floor;
            floor.type = column(row, "type");
            floor.eventId = column(row, "event_id");
            floor.floor = Converter::toInt(column(row, "floor"));
            floor.patterns[0] = column(row, "item_pattern_id_type1");
            floor.patterns[1] = column(row, "item_pattern_id_type2");
            floor.patterns[2] = column(row, "item_pattern_id_type3");
            tables->floorIndex.push_back(std::move(floor));
        }
        // Announces the floors alone; getUngainedItemsNum still returns 0 at this stage, because
        // the patterns are about to be filled.
        tables->state.store(1, std::memory_order_release);
        tables->itemPatterns = master->loadAll(MASTER_ITEM_PATTERN, false);
        for (const auto& row : tables->itemPatterns) {
            tables->itemsOfPattern[column(row, "pattern_id")].push_back(Converter::toInt(column(row, "item_id")));
        }
        tables->state.store(3, std::memory_order_release);
    });
}

// Counts the distinct items that can drop up to and including the given floor and are missing from
// the item book. A result of 0 can also mean that the tables are not loaded yet;
// getBigMasterLoadState tells the two apart.
int UserDataManager::getUngainedItemsNum(int towerType, const std::string& key, int floor) {
    if (!bigMaster_ || bigMaster_->state.load(std::memory_order_acquire) != 3) return 0;
    const BigMaster& tables = *bigMaster_;
    // The key's last digit picks one of the three pattern columns.
    const int last = key.empty() ? 0 : Converter::toInt(key.substr(key.size() - 1));
    // A key ending in 4 gives 4 % 3 = 1, so patterns[1], the item_pattern_id_type2 column; one
    // ending in 9 gives 0 and the type1 column.
    const int pick = last % 3;
    const int patternColumn = pick >= 0 && pick < 3 ? pick : 0;
    const std::string type = Converter::toString(towerType);
    std::unordered_set<int> candidates;
    for (const auto& row : tables.floorIndex) {
        if (row.type != type) continue;
        // For tower type 5 the key is also the event id and limits the count to that event's
        // floors; for other types it only picks the column.
        if (towerType == 5 && row.eventId != key) continue;
        if (row.floor > floor) continue;
        const auto it = tables.itemsOfPattern.find(row.patterns[patternColumn]);
        if (it != tables.itemsOfPattern.end()) candidates.insert(it->second.begin(), it->second.end());
    }
    // With the item-book cache on, its ids are gathered once rather than scanned per item.
    std::unordered_set<int> registered;
    if (itemBookCacheValid_) {
        for (const auto& entry : itemBookCache_) registered.insert(entry->getItemId());
    }
    int ungained = 0;
    for (int itemId : candidates) {
        if (itemBookCacheValid_ ? registered.count(itemId) == 0 : !isRegisterdItemBooks(itemId)) ++ungained;
    }
    return ungained;
}

}  // namespace tovra
