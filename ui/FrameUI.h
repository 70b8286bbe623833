// tovra::FrameUI: holds alternative frames (views) and shows one of them. A frame's index is
// its position in the order of addition. Showing goes through ViewBase::setVisible, so hidden
// frames' buttons cannot be operated; an index outside the list hides them all.
#pragma once

#include <vector>

#include "app/ViewBase.h"

namespace tovra {

class FrameUI : public ViewBase {
public:
    static FrameUI* create();

    void addNewFrame(ViewBase* frame, int localZ);
    void setCurrentFrame(int index);
    const std::vector<ViewBase*>& getFrames() const { return frames; }

protected:
    FrameUI() = default;

private:
    std::vector<ViewBase*> frames;  // children
};

}  // namespace tovra
