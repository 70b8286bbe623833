// tovra::AchievementListCell: one achievement row: number, description and either the medal
// (completed, 140 high) or the progress bar, count, reward present (twinkling while the reward
// waits), new label, the reward tab and, for a time-limited achievement not yet achieved, its
// end at the top of a 220-high row (180 otherwise). Built fresh for every binding.
// Main thread only.
#pragma once

#include <memory>

#include "app/ViewBase.h"

namespace tovra {

class AchievementProgressModel;

class AchievementListCell : public ViewBase {
public:
    enum Tag : int { TAG_NUMBER = 0, TAG_DESCRIPTION = 1, TAG_BAR = 2, TAG_COUNT = 3, TAG_PRESENT = 4, TAG_NEW = 5,
                     TAG_MEDAL = 6, TAG_PERIOD = 7, TAG_TAB = 8 };
    static constexpr float COMPLETED_HEIGHT = 140.f;
    static constexpr float HEIGHT = 180.f;
    static constexpr float PERIOD_HEIGHT = 220.f;

    static AchievementListCell* create(const std::shared_ptr<AchievementProgressModel>& progress);
    virtual bool init(const std::shared_ptr<AchievementProgressModel>& progress);
    bool getCompleted() const { return completed_; }
    // The row height of a progress in the in-progress (false) or completed (true) table.
    static float heightOf(const std::shared_ptr<AchievementProgressModel>& progress, bool completedTable);

protected:
    AchievementListCell() = default;

private:
    using ViewBase::init;
    bool completed_ = false;
};

}  // namespace tovra
