// tovra::AchievementDetailDialog: one achievement: its number, description, progress and
// reward. Its kind follows the progress state: 0 in progress (bar, count and reward), 1 just
// claimed (state 2: the medal pops in with sparkles, the success text names the raised limit,
// the reward twinkles), 2 completed (state 3: a shorter window, the medal, "txt_goaled", no
// bar and no reward). The reward shown is the first of gems, coins, recipe, item, ranking
// points, lottery ticket and title that is 1 or more; with none, the raised limit (kind 1) or
// the reward's name.
//
// Event 1236 closes it with no event; any other event set on it closes it and is handed to
// the opener. Main thread only.
#pragma once

#include <memory>
#include <string>

#include "app/State.h"

class TwinkleEffect;

namespace engine {
class Label;
class Sprite;
}  // namespace engine

namespace tovra {

class AchievementProgressModel;
class MasterAchievementModel;
class MoneyPanel;
class Window;

class AchievementDetailDialog : public State {
public:
    enum Kind : int { KIND_PROGRESS = 0, KIND_CLAIMED = 1, KIND_COMPLETED = 2 };
    static constexpr int EVENT_CLOSE = 1236;
    static constexpr int WINDOW_TAG = 2;
    static constexpr float MEDAL_SCALE = 0.85f;

    static AchievementDetailDialog* create(const std::shared_ptr<AchievementProgressModel>& progress);
    using State::init;
    virtual bool init(const std::shared_ptr<AchievementProgressModel>& progress);
    void update(float dt) override;

    void setType(const std::shared_ptr<AchievementProgressModel>& progress);
    // The reward heading of the dialog's kind.
    std::string getLabelString(const std::shared_ptr<AchievementProgressModel>& progress) const;
    // The player's present maximum of the first raised limit, then "(+raise)".
    void setBonusValueLabel(const std::shared_ptr<AchievementProgressModel>& progress);
    void setRewardNameLabel(const std::shared_ptr<AchievementProgressModel>& progress);
    void eventClose();

    Kind getKind() const { return kind_; }
    Window* getWindowNode() const { return window_; }
    engine::Sprite* getMedal() const { return medal_; }
    engine::Node* getBar() const { return bar_; }
    engine::Node* getCount() const { return count_; }
    engine::Label* getHeading() const { return heading_; }
    engine::Label* getGoaled() const { return goaled_; }
    // The reward's nodes (a counter, or a label with its picture), empty when nothing is drawn.
    engine::Node* getRewardNode() const { return rewardNode_; }
    engine::Node* getRewardPicture() const { return rewardPicture_; }
    MoneyPanel* getBonusCounter() const { return bonusCounter_; }
    engine::Label* getBonusLabel() const { return bonusLabel_; }
    TwinkleEffect* getMedalSparkles() const { return sparkles_; }

protected:
    AchievementDetailDialog() = default;

private:
    void addReward();
    // A 28-point label centred at (292, 136) in the window.
    engine::Label* addRewardLabel(const std::string& text);
    // `path` at `scale` with its right edge on the label's left edge.
    void addPictureLeftOf(engine::Label* label, const std::string& path, float scale);
    void addCounter(int type, int amount, float iconScale, int dx, int dy);

    Kind kind_ = KIND_PROGRESS;
    std::shared_ptr<AchievementProgressModel> progress_;
    std::shared_ptr<MasterAchievementModel> master_;
    Window* window_ = nullptr;
    engine::Sprite* medal_ = nullptr;
    engine::Node* bar_ = nullptr;
    engine::Node* count_ = nullptr;
    engine::Label* heading_ = nullptr;
    engine::Label* goaled_ = nullptr;
    engine::Node* rewardNode_ = nullptr;
    engine::Node* rewardPicture_ = nullptr;
    MoneyPanel* bonusCounter_ = nullptr;
    engine::Label* bonusLabel_ = nullptr;
    TwinkleEffect* sparkles_ = nullptr;
};

}  // namespace tovra
