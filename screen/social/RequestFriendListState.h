// tovra::RequestFriendListState: the screen in which the player asks game friends for support in
// adding a floor block to a tower. Up to 20 friends may be asked per floor block, at most
// Config::ONCE_SHARING_KIVO_COUNT in one request; the friends asked get a platform message that
// names the floor. The opener gives the tower and the friends already asked (setTowerInfo);
// without that list nothing can be asked. The screen closes after any reply. Main thread only.
#pragma once

#include <memory>

#include "screen/social/FriendPickerState.h"

namespace tovra {

class UserTowerSupportContainerModel;

class RequestFriendListState : public FriendPickerState {
public:
    enum Event : int {
        EVENT_CANCEL = 1,
        EVENT_OK = 2,
        EVENT_LOGIN = 3,
        EVENT_PREVIOUS = 4,
        EVENT_NEXT = 5,
    };
    // Friends that may be asked for one floor block.
    static constexpr int REQUEST_LIMIT = 20;

    static RequestFriendListState* create();
    bool init() override;
    void setTowerInfo(int towerType, int floorBlockIndex, std::shared_ptr<UserTowerSupportContainerModel> supports);

    // 20 - already asked, and min(10, that), of the support list given.
    int getRestShareCount() const;
    int getRestPeopleCount() const;
    void updateRestCount();
    void updateList(const std::vector<FriendPtr>& friends) override;
    void eventToggle(int row, bool on) override;

    int getRestRequest() const { return restRequestCount; }
    int getRestPeople() const { return restPeopleCount; }
    int getTowerType() const { return towerType; }
    int getFloorBlockIndex() const { return floorBlockIndex; }

protected:
    RequestFriendListState() = default;
    Events events() const override { return {EVENT_CANCEL, EVENT_OK, EVENT_LOGIN, EVENT_PREVIOUS, EVENT_NEXT}; }
    void send() override;

private:
    void onRequested(int status);

    std::shared_ptr<UserTowerSupportContainerModel> supportList;
    int towerType = 0;
    int floorBlockIndex = 0;
    int restRequestCount = 0;
    int restPeopleCount = 0;
};

}  // namespace tovra
