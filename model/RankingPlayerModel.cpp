/*
 * Turns ranking JSON into row models and finds a user's row among them. The list factory sends
 * each array element or object member through the single-row factory and keeps what is not null. A
 * second factory builds a row from values already at hand, without JSON.
 */
#include "model/RankingPlayerModel.h"

#include "Classes/Util/LazyJSON.h"
#include "model/PlayerModel.h"
#include "store/SharedJson.h"

namespace tovra {

std::shared_ptr<RankingPlayerModel> RankingPlayerModel::create(const json_t* row) {
    // Only a null pointer is refused; a JSON null is a real json_t and passes this test.
    if (!row) return nullptr;
    std::shared_ptr<RankingPlayerModel> model(new RankingPlayerModel());
    model->userId_ = LazyJSON::getStringByPath(row, "user_id");
    model->score_ = LazyJSON::getIntegerByPath(row, "score");
    model->rank_ = LazyJSON::getIntegerByPath(row, "rank");
    model->floor_ = LazyJSON::getIntegerByPath(row, "floor");
    model->level_ = LazyJSON::getIntegerByPath(row, "level");
    if (const json_t* player = LazyJSON::getObjectByPath(row, "player")) {
        // The player factory takes text, so the nested object is written out again first. Without
        // an object the player stays null, which readers of the row must allow for.
        model->player_ = PlayerModel::createOtherFromJsonString(dumpCompactJson(player), true);
    }
    return model;
}

std::shared_ptr<RankingPlayerModel> RankingPlayerModel::createWithData(const std::string& userId, int score, int rank,
                                                                      int floor, int level,
                                                                      std::shared_ptr<PlayerModel> player) {
    std::shared_ptr<RankingPlayerModel> model(new RankingPlayerModel());
    model->userId_ = userId;
    model->score_ = score;
    model->rank_ = rank;
    model->floor_ = floor;
    model->level_ = level;
    model->player_ = std::move(player);
    return model;
}

std::vector<std::shared_ptr<RankingPlayerModel>> RankingPlayerModel::createList(const json_t* rankingList) {
    std::vector<std::shared_ptr<RankingPlayerModel>> rows;
    auto take = [&rows](const json_t* row) {
        if (auto model = create(row)) rows.push_back(std::move(model));
    };
    if (json_is_array(rankingList)) {
        for (size_t i = 0; i < json_array_size(rankingList); ++i) take(json_array_get(rankingList, i));
    } else if (json_is_object(rankingList)) {
        const char* key;
        json_t* row;
        // The jansson macro needs a non-const object; the loop only reads, so the cast changes
        // nothing in the caller's JSON.
        json_object_foreach(const_cast<json_t*>(rankingList), key, row) take(row);
    }
    return rows;
}

int RankingPlayerModel::findIndexWhereUserId(const std::vector<std::shared_ptr<RankingPlayerModel>>& rows,
                                             const std::string& userId) {
    for (size_t i = 0; i < rows.size(); ++i) {
        // Null entries are skipped but still count as positions: for null, "a", "a", a search for
        // "a" gives 1.
        if (rows[i] && rows[i]->getUserId() == userId) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace tovra
