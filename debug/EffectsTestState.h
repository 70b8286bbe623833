// tovra::EffectsTestState: root state of EffectsTestScene. A full-screen text-menu window
// ("Effects") with one row per effect of the effect master ("Id: %d", event id + 100); the
// row picks the effect and resets the duration to the effect's master duration. Over the
// window: minus and plus (events 1 and 2: the duration -/+ 0.1 s, minus only while the duration
// is above 0.1 in double precision), the id and duration labels and a play button (event 3)
// that plays the effect with that duration under the window. The close (99) pops the running
// scene. Main thread only.
#pragma once

#include "debug/TestMenuState.h"

namespace tovra {

class EffectsTestState : public TestMenuState {
public:
    enum Event : int { EVENT_MINUS = 1, EVENT_PLUS = 2, EVENT_PLAY = 3, EVENT_CLOSE = 99, EVENT_ROW_BASE = 100 };
    enum Tag : int { TAG_DURATION = 2, TAG_PLAY = 3, TAG_ID = 4 };

    static EffectsTestState* create();
    bool init() override;
    std::string getName() const override { return "tovra::EffectsTestState"; }
    // Plays the common effect of `id` with the current duration.
    void displayEffect(int id);
    int getEffectId() const { return effectId; }
    float getDuration() const { return duration; }

protected:
    EffectsTestState() = default;

    void onMenuEvent(int event, int value) override;

private:
    void select(int id);
    void writeLabels();

    int effectId = 0;
    float duration = 0.f;
};

}  // namespace tovra
