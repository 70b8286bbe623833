// StaminaPanel: a guardian's stamina as a row of at most five heart icons ("image/ui/stat_hp.png",
// tags 1, 2, ... from the left), lit for the points held; getUpdateAction builds the action
// that pulses the icons one after another from the shown value to a new one. Main thread only.
#pragma once

#include "app/ViewBase.h"

namespace engine {
class Action;
}

class StaminaPanel : public ViewBase {
public:
    using Align = int;
    static constexpr Align CENTER = 2;
    static constexpr Align RIGHT = 3;
    static constexpr int ITEM_WIDTH = 30;
    static constexpr int MAX_STAMINA = 5;
    static constexpr float DEFAULT_SCALE = 0.425f;
    static constexpr float UPDATE_UPSCALE = 2.5f;

    static StaminaPanel* create(int stamina, int maximum, Align align);

    using ViewBase::init;
    virtual bool init(int stamina, int maximum, Align align);
    void setMaxStamina(int maximum);
    void setStamina(int stamina);
    // Not run; the stored stamina is left as it is.
    engine::Action* getUpdateAction(int newStamina, int shownStamina);

    int getStamina() const { return stamina; }
    int getMaxStamina() const { return maximum; }

protected:
    StaminaPanel() = default;

private:
    Align align = 1;
    int stamina = 0;
    int maximum = 0;
};
