/*
 * Logs can be nested: each one remembers the log it replaced, so they must be destroyed in reverse
 * order of construction.
 */
#include "platform/engine/RenderLog.h"

namespace engine::testing {

namespace {
// Null while no log is installed; code that records tests for that first.
RenderLog* g_installed = nullptr;
}

RenderLog::RenderLog() : m_previous(g_installed) { g_installed = this; }

RenderLog::~RenderLog() { g_installed = m_previous; }

RenderLog* RenderLog::installed() { return g_installed; }

std::vector<Rect> RenderLog::scissorRects() const {
    std::vector<Rect> out;
    for (const Entry& e : m_entries)
        if (e.kind == Entry::Kind::ScissorRect) out.push_back(e.rect);
    return out;
}

std::vector<std::string> RenderLog::hookNames() const {
    std::vector<std::string> out;
    for (const Entry& e : m_entries)
        if (e.kind == Entry::Kind::Hook) out.push_back(e.name);
    return out;
}

}  // namespace engine::testing
