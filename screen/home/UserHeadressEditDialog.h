// tovra::UserHeadressEditDialog: chooses the headdress worn with one equipment preset, from the
// headdresses the player owns, previewed on the player's figure (window child tag 1) above a
// horizontal headdress picker before anything is sent. Opened from the profile menu in its
// place; free.
//
// The picker lists the fixed-order headdresses (the eight ids of FIXED_ORDER, in that order, each
// with every owned headdress of that id) with the others, newest first by their obtained time,
// inserted right after the first fixed entry; with no fixed-order headdress owned the list is
// the newest-first part alone. The time part is listed whether or not a head item is worn.
// Opening the dialog marks the owned headdresses read.
//
// Events: (3, item id) a headdress tapped; 1 yes; 2 no. Yes with a different headdress sends
// "equipment/headdress/set" and closes on success; a failure brings the buttons back. Yes on
// the worn one closes without a request. Main thread only.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "app/State.h"

class CircleButton;

namespace engine {
class Label;
}

namespace vantor {
class FastScrollView;
}

namespace tovra {

class Avatar;
class HeadressEditHorizontalListTable;
class PlayerModel;
class UserHeaddressesModel;
class Window;

class UserHeadressEditDialog : public State {
public:
    static constexpr int TAG_AVATAR = 1;
    static constexpr int EVENT_YES = 1;
    static constexpr int EVENT_NO = 2;
    static constexpr int EVENT_SELECT = 3;
    static constexpr int CELL_WIDTH = 180;
    static constexpr int CELL_HEIGHT = 220;
    // Headdresses listed in this order rather than by time.
    static constexpr std::array<int, 8> FIXED_ORDER = {6000000, 6000046, 6000025, 6000040,
                                                       6000029, 6000021, 6000042, 6000018};

    using Headdresses = std::vector<std::shared_ptr<UserHeaddressesModel>>;

    static UserHeadressEditDialog* create(int equipmentId, const std::shared_ptr<PlayerModel>& player);

    using State::init;
    virtual bool init(int equipmentId, const std::shared_ptr<PlayerModel>& player);
    void update(float dt) override;

    // True when the headdress is ordered by time (not in FIXED_ORDER).
    static bool isSort(int itemId);
    // The picker's order of `owned` (see above).
    static Headdresses arrange(const Headdresses& owned);

    int getEquipmentId() const { return equipmentId_; }
    int getInitialItemId() const { return initialItemId_; }
    int getSelectedItemId() const { return selectedItemId_; }
    Window* getContentsWindow() const { return contents_; }
    engine::Label* getNameLabel() const { return nameLabel_; }
    HeadressEditHorizontalListTable* getPicker() const { return picker_; }
    vantor::FastScrollView* getScrollView() const { return scrollView_; }
    CircleButton* getYesButton() const { return yesButton_; }
    CircleButton* getNoButton() const { return noButton_; }
    Avatar* getAvatar() const;

protected:
    UserHeadressEditDialog() = default;

private:
    void select(int itemId);
    void confirm();
    void buttonsOut();
    void buttonsIn();
    void close(bool fadeList);

    std::shared_ptr<PlayerModel> player_;
    int equipmentId_ = 0;
    int initialItemId_ = -1;
    int selectedItemId_ = -1;
    bool requesting_ = false;
    Window* contents_ = nullptr;                       // a child
    engine::Label* nameLabel_ = nullptr;               // in the window
    vantor::FastScrollView* scrollView_ = nullptr;     // in the window
    HeadressEditHorizontalListTable* picker_ = nullptr;  // in the scroll view
    CircleButton* yesButton_ = nullptr;                // children
    CircleButton* noButton_ = nullptr;
};

}  // namespace tovra
