// tovra::GuardianAbilityStrengthenDialog: raises a guardian's ability experience by feeding other
// owned guardians of the same ability ("guardian/enhance"). The candidates (unlocked, in no deck,
// same ability, least experience first) stand in a horizontal strip; a tap on one (event 4321)
// toggles it, a long press (4322) opens its sheet. Every toggle redraws the strip (picked ones
// framed; at the maximum level the others dimmed and refused) and the preview of the level, the
// gauge, the points still missing and the description. The guardian's figure stands above the
// window and hops on success. A failed request keeps the selection and shows the buttons again.
// Main thread only.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/State.h"

class CircleButton;
class CoinBarrelSlider;
class Number;

namespace vantor {
class FastScrollView;
}

namespace engine {
class Sprite;
}

namespace tovra {

class Avatar;
class DefaultLabel;
class GuardianHorizontalListTable;
class GuardianInfoModel;
class MasterAbilityModel;

class GuardianAbilityStrengthenDialog : public State {
public:
    static constexpr int EVENT_STRENGTHEN = 1;
    static constexpr int EVENT_CANCEL = 2;
    static constexpr int EVENT_TAP_CANDIDATE = 4321;        // value: the guardian id
    static constexpr int EVENT_LONG_PRESS_CANDIDATE = 4322;  // value: the guardian id

    // The gauge of a preview: what the ability had (front), what it will have (back), and the
    // experience still missing for the next level. A span of 0 or less shows a full gauge and 0
    // points to go.
    struct Gauge {
        float front = 0.f;
        float back = 0.f;
        int toNext = 0;
    };
    static Gauge gaugeFor(const MasterAbilityModel& ability, int currentExp, int currentLevel, int totalExp,
                          int previewLevel);
    // What feeding guardians with these ability experiences is worth to `ability` (a missing
    // growth row counts 0).
    static int pointsFor(const MasterAbilityModel& ability, const std::vector<int>& fedExps);

    static GuardianAbilityStrengthenDialog* create(const std::string& guardianId);

    using State::init;
    virtual bool init(const std::string& guardianId);
    void update(float dt) override;

    const std::string& getGuardianId() const { return guardianId_; }
    const std::vector<int>& getSelectedIds() const { return selectedIds_; }
    const std::vector<std::shared_ptr<GuardianInfoModel>>& getCandidates() const { return candidates_; }
    int getCurrentLevel() const { return currentLevel_; }
    int getPreviewLevel() const { return previewLevel_; }
    int getPoints() const { return points_; }
    bool isListLocked() const { return listLocked_; }
    const Gauge& getGauge() const { return gauge_; }
    DefaultLabel* getToNextLabel() const { return toNextLabel_; }
    DefaultLabel* getDescriptionLabel() const { return descriptionLabel_; }
    // The level figures: "L" and the level, right of the arrow the preview.
    Number* getCurrentNumber() const { return currentNumber_; }
    Number* getPreviewNumber() const { return previewNumber_; }
    engine::Sprite* getMaxMark() const { return maxMark_; }
    CircleButton* getStrengthenButton() const { return yesButton_; }
    GuardianHorizontalListTable* getCandidateList() const { return list_; }
    vantor::FastScrollView* getCandidateView() const { return listView_; }
    Avatar* getFigure() const { return figure_; }

protected:
    GuardianAbilityStrengthenDialog() = default;

private:
    void toggle(int guardianId);
    void updateUI();
    void strengthen();
    void showButtons(bool in);
    bool buildList(engine::Node* window);

    std::string guardianId_;
    std::shared_ptr<GuardianInfoModel> info_;
    std::shared_ptr<MasterAbilityModel> ability_;
    std::vector<std::shared_ptr<GuardianInfoModel>> candidates_;
    std::vector<int> selectedIds_;
    int currentExp_ = 0;
    int currentLevel_ = 1;
    int previewLevel_ = 1;
    int points_ = 0;
    bool listLocked_ = false;
    bool busy_ = false;
    Gauge gauge_;
    engine::Node* window_ = nullptr;  // children
    Number* currentNumber_ = nullptr;
    Number* previewNumber_ = nullptr;
    DefaultLabel* toNextLabel_ = nullptr;
    DefaultLabel* descriptionLabel_ = nullptr;
    DefaultLabel* totalLabel_ = nullptr;
    CoinBarrelSlider* gaugeView_ = nullptr;
    engine::Sprite* maxMark_ = nullptr;
    CircleButton* noButton_ = nullptr;
    CircleButton* yesButton_ = nullptr;
    Avatar* figure_ = nullptr;
    vantor::FastScrollView* listView_ = nullptr;
    GuardianHorizontalListTable* list_ = nullptr;
};

}  // namespace tovra
