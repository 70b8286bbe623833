// tovra::SelectGuardianDialog: the exchange of guardian allies inside a dungeon. Each slot that
// holds an ally shows its name, its stamina (1 of 1 in towers whose allies are not guardians)
// and a detail button (the guardian's sheet at the player's level). Tapping a slot opens the
// guardian list; the guardian chosen there replaces the slot's ally at once (the run's allies
// are saved, the figure redrawn, the player's status recomputed with the allies' abilities).
// Several exchanges can be made; close (6) puts the figures back, shows the scene's footer and
// pops with (0, 0). Main thread only.
#pragma once

#include <string>

#include "app/State.h"
#include "rules/TowerType.h"

namespace tovra {

class SelectGuardianDialog : public State {
public:
    enum Event : int {
        EVENT_DETAIL_LEFT = 1,
        EVENT_DETAIL_RIGHT = 2,
        EVENT_CHOOSE_LEFT = 3,
        EVENT_CHOOSE_RIGHT = 4,
        EVENT_CLOSE = 6,
    };
    static constexpr int TAG_WINDOW = 0;
    // Per slot (left, right) in the window.
    static constexpr int TAG_PANEL[2] = {1, 4};
    static constexpr int TAG_NAME[2] = {2, 5};
    static constexpr int TAG_STAMINA[2] = {3, 6};

    static SelectGuardianDialog* create();

    bool init() override;
    void update(float dt) override;
    std::string getName() const override { return "tovra::SelectGuardianDialog"; }

    // Puts the player's guardian with that id into the slot.
    void updateGuargian(AllyIndex index, const std::string& guardianId);
    void close();

protected:
    SelectGuardianDialog() = default;

private:
    void showDetail(AllyIndex index);
    void chooseFor(AllyIndex index);

    engine::Node* dialogWindow = nullptr;  // child
    bool closing = false;
};

}  // namespace tovra
