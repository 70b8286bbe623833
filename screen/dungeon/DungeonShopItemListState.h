// tovra::DungeonShopItemListState: the dungeon shop's goods: a full-screen window whose scroll
// view holds one shop row per offer, the daily offers first under their section header, then
// the normal ones under theirs. A row's buy button posts 100 (daily) or 109 (normal) and its
// detail button 101 or 110, each with the offer's index within its list; the offer itself is
// read from the shop manager's lists at the tap. Buying opens the dungeon form of the buy
// dialog unless the run already carries the most items it may. Close (1) pops. Main thread only.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/State.h"

namespace vantor {
class FastScrollView;
}

namespace tovra {

class MasterDungeonShopItemModel;
class Window;

class DungeonShopItemListState : public State {
public:
    enum Event : int {
        EVENT_CLOSE = 1,
        EVENT_BUY_DAILY = 100,
        EVENT_DETAIL_DAILY = 101,
        EVENT_BUY_NORMAL = 109,
        EVENT_DETAIL_NORMAL = 110,
    };
    // The row kinds of the two lists.
    static constexpr int KIND_DAILY = 12;
    static constexpr int KIND_NORMAL = 13;
    // Height of one list's section header above its rows.
    static constexpr int SECTION_HEADER_HEIGHT = 36;

    using Offers = std::vector<std::shared_ptr<MasterDungeonShopItemModel>>;

    static DungeonShopItemListState* create();
    // Content height of the two lists: daily rows + header when there are any, the same for
    // the normal ones.
    static int contentHeight(std::size_t dailyCount, std::size_t normalCount);

    bool init() override;
    void update(float dt) override;
    std::string getName() const override { return "tovra::DungeonShopItemListState"; }

    // Fills the rows; call before the list is pushed.
    void parseShopItems(Offers& daily, Offers& normal);
    // True, after showing "txt_item_over", when the run carries the most items it may.
    bool showItemMaxDialog();

    vantor::FastScrollView* getScrollView() const { return scrollView; }
    Window* getListWindow() const { return listWindow; }

protected:
    DungeonShopItemListState() = default;

private:
    void buy(bool daily, int index);
    void showDetail(bool daily, int index);

    Window* listWindow = nullptr;  // children
    vantor::FastScrollView* scrollView = nullptr;
    bool closing = false;
};

}  // namespace tovra
