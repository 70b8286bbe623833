// tovra::DamageRankingScoreState: the score of a run in an event tower with a damage ranking:
// the defeated event boss shown once more and dying, then a window with the attack, guard and
// turn scores and their details, their total (numbers wider than 600 px shrink to 600), a
// new-record mark, a help view that explains each piece (toggled any number of times) and a
// text share of the score. OK closes it. Main thread only.
#pragma once

#include <string>

#include "app/State.h"

class CommonButton;
class Number;

namespace engine {
class LayerColor;
class Sprite;
}  // namespace engine

namespace tovra {

class DefaultLabel;
class Window;

class DamageRankingScoreState : public State {
public:
    enum Event : int { EVENT_OK = 1, EVENT_SHARE = 2, EVENT_HELP = 3, EVENT_CLOSE_HELP = 4 };
    static constexpr float MAX_NUMBER_WIDTH = 600.f;

    static DamageRankingScoreState* create(int eventId, int bossMonsterId, int attackScore, int guardScore, int turnScore,
                                           int attackDetail, int guardDetail, int turnDetail, bool isNewRecord);

    using State::init;
    virtual bool init(int eventId, int bossMonsterId, int attackScore, int guardScore, int turnScore, int attackDetail,
                      int guardDetail, int turnDetail, bool isNewRecord);
    void update(float dt) override;
    std::string getName() const override { return "tovra::DamageRankingScoreState"; }

    std::string getShareText() const;
    // A number drawn wider than 600 px is shrunk to 600.
    static void fitToWidth(Number* number);

    long long getTotalScore() const { return totalScore; }
    Number* getTotalNumber() const { return totalNumber; }
    DefaultLabel* getGuardDetail() const { return guardDetail; }
    DefaultLabel* getGuardHelp() const { return guardHelp; }
    DefaultLabel* getTitle() const { return title; }

protected:
    DamageRankingScoreState() = default;

private:
    void showHelp(bool help);
    void reveal();

    int eventId = 0;
    long long totalScore = 0;
    engine::Node* content = nullptr;  // children
    Window* scoreWindow = nullptr;
    CommonButton* helpButton = nullptr;
    CommonButton* shareButton = nullptr;
    CommonButton* okButton = nullptr;
    CommonButton* closeButton = nullptr;
    Number* totalNumber = nullptr;
    Number* turnNumber = nullptr;
    Number* guardNumber = nullptr;
    Number* attackNumber = nullptr;
    DefaultLabel* title = nullptr;
    DefaultLabel* turnDetail = nullptr;
    DefaultLabel* guardDetail = nullptr;
    DefaultLabel* attackDetail = nullptr;
    DefaultLabel* turnHelp = nullptr;
    DefaultLabel* guardHelp = nullptr;
    DefaultLabel* attackHelp = nullptr;
    engine::Sprite* newRecordImage = nullptr;
    engine::LayerColor* blackLayer = nullptr;
};

}  // namespace tovra
