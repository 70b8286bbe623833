// tovra::CoinBarrelItemListDialog: the items a coin barrel of one level can yield, in the
// order of their "order" column (rows of equal order keep their table order), each row with
// its running days when it has any. A long press on a row opens the item's detail; the close
// button closes the list with no event. Main thread only.
#pragma once

#include "app/State.h"

namespace vantor {
class FastScrollView;
}

namespace tovra {

class CoinBarrelItemListTable;
class Window;

class CoinBarrelItemListDialog : public State {
public:
    enum Event : int { EVENT_CLOSE = 1, EVENT_ITEM_DETAIL = 108 };

    static CoinBarrelItemListDialog* create(int level);
    using State::init;
    virtual bool init(int level);
    void update(float dt) override;

    vantor::FastScrollView* getScrollView() const { return scrollView; }
    CoinBarrelItemListTable* getItemTable() const { return itemTable; }
    Window* getWindowNode() const { return window_; }

protected:
    CoinBarrelItemListDialog() = default;

private:
    vantor::FastScrollView* scrollView = nullptr;
    CoinBarrelItemListTable* itemTable = nullptr;
    int windowHeight = 880;
    Window* window_ = nullptr;
};

}  // namespace tovra
