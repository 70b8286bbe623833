// tovra::DungeonBuyerItemListState: the dungeon buyer's lists. The main list shows the carried
// items in buyer mode: rows of items this buyer takes carry a check box (4 ticks, 5 clears,
// with the user item id) and the price it pays; OK (enabled while something is ticked) opens
// the sale's confirmation with the coins the ticked items fetch, each item's selling price
// times the buyer's rate in percent, truncated item by item. The help list shows one row per
// offer of the buyer's group, without OK. The run's coin counter stands above the list while
// it is open. Main thread only.
#pragma once

#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/State.h"
#include "screen/dungeon/CoinCounterLift.h"

class CommonButton;
class MessageButton;

namespace vantor {
class FastScrollView;
}

namespace tovra {

class DefaultLabel;
class ItemListTable;
class MasterDungeonBuyerItemModel;
class UserItemModel;
class Window;

class DungeonBuyerItemListState : public State {
public:
    enum Type : int { TYPE_MAIN = 1, TYPE_HELP = 2 };
    enum Event : int {
        EVENT_CANCEL = 1,
        EVENT_OK = 2,
        EVENT_CHECK = 4,
        EVENT_UNCHECK = 5,
        EVENT_DETAIL = 6,
        EVENT_HELP = 7,
        EVENT_CLOSE_HELP = 8,
    };

    using Offers = std::unordered_map<int, std::shared_ptr<MasterDungeonBuyerItemModel>>;
    using Items = std::vector<std::shared_ptr<UserItemModel>>;

    static DungeonBuyerItemListState* create(Type type, int groupId);
    // What the buyer pays for the items: per item selling coins x rate / 100, truncated; an
    // item without an offer or a master row fetches nothing.
    static int saleTotal(const Items& items, const Offers& offers);

    using State::init;
    virtual bool init(Type type, int groupId);
    void update(float dt) override;
    std::string getName() const override { return "tovra::DungeonBuyerItemListState"; }

    // The empty-list label, made on first use.
    DefaultLabel* getCaption();

    Type getType() const { return type; }
    const Items& getListedItems() const { return listedItems; }
    const std::set<int>& getSelection() const { return selection; }
    const Offers& getOffers() const { return offers; }
    MessageButton* getOkButton() const { return okButton; }
    ItemListTable* getTable() const { return table; }

protected:
    DungeonBuyerItemListState() = default;

private:
    void showItems(const Items& items);
    void openConfirm();
    void refresh();
    void closeList();

    Type type = TYPE_MAIN;
    int groupId = 0;
    Window* listWindow = nullptr;  // children
    vantor::FastScrollView* scrollView = nullptr;
    ItemListTable* table = nullptr;
    Offers offers;
    Items listedItems;
    std::set<int> selection;
    MessageButton* cancelButton = nullptr;
    MessageButton* okButton = nullptr;
    CommonButton* helpButton = nullptr;
    CommonButton* closeButton = nullptr;
    DefaultLabel* caption = nullptr;
    bool closing = false;
    CoinCounterLift coinCounter;
};

}  // namespace tovra
