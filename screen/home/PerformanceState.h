// tovra::PerformanceState: plays one prior notice on the way from the title to the home scene.
// Least form: opening it stores the server-corrected time as the last time a notice was seen
// ("key_last_view_prior_notice"), so a notice is shown once even if the player leaves during
// the play; a full-screen tap closes it with (0, 0). The notice's records are kept for the play.
// Main thread only.
#pragma once

#include <memory>
#include <vector>

#include "app/State.h"

namespace tovra {

class PriorNoticeModel;
class PriorNoticeRecordModel;

class PerformanceState : public State {
public:
    static constexpr int EVENT_TAP = 1;

    static PerformanceState* create(std::shared_ptr<PriorNoticeModel> notice);
    bool init() override;
    void update(float dt) override;

    const std::vector<std::shared_ptr<PriorNoticeRecordModel>>& getRecords() const { return records_; }

protected:
    PerformanceState() = default;

private:
    std::vector<std::shared_ptr<PriorNoticeRecordModel>> records_;
    bool closing_ = false;
};

}  // namespace tovra
