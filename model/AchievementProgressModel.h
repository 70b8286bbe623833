// tovra::AchievementProgressModel: one achievement of the player as a "user_achievements"
// record gives it (its list queries are UserDataManager's). Held by shared pointer; not shared
// across threads.
#pragma once

#include <jansson.h>

#include <cstdint>
#include <memory>
#include <string>

namespace tovra {

class AchievementProgressModel {
public:
    // No model for a null record; other members read leniently (0, "").
    static std::shared_ptr<AchievementProgressModel> create(json_t* record, bool isNew);
    // A placeholder in progress: the id, count 1, progress 1, not new.
    static std::shared_ptr<AchievementProgressModel> createMock(int id);
    virtual ~AchievementProgressModel() = default;

    virtual std::int32_t getId() const { return id_; }
    virtual void setId(std::int32_t v) { id_ = v; }
    virtual std::int32_t getCount() const { return count_; }
    virtual void setCount(std::int32_t v) { count_ = v; }
    // 2 achieved (reward not received), 3 completed, anything else in progress.
    virtual std::int32_t getProgress() const { return progress_; }
    virtual void setProgress(std::int32_t v) { progress_ = v; }
    virtual std::string getReward() const { return reward_; }
    virtual void setReward(std::string v) { reward_ = std::move(v); }
    virtual bool getIsNew() const { return isNew_; }
    virtual void setIsNew(bool v) { isNew_ = v; }

private:
    std::int32_t id_ = 0;
    std::int32_t count_ = 0;
    std::int32_t progress_ = 0;
    std::string reward_;
    bool isNew_ = false;
};

}  // namespace tovra
