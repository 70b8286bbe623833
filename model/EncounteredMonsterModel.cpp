/*
 * Takes one monster record to JSON text and back. putModelToJsonString writes the three keys that
 * createFromJsonString reads, so a key renamed on one side alone would come back as 0.
 */
#include "model/EncounteredMonsterModel.h"

#include "Classes/Util/LazyJSON.h"
#include "model/RoomModel.h"
#include "store/SharedJson.h"

namespace tovra {

std::shared_ptr<EncounteredMonsterModel> EncounteredMonsterModel::create(int monsterId, int level,
                                                                         int encounteredAt) {
    std::shared_ptr<EncounteredMonsterModel> model(new EncounteredMonsterModel());
    model->monsterId_ = monsterId;
    model->level_ = level;
    model->encounteredAt_ = encounteredAt;
    return model;
}

std::shared_ptr<EncounteredMonsterModel> EncounteredMonsterModel::createFromJsonString(const std::string& text) {
    // json_loads returns null for text it cannot parse, and the error details are dropped. The
    // caller still gets a record, so a bad text shows only by its zeros.
    const auto root = adoptJson(json_loads(text.c_str(), 0, nullptr));
    return create(LazyJSON::getIntegerByPath(root.get(), "monster_id"), LazyJSON::getIntegerByPath(root.get(), "level"),
                  LazyJSON::getIntegerByPath(root.get(), "encountered_at"));
}

std::string EncounteredMonsterModel::putModelToJsonString() const {
    const auto root = adoptJson(json_object());
    // Each set hands its new integer over to the root, so nothing else needs releasing.
    json_object_set_new(root.get(), "monster_id", json_integer(monsterId_));
    json_object_set_new(root.get(), "level", json_integer(level_));
    json_object_set_new(root.get(), "encountered_at", json_integer(encounteredAt_));
    return RoomModel::dumpDefault(root.get());
}

}  // namespace tovra
