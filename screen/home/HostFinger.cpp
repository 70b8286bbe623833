#include "screen/home/HostFinger.h"

#include <cstdio>
#include <cstdlib>

#include "platform/engine/Director.h"
#include "platform/engine/EngineTesting.h"
#include "platform/engine/Node.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/Texture.h"
#include "ui/Button.h"
#include "ui/CircleButton.h"
#include "ui/CommonButton.h"
#include "ui/CounterButton.h"
#include "ui/MessageButton.h"
#include "ui/ScreenButton.h"
#include "view/ClickableNode.h"

namespace tovra::host_road {

namespace {

// Visible from the node up to its scene.
bool shown(const engine::Node* node) {
    for (const engine::Node* n = node; n; n = n->getParent()) {
        if (!n->isVisible()) return false;
    }
    return true;
}

template <class T>
T* findLast(engine::Node* root, const std::function<bool(T*)>& match) {
    if (!root || !root->isVisible()) return nullptr;
    const auto& children = root->getChildren();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        if (T* found = findLast<T>(*it, match)) return found;
    }
    if (auto* node = dynamic_cast<T*>(root); node && match(node)) return node;
    return nullptr;
}

}  // namespace

HostFinger* HostFinger::getInstance() {
    static HostFinger finger;
    return &finger;
}

void HostFinger::step() {
    // One touch a frame, however many roads look this frame.
    const uint64_t frame = engine::Director::instance()->frameCount();
    if (pending.empty() || frame == steppedFrame) return;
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

void HostFinger::swipe(const engine::Vec2& from, const engine::Vec2& delta) {
    pending.push_back({Kind::Down, from});
    pending.push_back({Kind::Move, from + delta});
    pending.push_back({Kind::Up, from + delta});
}

Button* HostFinger::findButton(engine::Node* root, const std::function<bool(Button*)>& match) {
    return findLast<Button>(root, [&match](Button* b) {
        return b->getOperable() && b->getEnabled() && shown(b) && match(b);
    });
}

int HostFinger::eventOf(Button* button) {
    if (auto* c = dynamic_cast<CircleButton*>(button)) return c->getEvent();
    if (auto* c = dynamic_cast<CommonButton*>(button)) return c->getEvent();
    if (auto* c = dynamic_cast<ScreenButton*>(button)) return c->getEvent();
    if (auto* c = dynamic_cast<CounterButton*>(button)) return c->getEvent();
    return -1;
}

void HostFinger::eachButton(engine::Node* root, const std::function<void(Button*, bool)>& visit) {
    if (!root) return;
    for (engine::Node* child : root->getChildren()) eachButton(child, visit);
    if (auto* b = dynamic_cast<Button*>(root)) visit(b, b->getOperable() && b->getEnabled() && shown(b));
}

ClickableNode* HostFinger::findClickable(engine::Node* root, const std::function<bool(ClickableNode*)>& match) {
    return findLast<ClickableNode>(root, [&match](ClickableNode* c) {
        return c->getOperable() && c->getTouchable() && shown(c) && match(c);
    });
}

void HostFinger::press(Button* button) {
    const engine::Rect r = button->getCollider();
    if (std::getenv("TOVRA_RUN_DEBUG")) {
        std::fprintf(stderr, "debug press %s at %.1f,%.1f size %.1fx%.1f; order:", describe(button).c_str(), r.midX(), r.midY(), r.size.width, r.size.height);
        for (engine::Node* n : engine::testing::touchOrder()) {
            std::string d = engine::testing::kindOf(n);
            if (auto* b = dynamic_cast<Button*>(n)) { const auto c = b->getCollider(); d += "[" + describe(b) + " " + std::to_string(int(c.origin.x)) + "," + std::to_string(int(c.origin.y)) + " " + std::to_string(int(c.size.width)) + "x" + std::to_string(int(c.size.height)) + "]"; }
            std::fprintf(stderr, " %s", d.c_str());
        }
        std::fprintf(stderr, "\n");
    }
    tap({r.midX(), r.midY()});
}

void HostFinger::press(ClickableNode* node) {
    const engine::Rect r = node->getCollider();
    const engine::Vec2 mid(r.midX(), r.midY());
    tap(node->getParent() ? node->getParent()->convertToWorldSpace(mid) : mid);
}

std::string HostFinger::pictureOf(CommonButton* button) {
    engine::Sprite* sprite = button ? button->getMainSprite() : nullptr;
    engine::Texture* texture = sprite ? sprite->getTexture() : nullptr;
    if (!texture) return "";
    std::string path = texture->path();
    if (const size_t slash = path.rfind('/'); slash != std::string::npos) path = path.substr(slash + 1);
    if (const size_t dot = path.rfind('.'); dot != std::string::npos) path = path.substr(0, dot);
    return path;
}

std::string HostFinger::describe(Button* button) {
    if (auto* c = dynamic_cast<CircleButton*>(button)) {
        const char* kinds[] = {"yes", "no"};
        const int t = c->getType();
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
