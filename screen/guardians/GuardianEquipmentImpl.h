// tovra::GuardianEquipmentImpl: the accessory handler of a guardian's equipment sheet. A tap on
// one of the sheet's accessory slots opens the item box for that guardian's accessory. This
// least form opens the box and keeps the slot, the sheet and the item chosen there; sending the
// guardian's accessory change (and so calling the sheet's updateEquipment after a success)
// comes with the guardian screens, so a choice changes nothing yet. Main thread only; the
// sheet is held weakly, a sheet gone meanwhile is never touched.
#pragma once

#include <memory>

#include "platform/engine/RefCounted.h"

namespace tovra {

class EquipmentState;
class PlayerModel;
class UserItemModel;

class GuardianEquipmentImpl : public std::enable_shared_from_this<GuardianEquipmentImpl> {
public:
    static std::shared_ptr<GuardianEquipmentImpl> create(std::shared_ptr<PlayerModel> guardian);

    // Opens the guardian's item box for accessory slot `slot` (0-5) over the sheet.
    void eventAccessory(int slot, EquipmentState* sheet);

    std::shared_ptr<PlayerModel> getGuardian() const { return guardian_; }
    int getLastSlot() const { return lastSlot_; }
    EquipmentState* getLastSheet() const { return lastSheet_.expired() ? nullptr : lastSheet_.get(); }
    std::shared_ptr<UserItemModel> getLastChoice() const { return lastChoice_; }

private:
    explicit GuardianEquipmentImpl(std::shared_ptr<PlayerModel> guardian) : guardian_(std::move(guardian)) {}

    std::shared_ptr<PlayerModel> guardian_;
    int lastSlot_ = -1;
    engine::Weak<EquipmentState> lastSheet_;
    std::shared_ptr<UserItemModel> lastChoice_;
};

}  // namespace tovra
