// ScreenSettle: when a road may press on the screen on top, and which button a player closes or
// pages a notice with; shared by the host's roads (run, main, shop, equipment), so that each
// waits the same way and answers a notice by the same button.
//
// A screen has settled once the same screen has stood on top, still (no animation) and unlocked,
// with its scene unlocked, for kFrames frames in a row. "The same" is told by a weak handle, so
// a new screen at a freed one's address starts the count again. Main thread only.
#pragma once

#include "platform/engine/RefCounted.h"

class Button;
class SceneBase;
class State;

namespace tovra::host_road {

class ScreenSettle {
public:
    // Frames a screen is given to come in and settle before a road presses on it.
    static constexpr int kFrames = 30;

    // Counts one frame's look at `top` (the screen on top now); true once it has settled. A
    // null, moving or locked screen, or another screen than the last one looked at, starts the
    // count again.
    bool settled(State* top);
    // Starts the count again (after a press, when the next look must wait anew).
    void restart();
    // Starts the count of still frames again for the screen last looked at: the same screen
    // still counts as seen, so the next quiet look counts its first frame.
    void hold() { still_ = 0; }

    // Whether `top` is still and unlocked now, and so is the scene it is on.
    static bool quiet(const State* top);
    // The root of the scene's stack (the covered states are kept bottom first; alone, the root
    // is the current state); null without a scene.
    static State* rootOf(SceneBase* layer);
    // The button a player answers a notice or question with when it has none of its own: a
    // question's yes, a close, back or OK picture, else a tap area (a story text's pages); null
    // when the screen shows none of them.
    static Button* closeButton(State* top);
    // The button that closes or pages a story screen over the home: a notice board's close,
    // else closeButton's.
    static Button* storyButton(State* top);

private:
    engine::Weak<State> seen_;
    int still_ = 0;
};

}  // namespace tovra::host_road
