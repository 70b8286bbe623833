// tovra::GuardianBoxResultListState: every guardian of a summon of several, in the summon
// screen's order, as a four-column grid in the full-screen window. A tap on a guardian (event
// 2, the id as an integer) opens its sheet; when the sheet closes every cell is rebuilt from
// the guardian's current data, so a face or equipment changed there shows. Event 1 closes.
// Main thread only.
#pragma once

#include <string>
#include <vector>

#include "app/State.h"

namespace vantor {
class FastScrollView;
}

namespace tovra {

class GuardianBoxResultTable;
class Window;

class GuardianBoxResultListState : public State {
public:
    static constexpr int EVENT_CLOSE = 1;
    static constexpr int EVENT_GUARDIAN = 2;

    static GuardianBoxResultListState* create(const std::vector<std::string>& ids);
    using State::init;
    virtual bool init(const std::vector<std::string>& ids);
    void update(float dt) override;

    GuardianBoxResultTable* getTable() const { return table; }
    vantor::FastScrollView* getScrollView() const { return scrollView; }
    const std::vector<std::string>& getIds() const { return ids; }

protected:
    GuardianBoxResultListState() = default;

private:
    void openSheet(int value);
    // Every cell rebuilt from the guardians' current data, at the same scroll.
    void reloadCells();

    std::vector<std::string> ids;
    bool closing = false;
    Window* window = nullptr;  // children
    vantor::FastScrollView* scrollView = nullptr;
    GuardianBoxResultTable* table = nullptr;
};

}  // namespace tovra
