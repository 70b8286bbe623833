/*
 * Copies the account record from JSON into a new model, through one helper for texts and one for
 * numbers. The values are copied, so the model does not depend on the record afterwards.
 */
#include "model/UserInfoModel.h"

#include "Classes/Util/Converter.h"
#include "Classes/Util/LazyJSON.h"

namespace tovra {

std::shared_ptr<UserInfoModel> UserInfoModel::create(json_t* record) {
    // json_is_object is false for null too, so one test covers both and callers must expect an
    // empty pointer.
    if (!json_is_object(record)) return nullptr;
    auto model = std::make_shared<UserInfoModel>();
    const auto text = [record](const char* key) { return LazyJSON::getStringByPath(record, key); };
    const auto number = [record](const char* key) { return LazyJSON::getIntegerByPath(record, key); };
    model->id_ = text("id");
    model->name_ = text("name");
    model->floorCount_ = number("floor_count");
    model->clearedFloor_ = number("cleared_floor");
    model->accessorySlotCount_ = number("accessory_slot_count");
    model->currentEquipmentId_ = number("current_equipment_id");
    model->titleKey_ = number("title_key");
    model->maxItemCount_ = number("max_item_count");
    model->maxGuardianCount_ = number("max_guardian_count");
    model->battleWins_ = number("battle_wins");
    model->battleLoses_ = number("battle_loses");
    model->faceImageName_ = text("face_image_name");
    model->elapsedDays_ = number("elapsed_days");
    model->maxBarrelCoins_ = number("max_barrel_coins");
    model->maxWalletCoins_ = number("max_wallet_coins");
    model->towerCode_ = text("tower_code");
    // Unlike the other members, this date arrives as text and is converted before it is stored.
    model->lastSharedAt_ = Converter::toUnixTime64(text("last_shared_at"));
    // Goes through the setter, which stores the value just as a direct assignment would.
    model->setCurrentGuardianDeckId(number("current_guardian_deck_id"));
    return model;
}

}  // namespace tovra
