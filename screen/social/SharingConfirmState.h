// tovra::SharingConfirmState: the dialog that lists the friends the player has ticked and asks
// for a yes or a no before anything is sent. Yes closes it with (1, 0); no closes it without an
// event, so the opener's callback receives an event other than 1 and sends nothing. The stone
// counter shows the stones the send brings, for the openers that ask for it. Main thread only.
#pragma once

#include <memory>
#include <vector>

#include "app/State.h"

class CircleButton;

namespace vantor {
class FastScrollView;
}

namespace tovra {

class FriendListTable;
class FriendModel;
class MoneyPanel;
class Window;

class SharingConfirmState : public State {
public:
    enum Event : int { EVENT_YES = 1, EVENT_NO = 2 };
    using Friends = std::vector<std::shared_ptr<FriendModel>>;

    static SharingConfirmState* create(const Friends& friends, bool showStones, int stones);
    using State::init;
    virtual bool init(const Friends& friends, bool showStones, int stones);
    void update(float dt) override;

    FriendListTable* getTable() const { return table; }
    vantor::FastScrollView* getScrollView() const { return scrollView; }
    MoneyPanel* getStoneCounter() const { return stoneCounter; }
    CircleButton* getYesButton() const { return yesButton; }
    CircleButton* getNoButton() const { return noButton; }

protected:
    SharingConfirmState() = default;

private:
    void closeWith(bool yes);

    Window* dialogWindow = nullptr;
    vantor::FastScrollView* scrollView = nullptr;
    FriendListTable* table = nullptr;
    MoneyPanel* stoneCounter = nullptr;
    CircleButton* yesButton = nullptr;
    CircleButton* noButton = nullptr;
    bool closing = false;
};

}  // namespace tovra
