// tovra::SocialRankingPlayerModel: one row of a friend ranking of the publisher platform, with
// the cached game friend of its member id. Held by shared pointer; main thread.
#pragma once

#include <jansson.h>

#include <cstdint>
#include <memory>
#include <string>

#include "model/FriendModel.h"

namespace tovra {

class SocialRankingPlayerModel {
public:
    // None for null; otherwise "mid", "score", "rank", and the game friend of that member id
    // when it is cached.
    static std::shared_ptr<SocialRankingPlayerModel> create(const json_t* row);
    static std::shared_ptr<SocialRankingPlayerModel> createWithData(const std::string& socialId, int score, int rank,
                                                                    std::shared_ptr<FriendModel> player);

    virtual ~SocialRankingPlayerModel() = default;
    virtual std::string getSocialId() const { return socialId_; }
    virtual void setSocialId(const std::string& v) { socialId_ = v; }
    virtual std::int32_t getScore() const { return score_; }
    virtual void setScore(std::int32_t v) { score_ = v; }
    virtual std::int32_t getRank() const { return rank_; }
    virtual void setRank(std::int32_t v) { rank_ = v; }
    virtual std::shared_ptr<FriendModel> getPlayer() const { return player_; }
    virtual void setPlayer(std::shared_ptr<FriendModel> v) { player_ = std::move(v); }

private:
    SocialRankingPlayerModel() = default;

    std::string socialId_;
    std::int32_t score_ = 0;
    std::int32_t rank_ = 0;
    std::shared_ptr<FriendModel> player_;
};

}  // namespace tovra
