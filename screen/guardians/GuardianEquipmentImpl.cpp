/*
 * Runs an accessory change as a chain of callbacks: eventAccessory() opens the item box, confirm()
 * asks about the chosen item, requestSetGuardianItem() sends the change, and onResult() refreshes
 * the sheet and closes the box. Each link holds the handler weakly, so the chain simply stops when
 * the handler is gone. Slots count from 0 in the handler and the sheet, but from 1 in the model
 * and the request.
 */
#include "screen/guardians/GuardianEquipmentImpl.h"

#include <charconv>
#include <cstdint>

#include "app/ColorCode.h"
#include "app/StateManager.h"
#include "manager/ServerAction.h"
#include "manager/UserDataManager.h"
#include "master/MasterGameTextModel.h"
#include "master/MasterItemModel.h"
#include "model/GuardianItemModel.h"
#include "model/PlayerModel.h"
#include "model/UserItemModel.h"
#include "screen/items/EquipmentState.h"
#include "screen/items/ItemListState.h"
#include "ui/ConfirmDialog.h"
#include "ui/Dialog.h"

namespace tovra {

namespace {
constexpr int kAccessoryType = 4;
// An item with this master id stands for an empty slot, just as a null item does.
constexpr int kEmptyMasterId = -4;

// A decimal 64-bit integer id, written back the way the server reads it.
bool asInt64(const std::string& text, std::string& out) {
    // The whole text must be one number in range: "12a" leaves a rest, "+5" is not accepted by
    // from_chars, and an overflow sets ec. Writing the value back normalises it, so "007" becomes
    // "7".
    int64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end) return false;
    out = std::to_string(value);
    return true;
}
}  // namespace

std::shared_ptr<GuardianEquipmentImpl> GuardianEquipmentImpl::create(std::shared_ptr<PlayerModel> guardian) {
    return std::shared_ptr<GuardianEquipmentImpl>(new GuardianEquipmentImpl(std::move(guardian)));
}

std::string GuardianEquipmentImpl::questionFor(const std::shared_ptr<UserItemModel>& current) {
    const bool empty = current == nullptr || current->getMasterItemId() == kEmptyMasterId;
    return MasterGameTextModel::get(empty ? "txt_change_guardian_item_empty" : "txt_change_guardian_item");
}

bool GuardianEquipmentImpl::eventAccessory(int slot, EquipmentState* sheet) {
    // Returns true even when the slot is out of range or there is no guardian, so the result does
    // not tell whether a box was opened.
    if (slot < 0 || slot >= SLOT_COUNT || guardian_ == nullptr) return true;
    lastSlot_ = slot;
    lastSheet_ = sheet;
    lastChoice_ = nullptr;
    // Slot 0 on the sheet is accessory 1 in the model.
    std::shared_ptr<UserItemModel> current = guardian_->getAccessory(slot + 1);
    // An empty slot is replaced by a placeholder item, so the box and the later question get an
    // object instead of null.
    if (current == nullptr) current = UserItemModel::createEmpty(kAccessoryType);
    ItemListState* box = ItemListState::createBoxForGuardian(current, guardian_);
    if (box == nullptr) return true;
    // The handler goes with its sheet; a box left over it then does nothing.
    std::weak_ptr<GuardianEquipmentImpl> self = weak_from_this();
    box->setOnSelectCallback([self, current](ItemListState* list, std::shared_ptr<UserItemModel> chosen) {
        if (auto handler = self.lock()) handler->confirm(list, current, std::move(chosen));
    });
    StateManager::getInstance()->pushState(box, nullptr);
    return true;
}

void GuardianEquipmentImpl::confirm(ItemListState* box, std::shared_ptr<UserItemModel> current,
                                    std::shared_ptr<UserItemModel> chosen) {
    if (chosen == nullptr) return;
    lastChoice_ = chosen;
    ConfirmDialog* dialog = ConfirmDialog::create(questionFor(current), true, GRAVITY_DEFAULT);
    if (dialog == nullptr) return;
    const auto master = MasterItemModel::create(chosen->getMasterItemId());
    // The rarity warning is an extra line from rarity 3 up; when the master data is missing the
    // question is asked without it.
    if (master != nullptr && master->getRarity() >= 3 && dialog->getDialog() != nullptr) {
        dialog->getDialog()->addText(MasterGameTextModel::get("txt_warning_item_rare"), ColorCode::RED);
    }
    std::weak_ptr<GuardianEquipmentImpl> self = weak_from_this();
    engine::Weak<ItemListState> list(box);
    const int slot = lastSlot_;
    StateManager::getInstance()->pushState(dialog, [self, list, chosen, current, slot](State::StateEvent answer) {
        auto handler = self.lock();
        // Any answer but yes ends here, with nothing sent and the item box left open.
        if (!handler || answer.event != ConfirmDialog::EVENT_CONFIRM_YES || handler->guardian_ == nullptr) return;
        // The locked pointer lasts only for this callback, so the request gets a weak one of its
        // own and does not keep the handler alive while it waits.
        std::weak_ptr<GuardianEquipmentImpl> again = handler;
        requestSetGuardianItem(chosen->getUserItemId(), handler->guardian_->getId(), slot + 1,
                               [again, list, current](bool ok) {
                                   // The box may have gone during the request; onResult() then
                                   // gets null and skips closing it.
                                   if (auto h = again.lock()) h->onResult(ok, list.expired() ? nullptr : list.get(), current);
                               });
    });
}

void GuardianEquipmentImpl::requestSetGuardianItem(const std::string& userItemId, const std::string& guardianId,
                                                   int slotNo, std::function<void(bool)> done) {
    std::string item, guardian;
    // Refused before anything is built; done(false) then runs inside this call, not later as with
    // a server answer.
    if (!asInt64(userItemId, item) || !asInt64(guardianId, guardian) || slotNo < 1 || slotNo > SLOT_COUNT) {
        if (done) done(false);
        return;
    }
    auto params = action::makeParams();
    action::addIntText(params, "user_item_id", item);
    action::addIntText(params, "guardian_id", guardian);
    action::addInt(params, "accessory_slot_no", slotNo);
    UserDataManager::getInstance()->requestGameServerAsync(
        "guardian/accessory/set", 1, &params,
        [done = std::move(done)](int status, std::shared_ptr<json_t>) {
            if (done) done(status == 0);
        },
        true, true);
}

void GuardianEquipmentImpl::onResult(bool ok, ItemListState* box, std::shared_ptr<UserItemModel> previous) {
    if (ok && guardian_ != nullptr) {
        UserDataManager* user = UserDataManager::getInstance();
        const std::string id = guardian_->getId();
        // The old model is replaced only if a new one could be built, so guardian_ does not become
        // null here.
        if (auto fresh = user->getPlayerGuardianModel(id)) guardian_ = std::move(fresh);
        // The slot is read back from the user data instead of assuming the chosen item is now in
        // it.
        std::shared_ptr<UserItemModel> now = user->getGuardianAccessory(id, lastSlot_ + 1);
        if (EquipmentState* sheet = getLastSheet()) sheet->updateEquipment(kAccessoryType, lastSlot_, previous, now);
    }
    // The box is closed on success and on failure alike.
    if (box != nullptr) box->eventClose();
}

}  // namespace tovra
