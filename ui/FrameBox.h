// FrameBox: a dark nine-patch frame (tag 0, centred on the node's origin) with separator
// lines. Line positions count from the frame's bottom and left edges; setAnchorPoint moves
// only the frame, lines already added stay where they are.
#pragma once

#include "app/ViewBase.h"
#include "platform/engine/Types.h"

namespace engine {
class Sprite;
}

class FrameBox : public ViewBase {
public:
    static constexpr int FRAME_TAG = 0;

    static FrameBox* create(const engine::Size& size);

    using ViewBase::init;
    virtual bool init(const engine::Size& size);
    // Full width, `y` above the bottom edge.
    engine::Sprite* addLine(int y);
    // Rising `height` from the bottom edge, `x` right of the left edge.
    engine::Sprite* addVerticalLine(int x, int height);
    void setAnchorPoint(const engine::Vec2& anchor) override;

    engine::Node* getFrame() const { return getChildByTag(FRAME_TAG); }

protected:
    FrameBox() = default;

private:
    engine::Size frameSize() const;
};
