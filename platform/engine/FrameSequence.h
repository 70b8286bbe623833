// FrameSequence: the frames of a frame animation (act::playFrames) with the time each frame
// shows, how many loops to play and whether the sprite gets its original frame back at the end.
// Main thread only.
#pragma once

#include <vector>

#include "platform/engine/ImageFrame.h"
#include "platform/engine/RefCounted.h"

namespace engine {

class FrameSequence : public RefCounted {
public:
    // Null frames are skipped.
    static FrameSequence* create(const std::vector<ImageFrame*>& frames, float delayPerUnit, unsigned loops = 1,
                                 bool restoreOriginalFrame = false);

    const std::vector<RefPtr<ImageFrame>>& frames() const { return m_frames; }
    float delayPerUnit() const { return m_delayPerUnit; }
    unsigned loops() const { return m_loops; }
    bool restoreOriginalFrame() const { return m_restore; }
    void setRestoreOriginalFrame(bool restore) { m_restore = restore; }
    // frames × delay × loops.
    float duration() const;

private:
    FrameSequence() = default;

    std::vector<RefPtr<ImageFrame>> m_frames;
    float m_delayPerUnit = 0.f;
    unsigned m_loops = 1;
    bool m_restore = false;
};

}  // namespace engine
