// tovra::DungeonBuyerConfirmDialog: the confirmation of a sale to the dungeon buyer: the items
// as a strip and the coins they fetch. Yes records the sale for analytics, adds the coins to
// the run, removes the items from the carried ones and closes half a second later (while the
// scene's coin counter counts up); no closes without a change. The run's coin counter stands
// above the dialog while it is open. A long press on the strip shows the item. Closes with
// (0, 0). Main thread only.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/State.h"
#include "screen/dungeon/CoinCounterLift.h"

class CircleButton;

namespace vantor {
class FastScrollView;
}

namespace tovra {

class ItemHorizontalListTable;
class UserItemModel;

class DungeonBuyerConfirmDialog : public State {
public:
    enum Event : int { EVENT_YES = 1, EVENT_NO = 2, EVENT_ITEM_DETAIL = 4321 };
    static constexpr float SALE_CLOSE_DELAY = 0.5f;

    using Items = std::vector<std::shared_ptr<UserItemModel>>;

    static DungeonBuyerConfirmDialog* create(int groupId, const Items& items, int totalCoins);

    using State::init;
    virtual bool init(int groupId, const Items& items, int totalCoins);
    void update(float dt) override;
    std::string getName() const override { return "tovra::DungeonBuyerConfirmDialog"; }

    int getTotalCoins() const { return totalCoins; }
    const Items& getItems() const { return items; }
    CircleButton* getYesButton() const { return yesButton; }
    CircleButton* getNoButton() const { return noButton; }

protected:
    DungeonBuyerConfirmDialog() = default;

private:
    void sell();
    void close();

    Items items;
    int groupId = 0;
    int totalCoins = 0;
    bool closing = false;
    CircleButton* yesButton = nullptr;  // children
    CircleButton* noButton = nullptr;
    vantor::FastScrollView* scrollView = nullptr;
    ItemHorizontalListTable* strip = nullptr;
    CoinCounterLift coinCounter;
};

}  // namespace tovra
