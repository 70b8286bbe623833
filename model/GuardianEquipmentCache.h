// tovra::GuardianEquipmentCache: the items one guardian wears, as the guardian-equipment cache
// of the player-data store keeps them per guardian. Copied member by member; main thread.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "model/GuardianItemModel.h"

namespace tovra {

struct GuardianEquipmentCache {
    std::shared_ptr<GuardianItemModel> rightHand, leftHand, body, head;
    // Slot 1 to 6 -> item; only filled slots have an entry.
    std::map<int, std::shared_ptr<GuardianItemModel>> accessories;

    // The first worn item with that user item id: hands, body, head, then the accessories in
    // slot order; empty for an empty id or no match.
    std::shared_ptr<GuardianItemModel> getEquippedItem(const std::string& itemId) const {
        if (itemId.empty()) return nullptr;
        for (const auto* slot : {&rightHand, &leftHand, &body, &head}) {
            if (*slot && (*slot)->getUserItemId() == itemId) return *slot;
        }
        for (const auto& [number, item] : accessories) {
            if (item && item->getUserItemId() == itemId) return item;
        }
        return nullptr;
    }
};

}  // namespace tovra
