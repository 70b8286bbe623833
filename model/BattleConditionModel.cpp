/*
 * Creates battle conditions from ids or from saved text, and writes them out again. Both text
 * routes go through setDataFromJson, whose keys must match those of getJsonString, or a resumed
 * battle loses values.
 */
#include "model/BattleConditionModel.h"

#include "Classes/Util/LazyJSON.h"
#include "store/SharedJson.h"

namespace tovra {

std::shared_ptr<BattleConditionModel> BattleConditionModel::create(int to, int skillId) {
    std::shared_ptr<BattleConditionModel> model(new BattleConditionModel());
    model->to_ = to;
    model->skillId_ = skillId;
    return model;
}

std::shared_ptr<BattleConditionModel> BattleConditionModel::create(const std::string& text) {
    std::shared_ptr<BattleConditionModel> model(new BattleConditionModel());
    // A failed parse leaves the new model's default zeros in place, so the caller gets a record
    // either way.
    setDataFromJson(model, text);
    return model;
}

void BattleConditionModel::setDataFromJson(const std::shared_ptr<BattleConditionModel>& model,
                                           const std::string& text) {
    if (!model) return;
    const auto root = adoptJson(json_loads(text.c_str(), 0, nullptr));
    if (!root) return;
    // All five fields are overwritten, so a missing key resets its field. The enemy side is not
    // touched; after a rebuild from text it is false until setIsEnemy is called.
    model->to_ = LazyJSON::getIntegerByPath(root.get(), "to");
    model->skillId_ = LazyJSON::getIntegerByPath(root.get(), "skill");
    model->turnCount_ = LazyJSON::getIntegerByPath(root.get(), "turn");
    model->fireEvent_ = LazyJSON::getBoolByPath(root.get(), "ev");
    model->effectOnlyEvent_ = LazyJSON::getBoolByPath(root.get(), "eev");
}

std::string BattleConditionModel::getJsonString() const {
    const auto root = adoptJson(json_object());
    // json_object_set_new takes over the new value's reference, so only the root needs releasing.
    json_object_set_new(root.get(), "to", json_integer(to_));
    json_object_set_new(root.get(), "skill", json_integer(skillId_));
    json_object_set_new(root.get(), "turn", json_integer(turnCount_));
    json_object_set_new(root.get(), "ev", json_boolean(fireEvent_));
    json_object_set_new(root.get(), "eev", json_boolean(effectOnlyEvent_));
    return dumpCompactJson(root.get());
}

}  // namespace tovra
