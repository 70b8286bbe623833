// Node: the element of the scene graph. Holds its children (retained), its geometry, its
// appearance and its share of the frame services (updates, timers, actions, listeners).
//
// Child order is ascending local z, ties in order of addition (kept when z changes). Adding
// a child to a running parent enters it at once (onEnter, recursively); removing it from a
// running parent calls onExitTransitionDidStart and onExit, then cleanup when asked. Cleanup
// is recursive and stops actions, timers and updates for good. Off stage (not running) a
// node's updates, timers, actions and listeners are paused.
//
// Lifetime: the action runner, the scheduler and the event dispatcher retain a node for the
// length of each call into it, so a node removed inside its own action step, timer or touch
// callback stays alive until that call returns.
//
// Transform to parent (p = position, a = anchor × contentSize, rx/ry = skew rotations):
//   q = local - a;  parent = (q.x·cos(ry)·sx + q.y·sin(rx)·sy, -q.x·sin(ry)·sx + q.y·cos(rx)·sy) + p
// with p + a in place of p when the anchor is ignored for position. The 3D rotations about x
// and y act as an orthographic projection: sy·cos(rotationX) and sx·cos(rotationY).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/RefCounted.h"
#include "platform/engine/Types.h"
#include "platform/engine/Updatable.h"

namespace engine {

class Action;
class EventDispatcher;
class Renderer;
class Scene;

class Node : public RefCounted, public Updatable {
public:
    static constexpr int kInvalidTag = -1;

    static Node* create();
    ~Node() override;

    virtual bool init();

    // --- Tree -------------------------------------------------------------------------------
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int localZ);
    virtual void addChild(Node* child, int localZ, int tag);
    virtual void addChild(Node* child, int localZ, const std::string& name);

    // First match in child order, or null.
    Node* getChildByTag(int tag) const;
    Node* getChildByName(const std::string& name) const;
    // In child order (local z, then order of addition).
    const std::vector<Node*>& getChildren() const { return m_children; }
    size_t getChildrenCount() const { return m_children.size(); }
    Node* getParent() const { return m_parent; }
    // The scene at the root of this node's tree, or null.
    Scene* getScene() const;

    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeChildByName(const std::string& name, bool cleanup = true);
    void removeFromParent();
    void removeFromParent(bool cleanup);
    void removeFromParentAndCleanup(bool cleanup) { removeFromParent(cleanup); }
    virtual void removeAllChildren();
    virtual void removeAllChildrenWithCleanup(bool cleanup);
    virtual void reorderChild(Node* child, int localZ);

    void setLocalZOrder(int z);
    int getLocalZOrder() const { return m_localZ; }
    void setGlobalZOrder(float z) { m_globalZ = z; }
    float getGlobalZOrder() const { return m_globalZ; }

    // --- Lifecycle --------------------------------------------------------------------------
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionDidStart();
    virtual void onExit();
    virtual void cleanup();
    void update(float dt) override;
    bool isRunning() const { return m_running; }

    // Queues this node and its subtree into the renderer's list. Invisible nodes skip their
    // subtree. Overrides may queue render hooks before and after the children.
    virtual void visit(Renderer& renderer, const AffineTransform& parentTransform, uint32_t flags);
    // Queues this node's own drawing (nothing for a plain node).
    virtual void draw(Renderer& renderer, const AffineTransform& transform, uint32_t flags);
    // Visits the children with local z < 0, draws this node, then visits the others.
    void visitChildren(Renderer& renderer, const AffineTransform& transform, uint32_t flags);

    virtual void setVisible(bool visible);
    bool isVisible() const { return m_visible; }

    // --- Per-frame updates and timers -------------------------------------------------------
    void scheduleUpdate();
    void scheduleUpdateWithPriority(int priority);
    void unscheduleUpdate();
    bool isScheduledForUpdate() const;
    // Repeats every `interval` seconds (0 = every frame) under `key`.
    void schedule(std::function<void(float)> fn, float interval, const std::string& key);
    void scheduleOnce(std::function<void(float)> fn, float delay, const std::string& key);
    void unschedule(const std::string& key);
    bool isScheduled(const std::string& key) const;
    // Timers and the per-frame update.
    void unscheduleAllCallbacks();

    // --- Actions ----------------------------------------------------------------------------
    // Starts `action` on this node at once; its first advance is the next action step.
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    Action* getActionByTag(int tag) const;
    size_t numberOfRunningActions() const;

    // The one global event dispatcher.
    EventDispatcher* eventDispatcher() const;
    EventDispatcher* getEventDispatcher() const { return eventDispatcher(); }

    // --- Geometry ---------------------------------------------------------------------------
    virtual void setPosition(const Vec2& position);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    const Vec2& getPosition() const { return m_position; }
    float getPositionX() const { return m_position.x; }
    float getPositionY() const { return m_position.y; }
    void setPositionX(float x) { setPosition(Vec2(x, m_position.y)); }
    void setPositionY(float y) { setPosition(Vec2(m_position.x, y)); }

    virtual void setAnchorPoint(const Vec2& anchor);
    const Vec2& getAnchorPoint() const { return m_anchor; }
    Vec2 getAnchorPointInPoints() const;
    virtual void setContentSize(const Size& size);
    const Size& getContentSize() const { return m_contentSize; }

    virtual void setScale(float scale);
    void setScale(float scaleX, float scaleY);
    void setScaleX(float scaleX);
    void setScaleY(float scaleY);
    // The X scale (meaningful when both are equal).
    float getScale() const { return m_scaleX; }
    float getScaleX() const { return m_scaleX; }
    float getScaleY() const { return m_scaleY; }

    // Clockwise degrees; sets both skew rotations.
    virtual void setRotation(float degrees);
    float getRotation() const { return m_rotationSkewX; }
    void setRotationSkewX(float degrees);
    void setRotationSkewY(float degrees);
    float getRotationSkewX() const { return m_rotationSkewX; }
    float getRotationSkewY() const { return m_rotationSkewY; }
    // 3D rotations about the x and y axes (degrees).
    void setRotationX(float degrees);
    void setRotationY(float degrees);
    float getRotationX() const { return m_rotationX; }
    float getRotationY() const { return m_rotationY; }
    // (rotationX, rotationY, rotation about z); z sets both skew rotations.
    void setRotation3D(const Vec3& rotation);
    Vec3 getRotation3D() const { return {m_rotationX, m_rotationY, m_rotationSkewX}; }

    void setIgnoreAnchorPointForPosition(bool ignore);
    bool isIgnoreAnchorPointForPosition() const { return m_ignoreAnchor; }

    AffineTransform nodeToParentTransform() const;
    AffineTransform parentToNodeTransform() const;
    AffineTransform nodeToWorldTransform() const;
    AffineTransform worldToNodeTransform() const;
    // The axis-aligned box, in parent space, of the transformed content rect.
    Rect getBoundingBox() const;
    Vec2 convertToWorldSpace(const Vec2& nodePoint) const;
    Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
    // Relative to the anchor point.
    Vec2 convertToWorldSpaceAR(const Vec2& nodePoint) const;
    Vec2 convertToNodeSpaceAR(const Vec2& worldPoint) const;
    // The world rectangle of the node's own area: its content rect through the world
    // transform. Nodes that take touches on an area of their own (buttons) answer that area.
    virtual Rect worldAreaRect() const;
    // Whether this node limits where its children show, and then the world rectangle they are
    // limited to (a zero rect when nothing shows). Plain nodes clip nothing.
    virtual bool clipsChildrenTo(Rect& worldClip) const;

    // --- Appearance -------------------------------------------------------------------------
    // Displayed value = own × parent's displayed / 255, applied only when the parent cascades.
    virtual void setOpacity(uint8_t opacity);
    uint8_t getOpacity() const { return m_opacity; }
    uint8_t getDisplayedOpacity() const { return m_displayedOpacity; }
    virtual void setColor(const Rgb& colour);
    const Rgb& getColor() const { return m_colour; }
    const Rgb& getDisplayedColor() const { return m_displayedColour; }
    void setCascadeOpacityEnabled(bool enabled);
    bool isCascadeOpacityEnabled() const { return m_cascadeOpacity; }
    void setCascadeColorEnabled(bool enabled);
    bool isCascadeColorEnabled() const { return m_cascadeColour; }

    void setTag(int tag) { m_tag = tag; }
    int getTag() const { return m_tag; }
    void setName(const std::string& name) { m_name = name; }
    const std::string& getName() const { return m_name; }
    void setUserData(void* data) { m_userData = data; }
    void* getUserData() const { return m_userData; }

    // Order of addition among siblings (for stable sorts; used by draw and touch order).
    uint64_t orderOfArrival() const { return m_arrival; }

protected:
    Node();

    // Recomputes the displayed opacity/colour from the parent, then of the subtree.
    virtual void updateDisplayedOpacity();
    virtual void updateDisplayedColor();

private:
    void insertChild(Node* child, int localZ);
    void sortChildren();
    void detachChild(Node* child, bool cleanup);

    Node* m_parent = nullptr;
    std::vector<Node*> m_children;
    int m_localZ = 0;
    float m_globalZ = 0.f;
    uint64_t m_arrival = 0;

    Vec2 m_position;
    Vec2 m_anchor;
    Size m_contentSize;
    float m_scaleX = 1.f;
    float m_scaleY = 1.f;
    float m_rotationSkewX = 0.f;
    float m_rotationSkewY = 0.f;
    float m_rotationX = 0.f;
    float m_rotationY = 0.f;
    bool m_ignoreAnchor = false;

    uint8_t m_opacity = 255;
    uint8_t m_displayedOpacity = 255;
    Rgb m_colour = Rgb::White;
    Rgb m_displayedColour = Rgb::White;
    bool m_cascadeOpacity = false;
    bool m_cascadeColour = false;

    bool m_visible = true;
    bool m_running = false;
    bool m_transitionFinished = false;
    int m_tag = kInvalidTag;
    std::string m_name;
    void* m_userData = nullptr;
};

}  // namespace engine
