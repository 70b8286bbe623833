// tovra::LuckyBoxResultListState: every item of a lucky box draw of several, in reply order, as
// a four-column grid in the full-screen window, marking the items new to the item book. A tap
// on an item (event 2, the record's index) opens the owned item's detail when the draw named
// one, else the master item's; event 1 closes. Main thread only.
#pragma once

#include <memory>
#include <vector>

#include "app/State.h"

namespace vantor {
class FastScrollView;
}

namespace tovra {

class LuckyBoxResultTable;
class Window;
struct LuckyBoxResultStruct;

class LuckyBoxResultListState : public State {
public:
    static constexpr int EVENT_CLOSE = 1;
    static constexpr int EVENT_ITEM = 2;

    static LuckyBoxResultListState* create(const std::vector<std::shared_ptr<LuckyBoxResultStruct>>& records);
    using State::init;
    virtual bool init(const std::vector<std::shared_ptr<LuckyBoxResultStruct>>& records);
    void update(float dt) override;

    LuckyBoxResultTable* getTable() const { return table; }
    const std::vector<std::shared_ptr<LuckyBoxResultStruct>>& getRecords() const { return records; }

protected:
    LuckyBoxResultListState() = default;

private:
    std::vector<std::shared_ptr<LuckyBoxResultStruct>> records;
    bool closing = false;
    Window* window = nullptr;  // children
    vantor::FastScrollView* scrollView = nullptr;
    LuckyBoxResultTable* table = nullptr;
};

}  // namespace tovra
