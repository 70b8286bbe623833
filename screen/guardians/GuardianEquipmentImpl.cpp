#include "screen/guardians/GuardianEquipmentImpl.h"

#include "app/StateManager.h"
#include "model/PlayerModel.h"
#include "model/UserItemModel.h"
#include "screen/items/EquipmentState.h"
#include "screen/items/ItemListState.h"

namespace tovra {

std::shared_ptr<GuardianEquipmentImpl> GuardianEquipmentImpl::create(std::shared_ptr<PlayerModel> guardian) {
    return std::shared_ptr<GuardianEquipmentImpl>(new GuardianEquipmentImpl(std::move(guardian)));
}

void GuardianEquipmentImpl::eventAccessory(int slot, EquipmentState* sheet) {
    if (slot < 0 || slot >= 6 || guardian_ == nullptr) return;
    lastSlot_ = slot;
    lastSheet_ = sheet;
    lastChoice_ = nullptr;
    std::shared_ptr<UserItemModel> current = guardian_->getAccessory(slot + 1);
    if (current == nullptr) current = UserItemModel::createEmpty(4);
    ItemListState* list = ItemListState::createBoxForGuardian(current, guardian_);
    if (list == nullptr) return;
    // The handler goes with its sheet; a list left over it then records nothing.
    std::weak_ptr<GuardianEquipmentImpl> self = weak_from_this();
    list->setOnSelectCallback([self](ItemListState*, std::shared_ptr<UserItemModel> chosen) {
        if (auto handler = self.lock()) handler->lastChoice_ = std::move(chosen);
    });
    StateManager::getInstance()->pushState(list, nullptr);
}

}  // namespace tovra
