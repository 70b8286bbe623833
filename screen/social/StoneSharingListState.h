// tovra::StoneSharingListState: the screen in which the player picks game friends to share power
// stones with. Each friend picked brings the player the stone supply campaign's multiplier in
// stones; a sharing period allows Config::STONE_SHARING_COUNT friends, a send at most
// Config::ONCE_SHARING_KIVO_COUNT. The server keeps the period and its recipients (the sharing
// state the screen is opened with, and the one each send answers).
//
// While loaded the counts keep: rest people = min(10, 20 - recipients) - ticked; rest share =
// multiplier x (20 - recipients) - selected stones; selected stones = multiplier x ticked. They
// hold after a failed send too (the selection stays ticked), and a successful send's fresh
// multiplier becomes the screen's. Main thread only.
#pragma once

#include <memory>

#include "screen/social/FriendPickerState.h"

class InviteAdvertisementPanel;

namespace tovra {

class EdgeLabel;
class MoneyPanel;
class StoneSharingContainerModel;

class StoneSharingListState : public FriendPickerState {
public:
    enum Event : int {
        EVENT_CANCEL = 1,
        EVENT_OK = 2,
        EVENT_PREVIOUS = 3,
        EVENT_NEXT = 4,
        EVENT_LOGIN = 5,
        EVENT_BANNER = 6,
    };
    static constexpr float ADVERTISEMENT_HEIGHT = 400.f;

    // Null when the screen cannot be built.
    static StoneSharingListState* create(std::shared_ptr<StoneSharingContainerModel> model);
    using State::init;
    virtual bool init(std::shared_ptr<StoneSharingContainerModel> model);

    // The campaign's multiplier now (1 outside a campaign).
    static int getSupplyMultiplier();
    // multiplier x (20 - recipients) and min(10, 20 - recipients) of the held sharing state.
    int getRestShareCount() const;
    int getRestPeopleCount() const;

    void reload() override;
    void notifyUpdateRestShareCount();
    void updateList(const std::vector<FriendPtr>& friends) override;
    void eventToggle(int row, bool on) override;

    // Inspection.
    int getRestShare() const { return restShareCount; }
    int getRestPeople() const { return restPeopleCount; }
    int getSelectedStones() const { return selectedStones; }
    int getMultiplier() const { return multiplier; }
    std::shared_ptr<StoneSharingContainerModel> getSharingState() const { return sharingState; }
    DefaultLabel* getRestLabel() const { return restLabel; }
    EdgeLabel* getCampaignLabel() const { return campaignLabel; }
    MoneyPanel* getRestCounter() const { return restCounter; }
    MoneyPanel* getPowerStoneCounter() const { return powerStoneCounter; }
    CommonButton* getBannerButton() const { return bannerButton; }
    InviteAdvertisementPanel* getAdvertisementPanel() const { return advertisementPanel; }

protected:
    StoneSharingListState() = default;
    Events events() const override { return {EVENT_CANCEL, EVENT_OK, EVENT_LOGIN, EVENT_PREVIOUS, EVENT_NEXT}; }
    void send() override;
    void onOtherEvent(const StateEvent& e) override;

private:
    void buildBanner();
    void recount();
    void updateCampaignLabel();
    void updatePowerStoneCounter();
    void onShared(int status, std::shared_ptr<StoneSharingContainerModel> model);
    void placeBanner();

    std::shared_ptr<StoneSharingContainerModel> sharingState;
    InviteAdvertisementPanel* advertisementPanel = nullptr;
    CommonButton* bannerButton = nullptr;
    engine::Node* bannerSeparator = nullptr;
    DefaultLabel* restLabel = nullptr;
    EdgeLabel* campaignLabel = nullptr;
    MoneyPanel* restCounter = nullptr;
    MoneyPanel* powerStoneCounter = nullptr;
    int restShareCount = 0;
    int restPeopleCount = 0;
    int ownedPowerStones = 0;
    int selectedStones = 0;
    int multiplier = 1;
};

}  // namespace tovra
