// tovra::InvitationListState: the screen in which the player invites platform friends who do not
// play yet. While fewer than Config::INVITE_MAX_REWARD_NORM friends have been invited it also
// shows the invitation rewards; the feature variant advertises the one reward a story step names.
// The friends come from the stored non-game friend list: a spinner shows until the social manager
// has filled it (each frame asks for the next page; one request is in flight at a time), then the
// view is built once. An invitation that crosses a reward tier presents it, and the screen closes
// after every invitation reply. Main thread only.
#pragma once

#include <memory>

#include "screen/social/FriendPickerState.h"

namespace tovra {

class LoadingSpinner;
class MasterInvitationRewardModel;

class InvitationListState : public FriendPickerState {
public:
    enum Event : int {
        EVENT_CLOSE = 1,
        EVENT_OK = 2,
        EVENT_PREVIOUS = 3,
        EVENT_NEXT = 4,
        EVENT_LOGIN = 5,
        EVENT_GUARDIAN = 11,
    };
    static constexpr int PAGE_SIZE = 20;
    static constexpr int SLIDER_TAG = 4;

    // The normal screen.
    static InvitationListState* create();
    // The feature screen of story step `serial`, advertising the reward of `norm` invitations.
    static InvitationListState* createFeature(int serial, int norm);
    using State::init;
    virtual bool init(bool feature, int serial, int norm);
    virtual int getTargetSerial() const { return serial_; }
    virtual int getTargetNorm() const { return norm_; }
    virtual std::shared_ptr<MasterInvitationRewardModel> getTargetRewardModel() const { return targetReward; }
    bool isFeature() const { return feature_; }
    int getSerial() const { return serial_; }
    int getNorm() const { return norm_; }

    // Invited count below Config::INVITE_MAX_REWARD_NORM.
    bool isRewardRendering() const;
    void updateNonGameFriends();
    void initView();
    void reload() override;
    void onReload(const std::vector<FriendPtr>& friends);
    void updateList(const std::vector<FriendPtr>& friends) override;
    void updateInvitePersonNumber();
    void eventToggle(int row, bool on) override;
    // The limit notice ("txt_invite_limit"); the page is shown again when it closes.
    void renderLimitWarningDialog();

    // Inspection.
    bool isReady() const { return ready; }
    bool isBuilt() const { return built; }
    int getRestInviteCount() const { return restInviteCount; }
    int getInvitedCount() const { return invitedCount; }
    int getPageIndex() const { return pageIndex; }
    int getLastPageIndex() const { return lastPageIndex; }
    int getTotal() const { return total; }
    bool getPowerStoneInvite() const { return powerStoneInvite; }
    LoadingSpinner* getSpinner() const { return spinner; }
    engine::Node* getEmptyLabel() const { return emptyLabel; }

protected:
    InvitationListState() = default;
    Events events() const override { return {EVENT_CLOSE, EVENT_OK, EVENT_LOGIN, EVENT_PREVIOUS, EVENT_NEXT, 0.3f}; }
    // The confirmation and the invitation of the friends ticked.
    void send() override;
    // Waits for the friend cache, then builds the view once.
    bool startingUp() override;
    // Pages by index, within the pages of the cache.
    void pageBack() override;
    void pageForward() override;
    // Event 11, a guardian tier of the reward bar (value: the character id), opens its sheet.
    void onOtherEvent(const StateEvent& e) override;

private:
    static InvitationListState* make(bool feature, int serial, int norm);
    void markReady();
    void buildRewardView();
    void buildFeatureView();
    void onInvited(int status, int countBefore);

    bool feature_ = false;
    int serial_ = 0;
    int norm_ = 0;
    std::shared_ptr<MasterInvitationRewardModel> targetReward;
    LoadingSpinner* spinner = nullptr;  // child
    engine::Node* emptyLabel = nullptr;  // in the window, once built
    bool powerStoneInvite = false;
    bool ready = false;
    bool built = false;
    int pageIndex = 0;
    int lastPageIndex = 0;
    int total = 0;
    int invitedCount = 0;
    int restInviteCount = 0;
    int inviteLimit = 0;
};

}  // namespace tovra
