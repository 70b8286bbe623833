// tovra::BattleResultDialog: the outcome of a battle against the owner of a visited tower: both
// avatars side by side (the run's avatar left, the owner right), "vs", the winner's badge and
// hop, a message filled with both players' names, levels and equipment, and a star reward
// (2 x the star supply campaign's multiplier; none once the run was shared) that sharing a
// screenshot of the result earns.
//
// The share button takes the screenshot "qm_br_<date with hour>.png" with the buttons and the
// reward hidden and the title shown, then restores the layout and opens the share screen; a
// capture that failed opens no share screen. The file is deleted when the share screen closes (the
// reward is taken when it answers value 1). Not operable until its entry sequence has ended;
// it pops itself on close. Main thread only.
#pragma once

#include <memory>
#include <string>

#include "app/State.h"

namespace engine {
class Sprite;
}

class CircleButton;

namespace tovra {

class Avatar;
class EdgeLabel;
class MoneyPanel;
class PlayerModel;
class Window;

class BattleResultDialog : public State {
public:
    enum Type : int { TYPE_WIN = 0, TYPE_LOSE = 1 };
    enum Event : int { EVENT_CLOSE = 1, EVENT_SHARE = 2 };
    enum Tag : int { TAG_CLOSE = 2, TAG_SHARE = 3 };
    static constexpr const char* CAPTURE_PREFIX = "qm_br_";

    // messageId -1 picks a random message of the outcome. The turns are not shown.
    static BattleResultDialog* create(Type type, std::shared_ptr<PlayerModel> first, std::shared_ptr<PlayerModel> second,
                                      int floor, int turns, int messageId);
    static BattleResultDialog* createWin(std::shared_ptr<PlayerModel> first, std::shared_ptr<PlayerModel> second, int floor,
                                         int turns, int messageId)
    {
        return create(TYPE_WIN, std::move(first), std::move(second), floor, turns, messageId);
    }
    static BattleResultDialog* createLose(std::shared_ptr<PlayerModel> first, std::shared_ptr<PlayerModel> second, int floor,
                                          int turns, int messageId)
    {
        return create(TYPE_LOSE, std::move(first), std::move(second), floor, turns, messageId);
    }

    using State::init;
    virtual bool init(Type type, std::shared_ptr<PlayerModel> first, std::shared_ptr<PlayerModel> second, int floor,
                      int turns, int messageId);
    void onEnter() override;
    void update(float dt) override;
    std::string getName() const override { return "tovra::BattleResultDialog"; }

    std::string getShareText() const;

    Type getType() const { return type; }
    int getFloor() const { return floorNum; }
    int getRewardStars() const { return rewardStars; }
    int getMultiplier() const { return multiplier; }
    const std::string& getMessage() const { return message; }
    MoneyPanel* getStarPanel() const { return starPanel; }
    EdgeLabel* getCampaignLabel() const { return campaignLabel; }
    engine::Sprite* getWinnerImage() const { return winnerImage; }
    Window* getResultWindow() const { return resultWindow; }
    // The screenshot of the last share, until the share screen closes; empty otherwise.
    const std::string& getCapturePath() const { return capturePath; }

protected:
    BattleResultDialog() = default;

private:
    void share();
    void onCaptured(bool ok, const std::string& path);
    void restoreLayout();
    void onShareClosed(int value);
    Avatar* winner() const;

    engine::Sprite* titleImage = nullptr;  // children
    Type type = TYPE_WIN;
    Window* resultWindow = nullptr;
    engine::Sprite* vsImage = nullptr;
    engine::Sprite* winnerImage = nullptr;
    Avatar* playerAvatar = nullptr;
    Avatar* ownerAvatar = nullptr;
    MoneyPanel* starPanel = nullptr;
    EdgeLabel* campaignLabel = nullptr;
    CircleButton* closeButton = nullptr;
    CircleButton* shareButton = nullptr;
    int floorNum = 0;
    float hopTimer = 0.f;
    int rewardStars = 0;
    int multiplier = 0;
    std::string defeatedName;
    std::string message;
    std::string capturePath;
};

}  // namespace tovra
