// RoadTap: how the desktop host's roads press a screen's buttons: as a player's finger does,
// at the centre of the part of the button that can be seen, through the engine's real touch
// dispatch at the present device size. A press steps the frames its touch takes (down, then
// up a frame later), so a road calls it between the host's frames. A road never posts a
// screen's event itself: it finds the button that posts it and presses that.
// Main thread only.
#pragma once

#include <string>

class Button;

namespace engine {
class Node;
}

namespace tovra {

class RoadTap {
public:
    // The event a button posts on a tap, or 0 for a kind that does not say.
    static int eventOf(const Button* button);
    // The first visible button under `root` (depth first, `root` included) that posts `event`,
    // with `param` unless it is negative; null when there is none.
    static Button* find(engine::Node* root, int event, int param = -1);
    // Taps `button`; true when the button claimed the touch (possibly after a claimer that lets
    // touches through). Otherwise `why` says what
    // happened (the button cannot be seen, the touch was not delivered, another node took it).
    static bool press(Button* button, std::string& why);

private:
    RoadTap() = delete;
};

}  // namespace tovra
