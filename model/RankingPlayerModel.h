// tovra::RankingPlayerModel: one row of a game-server ranking. Held by shared pointer; main
// thread.
#pragma once

#include <jansson.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace tovra {

class PlayerModel;

class RankingPlayerModel {
public:
    // None for null; otherwise "user_id", "score", "rank", "floor", "level" and "player" (only
    // when it is an object).
    static std::shared_ptr<RankingPlayerModel> create(const json_t* row);
    static std::shared_ptr<RankingPlayerModel> createWithData(const std::string& userId, int score, int rank, int floor,
                                                              int level, std::shared_ptr<PlayerModel> player);
    // The rows of a "ranking_list": an array's elements in order, or an object's member values
    // in its order; none for anything else. Elements that give no row are skipped.
    static std::vector<std::shared_ptr<RankingPlayerModel>> createList(const json_t* rankingList);
    // The position of the first row of that user, or -1.
    static int findIndexWhereUserId(const std::vector<std::shared_ptr<RankingPlayerModel>>& rows,
                                    const std::string& userId);

    virtual ~RankingPlayerModel() = default;
    virtual std::string getUserId() const { return userId_; }
    virtual void setUserId(const std::string& v) { userId_ = v; }
    virtual std::int32_t getScore() const { return score_; }
    virtual void setScore(std::int32_t v) { score_ = v; }
    virtual std::int32_t getRank() const { return rank_; }
    virtual void setRank(std::int32_t v) { rank_ = v; }
    virtual std::int32_t getFloor() const { return floor_; }
    virtual void setFloor(std::int32_t v) { floor_ = v; }
    virtual std::int32_t getLevel() const { return level_; }
    virtual void setLevel(std::int32_t v) { level_ = v; }
    virtual std::shared_ptr<PlayerModel> getPlayer() const { return player_; }
    virtual void setPlayer(std::shared_ptr<PlayerModel> v) { player_ = std::move(v); }

private:
    RankingPlayerModel() = default;

    std::string userId_;
    std::int32_t score_ = 0;
    std::int32_t rank_ = 0;
    std::int32_t floor_ = 0;
    std::int32_t level_ = 0;
    std::shared_ptr<PlayerModel> player_;
};

}  // namespace tovra
