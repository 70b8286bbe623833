// tovra::AchievementListState: the player's achievements on two tabs, in progress and
// completed, with a medal counter of the completed ones. It fetches the progress from the
// server ("achievement/find") once, on its first frame, and stays locked until the answer;
// a failed fetch still shows the stored lists. Tapping a reached, unrewarded achievement claims
// its reward ("achievement/reward") and, on success, shows it in the detail dialog, whose close
// reloads the lists without scrolling; tapping any other opens the detail dialog alone. The
// close button closes the screen with no event. Main thread only.
#pragma once

#include <memory>

#include "app/State.h"

namespace vantor {
class FastScrollView;
}

namespace tovra {

class AchievementListTable;
class AchievementProgressModel;
class MoneyPanel;
class TabBar;
class Window;

class AchievementListState : public State {
public:
    enum Event : int { EVENT_CLOSE = 1 };
    static constexpr int MEDAL_TAG = 0;
    static constexpr float HIDDEN_X = 2048.f;

    static AchievementListState* create();
    bool init() override;
    void update(float dt) override;

    // Locks the screen, asks the server, then reloads (to the top) and unlocks, whatever the
    // status.
    void fetch();
    // Both lists and the medal counter from the stored progress.
    void reload(bool scrollToTop);
    // The tab strip's selection: 0 in progress, 1 completed.
    void selectTab(int index);

    bool getFetched() const { return fetched_; }
    Window* getWindowNode() const { return window_; }
    vantor::FastScrollView* getProgressView() const { return progressView_; }
    vantor::FastScrollView* getCompletedView() const { return completedView_; }
    AchievementListTable* getProgressTable() const { return progressTable_; }
    AchievementListTable* getCompletedTable() const { return completedTable_; }
    MoneyPanel* getMedalCounter() const { return medal_; }
    TabBar* getTabs() const { return tabs_; }

protected:
    AchievementListState() = default;

private:
    void progressTapped(const std::shared_ptr<AchievementProgressModel>& progress);
    void placeMedalCounter();

    bool fetched_ = false;
    bool claiming_ = false;
    vantor::FastScrollView* progressView_ = nullptr;
    AchievementListTable* progressTable_ = nullptr;
    vantor::FastScrollView* completedView_ = nullptr;
    AchievementListTable* completedTable_ = nullptr;
    MoneyPanel* medal_ = nullptr;
    TabBar* tabs_ = nullptr;
    Window* window_ = nullptr;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);

public:
    ~AchievementListState() override { *alive_ = false; }
};

}  // namespace tovra
