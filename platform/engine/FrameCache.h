// FrameCache: image frames by name (sprite-sheet entries). Keeps a reference to each frame
// until it is removed; removeUnused drops the frames only the cache holds. Owned by the
// director; main thread only. Memory only: a crash loses nothing.
#pragma once

#include <map>
#include <string>

#include "platform/engine/ImageFrame.h"
#include "platform/engine/RefCounted.h"

namespace engine {

class FrameCache {
public:
    FrameCache() = default;
    FrameCache(const FrameCache&) = delete;
    FrameCache& operator=(const FrameCache&) = delete;

    void addFrame(const std::string& name, ImageFrame* frame);
    // Null when unknown.
    ImageFrame* getFrame(const std::string& name) const;
    void removeFrame(const std::string& name);
    void removeUnused();
    void removeAll() { m_frames.clear(); }
    size_t size() const { return m_frames.size(); }

private:
    std::map<std::string, RefPtr<ImageFrame>> m_frames;
};

}  // namespace engine
