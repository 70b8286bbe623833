/*
 * Keeps a guardian's current and maximum stamina and converts single records or a whole map of
 * them to and from JSON. The map is saved as a plain array without its keys, so jsonToMap rebuilds
 * each key from the guardian id inside the record. Both directions use the single-record methods,
 * which keeps the member names the same for one record and for many.
 */
#include "model/GuardianRegularModel.h"

#include <jansson.h>

#include <algorithm>
#include <limits>

#include "Classes/Util/JSONEncoder.h"
#include "Classes/Util/LazyJSON.h"
#include "model/GuardianInfoModel.h"
#include "store/SharedJson.h"

namespace tovra {

std::shared_ptr<GuardianRegularModel> GuardianRegularModel::create() {
    return std::shared_ptr<GuardianRegularModel>(new GuardianRegularModel());
}

std::shared_ptr<GuardianRegularModel> GuardianRegularModel::createFromGuardianInfo(
    const std::shared_ptr<GuardianInfoModel>& guardian) {
    auto model = create();
    if (guardian) {
        model->guardianId_ = guardian->getGuardianId();
        model->stamina_ = guardian->getStamina();
        model->maxStamina_ = guardian->getStamina();
    }
    return model;
}

std::shared_ptr<GuardianRegularModel> GuardianRegularModel::createFromJsonString(const std::string& text) {
    auto model = create();
    const auto root = adoptJson(json_loads(text.c_str(), JSON_DECODE_ANY, nullptr));
    model->guardianId_ = LazyJSON::getStringByPath(root.get(), "gid");
    model->stamina_ = LazyJSON::getIntegerByPath(root.get(), "stm");
    model->maxStamina_ = LazyJSON::getIntegerByPath(root.get(), "max_stm");
    return model;
}

std::string GuardianRegularModel::putModelToJsonString() const {
    engine::Value::Map map;
    map["gid"] = guardianId_;
    map["stm"] = stamina_;
    map["max_stm"] = maxStamina_;
    return JSONEncoder::mapToJSON(map);
}

std::string GuardianRegularModel::mapToJSON(const Map& map) {
    std::string text = "[";
    bool first = true;
    for (const auto& [id, record] : map) {
        // Skipped before first is touched, so a null record leaves no stray separator; a map
        // without records gives "[]".
        if (!record) continue;
        if (!first) text += ", ";
        first = false;
        text += record->putModelToJsonString();
    }
    return text + "]";
}

GuardianRegularModel::Map GuardianRegularModel::jsonToMap(const std::string& text) {
    Map map;
    const auto root = adoptJson(json_loads(text.c_str(), JSON_DECODE_ANY, nullptr));
    if (!json_is_array(root.get())) return map;
    for (size_t i = 0; i < json_array_size(root.get()); ++i) {
        json_t* element = json_array_get(root.get(), i);
        if (!element) break;
        // The element is turned back into text because createFromJsonString takes text, so each
        // record is parsed twice.
        auto record = createFromJsonString(dumpCompactJson(element));
        map[record->getGuardianId()] = record;
    }
    return map;
}

// With stamina 5, using 3 leaves 2, and using 5 or 8 leaves 0. A negative n adds stamina, up to
// the largest int and not to maxStamina_. The subtraction runs in long long because the result may
// not fit an int.
void GuardianRegularModel::useStamina(int n) {
    const long long left = static_cast<long long>(stamina_) - n;
    stamina_ = left < 1 ? 0 : static_cast<int>(std::min<long long>(left, std::numeric_limits<int>::max()));
}

}  // namespace tovra
