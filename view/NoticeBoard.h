// tovra::NoticeBoard: the board in front of a tower on the home field and in some dungeon
// rooms. Before the player's own tower it shows the story message, the power-stone invitation
// button and the coin barrel; before any other tower its name, admission, the items there not
// yet in the item book and a floor or schedule figure; in a room a sender and a message. An
// update mark tells of news; the unread flag of each board kind lives in the settings store
// under "noticeboard_<type>" (default true). Texts come from the master texts by key. Parts a
// board kind lacks (barrel, list button, power-stone button) make their operations no-ops.
// Main thread only.
#pragma once

#include <functional>
#include <string>

#include "app/ViewBase.h"
#include "rules/TowerType.h"

class CoinBarrel;
class CommonButton;
class TwinkleEffect;

namespace engine {
class Action;
class Sprite;
}  // namespace engine

namespace tovra {

class DefaultLabel;
class HomeScene;

class NoticeBoard : public ViewBase {
public:
    // The kind of board (a plain int, so that create(7, nullptr) names a room board).
    using BoardType = int;
    enum : int {
        BOARD_TYPE_OWN = 0,
        BOARD_TYPE_OTHER = 1,
        BOARD_TYPE_CENTRAL = 2,
        BOARD_TYPE_BATTLE = 3,
        BOARD_TYPE_EVENT = 4,
        BOARD_TYPE_GOLDEN = 5,
        BOARD_TYPE_UNDERGROUND = 6,
        BOARD_TYPE_ROOM = 7,
        BOARD_TYPE_DUEL = 8,
    };
    static constexpr int LIST_BUTTON_EVENT = 36;
    static constexpr int POWER_STONE_BUTTON_EVENT = 38;
    // Global z of the parts that answer above the notice board screen's dimming.
    static constexpr float LIFTED_GLOBAL_Z = 100.f;

    // The board of a tower type (a type without a board of its own: the own-tower board with
    // no home scene).
    static NoticeBoard* create(TowerType type, HomeScene* homeScene);
    static NoticeBoard* create(BoardType type, HomeScene* homeScene);
    // The board type of a tower type, and whether the home scene is kept for it.
    static BoardType boardTypeOf(TowerType type, bool* keepsScene = nullptr);

    virtual bool init(BoardType type, HomeScene* homeScene);
    void onEnter() override;

    // Fills the texts of the board kind.
    void refreshNoticeBoard();
    // Room boards: sender and message with their master-id placeholders resolved.
    void setDataForRoom(const std::string& sender, const std::string& message);
    void setEnableTap(bool enable);

    void showUpdateMark(bool force);
    bool isUnRead() const;
    void checkUnRead(bool unread);
    // A fade of the update mark to nothing over 0.2 s, for the caller to run.
    engine::Action* actionForHideUpdateMark();

    // Opens the barrel and pays the visitors' coins out towards (x, y); `done` (may be empty)
    // runs after the last coin has arrived.
    void takeCoins(int x, int y, std::function<void()> done);

    void showPowerStoneUnreadIcon();
    void hidePowerStoneUnreadIcon();
    void awakeCoinBarrel();
    void sleepCoinBarrel();

    BoardType getBoardType() const { return boardType; }
    HomeScene* getHomeScene() const { return homeScene; }
    CoinBarrel* getCoinBarrel() const { return coinBarrel; }
    CommonButton* getListButton() const { return listButton; }
    CommonButton* getPowerStoneButton() const { return powerStoneButton; }
    TwinkleEffect* getTwinkle() const { return twinkle; }
    engine::Sprite* getUpdateMark() const { return updateMark; }
    engine::Sprite* getPowerStoneUnreadIcon() const { return powerStoneUnreadIcon; }
    engine::Sprite* getCoinIcon() const { return coinIcon; }
    DefaultLabel* getMessageLabel() const { return message; }
    DefaultLabel* getSenderLabel() const { return sender; }
    DefaultLabel* getNoteLabel() const { return note; }
    DefaultLabel* getTitleLabel() const { return title; }
    DefaultLabel* getAdmissionValueLabel() const { return admissionValue; }
    DefaultLabel* getUngainedCountLabel() const { return ungainedCount; }
    DefaultLabel* getFloorCaptionLabel() const { return floorCaption; }
    DefaultLabel* getFloorValueLabel() const { return floorValue; }

protected:
    NoticeBoard() = default;

private:
    std::string unreadKey() const;
    void refreshOwnTower();
    void refreshOtherTower();
    void refreshEventTower();
    // The admission label shows a number of coins with the coin icon just left of it.
    void showAdmissionCoins(int coins);
    void updatePowerStoneTwinkle();

    BoardType boardType = BOARD_TYPE_OWN;
    HomeScene* homeScene = nullptr;  // not owned; the scene outlives its board
    // Children of the board (or of its content holder).
    ViewBase* contentHolder = nullptr;
    DefaultLabel* message = nullptr;
    DefaultLabel* sender = nullptr;
    DefaultLabel* note = nullptr;
    DefaultLabel* title = nullptr;
    DefaultLabel* admissionCaption = nullptr;
    DefaultLabel* admissionValue = nullptr;
    DefaultLabel* ungainedCaption = nullptr;
    DefaultLabel* ungainedCount = nullptr;
    DefaultLabel* floorCaption = nullptr;
    DefaultLabel* floorValue = nullptr;
    engine::Sprite* coinIcon = nullptr;
    CoinBarrel* coinBarrel = nullptr;
    CommonButton* listButton = nullptr;
    CommonButton* powerStoneButton = nullptr;
    TwinkleEffect* twinkle = nullptr;
    engine::Sprite* updateMark = nullptr;
    engine::Sprite* powerStoneUnreadIcon = nullptr;
};

}  // namespace tovra
