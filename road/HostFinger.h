// The desktop host roads' finger: it presses what a player presses, where the player sees it.
// A gesture (a tap, a swipe) is a short queue of touch events delivered one a frame through the
// engine's real dispatch, so the host's frame loop keeps running its own frames; this is the
// press for a road that is called once a frame by the host. (RoadTap::press, which steps the
// frames of its tap itself, is for tests and for hooks that run a whole gesture between two of
// the host's frames.) The buttons are found with RoadTap's lookups (by class and pair, never by
// posting a screen's event), tapped where RoadTap::aimOf aims, and the dispatcher tells whether
// the button took the touch-down or something over it did. Main thread only.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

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
    // The same, meant for `node` (the one whose listener takes the stroke): the claim of its
    // touch-down is checked as a tap's is, except that only `node`'s own listener counts (a
    // button or prop inside it that takes the touch-down is a miss).
    void swipeNode(engine::Node* node, const engine::Vec2& from, const engine::Vec2& delta, const std::string& name);

    // The topmost room prop under `root` that takes taps now (treasure boxes, magic circles):
    // shown up to the scene, operable and touchable, and accepted by `match`. Null when there is
    // none. Buttons are found with RoadTap::findButton, the lookup the tests use too.
    static ClickableNode* findClickable(engine::Node* root, const std::function<bool(ClickableNode*)>& match);
    // Queues a tap where RoadTap::aimOf aims (the middle of the part of the button a player
    // sees); false, with nothing queued, when there is nowhere to press. A room prop is tapped
    // at the middle of its collider.
    bool press(Button* button);
    bool press(ClickableNode* node);
    // After a press's touch-down was delivered: "" when the pressed node or a node inside it
    // claimed it, else a line naming what took it (another button over it, nothing at all).
    // Read once.
    std::string takeMiss();
    // After a press's touch-down was delivered: true when the pressed node claimed it. Read once.
    bool takeClaim();
    // "CommonButton 5000", "CircleButton yes", ...: how a road's line names a button.
    static std::string describe(Button* button);
    // The file name of a button's picture without folder and extension ("btn_close"), or "".
    static std::string pictureOf(CommonButton* button);

private:
    HostFinger() = default;
    // Watches the next touch-down for `node`'s claim.
    void aim(engine::Node* node, const std::string& name);
    enum class Kind { Down, Move, Up };
    struct Touch {
        Kind kind;
        engine::Vec2 at;
    };
    std::deque<Touch> pending;
    // Who may take the aimed touch-down, judged on the tree the finger comes down on: the
    // aimed node and the nodes inside it that take touches. Every node that takes touches then
    // is held until the claim has been read, so the claimer is compared and named safely even
    // when the tap removed it.
    void judgeBeforeDown();

    // The node a queued tap is meant for, and the dispatcher's touch-down count before it.
    engine::Weak<engine::Node> aimed;
    std::string aimedName;
    uint64_t serialBefore = 0;
    bool checkClaim = false;
    bool onlyAimed = false;  // a swipe: only the aimed node's own listener takes it
    std::vector<engine::RefPtr<engine::Node>> held;
    std::vector<engine::Node*> mayTake;  // among `held`
    std::string miss;
    bool claimed = false;
    uint64_t steppedFrame = UINT64_MAX;
};

}  // namespace tovra::host_road
