/*
 * Builds one entry of the visitor list, either from a JSON value of the reply or from values the
 * caller already has. Both ways fill the same private members, so a new member has to be set in
 * both.
 */
#include "model/VisitorListModel.h"

#include "Classes/Util/Converter.h"
#include "Classes/Util/LazyJSON.h"
#include "model/PlayerModel.h"
#include "store/SharedJson.h"

namespace tovra {

// The JSON value is only borrowed: the caller keeps its reference, and the model holds no pointer
// into it.
std::shared_ptr<VisitorListModel> VisitorListModel::create(json_t* visitor) {
    if (!visitor) return nullptr;
    std::shared_ptr<VisitorListModel> model(new VisitorListModel());
    model->userId_ = LazyJSON::getStringByPath(visitor, "user_id");
    model->score_ = LazyJSON::getIntegerByPath(visitor, "score");
    model->floor_ = LazyJSON::getIntegerByPath(visitor, "floor");
    model->level_ = LazyJSON::getIntegerByPath(visitor, "level");
    model->clearStatus_ = LazyJSON::getIntegerByPath(visitor, "clear_status");
    model->visitedAt_ = static_cast<std::uint64_t>(Converter::toInt(LazyJSON::getStringByPath(visitor, "visited_at")));
    // The player's model is made from text, so the nested object is written out as JSON again
    // first. Without a "player" object the pointer stays empty, and callers of getPlayer must
    // allow for that.
    if (json_t* player = LazyJSON::getObjectByPath(visitor, "player")) {
        model->player_ = PlayerModel::createOtherFromJsonString(dumpCompactJson(player), true);
    }
    return model;
}

std::shared_ptr<VisitorListModel> VisitorListModel::createWithData(const std::string& userId, int score, int floor,
                                                                   int level, int clearStatus,
                                                                   std::uint64_t visitedAt,
                                                                   std::shared_ptr<PlayerModel> player) {
    std::shared_ptr<VisitorListModel> model(new VisitorListModel());
    model->userId_ = userId;
    model->score_ = score;
    model->floor_ = floor;
    model->level_ = level;
    model->clearStatus_ = clearStatus;
    model->visitedAt_ = visitedAt;
    model->player_ = std::move(player);
    return model;
}

}  // namespace tovra
