// tovra::EnterTowerState: the window between the home scene and a dungeon run, pushed by the
// home controller when the player taps a tower block. It shows the tower's name, what entering
// costs (coins, or tickets on the event, duel and golden towers), the floor to start from, the
// tower level (event towers that allow several), the potions to carry, and buttons to change
// equipment, guardian deck or decoration; its confirmation checks the entry and starts the run
// through the dungeon manager, and the answer leads into the dungeon scene, back to the title
// (-1) or back home (any other status).
//
// The layout (1 to 4, window height 230/460/600/740) is chosen once from the tower kind, the
// story's potion unlock and whether the tower level can be chosen; rows a kind does not use are
// hidden, not removed. With "skip window" no view is built and the first frame starts the run
// at level 1 with no potions and the enter coins as the fee.
//
// Master data may lack rows: without a level row the window shows "txt_potion_ban", an empty
// level text and refuses every weapon (as an empty allowed list does); a ticket tower without a
// floor-entry row for its block needs no tickets. The level and potion counts are kept within
// their limits whatever the buttons post. Main thread only.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/State.h"
#include "master/EquipType.h"
#include "rules/TowerType.h"

class CommonButton;
class CounterButton;
class Number;
class ViewBase;

namespace engine {
class Sprite;
}

namespace tovra {

class Avatar;
class DefaultLabel;
class HomeScene;
class MasterEventModel;
class MasterFloorEnterModel;
class MasterTowerConfigModel;
class MasterTowerLevelModel;
class MoneyPanel;
class PayingCoinsDialogPanel;
class PlayerModel;
class TicketShopButton;
class TowerOwnerModel;
class Window;

class EnterTowerState : public State {
public:
    enum Event : int {
        EVENT_POTION_PLUS = 3,
        EVENT_POTION_MINUS = 4,
        EVENT_LEVEL_PLUS = 5,
        EVENT_LEVEL_MINUS = 6,
        EVENT_FLOOR_UP = 7,
        EVENT_FLOOR_DOWN = 8,
        EVENT_DECORATION = 9,
        EVENT_TICKET_SHOP = 10,
        EVENT_PRESET = 11,
        EVENT_OK = 5000,
        EVENT_CANCEL = 5001,
    };
    // Set on the home controller with the ticket id when the ticket shop is asked for, once
    // the window has left (after a notice that covered it during its exit, if one did).
    static constexpr int HOME_EVENT_TICKET_SHOP = 15;
    // The rows, in the order of the layout table.
    enum Row : int { ROW_TICKET = 0, ROW_ENTER = 1, ROW_FLOOR = 2, ROW_LEVEL = 3, ROW_POTION = 4, ROW_COUNT = 5 };
    // A row at this height sits above the window, out of sight.
    static constexpr int ROW_OUT_OF_SIGHT = 1000;
    static constexpr int FLOOR_STEP = 3;
    // The level pattern of every tower but the event tower.
    static constexpr int DEFAULT_LEVEL_PATTERN = 9999;

    static EnterTowerState* create(std::shared_ptr<PlayerModel> player, TowerType towerType, int towerHeight,
                                   int enterCoins, int potionCoins, int startFloor, bool skipWindow,
                                   const std::string& towerId);
    virtual std::shared_ptr<PlayerModel> getPlayerModel() const { return player_; }
    virtual std::shared_ptr<TowerOwnerModel> getTowerOwner() const { return towerOwner_; }
    virtual void setTowerOwner(std::shared_ptr<TowerOwnerModel> owner) { towerOwner_ = std::move(owner); }
    using State::init;
    virtual bool init(std::shared_ptr<PlayerModel> player, TowerType towerType, int towerHeight, int enterCoins,
                      int potionCoins, int startFloor, bool skipWindow, const std::string& towerId);
    // 230, 460, 600 or 740 for layouts 1 to 4; 600 for any other value.
    virtual int getPreferedWindowHeight() const;
    virtual std::string getTowerName() const;

    void onEnter() override;
    void onResume() override;
    void update(float dt) override;
    std::string getName() const override { return "tovra::EnterTowerState"; }

    // Row builders, each at the row's height in the window.
    void initTicketFare(int y);
    void initEnterFare(int y);
    void initFloorSelector(int y);
    void initTowerLevel(int y);
    void initPotionSelector(int y);
    void initPayCoinPanel(int height);
    void initWindowHeader();
    // Row hiders: invisible, inoperable, separator hidden.
    void hideTicketNode() { hideRow(ROW_TICKET); }
    void hideEnterFeeNode() { hideRow(ROW_ENTER); }
    void hideTowerLvNode() { hideRow(ROW_LEVEL); }
    void hidePotionNode() { hideRow(ROW_POTION); }
    void hideFloorNode() { hideRow(ROW_FLOOR); }

    // Refreshers.
    void updateTicket();
    void updateEnterScenario();
    void updateStartFloorNum(bool animate);
    void updateTowerLvNum(bool animate);
    void updatePotionNum(bool animate);
    void updatePresetButton();
    bool isVisibleDecoButton() const;
    // Price = enter coins + potion coins x potions.
    void setPrice();
    void setEnterFare(int coins);

    // The first-floor limit message.
    void showBlockEnterFloorDialog();
    // "txt_equipment_limit_begin", the types' texts joined by "txt_equipment_limit_joint",
    // "txt_equipment_limit_end".
    static std::string getBlockEquipmentLimitText(const std::vector<EquipType>& types);
    // One block lookup for every caller: the floor block index of a start floor, and the block
    // number (from 1) the zooms and the decoration scene take.
    static int blockIndexOf(int startFloor) { return startFloor / FLOOR_STEP; }
    static int blockNumberOf(int startFloor) { return startFloor / FLOOR_STEP + 1; }

    // Inspection.
    TowerType getTowerType() const { return towerType_; }
    int getTowerHeight() const { return towerHeight_; }
    int getEnterCoins() const { return enterCoins_; }
    int getPotionCoins() const { return potionCoins_; }
    int getStartFloor() const { return startFloor_; }
    bool getSkipWindow() const { return skipWindow_; }
    const std::string& getTowerId() const { return towerId_; }
    int getLayout() const { return layout_; }
    int getTowerLevel() const { return towerLevel_; }
    int getPotionCount() const { return potionCount_; }
    int getRequiredPlayerLevel() const { return requiredLevel_; }
    int getTicketsNeeded() const { return ticketsNeeded_; }
    bool getTicketsEnough() const { return ticketsEnough_; }
    bool isTicketTower() const { return ticketTower_; }
    bool isLevelSelectable() const { return levelSelectable_; }
    bool isOwnTower() const;
    std::int64_t getPrice() const;
    PayingCoinsDialogPanel* getPanel() const { return panel_; }
    ViewBase* getRow(Row row) const { return rows_[row]; }
    engine::Sprite* getRowLine(Row row) const { return rowLines_[row]; }
    Number* getStartFloorNumber() const { return floorNumber_; }
    CommonButton* getFloorUpButton() const { return floorUp_; }
    CommonButton* getFloorDownButton() const { return floorDown_; }
    DefaultLabel* getRequiredLevelLabel() const { return requiredLevelLabel_; }
    DefaultLabel* getLevelText() const { return levelText_; }
    CounterButton* getLevelPlusButton() const { return levelPlus_; }
    CounterButton* getLevelMinusButton() const { return levelMinus_; }
    Number* getPotionNumber() const { return potionNumber_; }
    DefaultLabel* getPotionCaption() const { return potionCaption_; }
    CommonButton* getPotionPlusButton() const { return potionPlus_; }
    CommonButton* getPotionMinusButton() const { return potionMinus_; }
    Number* getHeldTickets() const { return heldTickets_; }
    Number* getAfterTickets() const { return afterTickets_; }
    TicketShopButton* getTicketShopButton() const { return ticketShop_; }
    DefaultLabel* getTicketShortageNotice() const { return ticketNotice_; }
    DefaultLabel* getScenarioNotice() const { return scenarioNotice_; }
    DefaultLabel* getWarningText() const { return ugWarning_; }
    MoneyPanel* getEnterFare() const { return enterFare_; }
    CommonButton* getDecorationButton() const { return decoButton_; }
    CommonButton* getPresetButton() const { return presetButton_; }
    Avatar* getPresetFigure() const { return presetFigure_; }

protected:
    EnterTowerState() = default;

private:
    ViewBase* addRow(Row row, int y);
    void hideRow(Row row);
    void chooseLayout();
    void selectLevelRow();
    std::shared_ptr<MasterFloorEnterModel> floorEnterRow() const;
    int ticketsNeededAt() const;
    void refuseEntry();
    // The floor change of events 7 and 8.
    void onFloorChanged();
    void changeEquipmentOrGuardians();
    void confirm();
    void leaveHome(bool restore);
    void popSelf();
    void startRequest(bool skipped);
    void onStarted(int status, int floor, bool skipped);
    void setWalletButtons(bool enabled) const;

    // Creation values.
    std::shared_ptr<PlayerModel> player_;
    std::shared_ptr<TowerOwnerModel> towerOwner_;
    TowerType towerType_ = TOWER_TYPE_PLAYER;
    int towerHeight_ = 0;
    int enterCoins_ = 0;
    int potionCoins_ = 0;
    int startFloor_ = 1;
    bool skipWindow_ = false;
    std::string towerId_;

    // Window state.
    int layout_ = 0;
    bool potionsUnlocked_ = false;
    bool levelSelectable_ = false;
    bool ticketTower_ = false;
    bool ticketsEnough_ = true;
    int ticketsNeeded_ = 0;
    bool skipStarted_ = false;
    bool leaving_ = false;
    int towerLevel_ = 1;
    int potionCount_ = 0;
    int requiredLevel_ = 1;

    // Master rows.
    std::shared_ptr<MasterEventModel> event_;
    std::shared_ptr<MasterTowerConfigModel> config_;
    std::vector<std::shared_ptr<MasterTowerLevelModel>> levels_;
    std::shared_ptr<MasterTowerLevelModel> level_;

    // Views (children of the panel's window).
    PayingCoinsDialogPanel* panel_ = nullptr;
    Window* window_ = nullptr;
    ViewBase* rows_[ROW_COUNT] = {};
    engine::Sprite* rowLines_[ROW_COUNT] = {};
    Number* floorNumber_ = nullptr;
    CommonButton* floorUp_ = nullptr;
    CommonButton* floorDown_ = nullptr;
    DefaultLabel* requiredLevelLabel_ = nullptr;
    DefaultLabel* levelText_ = nullptr;
    CounterButton* levelPlus_ = nullptr;
    CounterButton* levelMinus_ = nullptr;
    Number* potionNumber_ = nullptr;
    DefaultLabel* potionCaption_ = nullptr;
    engine::Sprite* potionIcon_ = nullptr;
    CommonButton* potionPlus_ = nullptr;
    CommonButton* potionMinus_ = nullptr;
    Number* heldTickets_ = nullptr;
    Number* afterTickets_ = nullptr;
    engine::Sprite* ticketArrow_ = nullptr;
    engine::Sprite* ticketIcon_ = nullptr;
    DefaultLabel* ticketNote_ = nullptr;
    TicketShopButton* ticketShop_ = nullptr;
    DefaultLabel* ticketNotice_ = nullptr;
    DefaultLabel* scenarioNotice_ = nullptr;
    DefaultLabel* ugWarning_ = nullptr;
    MoneyPanel* enterFare_ = nullptr;
    CommonButton* decoButton_ = nullptr;
    CommonButton* presetButton_ = nullptr;
    Avatar* presetFigure_ = nullptr;
};

}  // namespace tovra
