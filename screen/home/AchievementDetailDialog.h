// tovra::AchievementDetailDialog: the detail dialog of one achievement progress. This form keeps
// what it was opened with and closes on a tap with the screen's plain close; the screen itself is
// built over it. Main thread only.
#pragma once

#include <memory>
#include <string>

#include "app/State.h"

namespace tovra {

class AchievementProgressModel;

class AchievementDetailDialog : public State {
public:
    static AchievementDetailDialog* create(std::shared_ptr<AchievementProgressModel> progress);
    using State::init;
    virtual bool init(std::shared_ptr<AchievementProgressModel> progress);
    void update(float dt) override;
    std::string getName() const override { return "tovra::AchievementDetailDialog"; }
    const std::shared_ptr<AchievementProgressModel>& getProgress() const { return progress_; }

protected:
    AchievementDetailDialog() = default;

private:
    std::shared_ptr<AchievementProgressModel> progress_{};
};

}  // namespace tovra
