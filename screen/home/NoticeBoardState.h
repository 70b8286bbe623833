// tovra::NoticeBoardState: the short-lived state over the home field while the camera is zoomed
// on the notice board. Entering wakes the coin barrel and the board's taps (and shows the
// power-stone unread icon when a new event waits); leaving puts them to sleep. The board posts
// 36 (list), 38 (power-stone sharing) and the barrel 44 (collect the visitors' coins); its own
// close button posts 1 and zooms back out before popping.
//
// The list opens the board details of a player's tower or the coin ranking of the tower kind
// shown; collecting confirms the summary with the server, flies the coins to the wallet, shows
// the barrel result and, when it closes with 3, the barrel's item. While a child screen or a
// request is open the board's taps are off; every way back turns them on again and gives back
// the screen lock taken. Main thread only.
#pragma once

#include "app/State.h"

class CommonButton;

namespace tovra {

class HomeScene;
class NoticeBoard;

class NoticeBoardState : public State {
public:
    enum Event : int { EVENT_CLOSE = 1, EVENT_LIST = 36, EVENT_POWER_STONE = 38, EVENT_COIN_BARREL = 44 };
    enum Tag : int { TAG_CLOSE = 0 };
    // The rank type of the coin rankings opened from the board.
    static constexpr int BOARD_RANK_TYPE = 2;
    // The local notification that tells of coins waiting in the barrel.
    static constexpr int COIN_NOTIFICATION_ID = 1;

    static NoticeBoardState* create();
    bool init() override;
    void update(float dt) override;
    void onEnter() override;
    void onExit() override;
    std::string getName() const override { return "tovra::NoticeBoardState"; }

    HomeScene* getHomeScene() const;
    CommonButton* getCloseButton() const { return close_; }

protected:
    NoticeBoardState() = default;

private:
    NoticeBoard* board() const;
    void setBoardTaps(bool enabled);
    void openList();
    void openRanking(int towerType, int eventId);
    void openStoneSharing();
    void collectCoins();
    void onCoinsConfirmed(int level, int max, int current, int previous, int runningDays, int wonItemId);
    void onResultClosed(int event, int wonItemId);

    CommonButton* close_ = nullptr;  // held by the engine's child reference
    bool closing_ = false;
    bool collecting_ = false;
};

}  // namespace tovra
