/*
 * Makes a tower visit from a live player or from its stored JSON, and writes it back in that
 * stored form. The figure travels as JSON text inside a JSON string, so it is encoded on writing
 * and parsed separately on reading.
 */
#include "model/UserTowerHistoryModel.h"

#include "Classes/Util/LazyJSON.h"
#include "model/PlayerModel.h"
#include "store/SharedJson.h"

namespace tovra {

std::shared_ptr<UserTowerHistoryModel> UserTowerHistoryModel::create(std::shared_ptr<PlayerModel> player, int time) {
    if (!player) return nullptr;
    std::shared_ptr<UserTowerHistoryModel> model(new UserTowerHistoryModel());
    // The id must be taken before the move below, which leaves the parameter empty.
    model->towerId_ = player->getId();
    model->visitDatetime_ = time;
    model->player_ = std::move(player);
    return model;
}

std::shared_ptr<UserTowerHistoryModel> UserTowerHistoryModel::create(json_t* stored) {
    if (!stored) return nullptr;
    std::shared_ptr<UserTowerHistoryModel> model(new UserTowerHistoryModel());
    model->towerId_ = LazyJSON::getStringByPath(stored, "id");
    model->visitDatetime_ = LazyJSON::getIntegerByPath(stored, "time");
    model->player_ = PlayerModel::createFromJsonString(LazyJSON::getStringByPath(stored, "player"));
    // The read flag is forced on whatever the stored text held; the live-player overload leaves it
    // untouched.
    if (model->player_) model->player_->setIsRead(true);
    return model;
}

std::shared_ptr<json_t> UserTowerHistoryModel::convertToJsonT() const {
    auto object = adoptJson(json_object());
    json_object_set_new(object.get(), "id", json_string(towerId_.c_str()));
    json_object_set_new(object.get(), "time", json_integer(visitDatetime_));
    // A missing figure is written as an empty string, so the "player" member is still set.
    const std::string player = player_ ? player_->putModelToJsonString() : std::string();
    json_object_set_new(object.get(), "player", json_string(player.c_str()));
    return object;
}

}  // namespace tovra
