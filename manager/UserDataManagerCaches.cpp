// tovra::UserDataManager: the item, equipment-preset, material and guardian-equipment caches
// and the prior notices kept from their block. Each cache is off until its first refresh in the
// process and on afterwards; its refresh runs on the main queue (posted while an answer is
// applied, so before that request's completion) and replaces the whole cache.
#include <jansson.h>

#include <unordered_set>

#include "Classes/Util/LazyJSON.h"
#include "app/Config.h"
#include "manager/UserDataManager.h"
#include "model/GuardianEquipmentsModel.h"
#include "model/PriorNoticeModel.h"
#include "model/UserMaterialModel.h"
#include "store/SharedJson.h"
#include "store/UserDefaultKeys.h"
#include "store/UserDefaultManager.h"

namespace tovra {

// Rebuilds the in-memory copies of items, equipment presets, materials, guardian equipment and
// prior notices from the stored blocks, so that screens need not parse records again. The
// refreshes hand their work to onMain, and their true result says only that this was done, not
// that records were found. A preset refresh empties the slots here, reads each preset again and
// ends with an item refresh, since the item count depends on what is worn. The guardian refresh
// joins two blocks, the equipment records and the items they name. Notices arrive as a JSON array
// and are later compared with the time of the last view.
void UserDataManager::clearPresetCache() {
    for (auto& preset : presetCache_) preset = PresetSlots{};
}

bool UserDataManager::updateUserItemCache() {
    onMain([this] {
        // Lowered while the map is empty or half filled, so that code testing the flag does not
        // take a partial map for the whole one.
        itemCacheReady_ = false;
        itemCache_.clear();
        std::unordered_set<std::string> worn;
        collectWornItemIds(getCurrentEquipmentId(), worn);
        int count = 0;
        for (const auto& item : getAllItems()) {
            itemCache_[item->getUserItemId()] = item;
            // The map holds all items, but the count leaves out those worn in the current
            // equipment: 10 items with 3 of them worn give an itemCount_ of 7.
            if (worn.count(item->getUserItemId()) == 0) ++count;
        }
        itemCount_ = count;
        itemCacheReady_ = true;
    });
    return true;
}

bool UserDataManager::updateUserEquipmentsCache() {
    onMain([this] {
        presetCacheReady_ = false;
        clearPresetCache();
        const int slots = getMaxAccessorySlot();
        for (int preset = 1; preset <= Config::EQUIPMENT_PRESET_COUNT; ++preset) {
            // Presets are numbered from 1 and the array from 0, so preset 1 lands in
            // presetCache_[0]. Accessories are stored under the slot number itself, starting at 1.
            PresetSlots& entry = presetCache_[preset - 1];
            entry.right = getRightHand(preset);
            entry.left = getLeftHand(preset);
            entry.body = getBody(preset);
            entry.head = getHead(preset);
            for (int slot = 1; slot <= slots && slot <= Config::MAX_ACCESSORY_COUNT; ++slot) {
                entry.accessories[slot] = getAccessory(preset, slot);
            }
        }
        presetCacheReady_ = true;
        // Comes last because the set of worn items, and with it itemCount_, can change with the
        // equipment.
        updateUserItemCache();
    });
    return true;
}

bool UserDataManager::updateUserMaterialsCache() {
    onMain([this] {
        materialCacheReady_ = false;
        materialCache_ = getUserMaterials();
        materialCacheReady_ = true;
    });
    return true;
}

bool UserDataManager::updateGuardianEquipmentsCache() {
    onMain([this] {
        guardianEquipmentCache_.clear();
        const auto all = findByType(BLOCK_GUARDIAN_EQUIPMENTS);
        // Resolves one slot of an equipment record to its item. An empty id or an id without an
        // item record gives null, so the item block has to be up to date before this refresh runs.
        const auto itemAt = [this](json_t* record, const std::string& key) -> GuardianItemPtr {
            const std::string id = LazyJSON::getStringByPath(record, key);
            if (id.empty()) return nullptr;
            const auto document = findByIdentifier(BLOCK_GUARDIAN_ITEMS, id);
            return json_is_object(document.get()) ? getGuardianItemModel(id, document) : nullptr;
        };
        const char* key;
        json_t* record;
        json_object_foreach(all.get(), key, record) {
            GuardianEquipmentCache entry;
            entry.rightHand = itemAt(record, GuardianEquipmentsModel::KEY_RIGHT);
            entry.leftHand = itemAt(record, GuardianEquipmentsModel::KEY_LEFT);
            entry.body = itemAt(record, GuardianEquipmentsModel::KEY_BODY);
            entry.head = itemAt(record, GuardianEquipmentsModel::KEY_HEAD);
            for (int slot = 1; slot <= 6; ++slot) {
                // Only filled slots get an entry, so a walk over accessories meets no null items
                // from here.
                if (auto item = itemAt(record, GuardianEquipmentsModel::accessoryKey(slot))) entry.accessories[slot] = item;
            }
            const std::string guardianId = LazyJSON::getStringByPath(record, GuardianEquipmentsModel::KEY_GUARDIAN_ID);
            guardianEquipmentCache_.emplace(guardianId, std::move(entry));  // the first document wins
        }
        guardianEquipmentCacheReady_ = true;
    });
    return true;
}

// An unknown guardian id gets an empty entry inserted, so the look-up always yields something to
// read. Do not keep the reference across a refresh, which clears the map.
GuardianEquipmentCache& UserDataManager::guardianEquipmentEntry(const std::string& guardianId) {
    return guardianEquipmentCache_[guardianId];
}

bool UserDataManager::updatePriorNotice(std::shared_ptr<json_t> block) {
    if (!json_is_array(block.get())) return false;
    // The block is captured by shared pointer, so the JSON stays alive until the main queue gets
    // to it.
    onMain([this, block] {
        std::vector<std::shared_ptr<PriorNoticeModel>> notices;
        for (size_t i = 0; i < json_array_size(block.get()); ++i) {
            json_t* element = json_array_get(block.get(), i);
            if (!element || json_is_null(element)) break;
            auto notice = PriorNoticeModel::create(element);
            if (notice->getActivate()) notices.push_back(notice);
        }
        // Swapped in whole once the list is complete; a block that is not an array returned
        // earlier and left the old notices standing.
        priorNotices_ = std::move(notices);
    });
    return true;
}

bool UserDataManager::hasNewPriorNotice() {
    const std::int64_t now = getCurrentTimestamp();
    const std::int64_t seen =
        UserDefaultManager::getInstance()->getIntegerForKey(UserDefaultKeys::KEY_LAST_VIEW_PRIOR_NOTICE, 0);
    for (const auto& notice : priorNotices_) {
        if (notice->getActivate() && notice->isListed(now) && notice->isListedAfter(seen)) return true;
    }
    return false;
}

}  // namespace tovra
