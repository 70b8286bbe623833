// tovra::MultiSellConfirmDialog: confirms the sale of several owned items at once: the coin and
// gacha-point totals, the items in a horizontal strip in ascending id order, a second question
// when a rare item (rarity 3 and up) is among them, and the "item/sell" request itself.
//
// Only ids the player still owns take part: others are left out of the totals and the sale,
// and with none left yes closes the dialog without a request. Totals are summed in 64 bits.
// The opener's callback receives (3, 0) after the server confirmed the sale and (0, 0) when the
// player cancelled or the request failed. While the request runs the dialog holds one screen
// lock of its own and gives it back on the answer, whatever the status. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/State.h"

class CircleButton;

namespace engine {
class SlicedSprite;
}

namespace vantor {
class FastScrollView;
}

namespace tovra {

class ItemHorizontalListTable;
class MoneyPanel;
class UserItemModel;

class MultiSellConfirmDialog : public State {
public:
    static constexpr int EVENT_YES = 1;
    static constexpr int EVENT_NO = 2;
    static constexpr int EVENT_SOLD = 3;

    // The user items whose ids, written as decimal text, name items the player owns.
    static MultiSellConfirmDialog* create(const std::set<int>& ids);
    // The same from the id texts themselves (ids beyond the int range included).
    static MultiSellConfirmDialog* create(const std::vector<std::string>& userItemIds);

    void update(float dt) override;

    const std::vector<std::shared_ptr<UserItemModel> >& getItems() const { return items; }
    std::int64_t getSellingCoins() const { return sellingCoins; }
    std::int64_t getSellingGachaPoints() const { return sellingGachaPoints; }
    ItemHorizontalListTable* getStrip() const { return strip; }
    vantor::FastScrollView* getScrollView() const { return scrollView; }
    CircleButton* getYesButton() const { return yesButton; }
    CircleButton* getNoButton() const { return noButton; }
    MoneyPanel* getCoinCounter() const { return coinCounter; }
    MoneyPanel* getPointCounter() const { return pointCounter; }

protected:
    MultiSellConfirmDialog() = default;
    using State::init;
    virtual bool init(std::vector<std::string> userItemIds);

private:
    void onYes();
    void sell();
    void close(bool sold);
    void openDetail(int value);

    std::vector<std::shared_ptr<UserItemModel> > items;
    std::int64_t sellingCoins = 0;
    std::int64_t sellingGachaPoints = 0;
    engine::SlicedSprite* window = nullptr;  // children
    CircleButton* noButton = nullptr;
    CircleButton* yesButton = nullptr;
    vantor::FastScrollView* scrollView = nullptr;
    ItemHorizontalListTable* strip = nullptr;
    MoneyPanel* coinCounter = nullptr;
    MoneyPanel* pointCounter = nullptr;
    bool selling = false;
};

}  // namespace tovra
