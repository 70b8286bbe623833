// tovra::AddTowerState: the window that adds the next floor block (three floors) to a tower,
// pushed by the home controller for the own tower (type 1). It shows the coin price of the
// block (0 without a floor-unlock row) and, where the master data asks for one, a required item
// with the player's free stock, to which the friends who accepted a support request add
// ("support"); the friend button asks more friends while the stock is short.
//
// Closes with 1235 when the player cancels, when the support list cannot be loaded or when the
// add request fails (the request layer has shown its error); with 1234 once the tower has grown
// on the home scene after a successful add (the visit limit is cleared and its notification
// cancelled first). Main thread only.
#pragma once

#include <memory>

#include "app/State.h"

class AchievementSlider;
class CommonButton;
class MessageButton;
class Number;

namespace engine {
class Sprite;
}

namespace tovra {

class DefaultLabel;
class MasterFloorUnlockModel;
class MasterFloorUnlockRequirementModel;
class PayingCoinsDialogPanel;
class UserTowerSupportContainerModel;

class AddTowerState : public State {
public:
    enum Event : int {
        EVENT_FRIEND = 10,
        EVENT_HELP = 11,
        EVENT_YES = 5000,
        EVENT_NO = 5001,
    };
    static constexpr int EVENT_DONE = 1234;
    static constexpr int EVENT_CANCEL = 1235;
    static constexpr int WINDOW_HEIGHT = 690;

    static AddTowerState* create(int towerType);
    using State::init;
    virtual bool init(int towerType);
    void update(float dt) override;
    std::string getName() const override { return "tovra::AddTowerState"; }

    // The requirement rows (first frame).
    void loadAsync();
    void addItem(int itemId, int amount, int have, bool support);
    void eventYes();
    void eventNo();
    void eventFriend();

    int getAddType() const { return towerType; }
    int getFloorBlockIndex() const { return floorBlockIndex; }
    int getRequiredCoins() const { return requiredCoins; }
    bool hasCountingRequirement() const;
    // 690 less 450 without a counting requirement, less 180 with one that takes no support.
    int getWindowHeight() const;
    PayingCoinsDialogPanel* getPricePanel() const { return pricePanel; }
    std::shared_ptr<UserTowerSupportContainerModel> getSupportList() const { return supportList; }
    MessageButton* getFriendButton() const { return friendButton; }
    CommonButton* getHelpButton() const { return helpButton; }
    DefaultLabel* getShortageNote() const { return shortageNote; }
    Number* getFraction() const { return fraction; }
    engine::Sprite* getCheckMark() const { return checkMark; }
    AchievementSlider* getSlider() const { return slider; }

protected:
    AddTowerState() = default;

private:
    void close(int event);
    void requestSupportList(std::function<void(bool ok)> done);
    void onAdded(int status);

    int towerType = 1;
    int floorBlockIndex = 0;
    int requiredCoins = 0;
    bool loaded = false;
    PayingCoinsDialogPanel* pricePanel = nullptr;  // child
    std::shared_ptr<UserTowerSupportContainerModel> supportList;
    std::shared_ptr<MasterFloorUnlockRequirementModel> requirement;
    std::shared_ptr<MasterFloorUnlockModel> floorUnlock;
    bool friendListShown = false;
    bool closing = false;
    // Requirement rows (children of the panel's window).
    CommonButton* helpButton = nullptr;
    MessageButton* friendButton = nullptr;
    DefaultLabel* shortageNote = nullptr;
    Number* fraction = nullptr;
    engine::Sprite* checkMark = nullptr;
    AchievementSlider* slider = nullptr;
};

}  // namespace tovra
