// tovra::GuardianAbilityDetailDialog: an ability at a level: its description and its maximum
// level, in a scrolling page of the full-screen window. Main thread only.
#pragma once

#include <string>

#include "app/State.h"

namespace tovra {

class DefaultLabel;

class GuardianAbilityDetailDialog : public State {
public:
    static constexpr int EVENT_CLOSE = 1;
    static constexpr int WINDOW_HEIGHT = 880;

    static GuardianAbilityDetailDialog* create(int abilityId, int level);

    using State::init;
    virtual bool init(int abilityId, int level);
    void update(float dt) override;

    int getAbilityId() const { return abilityId_; }
    int getLevel() const { return level_; }
    DefaultLabel* getDescriptionLabel() const { return description_; }
    DefaultLabel* getMaxLevelLabel() const { return maxLevel_; }
    std::string getHeaderText() const;

protected:
    GuardianAbilityDetailDialog() = default;

private:
    int abilityId_ = 0;
    int level_ = 0;
    bool closing_ = false;
    engine::Node* window_ = nullptr;  // children
    DefaultLabel* description_ = nullptr;
    DefaultLabel* maxLevel_ = nullptr;
};

}  // namespace tovra
