/*
 * Plays taps and swipes into the engine as queued touches and finds out whether the node aimed at
 * took the press. Aiming records the target, and the tap or swipe queues its touches. Each call of
 * step first judges a touch-down already delivered, then sends the next touch in the queue. The
 * outcome waits as a claim or a miss until takeClaim or takeMiss collects it. There is a single
 * aim, so a new one replaces one not yet judged.
 */
#include "road/HostFinger.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "platform/engine/Director.h"
#include "platform/engine/EngineTesting.h"
#include "platform/engine/EventDispatcher.h"
#include "platform/engine/Node.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/Texture.h"
#include "ui/Button.h"
#include "ui/CircleButton.h"
#include "ui/CommonButton.h"
#include "ui/CounterButton.h"
#include "ui/MessageButton.h"
#include "road/RoadTap.h"
#include "ui/ScreenButton.h"
#include "view/ClickableNode.h"

namespace tovra::host_road {

// Built on the first call and shared by every caller, so all their touches go through one queue.
HostFinger* HostFinger::getInstance() {
    static HostFinger finger;
    return &finger;
}

void HostFinger::step() {
    // One touch a frame, however many roads look this frame.
    engine::Director* director = engine::Director::instance();
    const uint64_t frame = director->frameCount();
    // steppedFrame is set only when a touch goes out, so a call that finds the queue empty does
    // not keep a later one in the same frame from sending.
    if (frame == steppedFrame) return;
    if (checkClaim && director->eventDispatcher()) {
        // The touch-down went out in the frame just run: who took it?
        const auto began = director->eventDispatcher()->lastBegan(0);
        // The serial was noted when aiming. If it was 7 and still is, the touch-down has not been
        // handled and the check stays open for another frame; any other number means there is a
        // result to judge.
        if (began.serial != serialBefore) {
            checkClaim = false;
            // Listeners that do not swallow may claim before the aimed node; the press counts
            // when it is among the claimers.
            bool taken = false;
            // One match is enough: with claimers A and B and only B in mayTake, the press counts
            // although A claimed it too.
            for (engine::Node* n : began.claimers)
                taken = taken || std::find(mayTake.begin(), mayTake.end(), n) != mayTake.end();
            // claimedBy is compared by address first and its kind is read only when it is in held,
            // whose references keep those nodes alive. A node outside the list is reported without
            // being followed.
            const bool known = std::any_of(held.begin(), held.end(),
                                           [&began](const engine::RefPtr<engine::Node>& n) { return n.get() == began.claimedBy; });
            if (!began.offered) {
                miss = "the screen was locked when the finger came down on the " + aimedName;
            } else if (!taken) {
                miss = "the finger on the " + aimedName + " was taken by " +
                       (!began.claimedBy ? std::string("nothing")
                        : known          ? engine::testing::kindOf(began.claimedBy)
                                         : std::string("a node that came after the finger was aimed"));
            } else {
                claimed = true;
            }
            // The references have done their work once the press is judged; keeping them would
            // hold removed nodes in memory.
            held.clear();
            mayTake.clear();
        }
    }
    if (pending.empty()) return;
    steppedFrame = frame;
    const Touch touch = pending.front();
    pending.pop_front();
    if (touch.kind == Kind::Down && checkClaim) judgeBeforeDown();
    switch (touch.kind) {
        case Kind::Down: engine::testing::touchDown(0, touch.at); break;
        case Kind::Move: engine::testing::touchMove(0, touch.at); break;
        case Kind::Up: engine::testing::touchUp(0, touch.at); break;
    }
}

// Collects the nodes that may take the press about to go down. held gets every node in the
// dispatcher's touch order, mayTake those that count as a hit: for a swipe on a node the aimed
// node alone, for a tap also the nodes below it in the tree.
void HostFinger::judgeBeforeDown() {
    // The queued touch-down is delivered first thing in the next frame, on the tree as it is now.
    held.clear();
    mayTake.clear();
    engine::EventDispatcher* dispatcher = engine::Director::instance()->eventDispatcher();
    engine::Node* node = aimed.get();
    if (!dispatcher) return;
    for (engine::Node* n : dispatcher->touchOrder()) {
        held.emplace_back(n);
        if (onlyAimed) {
            if (n == node) mayTake.push_back(n);
            continue;
        }
        // Climbs from the listener towards the root. With a label inside a button inside a panel,
        // aiming at the button accepts label and button but not the panel. Without an aimed node
        // nothing is accepted.
        for (const engine::Node* up = n; up && node; up = up->getParent()) {
            if (up == node) {
                mayTake.push_back(n);
                break;
            }
        }
    }
}

// Only queues the touches; step sends the down and, in a later frame, the up.
void HostFinger::tap(const engine::Vec2& at) {
    pending.push_back({Kind::Down, at});
    pending.push_back({Kind::Up, at});
}

// Notes the latest touch-down's serial so that step can recognise the next one. Without a
// dispatcher the check is switched off, and this aim yields neither claim nor miss.
void HostFinger::aim(engine::Node* node, const std::string& name) {
    engine::Director* director = engine::Director::instance();
    aimed = node;
    aimedName = name;
    serialBefore = director->eventDispatcher() ? director->eventDispatcher()->lastBegan(0).serial : 0;
    checkClaim = director->eventDispatcher() != nullptr;
    claimed = false;
    onlyAimed = false;
}

void HostFinger::tapNode(engine::Node* node, const engine::Vec2& at, const std::string& name) {
    aim(node, name);
    tap(at);
}

// Hands the reason over and leaves an empty one behind, so a miss is reported once; an empty text
// means there is none to report.
std::string HostFinger::takeMiss() {
    std::string out;
    out.swap(miss);
    return out;
}

bool HostFinger::takeClaim() {
    const bool out = claimed;
    claimed = false;
    return out;
}

// From (100, 200) with a delta of (0, -50), the finger goes down at (100, 200), moves to (100,
// 150) and lifts there, which takes at least three frames.
void HostFinger::swipe(const engine::Vec2& from, const engine::Vec2& delta) {
    pending.push_back({Kind::Down, from});
    pending.push_back({Kind::Move, from + delta});
    pending.push_back({Kind::Up, from + delta});
}

void HostFinger::swipeNode(engine::Node* node, const engine::Vec2& from, const engine::Vec2& delta,
                           const std::string& name) {
    aim(node, name);
    // Has to follow aim, which resets it. A child of the node taking the swipe then counts as a
    // miss, not as a hit.
    onlyAimed = true;
    swipe(from, delta);
}

// match is asked last, so it sees only clickable nodes that are operable, touchable and shown, and
// never gets null. A null from the search passes through the cast as null.
ClickableNode* HostFinger::findClickable(engine::Node* root, const std::function<bool(ClickableNode*)>& match) {
    return dynamic_cast<ClickableNode*>(RoadTap::findTopmost(root, [&match](engine::Node* n) {
        auto* c = dynamic_cast<ClickableNode*>(n);
        return c != nullptr && c->getOperable() && c->getTouchable() && RoadTap::shown(c) && match(c);
    }));
}

// Returns false and queues nothing when no point to press can be found on the button.
bool HostFinger::press(Button* button) {
    engine::Vec2 at;
    if (!RoadTap::aimOf(button, at)) return false;
    tapNode(button, at, describe(button));
    return true;
}

bool HostFinger::press(ClickableNode* node) {
    // A room prop's touch area is its collider, in its parent's space.
    const engine::Rect c = node->getCollider();
    // The collider can only be converted through a parent, so a node without one is not pressed. A
    // collider at (10, 20) sized 40 x 60 is pressed at (30, 50) in the parent's space.
    if (!node->getParent()) return false;
    const engine::Vec2 at = node->getParent()->convertToWorldSpace(engine::Vec2(c.midX(), c.midY()));
    tapNode(node, at, engine::testing::kindOf(node));
    return true;
}

// Gives the picture's file name without folder and ending, so "image/ui/btn_inventory.png" becomes
// "btn_inventory". A missing button, sprite or texture gives "".
std::string HostFinger::pictureOf(CommonButton* button) {
    engine::Sprite* sprite = button ? button->getMainSprite() : nullptr;
    engine::Texture* texture = sprite ? sprite->getTexture() : nullptr;
    if (!texture) return "";
    std::string path = texture->path();
    // The folder is cut off first, so a dot in a folder name is not mistaken for the start of the
    // ending.
    if (const size_t slash = path.rfind('/'); slash != std::string::npos) path = path.substr(slash + 1);
    if (const size_t dot = path.rfind('.'); dot != std::string::npos) path = path.substr(0, dot);
    return path;
}

// The casts are tried in order and the first that fits names the button; one that fits none is
// named by its kind.
std::string HostFinger::describe(Button* button) {
    if (auto* c = dynamic_cast<CircleButton*>(button)) {
        const char* kinds[] = {"yes", "no"};
        const int t = c->getType();
        // The range test guards the two-entry array: type 1 reads "no", while type 5 reads "type
        // 5".
        return "circle button " + (t >= 0 && t < 2 ? std::string(kinds[t]) : "type " + std::to_string(t)) +
               " (event " + std::to_string(c->getEvent()) + ")";
    }
    if (auto* c = dynamic_cast<CommonButton*>(button)) {
        const std::string picture = pictureOf(c);
        return (picture.empty() ? std::string("button") : picture) + " (event " + std::to_string(c->getEvent()) + ")";
    }
    if (auto* s = dynamic_cast<ScreenButton*>(button)) return "tap area (event " + std::to_string(s->getEvent()) + ")";
    if (auto* c = dynamic_cast<CounterButton*>(button))
        return "counter button (event " + std::to_string(c->getEvent()) + ", " + std::to_string(c->getParam()) + ")";
    if (dynamic_cast<MessageButton*>(button)) return "message button";
    return engine::testing::kindOf(button);
}

}  // namespace tovra::host_road
