// tovra::BGMTestState: the music test of the debug menu: a text menu whose rows play each music
// track of the game ("[All Stop]" fades the music out over 0.3 s); the close button (99) pops
// the state. The music keeps playing after the test is closed. Main thread only.
#pragma once

#include <string>
#include <vector>

#include "debug/TestMenuState.h"

namespace tovra {

class BGMTestState : public TestMenuState {
public:
    static constexpr int EVENT_CLOSE = 99;
    static constexpr int EVENT_ALL_STOP = 98;
    static constexpr float STOP_FADE_SECONDS = 0.3f;

    // One row: its label, its event, and the track it plays (none for "[All Stop]").
    struct Track {
        const char* label;
        int event;
        const char* name;
        bool loop;
    };
    static const std::vector<Track>& tracks();

    static BGMTestState* create();
    bool init() override;
    std::string getName() const override { return "tovra::BGMTestState"; }

protected:
    BGMTestState() = default;
    void onMenuEvent(int event, int value) override;
};

}  // namespace tovra
