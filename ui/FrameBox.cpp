/*
 * Draws the frame as one tinted nine-patch child and the separators as thin sibling sprites, all
 * in coordinates centred on the node. No field holds the frame: line placement and anchor changes
 * look it up by FRAME_TAG, so another child must not take that tag. init has to succeed before
 * lines are added, since they take their geometry from the frame's current size.
 */
#include "ui/FrameBox.h"

#include "Classes/Util/AssetPathLookup.h"
#include "app/ColorCode.h"
#include "platform/engine/SlicedSprite.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "ui/LineSprite.h"

FrameBox* FrameBox::create(const engine::Size& size) {
    return engine::twoPhaseCreate(new FrameBox(), [&](FrameBox* f) { return f->init(size); });
}

bool FrameBox::init(const engine::Size& size) {
    if (!ViewBase::init()) {
        return false;
    }
    engine::SlicedSprite* frame =
        engine::SlicedSprite::create(tovra::AssetPathLookup::getAssetPath("image/ui/9_frame1.png"),
                                     engine::Rect(0, 0, 80, 80), engine::Rect(20, 20, 30, 30));
    if (frame == nullptr) {
        return false;
    }
    frame->setPreferredSize(size);
    frame->setColor(tovra::ColorCode::UI_WINDOW);
    // Sits above the lines, which use z-order 1, so the frame is drawn over their ends.
    addChild(frame, 2, FRAME_TAG);
    return true;
}

engine::Size FrameBox::frameSize() const {
    engine::Node* frame = getFrame();
    return frame != nullptr ? frame->getContentSize() : engine::Size::Zero;
}

// Shifts from edge-based to centred coordinates: in a 400 x 300 frame, y = 100 puts the line at
// (-200, -50).
engine::Sprite* FrameBox::addLine(int y) {
    const engine::Size s = frameSize();
    engine::Sprite* line = LineSprite::createAt(engine::Size(s.width, 2.f), tovra::ColorCode::UI_WINDOW,
                                                engine::Vec2(-s.width / 2.f, float(y) - s.height / 2.f));
    if (line != nullptr) addChild(line, 1);
    return line;
}

engine::Sprite* FrameBox::addVerticalLine(int x, int height) {
    const engine::Size s = frameSize();
    engine::Sprite* line = LineSprite::createAt(engine::Size(2.f, float(height)), tovra::ColorCode::UI_WINDOW,
                                                engine::Vec2(float(x) - s.width / 2.f, -s.height / 2.f));
    if (line != nullptr) addChild(line, 1);
    return line;
}

void FrameBox::setAnchorPoint(const engine::Vec2& anchor) {
    if (engine::Node* frame = getFrame()) frame->setAnchorPoint(anchor);
}
