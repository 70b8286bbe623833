/*
 * Draws the children through a mask by queueing render hooks around two ordinary visits, first the
 * stencil's and then the children's. Since the stencil is not in the child list, each lifecycle
 * call has to be passed to it by hand, and setStencil catches up on those calls when the node is
 * already running.
 */
#include "platform/engine/ClipNode.h"

#include "platform/engine/Renderer.h"
#include "platform/engine/TwoPhaseCreate.h"

namespace engine {

ClipNode* ClipNode::create() { return twoPhaseCreate(new ClipNode()); }

ClipNode* ClipNode::create(Node* stencil) {
    return twoPhaseCreate(new ClipNode(), [&](ClipNode* c) {
        if (!c->init()) return false;
        c->setStencil(stencil);
        return true;
    });
}



bool ClipNode::init() { return Node::init(); }

void ClipNode::setStencil(Node* stencil) {
    // Setting the same stencil again must not make it exit and re-enter.
    if (stencil == m_stencil.get()) return;
    // The old stencil exits before the assignment below drops this node's reference to it. When
    // the node is not running, nothing is sent, and onEnter() enters the new stencil later.
    if (m_stencil && isRunning()) {
        m_stencil->onExitTransitionDidStart();
        m_stencil->onExit();
    }
    m_stencil = stencil;
    if (m_stencil && isRunning()) {
        m_stencil->onEnter();
        m_stencil->onEnterTransitionDidFinish();
    }
}

void ClipNode::onEnter() {
    Node::onEnter();
    if (m_stencil) m_stencil->onEnter();
}

void ClipNode::onEnterTransitionDidFinish() {
    Node::onEnterTransitionDidFinish();
    if (m_stencil) m_stencil->onEnterTransitionDidFinish();
}

void ClipNode::onExitTransitionDidStart() {
    // Exit calls reach the stencil before the base class, the reverse of the order on entering.
    if (m_stencil) m_stencil->onExitTransitionDidStart();
    Node::onExitTransitionDidStart();
}

void ClipNode::onExit() {
    if (m_stencil) m_stencil->onExit();
    Node::onExit();
}

void ClipNode::cleanup() {
    if (m_stencil) m_stencil->cleanup();
    Node::cleanup();
}

void ClipNode::visit(Renderer& renderer, const AffineTransform& parentTransform, uint32_t flags) {
    if (!isVisible()) return;
    const AffineTransform transform = parentTransform * nodeToParentTransform();
    if (!m_stencil) {
        // Without a stencil nothing shows (an inverted clip shows everything).
        if (m_inverted) visitChildren(renderer, transform, flags);
        return;
    }
    const float z = getGlobalZOrder();
    // Queue order carries the meaning: begin the stencil, draw it, switch to clipped content, draw
    // the children, end the clip. The three hooks share this node's global z.
    renderer.queueHook({[](Renderer& r) { if (auto* t = r.drawTarget()) t->beginStencil(); }, "clip.stencil"}, z);
    m_stencil->visit(renderer, transform, flags);
    // The hook runs after this visit, so it captures copies and keeps the values that held at
    // visit time.
    const float threshold = m_threshold;
    const bool inverted = m_inverted;
    renderer.queueHook({[threshold, inverted](Renderer& r) {
                            if (auto* t = r.drawTarget()) t->beginClipped(threshold, inverted);
                        },
                        "clip.content"},
                       z);
    visitChildren(renderer, transform, flags);
    renderer.queueHook({[](Renderer& r) { if (auto* t = r.drawTarget()) t->endClip(); }, "clip.end"}, z);
}

bool ClipNode::clipsChildrenTo(Rect& worldClip) const {
    if (m_inverted) return false;
    if (!m_stencil) {
        // An empty rectangle with true means that nothing is visible, matching visit(), which
        // skips the children here.
        worldClip = Rect();
        return true;
    }
    const Size s = m_stencil->getContentSize();
    // The stencil's own transform is applied first, then this node's. With no scale or rotation
    // and a zero anchor, a 100 by 50 stencil at (10, 20) in a clip node at (200, 100) gives a
    // rectangle at (210, 120) of the same size.
    worldClip = (nodeToWorldTransform() * m_stencil->nodeToParentTransform()).applyRect(Rect(0.f, 0.f, s.width, s.height));
    return true;
}

}  // namespace engine
