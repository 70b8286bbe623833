// tovra::DungeonPorterConfirmDialog: the porter's price for the ticked items ("porter_cost"
// gems each) with the items as a strip and the player's gem balance. Yes with too few gems
// posts global event 49 (the dungeon scene opens the gem purchase) and stays open; the balance
// shown counts up when gems were bought meanwhile. Yes with enough gems sends the items home
// through the run's porter action (which takes the gems, keeps only the other items in the run,
// empties the room and saves the run) and closes with (3, 0) on success, with (0, 0) when the
// request failed (its handling has shown the error). No closes with (0, 0). A long press on
// the strip shows the item. Main thread only.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/State.h"

class CircleButton;

namespace vantor {
class FastScrollView;
}

namespace tovra {

class ItemHorizontalListTable;
class UseGemPanel;
class UserItemModel;

class DungeonPorterConfirmDialog : public State {
public:
    enum Event : int { EVENT_YES = 1, EVENT_NO = 2, EVENT_ITEM_DETAIL = 4321 };
    static constexpr int SENT = 3;
    static constexpr int GEM_PURCHASE_EVENT = 49;

    // The ticked user item ids, in the order given; ids no longer carried are left out.
    static DungeonPorterConfirmDialog* create(std::vector<std::string> userItemIds);

    using State::init;
    virtual bool init(std::vector<std::string> userItemIds);
    void update(float dt) override;
    std::string getName() const override { return "tovra::DungeonPorterConfirmDialog"; }

    int getPrice() const { return price; }
    int getShownGems() const { return shownGems; }
    const std::vector<std::shared_ptr<UserItemModel>>& getItems() const { return items; }
    CircleButton* getYesButton() const { return yesButton; }
    UseGemPanel* getGemPanel() const { return gemPanel; }
    bool isSending() const { return sending; }

protected:
    DungeonPorterConfirmDialog() = default;

private:
    void buttonsOut();
    void send();

    std::vector<std::shared_ptr<UserItemModel>> items;
    int price = 0;
    int shownGems = 0;
    bool sending = false;
    bool closing = false;
    CircleButton* yesButton = nullptr;  // children
    CircleButton* noButton = nullptr;
    UseGemPanel* gemPanel = nullptr;
    vantor::FastScrollView* scrollView = nullptr;
    ItemHorizontalListTable* strip = nullptr;
};

}  // namespace tovra
