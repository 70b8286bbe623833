// tovra::ItemSharingListState: the screen in which the player shares an item of an item-sharing
// event with game friends. The sharing pattern (master sharing_pattern) says what is shared and
// with how many friends; the friends chosen receive the item through the server and a platform
// message. A failed share reopens the screen fresh on the same pattern. Main thread only.
#pragma once

#include <memory>
#include <string>

#include "screen/social/FriendPickerState.h"

namespace tovra {

class MasterSharingPatternModel;

class ItemSharingListState : public FriendPickerState {
public:
    enum Event : int {
        EVENT_CANCEL = 1,
        EVENT_LOGIN = 2,
        EVENT_OK = 3,
        EVENT_PREVIOUS = 4,
        EVENT_NEXT = 5,
    };

    static ItemSharingListState* create();
    bool init() override;
    // Before the first frame: what is shared and when the sharing event ends (0: never).
    void setSharingPatternModel(std::shared_ptr<MasterSharingPatternModel> pattern, int endTime);

    void updateList(const std::vector<FriendPtr>& friends) override;
    void eventToggle(int row, bool on) override;

    int getRestCount() const { return restCount; }
    const std::string& getEventName() const { return eventName; }
    std::shared_ptr<MasterSharingPatternModel> getSharingPattern() const { return pattern; }
    int getEndTime() const { return endTime; }

protected:
    ItemSharingListState() = default;
    Events events() const override { return {EVENT_CANCEL, EVENT_OK, EVENT_LOGIN, EVENT_PREVIOUS, EVENT_NEXT}; }
    void send() override;

private:
    void updateHeader();
    void onShared(int status);

    std::shared_ptr<MasterSharingPatternModel> pattern;
    std::string eventName;
    int endTime = 0;
    int restCount = 1;
};

}  // namespace tovra
