// tovra::DuelSelectListCell: one 610 x 226 row of the duel party list: the rival's title with
// name and rank, the party's three figures (the rival's avatar in the middle, its guardians
// left and right) with their names and ability marks, and one invisible row button that
// posts (2, the rival's user id as an integer) on a tap and on a long press alike, without
// swallowing the touch (the list scrolls through it). updateUI first empties all three slots
// and the title, so a reused row never shows a fighter of the party it showed before. Main
// thread only.
#pragma once

#include <array>
#include <memory>

#include "app/ViewBase.h"

namespace engine {
class Sprite;
}

namespace tovra {

class Avatar;
class DefaultLabel;
class DuelPartyModel;
class ScreenButton;

class DuelSelectListCell : public ViewBase {
public:
    static constexpr int EVENT_SELECT = 2;
    static constexpr float WIDTH = 610.f;
    static constexpr float HEIGHT = 226.f;
    static constexpr int SLOT_COUNT = 3;
    // Rank shown for a rival without one.
    static constexpr int NO_RANK = 99999;

    static DuelSelectListCell* create();

    bool init() override;
    virtual void updateUI(std::shared_ptr<DuelPartyModel> party);

    DefaultLabel* getTitle() const { return title; }
    Avatar* getFigure(int slot) const { return slots[static_cast<size_t>(slot)].figure; }
    engine::Sprite* getAbilityMark(int slot) const { return slots[static_cast<size_t>(slot)].ability; }
    DefaultLabel* getNameLabel(int slot) const { return slots[static_cast<size_t>(slot)].name; }
    ScreenButton* getRowButton() const { return rowButton; }

protected:
    DuelSelectListCell() = default;

private:
    struct Slot {
        Avatar* figure = nullptr;  // children
        engine::Sprite* ability = nullptr;
        DefaultLabel* name = nullptr;
    };

    DefaultLabel* title = nullptr;  // children
    std::array<Slot, SLOT_COUNT> slots{};
    ScreenButton* rowButton = nullptr;
};

}  // namespace tovra
