#include "ui/ScrollViewClip.h"

#include "app/ScreenManager.h"
#include "platform/engine/Node.h"
#include "platform/engine/Scene.h"
#include "ui/Button.h"
#include "ui/FastScrollView.h"

namespace tovra {

namespace {

// The transform from `node` to its scene, with the game layer's place at the screen origin
// standing in for the part of the chain that is not in a scene yet.
engine::AffineTransform nodeToScene(const engine::Node* node) {
    const engine::Node* top = node;
    while (top->getParent() != nullptr) top = top->getParent();
    engine::AffineTransform t = node->nodeToWorldTransform();
    if (dynamic_cast<const engine::Scene*>(top) == nullptr) {
        const engine::Vec2 origin = ScreenManager::getInstance()->getOrigin();
        t.tx += origin.x;
        t.ty += origin.y;
    }
    return t;
}

engine::Rect contentRect(const engine::Node* node) {
    const engine::Size s = node->getContentSize();
    return nodeToScene(node).applyRect(engine::Rect(0.f, 0.f, s.width, s.height));
}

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
