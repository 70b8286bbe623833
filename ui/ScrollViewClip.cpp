#include "ui/ScrollViewClip.h"

#include "app/ScreenManager.h"
#include "platform/engine/Node.h"
#include "platform/engine/Scene.h"
#include "ui/Button.h"
#include "ui/FastScrollView.h"

namespace tovra {

namespace {

// Where `node`'s origin lies in its scene when every node on the way rests: positions and
// anchors only. Scales are not followed: a window comes in scaled by its in-animation, and the
// rectangle wanted is the one the list has once its window rests. The part of the chain that is
// not in a scene yet is the game layer at the screen origin.
engine::Vec2 restingOrigin(const engine::Node* node) {
    engine::Vec2 at(0.f, 0.f);
    const engine::Node* top = node;
    for (const engine::Node* n = node; n != nullptr; n = n->getParent()) {
        at = at + n->getPosition();
        if (!n->isIgnoreAnchorPointForPosition()) at = at - n->getAnchorPointInPoints();
        top = n;
    }
    if (dynamic_cast<const engine::Scene*>(top) == nullptr) at = at + ScreenManager::getInstance()->getOrigin();
    return at;
}

engine::Rect contentRect(const engine::Node* node) { return engine::Rect(restingOrigin(node), node->getContentSize()); }

}  // namespace

engine::Rect ScrollViewClip::sceneRectOf(const engine::Node* node) {
    return node != nullptr ? contentRect(node) : engine::Rect();
}

engine::Rect ScrollViewClip::sceneRect(const vantor::FastScrollView* view) {
    if (view == nullptr) return engine::Rect();
    engine::Rect visible = contentRect(view);
    for (const engine::Node* n = view->getParent(); n != nullptr; n = n->getParent()) {
        if (const auto* outer = dynamic_cast<const vantor::FastScrollView*>(n)) {
            visible = visible.intersection(contentRect(outer));
        }
    }
    return visible;
}

void ScrollViewClip::clipButtons(engine::Node* node, const engine::Rect& clip) {
    if (node == nullptr) return;
    if (auto* button = dynamic_cast<Button*>(node)) button->setClippingArea(clip);
    for (engine::Node* child : node->getChildren()) clipButtons(child, clip);
}

}  // namespace tovra
