// tovra::GuardianEquipmentImpl: the accessory handler of a guardian's equipment sheet. A tap on
// one of the six accessory slots opens the item box for the guardian; a choice asks for
// confirmation (with a warning for rare items) and sends "guardian/accessory/set". After a
// success the handler holds a freshly built guardian model and the sheet reloads; a failure or a
// refusal changes nothing. Main thread only; the sheet is held weakly, a sheet gone meanwhile is
// never touched.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/engine/RefCounted.h"

namespace tovra {

class EquipmentState;
class ItemListState;
class PlayerModel;
class UserItemModel;

class GuardianEquipmentImpl : public std::enable_shared_from_this<GuardianEquipmentImpl> {
public:
    static constexpr int SLOT_COUNT = 6;

    static std::shared_ptr<GuardianEquipmentImpl> create(std::shared_ptr<PlayerModel> guardian);

    // Opens the guardian's item box for accessory slot `slot` (0-5) over the sheet; true.
    bool eventAccessory(int slot, EquipmentState* sheet);
    // Sends the accessory change; `done` gets true exactly on status 0. Ids that are not decimal
    // 64-bit integers are refused (false, nothing sent).
    static void requestSetGuardianItem(const std::string& userItemId, const std::string& guardianId, int slotNo,
                                       std::function<void(bool)> done);
    // The question asked for the chosen item over the slot's current one.
    static std::string questionFor(const std::shared_ptr<UserItemModel>& current);

    std::shared_ptr<PlayerModel> getGuardian() const { return guardian_; }
    int getLastSlot() const { return lastSlot_; }
    EquipmentState* getLastSheet() const { return lastSheet_.expired() ? nullptr : lastSheet_.get(); }
    std::shared_ptr<UserItemModel> getLastChoice() const { return lastChoice_; }

private:
    explicit GuardianEquipmentImpl(std::shared_ptr<PlayerModel> guardian) : guardian_(std::move(guardian)) {}

    void confirm(ItemListState* box, std::shared_ptr<UserItemModel> current, std::shared_ptr<UserItemModel> chosen);
    void onResult(bool ok, ItemListState* box, std::shared_ptr<UserItemModel> previous);

    std::shared_ptr<PlayerModel> guardian_;
    int lastSlot_ = -1;
    engine::Weak<EquipmentState> lastSheet_;
    std::shared_ptr<UserItemModel> lastChoice_;
};

}  // namespace tovra
