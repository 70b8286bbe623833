/*
 * Reads a tower's visit record from JSON text and writes it back under the same nine keys. A key
 * renamed on one side must be renamed on the other, or the value is lost between writing and
 * reading.
 */
#include "model/UserTowerVisitsModel.h"

#include "Classes/Util/LazyJSON.h"
#include "store/SharedJson.h"

namespace tovra {

std::shared_ptr<UserTowerVisitsModel> UserTowerVisitsModel::createFromJsonString(const std::string& text) {
    if (text.empty()) return nullptr;
    const auto root = adoptJson(json_loads(text.c_str(), 0, nullptr));
    // Borrowed from root, which has to stay in scope until the last read; the model keeps its own
    // copies and no JSON pointer.
    json_t* r = root.get();
    std::shared_ptr<UserTowerVisitsModel> model(new UserTowerVisitsModel());
    model->id_ = LazyJSON::getStringByPath(r, "id");
    model->towerType_ = LazyJSON::getIntegerByPath(r, "tower_type");
    model->lastVisitedAt_ = LazyJSON::getStringByPath(r, "last_visited_at");
    model->visitCount_ = LazyJSON::getIntegerByPath(r, "visit_count");
    model->maxCoins_ = LazyJSON::getIntegerByPath(r, "max_coins");
    model->maxCoinsFloor_ = LazyJSON::getIntegerByPath(r, "max_coins_floor");
    model->maxClearedFloor_ = LazyJSON::getIntegerByPath(r, "max_cleared_floor");
    model->maxReachedFloor_ = LazyJSON::getIntegerByPath(r, "max_reached_floor");
    model->currentCoinRanking_ = LazyJSON::getIntegerByPath(r, "current_coin_rank");
    return model;
}

std::string UserTowerVisitsModel::putModelToJsonString() const {
    const auto root = adoptJson(json_object());
    json_t* r = root.get();
    // json_object_set_new takes over the reference to the new value, so no value is released here.
    // For a text that is not valid UTF-8, json_string returns null and the member is left out.
    json_object_set_new(r, "id", json_string(id_.c_str()));
    json_object_set_new(r, "tower_type", json_integer(towerType_));
    json_object_set_new(r, "last_visited_at", json_string(lastVisitedAt_.c_str()));
    json_object_set_new(r, "visit_count", json_integer(visitCount_));
    json_object_set_new(r, "max_coins", json_integer(maxCoins_));
    json_object_set_new(r, "max_coins_floor", json_integer(maxCoinsFloor_));
    json_object_set_new(r, "max_cleared_floor", json_integer(maxClearedFloor_));
    json_object_set_new(r, "max_reached_floor", json_integer(maxReachedFloor_));
    json_object_set_new(r, "current_coin_rank", json_integer(currentCoinRanking_));
    return dumpCompactJson(r);
}

}  // namespace tovra
