#include "road/RoadTap.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "platform/engine/Director.h"
#include "platform/engine/EventDispatcher.h"

#include "platform/engine/EngineTesting.h"
#include "platform/engine/Node.h"
#include "ui/AvatarSerifButton.h"
#include "ui/Button.h"
#include "ui/CircleButton.h"
#include "ui/CommonButton.h"
#include "ui/CounterButton.h"
#include "ui/CureButton.h"
#include "ui/EquipmentButton.h"
#include "ui/GachaButton.h"
#include "ui/MessageButton.h"
#include "ui/ScreenButton.h"
#include "ui/SocialLoginButton.h"
#include "ui/ToggleButton.h"

namespace tovra {

namespace {

// The (event, param) pair a button posts on a tap; {0, 0} for a kind that does not say.
struct TapPair {
    int event = 0;
    int param = 0;
};

TapPair pairOf(const Button* b) {
    if (const auto* s = dynamic_cast<const ScreenButton*>(b)) return {s->getEvent(), s->getParam()};
    // A toggle is a CommonButton whose own pair is unused: a tap posts the side it flips to.
    if (const auto* t = dynamic_cast<const ToggleButton*>(b)) return {t->getTapEvent(), t->getTapParam()};
    if (const auto* c = dynamic_cast<const CommonButton*>(b)) return {c->getEvent(), c->getParam()};
    if (const auto* m = dynamic_cast<const MessageButton*>(b)) return {m->getEvent(), m->getParam()};
    if (const auto* c = dynamic_cast<const CircleButton*>(b)) return {c->getEvent(), c->getParam()};
    if (const auto* c = dynamic_cast<const CounterButton*>(b)) return {c->getEvent(), c->getParam()};
    if (const auto* g = dynamic_cast<const GachaButton*>(b)) return {g->getEvent(), g->getParam()};
    if (const auto* a = dynamic_cast<const AvatarSerifButton*>(b)) return {a->getEvent(), 0};
    if (const auto* l = dynamic_cast<const SocialLoginButton*>(b)) return {l->getEvent(), 0};
    if (dynamic_cast<const CureButton*>(b) != nullptr) return {CureButton::POTION_EVENT, 0};
    // Equipment slots carry their event as text.
    if (const auto* e = dynamic_cast<const EquipmentButton*>(b)) return {std::atoi(e->getEvent().c_str()), e->getParam()};
    return {};
}

}  // namespace

int RoadTap::eventOf(const Button* b) { return pairOf(b).event; }

bool RoadTap::shown(const engine::Node* node) {
    for (const engine::Node* n = node; n != nullptr; n = n->getParent())
        if (!n->isVisible()) return false;
    return true;
}

bool RoadTap::pressable(const Button* b) { return b != nullptr && b->getOperable() && b->getEnabled() && shown(b); }

engine::Node* RoadTap::findTopmost(engine::Node* root, const std::function<bool(engine::Node*)>& match) {
    if (root == nullptr || !root->isVisible()) return nullptr;
    const auto& children = root->getChildren();
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if (engine::Node* found = findTopmost(*it, match)) return found;
    return match(root) ? root : nullptr;
}

Button* RoadTap::findButton(engine::Node* root, const std::function<bool(Button*)>& match) {
    return static_cast<Button*>(findTopmost(root, [&match](engine::Node* n) {
        auto* b = dynamic_cast<Button*>(n);
        return b != nullptr && pressable(b) && match(b);
    }));
}

Button* RoadTap::find(engine::Node* root, int event, int param) {
    return findButton(root, [event, param](Button* b) {
        const TapPair pair = pairOf(b);
        return pair.event == event && (param < 0 || pair.param == param);
    });
}

void RoadTap::eachButton(engine::Node* root, const std::function<void(Button*, bool)>& visit) {
    if (root == nullptr) return;
    for (engine::Node* child : root->getChildren()) eachButton(child, visit);
    if (auto* b = dynamic_cast<Button*>(root)) visit(b, pressable(b));
}

bool RoadTap::aimOf(const Button* button, engine::Vec2& at) {
    if (button == nullptr) return false;
    const engine::Rect seen = engine::testing::visibleWorldRect(button);
    if (seen.size.width > 0.f && seen.size.height > 0.f) {
        at = engine::Vec2(seen.midX(), seen.midY());
        return true;
    }
    // A button whose picture is missing has no area but still a place: the press goes there.
    const engine::Rect collider = button->getCollider();
    const engine::Size screen = engine::Director::getInstance()->visibleSize();
    if (collider.size.width > 0.f || collider.size.height > 0.f || !shown(button) ||
        !engine::Rect(0.f, 0.f, screen.width, screen.height).containsPoint(collider.origin)) {
        return false;
    }
    at = collider.origin;
    return true;
}

bool RoadTap::press(Button* button, std::string& why) {
    if (button == nullptr) {
        why = "no button";
        return false;
    }
    engine::EventDispatcher* dispatcher = engine::Director::getInstance()->eventDispatcher();
    engine::testing::TouchOutcome outcome;
    // The tap steps frames (down, then up a frame later), over which the button's screen may
    // close: it is held weakly, never read through the pointer it came with after them.
    const engine::Weak<Button> held(button);
    bool seenBefore = false;
    if (engine::Vec2 at; aimOf(button, at)) {
        seenBefore = true;
        outcome = engine::testing::tapAt(at);
    }
    // A claimer that lets touches through (a field that drags) may come first: the button
    // counts as pressed when it claimed the touch too. The claimers are only compared.
    const std::vector<engine::Node*> claimers = dispatcher->lastBegan(0).claimers;
    const bool claimed = std::find(claimers.begin(), claimers.end(), button) != claimers.end();
    if (!outcome.delivered) {
        Button* still = held.get();
        why = !seenBefore || !still || engine::testing::visibleWorldRect(still).size.width <= 0.f
                  ? "the button cannot be seen"
                  : "the touch was not delivered (input off)";
        return false;
    }
    if (!claimed) {
        // The claimer may be gone by now: it is only compared, never used.
        why = outcome.claimedBy != nullptr ? "another node took the touch" : "nothing took the touch";
        return false;
    }
    return true;
}

}  // namespace tovra
