// Renderer: the headless render list. A visit queues commands (node quads and render hooks);
// render() orders them by global z (a stable sort, so equal global z keeps visit order) and
// runs them: hooks are called, node drawings are recorded in the draw order. The scissor state
// is plain data in world units; hooks set and restore it (rectangle clipping of scroll views,
// nested views clipping to the intersection, is the caller's logic).
//
// Nothing draws pixels here: while a DrawTarget is installed (the software renderer of
// captures) each node drawing is handed to it in draw order, with its world transform, and
// clip nodes pass their stencil steps to it through their hooks.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Types.h"

namespace engine {

class Node;
class Renderer;

struct RenderHook {
    std::function<void(Renderer&)> fn;
    // Shown in the RenderLog; optional.
    std::string name;
};

// The receiver of the drawing while a capture runs.
class DrawTarget {
public:
    virtual ~DrawTarget() = default;
    // One node's own drawing (its kind decides what), at `worldTransform`, under the
    // renderer's present scissor state.
    virtual void drawNode(const Node& node, const AffineTransform& worldTransform, const Renderer& renderer) = 0;
    // Stencil clipping: the drawings between beginStencil and beginClipped write the stencil
    // (their alpha); those up to the matching endClip show only where it lets them through.
    virtual void beginStencil() = 0;
    virtual void beginClipped(float alphaThreshold, bool inverted) = 0;
    virtual void endClip() = 0;
};

class Renderer {
public:
    struct Command {
        enum class Kind { Draw, Hook };
        Kind kind = Kind::Draw;
        const Node* node = nullptr;
        AffineTransform transform;
        float globalZ = 0.f;
        RenderHook hook;
    };

    Renderer();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Queued at the given global z (a node's visit passes its own global z).
    void queueHook(RenderHook hook, float globalZ = 0.f);
    void addHook(RenderHook hook, float globalZ = 0.f) { queueHook(std::move(hook), globalZ); }
    void queueDraw(const Node* node, const AffineTransform& transform, float globalZ);

    // Runs the queued list in order and empties it. Returns the nodes drawn, in draw order.
    std::vector<const Node*> render();
    // Empties the list without running it.
    void clearList() { m_list.clear(); }
    const std::vector<Command>& list() const { return m_list; }

    // Installs the receiver of the drawings (null: none, the headless default).
    void setDrawTarget(DrawTarget* target) { m_target = target; }
    DrawTarget* drawTarget() const { return m_target; }

    bool scissorEnabled() const { return m_scissorEnabled; }
    Rect scissorRect() const { return m_scissorRect; }
    void setScissorEnabled(bool enabled);
    void setScissorRect(const Rect& worldRect);

private:
    std::vector<Command> m_list;
    DrawTarget* m_target = nullptr;
    bool m_scissorEnabled = false;
    Rect m_scissorRect;
};

}  // namespace engine
