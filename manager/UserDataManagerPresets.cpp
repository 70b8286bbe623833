// tovra::UserDataManager: the equipment presets (the items of each preset slot, whether an item
// is worn) and the player's avatar dressed with a preset. The slot getters answer from the
// preset cache while it is on and read the store otherwise. Main thread.
#include <jansson.h>

#include <algorithm>
#include <unordered_set>

#include "Classes/Util/Converter.h"
#include "app/Config.h"
#include "manager/UserDataManager.h"
#include "model/PlayerModel.h"
#include "store/SharedJson.h"

namespace tovra {

namespace {

// Presets are numbered from 1, while presetCache_ is indexed from 0. Each access to the cache must
// pass this test before it uses preset - 1.
bool isPreset(int preset) { return preset >= 1 && preset <= Config::EQUIPMENT_PRESET_COUNT; }

// An empty slot never matches, whatever id is asked for.
bool holds(const UserDataManager::ItemPtr& item, const std::string& userItemId) {
    return item && item->getUserItemId() == userItemId;
}

// The accessory slots a walk over the unlocked ones visits: the server's count, never past the
// slots there are, so a damaged count cannot keep a walk going for billions of rounds.
int slotsToWalk(int unlocked) { return std::min(unlocked, Config::MAX_ACCESSORY_COUNT); }

}  // namespace

// While the cache is on, the cached argument is the whole answer, null included, and the store is
// not asked. Otherwise two lookups follow: the preset's document gives the item id under slotKey,
// and that id gives the item's document.
UserDataManager::ItemPtr UserDataManager::getEquippedItem(const ItemPtr& cached, int preset, const std::string& slotKey) {
    if (presetCacheReady_) return cached;
    const auto presetDocument = findByIdentifier(BLOCK_EQUIPMENTS, Converter::toString(preset));
    if (!json_is_object(presetDocument.get())) return nullptr;
    json_t* id = json_object_get(presetDocument.get(), slotKey.c_str());
    // A slot with no id, an id that is not a string or one of zero length counts as empty.
    if (!json_is_string(id) || json_string_length(id) == 0) return nullptr;
    const auto document = findByIdentifier(BLOCK_ITEMS, json_string_value(id));
    if (!json_is_object(document.get())) return nullptr;
    auto item = UserItemModel::createFromJsonString(dumpCompactJson(document.get()));
    if (item) item->setIsUserItem(true);
    return item;
}

UserDataManager::ItemPtr UserDataManager::getRightHand(int preset) {
    // The cached argument is evaluated before getEquippedItem can test whether the cache is on, so
    // the range check has to stand here, in front of the indexing.
    return getEquippedItem(isPreset(preset) ? presetCache_[preset - 1].right : nullptr, preset, PlayerModel::KEY_RIGHT);
}

UserDataManager::ItemPtr UserDataManager::getLeftHand(int preset) {
    return getEquippedItem(isPreset(preset) ? presetCache_[preset - 1].left : nullptr, preset, PlayerModel::KEY_LEFT);
}

UserDataManager::ItemPtr UserDataManager::getBody(int preset) {
    return getEquippedItem(isPreset(preset) ? presetCache_[preset - 1].body : nullptr, preset, PlayerModel::KEY_BODY);
}

UserDataManager::ItemPtr UserDataManager::getHead(int preset) {
    return getEquippedItem(isPreset(preset) ? presetCache_[preset - 1].head : nullptr, preset, PlayerModel::KEY_HEAD);
}

// With the cache on, find is used so that asking for an empty slot adds no entry. From the store,
// slot 3 is read under the key "accessory3", and slots outside 1 to MAX_ACCESSORY_COUNT are
// refused first.
UserDataManager::ItemPtr UserDataManager::getAccessory(int preset, int slot) {
    if (presetCacheReady_) {
        if (!isPreset(preset)) return nullptr;
        const auto& accessories = presetCache_[preset - 1].accessories;
        const auto it = accessories.find(slot);
        return it == accessories.end() ? nullptr : it->second;
    }
    if (slot < 1 || slot > Config::MAX_ACCESSORY_COUNT) return nullptr;
    return getEquippedItem(nullptr, preset, "accessory" + Converter::toString(slot));
}

// Adds to ids without clearing it, so a caller can gather several presets in one set; an item worn
// in more than one appears once.
void UserDataManager::collectWornItemIds(int preset, std::unordered_set<std::string>& ids) {
    for (const auto& item : {getRightHand(preset), getLeftHand(preset), getBody(preset), getHead(preset)}) {
        if (item) ids.insert(item->getUserItemId());
    }
    // A count of 0 or less gives no rounds, since the walk starts at 1.
    const int slots = slotsToWalk(getMaxAccessorySlot());
    for (int slot = 1; slot <= slots; ++slot) {
        if (const auto item = getAccessory(preset, slot)) ids.insert(item->getUserItemId());
    }
}

// Only unlocked accessory slots are walked, so an item left in a slot beyond the count is not
// found.
bool UserDataManager::isEquipmentAt(const std::string& userItemId, int preset) {
    if (holds(getRightHand(preset), userItemId) || holds(getLeftHand(preset), userItemId) ||
        holds(getBody(preset), userItemId) || holds(getHead(preset), userItemId)) {
        return true;
    }
    const int slots = slotsToWalk(getMaxAccessorySlot());
    for (int slot = 1; slot <= slots; ++slot) {
        if (holds(getAccessory(preset, slot), userItemId)) return true;
    }
    return false;
}

bool UserDataManager::isEquipment(const std::string& userItemId) {
    for (int preset = 1; preset <= Config::EQUIPMENT_PRESET_COUNT; ++preset) {
        if (isEquipmentAt(userItemId, preset)) return true;
    }
    return false;
}

// The presets other than the current one that wear the item, in ascending order. With the item in
// 1, 2 and 4 and preset 2 current, the result is 1, 4.
std::vector<int> UserDataManager::getReservedEquipmentIdList(const std::string& userItemId) {
    std::vector<int> presets;
    const int current = getCurrentEquipmentId();
    for (int preset = 1; preset <= Config::EQUIPMENT_PRESET_COUNT; ++preset) {
        if (preset != current && isEquipmentAt(userItemId, preset)) presets.push_back(preset);
    }
    return presets;
}

// Hands, body and unlocked accessories decide; a head item alone does not make a preset count.
bool UserDataManager::isEquippedAtLeastOne(int preset) {
    if (getRightHand(preset) || getLeftHand(preset) || getBody(preset)) return true;
    const int slots = slotsToWalk(getMaxAccessorySlot());
    for (int slot = 1; slot <= slots; ++slot) {
        if (getAccessory(preset, slot)) return true;
    }
    return false;
}

bool UserDataManager::hasEquipmentPreset() {
    int equipped = 0;
    for (int preset = 1; preset <= Config::EQUIPMENT_PRESET_COUNT; ++preset) {
        // The counter rises only for a preset with something equipped, and the walk stops at the
        // second one. With presets 1 and 3 filled it returns true at 3.
        if (isEquippedAtLeastOne(preset) && ++equipped >= 2) return true;
    }
    return false;
}

std::shared_ptr<PlayerModel> UserDataManager::getPlayerModel(int preset) {
    // -1 stands for the preset now in use.
    if (preset == -1) preset = getCurrentEquipmentId();
    const int slots = getMaxAccessorySlot();
    // A negative slot count is raised to 0 for the model, while the walk below is also capped from
    // above.
    auto model = PlayerModel::createWithParams(getName(), getUid(), std::max(0, slots));
    model->setFaceImageUrl(getFaceImageUrl());
    model->setRightHand(getRightHand(preset));
    model->setLeftHand(getLeftHand(preset));
    model->setBody(getBody(preset));
    model->setHead(getHead(preset));
    for (int slot = 1; slot <= slotsToWalk(slots); ++slot) model->setAccessoryAt(slot, getAccessory(preset, slot));
    // Called after the last slot is set, so the status is worked out with the whole outfit in
    // place.
    model->updateStatus();
    // Without account data the model is still returned, with its wins, losses and title key left
    // as created.
    if (const auto account = getUserInfo()) {
        model->setBattleWins(account->getBattleWins());
        model->setBattleLoses(account->getBattleLoses());
        model->setTitleKey(account->getTitleKey());
    }
    return model;
}

}  // namespace tovra
