/*
 * Builds a frame sequence from checked input and works out its total time.
 */
#include "platform/engine/FrameSequence.h"

namespace engine {

FrameSequence* FrameSequence::create(const std::vector<ImageFrame*>& frames, float delayPerUnit, unsigned loops,
                                     bool restoreOriginalFrame) {
    auto* s = new FrameSequence();
    for (ImageFrame* f : frames)
        if (f) s->m_frames.emplace_back(f);
    // A negative or NaN delay fails the comparison and becomes 0.
    s->m_delayPerUnit = delayPerUnit > 0.f ? delayPerUnit : 0.f;
    s->m_loops = loops;
    s->m_restore = restoreOriginalFrame;
    s->releaseLater();
    return s;
}

// Four frames at 0.25 for 2 loops give 2; zero loops give 0.
float FrameSequence::duration() const { return float(m_frames.size()) * m_delayPerUnit * float(m_loops); }

}  // namespace engine
