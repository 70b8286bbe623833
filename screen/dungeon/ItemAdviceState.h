// tovra::ItemAdviceState: the window of recommended items after a lost boss battle, pushed by
// the game-over screen. A full-screen window with a heading, an explanation and a scrolling
// list of master items; a tap on a row (event 2, master item id) opens the item's detail
// window, the close button (event 1) closes the window. Main thread only.
#pragma once

#include <memory>
#include <vector>

#include "app/State.h"

namespace vantor {
class FastScrollView;
}

namespace tovra {

class ItemAdviceTable;
class MasterItemModel;
class Window;

class ItemAdviceState : public State {
public:
    static constexpr int EVENT_CLOSE = 1;
    static constexpr int EVENT_ITEM = 2;

    // Ids without a master item are skipped.
    static ItemAdviceState* create(const std::vector<int>& itemIds);

    using State::init;
    virtual bool init(const std::vector<int>& itemIds);
    void update(float dt) override;

    const std::vector<std::shared_ptr<MasterItemModel>>& getItems() const { return items; }
    ItemAdviceTable* getTable() const { return table; }

protected:
    ItemAdviceState() = default;

private:
    std::vector<std::shared_ptr<MasterItemModel>> items;
    Window* frame = nullptr;                    // held by the engine's child reference
    vantor::FastScrollView* scrollView = nullptr;  // held by the window
    ItemAdviceTable* table = nullptr;            // held by the scroll layer
    bool closing = false;
};

}  // namespace tovra
