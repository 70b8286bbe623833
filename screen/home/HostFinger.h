// The desktop host roads' finger: it presses what a player presses, where the player sees it.
// A gesture (a tap, a swipe) is a short queue of touch events delivered one a frame through the
// engine's real dispatch, so the host's frame loop keeps running its own frames (the engine's
// own gestures by node step frames themselves, which the host must do); the roads find their
// buttons in the scene graph (by class and pair, never by posting a screen's event themselves),
// tap the middle of the part a player sees, and learn from the dispatcher whether the button
// took the touch-down or something over it did. Main thread only.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <string>

#include "platform/engine/Node.h"
#include "platform/engine/RefCounted.h"
#include "platform/engine/Types.h"

class Button;
class ClickableNode;
class CommonButton;

namespace engine {
class Node;
}

namespace tovra::host_road {

class HostFinger {
public:
    static HostFinger* getInstance();

    // Delivers the next touch of a gesture in progress; call every frame before looking (a
    // second call in the same frame delivers nothing).
    void step();
    // A gesture is still being delivered (the roads wait for it before the next look).
    bool busy() const { return !pending.empty(); }

    // Down, then up a frame later, at `at` (world coordinates).
    void tap(const engine::Vec2& at);
    // The same, aimed at a node: the claim of its touch-down is checked (takeMiss).
    void tapNode(engine::Node* node, const engine::Vec2& at, const std::string& name);
    // Down at `from`, a move by `delta` and up there, a frame apart.
    void swipe(const engine::Vec2& from, const engine::Vec2& delta);

    // The first button under `root` (depth first, later children first, so the topmost drawn
    // wins) that a finger can press now: visible up to the scene, operable and enabled, and
    // accepted by `match`. Null when there is none.
    static Button* findButton(engine::Node* root, const std::function<bool(Button*)>& match);
    // The same for the room props that take taps (treasure boxes, magic circles).
    static ClickableNode* findClickable(engine::Node* root, const std::function<bool(ClickableNode*)>& match);
    // The (event) a button posts when tapped: of a circle, common or screen button; -1 otherwise.
    static int eventOf(Button* button);
    // Every button under `root`, and whether a finger can press it now.
    static void eachButton(engine::Node* root, const std::function<void(Button*, bool pressable)>& visit);
    // Taps the middle of the part of the node a player sees (engine::testing::visibleWorldRect:
    // its touch rectangle through clips and the screen); false, with nothing queued, when none
    // of it shows.
    bool press(Button* button);
    bool press(ClickableNode* node);
    // After a press's touch-down was delivered: "" when the pressed node claimed it, else a
    // line naming what took it (another button over it, nothing at all). Read once.
    std::string takeMiss();
    // "CommonButton 5000", "CircleButton yes", ...: how a road's line names a button.
    static std::string describe(Button* button);
    // The file name of a button's picture without folder and extension ("btn_close"), or "".
    static std::string pictureOf(CommonButton* button);

private:
    HostFinger() = default;
    enum class Kind { Down, Move, Up };
    struct Touch {
        Kind kind;
        engine::Vec2 at;
    };
    std::deque<Touch> pending;
    // The node a queued tap is meant for, and the dispatcher's touch-down count before it.
    engine::Node* aimedAt = nullptr;  // compared only
    engine::Weak<engine::Node> aimed;   // asked whether it holds the press
    std::string aimedName;
    uint64_t serialBefore = 0;
    bool checkClaim = false;
    std::string miss;
    uint64_t steppedFrame = UINT64_MAX;
};

}  // namespace tovra::host_road
