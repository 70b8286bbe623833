// tovra::AbilityPanel: a tappable card of one ability (event 1021) with its level and name,
// and a power-up button under it (event 1022). An ability without a master row shows an empty
// name and logs its id once. Main thread only.
#pragma once

#include "app/ViewBase.h"

class CommonButton;
class MessageButton;

namespace engine {
class Sprite;
}

namespace tovra {

class DefaultLabel;

class AbilityPanel : public ViewBase {
public:
    static constexpr int CARD_EVENT = 1021;
    static constexpr int POWER_UP_EVENT = 1022;

    static AbilityPanel* create(int abilityId, int level);

    using ViewBase::init;
    virtual bool init(int abilityId, int level);
    void reset(int abilityId, int level);

    DefaultLabel* getLevelLabel() const { return levelLabel; }
    DefaultLabel* getNameLabel() const { return nameLabel; }
    MessageButton* getCard() const { return card; }
    CommonButton* getPowerUpButton() const { return powerUpButton; }

protected:
    AbilityPanel() = default;

private:
    CommonButton* powerUpButton = nullptr;  // child
    DefaultLabel* levelLabel = nullptr;     // in the card's window
    DefaultLabel* nameLabel = nullptr;
    engine::Sprite* icon = nullptr;
    MessageButton* card = nullptr;  // child
};

}  // namespace tovra
