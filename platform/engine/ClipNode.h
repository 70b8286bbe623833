// ClipNode: shows its children only where its stencil node draws, or only where it does not
// (inverted). The stencil is owned, not a child: it shares the clip node's transform, enters
// and exits with it, and is drawn only into the stencil. Content shows where the stencil's
// alpha is greater than the threshold; the default threshold 1 lets the stencil's whole drawn
// shape through (any alpha above 0). Anchor (0, 0). A clip node has no effect on touches.
#pragma once

#include "platform/engine/Node.h"

namespace engine {

class ClipNode : public Node {
public:
    static ClipNode* create();
    static ClipNode* create(Node* stencil);

    bool init() override;
    void setStencil(Node* stencil);
    Node* stencil() const { return m_stencil.get(); }
    Node* getStencil() const { return stencil(); }
    void setAlphaThreshold(float threshold) { m_threshold = threshold; }
    float getAlphaThreshold() const { return m_threshold; }
    void setInverted(bool inverted) { m_inverted = inverted; }
    bool isInverted() const { return m_inverted; }

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;
    void onExit() override;
    void cleanup() override;
    void visit(Renderer& renderer, const AffineTransform& parentTransform, uint32_t flags) override;
    // Not inverted: the stencil's world bounding box (its drawn shape may be smaller); nothing
    // without a stencil. Inverted: no limit that a rectangle can state.
    bool clipsChildrenTo(Rect& worldClip) const override;

protected:
    ClipNode() = default;


private:
    RefPtr<Node> m_stencil;
    float m_threshold = 1.f;
    bool m_inverted = false;
};

}  // namespace engine
