// RoadTap: how the desktop host's roads and the screen tests find and press a screen's buttons:
// as a player's finger does, at the centre of the part of the button that can be seen, through
// the engine's real touch dispatch at the present device size. A road never posts a screen's
// event itself: it finds the button that posts it and presses that.
//
// The lookups here (eventOf, find, findButton, eachButton, aimOf) are the one place that knows
// which event a button posts and which button a finger reaches; the host's per-frame finger
// (HostFinger) uses them too.
//
// There are two ways to press. RoadTap::press steps the frames its touch takes (down, then up a
// frame later) and answers at once: it is for tests, and for the host hooks that are called
// once and step the frames they wait through themselves (the equipment road, the sync test of
// the debug menu). HostFinger queues the touches and delivers one a frame from the host's own
// frame loop: it is for the roads called once a frame (main, run, shop), which leave the frames
// to the host.
// Main thread only.
#pragma once

#include <functional>
#include <string>

#include "platform/engine/Types.h"

class Button;

namespace engine {
class Node;
}

namespace tovra {

class RoadTap {
public:
    // The event a button posts on a tap, or 0 for a kind that does not say.
    static int eventOf(const Button* button);
    // Whether the node and every parent up to its scene are visible.
    static bool shown(const engine::Node* node);
    // Whether a finger can press the button now: shown, operable and enabled.
    static bool pressable(const Button* button);
    // The topmost node under `root` (`root` included; later children first, so the one drawn
    // last wins; invisible branches skipped) that `match` accepts; null when there is none.
    static engine::Node* findTopmost(engine::Node* root, const std::function<bool(engine::Node*)>& match);
    // The topmost pressable button under `root` that `match` accepts; null when there is none.
    static Button* findButton(engine::Node* root, const std::function<bool(Button*)>& match);
    // The topmost pressable button under `root` that posts `event`, with `param` unless it is
    // negative; null when there is none.
    static Button* find(engine::Node* root, int event, int param = -1);
    // Every button under `root`, and whether a finger can press it now.
    static void eachButton(engine::Node* root, const std::function<void(Button*, bool pressable)>& visit);
    // Where a finger presses the button (world coordinates): the middle of the part a player
    // sees; for a button whose picture is missing (no area, yet shown at a place on the
    // screen), that place. False when there is nowhere to press.
    static bool aimOf(const Button* button, engine::Vec2& at);
    // Taps `button`, stepping the frames the tap takes; true when the button claimed the touch
    // (possibly after a claimer that lets touches through). Otherwise `why` says what happened
    // (the button cannot be seen, the touch was not delivered, another node took it).
    static bool press(Button* button, std::string& why);

private:
    RoadTap() = delete;
};

}  // namespace tovra
