#include "manager/DuelManager.h"

#include "model/RankingPlayerModel.h"

namespace tovra {

DuelManager* DuelManager::getInstance() {
    static DuelManager* instance = new DuelManager();
    return instance;
}

void DuelManager::setCurrentRankingList(const json_t* reply) {
    Ranking ranking;
    const auto add = [&ranking](const json_t* row) {
        if (auto model = RankingPlayerModel::create(row)) ranking.push_back(std::move(model));
    };
    json_t* list = json_is_object(reply) ? json_object_get(reply, "ranking_list") : nullptr;
    if (json_is_array(list)) {
        for (std::size_t i = 0; i < json_array_size(list); ++i) add(json_array_get(list, i));
    } else if (json_is_object(list)) {
        const char* key;
        json_t* row;
        json_object_foreach(list, key, row) add(row);
    }
    ranking_ = std::move(ranking);
}

}  // namespace tovra
