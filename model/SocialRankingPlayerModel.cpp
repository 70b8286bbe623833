/*
 * Builds a ranking row either from JSON or from ready values; the JSON path looks up the game
 * friend and then goes through the other.
 */
#include "model/SocialRankingPlayerModel.h"

#include "Classes/Util/LazyJSON.h"
#include "manager/SocialManager.h"

namespace tovra {

std::shared_ptr<SocialRankingPlayerModel> SocialRankingPlayerModel::create(const json_t* row) {
    if (!row) return nullptr;
    const std::string socialId = LazyJSON::getStringByPath(row, "mid");
    // The friend is looked up once, here. A row made before the friend was cached does not pick it
    // up later by itself; setPlayer has to supply it.
    return createWithData(socialId, LazyJSON::getIntegerByPath(row, "score"), LazyJSON::getIntegerByPath(row, "rank"),
                          SocialManager::getInstance()->getMyGameFriendCache(socialId));
}

std::shared_ptr<SocialRankingPlayerModel> SocialRankingPlayerModel::createWithData(const std::string& socialId,
                                                                                  int score, int rank,
                                                                                  std::shared_ptr<FriendModel> player) {
    std::shared_ptr<SocialRankingPlayerModel> model(new SocialRankingPlayerModel());
    model->socialId_ = socialId;
    model->score_ = score;
    model->rank_ = rank;
    // The pointer was taken by value, so moving it avoids one more reference count change.
    model->player_ = std::move(player);
    return model;
}

}  // namespace tovra
