/*
 * Collects draw and hook commands, then sorts and runs them in render(), where nodes go to the
 * installed draw target and hooks receive the renderer, through which they can change the scissor
 * state. Hook runs and scissor changes are also reported to the installed RenderLog when there is
 * one.
 */
#include "platform/engine/Renderer.h"

#include <algorithm>

#include "platform/engine/RenderLog.h"

namespace engine {

Renderer::Renderer() = default;
Renderer::~Renderer() = default;

void Renderer::queueHook(RenderHook hook, float globalZ) {
    Command c;
    c.kind = Command::Kind::Hook;
    c.globalZ = globalZ;
    c.hook = std::move(hook);
    m_list.push_back(std::move(c));
}

void Renderer::queueDraw(const Node* node, const AffineTransform& transform, float globalZ) {
    Command c;
    c.kind = Command::Kind::Draw;
    c.node = node;
    c.transform = transform;
    c.globalZ = globalZ;
    m_list.push_back(std::move(c));
}

std::vector<const Node*> Renderer::render() {
    // The list is swapped out first, so commands queued by a hook or a draw target land in m_list
    // and wait for the next render() instead of disturbing this loop.
    std::vector<Command> list;
    list.swap(m_list);
    std::stable_sort(list.begin(), list.end(), [](const Command& a, const Command& b) { return a.globalZ < b.globalZ; });
    std::vector<const Node*> drawn;
    for (Command& c : list) {
        if (c.kind == Command::Kind::Draw) {
            drawn.push_back(c.node);
            if (m_target && c.node) m_target->drawNode(*c.node, c.transform, *this);
            continue;
        }
        // Logged before the call, so scissor changes made by the hook follow its name.
        if (auto* log = testing::RenderLog::installed())
            log->record({testing::RenderLog::Entry::Kind::Hook, c.hook.name, false, Rect()});
        if (c.hook.fn) c.hook.fn(*this);
    }
    return drawn;
}

void Renderer::setScissorEnabled(bool enabled) {
    m_scissorEnabled = enabled;
    if (auto* log = testing::RenderLog::installed())
        log->record({testing::RenderLog::Entry::Kind::ScissorEnabled, "", enabled, m_scissorRect});
}

void Renderer::setScissorRect(const Rect& worldRect) {
    m_scissorRect = worldRect;
    if (auto* log = testing::RenderLog::installed())
        log->record({testing::RenderLog::Entry::Kind::ScissorRect, "", m_scissorEnabled, worldRect});
}

}  // namespace engine
