// tovra::ExplorerState: the root state of the dungeon scene, current while the player walks the
// floor. It draws nothing and handles no events; it turns the music down while another state
// covers it (not under the battle screen) and back up when it is uncovered. Main thread only.
#pragma once

#include "app/State.h"

namespace tovra {

class ExplorerState : public State {
public:
    // Music volume while covered, and the fade to it and back.
    static constexpr float COVERED_VOLUME = 0.25f;
    static constexpr float VOLUME_FADE = 0.3f;

    static ExplorerState* create();

    // Builds nothing (not even the base view) and succeeds.
    bool init() override;
    void onPause(State* coveringState) override;
    void onResume() override;

protected:
    ExplorerState() = default;
};

}  // namespace tovra
