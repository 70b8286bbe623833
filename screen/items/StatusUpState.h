// tovra::StatusUpState: the screen on which the player deals the status points of a run's level-ups
// over hp, attack, defense, speed and luck (by hand with repeat buttons, or one even split), within
// the floor block's status lock, and confirms. It works on the run's in-memory player only: it sends
// nothing and stores nothing. A lock of all five statuses leaves nothing to deal: the pool is kept,
// the split is disabled and OK is active, committing nothing. Main thread only.
#pragma once

#include <array>
#include <memory>

#include "app/State.h"

class StatusModel;
class CommonButton;
class CounterButton;
class MessageButton;
class Number;
class StatusIcon;

namespace engine {
class Node;
}

namespace tovra {

class DefaultLabel;
class EdgeLabel;
class MasterFloorStatusLockModel;

class StatusUpState : public State {
public:
    static constexpr int EVENT_OK = 1;
    static constexpr int EVENT_AUTO = 2;
    static constexpr int EVENT_RESET = 3;
    static constexpr int EVENT_HELP = 4;
    static constexpr int EVENT_HELP_CLOSE = 5;
    static constexpr int EVENT_PLUS = 6;   // value: the status index
    static constexpr int EVENT_MINUS = 7;  // value: the status index
    static constexpr int STATUS_COUNT = 5;

    static StatusUpState* create(std::shared_ptr<MasterFloorStatusLockModel> statusLock);

    using State::init;
    virtual bool init(std::shared_ptr<MasterFloorStatusLockModel> statusLock);
    void update(float dt) override;

    // Sets the pool and the total to `points`; called once right after create.
    void setDealPoint(int points);
    int getDealPoint() const { return dealPoint; }
    int getTotalDealPoint() const { return totalDealPoint; }
    // Writes the five values into the rows; called once right after setDealPoint.
    void setBattleStatus(std::shared_ptr<StatusModel> status);
    std::shared_ptr<StatusModel> getBattleStatus() const { return battleStatus; }
    std::shared_ptr<MasterFloorStatusLockModel> getStatusLock() const { return lockModel; }

    // ceil(total x 0.03): the points one press of plus or minus moves.
    static int stepFor(int totalPoints);

    std::shared_ptr<StatusModel> getDealStatus() const { return dealStatus; }
    bool getIsUnlockDealStatus() const { return isUnlockDealStatus; }
    bool getIsLockAutoDeal() const { return isLockAutoDeal; }
    bool isStatusLocked(int index) const;
    bool isAbilityTarget(int index) const { return abilityTarget[index]; }
    bool isHelpShown() const { return helpShown; }
    // The preview text beside a row's value ("+%d", or "" for no increase).
    std::string getPreviewText(int index) const;

    CommonButton* getOkButton() const { return okButton; }
    MessageButton* getAutoButton() const { return autoButton; }
    MessageButton* getResetButton() const { return resetButton; }
    CounterButton* getPlusButton(int index) const { return rows[index].plus; }
    CounterButton* getMinusButton(int index) const { return rows[index].minus; }
    StatusIcon* getStatusIcon(int index) const { return rows[index].icon; }
    EdgeLabel* getNameLabel(int index) const { return rows[index].name; }
    // The text under the title outside the tutorial ("txt_lock_status_up" or "txt_assign_points").
    DefaultLabel* getGuideLabel() const { return guide; }

protected:
    StatusUpState() = default;

private:
    struct Row {
        StatusIcon* icon = nullptr;  // in the window: shown on both pages
        EdgeLabel* name = nullptr;   // in the window too
        DefaultLabel* value = nullptr;
        DefaultLabel* preview = nullptr;
        CounterButton* plus = nullptr;
        CounterButton* minus = nullptr;
    };

    bool buildRow(int index);
    void plus(int index);
    void minus(int index);
    void dealAuto();
    void dealReset();
    void updateButton();
    void showPool();
    void showHelp(bool show);
    void commit();
    static int weightOf(int index);

    int dealPoint = 0;
    int totalDealPoint = 0;
    bool isUnlockDealStatus = false;
    bool isLockAutoDeal = false;
    bool allLocked = false;
    bool helpShown = false;
    bool closing = false;
    std::shared_ptr<MasterFloorStatusLockModel> lockModel;
    std::shared_ptr<StatusModel> battleStatus;
    std::shared_ptr<StatusModel> dealStatus;
    std::shared_ptr<StatusModel> openedBattleStatus;
    std::shared_ptr<StatusModel> equipmentIncStatus;
    std::shared_ptr<StatusModel> equipmentMulStatus;
    std::array<bool, STATUS_COUNT> abilityTarget{};
    std::array<Row, STATUS_COUNT> rows{};
    std::array<std::string, STATUS_COUNT> previews{};
    engine::Node* mainPage = nullptr;  // children of the window
    engine::Node* helpPage = nullptr;
    CommonButton* helpClose = nullptr;  // a child of the help page, over OK
    Number* poolNumber = nullptr;
    DefaultLabel* guide = nullptr;
    CommonButton* helpButton = nullptr;
    CommonButton* okButton = nullptr;
    MessageButton* autoButton = nullptr;
    MessageButton* resetButton = nullptr;
};

}  // namespace tovra
