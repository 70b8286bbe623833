// tovra::GemHistoryDialog: the player's two gem balances as the publisher platform's billing
// keeps them, purchased ("charged") and free, asked once after the window has come in (a
// missing name reads 0); a failed query shows the error text of its code and leaves both
// empty. It also pages through the parent SDK's gem transaction history, ten entries a page
// (event 2 the next page while the held page has more, event 3 the previous one from page 1
// on); a failed page shows the SDK's message and keeps page and index. The window offers no
// control for paging. Event 1 closes. Answers reaching a dialog that has gone are dropped.
// Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "app/State.h"
#include "bridge/TransactionHistory.h"

namespace engine {
class Label;
}

namespace tovra {

class LoadingState;
class Window;

class GemHistoryDialog : public State {
public:
    enum Event : int { EVENT_CLOSE = 1, EVENT_NEXT_PAGE = 2, EVENT_PREVIOUS_PAGE = 3 };
    enum Tag : int { TAG_CHARGED = 5, TAG_FREE = 6 };
    static constexpr int PAGE_SIZE = 10;

    static GemHistoryDialog* create();
    bool init() override;
    void update(float dt) override;

    void setLayoutForKivo();
    void updateBalanceForKivo();
    // Shows a balance answer (thousands separators).
    void showBalance(const std::map<std::string, std::int64_t>& balance);

    engine::Label* getChargedLabel() const { return chargedLabel; }
    engine::Label* getFreeLabel() const { return freeLabel; }
    Window* getHistoryWindow() const { return historyWindow; }
    int getPage() const { return page; }
    tarnix::TransactionHistory getHistory() const { return history; }

protected:
    GemHistoryDialog() = default;

private:
    void requestPage(int offset, int pageStep);

    Window* historyWindow = nullptr;      // child
    engine::Label* chargedLabel = nullptr;  // in the window
    engine::Label* freeLabel = nullptr;
    int page = 0;
    tarnix::TransactionHistory history;
    bool requesting = false;
};

}  // namespace tovra
