/*
 * Turns the JSON text of one guardian's equipment record into a model of item id texts. The twelve
 * member names are constants, and the six accessory names are also reachable by slot number, so
 * the parser can fill the accessories in a loop. Callers number accessory slots from 1, while the
 * array behind them starts at 0.
 */
#include "model/GuardianEquipmentsModel.h"

#include <jansson.h>

#include "Classes/Util/LazyJSON.h"
#include "store/SharedJson.h"

namespace tovra {

const std::string GuardianEquipmentsModel::KEY_GUARDIAN_EQUIPMENT_ID = "id";
const std::string GuardianEquipmentsModel::KEY_GUARDIAN_ID = "guardian_id";
const std::string GuardianEquipmentsModel::KEY_HEAD = "head";
const std::string GuardianEquipmentsModel::KEY_BODY = "body";
const std::string GuardianEquipmentsModel::KEY_RIGHT = "right";
const std::string GuardianEquipmentsModel::KEY_LEFT = "left";
const std::string GuardianEquipmentsModel::KEY_ACCESSORY1 = "accessory1";
const std::string GuardianEquipmentsModel::KEY_ACCESSORY2 = "accessory2";
const std::string GuardianEquipmentsModel::KEY_ACCESSORY3 = "accessory3";
const std::string GuardianEquipmentsModel::KEY_ACCESSORY4 = "accessory4";
const std::string GuardianEquipmentsModel::KEY_ACCESSORY5 = "accessory5";
const std::string GuardianEquipmentsModel::KEY_ACCESSORY6 = "accessory6";

// The result is a reference, so the out-of-range case needs a static empty string that outlives
// the call. Slot 3 reads keys[2], which is "accessory3"; slots 0 and 7 give the empty text.
const std::string& GuardianEquipmentsModel::accessoryKey(int slot) {
    static const std::string none;
    static const std::string* keys[] = {&KEY_ACCESSORY1, &KEY_ACCESSORY2, &KEY_ACCESSORY3,
                                        &KEY_ACCESSORY4, &KEY_ACCESSORY5, &KEY_ACCESSORY6};
    return slot >= 1 && slot <= 6 ? *keys[slot - 1] : none;
}

std::string GuardianEquipmentsModel::getAccessory(int slot) const {
    return slot >= 1 && slot <= 6 ? accessories_[slot - 1] : std::string();
}

// JSON_DECODE_ANY lets the parser accept a root of any JSON type, not just an object or array.
std::shared_ptr<GuardianEquipmentsModel> GuardianEquipmentsModel::createFromJsonString(const std::string& text) {
    std::shared_ptr<GuardianEquipmentsModel> model(new GuardianEquipmentsModel());
    const auto root = adoptJson(json_loads(text.c_str(), JSON_DECODE_ANY, nullptr));
    const json_t* r = root.get();
    model->guardianEquipmentId_ = LazyJSON::getStringByPath(r, KEY_GUARDIAN_EQUIPMENT_ID);
    model->guardianId_ = LazyJSON::getStringByPath(r, KEY_GUARDIAN_ID);
    model->head_ = LazyJSON::getStringByPath(r, KEY_HEAD);
    model->body_ = LazyJSON::getStringByPath(r, KEY_BODY);
    model->right_ = LazyJSON::getStringByPath(r, KEY_RIGHT);
    model->left_ = LazyJSON::getStringByPath(r, KEY_LEFT);
    // Writes without a range check, so the loop bounds must match the size of accessories_.
    for (int slot = 1; slot <= 6; ++slot) model->accessories_[slot - 1] = LazyJSON::getStringByPath(r, accessoryKey(slot));
    return model;
}

}  // namespace tovra
