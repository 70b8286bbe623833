/*
 * Keeps named frames in a map, where adding under a used name replaces the frame and a null frame
 * is ignored.
 */
#include "platform/engine/FrameCache.h"

namespace engine {

void FrameCache::addFrame(const std::string& name, ImageFrame* frame) {
    if (frame) m_frames[name] = frame;
}

ImageFrame* FrameCache::getFrame(const std::string& name) const {
    auto it = m_frames.find(name);
    return it == m_frames.end() ? nullptr : it->second.get();
}

void FrameCache::removeFrame(const std::string& name) { m_frames.erase(name); }

void FrameCache::removeUnused() {
    for (auto it = m_frames.begin(); it != m_frames.end();) {
        // A count of 1 is the map's own reference.
        if (it->second->refCount() == 1) it = m_frames.erase(it);
        else ++it;
    }
}

}  // namespace engine
