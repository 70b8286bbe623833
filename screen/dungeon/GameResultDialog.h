// tovra::GameResultDialog: the window every dungeon run ends in. Two layouts, picked by the
// run's tower type: the run result (title, comment, reached floor, best record with the
// first-clear and new-record marks, ranking points, coins and the rest-turn bonus) and, for
// the duel tower, the duel result (both fighters, the winner mark, a duel text and the duel
// history). OK (event 1) closes it; share (event 2) opens the text share screen over it. All
// numbers come from the caller and the run state; nothing here talks to the server. Main
// thread only.
#pragma once

#include <memory>
#include <string>

#include "app/State.h"

namespace engine {
class Label;
class Node;
class Sprite;
}  // namespace engine

class Number;

namespace tovra {

class Avatar;
class LinearLayoutPanel;
class MasterTowerConfigModel;
class MoneyPanel;
class PlayerModel;
class Window;

// The run's outcome as the window shows it; a plain value copied whole.
struct GameResultData {
    std::shared_ptr<MasterTowerConfigModel> towerConfig;
    std::shared_ptr<PlayerModel> player;    // duel only
    std::shared_ptr<PlayerModel> opponent;  // duel only: the leader of the opposing party
    std::string title;                      // filled by the window from the tower kind
    std::string towerName;
    bool newCoinRecord = false;
    bool newFloorRecord = false;
    bool cleared = false;  // duel: whether the player won
    bool retired = false;
};

class GameResultDialog : public State {
public:
    static constexpr int WINDOW_HEIGHT = 920;
    static constexpr int FOOTER_HEIGHT = 110;
    static constexpr int MESSAGE_HEIGHT = 180;
    static constexpr int COIN_HEIGHT = 280;
    static constexpr int DUEL_HEIGHT = 550;
    static constexpr int EVENT_OK = 1;
    static constexpr int EVENT_SHARE = 2;
    // Widest the coin value label may show before the breakdown shrinks, and the total.
    static constexpr float COIN_LABEL_MAX_WIDTH = 268.f;
    static constexpr float TOTAL_MAX_WIDTH = 600.f;

    static GameResultDialog* create(std::shared_ptr<MasterTowerConfigModel> config, const std::string& towerName,
                                    bool newCoinRecord, bool newFloorRecord, bool cleared, bool retired,
                                    std::shared_ptr<PlayerModel> player, std::shared_ptr<PlayerModel> opponent);

    using State::init;
    virtual bool init(std::shared_ptr<MasterTowerConfigModel> config, const std::string& towerName, bool newCoinRecord,
                      bool newFloorRecord, bool cleared, bool retired, std::shared_ptr<PlayerModel> player,
                      std::shared_ptr<PlayerModel> opponent);
    virtual GameResultData getGameResultData() const { return data; }
    virtual void setGameResultData(GameResultData value) { data = std::move(value); }
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    std::string getName() const override { return "tovra::GameResultDialog"; }

    // Points in the star counter, shown only when above 0. Nothing in the duel layout.
    void setRankPoint(int points);
    // The best-record line. Nothing in the duel layout.
    void setReachedFloor(int bestBefore, int floorNow);
    // The coin breakdown and the total. Nothing in the duel layout.
    void setCoins(long long coins, int restTurnBonus);
    // The duel history block.
    void setBattleTowerMessage(int battles, int wins);
    // The text handed to the share screen.
    std::string getShareText() const;

    bool isDuelLayout() const { return duel; }

    // What the caller gave, for checks.
    const std::shared_ptr<MasterTowerConfigModel>& getConfig() const { return data.towerConfig; }
    const std::string& getTowerName() const { return data.towerName; }
    bool getMostCoins() const { return data.newCoinRecord; }
    bool getRecord() const { return data.newFloorRecord; }
    bool getCleared() const { return data.cleared; }
    bool getRetired() const { return data.retired; }
    const std::shared_ptr<PlayerModel>& getWinner() const { return data.player; }
    const std::shared_ptr<PlayerModel>& getLoser() const { return data.opponent; }
    int getRankPoint() const { return rankPoint; }
    int getReachedFloor() const { return reachedFloor; }
    int getFloorNum() const { return floorNum; }
    bool getHasCoins() const { return hasCoins; }
    long long getCoins() const { return coins; }
    int getBonusCoins() const { return bonusCoins; }
    int getDuels() const { return duels; }
    int getWins() const { return wins; }

    // The window's parts (null where the layout has none).
    Window* getResultWindow() const { return frame; }
    engine::Label* getHeadingLabel() const { return headingLabel; }
    engine::Label* getCommentLabel() const { return commentLabel; }
    engine::Label* getBestLabel() const { return bestLabel; }
    LinearLayoutPanel* getRecordPanel() const { return recordPanel; }
    MoneyPanel* getRankCounter() const { return rankCounter; }
    Number* getTotalNumber() const { return totalNumber; }
    engine::Label* getCoinLabel() const { return coinLabel; }
    engine::Label* getPlusLabel() const { return plusLabel; }
    engine::Label* getBonusLabel() const { return bonusLabel; }
    engine::Sprite* getNewCoinSprite() const { return newCoinSprite; }
    engine::Sprite* getNewFloorSprite() const { return newFloorSprite; }
    engine::Label* getDuelTextLabel() const { return duelTextLabel; }
    engine::Label* getWinsLabel() const { return winsLabel; }
    engine::Sprite* getWinnerSprite() const { return winnerSprite; }
    Avatar* getPlayerAvatar() const { return playerAvatar; }
    Avatar* getOpponentAvatar() const { return opponentAvatar; }

protected:
    GameResultDialog() = default;

private:
    bool buildRunLayout();
    bool buildDuelLayout();
    void addButtons();
    std::string titleFor(int towerType) const;
    std::string floorPrefix() const;
    void runDuelEntry();

    GameResultData data;
    bool duel = false;
    bool closing = false;

    Window* frame = nullptr;  // the node tree owns every node below
    engine::Label* headingLabel = nullptr;
    engine::Label* commentLabel = nullptr;
    engine::Label* bestLabel = nullptr;
    LinearLayoutPanel* recordPanel = nullptr;
    MoneyPanel* rankCounter = nullptr;
    Number* floorNumber = nullptr;
    Number* totalNumber = nullptr;
    engine::Label* coinLabel = nullptr;
    engine::Label* plusLabel = nullptr;
    engine::Label* bonusLabel = nullptr;
    engine::Sprite* newCoinSprite = nullptr;
    engine::Sprite* newFloorSprite = nullptr;
    engine::Label* duelTextLabel = nullptr;
    engine::Label* winsLabel = nullptr;
    engine::Node* historyNode = nullptr;
    engine::Sprite* vsSprite = nullptr;
    engine::Sprite* winnerSprite = nullptr;
    Avatar* playerAvatar = nullptr;
    Avatar* opponentAvatar = nullptr;

    int rankPoint = 0;
    int reachedFloor = 0;
    int floorNum = 0;
    bool hasCoins = false;
    long long coins = 0;
    int bonusCoins = 0;
    int duels = 0;
    int wins = 0;
};

}  // namespace tovra
