// testing::RenderLog: records, in order, every render hook run and every scissor change.
// Constructing one installs it; destroying it uninstalls it (the previous one comes back).
#pragma once

#include <string>
#include <vector>

#include "platform/engine/Types.h"

namespace engine::testing {

class RenderLog {
public:
    struct Entry {
        enum class Kind { Hook, ScissorEnabled, ScissorRect };
        Kind kind;
        std::string name;   // the hook's name
        bool enabled = false;
        Rect rect;
    };

    RenderLog();
    ~RenderLog();
    RenderLog(const RenderLog&) = delete;
    RenderLog& operator=(const RenderLog&) = delete;

    const std::vector<Entry>& entries() const { return m_entries; }
    // The scissor rects set, in order.
    std::vector<Rect> scissorRects() const;
    std::vector<std::string> hookNames() const;
    void clear() { m_entries.clear(); }

    static RenderLog* installed();
    void record(Entry entry) { m_entries.push_back(std::move(entry)); }

private:
    std::vector<Entry> m_entries;
    RenderLog* m_previous = nullptr;
};

}  // namespace engine::testing
