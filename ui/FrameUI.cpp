/*
 * Keeps the added views in a list beside the child tree and switches between them by visibility
 * alone.
 */
#include "ui/FrameUI.h"

#include "platform/engine/TwoPhaseCreate.h"

namespace tovra {

FrameUI* FrameUI::create() { return engine::twoPhaseCreate(new FrameUI()); }

// Visibility is left as it is, so call setCurrentFrame after adding.
void FrameUI::addNewFrame(ViewBase* frame, int localZ) {
    if (frame == nullptr) return;
    frames.push_back(frame);
    addChild(frame, localZ);
}

void FrameUI::setCurrentFrame(int index) {
    for (size_t i = 0; i < frames.size(); ++i) {
        frames[i]->setVisible(static_cast<int>(i) == index);
    }
}

}  // namespace tovra
