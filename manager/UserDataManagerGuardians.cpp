// tovra::UserDataManager: the guardian queries: guardian records, their equipment and items, the
// guardians' avatars and the allies of a run, counts, enhancement ingredients and sale prices.
// Guardians are found by their guardian id, walking the block in the store's order and taking
// the first match; the id is compared before a record is built. Main thread.
#include <jansson.h>

#include <algorithm>
#include <cmath>

#include "Classes/Util/Converter.h"
#include "Classes/Util/LazyJSON.h"
#include "app/Config.h"
#include "manager/GuardianDeckManager.h"
#include "manager/GuardiansRegularManager.h"
#include "manager/UserDataManager.h"
#include "master/MasterCharactorModel.h"
#include "master/MasterItemModel.h"
#include "model/GuardianDeckModel.h"
#include "model/GuardianEquipmentsModel.h"
#include "model/GuardianInfoModel.h"
#include "model/PlayerModel.h"
#include "store/SharedJson.h"

namespace tovra {

// Answers questions about guardians by finding their records by guardian id and turning them into
// models, avatars, ally pairs, counts and prices. Info records are found through an index that is
// rebuilt when a generation counter moves; equipment records are found by a walk over their block.
// A worn item is reached in two steps, the equipment record for the item's id and then the item
// itself. Once the guardian equipment cache is on, item look-ups and avatars read it instead of
// the item block, so they show the state of its last refresh.
std::shared_ptr<json_t> UserDataManager::findGuardianDocument(const std::string& type, const std::string& guardianId) {
    const auto all = findByType(type);
    const char* key;
    json_t* document;
    json_object_foreach(all.get(), key, document) {
        json_t* id = json_object_get(document, "guardian_id");
        if (json_is_string(id) && guardianId == json_string_value(id)) return retainJson(document);
    }
    return nullptr;
}

// The block's keys are not the guardian ids, so the index maps each guardian id to its record key.
// The record is then read fresh from the store, so the index holds no documents that could grow
// old.
std::shared_ptr<json_t> UserDataManager::findGuardianInfoDocument(const std::string& guardianId) {
    // Read before the block is walked: if the counter moves during the walk, the index keeps the
    // older number and is built again at the next call.
    const std::uint64_t generation = guardianInfoGeneration_.load(std::memory_order_acquire);
    if (guardianInfoIndexGeneration_ != generation) {
        guardianInfoIndex_.clear();
        const auto all = findByType(BLOCK_GUARDIAN_INFO);
        const char* key;
        json_t* document;
        json_object_foreach(all.get(), key, document) {
            json_t* id = json_object_get(document, "guardian_id");
            if (json_is_string(id)) guardianInfoIndex_.emplace(json_string_value(id), key);  // the first wins
        }
        guardianInfoIndexGeneration_ = generation;
    }
    const auto it = guardianInfoIndex_.find(guardianId);
    if (it != guardianInfoIndex_.end()) {
        auto document = findByIdentifier(BLOCK_GUARDIAN_INFO, it->second);
        json_t* id = json_object_get(document.get(), "guardian_id");
        // The index entry is only a hint. If the record is gone or now carries another guardian
        // id, or the id was not indexed, the full walk below decides.
        if (json_is_string(id) && guardianId == json_string_value(id)) return document;
    }
    return findGuardianDocument(BLOCK_GUARDIAN_INFO, guardianId);
}

// Each record is dumped to text and parsed again by the model, so the cost grows with the number
// of guardians. withAvatar chooses the factory that also attaches a player model.
std::vector<std::shared_ptr<GuardianInfoModel>> UserDataManager::getGuardiansInfo(bool withAvatar) {
    std::vector<std::shared_ptr<GuardianInfoModel>> list;
    const auto all = findByType(BLOCK_GUARDIAN_INFO);
    const char* key;
    json_t* document;
    json_object_foreach(all.get(), key, document) {
        const std::string text = dumpCompactJson(document);
        list.push_back(withAvatar ? GuardianInfoModel::createFromJsonStringWithPlayerModel(text)
                                  : GuardianInfoModel::createFromJsonString(text));
    }
    return list;
}

std::shared_ptr<GuardianInfoModel> UserDataManager::getGuardianInfo(const std::string& guardianId) {
    // An empty id and "0" are answered without a look-up, so callers can pass an unfilled deck
    // position directly.
    if (guardianId.empty() || guardianId == "0") return nullptr;
    const auto document = findGuardianInfoDocument(guardianId);
    return document ? GuardianInfoModel::createFromJsonString(dumpCompactJson(document.get())) : nullptr;
}

std::shared_ptr<GuardianEquipmentsModel> UserDataManager::getGuardianEquipment(const std::string& guardianId) {
    const auto document = findGuardianDocument(BLOCK_GUARDIAN_EQUIPMENTS, guardianId);
    return document ? GuardianEquipmentsModel::createFromJsonString(dumpCompactJson(document.get())) : nullptr;
}

UserDataManager::GuardianItemPtr UserDataManager::getGuardianItemModel(const std::string&,
                                                                       const std::shared_ptr<json_t>& document) {
    return GuardianItemModel::createFromJsonString(dumpCompactJson(document.get()));
}

// With the cache on, only the guardian's cached equipment is asked, and an item missing there is
// not looked for in the block. With it off, the block is walked for an item with both this
// guardian id and this item id.
UserDataManager::GuardianItemPtr UserDataManager::getGuardianItem(const std::string& guardianId,
                                                                  const std::string& guardianItemId) {
    if (guardianEquipmentCacheReady_) return guardianEquipmentEntry(guardianId).getEquippedItem(guardianItemId);
    const auto all = findByType(BLOCK_GUARDIAN_ITEMS);
    const char* key;
    json_t* document;
    json_object_foreach(all.get(), key, document) {
        // Compared on the raw record first, so models are built only for this guardian's items.
        if (LazyJSON::getStringByPath(document, "guardian_id") != guardianId) continue;
        auto item = getGuardianItemModel(key, retainJson(document));
        if (item && item->getUserItemId() == guardianItemId) return item;
    }
    return nullptr;
}

// The equipment record is read from its block even when the cache is on; the cache serves only the
// second step, from item id to item. No equipment record gives null. The other slots work the same
// way.
UserDataManager::GuardianItemPtr UserDataManager::getGuardianRightHand(const std::string& guardianId) {
    const auto equipment = getGuardianEquipment(guardianId);
    return equipment ? getGuardianItem(guardianId, equipment->getRight()) : nullptr;
}

UserDataManager::GuardianItemPtr UserDataManager::getGuardianLeftHand(const std::string& guardianId) {
    const auto equipment = getGuardianEquipment(guardianId);
    return equipment ? getGuardianItem(guardianId, equipment->getLeft()) : nullptr;
}

UserDataManager::GuardianItemPtr UserDataManager::getGuardianBody(const std::string& guardianId) {
    const auto equipment = getGuardianEquipment(guardianId);
    return equipment ? getGuardianItem(guardianId, equipment->getBody()) : nullptr;
}

UserDataManager::GuardianItemPtr UserDataManager::getGuardianHead(const std::string& guardianId) {
    const auto equipment = getGuardianEquipment(guardianId);
    return equipment ? getGuardianItem(guardianId, equipment->getHead()) : nullptr;
}

UserDataManager::GuardianItemPtr UserDataManager::getGuardianAccessory(const std::string& guardianId, int slot) {
    // Slots run from 1 to 6, the same range the cache refresh fills; anything else is an empty
    // slot.
    if (slot < 1 || slot > 6) return nullptr;
    const auto equipment = getGuardianEquipment(guardianId);
    return equipment ? getGuardianItem(guardianId, equipment->getAccessory(slot)) : nullptr;
}

// The argument is unnamed and has no effect: the list holds the items of all guardians in the
// block, whoever owns them.
std::vector<UserDataManager::GuardianItemPtr> UserDataManager::getGuardianItems(const std::string&) {
    std::vector<GuardianItemPtr> list;
    const auto all = findByType(BLOCK_GUARDIAN_ITEMS);
    const char* key;
    json_t* document;
    json_object_foreach(all.get(), key, document) {
        if (auto item = getGuardianItemModel(key, retainJson(document))) list.push_back(item);
    }
    return list;
}

// --- avatars ---------------------------------------------------------------------------------

namespace {

// Face mask of a guardian's avatar: a kind-2 guardian with an archetype follows its master
// character's flag; every other guardian (and one without a record) wears the mask.
void applyFaceMask(PlayerModel& model, const std::shared_ptr<GuardianInfoModel>& info) {
    if (info && info->getType() == 2 && !info->getArchetype().empty()) {
        const int id = Converter::toInt(info->getArchetype());
        // With an archetype that is not in the master table the model keeps the mask setting it
        // was created with.
        if (MasterCharactorModel::exists(id)) model.setFaceMask(MasterCharactorModel::create(id)->getFaceMask());
        return;
    }
    model.setFaceMask(true);
}

}  // namespace

// Builds an avatar from the name and face given by the caller plus the equipment found by guardian
// id. info serves only the face mask and may be null, which puts the mask on.
std::shared_ptr<PlayerModel> UserDataManager::dressGuardian(const std::string& guardianId, const std::string& name,
                                                            const std::string& faceImage,
                                                            const std::shared_ptr<GuardianInfoModel>& info) {
    auto model = PlayerModel::createWithParams(name, guardianId, 6);
    if (guardianEquipmentCacheReady_) {
        // A copy, so the setters below work on values of their own and not on the shared cache
        // entry. For an unknown guardian it is empty, and the avatar wears nothing.
        const GuardianEquipmentCache entry = guardianEquipmentEntry(guardianId);
        model->setRightHand(entry.rightHand);
        model->setLeftHand(entry.leftHand);
        model->setBody(entry.body);
        model->setHead(entry.head);
        for (const auto& [slot, item] : entry.accessories) model->setAccessoryAt(slot, item);
    } else {
        // Without the cache each of these calls finds the equipment record again and then walks
        // the item block, ten slots in all, so avatars cost far more on this path.
        model->setRightHand(getGuardianRightHand(guardianId));
        model->setLeftHand(getGuardianLeftHand(guardianId));
        model->setBody(getGuardianBody(guardianId));
        model->setHead(getGuardianHead(guardianId));
        for (int slot = 1; slot <= 6; ++slot) model->setAccessoryAt(slot, getGuardianAccessory(guardianId, slot));
    }
    model->setFaceImageUrl(faceImage);
    applyFaceMask(*model, info);
    // Called once, after all slots and the face are set.
    model->updateStatus();
    return model;
}

std::shared_ptr<PlayerModel> UserDataManager::getPlayerGuardianModelForList(const std::string& guardianId,
                                                                            const std::string& name,
                                                                            const std::string& faceImage) {
    // A guardian without an info record still gets an avatar here, unlike in
    // getPlayerGuardianModel, which returns null for it.
    return dressGuardian(guardianId, name, faceImage, getGuardianInfo(guardianId));
}

std::shared_ptr<PlayerModel> UserDataManager::getPlayerGuardianModel(const std::string& guardianId) {
    // An id of no owned guardian (a free deck position among them) has no avatar.
    const auto info = getGuardianInfo(guardianId);
    if (!info) return nullptr;
    return dressGuardian(guardianId, info->getName(), info->getFaceImageName(), info);
}

// Fills both allies from the current deck and returns true only if both exist; on false one of
// them may still be set. regulars is added to and not cleared, so a caller that reuses a map keeps
// its older entries.
bool UserDataManager::assignAllyGuardians(std::shared_ptr<PlayerModel>& ally1, std::shared_ptr<PlayerModel>& ally2,
                                          GuardianRegularModel::Map& regulars) {
    const auto account = getUserInfo();
    const int deck = account ? account->getCurrentGuardianDeckId() : 0;
    auto* decks = GuardianDeckManager::getInstance();
    const auto guardians = decks->getGuardianInfoModelsAtDeck(deck);
    const auto deckModel = decks->getGuardianDeckModel(deck);
    GuardiansRegularManager::getInstance()->sync(guardians);
    for (const auto& guardian : guardians) {
        regulars[guardian->getGuardianId()] = GuardianRegularModel::createFromGuardianInfo(guardian);
    }
    // Assigned on every path, so an ally from an earlier run does not survive in the caller's
    // pointers when the deck is missing.
    ally1 = deckModel ? getPlayerGuardianModel(deckModel->getPosition1()) : nullptr;
    ally2 = deckModel ? getPlayerGuardianModel(deckModel->getPosition2()) : nullptr;
    return ally1 && ally2;
}

// --- counts, ingredients, prices ---------------------------------------------------------------

int UserDataManager::getRegularGuardianCount() { return std::min(getGuardianCount(), Config::REGULAR_GUARDIAN_COUNT); }

// The guardians beyond the regular limit. If that limit were 5, owning 7 would give 2, and owning
// 3 would give 0 instead of -2.
int UserDataManager::getReserveGuardianCount() {
    return std::max(0, getGuardianCount() - Config::REGULAR_GUARDIAN_COUNT);
}

int UserDataManager::getMaxRegularGuardianCount() { return Config::REGULAR_GUARDIAN_COUNT; }

int UserDataManager::getMaxReserveGuardianCount() {
    return std::max(0, getMaxGuardianCount() - Config::REGULAR_GUARDIAN_COUNT);
}

// Strictly greater: a player holding exactly the maximum is not over it.
bool UserDataManager::isOverGuardianPossession() { return getMaxGuardianCount() < getGuardianCount(); }

// Lists guardians that can be used up to enhance the target: same ability, not the target itself,
// not locked and not in a deck. An unknown target gives an empty list.
std::vector<std::shared_ptr<GuardianInfoModel>> UserDataManager::getGuardianIngredients(const std::string& guardianId) {
    std::vector<std::shared_ptr<GuardianInfoModel>> list;
    const auto target = getGuardianInfo(guardianId);
    if (!target) return list;
    auto* decks = GuardianDeckManager::getInstance();
    for (const auto& candidate : getGuardiansInfo(true)) {
        // Stops at the limit, so the result is the first matches in the block's order, not a
        // ranked choice.
        if (static_cast<int>(list.size()) >= Config::GUARDIAN_ENHANCE_MAX_COUNT) break;
        if (candidate->getGuardianId() == guardianId) continue;
        if (candidate->getAbilityId() != target->getAbilityId()) continue;
        if (candidate->getIsLocked()) continue;
        if (decks->isDeckGuardian(Converter::toInt(candidate->getGuardianId()))) continue;
        list.push_back(candidate);
    }
    return list;
}

int UserDataManager::getGuardianSellingCoins(const std::string& guardianId) {
    float sum = 0.0f;
    if (const auto equipment = getGuardianEquipment(guardianId)) {
        // The head sells at its level-1 price; the other slots at the copy's level.
        if (const auto head = getGuardianItem(guardianId, equipment->getHead())) {
            sum += static_cast<float>(MasterItemModel::create(head->getMasterItemId())->getSellingCoins());
        }
        for (const std::string& id : {equipment->getBody(), equipment->getLeft(), equipment->getRight()}) {
            if (const auto item = getGuardianItem(guardianId, id)) sum += static_cast<float>(item->getSellingCoins());
        }
        for (int slot = 1; slot <= 6; ++slot) {
            const std::string id = equipment->getAccessory(slot);
            if (id.empty()) continue;
            if (const auto item = getGuardianItem(guardianId, id)) sum += static_cast<float>(item->getSellingCoins());
        }
    }
    // Rounded up after the whole sum is scaled: if the ratio were 0.5, a sum of 101 would give
    // 50.5 and then 51.
    const float scaled = std::ceil(sum * Config::GUARDIAN_SELL_PRICE_RATIO);
    const int coins = static_cast<int>(scaled);
    // A guardian sells for at least 1 coin. One without equipment sums to 0 and ends here as 1,
    // and so does an id without an equipment record.
    return coins < 1 ? 1 : coins;
}

// Each guardian is rounded and raised to 1 on its own before adding, so three without equipment
// bring 3. An id listed twice is counted twice, and an empty list gives 0.
std::int64_t UserDataManager::getGuardianSellingCoins(const std::vector<std::string>& guardianIds) {
    std::int64_t sum = 0;
    for (const auto& id : guardianIds) sum += getGuardianSellingCoins(id);
    return sum;
}

}  // namespace tovra
