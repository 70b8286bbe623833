// tovra::InvitationRewardSlider: the invitation bar: invitations made against the highest
// rewarded count (Config::INVITE_MAX_REWARD_NORM), with a mark and the count of each reward at
// its place; gem and item rewards already earned when the bar was built are greyed. It reads
// the invited count once, when built. Main thread only.
#pragma once

#include <memory>

#include "app/ViewBase.h"

namespace engine {
class ProgressBar;
}

namespace tovra {

class MasterInvitationRewardModel;

class InvitationRewardSlider : public ViewBase {
public:
    static constexpr int FILL_TAG = 0;
    static constexpr int FRAME_TAG = 1;
    static constexpr int STRIP_TAG = 2;

    static InvitationRewardSlider* create(int width);

    using ViewBase::init;
    virtual bool init(int width);
    void setRewardData(const std::shared_ptr<MasterInvitationRewardModel>& reward);
    void setProgress(int count);

    engine::ProgressBar* getFill() const;
    float getBarLength() const { return barLength; }
    int getInvitedCount() const { return invitedCount; }

protected:
    InvitationRewardSlider() = default;

private:
    float barLength = 0.f;
    int invitedCount = 0;
};

}  // namespace tovra
