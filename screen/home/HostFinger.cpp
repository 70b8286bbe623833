/*
 * Plays queued touches into the engine, one per frame, and judges whether the node aimed at
 * received the press. Aiming records the node and the dispatcher's touch-down serial, the gesture
 * is queued behind it, and step first checks the outcome of an earlier touch-down and then sends
 * the next touch. The verdict is kept until takeMiss or takeClaim reads it. There is room for one
 * aim at a time, so a caller should let one gesture finish before starting another.
 */
#include "screen/home/HostFinger.h"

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
#include "ui/RoadTap.h"
#include "ui/ScreenButton.h"
#include "view/ClickableNode.h"

namespace tovra::host_road {

namespace {

// Whether a button or room prop is being pressed by the finger now.
bool holdsPress(engine::Node* node) {
    // A dynamic_cast of null gives null, so an aimed node that no longer exists counts as not
    // pressed.
    if (auto* b = dynamic_cast<Button*>(node)) return b->getIsPressing();
    if (auto* c = dynamic_cast<ClickableNode*>(node)) return c->isPressed();
    return false;
}

}  // namespace

HostFinger* HostFinger::getInstance() {
    static HostFinger finger;
    return &finger;
}

void HostFinger::step() {
    // One touch a frame, however many roads look this frame.
    engine::Director* director = engine::Director::instance();
    const uint64_t frame = director->frameCount();
    if (frame == steppedFrame) return;
    if (checkClaim && director->eventDispatcher()) {
        // The touch-down went out in the frame just run: who took it?
        const auto began = director->eventDispatcher()->lastBegan(0);
        // An unchanged serial means the touch-down has not gone out yet, so the check stays armed.
        // With 7 recorded by aim, it waits while lastBegan reports 7 and judges at the first other
        // value.
        if (began.serial != serialBefore) {
            checkClaim = false;
            if (!began.offered) {
                miss = "the screen was locked when the finger came down on the " + aimedName;
            } else if (began.claimedBy != aimedAt && !holdsPress(aimed.get())) {
                // Listeners that do not swallow may claim first; the press counts when the
                // aimed node holds it.
                miss = "the finger on the " + aimedName + " was taken by " +
                       (began.claimedBy ? engine::testing::kindOf(began.claimedBy) : std::string("nothing"));
            } else {
                claimed = true;
            }
        }
    }
    // Leaves before the frame is marked, so a gesture queued later in this frame can still send
    // its first touch in it.
    if (pending.empty()) return;
    steppedFrame = frame;
    const Touch touch = pending.front();
    pending.pop_front();
    switch (touch.kind) {
        case Kind::Down: engine::testing::touchDown(0, touch.at); break;
        case Kind::Move: engine::testing::touchMove(0, touch.at); break;
        case Kind::Up: engine::testing::touchUp(0, touch.at); break;
    }
}

void HostFinger::tap(const engine::Vec2& at) {
    pending.push_back({Kind::Down, at});
    pending.push_back({Kind::Up, at});
}

// Must run before the touch-down is delivered, or serialBefore would already include it and the
// check would wait for another one. Without a dispatcher no check is armed, and neither a miss nor
// a claim is reported.
void HostFinger::aim(engine::Node* node, const std::string& name) {
    engine::Director* director = engine::Director::instance();
    aimedAt = node;
    aimed = node;
    aimedName = name;
    serialBefore = director->eventDispatcher() ? director->eventDispatcher()->lastBegan(0).serial : 0;
    checkClaim = director->eventDispatcher() != nullptr;
    claimed = false;
}

void HostFinger::tapNode(engine::Node* node, const engine::Vec2& at, const std::string& name) {
    aim(node, name);
    tap(at);
}

std::string HostFinger::takeMiss() {
    std::string out;
    out.swap(miss);
    return out;
}

// False means either not judged yet or missed; takeMiss tells the two apart.
bool HostFinger::takeClaim() {
    const bool out = claimed;
    claimed = false;
    return out;
}

// From (100, 200) with a delta of (50, 0), the finger goes down at (100, 200), then moves to and
// lifts at (150, 200), over three frames.
void HostFinger::swipe(const engine::Vec2& from, const engine::Vec2& delta) {
    pending.push_back({Kind::Down, from});
    pending.push_back({Kind::Move, from + delta});
    pending.push_back({Kind::Up, from + delta});
}

void HostFinger::swipeNode(engine::Node* node, const engine::Vec2& from, const engine::Vec2& delta,
                           const std::string& name) {
    aim(node, name);
    swipe(from, delta);
}

ClickableNode* HostFinger::findClickable(engine::Node* root, const std::function<bool(ClickableNode*)>& match) {
    return dynamic_cast<ClickableNode*>(RoadTap::findTopmost(root, [&match](engine::Node* n) {
        auto* c = dynamic_cast<ClickableNode*>(n);
        // The caller's match comes last, so it sees only props that are operable, touchable and
        // shown.
        return c != nullptr && c->getOperable() && c->getTouchable() && RoadTap::shown(c) && match(c);
    }));
}

bool HostFinger::press(Button* button) {
    engine::Vec2 at;
    if (!RoadTap::aimOf(button, at)) return false;
    tapNode(button, at, describe(button));
    return true;
}

bool HostFinger::press(ClickableNode* node) {
    // A room prop's touch area is its collider, in its parent's space.
    const engine::Rect c = node->getCollider();
    if (!node->getParent()) return false;
    // A collider spanning x 10 to 50 and y 0 to 20 is aimed at (30, 10), then converted to world
    // space.
    const engine::Vec2 at = node->getParent()->convertToWorldSpace(engine::Vec2(c.midX(), c.midY()));
    tapNode(node, at, engine::testing::kindOf(node));
    return true;
}

std::string HostFinger::pictureOf(CommonButton* button) {
    engine::Sprite* sprite = button ? button->getMainSprite() : nullptr;
    engine::Texture* texture = sprite ? sprite->getTexture() : nullptr;
    if (!texture) return "";
    std::string path = texture->path();
    // The folder goes first, so a dot in a folder name can't pass for the extension:
    // "image/ui/btn_close.png" becomes "btn_close.png", then "btn_close".
    if (const size_t slash = path.rfind('/'); slash != std::string::npos) path = path.substr(slash + 1);
    if (const size_t dot = path.rfind('.'); dot != std::string::npos) path = path.substr(0, dot);
    return path;
}

std::string HostFinger::describe(Button* button) {
    if (auto* c = dynamic_cast<CircleButton*>(button)) {
        const char* kinds[] = {"yes", "no"};
        const int t = c->getType();
        // The range check keeps the index inside the two names: type 0 reads "yes", 1 reads "no",
        // and 5 reads "type 5".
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
